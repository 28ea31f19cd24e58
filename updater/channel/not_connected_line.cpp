/*
 * Joins the translated phrase and the address exactly as the caller gave it.
 */
#include "channel/not_connected_line.h"

#include "common/language_table.h"

namespace zu {

std::wstring DeviceNotConnectedLine(LanguageId language, const std::wstring& address) {
    return Translate(language, L"Device not connected") + L": " + address;
}

}  // namespace zu
