/*
 * Unpacks a ZIP archive read through a ZipSource into a ZipSink, working from the central
 * directory rather than scanning local headers. ExtractZip first calls ReadZipDirectory, which
 * finds the end record (following it to the ZIP64 end record when a field is saturated), then
 * walks every directory header. Each header becomes a ZipEntry with its ZIP64 extra fields
 * applied, and unsupported or unsafely named entries are refused before anything is written. Only
 * then does each entry reach the sink, in directory order: folders through MakeFolder, files
 * through ExtractFile, which locates the data behind the local header, copies or inflates it while
 * computing CRC-32, and closes the file with EndFile.
 */
#include "hmi/zip_reader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace zu {
namespace {

// Little-endian signatures that open each kind of ZIP record, as the ZIP format defines them.
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kZip64EndLocator = 0x07064b50;
constexpr std::uint32_t kZip64End = 0x06064b50;
constexpr std::uint32_t kDirectoryHeader = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
// Fixed parts of each record in bytes; the variable-length name, extra field and comment follow
// them. A comment is at most 0xFFFF bytes, which bounds how far from the file's end the end record
// can sit.
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kMaxCommentSize = 0xFFFF;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kDirectoryHeaderSize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
// Header ID of the ZIP64 extended-information block inside an entry's extra field.
constexpr std::uint16_t kZip64ExtraId = 0x0001;
// General-purpose flag bits: bit 0 marks an encrypted entry, bit 11 marks a name stored as UTF-8.
constexpr std::uint16_t kFlagEncrypted = 0x0001;
constexpr std::uint16_t kFlagUtf8 = 0x0800;
// The only compression methods accepted; any other method makes the package Unsupported.
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;
// Read and inflate chunk size, so memory per entry stays fixed whatever the entry's size.
constexpr std::size_t kChunk = 64 * 1024;

// ZIP stores multi-byte fields least significant byte first, so bytes 01 02 read as 0x0201.
// Callers must make sure every byte read lies inside their buffer.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint64_t U64(const std::uint8_t* p) { return U32(p) | static_cast<std::uint64_t>(U32(p + 4)) << 32; }

struct EndRecord {
    std::uint64_t entries = 0;
    std::uint64_t directorySize = 0;
    std::uint64_t directoryOffset = 0;
    // Later used as the upper bound that the central directory must end at or before.
    std::uint64_t position = 0;  // where the end records begin
};

// The last end-of-directory record whose comment reaches exactly to the end
// of the file (a record-like byte run inside a comment does not count).
std::optional<EndRecord> FindEndRecord(ZipSource& source, ZipError& error) {
    const std::uint64_t size = source.Size();
    if (size < kEndRecordSize) return std::nullopt;
    // Only the last 22 + 65535 bytes can hold the end record. A 100-byte file is read whole; a 1
    // MB file has only its last 65557 bytes read.
    const std::size_t tail = static_cast<std::size_t>(std::min<std::uint64_t>(size, kEndRecordSize + kMaxCommentSize));
    std::vector<std::uint8_t> bytes(tail);
    if (!source.ReadAt(size - tail, bytes.data(), tail)) return std::nullopt;
    // Scans backwards from the last offset where a whole 22-byte record fits, so the record
    // nearest the end wins; `at-- > 0` checks offset 0 and then stops without wrapping.
    for (std::size_t at = tail - kEndRecordSize + 1; at-- > 0;) {
        const std::uint8_t* p = bytes.data() + at;
        // A candidate at offset at with comment length c must end exactly at tail; e.g. tail 122,
        // c 100: only at 0 passes (0 + 22 + 100 = 122).
        if (U32(p) != kEndOfDirectory || at + kEndRecordSize + U16(p + 20) != tail) continue;
        EndRecord end;
        end.position = size - tail + at;
        // Disk numbers at bytes 4 and 6 must be zero, and the entries on this disk (byte 8) must
        // equal the total (byte 10), or the archive spans several files.
        if (U16(p + 4) != 0 || U16(p + 6) != 0 || U16(p + 8) != U16(p + 10)) {
            error = ZipError::Unsupported;  // split over several files
            return std::nullopt;
        }
        end.entries = U16(p + 10);
        end.directorySize = U32(p + 12);
        end.directoryOffset = U32(p + 16);
        // A field saturated at its 16- or 32-bit maximum means the real values are in the ZIP64
        // end record.
        const bool zip64 = end.entries == 0xFFFF || end.directorySize == 0xFFFFFFFF || end.directoryOffset == 0xFFFFFFFF;
        if (!zip64) return end;
        // The 20-byte ZIP64 locator sits directly before the end record and holds the ZIP64 end
        // record's offset at byte 8.
        std::array<std::uint8_t, kZip64LocatorSize> locator{};
        if (end.position < kZip64LocatorSize || !source.ReadAt(end.position - kZip64LocatorSize, locator.data(), locator.size()) ||
            U32(locator.data()) != kZip64EndLocator) {
            error = ZipError::Damaged;
            return std::nullopt;
        }
        const std::uint64_t recordOffset = U64(locator.data() + 8);
        std::array<std::uint8_t, kZip64EndSize> record{};
        // A ZIP64 end record said to lie beyond the end records, or lacking its signature, is
        // Damaged.
        if (recordOffset > end.position || !source.ReadAt(recordOffset, record.data(), record.size()) ||
            U32(record.data()) != kZip64End) {
            error = ZipError::Damaged;
            return std::nullopt;
        }
        // The ZIP64 record's own disk numbers must be zero as well.
        if (U32(record.data() + 16) != 0 || U32(record.data() + 20) != 0) {
            error = ZipError::Unsupported;
            return std::nullopt;
        }
        end.entries = U64(record.data() + 32);
        end.directorySize = U64(record.data() + 40);
        end.directoryOffset = U64(record.data() + 48);
        // position moves back to the ZIP64 end record, so ReadZipDirectory's bounds are checked
        // against it.
        end.position = recordOffset;
        return end;
    }
    // No signature with a matching comment length: the caller's preset NotAZip stays the error, as
    // it does for the short or unreadable file above.
    return std::nullopt;
}

// Fields that did not fit in 32 bits are in the ZIP64 extra field, in this
// order, each present only when its 32-bit field is all ones.
bool ApplyZip64Extra(const std::uint8_t* extra, std::size_t length, ZipEntry& entry, bool wantUncompressed,
                     bool wantCompressed, bool wantOffset) {
    // Walks the (id, size, data) blocks; a block whose size runs past length makes the entry
    // Damaged.
    for (std::size_t at = 0; at + 4 <= length;) {
        const std::uint16_t id = U16(extra + at);
        const std::uint16_t size = U16(extra + at + 2);
        if (at + 4 + size > length) return false;
        if (id == kZip64ExtraId) {
            const std::uint8_t* p = extra + at + 4;
            std::size_t left = size;
            // One 8-byte value per wanted field, in the fixed order uncompressed, compressed,
            // offset. If only the offset was saturated, the block's first 8 bytes are the offset.
            for (auto [wanted, field] : {std::pair{wantUncompressed, &entry.UncompressedSize},
                                         std::pair{wantCompressed, &entry.CompressedSize},
                                         std::pair{wantOffset, &entry.LocalHeaderOffset}}) {
                if (!wanted) continue;
                if (left < 8) return false;
                *field = U64(p);
                p += 8;
                left -= 8;
            }
            // The first ZIP64 block decides; any later blocks are not examined.
            return true;
        }
        at += 4 + size;
    }
    // No ZIP64 block at all is acceptable only when no field needed one.
    return !(wantUncompressed || wantCompressed || wantOffset);
}

// Compares the part before the first dot, ignoring case, so "NUL.txt" and "com1.log" are caught,
// while "com" and "console" pass.
bool IsReservedDeviceName(std::string_view component) {
    static constexpr std::string_view kNames[] = {"con", "prn", "aux", "nul"};
    std::string base(component.substr(0, component.find('.')));
    for (char& c : base) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view name : kNames)
        if (base == name) return true;
    return base.size() == 4 && (base.rfind("com", 0) == 0 || base.rfind("lpt", 0) == 0) && base[3] >= '0' &&
           base[3] <= '9';
}

