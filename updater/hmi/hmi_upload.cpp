#include "hmi/hmi_upload.h"

#include <vector>

#include "channel/block_stream.h"
#include "channel/device_commands.h"
#include "common/text_util.h"
#include "hmi/transfer_status.h"

namespace zu {
namespace {

constexpr wchar_t kFileSeparator[] = L"...........";
constexpr wchar_t kErrorRule[] = L"ERROR ---------------------------------------------";
// Before each file's header and again before its content: the panel needs
// a moment between files and after taking a header.
constexpr std::uint32_t kFilePauseMs = 50;

std::wstring Bytes(double value) { return FormatWide(L"%.0f", value); }

// Both pages keep every line of the upload.
void WriteLog(TransferWindow& window, const std::wstring& line) { window.WriteProtocol(line, true, true); }
void WriteProgress(TransferWindow& window, const std::wstring& line) { window.WriteProgress(line, true, true); }
void WriteBoth(TransferWindow& window, const std::wstring& line) {
    WriteLog(window, line);
    WriteProgress(window, line);
}

// "<count> <words> (<size words>: <bytes> Bytes)"
std::wstring CountLine(TransferWindow& window, int count, const wchar_t* words, const wchar_t* sizeWords,
                       double bytes) {
    return std::to_wstring(count) + L" " + window.Translate(words) + L" (" + window.Translate(sizeWords) + L": " +
           Bytes(bytes) + L" Bytes)";
}

// Only a block that fails leaves a line; the bar follows the bytes of the
// whole package.
class BlockLines : public BlockStreamReport {
public:
    BlockLines(TransferWindow& window, const HmiUploadTotals& totals)
        : window_(window), totals_(totals), doneBefore_(totals.DoneBytes) {}

    bool Acknowledged(const SentBlock& block) override {
        if (totals_.TotalBytes > 0) {
            window_.SetProgressPosition(
                static_cast<int>((doneBefore_ + static_cast<double>(block.Sent)) / totals_.TotalBytes * 100));
        }
        return true;
    }
    void Refused(const SentBlock& block) override {
        WriteLog(window_, L"-> Send: " + std::to_wstring(block.Size) + L" Bytes | ERROR - Done " +
                              std::to_wstring(block.Taken));
    }

private:
    TransferWindow& window_;
    const HmiUploadTotals& totals_;
    double doneBefore_;  // by the files before this one
};

class Upload {
public:
    Upload(const HmiUploadJob& job, k_BaseConnector& connection, TransferWindow& window, TransferFiles& files,
           HmiUploadTotals& totals)
        : job_(job), connection_(connection), window_(window), files_(files), totals_(totals) {}

    bool SendFile(const UploadFile& file, bool firstFile) {
        const std::size_t dot = file.Name.find_last_of(L'.');
        const std::string base = files_.Narrow(file.Name.substr(0, dot));
        const std::string extension = files_.Narrow(dot == std::wstring::npos ? L"" : file.Name.substr(dot));
        // Sizes travel as 32-bit numbers; larger files are no panel files.
        const auto size = static_cast<std::uint32_t>(file.Size);
        if (firstFile) WriteLog(window_, kFileSeparator);
        window_.Wait(kFilePauseMs);
        const bool sent = SendHeader(base, extension, file.TypeCode, size) && SendContent(file, size);
        WriteLog(window_, kFileSeparator);
        window_.ProcessMessages();
        return sent;
    }

private:
    std::wstring T(const wchar_t* key) { return window_.Translate(key); }

    bool SendHeader(const std::string& base, const std::string& extension, int typeCode, std::uint32_t size) {
        const std::string header = FileHeaderCommand(base, extension, typeCode, size);
        std::vector<char> reply(kReplyBufferSize, '\0');
        const std::uint32_t code =
            connection_.Exchange(header, reply.data(), reply.size(), 0, false, kDeviceCommandFormat);
        const std::string replyText = reply.data();
        if (!FileHeaderTaken(code, replyText)) {
            WriteLog(window_,
                     T(L"Send") + L" >" + files_.Widen(header) + L"<: ERROR - " + files_.Widen(replyText));
            return false;
        }
        const std::wstring line = T(L"Upload") + L": " + files_.Widen(base + extension) + L" - " + Bytes(size) +
                                  L" Bytes";
        WriteLog(window_, line);
        window_.ReplaceProgressLine(line, true);
        return true;
    }

