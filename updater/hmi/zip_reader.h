// Reads a ZIP package ourselves: the central directory (with ZIP64 sizes
// and offsets), stored and deflated entries, every CRC-32 checked. Names
// that would leave the destination folder make the whole package refused,
// so that a hostile package puts nothing on disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zu {

// The package's bytes, read at any offset.
class ZipSource {
public:
    virtual ~ZipSource() = default;
    virtual std::uint64_t Size() const = 0;
    // False when fewer than `length` bytes could be read.
    virtual bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) = 0;
};

// Where the entries go. Paths are relative, '/'-separated and already safe.
class ZipSink {
public:
    virtual ~ZipSink() = default;
    virtual bool MakeFolder(const std::string& path, bool utf8Name) = 0;
    virtual bool BeginFile(const std::string& path, bool utf8Name) = 0;
    virtual bool Write(const std::uint8_t* bytes, std::size_t length) = 0;
    // `complete` is false when the entry turned out damaged: the sink drops
    // what it has written.
    virtual bool EndFile(bool complete) = 0;
};

enum class ZipError {
    None,
    NotAZip,      // no end-of-directory record
    Damaged,      // records or data do not fit together, CRC mismatch
    Unsupported,  // encrypted entries, split archives, unknown methods
    UnsafeName,   // a name that leaves the folder or is no file name
    WriteFailed,  // the sink refused
};

struct ZipEntry {
    std::string Name;   // as stored
    std::string Path;   // the safe relative path
    bool Utf8Name = false;
    bool IsFolder = false;
    std::uint16_t Method = 0;
    std::uint16_t Flags = 0;
    std::uint32_t Crc32 = 0;
    std::uint64_t CompressedSize = 0;
    std::uint64_t UncompressedSize = 0;
    std::uint64_t LocalHeaderOffset = 0;
};

struct ZipDirectory {
    ZipError Error = ZipError::None;
    std::vector<ZipEntry> Entries;
};

// The central directory; every name is checked, any unsafe one refuses the
// package.
ZipDirectory ReadZipDirectory(ZipSource& source);

// Every entry into the sink, in directory order; the first failure ends it.
ZipError ExtractZip(ZipSource& source, ZipSink& sink);

// The relative path an entry name stands for, '/'-separated; nothing when
// it is absolute, names a drive, climbs with "..", holds a component that
// Windows would not take as written (".", trailing dots or blanks, reserved
// characters, control characters) or is empty. A trailing separator (a
// folder entry) is dropped.
std::optional<std::string> SafeEntryPath(std::string_view name);

// The English text of an error, a key of the language table.
const char* ZipErrorText(ZipError error);

}  // namespace zu
