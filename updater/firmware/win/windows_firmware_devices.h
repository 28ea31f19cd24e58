// The firmware flows' network and system parts on Windows: address
// resolution, the command channel, the boot-loader library and the firmware
// file; the adapter search is the one the caller gives.
#pragma once

#include <windows.h>

#include <functional>

#include "channel/win/windows_transfer_files.h"
#include "firmware/firmware_flow_host.h"

namespace zu {

// What FirmwareDevices::FindAdapterForDevice answers.
using AdapterSearch = std::function<std::uint32_t(const std::string& deviceAddress, std::string& adapterText)>;

class WindowsFirmwareDevices : public FirmwareDevices {
public:
    // bootLoader: the loaded library, or null when there is none.
    WindowsFirmwareDevices(HMODULE bootLoader, AdapterSearch adapterSearch)
        : bootLoader_(bootLoader), adapterSearch_(std::move(adapterSearch)) {}

    std::uint32_t FindAdapterForDevice(const std::string& deviceAddress, std::string& adapterText) override;
    std::uint32_t ParseAddress(const std::string& address) override;
    std::optional<EthernetAddress> ResolveEthernetAddress(std::uint32_t device, std::uint32_t adapter) override;
    bool SendDeviceCommand(const std::string& deviceAddress, std::string_view command) override;
    std::unique_ptr<k_BaseConnector> Connect(const std::string& deviceAddress) override;
    bool HasBootLoader() override;
    std::optional<int> SendFirmware(const std::wstring& file, std::uint32_t device, std::uint32_t adapter,
                                    const EthernetAddress& mac, int controller) override;
    std::optional<std::uint64_t> FileSize(const std::wstring& file) override;
    std::unique_ptr<Reader> OpenFile(const std::wstring& file) override;
    std::string Narrow(const std::wstring& text) override;
    std::wstring Widen(const std::string& text) override;

private:
    HMODULE bootLoader_;
    AdapterSearch adapterSearch_;
    WindowsTransferFiles files_;
};

}  // namespace zu
