/*
 * Writes timestamped trace records to a log file found from the module's own path, but only when a
 * configuration setting turns tracing on. LoadTraceSetting must run first: it takes the log and
 * configuration paths from TracePathsForModule, keeps the log path and reads the LMW_FUNCTIONS key
 * of the Logging section through TraceSettingIsOn. TraceBegin, TraceEnd and TracePlain all go
 * through Write, which does nothing while tracing is off.
 */
#include "frame/win/trace_log.h"

#include <cstdio>
#include <memory>
#include <string>

#include "frame/trace_text.h"

namespace lmc32 {
namespace {

constexpr DWORD kModulePathChars = 300;
constexpr DWORD kSettingChars = 256;

bool g_enabled = false;
std::wstring g_logPath;

std::wstring Wide(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

void Write(TraceKind kind, const char* name, const char* detail) {
    if (!g_enabled) return;
    // Opened per event so that the log survives a crash of the host.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(_wfopen(g_logPath.c_str(), L"a"), &std::fclose);
    if (!file) return;
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::string record =
        TraceRecord(kind, {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds}, name, detail);
    std::fputs(record.c_str(), file.get());
}

}  // namespace

void LoadTraceSetting(HMODULE module) {
    wchar_t path[kModulePathChars + 1] = {};
    // A path longer than 300 characters is cut, and the extra zeroed element keeps the buffer
    // terminated.
    GetModuleFileNameW(module, path, kModulePathChars);
    const std::wstring modulePath(path);
    const TracePaths paths = TracePathsForModule(std::u16string(modulePath.begin(), modulePath.end()));
    g_logPath = Wide(paths.log);
    wchar_t value[kSettingChars + 1] = {};
    // The size passed includes the slot for the terminator.
    GetPrivateProfileStringW(L"Logging", L"LMW_FUNCTIONS", L"", value, kSettingChars + 1,
                             Wide(paths.config).c_str());
    const std::wstring setting(value);
    g_enabled = TraceSettingIsOn(std::u16string(setting.begin(), setting.end()));
}

bool TraceEnabled() { return g_enabled; }

void TraceBegin(const char* name, const char* detail) { Write(TraceKind::Begin, name, detail); }
void TraceEnd(const char* name, const char* detail) { Write(TraceKind::End, name, detail); }
void TracePlain(const char* name, const char* detail) { Write(TraceKind::Plain, name, detail); }

}  // namespace lmc32
