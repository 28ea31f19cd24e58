/*
 * Pins the helpers that build instrument commands and read replies, parse device addresses, and
 * turn socket error numbers and connection failures into text. Each test feeds literal inputs and
 * compares the exact output, so changing a format breaks a case here. The cases also fix the edge
 * rules for short, signed, padded or overflowing replies and for ports outside the valid range.
 */
#include "channel/device_commands.h"

#include <gtest/gtest.h>

#include "channel/device_address.h"
#include "channel/not_connected_line.h"
#include "channel/socket_error_text.h"

namespace zu {
namespace {

// The adapter is printed as one unsigned decimal number, not in dotted form: 0x0100007F is
// 16777343. Controllers 0 and 3 get no command.
TEST(DeviceCommands, UploadModeCommandByController) {
    // 127.0.0.1 as the socket library holds it on a little-endian PC.
    const std::uint32_t adapter = 0x0100007F;
    EXPECT_EQ(UploadModeCommand(1, adapter), "W_BL");
    EXPECT_EQ(UploadModeCommand(2, adapter), "W_BD 16777343");
    EXPECT_EQ(UploadModeCommand(4, 0xFFFFFFFFu), "W_BH 4294967295");
    EXPECT_EQ(UploadModeCommand(3, adapter), "");
    EXPECT_EQ(UploadModeCommand(0, adapter), "");
}

// Controller 1 has an entry with an empty start command, while controller 3 has no entry at all.
// Controller 4 lists no failure value.
TEST(DeviceCommands, ControllersStartedThroughTheInstrument) {
    const ControllerCommands* second = FindControllerCommands(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Start, "W BS");
    EXPECT_EQ(second->StatusQuery, "R UM");
    EXPECT_EQ(second->SuccessValue, 2);
    EXPECT_EQ(second->FailureValue, 3);
    const ControllerCommands* third = FindControllerCommands(4);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Start, "W HB");
    EXPECT_EQ(third->StatusQuery, "R HU");
    EXPECT_EQ(third->SuccessValue, 0);
    EXPECT_FALSE(third->FailureValue.has_value());
    EXPECT_EQ(FindControllerCommands(1)->Start, "");
    EXPECT_EQ(FindControllerCommands(3), nullptr);
}

// The size is printed as a full unsigned 32-bit number, and the carriage return is part of the
// returned string.
TEST(DeviceCommands, FileHeaderCarriesItsOwnCarriageReturn) {
    EXPECT_EQ(FileHeaderCommand("update", ".bin", 4, 1000), "F WF update.bin 4 0 1000\r");
    EXPECT_EQ(FileHeaderCommand("Firmware", ".i00", 50, 2500), "F WF Firmware.i00 50 0 2500\r");
    EXPECT_EQ(FileHeaderCommand("empty", ".txt", 1, 0), "F WF empty.txt 1 0 0\r");
    EXPECT_EQ(FileHeaderCommand("big", ".bin", 4, 4294967295u), "F WF big.bin 4 0 4294967295\r");
}

// An F or f followed by digits is refused, while "FILE OK" and even an empty reply are taken. A
// nonzero first argument refuses the header whatever the reply says.
TEST(DeviceCommands, AHeaderIsTakenWhenAReplyCameThatIsNoErrorCode) {
    EXPECT_TRUE(FileHeaderTaken(0, "WF OK"));
    EXPECT_TRUE(FileHeaderTaken(0, ""));
    EXPECT_TRUE(FileHeaderTaken(0, "FILE OK"));
    EXPECT_FALSE(FileHeaderTaken(0, "F002"));
    EXPECT_FALSE(FileHeaderTaken(0, "f001 unknown"));
    EXPECT_FALSE(FileHeaderTaken(0x48020021, "WF OK"));
}

// The value is read after the first two characters. Leading spaces and a minus sign are accepted,
// while trailing characters, an empty rest or a number too large for int give -1.
TEST(DeviceCommands, ReplyValueFollowsTheFirstTwoCharacters) {
    const std::pair<const char*, int> cases[] = {
        {"UM2", 2}, {"UM", -1}, {"U", -1}, {"", -1}, {"UM 3", 3}, {"HU   0", 0}, {"UM-1", -1},
        {"UM-7", -7}, {"UM2x", -1}, {"UMx", -1}, {"UM ", -1}, {"UM12345678901", -1}, {"UM2 ", -1},
    };
    for (const auto& [reply, value] : cases) EXPECT_EQ(ReplyValue(reply), value) << reply;
}

// Unlike ReplyValue, trailing text after the number is ignored ("TS 2junk" gives 2), and a
// non-digit gives 0, not -1. "F00" is too short to count as an unknown-command reply.
TEST(DeviceCommands, TransferStatusFromTheFourthCharacter) {
    struct Case {
        const char* reply;
        bool unknown;
        int value;
    };
    const Case cases[] = {
        {"TS 2", false, 2},   {"TS 3", false, 3},    {"abc2", false, 2}, {"TS 1", false, 1},
        {"TS", false, -1},    {"TS ", false, -1},    {"TS x", false, 0}, {"TS 2junk", false, 2},
        {"F001", true, -1},   {"f001 whatever", true, -1}, {"F00", false, -1}, {"F002", false, 2},
        {"TS  12", false, 12},
    };
    for (const Case& c : cases) {
        const TransferStatus status = ReadTransferStatus(c.reply);
        EXPECT_EQ(status.UnknownCommand, c.unknown) << c.reply;
        if (!c.unknown) EXPECT_EQ(status.Value, c.value) << c.reply;
    }
}

// Only a '$' in the very first position counts; a leading space is enough to refuse.
TEST(DeviceCommands, StartIsAcceptedOnlyWithADollarFirst) {
    EXPECT_TRUE(IsStartAccepted("$"));
    EXPECT_TRUE(IsStartAccepted("$ OK"));
    EXPECT_FALSE(IsStartAccepted("F002"));
    EXPECT_FALSE(IsStartAccepted(""));
    EXPECT_FALSE(IsStartAccepted(" $"));
}

// A default port of 0 falls back to 2010. Only the text before the first colon is the host, so
// "host:2012:9" keeps "host" and gets the fallback port.
TEST(DeviceAddress, HostAndPort) {
    struct Case {
        const wchar_t* address;
        std::uint16_t defaultPort;
        const wchar_t* host;
        std::uint16_t port;
    };
    const Case cases[] = {
        {L"10.77.1.2", 0, L"10.77.1.2", 2010},
        {L"10.77.1.2", 2011, L"10.77.1.2", 2011},
        {L"10.77.1.2:5000", 0, L"10.77.1.2", 5000},
        {L"10.77.1.2:65535", 0, L"10.77.1.2", 65535},
        {L"10.77.1.2:1", 2010, L"10.77.1.2", 1},
        // Outside 1 to 65535, or no number: the default port.
        {L"10.77.1.2:0", 2010, L"10.77.1.2", 2010},
        {L"10.77.1.2:65536", 2010, L"10.77.1.2", 2010},
        {L"10.77.1.2:70000", 0, L"10.77.1.2", 2010},
        {L"10.77.1.2:-5", 2010, L"10.77.1.2", 2010},
        {L"10.77.1.2:12ab", 2010, L"10.77.1.2", 2010},
        {L"10.77.1.2:", 2010, L"10.77.1.2", 2010},
        {L"10.77.1.2:000002011", 2010, L"10.77.1.2", 2010},
        {L"host:2012:9", 0, L"host", 2010},
        {L"", 0, L"", 2010},
    };
    for (const Case& c : cases) {
        const DeviceAddress parsed = ParseDeviceAddress(c.address, c.defaultPort);
        EXPECT_EQ(parsed.Host, c.host) << c.address;
        EXPECT_EQ(parsed.Port, c.port) << c.address;
        EXPECT_FALSE(parsed.HostTooLong) << c.address;
    }
}

// A host of exactly kMaxHostLength characters is kept; one more empties the host and sets
// HostTooLong, but the port is still read.
TEST(DeviceAddress, OverLongHostIsRefused) {
    const std::wstring longest(kMaxHostLength, L'a');
    EXPECT_EQ(ParseDeviceAddress(longest + L":2011", 0).Host, longest);
    const DeviceAddress refused = ParseDeviceAddress(longest + L"a:2011", 0);
    EXPECT_TRUE(refused.HostTooLong);
    EXPECT_EQ(refused.Host, L"");
    EXPECT_EQ(refused.Port, 2011);
}

// Any number without an entry, including 0 and negatives, gives "<number> Unknown WSA error.".
TEST(SocketErrorText, KnownAndUnknownNumbers) {
    EXPECT_EQ(SocketErrorText(10061), L"10061 WSAECONNREFUSED: The connection was refused by the remote side.");
    EXPECT_EQ(SocketErrorText(10054), L"10054 WSAECONNRESET: The virtual circuit was reset by the remote side.");
    EXPECT_EQ(SocketErrorText(10004), L"10004 WSAEINTR: The (blocking) call was canceled using WSACancelBlockingCall.");
    EXPECT_EQ(SocketErrorText(11004), L"11004 WSANO_DATA: Valid name, no data record of requested type");
    EXPECT_EQ(SocketErrorText(258), L"258 WSA_WAIT_TIMEOUT: The time-out interval elapsed.");
    EXPECT_EQ(SocketErrorText(10066), L"10066 Unknown WSA error.");
    EXPECT_EQ(SocketErrorText(0), L"0 Unknown WSA error.");
    EXPECT_EQ(SocketErrorText(-1), L"-1 Unknown WSA error.");
}

// Every listed number must begin with itself followed by " WSA" and must not fall through to the
// unknown text.
TEST(SocketErrorText, EveryListedNumberHasItsOwnEntry) {
    const int listed[] = {10004, 10013, 10014, 10022, 10024, 10035, 10036, 10037, 10038, 10039, 10040,
                          10041, 10042, 10043, 10044, 10045, 10046, 10047, 10048, 10049, 10050, 10051,
                          10052, 10053, 10054, 10055, 10056, 10057, 10058, 10060, 10061, 10062, 10063,
                          10064, 10065, 10067, 10091, 10092, 10093, 10101, 11001, 11002, 11003, 11004};
    for (const int code : listed) {
        const std::wstring text = SocketErrorText(code);
        const std::wstring prefix = std::to_wstring(code) + L" WSA";
        EXPECT_EQ(text.compare(0, prefix.size(), prefix), 0) << code;
        EXPECT_EQ(text.find(L"Unknown"), std::wstring::npos) << code;
    }
}

TEST(NotConnectedLine, NamesTheAddress) {
    EXPECT_EQ(DeviceNotConnectedLine(LanguageEnglish, L"10.77.1.2"), L"Device not connected: 10.77.1.2");
}

}  // namespace
}  // namespace zu
