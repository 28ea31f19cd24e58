/*
 * Streams a firmware file to an instrument over its command connection and then has the instrument
 * pass it on to one of its controllers. UploadFirmwareViaDevice checks the job, opens the
 * connection and hands it to a Transfer. Transfer::Run goes through four steps in order: header,
 * block streaming, start command and status polling. Each step runs only when the one before it
 * succeeded. Every step writes to both the protocol page and the progress page, and BlockLines
 * reports each acknowledged block while watching for Cancel.
 */
#include "firmware/device_firmware_transfer.h"

#include <vector>

#include "channel/block_stream.h"
#include "channel/device_commands.h"
#include "common/text_util.h"

namespace zu {
namespace {

// The two pages see the same line; `kept` decides whether it stays in
// their texts once the flow refills them.
void AddBoth(FirmwareWindow& window, const std::wstring& line, bool kept) {
    window.WriteProtocol(line, kept, true);
    window.WriteProgress(line, kept, true);
}
// Per-block and per-poll lines go through this so that the running status takes one line on each
// page instead of one line per block or per query.
void ReplaceBoth(FirmwareWindow& window, const std::wstring& line, bool kept) {
    window.ReplaceProtocolLine(line, kept);
    window.ReplaceProgressLine(line, kept);
}

struct FileName {
    std::wstring Base, Extension;
};
// The folder is cut off before the dot is searched, so a dot in a folder name is ignored. For
// example, "C:\fw\KestoZu-V2.i00" gives Base "KestoZu-V2" and Extension ".i00", keeping the dot.
// "a.b.c" gives "a.b" and ".c", and a name with no dot gets an empty Extension.
FileName SplitFileName(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring::npos) return {name, L""};
    return {name.substr(0, dot), name.substr(dot)};
}

// Drops the whole trailing run of CR and LF characters, so "OK\r\n" becomes "OK" before a command
// or reply is shown in a log line.
std::string WithoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}

// Each block's line on both pages replaces the last; Cancel is honoured
// between blocks; streaming fills the first half of the bar.
class BlockLines : public BlockStreamReport {
public:
    BlockLines(FirmwareWindow& window, std::uint32_t size) : window_(window), size_(size) {}

    // On Cancel it writes a kept CANCEL line and returns false, which StreamContent later sees as
    // a stopped stream. Otherwise it returns true.
    bool Acknowledged(const SentBlock& block) override {
        ReplaceBoth(window_,
                    FormatWide(L"-> Send: %u Bytes | %.0f | %u", static_cast<unsigned>(block.Taken), double(size_),
                               static_cast<unsigned>(block.Sent)),
                    false);
        if (window_.CancelRequested()) {
            ReplaceBoth(window_,
                        FormatWide(L"-> Send: %lu Bytes | CANCEL - Done %u", static_cast<unsigned long>(block.Size),
                                   static_cast<unsigned>(block.Taken)),
                        true);
            return false;
        }
        if (size_ > 0) {
            // The percentage is truncated and then halved, so 300 of 1000 bytes gives 30 and then
            // 15, and the whole file gives 50. The size check keeps an empty file from dividing by
            // zero.
            window_.SetProgressPosition(static_cast<int>(double(block.Sent) / double(size_) * 100) / 2);
        }
        return true;
    }
    void Refused(const SentBlock& block) override {
        ReplaceBoth(window_,
                    FormatWide(L"-> Send: %lu Bytes | ERROR - Done %u", static_cast<unsigned long>(block.Size),
                               static_cast<unsigned>(block.Taken)),
                    true);
    }

private:
    FirmwareWindow& window_;
    std::uint32_t size_;
};

class Transfer {
public:
    Transfer(const DeviceFirmwareJob& job, k_BaseConnector& connection, FirmwareWindow& window,
             FirmwareDevices& devices)
        : job_(job), connection_(connection), window_(window), devices_(devices) {}

