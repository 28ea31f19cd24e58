/*
 * Drives a controller firmware update in the firmware window. The steps run in order: check the
 * device address and the boot loader, find the adapter that reaches the device, let the user pick
 * a file, and resolve the device's Ethernet address. Then the user is asked, the controller is
 * switched into upload mode, and the firmware is sent either through the instrument or through the
 * boot loader library. ControllerUpdate holds references to the request, window and device
 * services for one run. Steps reports whether the bar ends full, and Run applies that and stops
 * the progress worker on every path.
 */
#include "firmware/controller_update.h"

#include "channel/device_commands.h"
#include "common/text_util.h"
#include "firmware/upload_result_text.h"

namespace zu {
namespace {

// All bits set, the value refused both as the adapter address and as the parsed device address.
constexpr std::uint32_t kInvalidAddress = 0xFFFFFFFFu;
constexpr wchar_t kLineBreak[] = L"\r\n";
constexpr wchar_t kSetupCaption[] = L"TDevFirmwareDlg::SetupWindow";

// How a flow ends: whether the bar is set to its maximum on the way out.
enum class Exit { BarToMaximum, BarStays };

class ControllerUpdate {
public:
    ControllerUpdate(const ControllerUpdateRequest& request, FirmwareWindow& window, FirmwareDevices& devices)
        : request_(request), window_(window), devices_(devices) {}

    // The log page and progress worker start before any step and the worker stops after the bar's
    // last move, whichever way Steps ended; result_ stays empty unless a transfer ran.
    std::optional<int> Run() {
        window_.ShowLogPage(request_.LogTab);
        window_.StartProgressWorker();
        const Exit exit = Steps();
        if (exit == Exit::BarToMaximum) window_.SetProgressPosition(kFirmwareProgressMaximum);
        window_.StopProgressWorker();
        return result_;
    }

private:
    std::wstring T(const wchar_t* key) { return window_.Translate(key); }
    std::wstring Wide(const std::string& text) { return devices_.Widen(text); }

    // Both pages show the line; `keptOnProgress` decides whether the Update
    // page's text keeps it too (the Log page's always does).
    void Both(const std::wstring& line, bool keptOnProgress = true) {
        window_.WriteProtocol(line, true, true);
        window_.WriteProgress(line, keptOnProgress, true);
    }

