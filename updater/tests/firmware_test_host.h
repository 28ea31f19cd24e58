// The surroundings of the flows that send files to an instrument (firmware
// and HMI packages), for tests: a window that keeps what each page shows and
// what its text keeps, answers boxes as told and lets time pass only when
// the flow waits; devices that record what was sent and an instrument that
// answers over a scripted connection.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "firmware/firmware_flow_host.h"
#include "tests/channel_test_stream.h"

namespace zu::firmware_test {

// One log page: the lines on screen and the text kept for the refill.
struct Page {
    std::vector<std::wstring> shown;
    std::wstring kept;
    void Write(const std::wstring& text, bool toTranscript, bool newLine);
    void Replace(const std::wstring& text, bool toTranscript);
    bool Showed(const std::wstring& line) const;  // ever shown, replaced or not
    std::vector<std::wstring> history;            // every line as it was shown
};

class TestWindow : public FirmwareWindow {
public:
    explicit TestWindow(channel_test::ManualClock& clock) : clock_(clock) {}

    void WriteProtocol(const std::wstring& text, bool toTranscript, bool newLine) override;
    void WriteProgress(const std::wstring& text, bool toTranscript, bool newLine) override;
    void ReplaceProtocolLine(const std::wstring& text, bool toTranscript) override;
    void ReplaceProgressLine(const std::wstring& text, bool toTranscript) override;
    std::wstring Translate(const std::wstring& key) override;
    LanguageId Language() override { return language; }
    void ShowLogPage(bool logPage) override { shownPage = logPage ? L"Log" : L"Update"; }
    bool AskYesNo(const std::wstring& text, const std::wstring& caption) override;
    void ShowError(const std::wstring& text, const std::wstring& caption) override;
    std::optional<std::wstring> ChooseFirmwareFile(int controller) override;
    int ProgressPosition() override { return position; }
    void SetProgressPosition(int value) override;
    void RepaintProgress() override {}
    void SetProgressLimit(int value) override { limit = value; }
    void StartProgressWorker() override { ++workerStarts; workerRunning = true; }
    void StopProgressWorker() override { ++workerStops; workerRunning = false; }
    void EnableCancel(bool enable) override { cancelEnabled = enable; }
    bool CancelRequested() override { return cancel; }
    void ClearCancelRequest() override { cancel = false; }
    void ProcessMessages() override;
    void Wait(std::uint32_t milliseconds) override;
    std::uint64_t NowMs() override { return clock_.now; }

    LanguageId language = LanguageEnglish;
    std::wstring chosenFile = L"C:\\fw\\KestoZu-V2_1.0.i00";
    bool fileChosen = true;
    std::deque<bool> answers;          // to the Yes/No boxes, in turn; Yes when none left
    struct Box {
        std::wstring text, caption;
    };
    std::vector<Box> questions, errors;
    // Called at each message processing: the user's doing meanwhile.
    std::function<void()> onMessages;

    Page log, update;
    std::wstring shownPage;
    int position = 0, limit = -1, highestPosition = 0;
    std::vector<int> positions;
    std::vector<std::uint32_t> waits;  // every pause, in turn
    int workerStarts = 0, workerStops = 0;
    bool workerRunning = false, cancelEnabled = false, cancel = false;
    std::vector<int> chooseCalls;

private:
    channel_test::ManualClock& clock_;
};

// An instrument behind a scripted connection: takes headers and blocks,
// answers the start commands and the status queries from lists.
struct ScriptedInstrument {
    bool refuseHeader = false;
    std::string startReply = "$";
    std::deque<std::string> statusReplies;  // to "R UM" and "R HU", then `lastStatus` for ever
    std::string lastStatus;
    std::deque<std::string> transferStatusReplies;  // to "R TS", then `lastTransferStatus` for ever
    std::string lastTransferStatus = "TS 2";
    bool acknowledgeBlocks = true;
    std::size_t fileBytes = 0;  // of the file announced, still to come
    std::string received;       // the file's content as it arrived
};

class TestDevices : public FirmwareDevices {
public:
    explicit TestDevices(channel_test::ManualClock& clock) : clock_(clock) {}

    std::uint32_t FindAdapterForDevice(const std::string& deviceAddress, std::string& adapterText) override;
    std::uint32_t ParseAddress(const std::string& address) override;
    std::optional<EthernetAddress> ResolveEthernetAddress(std::uint32_t device, std::uint32_t adapter) override;
    bool SendDeviceCommand(const std::string& deviceAddress, std::string_view command) override;
    std::unique_ptr<k_BaseConnector> Connect(const std::string& deviceAddress) override;
    bool HasBootLoader() override { return bootLoader; }
    std::optional<int> SendFirmware(const std::wstring& file, std::uint32_t device, std::uint32_t adapter,
                                    const EthernetAddress& mac, int controller) override;
    std::optional<std::uint64_t> FileSize(const std::wstring& file) override;
    std::unique_ptr<Reader> OpenFile(const std::wstring& file) override;
    std::string Narrow(const std::wstring& text) override { return std::string(text.begin(), text.end()); }
    std::wstring Widen(const std::string& text) override { return std::wstring(text.begin(), text.end()); }

    std::uint32_t adapter = 0x0A4D0001;  // 1.0.77.10 as the socket library holds 10.77.0.1
    std::string adapterText = "10.77.0.1";
    std::optional<EthernetAddress> mac = EthernetAddress{0x02, 0x00, 0x0A, 0x4D, 0x01, 0x02};
    bool commandGoesOut = true;
    bool connects = true;
    bool bootLoader = true;
    std::optional<int> libraryResult = 0;
    std::map<std::wstring, std::string> files;  // path → content

    struct LibraryCall {
        std::wstring file;
        std::uint32_t device, adapter;
        EthernetAddress mac;
        int controller;
    };
    std::vector<LibraryCall> libraryCalls;
    std::vector<std::string> commands;  // sent with SendDeviceCommand
    std::vector<std::string> adapterSearches;
    ScriptedInstrument instrument;
    std::string wire;  // every byte the transfer connection carried to the instrument
    int connections = 0, disconnects = 0;

private:
    channel_test::ManualClock& clock_;
};

}  // namespace zu::firmware_test
