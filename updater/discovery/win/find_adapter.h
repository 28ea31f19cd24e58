// Which of the PC's adapters reaches a given instrument: the discovery
// exchange on every adapter until the instrument answers on one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zu {

struct AdapterSearchHooks {
    std::function<void(const std::wstring&)> WriteLine;  // progress lines for the log
    std::function<void(const std::wstring&)> Warn;       // read errors and malformed replies
    std::function<void()> Pump;                          // keeps the window serviced
    std::function<std::wstring(const std::wstring&)> Translate;
};

// The address (network byte order) of the first adapter on which the device
// answered, 0 when none did; `adapterAddress` gets it as dotted text. A null
// device address takes the first device that answers. The exclusion list
// does not apply: the user names the device, not the adapter.
std::uint32_t FindAdapterForDevice(const char* deviceAddress, std::string* adapterAddress,
                                   const AdapterSearchHooks& hooks);

}  // namespace zu
