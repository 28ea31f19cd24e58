// The three firmware buttons' flow: find the adapter that reaches the
// instrument, choose the file, read the instrument's Ethernet address, ask,
// switch the controller into its boot loader, then hand the file to the
// boot-loader library or stream it through the instrument, and report the
// outcome in words.
#pragma once

#include <cstdint>
#include <string>

#include "firmware/device_firmware_transfer.h"
#include "firmware/firmware_flow_host.h"

namespace zu {

struct ControllerUpdateRequest {
    int Controller = 0;          // 1 µC1, 2 µC2, 4 µC3
    std::string DeviceAddress;   // of the selected instrument; empty when none
    int DeviceType = 0;
    int FileTypeCode = 0;        // for the transfer through the instrument
    std::string TargetName;
    std::size_t BlockSize = 1000;
    bool LogTab = false;         // show the Log page instead of the Update page
    bool TypeCheck = true;
    bool NoCheck = false;
};

// Whether the controller's firmware goes through the instrument (µC2 and µC3
// of device types 3 to 6) rather than through the boot-loader library.
bool FirmwareGoesThroughInstrument(int controller, int deviceType);

// The result code the flow reported: the library's, 0 or -1 for a transfer
// through the instrument; nothing when the flow stopped before a transfer.
std::optional<int> UpdateControllerFirmware(const ControllerUpdateRequest& request, FirmwareWindow& window,
                                            FirmwareDevices& devices);

// Sends the boot-loader command of the controller and waits for it to
// restart; false when the command did not go out.
bool SwitchToUploadMode(int controller, std::uint32_t adapterAddress, const std::string& deviceAddress,
                        FirmwareWindow& window, FirmwareDevices& devices);

// After a µC2 update through the instrument its controller restarts; the
// flow counts this long down before it reports.
inline constexpr std::uint64_t kControllerRestartMs = 8500;
inline constexpr std::uint32_t kUploadModeWaitMs = 3000;

}  // namespace zu
