// Time-of-day labels: a value in seconds written as hours, minutes and
// seconds. The value is rounded to the precision first and only then split
// into its parts, so 59.96 s at one decimal is a whole minute, and the sign
// is taken off before anything else, so -90 s is -1:30.
#pragma once
#include <string>

namespace lmc32 {

namespace TimeFormat {
inline constexpr int HoursMinutesSeconds = 1;
inline constexpr int HoursMinutes = 2;
inline constexpr int MinutesSeconds = 4;
}  // namespace TimeFormat

// Decimals of the seconds are clamped to 0..kMaxTimePrecision.
inline constexpr int kMaxTimePrecision = 9;

// The text of a time or date that cannot be represented.
inline constexpr const char* kUnrepresentableTime = "****";

// 3725.5 s with one decimal: "1:02:05.5" (format 1), "1:02" (2),
// "62:05.5" (4). A value beyond 2^63 seconds, or not a number, gives
// kUnrepresentableTime. A format not listed gives only the sign.
std::string TimeText(double seconds, int precision, int timeFormat);

}  // namespace lmc32
