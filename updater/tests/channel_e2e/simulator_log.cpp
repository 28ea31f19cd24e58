/*
 * Parses the instrument simulator's record file into one record per TCP connection, keyed by
 * connection id. Each header line may be followed by a raw payload of n bytes and one separator
 * byte. The cursor has to skip that payload exactly, because payloads can contain newlines. Only
 * connections whose local end is the given address on port 2010 are returned, in ascending id
 * order. NetlabFile builds the Wine drive-Z path of a scratch file from NETLAB_DIR.
 */
#include "tests/channel_e2e/simulator_log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace zu::channel_e2e {

std::string NetlabFile(const std::string& relative) {
    const char* dir = std::getenv("NETLAB_DIR");
    // With NETLAB_DIR unset the path is just "Z:" plus "/" plus relative, before the slashes are
    // turned into backslashes.
    std::string path = std::string("Z:") + (dir ? dir : "") + "/" + relative;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::vector<SimulatedConnection> ConnectionsTo(const std::string& logPath, const std::string& instrumentAddress) {
    std::ifstream file(logPath, std::ios::binary);
    // A missing file reads as an empty log, which yields no connections rather than an error.
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::map<unsigned, SimulatedConnection> byId;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t end = log.find('\n', at);
        // A final line without a newline is ignored.
        if (end == std::string::npos) break;
        std::istringstream head(log.substr(at, end - at));
        at = end + 1;
        std::string kind;
        head >> kind;
        if (kind == "udp") {
            std::string local, peer;
            std::size_t n = 0;
            head >> local >> peer >> n;
            // UDP payloads are skipped by length plus the separator byte, so the cursor lands on
            // the next header.
            at += n + 1;
            continue;
        }
        unsigned id = 0;
        head >> id;
        // operator[] creates the record the first time an id appears, so every line with that id
        // lands in the same record.
        SimulatedConnection& connection = byId[id];
        connection.id = id;
        if (kind == "tcp-open") {
            head >> connection.local;
        } else if (kind == "tcp-data" || kind == "tcp-sent") {
            std::size_t n = 0;
            head >> n;
            const std::string bytes = log.substr(at, n);
            at += n + 1;
            if (kind == "tcp-data") {
                connection.received += bytes;
            } else {
                connection.sentWrites.push_back(bytes);
            }
        } else if (kind == "tcp-close") {
            head >> connection.closed;
        }
    }
    std::vector<SimulatedConnection> connections;
    for (auto& [id, connection] : byId) {
        // Connections to any port other than 2010 are dropped.
        if (connection.local == instrumentAddress + ":2010") connections.push_back(std::move(connection));
    }
    return connections;
}

}  // namespace zu::channel_e2e
