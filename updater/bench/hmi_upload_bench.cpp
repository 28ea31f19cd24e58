// Times an HMI package upload as the button makes it: the package (one
// panel file of FILE_SIZE bytes, made by bench-pc) unpacked, its header,
// its acknowledged blocks with the flow's pause after each, the folder
// removed. Runs only inside a private test network (see run-channel-bench).
//   hmi_upload_bench ADDRESS FILE_SIZE BLOCK_SIZE
// Prints "blocks N bytes M ms T" and exits 0 when the file was taken.
#include <winsock2.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "channel/win/tcp_connector.h"
#include "channel/win/windows_transfer_files.h"
#include "gui_driver.h"
#include "hmi/hmi_upload.h"
#include "hmi/win/package_folder.h"
#include "tests/real_time_window.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: hmi_upload_bench ADDRESS FILE_SIZE BLOCK_SIZE\n");
        return 2;
    }
    std::string why;
    if (!guidriver::InIsolatedNetwork(&why)) {
        std::fprintf(stderr, "hmi_upload_bench: %s\n", why.c_str());
        return 2;
    }
    const std::string address = argv[1];
    const std::size_t fileSize = std::strtoul(argv[2], nullptr, 10);
    const std::size_t blockSize = std::strtoul(argv[3], nullptr, 10);
    const char* dir = std::getenv("NETLAB_DIR");
    if (blockSize == 0 || !dir) return 2;
    std::string package = std::string("Z:") + dir + "/payload.zip";
    for (char& c : package) c = c == '/' ? '\\' : c;
    WSADATA winsock;
    if (WSAStartup(MAKEWORD(2, 2), &winsock) != 0) return 1;

    zu::RealTimeWindow window;
    zu::HmiUploadJob job;
    job.Package = std::wstring(package.begin(), package.end());
    job.DeviceType = 1;  // no status polls: the transfer alone is timed
    job.BlockSize = blockSize;
    zu::WindowsTransferFiles files;
    zu::WindowsPackageFolder folder;
    zu::k_TCPConnector connector(std::wstring(address.begin(), address.end()), 0);
    if (connector.Connect() != zu::k_BaseConnector::StateConnected) {
        std::fprintf(stderr, "hmi_upload_bench: not connected, error %d\n", connector.LastError());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    zu::HmiUploadTotals totals;
    const bool unpacked = zu::UploadHmiPackage(job, connector, window, files, folder, totals);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    connector.Disconnect();
    WSACleanup();
    if (!unpacked || totals.Failed || totals.FilesDone != 1 || totals.DoneBytes != static_cast<double>(fileSize)) {
        std::fprintf(stderr, "hmi_upload_bench: the upload did not complete\n");
        return 1;
    }
    std::printf("blocks %zu bytes %zu ms %.1f\n", (fileSize + blockSize - 1) / blockSize, fileSize, ms);
    return 0;
}
