// A byte stream whose input arrives at scripted moments of a clock that only
// the stream moves, and a connector over it: the framing runs exactly as
// over a socket, without waiting in real time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "channel/base_connector.h"

namespace zu::channel_test {

class ManualClock : public Clock {
public:
    std::uint64_t NowMs() override { return now; }
    std::uint64_t now = 1000;
};

class ScriptedStream : public ByteStream {
public:
    explicit ScriptedStream(ManualClock& clock) : clock_(clock) {}

    // Input that arrives atMs after the clock's present reading.
    void Arrive(std::uint64_t afterMs, std::string bytes);
    void CloseAfter(std::uint64_t afterMs);
    void FailAfter(std::uint64_t afterMs, int error);

    StreamResult Receive(char* into, std::size_t capacity, std::uint32_t waitMs) override;
    StreamResult Send(const char* bytes, std::size_t length, std::uint32_t waitMs) override;

    std::string sent;                     // every byte the stream took
    std::size_t takePerSend = SIZE_MAX;   // at most this much per Send call
    unsigned busySends = 0;               // Send calls that find the stream full first
    std::uint64_t busyMs = 100;           // how long each of them waits
    int sendError = 0;                    // Send fails with this once set
    // Called with the bytes of each Send, to script replies to them.
    std::function<void(const std::string&)> onSend;
    unsigned receiveCalls = 0;

private:
    struct Event {
        std::uint64_t atMs;
        enum class Kind { data, closed, failed } kind;
        std::string bytes;
        int error;
    };
    void Add(Event event);

    ManualClock& clock_;
    std::deque<Event> events_;  // by time
};

class ScriptedConnector : public k_BaseConnector {
public:
    explicit ScriptedConnector(ManualClock& clock) : k_BaseConnector(clock), stream(clock) {}

    std::uint8_t Connect() override;
    void Disconnect() override;
    std::wstring ErrorText(int code) const override;

    struct Failure {
        std::string operation;
        int error;
    };
    ScriptedStream stream;
    std::vector<Failure> failures;
    unsigned disconnects = 0;

protected:
    void ReportFailure(const char* operation, int error) override { failures.push_back({operation, error}); }
};

}  // namespace zu::channel_test
