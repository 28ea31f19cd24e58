#include "hmi/hmi_upload.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "channel/device_commands.h"
#include "common/win/text_convert.h"
#include "common/win/whole_file.h"
#include "hmi/transfer_status.h"

namespace zu {
namespace {

constexpr wchar_t kFileSeparator[] = L"...........";
constexpr wchar_t kErrorRule[] = L"ERROR ---------------------------------------------";

std::wstring Widen(const std::string& text) { return FromSystemCodePage(text); }

std::wstring Bytes(double value) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%.0f", value);
    return text;
}

// "<count> <words> (<size words>: <bytes> Bytes)"
std::wstring CountLine(const HmiUploadHooks& hooks, int count, const wchar_t* words, const wchar_t* sizeWords,
                       double bytes) {
    return std::to_wstring(count) + L" " + hooks.Translate(words) + L" (" + hooks.Translate(sizeWords) + L": " +
           Bytes(bytes) + L" Bytes)";
}

void WriteBoth(const HmiUploadHooks& hooks, const std::wstring& line) {
    hooks.WriteLog(line);
    hooks.WriteProgress(line);
}

class Upload {
public:
    Upload(k_BaseConnector& connection, const HmiUploadHooks& hooks, HmiUploadTotals& totals)
        : connection_(connection), hooks_(hooks), totals_(totals) {}

    bool SendFile(const UploadFile& file, bool firstFile) {
        const std::size_t dot = file.Name.find_last_of(L'.');
        const std::string base = ToSystemCodePage(file.Name.substr(0, dot));
        const std::string extension = ToSystemCodePage(dot == std::wstring::npos ? L"" : file.Name.substr(dot));
        // Sizes travel as 32-bit numbers; larger files are no panel files.
        const auto size = static_cast<std::uint32_t>(file.Size);
        if (firstFile) hooks_.WriteLog(kFileSeparator);
        Sleep(50);
        const bool sent = SendHeader(base, extension, file.TypeCode, size) && SendContent(file, size);
        hooks_.WriteLog(kFileSeparator);
        hooks_.Pump();
        return sent;
    }

private:
    bool SendHeader(const std::string& base, const std::string& extension, int typeCode, std::uint32_t size) {
        const std::string header = FileHeaderCommand(base, extension, typeCode, size);
        std::vector<char> reply(kReplyBufferSize, '\0');
        const std::uint32_t code =
            connection_.Exchange(header, reply.data(), reply.size(), 0, false, kDeviceCommandFormat);
        const std::string replyText = reply.data();
        if (!FileHeaderTaken(code, replyText)) {
            hooks_.WriteLog(hooks_.Translate(L"Send") + L" >" + Widen(header) + L"<: ERROR - " + Widen(replyText));
            return false;
        }
        const std::wstring line =
            hooks_.Translate(L"Upload") + L": " + Widen(base + extension) + L" - " + Bytes(size) + L" Bytes";
        hooks_.WriteLog(line);
        hooks_.ReplaceProgress(line);
        return true;
    }