    bool Run() {
        const FileName file = SplitFileName(job_.File);
        // A non-empty TargetName always replaces the file's own base name in the header. The
        // extension still comes from the chosen file.
        const std::string sentName = job_.TargetName.empty() ? devices_.Narrow(file.Base) : job_.TargetName;
        const std::optional<std::uint64_t> fileSize = devices_.FileSize(job_.File);
        // Sizes travel as 32-bit numbers; a file the instrument cannot
        // announce is not sent at all.
        const std::uint64_t size = fileSize.value_or(0);
        window_.Wait(50);

        // A size that cannot be read, or one above 4294967295 bytes, skips the header entirely. In
        // that case nothing goes to the instrument and only the OPEN error line is written.
        const bool announceable = fileSize && size <= UINT32_MAX;
        const bool headerTaken = announceable && SendHeader(sentName, devices_.Narrow(file.Extension),
                                                             static_cast<std::uint32_t>(size), file);
        // A Cancel left over from earlier is cleared before the button is enabled, so it cannot
        // stop this transfer.
        window_.ClearCancelRequest();
        window_.EnableCancel(true);
        if (!announceable) window_.WriteProtocol(L"File OPEN -> ERROR", true, true);
        // The && chain short-circuits: a refused header means no streaming, and an incomplete
        // stream means no start command.
        const bool streamed = headerTaken && StreamContent(static_cast<std::uint32_t>(size));
        const bool updated = streamed && PassToController();
        if (window_.CancelRequested()) AddBoth(window_, L"CANCEL by User", true);
        AddBoth(window_, L"...........", true);
        window_.RepaintProgress();
        window_.ProcessMessages();
        // The request is cleared and the button disabled on every path, so the next flow starts
        // without a pending Cancel.
        window_.ClearCancelRequest();
        window_.EnableCancel(false);
        return updated;
    }

private:
    std::wstring T(const wchar_t* key) { return window_.Translate(key); }

    // FileHeaderTaken judges the exchange code and the reply text together. On refusal, a
    // translated "Send" line goes to the protocol page, and the failure line, with the header and
    // the instrument's reply, goes to both pages.
    bool SendHeader(const std::string& name, const std::string& extension, std::uint32_t size, const FileName& file) {
        const std::string header = FileHeaderCommand(name, extension, job_.FileTypeCode, size);
        window_.WriteProtocol(L"SendCommand: " + devices_.Widen(WithoutLineEnd(header)), true, true);
        std::vector<char> reply(kReplyBufferSize, '\0');
        const std::uint32_t code =
            connection_.Exchange(header, reply.data(), reply.size(), 0, false, kDeviceCommandFormat);
        // The buffer was zero-filled, so the reply is read as text up to its first zero.
        const std::string replyText(reply.data());
        if (!FileHeaderTaken(code, replyText)) {
            const std::wstring failure =
                L" >" + devices_.Widen(WithoutLineEnd(header)) + L"<: ERROR - " + devices_.Widen(replyText);
            window_.WriteProtocol(T(L"Send"), true, true);
            window_.WriteProtocol(failure, true, false);
            window_.WriteProgress(failure, true, false);
            return false;
        }
        AddBoth(window_, T(L"Upload") + L": " + file.Base + file.Extension + FormatWide(L" - %.0f Bytes", double(size)),
                true);
        return true;
    }

    bool StreamContent(std::uint32_t size) {
        window_.Wait(50);
        window_.RepaintProgress();
        window_.ProcessMessages();
        // The file is opened here, separately from the size query in Run, so a file that fails to
        // open only at this point still ends with the OPEN error.
        const std::unique_ptr<FirmwareDevices::Reader> reader = devices_.OpenFile(job_.File);
        if (!reader) {
            window_.WriteProtocol(L"File OPEN -> ERROR", true, true);
            return false;
        }
        AddBoth(window_, T(L"Send"), false);
        BlockLines lines(window_, size);
        const BlockStreamResult streamed = StreamBlocks(*reader, job_.BlockSize, connection_, window_, lines);
        ReplaceBoth(window_,
                    T(L"Done") + FormatWide(L": %.0f | %u Bytes", double(size), static_cast<unsigned>(streamed.Sent)),
                    true);
        // Success needs all three conditions: no stop, exactly the announced number of bytes sent,
        // and no Cancel. A short stream fails even if no block was refused.
        return !streamed.Stopped && streamed.Sent == size && !window_.CancelRequested();
    }