// Refuses names Windows would alter or reject: empty, "." and "..", a trailing dot or blank,
// control characters, and reserved characters. ':' also rules out drive prefixes such as "C:".
bool IsSafeComponent(std::string_view component) {
    if (component.empty() || component == "." || component == "..") return false;
    if (component.back() == '.' || component.back() == ' ') return false;
    for (char c : component) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos) return false;
    }
    return !IsReservedDeviceName(component);
}

ZipError CopyStored(ZipSource& source, std::uint64_t offset, const ZipEntry& entry, ZipSink& sink, std::uint32_t& crc) {
    // Stored data is copied verbatim, so the two sizes must agree. crc is carried in from the
    // caller and updated chunk by chunk.
    if (entry.CompressedSize != entry.UncompressedSize) return ZipError::Damaged;
    std::vector<std::uint8_t> buffer(kChunk);
    for (std::uint64_t done = 0; done < entry.UncompressedSize;) {
        // E.g. 150000 bytes go as 65536, 65536 and 18928.
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, entry.UncompressedSize - done));
        if (!source.ReadAt(offset + done, buffer.data(), n)) return ZipError::Damaged;
        crc = static_cast<std::uint32_t>(crc32(crc, buffer.data(), static_cast<uInt>(n)));
        if (!sink.Write(buffer.data(), n)) return ZipError::WriteFailed;
        done += n;
    }
    return ZipError::None;
}

