/*
 * Holds the table of per-controller commands, plus the builders and parsers of command and reply
 * text. Lookups go through FindControllerCommands. The reply readers share a small integer scanner
 * that skips no characters of its own and clamps to the int range, and ReplyValue uses that clamp
 * to reject oversized numbers.
 */
#include "channel/device_commands.h"

#include <climits>

namespace zu {
namespace {

// Controller 1 only switches to its boot loader: no address, no start command. Controllers 2 and 4
// take the adapter address and are started through the instrument. For 2, status 2 means success
// and 3 failure; for 4, 0 means success and there is no failure value.
const ControllerCommands kControllerCommands[] = {
    {1, "W_BL", false, "", "", 0, std::nullopt},
    {2, "W_BD", true, "W BS", "R UM", 2, 3},
    {4, "W_BH", true, "W HB", "R HU", 0, std::nullopt},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign and digits from the start of text; stops at the first other
// character. Values beyond the int range are clamped.
struct LeadingInteger {
    bool HasDigits = false;
    std::size_t End = 0;
    int Value = 0;
};

LeadingInteger ReadLeadingInteger(std::string_view text) {
    LeadingInteger result;
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        result.HasDigits = true;
        // Digits stop adding once the value passes INT_MAX + 1, so the long long cannot overflow
        // and the clamp below maps larger numbers to INT_MAX or INT_MIN. Example: "-2147483648"
        // reaches exactly INT_MAX + 1 and negates to INT_MIN.
        if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (text[at] - '0');
        ++at;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    result.End = at;
    result.Value = static_cast<int>(value);
    return result;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

}  // namespace

const ControllerCommands* FindControllerCommands(int controller) {
    for (const ControllerCommands& row : kControllerCommands) {
        if (row.Controller == controller) return &row;
    }
    return nullptr;
}

std::string UploadModeCommand(int controller, std::uint32_t adapterAddress) {
    const ControllerCommands* row = FindControllerCommands(controller);
    if (!row) return {};
    std::string command(row->UploadMode);
    if (row->UploadModeTakesAddress) command += " " + std::to_string(adapterAddress);
    return command;
}

std::string FileHeaderCommand(std::string_view baseName, std::string_view extension, int fileType,
                              std::uint32_t size) {
    std::string header = "F WF ";
    header.append(baseName);
    header.append(extension);
    // Example: ("APP", ".BIN", 3, 1024) gives "F WF APP.BIN 3 0 1024\r".
    header += " " + std::to_string(fileType) + " 0 " + std::to_string(size) + "\r";
    return header;
}

bool FileHeaderTaken(std::uint32_t resultCode, std::string_view reply) {
    if (resultCode != 0) return false;
    const bool errorCode = reply.size() >= 4 && (reply[0] == 'F' || reply[0] == 'f') && IsDigit(reply[1]) &&
                           IsDigit(reply[2]) && IsDigit(reply[3]);
    return !errorCode;
}

bool IsUnknownCommandReply(std::string_view reply) {
    return reply.size() >= 4 && (reply[0] == 'F' || reply[0] == 'f') && reply.substr(1, 3) == "001";
}

bool IsStartAccepted(std::string_view reply) { return !reply.empty() && reply.front() == '$'; }

int ReplyValue(std::string_view reply) {
    // Example: "UM 5" keeps " 5", skips to "5" and gives 5, while "UM 5x" gives -1 because the
    // number must end the reply.
    if (reply.size() <= 2) return -1;
    const std::string_view rest = SkipBlanks(reply.substr(2));
    const LeadingInteger number = ReadLeadingInteger(rest);
    if (!number.HasDigits || number.End != rest.size()) return -1;
    // Clamped values are no integers of the reply's range.
    if (number.Value == INT_MAX || number.Value == INT_MIN) return -1;
    return number.Value;
}

TransferStatus ReadTransferStatus(std::string_view reply) {
    TransferStatus status;
    if (IsUnknownCommandReply(reply)) {
        status.UnknownCommand = true;
        return status;
    }
    if (reply.size() < 4) return status;
    // With no digits the scanner leaves Value at 0, not -1, so every reply of four or more
    // characters that is not "F001" yields a number. Example: "TS 2" gives 2.
    status.Value = ReadLeadingInteger(SkipBlanks(reply.substr(3))).Value;
    return status;
}

}  // namespace zu
