// Firmware for the second and third controllers of the newer instruments
// goes through the instrument itself: the file is streamed over the command
// connection like a panel file, then the instrument is told to pass it on
// and its controller's update status is polled until it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "channel/base_connector.h"
#include "firmware/firmware_flow_host.h"

namespace zu {

struct DeviceFirmwareJob {
    int Controller = 0;          // 2 (µC2) or 4 (µC3)
    std::string DeviceAddress;   // of the selected instrument
    int FileTypeCode = 0;        // what the header announces; 0: the instrument takes none
    std::string TargetName;      // sent instead of the file's own base name when not empty
    std::wstring File;           // full path of the chosen firmware file
    std::size_t BlockSize = 1000;
};

// How long the status may run before the user is asked whether to give up,
// and the pause between two status queries.
inline constexpr std::uint64_t kControllerQuestionMs = 30000;
inline constexpr std::uint32_t kControllerPollMs = 250;

// The whole transfer framed in the log; true when the controller reported
// success.
bool UploadFirmwareViaDevice(const DeviceFirmwareJob& job, FirmwareWindow& window, FirmwareDevices& devices);

// Header, blocks, start command and status polling over an open connection.
bool TransferFirmwareFile(const DeviceFirmwareJob& job, k_BaseConnector& connection, FirmwareWindow& window,
                          FirmwareDevices& devices);

}  // namespace zu
