/*
 * Unit tests that fix the exact output of the trace text helpers: the file paths beside the
 * module, the on and off parse, and the layout, character for character, of the three record
 * kinds.
 */
#include "frame/trace_text.h"

#include <gtest/gtest.h>

namespace lmc32 {
namespace {

TEST(TraceText, PathsLieNextToTheLibrary) {
    const TracePaths p = TracePathsForModule(u"C:\\Prog\\Chart\\LMC32.DLL");
    EXPECT_EQ(p.config, u"C:\\Prog\\Chart\\drawapi.ini");
    // The log name is built by appending to the module's full name, not by replacing the name.
    EXPECT_EQ(p.log, u"C:\\Prog\\Chart\\LMC32.DLLdrawapi.log");
    EXPECT_EQ(TracePathsForModule(u"C:lmc32.dll").config, u"C:drawapi.ini");
    EXPECT_EQ(TracePathsForModule(u"lmc32.dll").config, u"drawapi.ini");
}

TEST(TraceText, OnlyOnInAnyCaseSwitchesOn) {
    for (const char16_t* on : {u"on", u"ON", u"On", u"oN"}) EXPECT_TRUE(TraceSettingIsOn(on));
    // Leading and trailing spaces are not trimmed, so padded values stay off.
    for (const char16_t* off : {u"", u"off", u"1", u"yes", u" on", u"on "}) EXPECT_FALSE(TraceSettingIsOn(off));
}

TEST(TraceText, RecordsOfEachKind) {
    const TraceTime t{9, 5, 7, 42};
    EXPECT_EQ(TraceRecord(TraceKind::Begin, t, "LMC32_InitPage", ""), "\n***** 09:05:07.042: BEGIN LMC32_InitPage\n");
    EXPECT_EQ(TraceRecord(TraceKind::End, t, "LMC32_InitGraph", nullptr), "\n***** 09:05:07.042: END LMC32_InitGraph");
    // A plain record keeps the caller's own indent after its single leading space.
    EXPECT_EQ(TraceRecord(TraceKind::Plain, t, "   LMC32_InitPage", "   ERROR GetClientRect"),
              "\n    LMC32_InitPage\n   ERROR GetClientRect");
}

}  // namespace
}  // namespace lmc32
