// The address a connector is made for: "host" or "host:port", as UTF-16 text.
#pragma once

#include <cstdint>
#include <string>

namespace zu {

inline constexpr std::uint16_t kCommandPort = 2010;
// Longest host part a connector holds.
inline constexpr std::size_t kMaxHostLength = 1000;

struct DeviceAddress {
    std::wstring Host;       // empty when the host part was refused
    std::uint16_t Port = kCommandPort;
    bool HostTooLong = false;
};

// The part after the first ":" is the port when it is a decimal number from
// 1 to 65535; otherwise (and without a ":") the port is defaultPort, or 2010
// when that is 0. A host part longer than kMaxHostLength is refused.
DeviceAddress ParseDeviceAddress(const std::wstring& address, std::uint16_t defaultPort);

}  // namespace zu
