// The user-visible text of a socket error number.
#pragma once

#include <string>

namespace zu {

// "10061 WSAECONNREFUSED: ..."; an unknown number gives "%i Unknown WSA error."
std::wstring SocketErrorText(int code);

}  // namespace zu
