// Sending the panel files of an unpacked HMI package to an instrument over
// one command connection: header, acknowledged blocks and, for the device
// types that report it, the transfer status of each file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "channel/base_connector.h"
#include "hmi/win/package_folder.h"

namespace zu {

struct HmiUploadHooks {
    std::function<void(const std::wstring&)> WriteLog;          // a new line of the Log page
    std::function<void(const std::wstring&)> WriteProgress;     // a new line of the Update page
    std::function<void(const std::wstring&)> ReplaceProgress;   // replaces the Update page's last line
    std::function<void(int percent)> SetProgressBar;
    std::function<void()> EnableCancel;
    std::function<void()> Pump;
    std::function<bool()> TakeCancelRequest;
    std::function<std::wstring(const std::wstring&)> Translate;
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
bool UploadHmiPackage(k_BaseConnector& connection, const std::wstring& packagePath, const HmiUploadHooks& hooks,
                      HmiUploadTotals& totals);

}  // namespace zu
