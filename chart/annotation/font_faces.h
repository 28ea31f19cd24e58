// The installed font faces the library looks names up in: each face once,
// with the character set and pitch-and-family byte of its first
// enumeration, sorted by name. Platform-free: the Windows side feeds it
// from the system's enumeration and keeps its blocks for hosts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lmc32 {

// A face name with its terminator fills one 64-byte entry.
inline constexpr std::size_t kFaceNameUnits = 32;

struct FontFace {
    char16_t name[kFaceNameUnits] = {};  // NUL-terminated, cut to 31 units
    uint8_t charSet = 0;
    uint8_t pitchAndFamily = 0;
    std::u16string_view Name() const;
};

class FontFaces {
public:
    // Adds a face unless one of that name is present (the first
    // enumeration of a face counts).
    void Add(std::u16string_view name, uint8_t charSet, uint8_t pitchAndFamily);
    // Orders the faces by name, as the system compares strings ordinally
    // (case-sensitive), with the library's comb sort.
    void Sort();

    const std::vector<FontFace>& faces() const { return faces_; }
    bool empty() const { return faces_.empty(); }

    // Position of the face named exactly `name` (case and all), if any.
    std::optional<std::size_t> Find(std::u16string_view name) const;
    // The face chosen when the wanted one is missing: the system's message
    // font when installed, else the first face of the family (the high
    // nibble of `pitchAndFamily`), else the first face; nullopt when the
    // table is empty.
    std::optional<std::size_t> Fallback(std::u16string_view messageFace, uint8_t pitchAndFamily) const;

private:
    std::vector<FontFace> faces_;
};

// The comb sort's gap sequence: previous / 1.3, 0 becomes 1, 9 and 10
// become 11.
std::size_t NextCombGap(std::size_t gap);

}  // namespace lmc32
