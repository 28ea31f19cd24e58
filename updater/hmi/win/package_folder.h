// The HMI package's folder on Windows: a fresh folder "RHW<hex>" in the
// user's temporary folder, unpacked synchronously by our own ZIP reader.
#pragma once

#include <string>
#include <vector>

#include "hmi/package_folder.h"

namespace zu {

class WindowsPackageFolder : public HmiPackageFolder {
public:
    UnzipOutcome Unzip(const std::wstring& packagePath, const PackageLog& log) override;
    std::vector<UploadFile> Inventory(const std::wstring& folder) override;
    void RemoveFile(const std::wstring& path) override;
    void RemoveFolder(const std::wstring& folder, const PackageLog& log) override;
};

}  // namespace zu
