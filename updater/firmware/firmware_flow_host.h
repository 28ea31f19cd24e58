// What the controller firmware flows need from their surroundings beyond
// what every transfer over the command channel needs: boxes, the file
// choice and the progress worker of the window, and the network parts and
// the boot-loader library they drive. The update tool's window and the
// Windows network layer provide them; tests provide their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "channel/base_connector.h"
#include "channel/transfer_host.h"
#include "common/language_id.h"
#include "firmware/ethernet_address_text.h"

namespace zu {

// The progress bar's range is 0 to this.
inline constexpr int kFirmwareProgressMaximum = 100;

class FirmwareWindow : public TransferWindow {
public:
    virtual LanguageId Language() = 0;

    virtual void ShowLogPage(bool logPage) = 0;  // else the Update page
    // Topmost boxes.
    virtual bool AskYesNo(const std::wstring& text, const std::wstring& caption) = 0;
    virtual void ShowError(const std::wstring& text, const std::wstring& caption) = 0;
    // The firmware file for the controller, chosen and checked; nothing when
    // the user gave up.
    virtual std::optional<std::wstring> ChooseFirmwareFile(int controller) = 0;

    virtual int ProgressPosition() = 0;
    virtual void RepaintProgress() = 0;
    virtual void SetProgressLimit(int limit) = 0;
    // The worker that keeps the bar moving; Stop returns once it has ended.
    virtual void StartProgressWorker() = 0;
    virtual void StopProgressWorker() = 0;
};

class FirmwareDevices : public TransferFiles {
public:
    // The adapter (network byte order) through which the device answers, 0
    // when none does; its dotted form goes to adapterText.
    virtual std::uint32_t FindAdapterForDevice(const std::string& deviceAddress, std::string& adapterText) = 0;
    // The dotted address as a number in network byte order; all ones when
    // the text is no address.
    virtual std::uint32_t ParseAddress(const std::string& address) = 0;
    virtual std::optional<EthernetAddress> ResolveEthernetAddress(std::uint32_t device, std::uint32_t adapter) = 0;
    // A fresh connection, "R TP", then the command; true when all of it went out.
    virtual bool SendDeviceCommand(const std::string& deviceAddress, std::string_view command) = 0;
    // A connection on port 2010 unless the address names one; null when it
    // could not be made.
    virtual std::unique_ptr<k_BaseConnector> Connect(const std::string& deviceAddress) = 0;

    virtual bool HasBootLoader() = 0;
    // The boot-loader library's result; nothing when it is not there.
    virtual std::optional<int> SendFirmware(const std::wstring& file, std::uint32_t device, std::uint32_t adapter,
                                            const EthernetAddress& mac, int controller) = 0;
};

}  // namespace zu
