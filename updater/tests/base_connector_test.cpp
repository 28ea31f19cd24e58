/*
 * Tests k_BaseConnector's framing through ScriptedConnector, whose ScriptedStream delivers bytes
 * at scripted times on a ManualClock and records what is sent, so every timeout is measured in
 * simulated milliseconds. The Framing fixture connects in SetUp, and its Read helper checks that
 * every reply is zero-terminated inside its buffer. Cases cover how commands go out, how replies
 * are assembled, cut or timed out, how blocks wait for acknowledgements, and how send or receive
 * failures are reported once and close the connector. Table-driven tests build a fresh clock and
 * connector for each case, so elapsed time and failures do not carry over.
 */
#include "channel/base_connector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "channel/device_commands.h"
#include "tests/channel_test_stream.h"

namespace zu {
namespace {

using channel_test::ManualClock;
using channel_test::ScriptedStream;
using channel_test::ScriptedConnector;

class Framing : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(connector.Connect(), k_BaseConnector::StateConnected); }

    struct Reply {
        std::uint32_t result;
        std::string text;
        std::size_t count;
    };
    Reply Read(std::size_t size = kReplyBufferSize) {
        // Filled with 0x7F and count preset to 999, so the checks below notice when ReceiveReply
        // leaves either untouched.
        std::string buffer(size, '\x7F');
        std::size_t count = 999;
        const std::uint32_t result = connector.ReceiveReply(buffer.data(), size, count, kDeviceCommandFormat);
        // The text ends where its terminator is, inside the buffer.
        EXPECT_LT(count, size);
        EXPECT_EQ(buffer[count], '\0');
        return {result, buffer.substr(0, count), count};
    }
    // Simulated milliseconds since the fixture was built.
    std::uint64_t Elapsed() const { return clock.now - start; }

    ManualClock clock;
    ScriptedConnector connector{clock};
    ScriptedStream& stream = connector.stream;
    const std::uint64_t start = clock.now;
};


// SendCommand adds exactly one carriage return (4 + 1 = 5 bytes); the expected stream shows that
// the header sent through Send ends in two.
TEST_F(Framing, CommandGoesOutAsItsTextAndOneCarriageReturn) {
    std::size_t sent = 0;
    ASSERT_TRUE(connector.SendCommand("R TP", sent, kDeviceCommandFormat));
    EXPECT_EQ(sent, 5u);
    const std::string header = FileHeaderCommand("update", ".bin", 4, 1000);
    ASSERT_TRUE(connector.Send(header, sent, kDeviceCommandFormat));
    EXPECT_EQ(stream.sent, std::string("R TP\r") + "F WF update.bin 4 0 1000\r\r");
}

TEST_F(Framing, CommandLongerThanTheSendBufferIsRefusedWhole) {
    // Text, carriage return and the closing zero fill the 2000 bytes exactly.
    const std::string fits(k_BaseConnector::kSendBufferSize - 2, 'x');
    std::size_t sent = 0;
    EXPECT_TRUE(connector.SendCommand(fits, sent, kDeviceCommandFormat));
    EXPECT_EQ(stream.sent, fits + "\r");
    stream.sent.clear();
    char reply[16];
    EXPECT_EQ(connector.Exchange(fits + "y", reply, sizeof reply, 0, false, kDeviceCommandFormat), kCommandNotSent);
    EXPECT_EQ(connector.Exchange(std::string(100000, 'z'), reply, sizeof reply, 0, false, kDeviceCommandFormat),
              kCommandNotSent);
    EXPECT_EQ(stream.sent, "");
    EXPECT_STREQ(reply, "");
}

TEST_F(Framing, NothingIsSentOrReadWhileNotConnected) {
    connector.Disconnect();
    // Preset to 7 to show that a refused send resets the count to 0.
    std::size_t sent = 7;
    EXPECT_FALSE(connector.SendCommand("R TP", sent, kDeviceCommandFormat));
    EXPECT_EQ(sent, 0u);
    EXPECT_EQ(Read().result, kNotConnected);
    EXPECT_EQ(stream.sent, "");
}

