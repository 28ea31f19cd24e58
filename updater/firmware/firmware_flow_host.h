// What the controller firmware flows need from their surroundings: the
// window they report to (log pages, boxes, progress bar, Cancel) and the
// network and system parts they drive. The update tool's window and the
// Windows network layer provide them; tests provide their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "channel/base_connector.h"
#include "common/language_id.h"
#include "firmware/ethernet_address_text.h"

namespace zu {

// The progress bar's range is 0 to this.
inline constexpr int kFirmwareProgressMaximum = 100;

class FirmwareWindow {
public:
    virtual ~FirmwareWindow() = default;

    // The log writers: the Log page (protocol) and the Update page (progress).
    virtual void WriteProtocol(const std::wstring& text, bool toTranscript, bool newLine) = 0;
    virtual void WriteProgress(const std::wstring& text, bool toTranscript, bool newLine) = 0;
    virtual void ReplaceProtocolLine(const std::wstring& text, bool toTranscript) = 0;
    virtual void ReplaceProgressLine(const std::wstring& text, bool toTranscript) = 0;
    virtual std::wstring Translate(const std::wstring& key) = 0;
    virtual LanguageId Language() = 0;

    virtual void ShowLogPage(bool logPage) = 0;  // else the Update page
    // Topmost boxes.
    virtual bool AskYesNo(const std::wstring& text, const std::wstring& caption) = 0;
    virtual void ShowError(const std::wstring& text, const std::wstring& caption) = 0;
    // The firmware file for the controller, chosen and checked; nothing when
    // the user gave up.
    virtual std::optional<std::wstring> ChooseFirmwareFile(int controller) = 0;

    virtual int ProgressPosition() = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void RepaintProgress() = 0;
    virtual void SetProgressLimit(int limit) = 0;
    // The worker that keeps the bar moving; Stop returns once it has ended.
    virtual void StartProgressWorker() = 0;
    virtual void StopProgressWorker() = 0;

    virtual void EnableCancel(bool enable) = 0;
    virtual bool CancelRequested() = 0;
    virtual void ClearCancelRequest() = 0;

    virtual void ProcessMessages() = 0;
    // Sleeps; the window's messages are processed now and then meanwhile.
    virtual void Wait(std::uint32_t milliseconds) = 0;
    virtual std::uint64_t NowMs() = 0;
};

class FirmwareDevices {
public:
    virtual ~FirmwareDevices() = default;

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

    // The file's bytes, read in one go or block by block.
    virtual std::optional<std::uint64_t> FileSize(const std::wstring& file) = 0;
    class Reader {
    public:
        virtual ~Reader() = default;
        // Up to capacity bytes; 0 at the end or on an error.
        virtual std::size_t Read(char* into, std::size_t capacity) = 0;
    };
    virtual std::unique_ptr<Reader> OpenFile(const std::wstring& file) = 0;
    // Text for the instrument and the library: the system's 8-bit code page.
    virtual std::string Narrow(const std::wstring& text) = 0;
    virtual std::wstring Widen(const std::string& text) = 0;
};

}  // namespace zu
