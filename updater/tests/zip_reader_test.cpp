/*
 * Tests ExtractZip and SafeEntryPath by feeding package bytes from fixture files through
 * MemorySource and recording everything the reader hands to MemorySink. Some tests patch fields of
 * one central directory record in memory before extracting. DirectoryRecord finds that record by
 * entry name. The sink notes folders, file contents, UTF-8 name flags and dropped files, so each
 * test can check both the returned ZipError and what reached the sink.
 */
#include "hmi/zip_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>

namespace zu {
namespace {

// Packages written by Python's zipfile (tests/data/zip/make-fixtures.py).
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(ZU_UPDATER_TEST_DATA) + "/zip/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MemorySource : public ZipSource {
public:
    explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) override {
        // The offset is checked first so that `size - offset` cannot wrap; writing `offset +
        // length > size` could overflow for huge values. A read that would run past the end fails
        // instead of copying a shorter range.
        if (offset > bytes_.size() || length > bytes_.size() - offset) return false;
        std::memcpy(buffer, bytes_.data() + offset, length);
        return true;
    }

private:
    std::string bytes_;
};

class MemorySink : public ZipSink {
public:
    bool MakeFolder(const std::string& path, bool) override {
        folders.push_back(path);
        return true;
    }
    bool BeginFile(const std::string& path, bool utf8) override {
        current = path;
        // A repeated entry name starts again from empty. Because `written` is reset here,
        // writeLimit applies to each file, not to the whole package.
        files[path].clear();
        utf8Names[path] = utf8;
        written = 0;
        return true;
    }
    bool Write(const std::uint8_t* bytes, std::size_t length) override {
        written += length;
        // Returns before appending, so bytes past the limit are never stored, and the reader sees
        // the failed write.
        if (written > writeLimit) return false;
        files[current].append(reinterpret_cast<const char*>(bytes), length);
        return true;
    }
    bool EndFile(bool complete) override {
        // An incomplete file is erased and listed in `dropped`, so tests can tell a discarded
        // entry from one that was never begun.
        if (!complete) {
            files.erase(current);
            dropped.push_back(current);
        }
        return true;
    }

    std::map<std::string, std::string> files;
    std::map<std::string, bool> utf8Names;
    std::vector<std::string> folders, dropped;
    std::string current;
    std::size_t written = 0, writeLimit = SIZE_MAX;
};

// Each call builds a new source, but the sink passed in keeps its earlier contents, as in the
// reuse at the end of the damaged-package test.
ZipError Extract(const std::string& bytes, MemorySink& sink) {
    MemorySource source(bytes);
    return ExtractZip(source, sink);
}

TEST(ZipReader, ExtractsStoredDeflatedAndFolderEntries) {
    MemorySink sink;
    ASSERT_EQ(Extract(Fixture("package.zip"), sink), ZipError::None);
    const std::map<std::string, std::size_t> sizes = {
        {"lan_a.bin", 1000}, {"LAN2.BIN", 5000},  {"devlan.ini", 21}, {"logo.bmp", 300},
        {"screen.xbf", 300000}, {"setup.ini", 5}, {"main.bin", 64},   {"notes.txt", 0},
        {"docs/readme.txt", 9}, {"gr\xC3\xB6\xC3\x9F" "e.bmp", 10}};
    ASSERT_EQ(sink.files.size(), sizes.size());
    for (const auto& [name, size] : sizes) EXPECT_EQ(sink.files[name].size(), size) << name;
    EXPECT_EQ(sink.files["devlan.ini"], "[LAN]\r\nIP=10.77.1.2\r\n");
    EXPECT_EQ(sink.files["docs/readme.txt"], "read me\r\n");
    // Only the explicit folder entry reaches MakeFolder; the folder of `docs/readme.txt` is
    // expected just once.
    EXPECT_EQ(sink.folders, std::vector<std::string>{"docs"});
    EXPECT_TRUE(sink.utf8Names["gr\xC3\xB6\xC3\x9F" "e.bmp"]);
    EXPECT_FALSE(sink.utf8Names["lan_a.bin"]);
}

TEST(ZipReader, TakesSizesAndOffsetsFromTheZip64Records) {
    for (const char* name : {"zip64.zip", "zip64-end.zip"}) {
        MemorySink sink;
        ASSERT_EQ(Extract(Fixture(name), sink), ZipError::None) << name;
        EXPECT_EQ(sink.files["first.bin"].size(), 150u) << name;
        EXPECT_EQ(sink.files["lan_big.bin"].size(), 70000u) << name;
    }
}

TEST(ZipReader, HostileNamesRefuseThePackageBeforeAnythingIsWritten) {
    for (const char* name : {"climbs.zip", "climbs-backslash.zip", "absolute.zip", "drive.zip", "device.zip"}) {
        MemorySink sink;
        EXPECT_EQ(Extract(Fixture(name), sink), ZipError::UnsafeName) << name;
        EXPECT_TRUE(sink.files.empty() && sink.folders.empty()) << name;
    }
}