    bool SendContent(const UploadFile& file, std::uint32_t size) {
        window_.Wait(kFilePauseMs);
        window_.ProcessMessages();
        const std::unique_ptr<TransferFiles::Reader> reader = files_.OpenFile(file.Path);
        if (!reader) {
            WriteLog(window_, L"File OPEN -> ERROR");
            return false;
        }
        BlockLines lines(window_, totals_);
        const BlockStreamResult streamed = StreamBlocks(*reader, job_.BlockSize, connection_, window_, lines);
        totals_.DoneBytes += static_cast<double>(streamed.Sent);
        WriteLog(window_, T(L"To send") + L" | " + T(L"Done") + L": " + Bytes(size) + L" | " +
                              std::to_wstring(streamed.Sent) + L" Bytes");
        if (streamed.Stopped || streamed.Sent != size) return false;
        return CheckTransferStatus();
    }

    bool CheckTransferStatus() {
        // The first family's older instruments keep no transfer status.
        if (job_.DeviceType < 3 || job_.DeviceType > 6) return true;
        WriteLog(window_, T(L"Check Transferstatus"));
        StatusPollHooks poll;
        poll.QueryStatus = [this](std::string& reply) {
            std::vector<char> buffer(kTransferStatusBufferSize, '\0');
            const std::uint32_t code = connection_.Exchange(kTransferStatusCommand, buffer.data(), buffer.size(), 0,
                                                            false, kDeviceCommandFormat);
            reply = buffer.data();
            return code;
        };
        poll.NowMs = [this] { return window_.NowMs(); };
        poll.Wait = [this](std::uint32_t ms) { window_.Wait(ms); };
        poll.Pump = [this] { window_.ProcessMessages(); };
        poll.TakeCancelRequest = [this] {
            if (!window_.CancelRequested()) return false;
            window_.ClearCancelRequest();
            return true;
        };
        const StatusPollOutcome outcome = PollTransferStatus(poll);
        WriteLog(window_, files_.Widen(TransferStatusLine(outcome)));
        return outcome.Ok;
    }

    const HmiUploadJob& job_;
    k_BaseConnector& connection_;
    TransferWindow& window_;
    TransferFiles& files_;
    HmiUploadTotals& totals_;
};

void WriteErrorBlock(TransferWindow& window, int number, const std::wstring& name) {
    WriteBoth(window, kErrorRule);
    WriteBoth(window, window.Translate(L"ERROR send file number") + L": " + std::to_wstring(number) + L" - " + name);
    WriteBoth(window, kErrorRule);
}

}  // namespace

bool UploadHmiPackage(const HmiUploadJob& job, k_BaseConnector& connection, TransferWindow& window,
                      TransferFiles& files, HmiPackageFolder& folder, HmiUploadTotals& totals) {
    totals = {};
    const PackageLog log{[&window](const std::wstring& line) { WriteLog(window, line); },
                         [&window](const std::wstring& key) { return window.Translate(key); }};
    const UnzipOutcome unpacked = folder.Unzip(job.Package, log);
    if (!unpacked.Ok) return false;
    window.SetProgressPosition(0);
    const std::vector<UploadFile> inventory = folder.Inventory(unpacked.Folder);
    for (const UploadFile& file : inventory) {
        totals.TotalBytes += static_cast<double>(static_cast<std::uint32_t>(file.Size));
    }
    totals.FilesToUpload = static_cast<int>(inventory.size());
    if (!inventory.empty()) {
        window.EnableCancel(true);
        window.ProcessMessages();
        WriteBoth(window, CountLine(window, totals.FilesToUpload, L"Files to upload", L"Total size", totals.TotalBytes));
        WriteProgress(window, L"-----");

        Upload upload(job, connection, window, files, totals);
        int number = 0;
        for (const UploadFile& file : inventory) {
            ++number;
            if (!upload.SendFile(file, number == 1)) {
                totals.Failed = true;
                WriteErrorBlock(window, number, file.Name);
                break;
            }
            ++totals.FilesDone;
            folder.RemoveFile(file.Path);
        }
        WriteProgress(window, L" ");
        WriteBoth(window, CountLine(window, totals.FilesToUpload, L"Files to upload", L"Total size", totals.TotalBytes));
        WriteBoth(window, CountLine(window, totals.FilesDone, L"Files done", L"Upload size", totals.DoneBytes));
    }
    folder.RemoveFolder(unpacked.Folder, log);
    return true;
}

}  // namespace zu