struct ReplyCase {
    const char* name;
    std::vector<std::pair<std::uint64_t, std::string>> arrivals;  // ms after the read starts
    std::uint32_t result;
    std::string text;
    std::uint64_t elapsedMs;
};

TEST_F(Framing, RepliesAreAssembledFromWhatArrivesWithinTheReplyTimeout) {
    // Each wait here ends at 500 ms: a line at 500 ms still counts, one at 600 ms times out. Empty
    // lines are skipped rather than returned, an unfinished line times out but hands back its
    // bytes, and a zero byte inside a line is kept, since count rather than the terminator gives
    // the length.
    const ReplyCase cases[] = {
        {"one segment", {{5, "F001\r"}}, kReplyReceived, "F001", 5},
        {"split over segments", {{5, "TP"}, {25, " P"}, {45, "5A\r"}}, kReplyReceived, "TP P5A", 45},
        {"terminator alone in its segment", {{5, "WF OK"}, {30, "\r"}}, kReplyReceived, "WF OK", 30},
        {"empty line skipped", {{5, "\r"}, {100, "$\r"}}, kReplyReceived, "$", 100},
        {"at 450 ms", {{450, "TP P4\r"}}, kReplyReceived, "TP P4", 450},
        {"at 500 ms", {{500, "TP P4\r"}}, kReplyReceived, "TP P4", 500},
        {"at 600 ms", {{600, "TP P4\r"}}, kReplyTimedOut, "", 500},
        {"only empty lines", {{5, "\r"}, {200, "\r\r"}}, kReplyTimedOut, "", 500},
        {"unfinished line", {{5, "F0"}}, kReplyTimedOut, "F0", 500},
        {"line with a zero byte", {{5, std::string("A\0B\r", 4)}}, kReplyReceived, std::string("A\0B", 3), 5},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock caseClock;
        ScriptedConnector fresh(caseClock);
        fresh.Connect();
        for (const auto& [at, bytes] : c.arrivals) fresh.stream.Arrive(at, bytes);
        const std::uint64_t begin = caseClock.now;
        char buffer[kReplyBufferSize];
        std::size_t count = 0;
        EXPECT_EQ(fresh.ReceiveReply(buffer, sizeof buffer, count, kDeviceCommandFormat), c.result);
        EXPECT_EQ(std::string(buffer, count), c.text);
        EXPECT_EQ(caseClock.now - begin, c.elapsedMs);
        EXPECT_TRUE(fresh.failures.empty());
    }
}

TEST_F(Framing, TwoRepliesInOneSegmentAreReadOneAfterTheOther) {
    // Whatever follows the first terminator stays in the connector's input; the leftover "WF"
    // joins the later " OK\r".
    stream.Arrive(5, "F001\rTP P5\rWF");
    EXPECT_EQ(Read().text, "F001");
    EXPECT_EQ(Read().text, "TP P5");
    EXPECT_EQ(connector.Input(), "WF");
    stream.Arrive(5, " OK\r");
    EXPECT_EQ(Read().text, "WF OK");
}

TEST_F(Framing, ReplyLongerThanTheBufferIsCutAndItsRestDropped) {
    stream.Arrive(5, "0123456789\rnext\r");
    // A 5-byte buffer holds 4 characters and the terminator; "456789" is dropped up to its
    // carriage return, so the next read begins at "next".
    const Reply cut = Read(5);
    EXPECT_EQ(cut.result, kReplyReceived);
    EXPECT_EQ(cut.text, "0123");
    EXPECT_EQ(Read(5).text, "next");
    // A one-byte buffer holds only the terminator, but the line still counts.
    stream.Arrive(5, "abc\r");
    const Reply tiny = Read(1);
    EXPECT_EQ(tiny.result, kReplyReceived);
    EXPECT_EQ(tiny.text, "");
    // The whole line was consumed even though none of it fit.
    EXPECT_EQ(connector.InputCount(), 0u);
}

