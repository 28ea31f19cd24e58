#include "firmware/win/ethernet_address.h"

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "channel/win/echo_check.h"

namespace zu {
namespace {

// An unresolved entry reads as all zeros (or the preset all ones) on some
// systems; neither is an instrument's address.
std::optional<EthernetAddress> Resolved(const unsigned char* bytes) {
    EthernetAddress address;
    std::memcpy(address.data(), bytes, address.size());
    bool zeros = true, ones = true;
    for (std::uint8_t b : address) {
        zeros = zeros && b == 0x00;
        ones = ones && b == 0xFF;
    }
    if (zeros || ones) return std::nullopt;
    return address;
}

std::optional<EthernetAddress> FromSendArp(std::uint32_t device, std::uint32_t adapter) {
    ULONG buffer[2] = {0xFFFFFFFF, 0xFFFFFFFF};
    ULONG length = 6;
    if (SendARP(device, adapter, buffer, &length) != NO_ERROR || length != 6) return std::nullopt;
    return Resolved(reinterpret_cast<const unsigned char*>(buffer));
}

std::optional<EthernetAddress> FromArpTable(std::uint32_t device) {
    ULONG size = 0;
    if (GetIpNetTable(nullptr, &size, FALSE) != ERROR_INSUFFICIENT_BUFFER || size == 0) return std::nullopt;
    std::vector<unsigned char> bytes(size);
    auto* table = reinterpret_cast<MIB_IPNETTABLE*>(bytes.data());
    if (GetIpNetTable(table, &size, FALSE) != NO_ERROR) return std::nullopt;
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        const MIB_IPNETROW& row = table->table[i];
        if (row.dwAddr != device || row.dwPhysAddrLen != 6 || row.dwType == MIB_IPNET_TYPE_INVALID) continue;
        if (auto address = Resolved(row.bPhysAddr)) return address;
    }
    return std::nullopt;
}

}  // namespace

std::optional<EthernetAddress> InstrumentEthernetAddress(std::uint32_t deviceAddress, std::uint32_t adapterAddress) {
    if (auto address = FromSendArp(deviceAddress, adapterAddress)) return address;
    if (auto address = FromArpTable(deviceAddress)) return address;
    // Not resolved yet: an echo request makes the system resolve it.
    LoadEchoLibrary();
    AnswersEcho(deviceAddress);
    return FromArpTable(deviceAddress);
}

}  // namespace zu
