#include "firmware/win/windows_firmware_devices.h"

#include <winsock2.h>

#include "channel/win/send_device_command.h"
#include "channel/win/tcp_connector.h"
#include "firmware/win/boot_loader.h"
#include "firmware/win/ethernet_address.h"

namespace zu {

std::uint32_t WindowsFirmwareDevices::FindAdapterForDevice(const std::string& deviceAddress,
                                                           std::string& adapterText) {
    return adapterSearch_(deviceAddress, adapterText);
}

std::uint32_t WindowsFirmwareDevices::ParseAddress(const std::string& address) {
    return inet_addr(address.c_str());
}

std::optional<EthernetAddress> WindowsFirmwareDevices::ResolveEthernetAddress(std::uint32_t device,
                                                                              std::uint32_t adapter) {
    return InstrumentEthernetAddress(device, adapter);
}

bool WindowsFirmwareDevices::SendDeviceCommand(const std::string& deviceAddress, std::string_view command) {
    return zu::SendDeviceCommand(Widen(deviceAddress), command);
}

std::unique_ptr<k_BaseConnector> WindowsFirmwareDevices::Connect(const std::string& deviceAddress) {
    auto connection = std::make_unique<k_TCPConnector>(Widen(deviceAddress), kCommandPort);
    if (connection->Connect() != k_BaseConnector::StateConnected) return nullptr;
    return connection;
}

bool WindowsFirmwareDevices::HasBootLoader() { return HasSendFirmware(bootLoader_); }

std::optional<int> WindowsFirmwareDevices::SendFirmware(const std::wstring& file, std::uint32_t device,
                                                        std::uint32_t adapter, const EthernetAddress& mac,
                                                        int controller) {
    SendFirmwareCall call;
    call.File = Narrow(file);
    call.DeviceAddress = device;
    call.AdapterAddress = adapter;
    call.Mac = mac;
    call.Controller = static_cast<std::uint8_t>(controller);
    return CallSendFirmware(bootLoader_, call);
}

std::optional<std::uint64_t> WindowsFirmwareDevices::FileSize(const std::wstring& file) {
    return files_.FileSize(file);
}
std::unique_ptr<TransferFiles::Reader> WindowsFirmwareDevices::OpenFile(const std::wstring& file) {
    return files_.OpenFile(file);
}
std::string WindowsFirmwareDevices::Narrow(const std::wstring& text) { return files_.Narrow(text); }
std::wstring WindowsFirmwareDevices::Widen(const std::string& text) { return files_.Widen(text); }

}  // namespace zu
