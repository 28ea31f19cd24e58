// The log line of a flow whose connection to the instrument failed.
#pragma once

#include <string>

#include "common/language_id.h"

namespace zu {

// "Device not connected: <address>", the words in the user's language.
std::wstring DeviceNotConnectedLine(LanguageId language, const std::wstring& address);

}  // namespace zu