    bool PassToController() {
        const ControllerCommands* commands = FindControllerCommands(job_.Controller);
        // A controller without a command entry, or with an empty start command, fails silently
        // here after a complete stream.
        if (!commands || commands->Start.empty()) return false;
        window_.WriteProtocol(T(L"Transfer to \u00B5Processor"), false, true);
        window_.WriteProtocol(T(L"Status"), false, true);
        window_.WriteProgress(T(L"Status"), false, true);
        window_.Wait(200);

        std::vector<char> reply(kReplyBufferSize, '\0');
        const std::uint32_t startCode =
            connection_.Exchange(commands->Start, reply.data(), reply.size(), 0, false, kDeviceCommandFormat);
        // Both conditions are required: the exchange code must be 0 and IsStartAccepted must
        // accept the reply.
        if (startCode != 0 || !IsStartAccepted(reply.data())) {
            // Say why the controller was never started instead of leaving
            // the empty status line.
            ReplaceBoth(window_,
                        T(L"Transfer to \u00B5Processor") + L" -> NOTOK - " + devices_.Widen(std::string(commands->Start)) +
                            L": " + devices_.Widen(WithoutLineEnd(reply.data())),
                        true);
            return false;
        }

        // start feeds the elapsed seconds shown on the status line. questionTime is reset after
        // each "No" answer, so with 30000 ms the question comes again every 30 s or so.
        const std::uint64_t start = window_.NowMs();
        std::uint64_t questionTime = start;
        for (;;) {
            std::fill(reply.begin(), reply.end(), '\0');
            const std::uint32_t code =
                connection_.Exchange(commands->StatusQuery, reply.data(), reply.size(), 0, false, kDeviceCommandFormat);
            const std::string replyText = WithoutLineEnd(reply.data());
            const int value = ReplyValue(replyText);
            // The elapsed time is truncated to whole seconds, so 61500 ms shows as 61.
            const auto seconds = static_cast<unsigned>((window_.NowMs() - start) / 1000);
            ReplaceBoth(window_,
                        L"Status" + FormatWide(L"(%u s): %i  - %u - ", seconds, value, static_cast<unsigned>(code)) +
                            devices_.Widen(replyText),
                        false);
            if (value == commands->SuccessValue) {
                ReplaceBoth(window_, T(L"Transfer to \u00B5Processor") + L" -> OK", true);
                return true;
            }
            // Without a FailureValue, the loop ends only on success, on a "Yes" to the question or
            // on Cancel.
            if (commands->FailureValue && value == *commands->FailureValue) {
                ReplaceBoth(window_, T(L"Transfer to \u00B5Processor") + L" -> NOTOK", true);
                return false;
            }
            if (window_.NowMs() - questionTime > kControllerQuestionMs) {
                if (window_.AskYesNo(L"Transfer abbrechen?", L"Transfer to \u00B5Processor")) return false;
                questionTime = window_.NowMs();
            }
            window_.Wait(kControllerPollMs);
            window_.ProcessMessages();
            // Cancel is checked after the messages are processed, so a click made during the wait
            // is seen in the same round.
            if (window_.CancelRequested()) return false;
            // A full bar is pulled back to 80, so the bar does not show 100 while the controller
            // is still being polled.
            if (window_.ProgressPosition() >= kFirmwareProgressMaximum) {
                window_.SetProgressPosition(kFirmwareProgressMaximum - 20);
            }
        }
    }

    const DeviceFirmwareJob& job_;
    k_BaseConnector& connection_;
    FirmwareWindow& window_;
    FirmwareDevices& devices_;
};

}  // namespace

// The connection stays open afterwards; closing it is left to the caller.
bool TransferFirmwareFile(const DeviceFirmwareJob& job, k_BaseConnector& connection, FirmwareWindow& window,
                          FirmwareDevices& devices) {
    return Transfer(job, connection, window, devices).Run();
}

// Resets the bar to the range 0 to 100. A job is rejected before any connection is made when it
// has no instrument address, or when FileTypeCode is 0 or below (0 meaning the instrument takes no
// file type). A failed Connect adds no line of its own, only the framing ERROR.
bool UploadFirmwareViaDevice(const DeviceFirmwareJob& job, FirmwareWindow& window, FirmwareDevices& devices) {
    const std::wstring title = window.Translate(L"Firmware upload binary");
    window.WriteProtocol(title + L": " + window.Translate(L"Start"), true, true);
    window.SetProgressPosition(0);
    window.SetProgressLimit(kFirmwareProgressMaximum);
    if (job.DeviceAddress.empty()) {
        AddBoth(window, window.Translate(L"URL/IP address for device not available!"), true);
        return false;
    }
    if (job.FileTypeCode <= 0) {
        AddBoth(window, window.Translate(L"SendFileTyp ERROR"), true);
        return false;
    }
    bool ok = false;
    if (std::unique_ptr<k_BaseConnector> connection = devices.Connect(job.DeviceAddress)) {
        ok = TransferFirmwareFile(job, *connection, window, devices);
        connection->Disconnect();
    }
    window.WriteProtocol(title + (ok ? L": OK" : L": ERROR"), true, true);
    window.WriteProtocol(title + L": " + window.Translate(L"End"), true, true);
    return ok;
}

}  // namespace zu
