#include "hmi/win/package_folder.h"

#include <windows.h>

#include "common/win/system_paths.h"
#include "common/win/whole_file.h"
#include "hmi/upload_file_class.h"
#include "hmi/zip_reader.h"

namespace zu {
namespace {

class FileSource : public ZipSource {
public:
    explicit FileSource(const std::wstring& path)
        : file_(CreateFileW(LongPathForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {
        LARGE_INTEGER size{};
        if (file_ != INVALID_HANDLE_VALUE && GetFileSizeEx(file_, &size)) size_ = static_cast<std::uint64_t>(size.QuadPart);
    }
    ~FileSource() override {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) override {
        auto* bytes = static_cast<char*>(buffer);
        while (length > 0) {
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(offset);
            at.OffsetHigh = static_cast<DWORD>(offset >> 32);
            const DWORD chunk = static_cast<DWORD>(length < (1u << 30) ? length : (1u << 30));
            DWORD read = 0;
            if (!ReadFile(file_, bytes, chunk, &read, &at) || read == 0) return false;
            bytes += read;
            offset += read;
            length -= read;
        }
        return true;
    }

private:
    HANDLE file_;
    std::uint64_t size_ = 0;
};

std::wstring EntryNameToWide(const std::string& path, bool utf8) {
    // Names without the UTF-8 flag are in the old DOS code page of ZIP.
    const UINT codePage = utf8 ? CP_UTF8 : 437;
    const int length = MultiByteToWideChar(codePage, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) MultiByteToWideChar(codePage, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    return wide;
}

// Writes the entries below the folder; parent folders are made as needed.
class FolderSink : public ZipSink {
public:
    explicit FolderSink(std::wstring folder) : folder_(std::move(folder)) {}
    ~FolderSink() override { Close(); }
    FolderSink(const FolderSink&) = delete;
    FolderSink& operator=(const FolderSink&) = delete;

    bool MakeFolder(const std::string& path, bool utf8) override {
        return MakeFolders(folder_ + L"\\" + EntryNameToWide(path, utf8));
    }
    bool BeginFile(const std::string& path, bool utf8) override {
        current_ = folder_ + L"\\" + EntryNameToWide(path, utf8);
        const std::size_t slash = current_.find_last_of(L'\\');
        if (!MakeFolders(current_.substr(0, slash))) return false;
        file_ = CreateFileW(LongPathForm(current_).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
        return file_ != INVALID_HANDLE_VALUE;
    }
    bool Write(const std::uint8_t* bytes, std::size_t length) override {
        DWORD written = 0;
        return WriteFile(file_, bytes, static_cast<DWORD>(length), &written, nullptr) && written == length;
    }
    bool EndFile(bool complete) override {
        const bool closed = Close();
        if (!complete) DeleteFileW(LongPathForm(current_).c_str());
        return closed;
    }

private:
    bool Close() {
        if (file_ == INVALID_HANDLE_VALUE) return true;
        const bool closed = CloseHandle(file_) != FALSE;
        file_ = INVALID_HANDLE_VALUE;
        return closed;
    }

    bool MakeFolders(const std::wstring& path) {
        if (path.size() <= folder_.size()) return true;
        const DWORD attributes = GetFileAttributesW(LongPathForm(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const std::size_t slash = path.find_last_of(L'\\');
        if (slash == std::wstring::npos || !MakeFolders(path.substr(0, slash))) return false;
        return CreateDirectoryW(LongPathForm(path).c_str(), nullptr) != FALSE;
    }

    std::wstring folder_, current_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

// A new folder of our own: CreateDirectory fails on an existing name, so a
// name that is taken is simply skipped.
std::wstring MakeFreshFolder() {
    const std::wstring temp = TemporaryFolder();
    if (temp.empty()) return {};
    DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        wchar_t name[16];
        wsprintfW(name, L"RHW%04X", static_cast<unsigned>((seed + static_cast<DWORD>(attempt)) & 0xFFFF));
        const std::wstring folder = temp + name;
        if (CreateDirectoryW(LongPathForm(folder).c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
    }
    return {};
}

bool RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(LongPathForm(folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                if (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
                    SetFileAttributesW(LongPathForm(path).c_str(), FILE_ATTRIBUTE_NORMAL);
                }
                DeleteFileW(LongPathForm(path).c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return RemoveDirectoryW(LongPathForm(folder).c_str()) != FALSE;
}

void WriteError(const PackageLog& log, const std::wstring& reasonKey) {
    log.WriteLine(log.Translate(L"Error unzip upload files") + L" - " + log.Translate(reasonKey));
}

}  // namespace

UnzipOutcome WindowsPackageFolder::Unzip(const std::wstring& packagePath, const PackageLog& log) {
    log.WriteLine(log.Translate(L"Unzip upload files"));
    UnzipOutcome outcome;
    const std::wstring folder = MakeFreshFolder();
    if (folder.empty()) {
        WriteError(log, L"Could not create temp directory");
        return outcome;
    }
    ZipError error = ZipError::NotAZip;
    {
        FileSource source(packagePath);
        if (source.IsOpen()) {
            FolderSink sink(folder);
            error = ExtractZip(source, sink);
        }
    }
    if (error != ZipError::None) {
        // Nothing of a package that is not whole is sent.
        const char* reason = ZipErrorText(error);
        WriteError(log, std::wstring(reason, reason + std::char_traits<char>::length(reason)));
        RemoveTree(folder);
        return outcome;
    }
    log.WriteLine(log.Translate(L"Unzip upload files done"));
    outcome.Ok = true;
    outcome.Folder = folder;
    return outcome;
}

std::vector<UploadFile> WindowsPackageFolder::Inventory(const std::wstring& folder) {
    std::vector<UploadFile> files;
    if (folder.empty()) return files;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(LongPathForm(folder + L"\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return files;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const UploadFileClass kind = ClassifyUploadFile(found.cFileName);
        if (!kind.Accepted) continue;
        files.push_back({folder + L"\\" + found.cFileName, found.cFileName,
                         static_cast<std::uint64_t>(found.nFileSizeHigh) << 32 | found.nFileSizeLow, kind.TypeCode,
                         kind.SecondCode});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}

void WindowsPackageFolder::RemoveFile(const std::wstring& path) { DeleteFileW(LongPathForm(path).c_str()); }

void WindowsPackageFolder::RemoveFolder(const std::wstring& folder, const PackageLog& log) {
    // An empty path would name the current folder's root: never.
    const bool removed = !folder.empty() && RemoveTree(folder);
    log.WriteLine(log.Translate(removed ? L"Temp directory removed" : L"ERROR: Could not remove temp directory"));
}

}  // namespace zu
