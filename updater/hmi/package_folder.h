// The folder an HMI package is unpacked into for its upload: the package
// unpacked, the panel files found in it, each file removed once the panel
// has it, and the folder removed at the end. The Windows file system
// provides it; tests provide their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zu {

struct PackageLog {
    std::function<void(const std::wstring&)> WriteLine;  // the Log page
    std::function<std::wstring(const std::wstring&)> Translate;
};

struct UnzipOutcome {
    bool Ok = false;
    std::wstring Folder;  // set once the folder exists, also when unpacking failed
};

struct UploadFile {
    std::wstring Path;
    std::wstring Name;
    std::uint64_t Size = 0;
    int TypeCode = 0;
    int SecondCode = 0;
};

class HmiPackageFolder {
public:
    virtual ~HmiPackageFolder() = default;

    // Makes a fresh folder and unpacks the package into it; logs "Unzip
    // upload files", then "... done" or "Error unzip upload files - <reason>".
    // A package that cannot be read completely counts as failed: the folder
    // is then removed again and Folder is empty.
    virtual UnzipOutcome Unzip(const std::wstring& packagePath, const PackageLog& log) = 0;
    // The files directly in the folder that the panel takes, in the order
    // the file system lists them.
    virtual std::vector<UploadFile> Inventory(const std::wstring& folder) = 0;
    virtual void RemoveFile(const std::wstring& path) = 0;
    // Removes the folder with everything in it (never with an empty path)
    // and logs "Temp directory removed" or "ERROR: Could not remove temp
    // directory".
    virtual void RemoveFolder(const std::wstring& folder, const PackageLog& log) = 0;
};

}  // namespace zu
