/*
 * Checks which file names are accepted for a controller and device type, and the open-dialog
 * filter and default extension for each controller. Controllers 1 to 4 have dialog settings, 0 and
 * 5 are unsupported, and controller 3 takes any file.
 */
#include "firmware/upload_file_choice.h"

#include <gtest/gtest.h>

namespace zu {
namespace {

TEST(UploadFileChoice, FirmwareNamesMustFitControllerAndDeviceType) {
    // The options are set by position, and the cases show what they relax: with the first flag
    // false the name is not matched to the device type, with the second true even a wrong
    // extension passes, yet controller 5 is refused under any options.
    const FileCheckOptions strict{true, false}, noTypeCheck{false, false}, noCheck{true, true};
    struct Case {
        int controller, deviceType;
        const wchar_t* name;
        FileCheckOptions options;
        bool accepted;
    };
    // Extensions match without regard to case (.I00, .BIN) but must be the whole last suffix, so
    // ".bin.txt" and ".binx" fail; device type 0 means none is selected and fails the strict
    // check.
    const Case cases[] = {
        {1, 1, L"TNZu-V1_3.12.bin", strict, true},
        {1, 1, L"TNZuR-V1_3.12.bin", strict, false},  // the fifth character differs
        {1, 1, L"TNZuR-V1_3.12.bin", noTypeCheck, true},
        {2, 5, L"tnzur-v2.I00", strict, true},
        {2, 3, L"KestoZu-V2.bin", strict, false},  // µC2 takes .i00 only
        {2, 3, L"KestoZu-V2.bin", noCheck, true},
        {1, 3, L"KestoZu-V1.bin.txt", strict, false},
        {1, 3, L"KestoZu-V1.binx", strict, false},
        {2, 6, L"TNZuRAir-V2_1.i00", strict, true},
        {2, 6, L"TNZuRAir-V1_1.i00", strict, false},  // the µC1 prefix
        {4, 5, L"KestoZuAir-V3.bin", strict, false},  // no third controller on this type
        {4, 5, L"KestoZuAir-V3.bin", noTypeCheck, true},
        {4, 3, L"KestoZuAir-V3.bin", strict, true},
        {4, 4, L"KestoZu-V3_2.BIN", strict, true},
        {4, 4, L"KestoZu-V2.bin", strict, false},
        {1, 0, L"TNZu-V1.bin", strict, false},  // nothing selected
        {1, 0, L"TNZu-V1.bin", noTypeCheck, true},
        {1, 7, L"TNZu-V1.bin", strict, false},
        {3, 0, L"anything.txt", strict, true},  // the HMI package takes any file
        {5, 1, L"TNZu-V1.bin", noCheck, false},  // no such controller
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UploadFileAccepted(c.controller, c.deviceType, c.name, c.options), c.accepted)
            << c.controller << " " << c.deviceType << " " << c.name;
    }
}

TEST(UploadFileChoice, DialogSettingsPerController) {
    // Filters are description and pattern pairs, each ended by '|', including the last one.
    EXPECT_STREQ(UploadDialogFor(1).Filter, L"Firmware (*.bin)|*.bin|");
    EXPECT_STREQ(UploadDialogFor(2).DefaultExtension, L"i00");
    EXPECT_STREQ(UploadDialogFor(3).Filter, L"HMI-File (*.zip)|*.zip|All files (*.*)|*.*|");
    EXPECT_STREQ(UploadDialogFor(3).DefaultExtension, L"");
    EXPECT_STREQ(UploadDialogFor(4).DefaultExtension, L"bin");
    EXPECT_FALSE(UploadDialogFor(0).Supported);
    EXPECT_FALSE(UploadDialogFor(5).Supported);
}

}  // namespace
}  // namespace zu
