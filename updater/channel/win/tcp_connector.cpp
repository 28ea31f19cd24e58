/*
 * Gives the connector its Winsock side. The constructor parses the address. Connect resolves the
 * host (dotted text first, then a name lookup), creates a socket, checks with an ICMP echo that
 * the instrument answers, and connects. It then sets no-delay, non-blocking mode and the receive
 * buffer, and attaches a WinsockStream to the base, through which the base's exchanges then run.
 * Failures record lastError_ and end in Disconnect. Only host resolution and socket creation show
 * a message box.
 */
#include "channel/win/tcp_connector.h"

#include <windows.h>

#include <cstring>

#include "channel/socket_error_text.h"
#include "channel/win/echo_check.h"
#include "common/win/text_convert.h"

namespace zu {
namespace {

constexpr wchar_t kConnectCaption[] = L"TCP::ConnectTo";

std::wstring Widen(const char* text) { return std::wstring(text, text + std::strlen(text)); }

}  // namespace

k_TCPConnector::k_TCPConnector(const std::wstring& address, std::uint16_t defaultPort)
    // The base keeps a reference to the clock, which lives as long as the
    // connector.
    : k_BaseConnector(steadyClock_) {
    const DeviceAddress parsed = ParseDeviceAddress(address, defaultPort);
    host_ = parsed.Host;
    hostTooLong_ = parsed.HostTooLong;
    port_ = parsed.Port;
    LoadEchoLibrary();
}

k_TCPConnector::~k_TCPConnector() { Disconnect(); }

void k_TCPConnector::ConnectFailed(const wchar_t* text) {
    MessageBoxW(nullptr, text, kConnectCaption, MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

bool k_TCPConnector::ResolveHost(u_long& address) {
    // A host refused as too long was stored empty, so it fails here with 10063 and never reaches a
    // name lookup.
    if (hostTooLong_) {
        lastError_ = kSocketNameTooLong;
        return false;
    }
    const std::string host = ToSystemCodePage(host_);
    address = inet_addr(host.c_str());
    if (address != INADDR_NONE) return true;
    const hostent* entry = gethostbyname(host.c_str());
    if (!entry || entry->h_addrtype != AF_INET || !entry->h_addr_list || !entry->h_addr_list[0]) {
        lastError_ = WSAGetLastError();
        return false;
    }
    std::memcpy(&address, entry->h_addr_list[0], sizeof address);
    return true;
}

std::uint8_t k_TCPConnector::Connect() {
    // Calling Connect on a connector that is connecting or connected changes nothing and returns
    // the current state.
    if (state_ != StateClosed) return state_;
    lastError_ = 0;
    state_ = StateConnecting;
    EmptyInput();

    u_long address = 0;
    if (!ResolveHost(address)) {
        ConnectFailed(L"Unable to resolve host name");
        state_ = StateClosed;
    } else if ((socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) == INVALID_SOCKET) {
        lastError_ = WSAGetLastError();
        ConnectFailed(L"Socket creation failed");
    } else if (!Ping(address)) {
        // No message box for an absent instrument; the caller sees 41 as the last error and a
        // closed state.
        lastError_ = kNoEchoReply;
    } else {
        sockaddr_in peer{};
        peer.sin_family = AF_INET;
        peer.sin_port = htons(port_);
        peer.sin_addr.s_addr = address;
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == SOCKET_ERROR) {
            lastError_ = WSAGetLastError();
        } else {
            // Commands and data blocks wait for their answer before the next
            // goes out: nothing may sit waiting for a delayed acknowledgement.
            const BOOL noDelay = TRUE;
            setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
            u_long nonBlocking = 1;
            ioctlsocket(socket_, FIONBIO, &nonBlocking);
            const int receiveBuffer = kReceiveBufferBytes;
            setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&receiveBuffer),
                       sizeof receiveBuffer);
            socketStream_ = std::make_unique<WinsockStream>(socket_);
            AttachStream(socketStream_.get());
            state_ = StateConnected;
            EmptyInput();
        }
    }
    // The error is copied before the cleanup, so the value given to SetLastError is the one this
    // attempt recorded.
    const int error = lastError_;
    if (state_ != StateConnected) Disconnect();
    SetLastError(static_cast<DWORD>(error));
    return state_;
}

void k_TCPConnector::Disconnect() {
    // The stream is detached from the base first, so nothing reads through it while it is shut
    // down and drained for up to the reply time-out. The function can be called again: with no
    // stream and no socket, it only sets the closed state.
    AttachStream(nullptr);
    if (socketStream_) socketStream_->ShutdownAndDrain(replyTimeoutMs_);
    socketStream_.reset();
    if (socket_ != INVALID_SOCKET) {
        closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }
    state_ = StateClosed;
}

std::wstring k_TCPConnector::ErrorText(int code) const { return SocketErrorText(code); }

bool k_TCPConnector::Ping(u_long address) { return AnswersEcho(address); }

void k_TCPConnector::ReportFailure(const char* operation, int error) {
    // The operation name is widened one byte to one wide character, with no code page conversion,
    // unlike the host name in ResolveHost.
    MessageBoxW(nullptr, ErrorText(error).c_str(), Widen(operation).c_str(), MB_OK | MB_SETFOREGROUND);
}

}  // namespace zu
