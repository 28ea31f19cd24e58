// The block loop both file transfers use, over a scripted connection: the
// blocks on the wire, what each flow is told about them, the pause after
// each acknowledged block, and the three ways the loop ends.
#include "channel/block_stream.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "channel/device_commands.h"
#include "tests/firmware_test_host.h"

namespace zu {
namespace {

using firmware_test::TestWindow;

std::string Content(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 13 + i / 251);
    return bytes;
}

// A file that can end early, as one that cannot be read to its end does.
class ContentReader : public TransferFiles::Reader {
public:
    ContentReader(std::string content, std::size_t readable) : content_(std::move(content)), readable_(readable) {}
    std::size_t Read(char* into, std::size_t capacity) override {
        const std::size_t n = std::min(capacity, std::min(readable_, content_.size()) - at_);
        std::copy_n(content_.data() + at_, n, into);
        at_ += n;
        ++reads;
        return n;
    }
    int reads = 0;

private:
    std::string content_;
    std::size_t readable_;
    std::size_t at_ = 0;
};

struct ReportedBlock {
    std::size_t size, taken;
    std::uint64_t sent;
    std::size_t pausesBefore;  // how many pauses the loop had made when it reported the block
    bool operator==(const ReportedBlock&) const = default;
};

class RecordingReport : public BlockStreamReport {
public:
    explicit RecordingReport(TestWindow& window) : window_(window) {}
    bool Acknowledged(const SentBlock& block) override {
        acknowledged.push_back({block.Size, block.Taken, block.Sent, window_.waits.size()});
        return acknowledged.size() != stopAfter;
    }
    void Refused(const SentBlock& block) override {
        refused.push_back({block.Size, block.Taken, block.Sent, window_.waits.size()});
    }

    std::size_t stopAfter = 0;  // the block whose acknowledgement ends the stream; 0 none
    std::vector<ReportedBlock> acknowledged, refused;

private:
    TestWindow& window_;
};

class BlockStream : public ::testing::Test {
protected:
    BlockStream() : window(clock), connection(clock), report(window) {
        connection.Connect();
        // The instrument acknowledges each block until told otherwise.
        connection.stream.onSend = [this](const std::string&) {
            if (acknowledgements-- > 0) connection.stream.Arrive(2, std::string(kBlockAcknowledgement));
        };
    }
    BlockStreamResult Stream(ContentReader& reader, std::size_t blockSize) {
        return StreamBlocks(reader, blockSize, connection, window, report);
    }

    channel_test::ManualClock clock;
    TestWindow window;
    channel_test::ScriptedConnector connection;
    RecordingReport report;
    int acknowledgements = 1 << 30;
};

TEST_F(BlockStream, EveryBlockGoesOutWholeAndIsFollowedByItsPause) {
    struct Case {
        std::size_t fileSize, blockSize;
        std::vector<std::size_t> blocks;
    };
    const Case cases[] = {
        {2500, 1000, {1000, 1000, 500}},
        {2000, 1000, {1000, 1000}},  // a whole number of blocks: no empty block after them
        {1500, 1500, {1500}},
        {0, 1000, {}},
        {3, 0, {1, 1, 1}},  // a block size of 0 still sends the file, a byte at a time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fileSize << " in blocks of " << c.blockSize);
        channel_test::ManualClock ownClock;
        TestWindow w(ownClock);
        channel_test::ScriptedConnector link(ownClock);
        link.Connect();
        link.stream.onSend = [&link](const std::string&) {
            link.stream.Arrive(2, std::string(kBlockAcknowledgement));
        };
        RecordingReport r(w);
        const std::string content = Content(c.fileSize);
        ContentReader reader(content, content.size());

        const BlockStreamResult result = StreamBlocks(reader, c.blockSize, link, w, r);

        EXPECT_EQ(link.stream.sent, content);
        EXPECT_EQ(result.Sent, c.fileSize);
        EXPECT_FALSE(result.Stopped);
        EXPECT_TRUE(r.refused.empty());
        std::vector<ReportedBlock> expected;
        std::uint64_t sent = 0;
        for (std::size_t size : c.blocks) {
            sent += size;
            expected.push_back({size, size, sent, expected.size()});
        }
        EXPECT_EQ(r.acknowledged, expected);
        EXPECT_EQ(w.waits, std::vector<std::uint32_t>(c.blocks.size(), kBlockPauseMs));
    }
}

TEST_F(BlockStream, AMissingAcknowledgementEndsTheStreamWithoutAPause) {
    acknowledgements = 1;
    const std::string content = Content(2500);
    ContentReader reader(content, content.size());
    const BlockStreamResult result = Stream(reader, 1000);
    EXPECT_TRUE(result.Stopped);
    EXPECT_EQ(result.Sent, 2000u);  // the refused block counts as handed over
    EXPECT_EQ(connection.stream.sent, content.substr(0, 2000));
    EXPECT_EQ(report.acknowledged, (std::vector<ReportedBlock>{{1000, 1000, 1000, 0}}));
    EXPECT_EQ(report.refused, (std::vector<ReportedBlock>{{1000, 1000, 2000, 1}}));
    EXPECT_EQ(window.waits, std::vector<std::uint32_t>{kBlockPauseMs});
    EXPECT_EQ(reader.reads, 2);  // the rest of the file is never read
}

TEST_F(BlockStream, TheFlowCanEndTheStreamAfterAnAcknowledgedBlock) {
    report.stopAfter = 2;
    const std::string content = Content(2500);
    ContentReader reader(content, content.size());
    const BlockStreamResult result = Stream(reader, 1000);
    EXPECT_TRUE(result.Stopped);
    EXPECT_EQ(result.Sent, 2000u);
    EXPECT_EQ(connection.stream.sent, content.substr(0, 2000));
    EXPECT_EQ(report.acknowledged.size(), 2u);
    EXPECT_EQ(window.waits, std::vector<std::uint32_t>{kBlockPauseMs});  // none after the last block
}

TEST_F(BlockStream, AFileThatEndsEarlyEndsTheStreamAsComplete) {
    // The loop cannot tell a read error from the end: the flows compare
    // the bytes sent with the size they announced.
    const std::string content = Content(2500);
    ContentReader reader(content, 1500);
    const BlockStreamResult result = Stream(reader, 1000);
    EXPECT_FALSE(result.Stopped);
    EXPECT_EQ(result.Sent, 1500u);
    EXPECT_EQ(connection.stream.sent, content.substr(0, 1500));
}

TEST_F(BlockStream, MessagesAreProcessedAfterEachPause) {
    std::vector<std::size_t> acknowledgedAtMessages;
    window.onMessages = [&] { acknowledgedAtMessages.push_back(report.acknowledged.size()); };
    const std::string content = Content(2500);
    ContentReader reader(content, content.size());
    Stream(reader, 1000);
    // The window's wait processes messages once, the loop once more.
    EXPECT_EQ(acknowledgedAtMessages, (std::vector<std::size_t>{1, 1, 2, 2, 3, 3}));
}

}  // namespace
}  // namespace zu
