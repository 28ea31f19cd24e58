/*
 * Gives a transfer its files on Windows. Every open goes through LongPathForm and CreateFileW with
 * read sharing. FileSize opens a handle only to ask for the size, then closes it. OpenFile hands
 * its handle to a FileReader that owns it.
 */
#include "channel/win/windows_transfer_files.h"

#include <windows.h>

#include "common/win/text_convert.h"
#include "common/win/whole_file.h"

namespace zu {
namespace {

HANDLE OpenForReading(const std::wstring& file) {
    return CreateFileW(LongPathForm(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

class FileReader : public TransferFiles::Reader {
public:
    // Takes ownership of the handle from OpenFile; copying is deleted so that only one object
    // closes it.
    explicit FileReader(HANDLE handle) : handle_(handle) {}
    ~FileReader() override { CloseHandle(handle_); }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    std::size_t Read(char* into, std::size_t capacity) override {
        DWORD read = 0;
        // ReadFile takes a DWORD count, so a capacity above MAXDWORD reads at most MAXDWORD bytes
        // and the caller asks again.
        const DWORD wanted = capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity);
        // A failed ReadFile gives 0, the same result as the end of the file.
        if (!ReadFile(handle_, into, wanted, &read, nullptr)) return 0;
        return read;
    }

private:
    HANDLE handle_;
};

}  // namespace

std::optional<std::uint64_t> WindowsTransferFiles::FileSize(const std::wstring& file) {
    HANDLE handle = OpenForReading(file);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    LARGE_INTEGER size{};
    const bool known = GetFileSizeEx(handle, &size);
    CloseHandle(handle);
    if (!known) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::unique_ptr<TransferFiles::Reader> WindowsTransferFiles::OpenFile(const std::wstring& file) {
    HANDLE handle = OpenForReading(file);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<FileReader>(handle);
}

std::string WindowsTransferFiles::Narrow(const std::wstring& text) { return ToSystemCodePage(text); }
std::wstring WindowsTransferFiles::Widen(const std::string& text) { return FromSystemCodePage(text); }

}  // namespace zu
