#include "channel/device_address.h"

namespace zu {
namespace {

// A port is 1 to 5 decimal digits with a value from 1 to 65535; anything
// else (signs, blanks, 0, larger values) is no port.
bool ParsePort(const std::wstring& text, std::uint16_t& port) {
    if (text.empty() || text.size() > 5) return false;
    unsigned value = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') return false;
        value = value * 10 + static_cast<unsigned>(c - L'0');
    }
    if (value < 1 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

DeviceAddress ParseDeviceAddress(const std::wstring& address, std::uint16_t defaultPort) {
    DeviceAddress result;
    result.Port = defaultPort != 0 ? defaultPort : kCommandPort;
    const std::size_t colon = address.find(L':');
    std::wstring host = address.substr(0, colon);
    if (colon != std::wstring::npos) {
        std::uint16_t port = 0;
        if (ParsePort(address.substr(colon + 1), port)) result.Port = port;
    }
    if (host.size() > kMaxHostLength) {
        result.HostTooLong = true;
    } else {
        result.Host = std::move(host);
    }
    return result;
}

}  // namespace zu
