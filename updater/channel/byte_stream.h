// What the command framing needs from a transport: a byte stream that can be
// waited on, and a millisecond clock. The Winsock layer provides the real
// ones; tests provide scripted ones with a clock of their own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zu {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t NowMs() = 0;
};

enum class StreamStatus {
    Ok,      // count bytes moved (at least one)
    Idle,    // nothing could be moved within the wait
    Closed,  // the peer ended the stream in order
    Failed,  // error holds the socket error number, operation the call that failed
};

struct StreamResult {
    StreamStatus Status;
    std::size_t Count = 0;
    int Error = 0;
    const char* Operation = "";
};

class ByteStream {
public:
    virtual ~ByteStream() = default;
    // Waits up to waitMs for input, then takes what is there, at most
    // capacity bytes.
    virtual StreamResult Receive(char* into, std::size_t capacity, std::uint32_t waitMs) = 0;
    // Waits up to waitMs until the stream takes bytes, then hands over as
    // many of them as it takes at once.
    virtual StreamResult Send(const char* bytes, std::size_t length, std::uint32_t waitMs) = 0;
};

}  // namespace zu
