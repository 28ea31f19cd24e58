/*
 * Implements the scripted stream and connector: timed events sit in a deque sorted by arrival
 * time, and Receive consumes them by moving the shared manual clock instead of sleeping. Send
 * records what it takes and can be scripted to take only part, to be busy for a while first, or to
 * fail. The connector attaches the stream when it connects and detaches it when it disconnects.
 * Failures the base connector reports are collected in a list.
 */
#include "tests/channel_test_stream.h"

#include <algorithm>
#include <cstring>

#include "channel/socket_error_text.h"

namespace zu::channel_test {

// upper_bound puts a new event after every event with the same time, so events due at one moment
// keep the order they were added in; data and then a close at the same time delivers the data
// first.
void ScriptedStream::Add(Event event) {
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.atMs,
                                     [](std::uint64_t t, const Event& e) { return t < e.atMs; });
    events_.insert(at, std::move(event));
}

void ScriptedStream::Arrive(std::uint64_t afterMs, std::string bytes) {
    // Event times are absolute: a segment added with afterMs 40 while the clock reads 1000 is due
    // at 1040.
    Add({clock_.now + afterMs, Event::Kind::data, std::move(bytes), 0});
}

void ScriptedStream::CloseAfter(std::uint64_t afterMs) { Add({clock_.now + afterMs, Event::Kind::closed, {}, 0}); }

void ScriptedStream::FailAfter(std::uint64_t afterMs, int error) {
    Add({clock_.now + afterMs, Event::Kind::failed, {}, error});
}

StreamResult ScriptedStream::Receive(char* into, std::size_t capacity, std::uint32_t waitMs) {
    ++receiveCalls;
    // With nothing due within waitMs, the whole wait passes on the clock and Idle is returned. A
    // close or failure is never popped, so every later call reports it again.
    if (events_.empty() || events_.front().atMs > clock_.now + waitMs) {
        clock_.now += waitMs;
        return {StreamStatus::Idle};
    }
    // Jumps the clock forward to the event, but never back when the event was already due.
    clock_.now = std::max(clock_.now, events_.front().atMs);
    if (events_.front().kind == Event::Kind::closed) return {StreamStatus::Closed};
    if (events_.front().kind == Event::Kind::failed) return {StreamStatus::Failed, 0, events_.front().error, "recv"};
    // Like a socket: everything that has arrived by now, up to capacity.
    std::size_t count = 0;
    // Gathers consecutive due data events and stops at a close or failure. With capacity 4 and due
    // segments "abc" and "de", it copies "abc" and "d" and leaves "e" queued.
    while (!events_.empty() && events_.front().kind == Event::Kind::data && events_.front().atMs <= clock_.now &&
           count < capacity) {
        std::string& bytes = events_.front().bytes;
        const std::size_t n = std::min(bytes.size(), capacity - count);
        std::memcpy(into + count, bytes.data(), n);
        count += n;
        bytes.erase(0, n);
        if (bytes.empty()) events_.pop_front();
    }
    return {StreamStatus::Ok, count};
}

StreamResult ScriptedStream::Send(const char* bytes, std::size_t length, std::uint32_t waitMs) {
    if (sendError != 0) return {StreamStatus::Failed, 0, sendError, "send"};
    // Each busy send uses up one count. With busyMs 100 and waitMs 50, the clock moves 50 and Idle
    // comes back; with waitMs 200 it moves 100 and the bytes go out.
    if (busySends > 0) {
        --busySends;
        const std::uint64_t waited = std::min<std::uint64_t>(busyMs, waitMs);
        clock_.now += waited;
        if (waited < busyMs) return {StreamStatus::Idle};
    }
    // takePerSend caps the bytes per call, so the caller has to send the remainder again.
    const std::size_t n = std::min(length, takePerSend);
    const std::string taken(bytes, n);
    sent += taken;
    if (onSend) onSend(taken);
    return {StreamStatus::Ok, n};
}

std::uint8_t ScriptedConnector::Connect() {
    state_ = StateConnected;
    lastError_ = 0;
    AttachStream(&stream);
    return state_;
}

void ScriptedConnector::Disconnect() {
    ++disconnects;
    // The stream is detached before the state changes to closed; the disconnect count records
    // every call.
    AttachStream(nullptr);
    state_ = StateClosed;
}

std::wstring ScriptedConnector::ErrorText(int code) const { return SocketErrorText(code); }

}  // namespace zu::channel_test
