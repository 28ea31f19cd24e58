/*
 * Maps a socket error number to its display text. A linear search runs over a fixed table whose
 * entries already carry the number and its symbolic name. Numbers missing from the table get their
 * decimal value and a generic text, except the wait time-out, which has wording of its own.
 */
#include "channel/socket_error_text.h"

namespace zu {
namespace {

// One table row: the number searched for and the complete text returned for it.
struct ErrorEntry {
    int code;
    const wchar_t* text;  // begins with the code itself
};

// The search takes the first row with an equal code, so the order of rows does not affect the
// result. The numbers the framing reports itself (10060, 10063, 10101) each have a row here.
const ErrorEntry kSocketErrors[] = {
    {10004, L"10004 WSAEINTR: The (blocking) call was canceled using WSACancelBlockingCall."},
    {10013, L"10013 WSAEACCESS: Permission denied."},
    {10014, L"10014 WSAEFAULT: Bad address."},
    {10022, L"10022 WSAEINVAL: Invalid argument."},
    {10024, L"10024 WSAEMFILE: Too many open files."},
    {10035, L"10035 WSAEWOULDBLOCK: The socket is marked as nonblocking and the receive operation would block."},
    {10036, L"10036 WSAEINPROGRESS: A blocking Windows Sockets operation is in progress."},
    {10037, L"10037 WSAEALREADY: Operation already in progress."},
    {10038, L"10038 WSAENOTSOCK: The descriptor is not a socket."},
    {10039, L"10039 WSAEDESTADDRREQ: Destination address required."},
    {10040, L"10040 WSAEMSGSIZE: The datagram was too large to fit into the specified buffer and was truncated."},
    {10041, L"10041 WSAEPROTOTYPE: Protocol wrong type for socket."},
    {10042, L"10042 WSAENOPROTOOPT: Bad protocol option."},
    {10043, L"10043 WSAEPROTONOSUPPORT: Protocol not supported."},
    {10044, L"10044 WSAESOCKTNOSUPPORT: Socket type not supported."},
    {10045, L"10045 WSAEOPNOTSUPP: MSG_OOB was specified, but the socket is not of type SOCK_STREAM."},
    {10046, L"10046 WSAEPFNOSUPPORT: Protocol family not supported."},
    {10047, L"10047 WSAEAFNOSUPPORT: Address family not supported by protocol family."},
    {10048, L"10048 WSAEADDRINUSE: Address already in use."},
    {10049, L"10049 WSAEADDRNOTAVAIL: Cannot assign requested address."},
    {10050, L"10050 WSAENETDOWN: The Windows Sockets implementation has detected that the network subsystem has failed."},
    {10051, L"10051 WSAENETUNREACH: Network is unreachable."},
    {10052, L"10052 WSAENETRESET: Network dropped connection on reset."},
    {10053, L"10053 WSAECONNABORTED: The virtual circuit was aborted due to timeout or other failure."},
    {10054, L"10054 WSAECONNRESET: The virtual circuit was reset by the remote side."},
    {10055, L"10055 WSAENOBUFS: No buffer space available."},
    {10056, L"10056 WSAEISCONN: The socket is already connected."},
    {10057, L"10057 WSAENOTCONN: The socket is not connected."},
    {10058, L"10058 WSAESHUTDOWN: The socket has been shut down."},
    {10060, L"10060 WSAETIMEDOUT: Connection timed out."},
    {10061, L"10061 WSAECONNREFUSED: The connection was refused by the remote side."},
    {10062, L"10062 WSAELOOP: Too many levels of symbolic links."},
    {10063, L"10063 WSAENAMETOOLONG: Name too long."},
    {10064, L"10064 WSAEHOSTDOWN: Host is down."},
    {10065, L"10065 WSAEHOSTUNREACH: No route to host."},
    {10067, L"10067 WSAEPROCLIM: Too many processes."},
    {10091, L"10091 WSASYSNOTREADY: Network subsystem is unavailable."},
    {10092, L"10092 WSAVERNOTSUPPORTED: Winsock.dll version out of range."},
    {10093, L"10093 WSANOTINITIALISED: Successful WSAStartup not yet performed."},
    {10101, L"10101 WSAEDISCON: Graceful shutdown in progress."},
    {11001, L"11001 WSAHOST_NOT_FOUND: Authoritative Answer: Host not found"},
    {11002, L"11002 WSATRY_AGAIN: Non-Authoritative: Host not found, or SERVERFAIL"},
    {11003, L"11003 WSANO_RECOVERY: Non recoverable errors, FORMERR, REFUSED, NOTIMP"},
    {11004, L"11004 WSANO_DATA: Valid name, no data record of requested type"},
};

// Matched only after the table search misses, so its text is built from the number the way an
// unknown code's is, but with its own wording.
constexpr int kWaitTimeout = 258;

}  // namespace

// Example: 10061 is found and its row text returned unchanged; 258 gives "258 WSA_WAIT_TIMEOUT:
// The time-out interval elapsed."; 12345 gives "12345 Unknown WSA error.".
std::wstring SocketErrorText(int code) {
    for (const ErrorEntry& entry : kSocketErrors) {
        if (entry.code == code) return entry.text;
    }
    // The number keeps its sign, so -1 gives "-1 Unknown WSA error.".
    const std::wstring number = std::to_wstring(code);
    if (code == kWaitTimeout) return number + L" WSA_WAIT_TIMEOUT: The time-out interval elapsed.";
    return number + L" Unknown WSA error.";
}

}  // namespace zu
