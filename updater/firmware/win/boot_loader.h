// The boot-loader library's one function, "SendFirmware": it serves a
// firmware file to a controller waiting in its boot loader and returns a
// result code (see UploadResultText).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zu {

constexpr wchar_t kBootLoaderFileName[] = L"netflash.dll";

struct SendFirmwareCall {
    std::string File;                 // full path, in the system's code page
    std::uint32_t DeviceAddress = 0;  // network byte order
    std::uint32_t AdapterAddress = 0;
    std::array<std::uint8_t, 6> Mac{};
    std::uint8_t Controller = 0;      // 1, 2 or 4
};

// Whether the library is loaded and exports the function.
bool HasSendFirmware(HMODULE library);

// Calls the function (blocking until it returns); nothing when the library
// or the function is missing. The maker's calling convention is not
// documented: the call works for a function that removes its arguments
// from the stack and for one that leaves them.
std::optional<int> CallSendFirmware(HMODULE library, const SendFirmwareCall& call);

}  // namespace zu