TEST_F(Framing, TimedOutReplyHandsBackWhatArrivedWithinTheBuffer) {
    stream.Arrive(5, std::string(300, 'x'));
    // 49 bytes plus the closing zero fill the 50-byte buffer.
    const Reply partial = Read(50);
    EXPECT_EQ(partial.result, kReplyTimedOut);
    EXPECT_EQ(partial.text, std::string(49, 'x'));
}

TEST_F(Framing, FullInputWithoutTerminatorNeverOverflows) {
    // kInputBufferSize + 5000 bytes without a carriage return fill the input; the read returns at
    // 5 ms, when the data arrived, not at the timeout.
    stream.Arrive(5, std::string(k_BaseConnector::kInputBufferSize + 5000, 'y'));
    const Reply reply = Read();
    EXPECT_EQ(reply.result, kReplyTimedOut);
    EXPECT_EQ(reply.text, std::string(kReplyBufferSize - 1, 'y'));
    // It cannot complete, so there is no point in waiting for it.
    EXPECT_EQ(Elapsed(), 5u);
}

TEST_F(Framing, ExchangeDiscardsStaleInputBeforeTheCommand) {
    // "stale" arrives before the command; Exchange clears it, so the reply read is the one the
    // onSend hook schedules 3 ms after "R TP".
    stream.Arrive(0, "stale\r");
    stream.onSend = [this](const std::string& bytes) {
        if (bytes == "R TP\r") stream.Arrive(3, "TP P5\r");
    };
    char reply[kReplyBufferSize];
    EXPECT_EQ(connector.Exchange("R TP", reply, sizeof reply, 0, false, kDeviceCommandFormat), kReplyReceived);
    EXPECT_STREQ(reply, "TP P5");
}

TEST_F(Framing, ContinuationAsksAgainAndAppendsWithinTheBuffer) {
    // With the continuation flag, "F051" makes Exchange send a bare carriage return, and the
    // answer to it fills the 8-byte reply as 7 characters plus the zero.
    stream.onSend = [this](const std::string& bytes) {
        if (bytes == "R XX\r") stream.Arrive(3, "F051\r");
        if (bytes == "\r") stream.Arrive(3, "0123456789\r");
    };
    char reply[8];
    EXPECT_EQ(connector.Exchange("R XX", reply, sizeof reply, 0, true, kDeviceCommandFormat), kReplyReceived);
    EXPECT_STREQ(reply, "0123456");
    EXPECT_EQ(stream.sent, "R XX\r\r");
    // Without the flag "F051" is an ordinary reply.
    char plain[8];
    EXPECT_EQ(connector.Exchange("R XX", plain, sizeof plain, 0, false, kDeviceCommandFormat), kReplyReceived);
    EXPECT_STREQ(plain, "F051");
}

struct AckCase {
    const char* name;
    std::vector<std::pair<std::uint64_t, std::string>> arrivals;  // ms after the block went out
    bool compare;
    bool ok;
};

TEST_F(Framing, BlocksCountOnlyWithTheirAcknowledgement) {
    // 31 * 500 + 30 * 50 = 17000 ms: an acknowledgement arriving then still counts, one at 17001
    // does not.
    const std::uint64_t limit = 31 * 500 + 30 * 50;
    // Without comparison any line counts, but a missing or unfinished one still fails; in every
    // case the whole block goes out.
    const AckCase cases[] = {
        {"whole", {{1, "$\r"}}, true, true},
        {"split over two segments", {{1, "$"}, {40, "\r"}}, true, true},
        {"late but in time", {{limit, "$\r"}}, true, true},
        {"too late", {{limit + 1, "$\r"}}, true, false},
        {"wrong", {{1, "!\r"}}, true, false},
        {"wrong, not compared", {{1, "!\r"}}, false, true},
        {"only half", {{1, "$"}}, true, false},
        {"missing", {}, true, false},
        {"missing, not compared", {}, false, false},
    };
    for (const AckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock caseClock;
        ScriptedConnector fresh(caseClock);
        fresh.Connect();
        const std::string block(1000, 'd');
        fresh.stream.onSend = [&](const std::string&) {
            for (const auto& [at, bytes] : c.arrivals) fresh.stream.Arrive(at, bytes);
        };
        std::size_t sent = 0;
        EXPECT_EQ(fresh.SendBlock(block.data(), block.size(), sent, kBlockAcknowledgement, c.compare), c.ok);
        EXPECT_EQ(sent, block.size());
        EXPECT_EQ(fresh.stream.sent, block);
    }
}

