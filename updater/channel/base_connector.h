// The framing of the instrument command channel: commands out, replies and
// acknowledgements in, with their time-outs. Knows nothing of sockets: a
// derived connector connects, supplies the byte stream and shows failures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "channel/byte_stream.h"
#include "channel/command_format.h"
#include "channel/result_codes.h"

namespace zu {

struct LineRead {
    bool Found = false;       // a whole line was taken from the input
    std::size_t Length = 0;   // its length without the terminator
    std::size_t Copied = 0;   // bytes of it copied (at most size - 1)
};

class k_BaseConnector {
public:
    enum : std::uint8_t { StateClosed = 0, StateConnecting = 1, StateConnected = 2, StateSending = 6 };
    static constexpr std::size_t kSendBufferSize = 2000;
    static constexpr std::size_t kInputBufferSize = 65536;
    static constexpr std::uint32_t kDefaultTimeoutMs = 500;
    // A send that the stream takes nothing of for this long fails.
    static constexpr std::uint32_t kSendStallLimitMs = 5000;

    explicit k_BaseConnector(Clock& clock);
    virtual ~k_BaseConnector();
    k_BaseConnector(const k_BaseConnector&) = delete;
    k_BaseConnector& operator=(const k_BaseConnector&) = delete;

    virtual std::uint8_t Connect() = 0;
    virtual void Disconnect() = 0;
    virtual std::wstring ErrorText(int code) const = 0;

    // -1 leaves a value as it is.
    void SetTimeouts(std::int64_t firstMs, std::int64_t replyMs);
    void GetTimeouts(std::uint32_t& firstMs, std::uint32_t& replyMs) const;

    // False when not connected, when the command does not fit the send
    // buffer, or when not all of it went out.
    bool SendCommand(std::string_view text, std::size_t& sent, const CommandFormat& format);
    // The same, for commands that have no reply.
    bool Send(std::string_view text, std::size_t& sent, const CommandFormat& format);
    // A text reply is zero-terminated and cut to size - 1 bytes.
    std::uint32_t ReceiveReply(char* buffer, std::size_t size, std::size_t& received, const CommandFormat& format);
    // One command and its reply; tag is accepted and not used.
    std::uint32_t Exchange(std::string_view text, char* buffer, std::size_t size, int tag, bool continuation,
                           const CommandFormat& format);
    // Sends raw data, then waits for the acknowledgement text; a missing,
    // short or (with compare) different acknowledgement fails the block.
    bool SendBlock(const char* bytes, std::size_t length, std::size_t& sent, std::string_view ack, bool compare);

    // Discards everything received so far, including what the stream holds.
    void ClearInput();
    // All bytes out, waiting for the stream while it makes progress; the
    // number of bytes sent.
    std::size_t SendRaw(const char* bytes, std::size_t length);
    // Takes the first whole line from the input, waiting up to waitMs for
    // more input when there is none.
    LineRead ReadUntil(char* buffer, std::size_t size, std::string_view terminator, std::uint32_t waitMs);
    // Takes count bytes (all that is there with count 0) once that many are
    // buffered, copying at most size of them; buffer may be null.
    std::size_t ReadCount(char* buffer, std::size_t size, std::size_t count, std::uint32_t waitMs);
    // Moves what the stream holds into the input, waiting up to waitMs for
    // the first byte.
    void Poll(std::uint32_t waitMs);

    std::uint8_t State() const { return state_; }
    int LastError() const { return lastError_; }
    std::size_t InputCount() const { return inputCount_; }
    std::string_view Input() const { return {input_.data(), inputCount_}; }

protected:
    // A socket operation failed during the connection: the user is told once,
    // and the connection is dropped by the caller.
    virtual void ReportFailure(const char* operation, int error) = 0;
    void AttachStream(ByteStream* stream) { stream_ = stream; }
    void EmptyInput();

    std::uint8_t state_ = StateClosed;
    int lastError_ = 0;
    std::uint16_t retries_ = 0;
    std::uint32_t firstTimeoutMs_ = kDefaultTimeoutMs;
    std::uint32_t replyTimeoutMs_ = kDefaultTimeoutMs;
    Clock& clock_;

private:
    void StreamFailed(const StreamResult& result);
    void RemoveInput(std::size_t count);
    std::size_t TakeAllAsText(char* buffer, std::size_t size);
    std::uint32_t AcknowledgementWaitMs() const;

    ByteStream* stream_ = nullptr;
    std::vector<char> sendBuffer_;
    std::vector<char> input_;  // inputCount_ bytes, then a zero byte
    std::size_t inputCount_ = 0;
};

}  // namespace zu
