/*
 * Implements the test surroundings of the file-sending flows. TestWindow records every page write,
 * question, error and progress step, and moves the shared manual clock only inside Wait, after
 * which it runs the onMessages hook. TestDevices records adapter searches, commands and library
 * calls, serves files from its in-memory map, and hands out a scripted connector whose send hook
 * answers each chunk from the ScriptedInstrument state. Because the window and the devices share
 * one clock, the flow's own pauses drive the connection timing.
 */
#include "tests/firmware_test_host.h"

#include <algorithm>
#include <cstdio>

#include "common/language_table.h"

namespace zu::firmware_test {

// Kept text gains a CRLF only before a new line, so continued text joins the same kept line.
// history gets the current line after every write: Write("a", true, true) then Write("b", true,
// false) gives kept "ab", shown {"ab"} and history {"a", "ab"}.
void Page::Write(const std::wstring& text, bool toTranscript, bool newLine) {
    if (toTranscript && newLine && !kept.empty()) kept += L"\r\n";
    if (toTranscript) kept += text;
    if (newLine || shown.empty()) {
        shown.push_back(text);
    } else {
        shown.back() += text;
    }
    history.push_back(shown.back());
}

// Overwrites the last shown line, as a countdown does, while the transcript still gets the text as
// a separate line; a line is created when none is shown.
void Page::Replace(const std::wstring& text, bool toTranscript) {
    if (toTranscript && !kept.empty()) kept += L"\r\n";
    if (toTranscript) kept += text;
    if (shown.empty()) {
        shown.push_back(text);
    } else {
        shown.back() = text;
    }
    history.push_back(text);
}

// Searches history rather than shown, so a line later replaced, such as "Waiting time: 0 / 8 sec",
// still counts.
bool Page::Showed(const std::wstring& line) const {
    return std::find(history.begin(), history.end(), line) != history.end();
}

void TestWindow::WriteProtocol(const std::wstring& text, bool toTranscript, bool newLine) {
    log.Write(text, toTranscript, newLine);
}
void TestWindow::WriteProgress(const std::wstring& text, bool toTranscript, bool newLine) {
    update.Write(text, toTranscript, newLine);
}
void TestWindow::ReplaceProtocolLine(const std::wstring& text, bool toTranscript) { log.Replace(text, toTranscript); }
void TestWindow::ReplaceProgressLine(const std::wstring& text, bool toTranscript) {
    update.Replace(text, toTranscript);
}
std::wstring TestWindow::Translate(const std::wstring& key) { return zu::Translate(language, key); }

// Each question is recorded; the answers are used in order, and Yes is returned once they run out.
bool TestWindow::AskYesNo(const std::wstring& text, const std::wstring& caption) {
    questions.push_back({text, caption});
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void TestWindow::ShowError(const std::wstring& text, const std::wstring& caption) { errors.push_back({text, caption}); }

// With fileChosen false it returns nullopt, as a cancelled file dialog would.
std::optional<std::wstring> TestWindow::ChooseFirmwareFile(int controller) {
    chooseCalls.push_back(controller);
    if (!fileChosen) return std::nullopt;
    return chosenFile;
}

void TestWindow::SetProgressPosition(int value) {
    position = value;
    positions.push_back(value);
    highestPosition = std::max(highestPosition, value);
}

void TestWindow::ProcessMessages() {
    if (onMessages) onMessages();
}

// Time passes only here: the clock moves by the full pause, then onMessages sees the new state.
void TestWindow::Wait(std::uint32_t milliseconds) {
    waits.push_back(milliseconds);
    clock_.now += milliseconds;
    ProcessMessages();
}

std::uint32_t TestDevices::FindAdapterForDevice(const std::string& deviceAddress, std::string& text) {
    adapterSearches.push_back(deviceAddress);
    text = adapterText;
    return adapter;
}

std::uint32_t TestDevices::ParseAddress(const std::string& address) {
    unsigned a, b, c, d;
    char rest;
    if (std::sscanf(address.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &rest) != 4 || a > 255 || b > 255 ||
        c > 255 || d > 255) {
        return 0xFFFFFFFFu;
    }
    return a | b << 8 | c << 16 | d << 24;
}

std::optional<EthernetAddress> TestDevices::ResolveEthernetAddress(std::uint32_t, std::uint32_t) { return mac; }

bool TestDevices::SendDeviceCommand(const std::string& deviceAddress, std::string_view command) {
    commands.push_back(deviceAddress + " " + std::string(command));
    return commandGoesOut;
}

namespace {

// The scripted connection answers like the instrument; its bytes are
// copied to the devices' record as they go.
class InstrumentConnector : public channel_test::ScriptedConnector {
public:
    // Every chunk the flow sends reaches Answer through the stream's send hook.
    InstrumentConnector(channel_test::ManualClock& clock, TestDevices& devices)
        : ScriptedConnector(clock), devices_(devices) {
        stream.onSend = [this](const std::string& bytes) { Answer(bytes); };
    }
    void Disconnect() override {
        ++devices_.disconnects;
        ScriptedConnector::Disconnect();
    }

private:
    void Reply(const std::string& line) { stream.Arrive(2, line + "\r"); }
    // Takes the next scripted reply, or repeats the last one for ever once the list is empty.
    static std::string Next(std::deque<std::string>& replies, const std::string& last) {
        if (replies.empty()) return last;
        std::string next = replies.front();
        replies.pop_front();
        return next;
    }

    // While announced file bytes are outstanding, a chunk counts as content (up to that count) and
    // gets "$" when blocks are acknowledged. Otherwise the header's size is read after its last
    // space, so "F WF Firmware.i00 50 0 2500\r\r" announces 2500. Unknown commands get F001.
    void Answer(const std::string& bytes) {
        devices_.wire += bytes;
        ScriptedInstrument& instrument = devices_.instrument;
        if (instrument.fileBytes > 0) {
            const std::size_t taken = std::min(instrument.fileBytes, bytes.size());
            instrument.received += bytes.substr(0, taken);
            instrument.fileBytes -= taken;
            if (instrument.acknowledgeBlocks) Reply("$");
            return;
        }
        if (bytes.rfind("F WF ", 0) == 0) {
            if (instrument.refuseHeader) return Reply("F002");
            unsigned long size = 0;
            const std::size_t last = bytes.find_last_of(' ');
            std::sscanf(bytes.c_str() + last + 1, "%lu", &size);
            instrument.fileBytes = size;
            return Reply("$");
        }
        if (bytes == "W BS\r" || bytes == "W HB\r") return Reply(instrument.startReply);
        if (bytes == "R UM\r" || bytes == "R HU\r") return Reply(Next(instrument.statusReplies, instrument.lastStatus));
        if (bytes == "R TS\r") return Reply(Next(instrument.transferStatusReplies, instrument.lastTransferStatus));
        Reply("F001");
    }

    TestDevices& devices_;
};

class MemoryReader : public TransferFiles::Reader {
public:
    explicit MemoryReader(std::string content) : content_(std::move(content)) {}
    // Copies up to capacity from the current offset; it returns 0 once the content is used up.
    std::size_t Read(char* into, std::size_t capacity) override {
        const std::size_t n = std::min(capacity, content_.size() - at_);
        std::copy_n(content_.data() + at_, n, into);
        at_ += n;
        return n;
    }

private:
    std::string content_;
    std::size_t at_ = 0;
};

}  // namespace

// Every attempt is counted, even a refused one, which returns nullptr.
std::unique_ptr<k_BaseConnector> TestDevices::Connect(const std::string&) {
    ++connections;
    if (!connects) return nullptr;
    auto connector = std::make_unique<InstrumentConnector>(clock_, *this);
    connector->Connect();
    return connector;
}

// Records the arguments and returns the configured result, which may be nullopt.
std::optional<int> TestDevices::SendFirmware(const std::wstring& file, std::uint32_t device, std::uint32_t adapterValue,
                                             const EthernetAddress& address, int controller) {
    libraryCalls.push_back({file, device, adapterValue, address, controller});
    return libraryResult;
}

// Files are looked up by exact path; an unknown path gives nullopt here and nullptr from OpenFile.
std::optional<std::uint64_t> TestDevices::FileSize(const std::wstring& file) {
    const auto found = files.find(file);
    if (found == files.end()) return std::nullopt;
    return found->second.size();
}

std::unique_ptr<TransferFiles::Reader> TestDevices::OpenFile(const std::wstring& file) {
    const auto found = files.find(file);
    if (found == files.end()) return nullptr;
    return std::make_unique<MemoryReader>(found->second);
}

}  // namespace zu::firmware_test
