#include "common/ini_text.h"

#include <gtest/gtest.h>

namespace zu {
namespace {

const std::wstring kFile =
    L"[SETTINGS]\r\n"
    L"  Language = Deutsch  \r\n"
    L"Quoted=\"with blanks \"\r\n"
    L"\r\n"
    L"[HMI]\r\n"
    L"SendBufferSize=1000\r\n"
    L"Empty=\r\n";

TEST(IniText, ValuesAreFoundWithoutRegardToCaseAndBlanks) {
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        std::optional<std::wstring> value;
    };
    const Case cases[] = {
        {L"SETTINGS", L"Language", L"Deutsch"},
        {L"settings", L"LANGUAGE", L"Deutsch"},
        {L"SETTINGS", L"Quoted", L"with blanks "},
        {L"HMI", L"SendBufferSize", L"1000"},
        {L"HMI", L"Empty", L""},
        {L"HMI", L"Language", std::nullopt},  // keys belong to their section
        {L"OTHER", L"Language", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(IniValue(kFile, c.section, c.key), c.value) << c.section << L"/" << c.key;
    EXPECT_EQ(IniValue(L"", L"SETTINGS", L"Language"), std::nullopt);
    // A last line without a line break still counts.
    EXPECT_EQ(IniValue(L"[A]\nx=1", L"A", L"x"), L"1");
}

TEST(IniText, SettingAValueKeepsEveryOtherLine) {
    // In place.
    EXPECT_EQ(IniWithValue(kFile, L"settings", L"language", L"Francais"),
              L"[SETTINGS]\r\nlanguage=Francais\r\nQuoted=\"with blanks \"\r\n\r\n[HMI]\r\nSendBufferSize=1000\r\nEmpty=\r\n");
    // A new key at the end of its section, before the blank line.
    EXPECT_EQ(IniWithValue(kFile, L"SETTINGS", L"AutoSearchDevices", L"1"),
              L"[SETTINGS]\r\n  Language = Deutsch  \r\nQuoted=\"with blanks \"\r\nAutoSearchDevices=1\r\n\r\n"
              L"[HMI]\r\nSendBufferSize=1000\r\nEmpty=\r\n");
    // A new section at the end, also after a last line without a break.
    EXPECT_EQ(IniWithValue(L"[A]\r\nx=1", L"B", L"y", L"2"), L"[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    EXPECT_EQ(IniWithValue(L"", L"SETTINGS", L"Last access", L"2026-12-11"), L"[SETTINGS]\r\nLast access=2026-12-11\r\n");
    // What was written is read back.
    const std::wstring written = IniWithValue(IniWithValue(L"", L"A", L"k", L"v1"), L"A", L"k", L"v2");
    EXPECT_EQ(written, L"[A]\r\nk=v2\r\n");
    EXPECT_EQ(IniValue(written, L"A", L"k"), L"v2");
}

}  // namespace
}  // namespace zu
