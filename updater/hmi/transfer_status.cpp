#include "hmi/transfer_status.h"

#include "channel/device_commands.h"

namespace zu {

StatusPollOutcome PollTransferStatus(const StatusPollHooks& hooks) {
    StatusPollOutcome outcome;
    const std::uint64_t start = hooks.NowMs();
    for (;;) {
        if (hooks.NowMs() - start > kTransferStatusTimeoutMs) {
            outcome.Status = TransferTimedOut;
            break;
        }
        hooks.Wait(kTransferStatusPollMs);
        std::string reply;
        const std::uint32_t code = hooks.QueryStatus(reply);
        if (code != 0) {
            outcome.Status = TransferQueryFailed;
            outcome.ResultCode = code;
            break;
        }
        const TransferStatus status = ReadTransferStatus(reply);
        if (status.UnknownCommand) {
            outcome.Ok = true;
            outcome.Status = TransferUnknownCommand;
            outcome.Reply = reply;
            break;
        }
        hooks.Pump();
        if (status.Value == TransferStored || status.Value == TransferFailed) {
            outcome.Ok = status.Value == TransferStored;
            outcome.Status = status.Value;
            break;
        }
        if (hooks.TakeCancelRequest()) {
            outcome.Status = TransferCanceled;
            break;
        }
    }
    hooks.Pump();
    return outcome;
}

std::string TransferStatusLine(const StatusPollOutcome& outcome) {
    switch (outcome.Status) {
        case TransferStored: return "Transfer -> OK";
        case TransferFailed: return "Transfer -> ERROR";
        case TransferTimedOut: return "Transfer -> Timeout";
        case TransferCanceled: return "Transfer -> Canceled by user";
        case TransferQueryFailed: return "Send R TS -> ErrorCode: " + std::to_string(outcome.ResultCode);
        case TransferUnknownCommand: return "R TS -> " + outcome.Reply + " (Command unknown)";
        default: return "Transfer -> ERROR";
    }
}

}  // namespace zu
