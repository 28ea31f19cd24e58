/*
 * Loads the ICMP echo functions from the first of two system libraries that exports
 * IcmpCreateFile. A function-local static keeps the result, so the load happens once per process.
 * AnswersEcho then sends one echo request. A missing function or a failed handle counts as an
 * answer, so false means echo was usable and no successful reply came.
 */
#include "channel/win/echo_check.h"

#include <windows.h>
#include <iphlpapi.h>
#include <icmpapi.h>

#include <initializer_list>

namespace zu {
namespace {

using CreateFileFunction = HANDLE(WINAPI*)();
using SendEchoFunction = DWORD(WINAPI*)(HANDLE, IPAddr, LPVOID, WORD, PIP_OPTION_INFORMATION, LPVOID, DWORD, DWORD);
using CloseHandleFunction = BOOL(WINAPI*)(HANDLE);

struct EchoLibrary {
    HMODULE module = nullptr;
    CreateFileFunction createFile = nullptr;
    SendEchoFunction sendEcho = nullptr;
    CloseHandleFunction closeHandle = nullptr;
};

template <typename Function>
Function Lookup(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

EchoLibrary LoadFirstAvailable() {
    EchoLibrary library;
    // A library without IcmpCreateFile is freed and the next name is tried. The other two lookups
    // are not checked here; AnswersEcho treats a null one as having no echo at all.
    for (const wchar_t* name : {L"iphlpapi.dll", L"icmp.dll"}) {
        HMODULE module = LoadLibraryW(name);
        if (!module) continue;
        const auto createFile = Lookup<CreateFileFunction>(module, "IcmpCreateFile");
        if (!createFile) {
            FreeLibrary(module);
            continue;
        }
        library.module = module;
        library.createFile = createFile;
        library.sendEcho = Lookup<SendEchoFunction>(module, "IcmpSendEcho");
        library.closeHandle = Lookup<CloseHandleFunction>(module, "IcmpCloseHandle");
        break;
    }
    return library;
}

const EchoLibrary& Library() {
    // Initialised on the first call only; the language synchronises a local static's
    // initialisation, so concurrent first calls still load once.
    static const EchoLibrary library = LoadFirstAvailable();
    return library;
}

constexpr DWORD kEchoTimeoutMs = 1000;
constexpr int kReplySlots = 3;

}  // namespace

void LoadEchoLibrary() { Library(); }

bool AnswersEcho(u_long address) {
    const EchoLibrary& library = Library();
    if (!library.createFile || !library.sendEcho || !library.closeHandle) return true;
    HANDLE echo = library.createFile();
    if (echo == INVALID_HANDLE_VALUE) return true;
    // Room for three replies to a request without payload.
    ICMP_ECHO_REPLY replies[kReplySlots] = {};
    const DWORD count = library.sendEcho(echo, address, nullptr, 0, nullptr, replies, sizeof replies, kEchoTimeoutMs);
    bool answered = false;
    // Only the first count slots are read, capped at the array size; any slot with IP_SUCCESS
    // counts as an answer.
    for (DWORD i = 0; i < count && i < kReplySlots; ++i) answered |= replies[i].Status == IP_SUCCESS;
    library.closeHandle(echo);
    return answered;
}

}  // namespace zu
