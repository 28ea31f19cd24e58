// The command channel over real sockets against simulated instruments in a
// private network (run-channel-e2e): what the instrument received, byte for
// byte, from the simulator's record; the boxes the user would see.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "channel/device_commands.h"
#include "channel/not_connected_line.h"
#include "channel/win/send_device_command.h"
#include "channel/win/tcp_connector.h"
#include "chart/tests/message_box_answerer.h"
#include "gui_driver.h"
#include "tests/channel_e2e/simulator_log.h"

namespace zu {
namespace {

using channel_e2e::ConnectionsTo;
using channel_e2e::SimulatedConnection;

// The instruments of channel-e2e-instruments, by the fault each one has.
constexpr char kPlain[] = "10.77.1.2";
constexpr char kSplit[] = "10.77.1.3";        // every reply byte by byte, 20 ms apart
constexpr char kMerged[] = "10.77.1.4";       // every reply held back until the next
constexpr char kAt450[] = "10.77.1.5";        // replies 450 ms late
constexpr char kAt600[] = "10.77.1.6";        // replies 600 ms late
constexpr char kWrongAck[] = "10.77.1.7";     // "!" for "$"
constexpr char kMissingAck[] = "10.77.1.8";   // no acknowledgement
constexpr char kResets[] = "10.77.1.9";       // resets after 1500 bytes of file data
constexpr char kNoListener[] = "10.77.1.10";  // an address with nothing on port 2010
constexpr char kOneBlock[] = "10.77.1.11";    // acknowledges a whole file at once
constexpr char kNobody[] = "10.77.1.200";     // an address nobody has

// Widens each char by value, which is correct only for ASCII text such as these addresses.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::string SimulatorLogPath() { return channel_e2e::NetlabFile("sim-1.log"); }

// The connections to an address once the last of them has ended.
std::vector<SimulatedConnection> FinishedConnections(const std::string& address) {
    // The record is read again up to 60 times, 50 ms apart (about 3 s), until the last connection
    // has a close reason. On time-out it returns what it last read, so the assertions fail on
    // content instead of hanging.
    std::vector<SimulatedConnection> connections;
    for (int i = 0; i < 60; ++i) {
        connections = ConnectionsTo(SimulatorLogPath(), address);
        if (!connections.empty() && !connections.back().closed.empty()) break;
        Sleep(50);
    }
    return connections;
}

class ChannelE2e : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // An ASSERT in SetUp ends the test before it can touch sockets outside the isolated
        // network.
        ASSERT_TRUE(guidriver::InIsolatedNetwork(&why)) << why;
        WSADATA winsock;
        // Winsock is started for each test; TearDown balances it with WSACleanup.
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
    }
    void TearDown() override { WSACleanup(); }

    std::string Exchange(k_TCPConnector& connector, std::string_view command, std::uint32_t expected = kReplyReceived) {
        char reply[kReplyBufferSize];
        EXPECT_EQ(connector.Exchange(command, reply, sizeof reply, 0, false, kDeviceCommandFormat), expected)
            << command;
        // The reply is taken up to its first NUL, so a timed-out exchange is compared as an empty
        // string.
        return reply;
    }
    bool Block(k_TCPConnector& connector, const std::string& bytes) {
        std::size_t sent = 0;
        // Block checks that the whole block was handed over even when the acknowledgement fails,
        // as it does in WrongOrMissingAcknowledgementFailsTheBlock.
        const bool ok = connector.SendBlock(bytes.data(), bytes.size(), sent, kBlockAcknowledgement, true);
        EXPECT_EQ(sent, bytes.size());
        return ok;
    }

    // Every message box is answered with IDOK; Boxes() lets tests check which boxes appeared.
    MessageBoxAnswerer boxes{IDOK};
};

std::string FileBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // The byte values vary, so a dropped, repeated or shifted byte changes the compared string.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 256);
    return bytes;
}

