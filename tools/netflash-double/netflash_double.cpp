// A stand-in for the instrument maker's boot-loader library, for tests and
// the demo only: its "SendFirmware" serves nothing. It appends its
// arguments as one line to the file named by NETFLASH_DOUBLE_LOG, waits
// NETFLASH_DOUBLE_DELAY_MS milliseconds and returns NETFLASH_DOUBLE_RESULT
// (0 when unset). Built twice, with each of the two calling conventions a
// maker might have chosen.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(NETFLASH_DOUBLE_CDECL)
#define NETFLASH_CALL __cdecl
#else
#define NETFLASH_CALL __stdcall
#endif

namespace {

std::string Environment(const char* name) {
    char value[1024];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

std::string Dotted(std::uint32_t networkOrder) {
    const auto* b = reinterpret_cast<const unsigned char*>(&networkOrder);
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    return text;
}

}  // namespace

extern "C" __declspec(dllexport) int NETFLASH_CALL SendFirmware(const char* file, std::uint32_t device,
                                                                std::uint32_t adapter, const unsigned char* mac,
                                                                unsigned char controller) {
    const std::string log = Environment("NETFLASH_DOUBLE_LOG");
    if (!log.empty()) {
        if (FILE* out = std::fopen(log.c_str(), "ab")) {
            std::fprintf(out, "file=%s|device=%s|adapter=%s|mac=%02X:%02X:%02X:%02X:%02X:%02X|controller=%u\n",
                         file ? file : "(null)", Dotted(device).c_str(), Dotted(adapter).c_str(), mac[0], mac[1],
                         mac[2], mac[3], mac[4], mac[5], controller);
            std::fclose(out);
        }
    }
    const std::string delay = Environment("NETFLASH_DOUBLE_DELAY_MS");
    if (!delay.empty()) Sleep(static_cast<DWORD>(std::strtoul(delay.c_str(), nullptr, 10)));
    const std::string result = Environment("NETFLASH_DOUBLE_RESULT");
    return result.empty() ? 0 : std::atoi(result.c_str());
}
