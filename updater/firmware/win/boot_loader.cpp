#include "firmware/win/boot_loader.h"

namespace zu {
namespace {

FARPROC SendFirmwareAddress(HMODULE library) {
    return library ? GetProcAddress(library, "SendFirmware") : nullptr;
}

#if defined(__i386__)
// The stack pointer is kept in a register the callee must preserve and put
// back after the call, so a stdcall function (which pops its arguments) and
// a cdecl one (which leaves them) both return to a sound stack.
int CallEitherConvention(FARPROC function, const std::uint32_t (&arguments)[5]) {
    int result;
    __asm__ volatile(
        "movl %%esp, %%edi\n\t"
        "pushl 16(%%ebx)\n\t"
        "pushl 12(%%ebx)\n\t"
        "pushl 8(%%ebx)\n\t"
        "pushl 4(%%ebx)\n\t"
        "pushl (%%ebx)\n\t"
        "call *%%esi\n\t"
        "movl %%edi, %%esp\n\t"
        : "=a"(result)
        : "b"(arguments), "S"(function)
        : "edi", "ecx", "edx", "memory", "cc");
    return result;
}
#endif

}  // namespace

bool HasSendFirmware(HMODULE library) { return SendFirmwareAddress(library) != nullptr; }

std::optional<int> CallSendFirmware(HMODULE library, const SendFirmwareCall& call) {
    const FARPROC function = SendFirmwareAddress(library);
    if (!function) return std::nullopt;
#if defined(__i386__)
    const std::uint32_t arguments[5] = {
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(call.File.c_str())), call.DeviceAddress,
        call.AdapterAddress, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(call.Mac.data())),
        call.Controller};
    return CallEitherConvention(function, arguments);
#else
    // One calling convention on x86-64.
    using SendFirmwareFunction = int (*)(const char*, std::uint32_t, std::uint32_t, const std::uint8_t*, std::uint8_t);
    return reinterpret_cast<SendFirmwareFunction>(reinterpret_cast<void*>(function))(
        call.File.c_str(), call.DeviceAddress, call.AdapterAddress, call.Mac.data(), call.Controller);
#endif
}

}  // namespace zu
