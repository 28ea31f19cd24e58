// The text commands the update tool sends to an instrument, and how their
// replies are read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "channel/command_format.h"

namespace zu {

// Every command goes out as its text and one carriage return; every reply
// is the text up to the next carriage return.
inline constexpr CommandFormat kDeviceCommandFormat{{'A', "\r", 0}, {'A', "\r", 0}};

// What the instrument sends after each data block it has taken.
inline constexpr std::string_view kBlockAcknowledgement = "$\r";

inline constexpr std::string_view kReadTypeCommand = "R TP";
inline constexpr std::string_view kTransferStatusCommand = "R TS";
// Reply buffers of the flows that use the channel.
inline constexpr std::size_t kReplyBufferSize = 200;
inline constexpr std::size_t kTransferStatusBufferSize = 50;

// The commands that concern one controller: the switch into its boot
// loader and, where the instrument passes a transferred file on to it, the
// start command with its status query.
struct ControllerCommands {
    int Controller;                    // 1 µC1, 2 µC2, 4 µC3
    std::string_view UploadMode;       // "W_BL", or the prefix of "W_BD %lu" / "W_BH %lu"
    bool UploadModeTakesAddress;       // followed by the PC adapter's address as a number
    std::string_view Start;            // empty: not started through the instrument
    std::string_view StatusQuery;
    int SuccessValue;
    std::optional<int> FailureValue;
};

// The row for a controller code; nullptr for any other code.
const ControllerCommands* FindControllerCommands(int controller);

// "W_BL", "W_BD 16777343", "W_BH 16777343"; empty for an unknown controller.
// adapterAddress is the 32-bit value as the socket library holds it.
std::string UploadModeCommand(int controller, std::uint32_t adapterAddress);

// "F WF <base><extension> <type> 0 <size>" and a carriage return of its own
// (the framing adds the second).
std::string FileHeaderCommand(std::string_view baseName, std::string_view extension, int fileType,
                              std::uint32_t size);

// The instrument took a file header: a reply came and it is no error code
// ("F" and three digits, as "F002" for a refused header).
bool FileHeaderTaken(std::uint32_t resultCode, std::string_view reply);

// A line beginning with "F001" (any case): the instrument does not know the command.
bool IsUnknownCommandReply(std::string_view reply);
// "W BS" and "W HB" are taken when their reply begins with "$".
bool IsStartAccepted(std::string_view reply);

// "R UM" and "R HU": the integer after the first two characters (leading
// blanks allowed); -1 for a reply of two characters or fewer, or a rest
// that is not an integer.
int ReplyValue(std::string_view reply);

struct TransferStatus {
    bool UnknownCommand = false;
    int Value = -1;  // 2 finished, 3 failed, anything else still running
};
// "R TS": unknown command for "F001..."; otherwise the leading integer from
// the fourth character on (0 when there is none), -1 for fewer than four
// characters.
TransferStatus ReadTransferStatus(std::string_view reply);

}  // namespace zu
