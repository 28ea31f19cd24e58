// The instrument's Ethernet address, which the boot loader of its
// controller answers to.
#pragma once

#include <cstdint>
#include <optional>

#include "firmware/ethernet_address_text.h"

namespace zu {

// Asks the system's address resolution (SendARP). Where that is not
// available (it fails on some systems), an echo request makes the system
// resolve the address and its ARP table is read. Nothing when both fail.
// Addresses in network byte order.
std::optional<EthernetAddress> InstrumentEthernetAddress(std::uint32_t deviceAddress, std::uint32_t adapterAddress);

}  // namespace zu
