// Bars thinner than a device pixel: thousands of them fall on each pixel
// column (or row, for horizontal bars), and drawing each costs as much as
// drawing the column. Consecutive bars of one colour on the same column are
// drawn as one bar from the furthest end to the furthest end: every bar
// covers its whole column, so the pixels are the same.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace lmc32::plots {

// A bar in device pixels, corners ordered.
struct DeviceBar {
    int32_t left, top, right, bottom;
    bool operator==(const DeviceBar&) const = default;
};

// Runs of consecutive bars on the same column (vertical bars) or row
// (horizontal ones) become one bar spanning all of them. Only for bars one
// pixel thin that all reach the base line: their union is then one
// unbroken bar, whatever the values.
std::vector<DeviceBar> MergeBarsOnColumns(std::span<const DeviceBar> bars, bool vertical);

}  // namespace lmc32::plots
