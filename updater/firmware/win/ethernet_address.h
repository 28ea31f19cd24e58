// The instrument's Ethernet address, which the boot loader of its
// controller answers to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zu {

using EthernetAddress = std::array<std::uint8_t, 6>;

// Asks the system's address resolution (SendARP). Where that is not
// available (it fails on some systems), an echo request makes the system
// resolve the address and its ARP table is read. Nothing when both fail.
// Addresses in network byte order.
std::optional<EthernetAddress> InstrumentEthernetAddress(std::uint32_t deviceAddress, std::uint32_t adapterAddress);

// "00:1A:2B:3C:4D:5E:", each byte followed by a colon, as the log shows it.
std::wstring EthernetAddressText(const EthernetAddress& address);

}  // namespace zu