TEST(ZipReader, DamagedPackagesAndOtherFilesAreReported) {
    struct Case {
        const char* name;
        ZipError error;
    };
    for (const Case& c : {Case{"bad-crc.zip", ZipError::Damaged}, Case{"bad-offset.zip", ZipError::Damaged},
                          Case{"truncated.zip", ZipError::NotAZip}, Case{"not-a-zip.zip", ZipError::NotAZip}}) {
        MemorySink sink;
        EXPECT_EQ(Extract(Fixture(c.name), sink), c.error) << c.name;
    }
    // The file whose data does not match its checksum is dropped, not kept.
    MemorySink sink;
    Extract(Fixture("bad-crc.zip"), sink);
    EXPECT_EQ(sink.dropped, std::vector<std::string>{"lan_a.bin"});
    EXPECT_EQ(sink.files.count("lan_a.bin"), 0u);
    // Empty input has no end record to find, so it is reported as NotAZip.
    EXPECT_EQ(Extract("", sink), ZipError::NotAZip);
}

// Offset of the directory record of an entry, found by its name.
std::size_t DirectoryRecord(const std::string& zip, const std::string& name) {
    // Walks the central directory signatures and compares the name that starts 46 bytes into each
    // record, the fixed header length in the zip format. Returns npos when no record has that
    // name.
    std::size_t at = zip.find("PK\x01\x02");
    while (at != std::string::npos && zip.compare(at + 46, name.size(), name) != 0) at = zip.find("PK\x01\x02", at + 4);
    return at;
}

TEST(ZipReader, DataLongerThanItsDirectoryEntrySaysIsNeverWrittenPastIt) {
    std::string zip = Fixture("package.zip");
    const std::size_t record = DirectoryRecord(zip, "LAN2.BIN");
    ASSERT_NE(record, std::string::npos);
    // Overwrites the little-endian uncompressed-size field at record offset 24 with 100, while the
    // stored data still holds 5000 bytes. The reader must notice the excess rather than trust the
    // data.
    zip[record + 24] = 100, zip[record + 25] = 0, zip[record + 26] = 0, zip[record + 27] = 0;  // 100 bytes
    MemorySink sink;
    EXPECT_EQ(Extract(zip, sink), ZipError::Damaged);
    // Allows at most one 64 KiB chunk to be written before the excess is detected.
    EXPECT_LE(sink.written, 64u * 1024);  // at most the one chunk that showed the excess
    EXPECT_EQ(sink.files.count("LAN2.BIN"), 0u);
}

TEST(ZipReader, EncryptedEntriesAreNotSupported) {
    std::string zip = Fixture("package.zip");
    const std::size_t record = DirectoryRecord(zip, "logo.bmp");
    ASSERT_NE(record, std::string::npos);
    // Sets bit 0 of the general-purpose flag word at record offset 8, the zip encryption bit.
    zip[record + 8] |= 1;
    MemorySink sink;
    EXPECT_EQ(Extract(zip, sink), ZipError::Unsupported);
    EXPECT_TRUE(sink.files.empty());
}

TEST(ZipReader, AFailingSinkEndsTheExtraction) {
    MemorySink sink;
    // The package holds files far larger than 2000 bytes, for example LAN2.BIN at 5000, so one of
    // their writes fails.
    sink.writeLimit = 2000;
    EXPECT_EQ(Extract(Fixture("package.zip"), sink), ZipError::WriteFailed);
}

TEST(ZipReader, SafeEntryPaths) {
    struct Case {
        const char* name;
        const char* path;  // null: refused
    };
    // Backslashes become slashes, and a trailing slash marks a folder whose path loses it. Device
    // names are refused even with an extension or inside a folder, while a longer name such as
    // console.bin passes. Trailing dots or spaces, colons, control characters, wildcards, empty
    // segments and `.`/`..` segments are all refused.
    const Case cases[] = {
        {"a.bin", "a.bin"},           {"dir/a.bin", "dir/a.bin"},  {"dir\\a.bin", "dir/a.bin"},
        {"dir/", "dir"},              {"../a.bin", nullptr},       {"dir/../../a.bin", nullptr},
        {"dir/../a.bin", nullptr},    {"./a.bin", nullptr},        {"/a.bin", nullptr},
        {"\\a.bin", nullptr},         {"C:a.bin", nullptr},        {"C:\\a.bin", nullptr},
        {"a.bin:stream", nullptr},    {"dir//a.bin", nullptr},     {"", nullptr},
        {"CON", nullptr},             {"nul.txt", nullptr},        {"dir/com1.bin", nullptr},
        {"console.bin", "console.bin"}, {"a.bin.", nullptr},       {"a.bin ", nullptr},
        {"a\x01.bin", nullptr},       {"a?.bin", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> path = SafeEntryPath(c.name);
        if (c.path) {
            EXPECT_EQ(path, std::optional<std::string>(c.path)) << c.name;
        } else {
            EXPECT_EQ(path, std::nullopt) << c.name;
        }
    }
}

}  // namespace
}  // namespace zu
