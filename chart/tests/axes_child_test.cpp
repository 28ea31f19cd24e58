// Scale and conversion errors that are critical end the host's process
// after their message: observed from a child host.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/child_host.h"

namespace {

TEST(AxesChildHost, CriticalScaleErrorsEndTheProcessWithTheirCode) {
    const struct {
        const wchar_t* scenario;
        DWORD code;
        const wchar_t* text;
    } cases[] = {
        {L"bad-graph-conversion", 65, L"Bad graph descriptor\nYour program will terminate !"},
        {L"axis-without-plot-area", 67, L"Plotting area not defined\nYour program will terminate !"},
        {L"equal-scale-ends", 68, L"Error in plotting area scaling\nYour program will terminate !"},
    };
    for (const auto& c : cases) {
        const ChildRun run = RunChild(c.scenario);
        EXPECT_EQ(run.exitCode, c.code) << c.code;
        ASSERT_EQ(run.boxes.size(), 1u) << c.code;
        EXPECT_EQ(run.boxes[0].first, L"CRITICAL ERROR");
        EXPECT_EQ(run.boxes[0].second, c.text);
    }
}

}  // namespace
