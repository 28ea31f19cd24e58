// The ICMP echo check that keeps a connect to an absent instrument from
// waiting for the socket's own connect time-out.
#pragma once

#include <winsock2.h>

namespace zu {

// Loads the echo functions once per process ("iphlpapi.dll", else
// "icmp.dll"); later calls do nothing.
void LoadEchoLibrary();

// True when the address (network byte order) answers one echo request
// within 1000 ms, or when no echo function is available to ask with.
bool AnswersEcho(u_long address);

}  // namespace zu
