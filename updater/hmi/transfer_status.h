// After a file has been sent, instruments of the second family and the
// newer first-family ones are asked "R TS" until they report the file
// stored or failed; this is that loop and its log line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zu {

// The statuses the loop ends with.
enum TransferStatusCode {
    TransferStored = 2,
    TransferFailed = 3,
    TransferUnknownCommand = -2,
    TransferQueryFailed = -3,
    TransferCanceled = -4,
    TransferTimedOut = -5,
};

struct StatusPollHooks {
    // One "R TS" exchange: its result code (0 when a reply came) and reply.
    std::function<std::uint32_t(std::string& reply)> QueryStatus;
    std::function<std::uint64_t()> NowMs;
    std::function<void(std::uint32_t milliseconds)> Wait;
    std::function<void()> Pump;
    // True when the user asked to cancel; the request is used up.
    std::function<bool()> TakeCancelRequest;
};

struct StatusPollOutcome {
    bool Ok = false;
    int Status = TransferTimedOut;
    std::uint32_t ResultCode = 0;  // of a failed query
    std::string Reply;
};

constexpr std::uint32_t kTransferStatusTimeoutMs = 10000;
constexpr std::uint32_t kTransferStatusPollMs = 50;

StatusPollOutcome PollTransferStatus(const StatusPollHooks& hooks);

// "Transfer -> OK", "R TS -> <reply> (Command unknown)", ...
std::string TransferStatusLine(const StatusPollOutcome& outcome);

}  // namespace zu
