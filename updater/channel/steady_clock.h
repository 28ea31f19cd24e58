// The system's monotonic clock in milliseconds.
#pragma once

#include <chrono>

#include "channel/byte_stream.h"

namespace zu {

// Implements Clock with steady_clock, which never goes back. Differences between two NowMs values
// therefore stay correct when the system time is changed.
class SteadyClock : public Clock {
public:
    std::uint64_t NowMs() override {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    }
};

}  // namespace zu
