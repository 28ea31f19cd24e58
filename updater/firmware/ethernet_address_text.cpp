/*
 * Formats each byte as two uppercase hex digits and a colon; the four-wide buffer holds exactly
 * that.
 */
#include "firmware/ethernet_address_text.h"

#include <cwchar>

namespace zu {

std::wstring EthernetAddressText(const EthernetAddress& address) {
    std::wstring text;
    for (std::uint8_t byte : address) {
        wchar_t part[4];
        std::swprintf(part, 4, L"%02X:", byte);
        text += part;
    }
    return text;
}

}  // namespace zu