TEST_F(ChannelE2e, EveryCommandReachesTheInstrumentByteForByte) {
    // The tests reach port 2010 through a port of 0, an explicit 2010 and a ":2010" suffix.
    // ConnectionsTo keeps only port-2010 connections, so each form must reach that port.
    k_TCPConnector connector(Wide(kPlain), 0);
    ASSERT_EQ(connector.Connect(), k_BaseConnector::StateConnected);
    EXPECT_EQ(connector.LastError(), 0);
    const std::string data = FileBytes(1000);
    // The expected bytes contain this value printed in decimal (std::to_string), not in dotted
    // form.
    const std::uint32_t adapter = inet_addr("10.77.1.1");
    const std::string header = FileHeaderCommand("update", ".bin", 4, 1000);

    EXPECT_EQ(Exchange(connector, kReadTypeCommand), "TP P5");
    EXPECT_EQ(Exchange(connector, header), "WF OK");
    EXPECT_TRUE(Block(connector, data));
    EXPECT_EQ(Exchange(connector, kTransferStatusCommand), "TS 1");
    std::size_t sent = 0;
    // Upload-mode commands are sent without reading any reply; only the record shows what went
    // out.
    for (int controller : {1, 2, 4}) {
        EXPECT_TRUE(connector.Send(UploadModeCommand(controller, adapter), sent, kDeviceCommandFormat));
    }
    EXPECT_EQ(Exchange(connector, FindControllerCommands(2)->Start), "F002");
    EXPECT_EQ(Exchange(connector, FindControllerCommands(4)->Start), "F002");
    EXPECT_EQ(Exchange(connector, FindControllerCommands(2)->StatusQuery), "UM0");
    EXPECT_EQ(Exchange(connector, FindControllerCommands(4)->StatusQuery), "HU1");
    connector.Disconnect();
    EXPECT_TRUE(boxes.Boxes().empty());

    const std::vector<SimulatedConnection> connections = FinishedConnections(kPlain);
    ASSERT_EQ(connections.size(), 1u);
    const std::string address = std::to_string(adapter);
    // The header carries its own trailing "\r" and the channel adds another, so the header ends in
    // "\r\r". The block's data follows with no terminator of its own.
    EXPECT_EQ(connections[0].received, "R TP\rF WF update.bin 4 0 1000\r\r" + data + "R TS\rW_BL\rW_BD " + address +
                                           "\rW_BH " + address + "\rW BS\rW HB\rR UM\rR HU\r");
    // Disconnect closes the connection in order; it does not reset it.
    EXPECT_EQ(connections[0].closed, "peer-closed");
}

TEST_F(ChannelE2e, RepliesAndAcknowledgementsSplitAcrossSegmentsAreAssembled) {
    k_TCPConnector connector(Wide(kSplit) + L":2010", 0);
    ASSERT_EQ(connector.Connect(), k_BaseConnector::StateConnected);
    EXPECT_EQ(Exchange(connector, kReadTypeCommand), "TP P5");
    EXPECT_EQ(Exchange(connector, FileHeaderCommand("split", ".bin", 4, 2000)), "WF OK");
    EXPECT_TRUE(Block(connector, FileBytes(1000)));
    EXPECT_TRUE(Block(connector, FileBytes(1000)));
    connector.Disconnect();
    const std::vector<SimulatedConnection> connections = FinishedConnections(kSplit);
    ASSERT_EQ(connections.size(), 1u);
    // "TP P5\r" in six writes, "WF OK\r" in six, each "$\r" in two.
    const std::vector<std::string> expected = {"T", "P", " ", "P", "5", "\r", "W", "F", " ", "O",
                                               "K", "\r", "$", "\r", "$", "\r"};
    // Each write holds a single reply byte, so the reply and acknowledgement readers must assemble
    // one line from many reads.
    EXPECT_EQ(connections[0].sentWrites, expected);
}

TEST_F(ChannelE2e, TwoRepliesInOneSegmentAreReadOneAfterTheOther) {
    k_TCPConnector connector(Wide(kMerged), 2010);
    ASSERT_EQ(connector.Connect(), k_BaseConnector::StateConnected);
    std::size_t sent = 0;
    ASSERT_TRUE(connector.Send(kReadTypeCommand, sent, kDeviceCommandFormat));
    ASSERT_TRUE(connector.Send(kTransferStatusCommand, sent, kDeviceCommandFormat));
    char first[kReplyBufferSize], second[kReplyBufferSize];
    std::size_t count = 0;
    // Both replies arrived in a single write, so the second ReceiveReply has to take "TS 0" from
    // what the first read left over.
    EXPECT_EQ(connector.ReceiveReply(first, sizeof first, count, kDeviceCommandFormat), kReplyReceived);
    EXPECT_EQ(connector.ReceiveReply(second, sizeof second, count, kDeviceCommandFormat), kReplyReceived);
    EXPECT_STREQ(first, "TP P5");
    EXPECT_STREQ(second, "TS 0");
    connector.Disconnect();
    const std::vector<SimulatedConnection> connections = FinishedConnections(kMerged);
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections[0].sentWrites, std::vector<std::string>{"TP P5\rTS 0\r"});
}