ZipError Inflate(ZipSource& source, std::uint64_t offset, const ZipEntry& entry, ZipSink& sink, std::uint32_t& crc) {
    z_stream stream{};
    // A negative window size selects raw deflate, since ZIP entry data carries no zlib header or
    // trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return ZipError::Damaged;
    std::vector<std::uint8_t> in(kChunk), out(kChunk);
    std::uint64_t consumed = 0, produced = 0;
    // Starts as Damaged; only a stream end with exactly the promised size turns it into None.
    ZipError error = ZipError::Damaged;
    for (;;) {
        // Input is refilled only once the previous chunk is used up, and never past
        // CompressedSize.
        if (stream.avail_in == 0) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, entry.CompressedSize - consumed));
            if (n == 0) break;  // the data ended before the stream did
            if (!source.ReadAt(offset + consumed, in.data(), n)) break;
            consumed += n;
            stream.next_in = in.data();
            stream.avail_in = static_cast<uInt>(n);
        }
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Any other status, such as a data or buffer error, leaves the result Damaged.
        if (status != Z_OK && status != Z_STREAM_END) break;
        const std::size_t n = out.size() - stream.avail_out;
        produced += n;
        // More than the directory promised: never write past the promise.
        if (produced > entry.UncompressedSize) break;
        crc = static_cast<std::uint32_t>(crc32(crc, out.data(), static_cast<uInt>(n)));
        if (n > 0 && !sink.Write(out.data(), n)) {
            error = ZipError::WriteFailed;
            break;
        }
        // A stream end after fewer bytes than promised is Damaged as well.
        if (status == Z_STREAM_END) {
            if (produced == entry.UncompressedSize) error = ZipError::None;
            break;
        }
    }
    // Reached on every path after a successful init, so zlib's state is always released.
    inflateEnd(&stream);
    return error;
}

ZipError ExtractFile(ZipSource& source, const ZipEntry& entry, ZipSink& sink) {
    std::array<std::uint8_t, kLocalHeaderSize> local{};
    if (!source.ReadAt(entry.LocalHeaderOffset, local.data(), local.size()) || U32(local.data()) != kLocalHeader) {
        return ZipError::Damaged;
    }
    // Data begins after the 30-byte local header plus the local name and extra lengths (bytes 26
    // and 28), which may differ from the directory's; e.g. offset 0, name 8, extra 0 puts data at
    // 38.
    const std::uint64_t data = entry.LocalHeaderOffset + kLocalHeaderSize + U16(local.data() + 26) + U16(local.data() + 28);
    // Written as a subtraction so that a huge size cannot wrap the sum and slip past the source's
    // end.
    if (data > source.Size() || entry.CompressedSize > source.Size() - data) return ZipError::Damaged;
    // Opened only after the header checks pass, so a bad header creates no file.
    if (!sink.BeginFile(entry.Path, entry.Utf8Name)) return ZipError::WriteFailed;
    // zlib's starting CRC value, which CopyStored or Inflate then extends.
    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
    ZipError error = entry.Method == kMethodStored ? CopyStored(source, data, entry, sink, crc)
                                                   : Inflate(source, data, entry, sink, crc);
    // The CRC is known only after all data has reached the sink, so a mismatch is handled through
    // EndFile(false) below.
    if (error == ZipError::None && crc != entry.Crc32) error = ZipError::Damaged;
    // EndFile is called on every path once BeginFile succeeded; an earlier error is kept, and a
    // good file the sink cannot close becomes WriteFailed.
    const bool ended = sink.EndFile(error == ZipError::None);
    if (error == ZipError::None && !ended) error = ZipError::WriteFailed;
    return error;
}

}  // namespace

std::optional<std::string> SafeEntryPath(std::string_view name) {
    std::string path(name);
    // Backslashes count as separators too, so "a\..\b" is checked as "a/../b". One trailing
    // separator is dropped; a leading one refuses the name.
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!path.empty() && path.back() == '/') path.pop_back();
    if (path.empty() || path.front() == '/') return std::nullopt;
    // Checks each component; the empty one left by "//" fails, so "a//b" is refused, and
    // "data/../x" fails at "..".
    for (std::size_t begin = 0;;) {
        const std::size_t end = path.find('/', begin);
        if (!IsSafeComponent(std::string_view(path).substr(begin, end == std::string::npos ? end : end - begin))) {
            return std::nullopt;
        }
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return path;
}

