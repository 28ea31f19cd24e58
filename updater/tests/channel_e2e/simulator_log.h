// Reads the record file of tools/instrument-sim (see its recorder.h): what
// each TCP connection received and sent, and how it ended.
#pragma once

#include <string>
#include <vector>

namespace zu::channel_e2e {

struct SimulatedConnection {
    unsigned id = 0;
    std::string local;     // ADDRESS:PORT of the instrument
    std::string received;  // every byte, in order
    std::vector<std::string> sentWrites;  // one entry per write
    std::string closed;    // "peer-closed", "peer-reset", "reset-by-instrument" or empty
};

// The Windows path of a file in the private network's scratch directory
// (NETLAB_DIR, seen through Wine's drive Z:); relative uses "/".
std::string NetlabFile(const std::string& relative);

// The connections to an instrument address, in the order they were opened.
std::vector<SimulatedConnection> ConnectionsTo(const std::string& logPath, const std::string& instrumentAddress);

}  // namespace zu::channel_e2e
