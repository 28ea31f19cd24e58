// The command connection's TCP socket as the framing's byte stream. The
// socket is non-blocking; waits are select calls with a time limit.
#pragma once

#include <winsock2.h>

#include "channel/byte_stream.h"

namespace zu {

class WinsockStream : public ByteStream {
public:
    explicit WinsockStream(SOCKET socket) : socket_(socket) {}

    StreamResult Receive(char* into, std::size_t capacity, std::uint32_t waitMs) override;
    StreamResult Send(const char* bytes, std::size_t length, std::uint32_t waitMs) override;

    // Ends the sending direction, then reads and drops whatever the peer
    // still sends until it closes its side or waitMs pass: closing a socket
    // with unread input resets the connection, and a reset may cost the
    // peer the last command it has not processed yet.
    void ShutdownAndDrain(std::uint32_t waitMs);

private:
    SOCKET socket_;
};

}  // namespace zu
