#include "channel/win/winsock_stream.h"

#include <algorithm>
#include <climits>

#include "channel/steady_clock.h"

namespace zu {
namespace {

// 1: ready, 0: not within waitMs, SOCKET_ERROR: select failed.
int WaitFor(SOCKET socket, bool writable, std::uint32_t waitMs) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket, &set);
    timeval timeout{static_cast<long>(waitMs / 1000), static_cast<long>(waitMs % 1000 * 1000)};
    return select(0, writable ? nullptr : &set, writable ? &set : nullptr, nullptr, &timeout);
}

StreamResult Failure(const char* operation) {
    return {StreamStatus::Failed, 0, WSAGetLastError(), operation};
}

}  // namespace

WinsockStream::WinsockStream(SOCKET socket) : socket_(socket), readable_(WSACreateEvent()) {
    WSAEventSelect(socket_, readable_, FD_READ | FD_CLOSE);
}

WinsockStream::~WinsockStream() {
    WSAEventSelect(socket_, nullptr, 0);
    WSACloseEvent(readable_);
}

StreamResult WinsockStream::Receive(char* into, std::size_t capacity, std::uint32_t waitMs) {
    // A read of no bytes would look like the end of the stream.
    if (capacity == 0) return {StreamStatus::Idle};
    SteadyClock clock;
    const std::uint64_t deadline = clock.NowMs() + waitMs;
    const int wanted = static_cast<int>(std::min<std::size_t>(capacity, INT_MAX));
    for (;;) {
        // Reset before reading: input that arrives after the read sets the
        // event again, so the wait below cannot miss it.
        WSAResetEvent(readable_);
        const int received = recv(socket_, into, wanted, 0);
        if (received > 0) return {StreamStatus::Ok, static_cast<std::size_t>(received)};
        if (received == 0) return {StreamStatus::Closed};
        if (WSAGetLastError() != WSAEWOULDBLOCK) return Failure("recv");
        const std::uint64_t now = clock.NowMs();
        if (now >= deadline) return {StreamStatus::Idle};
        if (WSAWaitForMultipleEvents(1, &readable_, FALSE, static_cast<DWORD>(deadline - now), FALSE) ==
            WSA_WAIT_FAILED) {
            return Failure("WSAWaitForMultipleEvents");
        }
    }
}

StreamResult WinsockStream::Send(const char* bytes, std::size_t length, std::uint32_t waitMs) {
    const int chunk = static_cast<int>(std::min<std::size_t>(length, INT_MAX));
    // The socket usually has room: try first, wait only when it has none.
    int sent = send(socket_, bytes, chunk, 0);
    if (sent == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK) {
        const int ready = WaitFor(socket_, true, waitMs);
        if (ready == SOCKET_ERROR) return Failure("select");
        if (ready == 0) return {StreamStatus::Idle};
        sent = send(socket_, bytes, chunk, 0);
    }
    if (sent > 0) return {StreamStatus::Ok, static_cast<std::size_t>(sent)};
    if (sent == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK) return {StreamStatus::Idle};
    return Failure("send");
}

void WinsockStream::ShutdownAndDrain(std::uint32_t waitMs) {
    if (shutdown(socket_, SD_SEND) == SOCKET_ERROR) return;
    SteadyClock clock;
    const std::uint64_t deadline = clock.NowMs() + waitMs;
    char discard[1024];
    for (std::uint64_t now = clock.NowMs(); now < deadline; now = clock.NowMs()) {
        const int ready = WaitFor(socket_, false, static_cast<std::uint32_t>(deadline - now));
        if (ready <= 0) return;
        const int received = recv(socket_, discard, sizeof discard, 0);
        if (received == 0) return;  // the peer has closed its side too
        if (received == SOCKET_ERROR && WSAGetLastError() != WSAEWOULDBLOCK) return;
    }
}

}  // namespace zu