    Exit Steps() {
        // Decided once: only the boot loader path needs the library, and the protocol line below
        // differs between the two paths.
        const bool throughInstrument = FirmwareGoesThroughInstrument(request_.Controller, request_.DeviceType);
        const std::string& device = request_.DeviceAddress;
        if (device.empty()) {
            Both(T(L"URL/IP address for device not available!") + kLineBreak + T(L"Please scan device"), false);
            return Exit::BarStays;
        }
        // The library check applies only when the firmware goes through the boot loader.
        if (!throughInstrument && !devices_.HasBootLoader()) {
            // Without the library nothing can be sent; say so rather than
            // end with an empty log.
            Both(T(L"Error") + L": " + T(L"Function SendFirmware not available"), false);
            return Exit::BarStays;
        }
        window_.WriteProgress(T(L"Function SendFirmware connected"), true, true);
        window_.WriteProtocol(throughInstrument ? T(L"SendFirmware binary") : T(L"Function SendFirmware connected"),
                              true, true);
        window_.Wait(1000);

        Both(T(L"Identify network adapter"), false);
        std::string adapterText;
        const std::uint32_t adapter = devices_.FindAdapterForDevice(device, adapterText);
        // 0 means the device answered on no adapter.
        if (adapter == 0) {
            Both(T(L"Device/adapter not found") + kLineBreak + T(L"Please scan interface"));
            return Exit::BarStays;
        }
        Both(FormatWide(L"%ls: %ls (%lu)", T(L"Network adapter IP").c_str(), Wide(adapterText).c_str(),
                    static_cast<unsigned long>(adapter)),
             false);
        if (adapter == kInvalidAddress) {
            // A broadcast address would switch every controller on the
            // network into its boot loader: stop here.
            window_.ShowError(L"Error ulPCIpAddr", kSetupCaption);
            return Exit::BarStays;
        }
        const std::wstring addresses =
            FormatWide(L"DeviceIP: %ls\r\nAdapterIP: %ls\r\nAdpaterIP: %lu", Wide(device).c_str(),
                       Wide(adapterText).c_str(), static_cast<unsigned long>(adapter));
        window_.WriteProtocol(addresses, false, true);
        window_.WriteProgress(addresses, false, true);

        const std::optional<std::wstring> file = window_.ChooseFirmwareFile(request_.Controller);
        // Cancelling the file choice counts as a normal end, so the bar goes to its maximum.
        if (!file) {
            Both(T(L"Cancel select file"));
            return Exit::BarToMaximum;
        }

        if (!request_.TypeCheck) Both(T(L"Check device type: OFF"));
        if (request_.NoCheck) Both(T(L"NOCHECK-Option: ON"));
        // An unparsable device address stops the run with an error box and leaves the bar where it
        // is.
        const std::uint32_t deviceValue = devices_.ParseAddress(device);
        if (deviceValue == kInvalidAddress) {
            window_.ShowError(L"Error ulStellarisIpAddr", kSetupCaption);
            return Exit::BarStays;
        }
        // The Ethernet address is resolved over the found adapter; the boot loader path passes it
        // on to SendFirmware.
        const std::optional<EthernetAddress> mac = devices_.ResolveEthernetAddress(deviceValue, adapter);
        if (!mac) {
            Both(T(L"Error") + L": " + T(L"MAC address (SendARP)"), false);
            return Exit::BarStays;
        }
        window_.WriteProgress(T(L"TRUE") + L": " + T(L"MAC address (SendARP)"), false, true);
        const std::wstring macText = EthernetAddressText(*mac);
        Both(T(L"Parameter") + L" SendFirmware ---------" + kLineBreak + *file + kLineBreak +
                 FormatWide(L"%ls: %ls (%lu)", T(L"Device IP").c_str(), Wide(device).c_str(),
                        static_cast<unsigned long>(deviceValue)) +
                 kLineBreak +
                 FormatWide(L"%ls: %ls (%lu)", T(L"Network adapter IP").c_str(), Wide(adapterText).c_str(),
                        static_cast<unsigned long>(adapter)) +
                 kLineBreak + T(L"MAC address") + L": " + macText + kLineBreak + ControllerLine() + kLineBreak +
                 L"-------------------",
             false);

        const std::wstring question = T(L"Send firmware?");
        if (!window_.AskYesNo(question, L"StartUpload")) {
            Both(question + L" " + T(L"No"));
            return Exit::BarToMaximum;
        }
        Both(question + L" " + T(L"Yes"));
        // The division comes first: a maximum of 100 gives 33 * 2 = 66 as the limit while
        // switching and sending.
        window_.SetProgressLimit(kFirmwareProgressMaximum / 3 * 2);
        // A failed switch ends with the bar full and no result.
        if (!SwitchToUploadMode(request_.Controller, adapter, device, window_, devices_)) {
            Both(T(L"Error") + L": " + T(L"Switch to upload mode"));
            return Exit::BarToMaximum;
        }

        Both(T(L"Execute SendFirmware"));
        if (throughInstrument) {
            result_ = TransferThroughInstrument(*file);
        } else {
            window_.WriteProgress(*file, false, true);
            const std::optional<int> code = devices_.SendFirmware(*file, deviceValue, adapter, *mac,
                                                                  request_.Controller);
            // Empty means the library call could not be made, so the result stays empty and the
            // bar stays where it is.
            if (!code) {
                Both(T(L"Error") + L": " + T(L"Function SendFirmware not available"));
                return Exit::BarStays;
            }
            result_ = *code;
            // Filling the bar here makes it show full before the result lines appear; Run sets it
            // again afterwards.
            if (*code == 0) window_.SetProgressPosition(kFirmwareProgressMaximum);
        }
        Both(L"######   " + T(L"Result SendFirmware") + L"   ######");
        // The code becomes text in the window's language.
        Both(UploadResultText(*result_, window_.Language()));
        return Exit::BarToMaximum;
    }