TEST_F(ChannelE2e, ReplyAt450MsIsTakenAndAt600MsTimesOut) {
    k_TCPConnector late(Wide(kAt450), 0);
    ASSERT_EQ(late.Connect(), k_BaseConnector::StateConnected);
    EXPECT_EQ(Exchange(late, kReadTypeCommand), "TP P5");
    k_TCPConnector later(Wide(kAt600), 0);
    ASSERT_EQ(later.Connect(), k_BaseConnector::StateConnected);
    // Together with the 450 ms case, this places the end of the reply wait between 450 and 600 ms.
    EXPECT_EQ(Exchange(later, kReadTypeCommand, kReplyTimedOut), "");
}

TEST_F(ChannelE2e, WrongOrMissingAcknowledgementFailsTheBlock) {
    for (const char* address : {kWrongAck, kMissingAck}) {
        SCOPED_TRACE(address);
        k_TCPConnector connector(Wide(address), 0);
        // A short reply time-out keeps the wait for the missing
        // acknowledgement short too.
        connector.SetTimeouts(-1, 100);
        ASSERT_EQ(connector.Connect(), k_BaseConnector::StateConnected);
        EXPECT_EQ(Exchange(connector, FileHeaderCommand("acks", ".bin", 4, 2000)), "WF OK");
        EXPECT_FALSE(Block(connector, FileBytes(1000)));
        // A refused acknowledgement fails only the block; the connection stays open, unlike after
        // the reset below.
        EXPECT_EQ(connector.State(), k_BaseConnector::StateConnected);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ChannelE2e, ResetShowsOneErrorAndLeavesTheConnectorNotConnected) {
    k_TCPConnector connector(Wide(kResets), 0);
    ASSERT_EQ(connector.Connect(), k_BaseConnector::StateConnected);
    EXPECT_EQ(Exchange(connector, FileHeaderCommand("reset", ".bin", 4, 3000)), "WF OK");
    EXPECT_TRUE(Block(connector, FileBytes(1000)));
    std::size_t sent = 0;
    const std::string data = FileBytes(1000);
    // The second 1000-byte block crosses the simulator's 1500-byte reset point, so this call fails
    // and the connector closes.
    EXPECT_FALSE(connector.SendBlock(data.data(), data.size(), sent, kBlockAcknowledgement, true));
    EXPECT_EQ(connector.State(), k_BaseConnector::StateClosed);
    // Once closed, each further call fails without sending a byte and reports kNotConnected. The
    // whole sequence still yields exactly one box.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(connector.SendBlock(data.data(), data.size(), sent, kBlockAcknowledgement, true));
        EXPECT_EQ(sent, 0u);
        char reply[kReplyBufferSize];
        std::size_t count = 0;
        EXPECT_EQ(connector.ReceiveReply(reply, sizeof reply, count, kDeviceCommandFormat), kNotConnected);
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const SeenBox& box = boxes.Boxes()[0];
    EXPECT_EQ(box.caption, L"recv");
    // Windows reports the reset as such; Wine hands it over as the end of
    // the stream.
    EXPECT_TRUE(box.text == L"10054 WSAECONNRESET: The virtual circuit was reset by the remote side." ||
                box.text == L"10101 WSAEDISCON: Graceful shutdown in progress.")
        << std::string(box.text.begin(), box.text.end());
}

TEST_F(ChannelE2e, BlockLargerThanTheSocketTakesAtOnceGoesOutWhole) {
    k_TCPConnector connector(Wide(kOneBlock), 0);
    ASSERT_EQ(connector.Connect(), k_BaseConnector::StateConnected);
    // One million bytes is more than the socket takes at once, so SendBlock must keep sending
    // until everything is out.
    const std::string data = FileBytes(1000000);
    const std::string header = FileHeaderCommand("large", ".bin", 4, static_cast<std::uint32_t>(data.size()));
    EXPECT_EQ(Exchange(connector, header), "WF OK");
    EXPECT_TRUE(Block(connector, data));
    connector.Disconnect();
    EXPECT_TRUE(boxes.Boxes().empty());
    const std::vector<SimulatedConnection> connections = FinishedConnections(kOneBlock);
    ASSERT_EQ(connections.size(), 1u);
    // Comparing with == instead of EXPECT_EQ keeps a million-byte mismatch out of the failure
    // message; only the size is printed.
    EXPECT_TRUE(connections[0].received == header + "\r" + data) << connections[0].received.size();
}

TEST_F(ChannelE2e, RefusedConnectionLeavesItsErrorWithoutABox) {
    // A refusal must look the same for an address with no listener and for a live instrument on
    // the wrong port.
    for (const std::wstring& address : {Wide(kNoListener), Wide(kPlain) + L":2011"}) {
        k_TCPConnector connector(address, 0);
        EXPECT_EQ(connector.Connect(), k_BaseConnector::StateClosed);
        EXPECT_EQ(connector.LastError(), 10061);
        // The refusal code is also left in the thread's last-error value.
        EXPECT_EQ(GetLastError(), 10061u);
        EXPECT_EQ(connector.ErrorText(connector.LastError()),
                  L"10061 WSAECONNREFUSED: The connection was refused by the remote side.");
        char reply[kReplyBufferSize];
        // An exchange on a connector that failed to connect sends nothing.
        EXPECT_EQ(connector.Exchange(kReadTypeCommand, reply, sizeof reply, 0, false, kDeviceCommandFormat),
                  kCommandNotSent);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ChannelE2e, PortOutsideTheRangeFallsBackToTheDefault) {
    k_TCPConnector connector(Wide(kPlain) + L":99999", 0);
    // 99999 is outside the port range, so the connector uses 2010.
    EXPECT_EQ(connector.Port(), 2010);
    EXPECT_EQ(connector.Connect(), k_BaseConnector::StateConnected);
}

TEST_F(ChannelE2e, AbsentDeviceFailsTheEchoCheck) {
    k_TCPConnector connector(Wide(kNobody), 0);
    // Nobody answers the echo check, so Connect fails with kNoEchoReply, and neither it nor
    // SendDeviceCommand shows a box.
    EXPECT_EQ(connector.Connect(), k_BaseConnector::StateClosed);
    EXPECT_EQ(connector.LastError(), kNoEchoReply);
    EXPECT_FALSE(SendDeviceCommand(Wide(kNobody), "W_BL"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ChannelE2e, OverLongHostIsRefusedWithTheResolveBox) {
    k_TCPConnector connector(std::wstring(1001, L'h') + L":2010", 0);
    // A 1001-character host name fails name resolution; the failure shows a warning box.
    EXPECT_EQ(connector.Connect(), k_BaseConnector::StateClosed);
    EXPECT_EQ(connector.LastError(), 10063);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, L"TCP::ConnectTo");
    EXPECT_EQ(boxes.Boxes()[0].text, L"Unable to resolve host name");
    EXPECT_EQ(boxes.Boxes()[0].icon, SystemIcon(IDI_WARNING));
}

TEST_F(ChannelE2e, SendDeviceCommandDeliversItsCommandAfterALateReply) {
    // SendDeviceCommand still succeeds when the reply to the read-type command arrives 600 ms late
    // and the exchange times out.
    EXPECT_TRUE(SendDeviceCommand(Wide(kAt600), "W_BL"));
    const std::vector<SimulatedConnection> connections = FinishedConnections(kAt600);
    ASSERT_FALSE(connections.empty());
    EXPECT_EQ(connections.back().received, "R TP\rW_BL\r");
    // Closed in order, not reset.
    EXPECT_EQ(connections.back().closed, "peer-closed");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Run in a network whose instruments ignore echo requests.
TEST_F(ChannelE2e, NoEchoInstrumentIsNotConnected) {
    k_TCPConnector connector(Wide(kPlain), 0);
    EXPECT_EQ(connector.Connect(), k_BaseConnector::StateClosed);
    // Here the echo check fails with error 41, which is also left in the thread's last-error
    // value.
    EXPECT_EQ(connector.LastError(), 41);
    EXPECT_EQ(GetLastError(), 41u);
    EXPECT_EQ(DeviceNotConnectedLine(LanguageEnglish, Wide(kPlain)), L"Device not connected: 10.77.1.2");
    EXPECT_FALSE(SendDeviceCommand(Wide(kPlain), "W_BL"));
    EXPECT_TRUE(boxes.Boxes().empty());
    // Nothing reached the instrument.
    EXPECT_TRUE(ConnectionsTo(SimulatorLogPath(), kPlain).empty());
}

}  // namespace
}  // namespace zu
