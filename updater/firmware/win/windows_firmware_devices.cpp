#include "firmware/win/windows_firmware_devices.h"

#include <winsock2.h>

#include "channel/win/send_device_command.h"
#include "channel/win/tcp_connector.h"
#include "common/win/text_convert.h"
#include "common/win/whole_file.h"
#include "firmware/win/boot_loader.h"
#include "firmware/win/ethernet_address.h"

namespace zu {
namespace {

HANDLE OpenForReading(const std::wstring& file) {
    return CreateFileW(LongPathForm(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

class FileReader : public FirmwareDevices::Reader {
public:
    explicit FileReader(HANDLE handle) : handle_(handle) {}
    ~FileReader() override { CloseHandle(handle_); }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    std::size_t Read(char* into, std::size_t capacity) override {
        DWORD read = 0;
        const DWORD wanted = capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity);
        if (!ReadFile(handle_, into, wanted, &read, nullptr)) return 0;
        return read;
    }

private:
    HANDLE handle_;
};

}  // namespace

std::uint32_t WindowsFirmwareDevices::FindAdapterForDevice(const std::string& deviceAddress,
                                                           std::string& adapterText) {
    return zu::FindAdapterForDevice(deviceAddress.c_str(), &adapterText, adapterSearch_);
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
    HANDLE handle = OpenForReading(file);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    LARGE_INTEGER size{};
    const bool known = GetFileSizeEx(handle, &size);
    CloseHandle(handle);
    if (!known) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::unique_ptr<FirmwareDevices::Reader> WindowsFirmwareDevices::OpenFile(const std::wstring& file) {
    HANDLE handle = OpenForReading(file);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<FileReader>(handle);
}

std::string WindowsFirmwareDevices::Narrow(const std::wstring& text) { return ToSystemCodePage(text); }
std::wstring WindowsFirmwareDevices::Widen(const std::string& text) { return FromSystemCodePage(text); }

}  // namespace zu