    int TransferThroughInstrument(const std::wstring& file) {
        DeviceFirmwareJob job;
        job.Controller = request_.Controller;
        job.DeviceAddress = request_.DeviceAddress;
        job.FileTypeCode = request_.FileTypeCode;
        job.TargetName = request_.TargetName;
        job.File = file;
        job.BlockSize = request_.BlockSize;
        // The upload through the instrument gives -1 for a failure and 0 for success.
        if (!UploadFirmwareViaDevice(job, window_, devices_)) return -1;
        // Only controller 2 gets the restart countdown.
        if (request_.Controller == 2) CountDownControllerRestart();
        return 0;
    }

    void CountDownControllerRestart() {
        Both(T(L"Send firmware") + L": " + T(L"done"));
        window_.Wait(500);
        // The clock starts 500 ms after the done line, so the first countdown line, another 500 ms
        // later, shows 0 seconds; total is kControllerRestartMs in whole seconds, rounded down.
        const std::uint64_t since = window_.NowMs();
        window_.Wait(500);
        const unsigned total = static_cast<unsigned>(kControllerRestartMs / 1000);
        for (std::uint64_t passed = window_.NowMs() - since; passed < kControllerRestartMs;
             passed = window_.NowMs() - since) {
            const std::wstring line = T(L"Waiting time") + FormatWide(L": %u / %u sec", unsigned(passed / 1000), total);
            // Each pass replaces the last line instead of adding one.
            window_.ReplaceProtocolLine(line, false);
            window_.ReplaceProgressLine(line, false);
            window_.Wait(500);
        }
        Both(L"Transfer finished");
    }

    std::wstring ControllerLine() {
        // Every controller number other than 1 and 2 prints as µC3, with its real number in
        // brackets: controller 4 gives "µC3 (4)".
        const wchar_t* format = request_.Controller == 1   ? L"%ls: \u00B5C1 (%i)"
                                : request_.Controller == 2 ? L"%ls: \u00B5C2 (%i)"
                                                           : L"%ls: \u00B5C3 (%i)";
        return FormatWide(format, T(L"Controller").c_str(), request_.Controller);
    }

    const ControllerUpdateRequest& request_;
    FirmwareWindow& window_;
    FirmwareDevices& devices_;
    std::optional<int> result_;
};

}  // namespace

bool FirmwareGoesThroughInstrument(int controller, int deviceType) {
    // For example, controller 2 on device type 5 goes through the instrument, while controller 1
    // on type 5 or controller 2 on type 7 does not.
    return (controller == 2 || controller == 4) && deviceType >= 3 && deviceType <= 6;
}

std::optional<int> UpdateControllerFirmware(const ControllerUpdateRequest& request, FirmwareWindow& window,
                                            FirmwareDevices& devices) {
    return ControllerUpdate(request, window, devices).Run();
}

bool SwitchToUploadMode(int controller, std::uint32_t adapterAddress, const std::string& deviceAddress,
                        FirmwareWindow& window, FirmwareDevices& devices) {
    window.WriteProtocol(window.Translate(L"Switch to upload mode"), true, true);
    window.WriteProtocol(window.Translate(L"Open device"), true, true);
    const std::string command = UploadModeCommand(controller, adapterAddress);
    // An empty command means this controller number has none; nothing is sent and the switch
    // counts as failed.
    if (command.empty()) return false;
    window.WriteProtocol(window.Translate(L"Send command") + L": " + devices.Widen(command), true, true);
    // Messages are processed on both sides of the send so the window keeps being serviced.
    window.ProcessMessages();
    const bool sent = devices.SendDeviceCommand(deviceAddress, command);
    window.ProcessMessages();
    window.WriteProtocol(window.Translate(L"Switch to upload mode") + L": " +
                             (sent ? window.Translate(L"Ok") : window.Translate(L"Error")),
                         true, true);
    if (sent) {
        window.WriteProtocol(window.Translate(L"Waiting time") + L": 3 sec ...", true, true);
        window.ProcessMessages();
        // The fixed wait, announced as 3 sec, is spent only after a successful send.
        window.Wait(kUploadModeWaitMs);
        window.ProcessMessages();
    }
    return sent;
}

}  // namespace zu
