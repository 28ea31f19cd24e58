// Results of a reply read or a command exchange with an instrument.
#pragma once

#include <cstdint>

namespace zu {

inline constexpr std::uint32_t kReplyReceived = 0;
inline constexpr std::uint32_t kCommandNotSent = 0x48010021;
inline constexpr std::uint32_t kReplyTimedOut = 0x48020021;
inline constexpr std::uint32_t kNotConnected = 0x48018000;
// The instrument answered "F051" to an exchange with the continuation flag.
inline constexpr std::uint32_t kContinuationRequested = 0x28018000;

// Connect's LastError when the device did not answer the echo request.
inline constexpr int kNoEchoReply = 41;

// Socket error numbers the framing itself reports.
inline constexpr int kSocketTimedOut = 10060;      // a send that made no progress in time
inline constexpr int kSocketNameTooLong = 10063;   // a host name longer than the connector holds
inline constexpr int kSocketPeerClosed = 10101;    // the instrument ended the connection

}  // namespace zu
