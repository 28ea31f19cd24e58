// Sending the panel files of an HMI package to an instrument over one
// command connection: the package unpacked, then for each file its header,
// its acknowledged blocks and, for the device types that report it, its
// transfer status.
#pragma once

#include <cstddef>
#include <string>

#include "channel/base_connector.h"
#include "channel/transfer_host.h"
#include "hmi/package_folder.h"

namespace zu {

struct HmiUploadJob {
    std::wstring Package;          // full path of the chosen package
    int DeviceType = 0;            // of the selected instrument
    std::size_t BlockSize = 1000;  // SendBufferSize
};

struct HmiUploadTotals {
    int FilesToUpload = 0;
    int FilesDone = 0;
    double TotalBytes = 0;
    double DoneBytes = 0;
    bool Failed = false;
};

// Unpacks the package, sends every panel file in the folder's order until
// one fails, writes the summary and removes the folder. False when the
// package could not be unpacked (its lines are in the log).
bool UploadHmiPackage(const HmiUploadJob& job, k_BaseConnector& connection, TransferWindow& window,
                      TransferFiles& files, HmiPackageFolder& folder, HmiUploadTotals& totals);

}  // namespace zu
