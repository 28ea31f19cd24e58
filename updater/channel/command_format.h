// How a command goes out and how its reply is read: one part for each way.
#pragma once

#include <cstdint>
#include <string_view>

namespace zu {

struct FramePart {
    char Mode;             // 'A' text line, 'B' fixed number of bytes, 'N' nothing (replies only)
    char Terminator[5];    // line end of mode 'A', up to 4 characters, zero-terminated
    std::uint16_t Count;   // number of bytes of mode 'B'

    std::string_view TerminatorText() const {
        std::size_t length = 0;
        while (length < 4 && Terminator[length] != '\0') ++length;
        return {Terminator, length};
    }
};

struct CommandFormat {
    FramePart Send;
    FramePart Reply;
};

}  // namespace zu
