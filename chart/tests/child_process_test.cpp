// Behaviour that ends the process or depends on how the library was
// loaded, observed from a child host.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/child_host.h"

namespace {

// The test expects exit code 73 and exactly one box, whose text carries a fixed address.
TEST(ChildHost, CriticalErrorShowsItsBoxAndExitsWithTheCode) {
    const ChildRun run = RunChild(L"critical");
    EXPECT_EQ(run.exitCode, 73u);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].first, L"CRITICAL ERROR");
    EXPECT_EQ(run.boxes[0].second, L"Division by zero at 00401000\nYour program will terminate !");
}

// Even with messages turned off, a single critical box appears and the process exits with 50.
TEST(ChildHost, WithMessagesOffCodes48To63BecomeCritical) {
    const ChildRun run = RunChild(L"silent-serious");
    EXPECT_EQ(run.exitCode, 50u);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].first, L"CRITICAL ERROR");
    EXPECT_EQ(run.boxes[0].second, L"Cannot create window \nYour program will terminate !");
}

TEST(ChildHost, WrongRealSizeIsReportedByInitTop) {
    const struct {
        const wchar_t* scenario;
        const wchar_t* text;
    } cases[] = {
        {L"realsize4", L"Library with wrong realtype DOUBLE\nYour program will terminate !"},
        {L"realsize2", L"Library with wrong realtype FLOAT\nYour program will terminate !"},
    };
    // Both scenarios expect exit code 69, each with its own text.
    for (const auto& c : cases) {
        const ChildRun run = RunChild(c.scenario);
        EXPECT_EQ(run.exitCode, 69u);
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].second, c.text);
    }
}

TEST(ChildHost, FaultWhileBuildingAPageIsReportedAsCriticalError) {
    // The address width follows this test's pointer size, 16 hex digits in a 64-bit build and 8 in
    // a 32-bit one, so the child must be built the same way.
    const std::wstring pointer = sizeof(void*) == 8 ? L"[0-9A-F]{16}" : L"[0-9A-F]{8}";
    const struct {
        const wchar_t* scenario;
        DWORD code;
        std::wstring pattern;
    } cases[] = {
        {L"faulting-builder", 71,
         L"Error building a graph - access violation at " + pointer + L"\nYour program will terminate !"},
        {L"dividing-builder", 73, L"Division by zero at " + pointer + L"\nYour program will terminate !"},
    };
    for (const auto& c : cases) {
        const ChildRun run = RunChild(c.scenario);
        EXPECT_EQ(run.exitCode, c.code);
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].first, L"CRITICAL ERROR");
        // regex_match must cover the whole text. On failure, the text is narrowed character by
        // character for printing.
        EXPECT_TRUE(std::regex_match(run.boxes[0].second, std::wregex(c.pattern))) << std::string(
            run.boxes[0].second.begin(), run.boxes[0].second.end());
    }
}

std::string ReadFileText(const std::wstring& path) {
    // The file is read in binary mode so that \r\n stays intact for the regular expressions. The
    // path is narrowed character by character.
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(ChildHost, TraceLogFollowsTheSettingNextToTheLibrary) {
    const struct {
        const char* setting;
        bool logged;
    } cases[] = {{"On", true}, {"ON", true}, {"off", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(no file)");
        // A fresh copy for each case keeps one case's ini file and log away from the next.
        const std::wstring folder = PrivateCopyOfTheChildHost();
        if (c.setting) {
            std::ofstream ini(std::string(folder.begin(), folder.end()) + "drawapi.ini");
            ini << "[Logging]\r\nLMW_FUNCTIONS=" << c.setting << "\r\n";
        }
        const ChildRun run = RunChild(L"page-and-graph", folder);
        EXPECT_EQ(run.exitCode, 0u);
        // The log is named after the library's file name followed by drawapi.log, in the same
        // folder.
        const std::wstring log = folder + L"lmc32.dlldrawapi.log";
        const std::string text = ReadFileText(log);
        if (!c.logged) {
            EXPECT_EQ(GetFileAttributesW(log.c_str()), INVALID_FILE_ATTRIBUTES);
            continue;
        }
        const std::string stamp = "\\*\\*\\*\\*\\* [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}: ";
        // The whole log must consist of exactly these four entries in order. Each starts with a
        // blank line and a timestamp, and the last has no trailing line break.
        const std::regex expected("\r\n" + stamp + "BEGIN LMC32_InitPage\r\n" +  //
                                  "\r\n" + stamp + "END LMC32_InitPage\r\n" +    //
                                  "\r\n" + stamp + "BEGIN LMC32_InitGraph" +     //
                                  "\r\n" + stamp + "END LMC32_InitGraph");
        EXPECT_TRUE(std::regex_match(text, expected)) << text;
    }
}

TEST(ChildHost, PageCommandsOfMissingSubsystemsDoNothingButSaySoInTheTraceLog) {
    const std::wstring folder = PrivateCopyOfTheChildHost();
    {
        std::ofstream ini(std::string(folder.begin(), folder.end()) + "drawapi.ini");
        ini << "[Logging]\r\nLMW_FUNCTIONS=on\r\n";
    }
    const ChildRun run = RunChild(L"page-commands", folder);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_TRUE(run.boxes.empty());
    const std::string log = ReadFileText(folder + L"lmc32.dlldrawapi.log");
    std::vector<int> reported;
    // Each report gives a command number; the iterator collects them in log order, keeping
    // repeats.
    const std::regex line("\r\n    LMC32_PageCommand\r\n   page command ([0-9]+): [^\r\n]+ is not available");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        reported.push_back(std::stoi((*it)[1]));
    // The last 70 is the click on the selected graph's button; commands
    // without a selected graph wrote nothing.
    EXPECT_EQ(reported, (std::vector<int>{15, 50, 51, 70, 400, 401, 402, 403, 404, 405, 70})) << log;
}

}  // namespace
