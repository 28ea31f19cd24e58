// An instrument's Ethernet address and the form the log shows it in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zu {

using EthernetAddress = std::array<std::uint8_t, 6>;

// "00:1A:2B:3C:4D:5E:", each byte followed by a colon, as the log shows it.
std::wstring EthernetAddressText(const EthernetAddress& address);

}  // namespace zu
