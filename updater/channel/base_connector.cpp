/*
 * Implements the channel framing on top of a ByteStream that a derived connector attaches.
 * Outgoing data goes through SendCommand or SendBlock into SendRaw. Poll appends incoming bytes to
 * input_, and ReadUntil, ReadCount and TakeAllAsText consume them from the front. Exchange
 * combines ClearInput, SendCommand and ReceiveReply, adding retries and the continuation step.
 * Deadlines come from clock_. A stream error goes through StreamFailed, which reports it once and
 * then calls Disconnect.
 */
#include "channel/base_connector.h"

#include <algorithm>
#include <cstring>

namespace zu {
namespace {

// Only ASCII letters are folded; every other byte must match exactly. SendBlock uses this to
// compare acknowledgements.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Callers therefore see an empty string even when a call returns early. A null or zero-size buffer
// is left untouched.
void TerminateEmpty(char* buffer, std::size_t size) {
    if (buffer && size > 0) buffer[0] = '\0';
}

}  // namespace

// The input buffer is allocated in full here. The send buffer is only allocated on the first
// text-mode command.
k_BaseConnector::k_BaseConnector(Clock& clock) : clock_(clock), input_(kInputBufferSize, '\0') {}

k_BaseConnector::~k_BaseConnector() = default;

// In this file only replyTimeoutMs_ sets any wait; firstTimeoutMs_ is only stored and returned.
void k_BaseConnector::SetTimeouts(std::int64_t firstMs, std::int64_t replyMs) {
    if (firstMs != -1) firstTimeoutMs_ = static_cast<std::uint32_t>(firstMs);
    if (replyMs != -1) replyTimeoutMs_ = static_cast<std::uint32_t>(replyMs);
}

void k_BaseConnector::GetTimeouts(std::uint32_t& firstMs, std::uint32_t& replyMs) const {
    firstMs = firstTimeoutMs_;
    replyMs = replyTimeoutMs_;
}

// sent is reset first, so every refusal reports 0 bytes.
bool k_BaseConnector::SendCommand(std::string_view text, std::size_t& sent, const CommandFormat& format) {
    sent = 0;
    if (state_ != StateConnected) return false;
    switch (format.Send.Mode) {
        case 'A': {
            const std::string_view terminator = format.Send.TerminatorText();
            // Example with a 2-byte terminator: 1997 bytes of text need 1999 + 1 = 2000 bytes,
            // which fits; 1998 bytes is refused.
            const std::size_t length = text.size() + terminator.size();
            // The text, its terminator and a zero byte must fit; a longer
            // command is refused whole rather than cut.
            if (length + 1 > kSendBufferSize) return false;
            if (sendBuffer_.empty()) sendBuffer_.assign(kSendBufferSize, '\0');
            if (!text.empty()) std::memcpy(sendBuffer_.data(), text.data(), text.size());
            std::memcpy(sendBuffer_.data() + text.size(), terminator.data(), terminator.size());
            sendBuffer_[length] = '\0';
            sent = SendRaw(sendBuffer_.data(), length);
            return sent == length;
        }
        // Binary mode sends exactly Count bytes from the start of text and ignores the rest.
        // Shorter text is refused.
        case 'B':
            if (text.size() < format.Send.Count) return false;
            sent = SendRaw(text.data(), format.Send.Count);
            return sent == format.Send.Count;
        // Any other mode sends nothing, leaves sent at 0 and reports success.
        default:
            return true;
    }
}

bool k_BaseConnector::Send(std::string_view text, std::size_t& sent, const CommandFormat& format) {
    return SendCommand(text, sent, format);
}

std::uint32_t k_BaseConnector::ReceiveReply(char* buffer, std::size_t size, std::size_t& received,
                                            const CommandFormat& format) {
    received = 0;
    TerminateEmpty(buffer, size);
    if (state_ != StateConnected) return kNotConnected;
    const FramePart& reply = format.Reply;
    // The deadline is fixed once, so each pass of the loop waits only for the time that remains,
    // and 0 once it has passed.
    const std::uint64_t deadline = clock_.NowMs() + replyTimeoutMs_;
    for (;;) {
        const std::uint64_t now = clock_.NowMs();
        const std::uint32_t waitMs = now < deadline ? static_cast<std::uint32_t>(deadline - now) : 0;
        switch (reply.Mode) {
            case 'A': {
                const LineRead line = ReadUntil(buffer, size, reply.TerminatorText(), waitMs);
                // An empty line is no reply: it is dropped and the wait goes on.
                if (line.Found && line.Length > 0) {
                    received = line.Copied;
                    return kReplyReceived;
                }
                // continue skips the deadline check, so a second line already buffered is read at
                // once.
                if (line.Found) continue;
                break;
            }
            // Count 0 succeeds without reading. Otherwise the first Count bytes are copied without
            // a terminator, at most size of them.
            case 'B':
                if (reply.Count == 0) return kReplyReceived;
                if (inputCount_ < reply.Count) Poll(waitMs);
                if (inputCount_ >= reply.Count) {
                    received = ReadCount(buffer, size, reply.Count, 0);
                    return kReplyReceived;
                }
                break;
            case 'N':
                return kReplyReceived;
            // An unknown mode only polls, so it ends by time-out or disconnection and returns
            // everything received as text.
            default:
                Poll(waitMs);
                break;
        }
        if (state_ != StateConnected) {
            received = TakeAllAsText(buffer, size);
            return kNotConnected;
        }
        // A full input without a whole reply in it can never complete one.
        if (clock_.NowMs() >= deadline || inputCount_ == kInputBufferSize - 1) {
            received = TakeAllAsText(buffer, size);
            return kReplyTimedOut;
        }
    }
}

// Each attempt starts by clearing the input, so stale bytes are not taken as this reply. With
// retries_ 0 there is one attempt; with 2 there are up to three. A send that fails ends the loop
// at once.
std::uint32_t k_BaseConnector::Exchange(std::string_view text, char* buffer, std::size_t size, int /*tag*/,
                                        bool continuation, const CommandFormat& format) {
    TerminateEmpty(buffer, size);
    std::uint32_t result = kReplyReceived;
    unsigned attempts = 0;
    bool ok = false;
    do {
        ClearInput();
        std::size_t sent = 0;
        std::size_t received = 0;
        ok = SendCommand(text, sent, format);
        if (ok) {
            result = ReceiveReply(buffer, size, received, format);
        } else {
            TerminateEmpty(buffer, size);
            result = kCommandNotSent;
        }
        if (continuation) {
            // A text reply of "F051" is treated as a request to continue: the buffer is emptied
            // and the result becomes kContinuationRequested.
            if (format.Reply.Mode == 'A' && buffer && size > 0 && std::strcmp(buffer, "F051") == 0) {
                TerminateEmpty(buffer, size);
                received = 0;
                result = kContinuationRequested;
            }
            // Any result other than a reply, a time-out included, sends an empty text-mode
            // command, which is just the terminator. The second reply is then appended to the
            // caller's buffer.
            if (result != kReplyReceived) {
                CommandFormat empty = format;
                empty.Send.Mode = 'A';
                std::size_t ignored = 0;
                SendCommand({}, ignored, empty);
                std::vector<char> more(std::max<std::size_t>(size, 1), '\0');
                std::size_t moreCount = 0;
                result = ReceiveReply(more.data(), more.size(), moreCount, format);
                if (buffer && size > 0) {
                    // Appended within the caller's buffer, text or bytes.
                    const std::size_t at = format.Reply.Mode == 'A' ? std::strlen(buffer) : received;
                    const std::size_t room = format.Reply.Mode == 'A' ? size - 1 - at : size - at;
                    const std::size_t copied = std::min(moreCount, room);
                    std::memcpy(buffer + at, more.data(), copied);
                    if (format.Reply.Mode == 'A') buffer[at + copied] = '\0';
                }
            }
        }
        ++attempts;
    } while (ok && attempts <= retries_ && result != kReplyReceived);
    return result;
}

// With the default 500 ms reply time-out this is 31 × 500 + 1500 = 17000 ms.
std::uint32_t k_BaseConnector::AcknowledgementWaitMs() const {
    // As long as 31 polls of one reply time-out each with 50 ms pauses
    // between them: the instrument may be writing the block to its memory.
    return 31 * replyTimeoutMs_ + 30 * 50;
}

bool k_BaseConnector::SendBlock(const char* bytes, std::size_t length, std::size_t& sent, std::string_view ack,
                                bool compare) {
    sent = SendRaw(bytes, length);
    if (sent != length) return false;
    // Only bytes already buffered are dropped here, so whatever arrives after the block counts as
    // its acknowledgement.
    EmptyInput();
    // Without an acknowledgement, the block is sent, one poll of the reply time-out follows, and
    // it succeeds whatever arrives.
    if (ack.empty()) {
        Poll(replyTimeoutMs_);
        return true;
    }
    const std::uint64_t deadline = clock_.NowMs() + AcknowledgementWaitMs();
    while (inputCount_ < ack.size() && state_ == StateConnected) {
        const std::uint64_t now = clock_.NowMs();
        if (now >= deadline) break;
        Poll(static_cast<std::uint32_t>(deadline - now));
    }
    if (inputCount_ < ack.size()) return false;
    // Only the first ack.size() bytes are compared; any bytes after them stay in the input.
    return !compare || EqualIgnoringCase(std::string_view(input_.data(), ack.size()), ack);
}

// Zero-wait polls repeat until one adds nothing, which also drains bytes the stream had already
// queued.
void k_BaseConnector::ClearInput() {
    if (state_ == StateConnected && stream_) {
        for (;;) {
            EmptyInput();
            const std::size_t before = inputCount_;
            Poll(0);
            if (inputCount_ == before) break;
        }
    }
    EmptyInput();
}

std::size_t k_BaseConnector::SendRaw(const char* bytes, std::size_t length) {
    if (state_ != StateConnected || !stream_) return 0;
    // StreamFailed calls Disconnect, which can change state_. The check at the end restores
    // StateConnected only if the send was not interrupted that way.
    state_ = StateSending;
    std::size_t sent = 0;
    std::uint64_t stallDeadline = clock_.NowMs() + kSendStallLimitMs;
    while (sent < length) {
        const std::uint64_t now = clock_.NowMs();
        if (now >= stallDeadline) {
            StreamFailed({StreamStatus::Failed, 0, kSocketTimedOut, "send"});
            break;
        }
        // An Idle result keeps the loop waiting. The stall deadline moves forward only when bytes
        // are accepted, so 5000 ms without progress fails the send.
        const StreamResult result =
            stream_->Send(bytes + sent, length - sent, static_cast<std::uint32_t>(stallDeadline - now));
        if (result.Status == StreamStatus::Ok) {
            // The clamp keeps sent from exceeding length even if the stream reports more than it
            // was asked for.
            sent += std::min(result.Count, length - sent);
            stallDeadline = clock_.NowMs() + kSendStallLimitMs;
        } else if (result.Status != StreamStatus::Idle) {
            StreamFailed(result);
            break;
        }
    }
    if (state_ == StateSending) state_ = StateConnected;
    return sent;
}

LineRead k_BaseConnector::ReadUntil(char* buffer, std::size_t size, std::string_view terminator,
                                    std::uint32_t waitMs) {
    LineRead line;
    if (terminator.empty()) return line;
    // An empty terminator never yields a line.
    std::size_t end = Input().find(terminator);
    if (end == std::string_view::npos) {
        Poll(waitMs);
        end = Input().find(terminator);
        if (end == std::string_view::npos) return line;
    }
    line.Found = true;
    line.Length = end;
    if (buffer && size > 0) {
        line.Copied = std::min(end, size - 1);
        std::memcpy(buffer, input_.data(), line.Copied);
        buffer[line.Copied] = '\0';
    }
    // The whole line and its terminator are removed even when the copy was cut. Example: a 10-byte
    // line with size 4 gives Length 10 and Copied 3, and 10 + terminator bytes are removed.
    RemoveInput(end + terminator.size());
    return line;
}

std::size_t k_BaseConnector::ReadCount(char* buffer, std::size_t size, std::size_t count, std::uint32_t waitMs) {
    if (inputCount_ < count || inputCount_ == 0) Poll(waitMs);
    if (inputCount_ < count) return 0;
    // Example: count 8 with size 5 copies 5 bytes, removes 8 and returns 5; the 3 bytes that did
    // not fit are lost.
    const std::size_t taken = count == 0 ? inputCount_ : count;
    const std::size_t copied = buffer ? std::min(size, taken) : 0;
    if (copied > 0) std::memcpy(buffer, input_.data(), copied);
    RemoveInput(taken);
    return buffer ? copied : taken;
}

// Makes at most one receive call. With a full input it returns without reading.
void k_BaseConnector::Poll(std::uint32_t waitMs) {
    if (state_ != StateConnected || !stream_) return;
    // One byte stays free for the zero that follows the input.
    const std::size_t room = kInputBufferSize - 1 - inputCount_;
    if (room == 0) return;
    const StreamResult result = stream_->Receive(input_.data() + inputCount_, room, waitMs);
    switch (result.Status) {
        case StreamStatus::Ok:
            inputCount_ += std::min(result.Count, room);
            // The zero kept after the input lets it be read as a C string.
            input_[inputCount_] = '\0';
            break;
        case StreamStatus::Idle:
            break;
        case StreamStatus::Closed:
            // The instrument never ends a connection of its own accord; and
            // Wine reports a reset this way too.
            StreamFailed({StreamStatus::Failed, 0, kSocketPeerClosed, "recv"});
            break;
        case StreamStatus::Failed:
            StreamFailed(result);
            break;
    }
}

// The failure is reported before Disconnect, while the derived connector still holds its
// connection.
void k_BaseConnector::StreamFailed(const StreamResult& result) {
    // A stream that failed once stays broken: one report, then the connector
    // counts as not connected, so later polls do not report it again.
    ReportFailure(result.Operation, result.Error);
    Disconnect();
}

void k_BaseConnector::EmptyInput() {
    inputCount_ = 0;
    input_[0] = '\0';
}

// count is clamped to what is buffered, and the remaining bytes are shifted to the front of the
// buffer.
void k_BaseConnector::RemoveInput(std::size_t count) {
    count = std::min(count, inputCount_);
    std::memmove(input_.data(), input_.data() + count, inputCount_ - count);
    inputCount_ -= count;
    input_[inputCount_] = '\0';
}

std::size_t k_BaseConnector::TakeAllAsText(char* buffer, std::size_t size) {
    std::size_t copied = 0;
    if (buffer && size > 0) {
        // At most size - 1 bytes are copied, but the whole input is discarded, including bytes
        // that did not fit.
        copied = std::min(inputCount_, size - 1);
        std::memcpy(buffer, input_.data(), copied);
        buffer[copied] = '\0';
    }
    EmptyInput();
    return copied;
}

}  // namespace zu
