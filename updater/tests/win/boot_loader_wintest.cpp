// The boot-loader library's function called through the stand-in library,
// in both calling conventions a maker may have used.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "firmware/win/boot_loader.h"

namespace zu {
namespace {

namespace fs = std::filesystem;

// A null module handle makes GetModuleFileNameW name the running test executable; its folder holds
// the libraries loaded below.
fs::path OwnFolder() {
    wchar_t path[MAX_PATH * 4];
    GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    return fs::path(path).parent_path();
}

// Binary mode reads the bytes as written, so a "\n" from the library is compared as it stands and
// not translated.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BootLoader, ArgumentsReachTheLibraryAndItsResultComesBackInEitherConvention) {
    const fs::path log = fs::temp_directory_path() / "netflash_calls.txt";
    // The same library name is loaded from two folders, one build for each calling convention, and
    // every check must pass for both.
    for (const fs::path& library : {OwnFolder() / "netflash.dll", OwnFolder() / "netflash-cdecl" / "netflash.dll"}) {
        SCOPED_TRACE(library.string());
        // Deleting the log first leaves only this library's three calls in it; the two variables
        // give the loaded library its log path and the result 7 to return.
        fs::remove(log);
        SetEnvironmentVariableA("NETFLASH_DOUBLE_LOG", log.string().c_str());
        SetEnvironmentVariableA("NETFLASH_DOUBLE_RESULT", "7");
        HMODULE module = LoadLibraryW(library.wstring().c_str());
        ASSERT_NE(module, nullptr);
        EXPECT_TRUE(HasSendFirmware(module));
        SendFirmwareCall call;
        call.File = "C:\\firmware\\TNZu-V1_3.12.bin";
        call.DeviceAddress = inet_addr("10.77.1.2");
        call.AdapterAddress = inet_addr("10.77.1.1");
        call.Mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xFE};
        call.Controller = 2;
        // Called several times: a stack left unbalanced would show by now.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(CallSendFirmware(module, call), std::optional<int>(7));
        // Addresses come back in dotted form and the MAC as colon-separated hex, so the byte order
        // of each argument passed is checked too.
        const std::string line =
            "file=C:\\firmware\\TNZu-V1_3.12.bin|device=10.77.1.2|adapter=10.77.1.1|mac=00:1A:2B:3C:4D:FE|controller=2\n";
        EXPECT_EQ(FileText(log), line + line + line);
        FreeLibrary(module);
    }
    SetEnvironmentVariableA("NETFLASH_DOUBLE_RESULT", nullptr);
    SetEnvironmentVariableA("NETFLASH_DOUBLE_LOG", nullptr);
}

// A null module and a module lacking the function both count as absent: HasSendFirmware is false
// and the call gives nullopt instead of a result.
TEST(BootLoader, AMissingLibraryOrFunctionIsNoCall) {
    EXPECT_FALSE(HasSendFirmware(nullptr));
    EXPECT_EQ(CallSendFirmware(nullptr, {}), std::nullopt);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    EXPECT_FALSE(HasSendFirmware(kernel));
    EXPECT_EQ(CallSendFirmware(kernel, {}), std::nullopt);
}

}  // namespace
}  // namespace zu