TEST_F(Framing, AcknowledgementIsComparedWithoutRegardToCase) {
    stream.onSend = [this](const std::string&) { stream.Arrive(1, "oK\r"); };
    std::size_t sent = 0;
    EXPECT_TRUE(connector.SendBlock("abc", 3, sent, "Ok\r", true));
}

TEST_F(Framing, AcknowledgedBlocksDoNotWaitOnceTheAcknowledgementIsIn) {
    // Each of the 10 blocks is acknowledged 2 ms after sending, and 10 * 2 = 20 ms elapsed shows
    // none waits longer than that.
    stream.onSend = [this](const std::string&) { stream.Arrive(2, "$\r"); };
    const std::string block(1500, 'b');
    std::size_t sent = 0;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(connector.SendBlock(block.data(), block.size(), sent, "$\r", true));
    EXPECT_EQ(Elapsed(), 20u);
}

TEST_F(Framing, RawSendsGoOnUntilEveryByteIsOut) {
    // The stream takes 7 bytes per send and reports busy for 3 sends; SendRaw keeps going until
    // all 1000 bytes are out, with no failure and no disconnect.
    stream.takePerSend = 7;
    stream.busySends = 3;
    const std::string block(1000, 'r');
    EXPECT_EQ(connector.SendRaw(block.data(), block.size()), block.size());
    EXPECT_EQ(stream.sent, block);
    EXPECT_EQ(connector.State(), k_BaseConnector::StateConnected);
    EXPECT_TRUE(connector.failures.empty());
}

TEST_F(Framing, SendThatMakesNoProgressFailsOnceAndDisconnects) {
    // Every send stays busy for 60000 ms, so no byte ever goes out: the send gives up after
    // kSendStallLimitMs, reports one "send" failure with kSocketTimedOut and closes the connector.
    stream.takePerSend = 10;
    stream.busySends = 1000;
    stream.busyMs = 60000;
    const std::string block(1000, 'r');
    std::size_t sent = 0;
    EXPECT_FALSE(connector.SendBlock(block.data(), block.size(), sent, "$\r", true));
    EXPECT_EQ(sent, 0u);
    EXPECT_EQ(Elapsed(), k_BaseConnector::kSendStallLimitMs);
    ASSERT_EQ(connector.failures.size(), 1u);
    EXPECT_EQ(connector.failures[0].operation, "send");
    EXPECT_EQ(connector.failures[0].error, kSocketTimedOut);
    EXPECT_EQ(connector.State(), k_BaseConnector::StateClosed);
}

TEST_F(Framing, ResetIsReportedOnceThenTheConnectorIsNotConnected) {
    stream.Arrive(5, "TP");
    // The stream is scripted to fail with 10054 at 10 ms; the partial "TP" is lost and the read
    // reports kNotConnected.
    stream.FailAfter(10, 10054);
    EXPECT_EQ(Read().result, kNotConnected);
    ASSERT_EQ(connector.failures.size(), 1u);
    EXPECT_EQ(connector.failures[0].operation, "recv");
    EXPECT_EQ(connector.failures[0].error, 10054);
    EXPECT_EQ(connector.State(), k_BaseConnector::StateClosed);
    // Every later use reports "not connected", and nothing more is shown.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Read().result, kNotConnected);
        connector.Poll(500);
        std::size_t sent = 0;
        EXPECT_FALSE(connector.SendBlock("x", 1, sent, "$\r", true));
    }
    char reply[8];
    EXPECT_EQ(connector.Exchange("R TS", reply, sizeof reply, 0, false, kDeviceCommandFormat), kCommandNotSent);
    // Still one failure and one disconnect after all these calls.
    EXPECT_EQ(connector.failures.size(), 1u);
    EXPECT_EQ(connector.disconnects, 1u);
}

