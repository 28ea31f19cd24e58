// A file's content sent to the instrument after its header: block after
// block, each acknowledged before the next goes out, with a short pause
// after each so that the window stays alive and the instrument keeps up.
// Every flow that sends a file uses this loop; each words the log its own way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "channel/base_connector.h"
#include "channel/transfer_host.h"

namespace zu {

// The pause after each acknowledged block.
inline constexpr std::uint32_t kBlockPauseMs = 10;

struct SentBlock {
    std::size_t Size = 0;    // bytes read from the file for this block
    std::size_t Taken = 0;   // of them, what went out
    std::uint64_t Sent = 0;  // the file's bytes handed to the connection so far, this block included
};

class BlockStreamReport {
public:
    virtual ~BlockStreamReport() = default;
    // The instrument acknowledged the block; false ends the stream here.
    virtual bool Acknowledged(const SentBlock& block) = 0;
    // The block was not acknowledged (or not all of it went out); the stream ends.
    virtual void Refused(const SentBlock& block) = 0;
};

struct BlockStreamResult {
    std::uint64_t Sent = 0;  // bytes read and handed to the connection, a refused block included
    bool Stopped = false;    // ended by a refused block or by the report, not by the file's end
};

// Reads blocks of blockSize bytes (at least one) until the reader gives none.
BlockStreamResult StreamBlocks(TransferFiles::Reader& reader, std::size_t blockSize, k_BaseConnector& connection,
                               TransferWindow& window, BlockStreamReport& report);

}  // namespace zu
