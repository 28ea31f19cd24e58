/*
 * Checks how package file names are sorted for the panel: whether each name is accepted and the
 * type code it gets.
 */
#include "hmi/upload_file_class.h"

#include <gtest/gtest.h>

namespace zu {
namespace {

TEST(UploadFileClass, PanelFilesByNameAndExtension) {
    struct Case {
        const wchar_t* name;
        bool accepted;
        int typeCode;
    };
    // Case is ignored; lan*.bin, devlan.ini and .bmp give 4 and .xbf gives 7, judged by the last
    // extension, so "lan.bin.txt" fails; rejected names get 0.
    const Case cases[] = {
        {L"lan_a.bin", true, 4},  {L"LAN2.BIN", true, 4},   {L"devlan.ini", true, 4}, {L"DevLan.INI", true, 4},
        {L"logo.bmp", true, 4},   {L"screen.xbf", true, 7}, {L"setup.ini", false, 0}, {L"main.bin", false, 0},
        {L"notes.txt", false, 0}, {L"devlan2.ini", false, 0}, {L"bmp", false, 0},     {L"lan.bin.txt", false, 0},
        {L"panel.rwj", false, 0}, {L"panel.cfg", false, 0},
    };
    for (const Case& c : cases) {
        const UploadFileClass result = ClassifyUploadFile(c.name);
        EXPECT_EQ(result.Accepted, c.accepted) << c.name;
        EXPECT_EQ(result.TypeCode, c.typeCode) << c.name;
        EXPECT_EQ(result.SecondCode, 0) << c.name;
    }
}

}  // namespace
}  // namespace zu
