/*
 * Keeps a table of font faces in which each exact name appears once. Add cuts a name to its fixed
 * entry and skips it when that name is already present, so the first character set and family
 * stay. Sort orders the table with a comb sort, and Find and Fallback search it linearly by exact
 * name.
 */
#include "annotation/font_faces.h"

#include <algorithm>
#include <utility>

namespace lmc32 {
namespace {

// Stops at an embedded NUL, then keeps at most 31 units so the entry's last unit stays the zero
// terminator.
std::u16string_view CutName(std::u16string_view name) {
    const std::size_t end = name.find(u'\0');
    if (end != std::u16string_view::npos) name = name.substr(0, end);
    return name.substr(0, std::min(name.size(), kFaceNameUnits - 1));
}

}  // namespace

std::u16string_view FontFace::Name() const { return {name, std::char_traits<char16_t>::length(name)}; }

void FontFaces::Add(std::u16string_view name, uint8_t charSet, uint8_t pitchAndFamily) {
    name = CutName(name);
    for (const FontFace& face : faces_)
        if (face.Name() == name) return;
    FontFace face;
    // Only the name's units are copied; the rest of the zero-initialised array terminates it.
    std::copy(name.begin(), name.end(), face.name);
    face.charSet = charSet;
    face.pitchAndFamily = pitchAndFamily;
    faces_.push_back(face);
}

std::size_t NextCombGap(std::size_t gap) {
    // Truncating division: 13 / 1.3 gives 10 and 12 / 1.3 gives 9, and both become 11 below.
    gap = static_cast<std::size_t>(static_cast<double>(gap) / 1.3);
    if (gap == 0) return 1;
    if (gap == 9 || gap == 10) return 11;
    return gap;
}

void FontFaces::Sort() {
    // Ordinal comparison of UTF-16 units, as the system's string compare
    // without locale rules does it.
    const auto after = [](const FontFace& a, const FontFace& b) { return a.Name() > b.Name(); };
    std::size_t gap = faces_.size();
    bool swapped = true;
    // Ends only after a pass at gap 1 swaps nothing; an empty table runs one pass with no
    // comparisons.
    while (gap > 1 || swapped) {
        gap = NextCombGap(gap);
        swapped = false;
        for (std::size_t i = 0; i + gap < faces_.size(); ++i) {
            if (after(faces_[i], faces_[i + gap])) {
                std::swap(faces_[i], faces_[i + gap]);
                swapped = true;
            }
        }
    }
}

std::optional<std::size_t> FontFaces::Find(std::u16string_view name) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].Name() == name) return i;
    return std::nullopt;
}

std::optional<std::size_t> FontFaces::Fallback(std::u16string_view messageFace, uint8_t pitchAndFamily) const {
    if (faces_.empty()) return std::nullopt;
    if (auto found = Find(messageFace)) return found;
    const uint8_t family = pitchAndFamily & 0xF0;
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if ((faces_[i].pitchAndFamily & 0xF0) == family) return i;
    return 0;
}

}  // namespace lmc32
