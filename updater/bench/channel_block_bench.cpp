// Times a file transfer through the command channel as the update flows
// make it: the header exchange, then acknowledged blocks one after another.
// Runs only inside a private test network (see run-channel-bench).
//   channel_block_bench ADDRESS FILE_SIZE BLOCK_SIZE
// Prints "blocks N bytes M ms T" and exits 0 when every block was taken.
#include <winsock2.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "channel/device_commands.h"
#include "channel/win/tcp_connector.h"
#include "gui_driver.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: channel_block_bench ADDRESS FILE_SIZE BLOCK_SIZE\n");
        return 2;
    }
    std::string why;
    if (!guidriver::InIsolatedNetwork(&why)) {
        std::fprintf(stderr, "channel_block_bench: %s\n", why.c_str());
        return 2;
    }
    const std::string address = argv[1];
    const std::size_t fileSize = std::strtoul(argv[2], nullptr, 10);
    const std::size_t blockSize = std::strtoul(argv[3], nullptr, 10);
    if (blockSize == 0) return 2;
    WSADATA winsock;
    if (WSAStartup(MAKEWORD(2, 2), &winsock) != 0) return 1;

    std::vector<char> file(fileSize);
    for (std::size_t i = 0; i < fileSize; ++i) file[i] = static_cast<char>(i * 131 + i / 977);
    zu::k_TCPConnector connector(std::wstring(address.begin(), address.end()), 0);
    if (connector.Connect() != zu::k_BaseConnector::StateConnected) {
        std::fprintf(stderr, "channel_block_bench: not connected, error %d\n", connector.LastError());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    char reply[zu::kReplyBufferSize];
    const std::string header = zu::FileHeaderCommand("bench", ".bin", 4, static_cast<std::uint32_t>(fileSize));
    if (connector.Exchange(header, reply, sizeof reply, 0, false, zu::kDeviceCommandFormat) != zu::kReplyReceived) {
        std::fprintf(stderr, "channel_block_bench: header refused: %s\n", reply);
        return 1;
    }
    std::size_t blocks = 0;
    for (std::size_t at = 0; at < fileSize; at += blockSize) {
        const std::size_t length = std::min(blockSize, fileSize - at);
        std::size_t sent = 0;
        if (!connector.SendBlock(file.data() + at, length, sent, zu::kBlockAcknowledgement, true)) {
            std::fprintf(stderr, "channel_block_bench: block %zu not acknowledged\n", blocks + 1);
            return 1;
        }
        ++blocks;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    connector.Disconnect();
    std::printf("blocks %zu bytes %zu ms %.1f\n", blocks, fileSize, ms);
    WSACleanup();
    return 0;
}