ZipDirectory ReadZipDirectory(ZipSource& source) {
    ZipDirectory directory;
    // Stays NotAZip unless FindEndRecord records another error.
    ZipError endError = ZipError::NotAZip;
    const std::optional<EndRecord> end = FindEndRecord(source, endError);
    if (!end) {
        directory.Error = endError;
        return directory;
    }
    // The directory must end at or before the end records, and each entry needs at least 46 bytes,
    // so a 460-byte directory may claim at most 10 entries; this ties the allocation and loop
    // count to the file's real size.
    if (end->directoryOffset > end->position || end->directorySize > end->position - end->directoryOffset ||
        end->entries > end->directorySize / kDirectoryHeaderSize) {
        directory.Error = ZipError::Damaged;
        return directory;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end->directorySize));
    if (!bytes.empty() && !source.ReadAt(end->directoryOffset, bytes.data(), bytes.size())) {
        directory.Error = ZipError::Damaged;
        return directory;
    }
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < end->entries; ++i) {
        if (at + kDirectoryHeaderSize > bytes.size() || U32(bytes.data() + at) != kDirectoryHeader) {
            directory.Error = ZipError::Damaged;
            return directory;
        }
        const std::uint8_t* p = bytes.data() + at;
        // Name, extra and comment lengths at bytes 28, 30 and 32 must all fit inside the directory
        // read.
        const std::size_t nameLength = U16(p + 28), extraLength = U16(p + 30), commentLength = U16(p + 32);
        if (at + kDirectoryHeaderSize + nameLength + extraLength + commentLength > bytes.size()) {
            directory.Error = ZipError::Damaged;
            return directory;
        }
        ZipEntry entry;
        entry.Flags = U16(p + 8);
        entry.Method = U16(p + 10);
        entry.Crc32 = U32(p + 16);
        entry.CompressedSize = U32(p + 20);
        entry.UncompressedSize = U32(p + 24);
        entry.LocalHeaderOffset = U32(p + 42);
        entry.Utf8Name = (entry.Flags & kFlagUtf8) != 0;
        entry.Name.assign(reinterpret_cast<const char*>(p + kDirectoryHeaderSize), nameLength);
        // A saturated 32-bit field is replaced from the ZIP64 extra field; if that field is
        // missing or short, the entry is Damaged.
        if (!ApplyZip64Extra(p + kDirectoryHeaderSize + nameLength, extraLength, entry,
                             entry.UncompressedSize == 0xFFFFFFFF, entry.CompressedSize == 0xFFFFFFFF,
                             entry.LocalHeaderOffset == 0xFFFFFFFF)) {
            directory.Error = ZipError::Damaged;
            return directory;
        }
        // Byte 34 is the disk on which the entry starts; anything but zero means a split archive.
        if ((entry.Flags & kFlagEncrypted) || (entry.Method != kMethodStored && entry.Method != kMethodDeflated) ||
            U16(p + 34) != 0) {
            directory.Error = ZipError::Unsupported;
            return directory;
        }
        const std::optional<std::string> path = SafeEntryPath(entry.Name);
        if (!path) {
            directory.Error = ZipError::UnsafeName;
            return directory;
        }
        entry.Path = *path;
        // Judged from the stored name, so a name ending in '\' counts as a folder too.
        entry.IsFolder = !entry.Name.empty() && (entry.Name.back() == '/' || entry.Name.back() == '\\');
        if (entry.IsFolder && entry.UncompressedSize != 0) {
            directory.Error = ZipError::Damaged;
            return directory;
        }
        directory.Entries.push_back(std::move(entry));
        // The next header follows this one's name, extra field and comment.
        at += kDirectoryHeaderSize + nameLength + extraLength + commentLength;
    }
    return directory;
}

ZipError ExtractZip(ZipSource& source, ZipSink& sink) {
    // The whole directory is read and checked before the sink sees anything, so one unsafe or
    // unsupported entry anywhere stops the package before any file is written. After that, the
    // first failing entry ends extraction, and entries already written stay in the sink.
    const ZipDirectory directory = ReadZipDirectory(source);
    if (directory.Error != ZipError::None) return directory.Error;
    for (const ZipEntry& entry : directory.Entries) {
        const ZipError error = entry.IsFolder ? (sink.MakeFolder(entry.Path, entry.Utf8Name) ? ZipError::None
                                                                                             : ZipError::WriteFailed)
                                              : ExtractFile(source, entry, sink);
        if (error != ZipError::None) return error;
    }
    return ZipError::None;
}

const char* ZipErrorText(ZipError error) {
    struct Text {
        ZipError error;
        const char* text;
    };
    static constexpr Text kTexts[] = {
        {ZipError::None, "Ok"},
        {ZipError::NotAZip, "Not a ZIP file"},
        {ZipError::Damaged, "ZIP file damaged"},
        {ZipError::Unsupported, "ZIP file not supported"},
        {ZipError::UnsafeName, "File name outside the package folder"},
        {ZipError::WriteFailed, "Could not write unpacked file"},
    };
    for (const Text& t : kTexts)
        if (t.error == error) return t.text;
    // Any value missing from the table falls back to the damaged text.
    return "ZIP file damaged";
}

}  // namespace zu
