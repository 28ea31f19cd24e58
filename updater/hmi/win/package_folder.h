// The temporary folder an HMI package is unpacked into, its inventory of
// upload files, and its removal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hmi/zip_reader.h"

namespace zu {

struct PackageLog {
    std::function<void(const std::wstring&)> WriteLine;  // the Log page
    std::function<std::wstring(const std::wstring&)> Translate;
};

struct UnzipOutcome {
    bool Ok = false;
    std::wstring Folder;  // set once the folder exists, also when unpacking failed
};

// Makes a fresh folder "RHW<hex>" in the temporary folder and unpacks the
// package into it, synchronously; logs "Unzip upload files", then "... done"
// or "Error unzip upload files - <reason>". A package that cannot be read
// completely counts as failed: the folder is then removed again and Folder
// is empty.
UnzipOutcome UnzipUploadFiles(const std::wstring& packagePath, const PackageLog& log);

struct UploadFile {
    std::wstring Path;
    std::wstring Name;
    std::uint64_t Size = 0;
    int TypeCode = 0;
    int SecondCode = 0;
};

// The files directly in the folder that the panel takes, in the order the
// file system lists them.
std::vector<UploadFile> UploadFileInventory(const std::wstring& folder);

// Removes the folder with everything in it (never with an empty path) and
// logs "Temp directory removed" or "ERROR: Could not remove temp directory".
bool RemoveTempDirectory(const std::wstring& folder, const PackageLog& log);

}  // namespace zu
