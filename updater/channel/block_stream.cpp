/*
 * Runs the block loop that every file transfer shares. Each block read from the file is sent
 * through the connection, which waits for the acknowledgement. The report then decides whether to
 * go on, and the window gets a pause and its messages before the next read.
 */
#include "channel/block_stream.h"

#include <algorithm>
#include <vector>

#include "channel/device_commands.h"

namespace zu {

BlockStreamResult StreamBlocks(TransferFiles::Reader& reader, std::size_t blockSize, k_BaseConnector& connection,
                               TransferWindow& window, BlockStreamReport& report) {
    // The max keeps the buffer at one byte or more, so a blockSize of 0 still streams one byte per
    // block instead of reading nothing.
    std::vector<char> buffer(std::max<std::size_t>(blockSize, 1));
    BlockStreamResult result;
    for (std::size_t n = reader.Read(buffer.data(), buffer.size()); n > 0;
         n = reader.Read(buffer.data(), buffer.size())) {
        SentBlock block;
        block.Size = n;
        result.Sent += n;
        block.Sent = result.Sent;
        if (!connection.SendBlock(buffer.data(), n, block.Taken, kBlockAcknowledgement, true)) {
            report.Refused(block);
            result.Stopped = true;
            break;
        }
        if (!report.Acknowledged(block)) {
            result.Stopped = true;
            break;
        }
        window.Wait(kBlockPauseMs);
        window.ProcessMessages();
    }
    return result;
}

}  // namespace zu
