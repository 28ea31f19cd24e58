// Delivers one command that the instrument does not answer, such as the
// switch of a controller into its boot loader.
#pragma once

#include <string>
#include <string_view>

namespace zu {

// A fresh connection to the address (port 2010 unless it names one), the
// query "R TP" whose reply is not looked at, then the command. True when
// the whole command and its carriage return went out; false, with nothing
// sent, when no connection could be made.
bool SendDeviceCommand(const std::wstring& address, std::string_view command);

}  // namespace zu
