// The command connection's TCP socket as the framing's byte stream. The
// socket is non-blocking; waits have a time limit.
#pragma once

#include <winsock2.h>

#include "channel/byte_stream.h"

namespace zu {

class WinsockStream : public ByteStream {
public:
    explicit WinsockStream(SOCKET socket);
    ~WinsockStream() override;
    WinsockStream(const WinsockStream&) = delete;
    WinsockStream& operator=(const WinsockStream&) = delete;

    StreamResult Receive(char* into, std::size_t capacity, std::uint32_t waitMs) override;
    StreamResult Send(const char* bytes, std::size_t length, std::uint32_t waitMs) override;

    // Ends the sending direction, then reads and drops whatever the peer
    // still sends until it closes its side or waitMs pass: closing a socket
    // with unread input resets the connection, and a reset may cost the
    // peer the last command it has not processed yet.
    void ShutdownAndDrain(std::uint32_t waitMs);

private:
    SOCKET socket_;
    // Set when input or the end of the stream arrives: waiting on it wakes
    // at once, where select wakes late under Wine.
    WSAEVENT readable_;
};

}  // namespace zu
