// HMI packages unpacked into a folder of their own on a real file system,
// their inventory and the folder's removal.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "common/language_table.h"
#include "hmi/win/package_folder.h"

namespace zu {
namespace {

namespace fs = std::filesystem;

// Test packages are read from the zip subfolder of the folder named by ZU_UPDATER_TEST_DATA.
std::wstring FixturePath(const char* name) {
    return fs::path(std::string(ZU_UPDATER_TEST_DATA) + "/zip/" + name).wstring();
}

class PackageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The static is set on the first SetUp only, so later tests, which point TMP into temp_ or
        // below it, still build temp_ in the real temporary folder.
        static const fs::path base = fs::temp_directory_path();  // before any test points TMP elsewhere
        temp_ = base / "zu_package_folder";
        fs::remove_all(temp_);
        fs::create_directories(temp_);
        // The unpacked folder is created under the folder TMP names, so every unpacked file lands
        // inside temp_, which TearDown removes.
        SetEnvironmentVariableW(L"TMP", temp_.wstring().c_str());
        // The log hooks record each line and translate it through language_, so a test can switch
        // language before calling Unzip.
        log_.WriteLine = [this](const std::wstring& line) { lines_.push_back(line); };
        log_.Translate = [this](const std::wstring& key) { return Translate(language_, key); };
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(temp_, ignored);
    }

    // Whatever is left in the temporary folder.
    std::vector<std::wstring> TempEntries() {
        std::vector<std::wstring> names;
        for (const auto& entry : fs::recursive_directory_iterator(temp_)) names.push_back(entry.path().wstring());
        return names;
    }

    fs::path temp_;
    WindowsPackageFolder folder_;
    PackageLog log_;
    std::vector<std::wstring> lines_;
    LanguageId language_ = LanguageEnglish;
};

TEST_F(PackageFolder, PackageIsUnpackedCountedAndRemoved) {
    const UnzipOutcome outcome = folder_.Unzip(FixturePath("package.zip"), log_);
    ASSERT_TRUE(outcome.Ok);
    EXPECT_EQ(fs::path(outcome.Folder).parent_path(), temp_);
    // rfind with position 0 is a prefix test: the folder's name must start with "RHW".
    EXPECT_EQ(fs::path(outcome.Folder).filename().wstring().rfind(L"RHW", 0), 0u);
    EXPECT_EQ(lines_, (std::vector<std::wstring>{L"Unzip upload files", L"Unzip upload files done"}));
    EXPECT_EQ(fs::file_size(fs::path(outcome.Folder) / "docs" / "readme.txt"), 9u);

    // Only the panel's files directly in the folder, with their type codes.
    std::map<std::wstring, std::pair<std::uint64_t, int>> inventory;
    for (const UploadFile& file : folder_.Inventory(outcome.Folder)) {
        inventory[file.Name] = {file.Size, file.TypeCode};
        EXPECT_EQ(file.Path, outcome.Folder + L"\\" + file.Name);
    }
    EXPECT_EQ(inventory, (std::map<std::wstring, std::pair<std::uint64_t, int>>{
                             {L"lan_a.bin", {1000, 4}},
                             {L"LAN2.BIN", {5000, 4}},
                             {L"devlan.ini", {21, 4}},
                             {L"logo.bmp", {300, 4}},
                             {L"screen.xbf", {300000, 7}},
                             {L"gr\u00F6\u00DFe.bmp", {10, 4}},
                         }));

    lines_.clear();
    folder_.RemoveFolder(outcome.Folder, log_);
    EXPECT_EQ(lines_, std::vector<std::wstring>{L"Temp directory removed"});
    // Removal is recursive: the docs subfolder goes as well, leaving temp_ empty.
    EXPECT_TRUE(TempEntries().empty());  // the sub-folder too, and no placeholder file
}

TEST_F(PackageFolder, PackagesThatCannotBeUnpackedWholeLeaveNothingBehind) {
    struct Case {
        const char* package;
        const wchar_t* line;
    };
    // Names that climb out with "../" or backslashes, absolute names and drive letters are all
    // refused; a missing package is reported as not a ZIP file.
    const Case cases[] = {
        {"climbs.zip", L"Error unzip upload files - File name outside the package folder"},
        {"climbs-backslash.zip", L"Error unzip upload files - File name outside the package folder"},
        {"absolute.zip", L"Error unzip upload files - File name outside the package folder"},
        {"drive.zip", L"Error unzip upload files - File name outside the package folder"},
        {"bad-crc.zip", L"Error unzip upload files - ZIP file damaged"},
        {"truncated.zip", L"Error unzip upload files - Not a ZIP file"},
        {"not-a-zip.zip", L"Error unzip upload files - Not a ZIP file"},
        {"no-such-package.zip", L"Error unzip upload files - Not a ZIP file"},
    };
    for (const Case& c : cases) {
        lines_.clear();
        const UnzipOutcome outcome = folder_.Unzip(FixturePath(c.package), log_);
        EXPECT_FALSE(outcome.Ok) << c.package;
        EXPECT_TRUE(outcome.Folder.empty()) << c.package;
        EXPECT_EQ(lines_, (std::vector<std::wstring>{L"Unzip upload files", c.line})) << c.package;
        // Each failing package must leave no folder or file behind, not even part of the unpacked
        // content.
        EXPECT_TRUE(TempEntries().empty()) << c.package;
    }
    // One level above temp_, outside the folder the test cleans, no evil.bin may have been
    // written.
    EXPECT_FALSE(fs::exists(temp_.parent_path() / "evil.bin"));
}

TEST_F(PackageFolder, LinesAreInTheUsersLanguageAndAMissingTemporaryFolderIsReported) {
    language_ = LanguageGerman;
    // TMP now names a folder that does not exist, so no unpacked folder can be made and the
    // failure line comes out in German through the Translate hook.
    SetEnvironmentVariableW(L"TMP", (temp_ / "missing").wstring().c_str());
    const UnzipOutcome outcome = folder_.Unzip(FixturePath("package.zip"), log_);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(lines_, (std::vector<std::wstring>{
                          L"Upload-Dateien entpacken",
                          L"Fehler beim Entpacken der Upload-Dateien - Tempor\u00E4res Verzeichnis konnte nicht "
                          L"erstellt werden"}));
    lines_.clear();
    // An empty folder path is never removed (it would name a drive's root).
    folder_.RemoveFolder(L"", log_);
    EXPECT_EQ(lines_, std::vector<std::wstring>{L"FEHLER: Tempor\u00E4res Verzeichnis konnte nicht entfernt werden"});
}

}  // namespace
}  // namespace zu