    bool SendContent(const UploadFile& file, std::uint32_t size) {
        Sleep(50);
        hooks_.Pump();
        HANDLE handle = CreateFileW(LongPathForm(file.Path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            hooks_.WriteLog(L"File OPEN -> ERROR");
            return false;
        }
        std::vector<char> block(hooks_.BlockSize);
        std::uint64_t sent = 0;
        bool failed = false;
        for (;;) {
            DWORD read = 0;
            if (!ReadFile(handle, block.data(), static_cast<DWORD>(block.size()), &read, nullptr) || read == 0) break;
            totals_.DoneBytes += read;
            sent += read;
            std::size_t taken = 0;
            if (!connection_.SendBlock(block.data(), read, taken, kBlockAcknowledgement, true)) {
                hooks_.WriteLog(L"-> Send: " + std::to_wstring(read) + L" Bytes | ERROR - Done " +
                                std::to_wstring(taken));
                failed = true;
                break;
            }
            if (totals_.TotalBytes > 0) {
                hooks_.SetProgressBar(static_cast<int>(totals_.DoneBytes / totals_.TotalBytes * 100));
            }
            Sleep(10);
            hooks_.Pump();
        }
        CloseHandle(handle);
        hooks_.WriteLog(hooks_.Translate(L"To send") + L" | " + hooks_.Translate(L"Done") + L": " + Bytes(size) +
                        L" | " + std::to_wstring(sent) + L" Bytes");
        if (failed || sent != size) return false;
        return CheckTransferStatus();
    }

    bool CheckTransferStatus() {
        // The first family's older instruments keep no transfer status.
        if (hooks_.DeviceType < 3 || hooks_.DeviceType > 6) return true;
        hooks_.WriteLog(hooks_.Translate(L"Check Transferstatus"));
        StatusPollHooks poll;
        poll.QueryStatus = [this](std::string& reply) {
            std::vector<char> buffer(kTransferStatusBufferSize, '\0');
            const std::uint32_t code = connection_.Exchange(kTransferStatusCommand, buffer.data(), buffer.size(), 0,
                                                            false, kDeviceCommandFormat);
            reply = buffer.data();
            return code;
        };
        poll.NowMs = [] { return static_cast<std::uint64_t>(GetTickCount64()); };
        poll.Wait = [](std::uint32_t ms) { Sleep(ms); };
        poll.Pump = hooks_.Pump;
        poll.TakeCancelRequest = hooks_.TakeCancelRequest;
        const StatusPollOutcome outcome = PollTransferStatus(poll);
        hooks_.WriteLog(Widen(TransferStatusLine(outcome)));
        return outcome.Ok;
    }

    k_BaseConnector& connection_;
    const HmiUploadHooks& hooks_;
    HmiUploadTotals& totals_;
};

}  // namespace

bool UploadHmiPackage(k_BaseConnector& connection, const std::wstring& packagePath, const HmiUploadHooks& hooks,
                      HmiUploadTotals& totals) {
    totals = {};
    PackageLog log{hooks.WriteLog, hooks.Translate};
    const UnzipOutcome unpacked = UnzipUploadFiles(packagePath, log);
    if (!unpacked.Ok) return false;
    hooks.SetProgressBar(0);
    const std::vector<UploadFile> files = UploadFileInventory(unpacked.Folder);
    for (const UploadFile& file : files) totals.TotalBytes += static_cast<double>(static_cast<std::uint32_t>(file.Size));
    totals.FilesToUpload = static_cast<int>(files.size());
    if (!files.empty()) {
        hooks.EnableCancel();
        hooks.Pump();
        WriteBoth(hooks, CountLine(hooks, totals.FilesToUpload, L"Files to upload", L"Total size", totals.TotalBytes));
        hooks.WriteProgress(L"-----");

        Upload upload(connection, hooks, totals);
        int number = 0;
        for (const UploadFile& file : files) {
            ++number;
            if (!upload.SendFile(file, number == 1)) {
                totals.Failed = true;
                hooks.WriteLog(kErrorRule);
                hooks.WriteProgress(kErrorRule);
                WriteBoth(hooks, hooks.Translate(L"ERROR send file number") + L": " + std::to_wstring(number) +
                                     L" - " + file.Name);
                hooks.WriteLog(kErrorRule);
                hooks.WriteProgress(kErrorRule);
                break;
            }
            ++totals.FilesDone;
            DeleteFileW(LongPathForm(file.Path).c_str());
        }
        hooks.WriteProgress(L" ");
        WriteBoth(hooks, CountLine(hooks, totals.FilesToUpload, L"Files to upload", L"Total size", totals.TotalBytes));
        WriteBoth(hooks, CountLine(hooks, totals.FilesDone, L"Files done", L"Upload size", totals.DoneBytes));
    }
    RemoveTempDirectory(unpacked.Folder, log);
    return true;
}

}  // namespace zu
