// Feeds arbitrary instrument traffic, cut into arbitrary segments at
// arbitrary moments, to the command framing, and the replies it yields to
// the reply readers; the address text of a connector is arbitrary too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "channel/device_address.h"
#include "channel/device_commands.h"
#include "tests/channel_test_stream.h"

namespace {

// Aborts even in builds that compile out assert, so the fuzzer records any broken invariant as a
// crash.
void Check(bool condition) {
    if (!condition) std::abort();
}

// Runs up to 64 rounds while the connector stays connected. Each round picks its operation from
// two bits of operations, starting at bit round % 8.
void ReadReplies(zu::channel_test::ScriptedConnector& connector, std::size_t size, unsigned operations) {
    // The byte after size is a 0x55 sentinel. The readers are only told size, so a changed
    // sentinel means a write past their limit.
    std::vector<char> buffer(size + 1, '\x55');
    for (int round = 0; round < 64 && connector.State() == zu::k_BaseConnector::StateConnected; ++round) {
        std::size_t count = 0;
        std::uint32_t result = 0;
        // With operations 6 (binary 110), round 1 gives (6 >> 1) & 3 = 3, a block send, and round
        // 2 gives 1, a plain read. For round 7 the upper bit is bit 8, which is always 0 here.
        const unsigned op = (operations >> (round % 8)) & 3;
        if (op == 0 || op == 1) {
            result = connector.ReceiveReply(buffer.data(), size, count, zu::kDeviceCommandFormat);
        } else if (op == 2) {
            result = connector.Exchange("R TS", buffer.data(), size, 0, true, zu::kDeviceCommandFormat);
            // Exchange gives no count, so the count is taken from the terminator it left in the
            // buffer.
            count = std::strlen(buffer.data());
        } else {
            std::size_t sent = 0;
            // The result is not looked at: the send only interleaves outgoing traffic with the
            // reads. continue skips the buffer checks because the buffer was not touched.
            connector.SendBlock("block", 5, sent, zu::kBlockAcknowledgement, true);
            continue;
        }
        Check(buffer[size] == '\x55');  // nothing written past the buffer
        // The reply must leave room for its terminator, so it is always shorter than the buffer.
        Check(count < size);
        Check(buffer[count] == '\0');
        Check(connector.InputCount() < zu::k_BaseConnector::kInputBufferSize);
        const std::string_view reply(buffer.data(), count);
        const int value = zu::ReplyValue(reply);
        // A reply of two characters or fewer can only give -1, because the value starts after the
        // first two characters.
        Check(reply.size() > 2 || value == -1);
        // The results of both parsers are discarded; the calls only run them over arbitrary
        // replies.
        zu::ReadTransferStatus(reply);
        zu::IsUnknownCommandReply(reply);
        // Once reads time out with nothing buffered after round 8, the traffic is used up, so the
        // remaining rounds are skipped.
        if (result == zu::kReplyTimedOut && connector.InputCount() == 0 && round > 8) break;
    }
}

}  // namespace

// Byte 0 sets the buffer size from 1 to 256, byte 1 the operation bits, and byte 2 the gap between
// segments (0 to 1020 ms). The rest is traffic and address text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t bufferSize = 1 + data[0];
    const unsigned operations = data[1];
    const unsigned gapMs = data[2] * 4u;
    const std::string input(reinterpret_cast<const char*>(data + 3), size - 3);

    zu::channel_test::ManualClock clock;
    zu::channel_test::ScriptedConnector connector(clock);
    connector.Connect();
    // Segments end at each 0xFF byte; each arrives gapMs after the one before.
    std::size_t start = 0;
    std::uint64_t at = 0;
    // The <= lets the last segment through even when it is empty: "ab\xFF" arrives as "ab" at 0
    // and "" at gapMs, and an empty input arrives as one empty segment.
    while (start <= input.size()) {
        std::size_t end = input.find('\xFF', start);
        if (end == std::string::npos) end = input.size();
        connector.stream.Arrive(at, input.substr(start, end - start));
        at += gapMs;
        start = end + 1;
    }
    // The top bit also feeds the operation choice in rounds 6 and 7.
    if (operations & 0x80) connector.stream.CloseAfter(at);
    ReadReplies(connector, bufferSize, operations);

    // The same traffic is widened one char at a time into the address text.
    std::wstring address(input.begin(), input.end());
    const zu::DeviceAddress parsed = zu::ParseDeviceAddress(address, 0);
    // Port 0 is never returned: with a default of 0 the parser falls back to a nonzero port.
    Check(parsed.Port != 0);
    Check(parsed.Host.size() <= zu::kMaxHostLength);
    return 0;
}