TEST_F(Framing, SendFailureIsReportedOnce) {
    stream.sendError = 10054;
    char reply[8];
    EXPECT_EQ(connector.Exchange("R TP", reply, sizeof reply, 0, false, kDeviceCommandFormat), kCommandNotSent);
    // The second Exchange fails without adding a report.
    EXPECT_EQ(connector.Exchange("R TP", reply, sizeof reply, 0, false, kDeviceCommandFormat), kCommandNotSent);
    ASSERT_EQ(connector.failures.size(), 1u);
    EXPECT_EQ(connector.failures[0].operation, "send");
    EXPECT_EQ(connector.State(), k_BaseConnector::StateClosed);
}

TEST_F(Framing, PeerThatClosesEndsTheWaitAtOnceWithOneReport) {
    // The peer closes at 30 ms, and the wait ends then rather than at the timeout, reported as
    // kSocketPeerClosed.
    stream.CloseAfter(30);
    EXPECT_EQ(Read().result, kNotConnected);
    EXPECT_EQ(Elapsed(), 30u);
    EXPECT_EQ(Read().result, kNotConnected);
    ASSERT_EQ(connector.failures.size(), 1u);
    EXPECT_EQ(connector.failures[0].operation, "recv");
    EXPECT_EQ(connector.failures[0].error, kSocketPeerClosed);
    EXPECT_EQ(connector.State(), k_BaseConnector::StateClosed);
}

TEST_F(Framing, ClearInputTakesWhatHasArrivedButDoesNotWait) {
    stream.Arrive(0, "old\rolder\r");
    stream.Arrive(50, "new\r");
    // Drops both lines already present but does not wait for the one due at 50 ms, so the next
    // read returns "new".
    connector.ClearInput();
    EXPECT_EQ(connector.InputCount(), 0u);
    EXPECT_EQ(Elapsed(), 0u);
    EXPECT_EQ(Read().text, "new");
}

TEST_F(Framing, FixedCountAndNoReplyFormats) {
    // Send part {'B', "", 3} sends exactly 3 bytes with no terminator and refuses fewer; reply
    // part {'B', "", 4} reads exactly 4 bytes, waiting for the segment at 20 ms and leaving "EF"
    // in the input.
    const CommandFormat counted{{'B', "", 3}, {'B', "", 4}};
    std::size_t sent = 0;
    EXPECT_TRUE(connector.SendCommand("XYZW", sent, counted));
    EXPECT_EQ(stream.sent, "XYZ");
    EXPECT_FALSE(connector.SendCommand("XY", sent, counted));  // fewer bytes than the count
    stream.Arrive(5, "ab");
    stream.Arrive(20, "cdEF");
    char block[8] = {};
    std::size_t count = 0;
    EXPECT_EQ(connector.ReceiveReply(block, sizeof block, count, counted), kReplyReceived);
    EXPECT_EQ(std::string(block, count), "abcd");
    EXPECT_EQ(connector.Input(), "EF");
    EXPECT_EQ(Elapsed(), 20u);
    // A reply part of mode 'N' has nothing to wait for.
    const CommandFormat silent{{'A', "\r", 0}, {'N', "", 0}};
    EXPECT_EQ(connector.ReceiveReply(block, sizeof block, count, silent), kReplyReceived);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(Elapsed(), 20u);
}

TEST_F(Framing, TimeoutsAreKeptUnlessMinusOne) {
    // -1 keeps the current value, so the first timeout stays 500 while the reply timeout becomes
    // 200; a line arriving at 300 ms then times out at 200.
    connector.SetTimeouts(-1, 200);
    std::uint32_t first = 0, reply = 0;
    connector.GetTimeouts(first, reply);
    EXPECT_EQ(first, 500u);
    EXPECT_EQ(reply, 200u);
    stream.Arrive(300, "late\r");
    EXPECT_EQ(Read().result, kReplyTimedOut);
    EXPECT_EQ(Elapsed(), 200u);
}

}  // namespace
}  // namespace zu
