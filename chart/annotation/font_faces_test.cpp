/*
 * Tests the font face table on a few faces, two of which are added again under the same name or
 * with other case. It checks that duplicates are dropped, the ordinal order, exact lookup, the
 * fallback choices, the cutting of long names, and the comb sort's gaps on a larger table.
 */
#include "annotation/font_faces.h"

#include <gtest/gtest.h>

#include <string>

namespace lmc32 {
namespace {

// Family values sit in the high nibble; the low bits added below are pitch and leave the family
// alone.
constexpr uint8_t kSwiss = 0x20, kRoman = 0x10, kModern = 0x30;

FontFaces Table() {
    FontFaces faces;
    faces.Add(u"Tahoma", 0, kSwiss | 2);
    faces.Add(u"Courier New", 0, kModern | 1);
    faces.Add(u"Arial", 0, kSwiss | 2);
    faces.Add(u"Tahoma", 161, kRoman);  // a second enumeration of a face does not count
    faces.Add(u"arial", 0, kSwiss);     // another name: case matters
    faces.Add(u"Times New Roman", 0, kRoman | 2);
    faces.Sort();
    return faces;
}

TEST(FontFaces, EachFaceOnceSortedOrdinally) {
    const FontFaces faces = Table();
    std::u16string order;
    for (const FontFace& face : faces.faces()) order += std::u16string(face.Name()) + u"|";
    // Ordinal order puts capitals before lowercase, so "arial" comes last, and "Tahoma" precedes
    // "Times" as 'a' is below 'i'.
    EXPECT_EQ(order, u"Arial|Courier New|Tahoma|Times New Roman|arial|");
    const FontFace& tahoma = faces.faces()[*faces.Find(u"Tahoma")];
    EXPECT_EQ(tahoma.charSet, 0);
    EXPECT_EQ(tahoma.pitchAndFamily, kSwiss | 2);
}

TEST(FontFaces, LookupIsExact) {
    const FontFaces faces = Table();
    EXPECT_EQ(faces.Find(u"Courier New"), 1u);
    EXPECT_EQ(faces.Find(u"COURIER NEW"), std::nullopt);
    EXPECT_EQ(faces.Find(u"Courier"), std::nullopt);
    EXPECT_EQ(faces.Find(u"arial"), 4u);
}

TEST(FontFaces, FallbackPrefersTheMessageFontThenTheFamilyThenTheFirst) {
    const FontFaces faces = Table();
    // An installed message face wins whatever the family.
    EXPECT_EQ(faces.Fallback(u"Tahoma", kModern), 2u);
    EXPECT_EQ(faces.Fallback(u"Segoe UI", kModern), 1u);  // Courier New
    EXPECT_EQ(faces.Fallback(u"Segoe UI", kRoman), 3u);   // Times New Roman
    EXPECT_EQ(faces.Fallback(u"Segoe UI", 0x50), 0u);     // decorative: none, the first
    EXPECT_EQ(FontFaces().Fallback(u"Tahoma", kSwiss), std::nullopt);
}

TEST(FontFaces, LongNamesAreCutToTheirEntry) {
    FontFaces faces;
    const std::u16string longName(80, u'x');
    faces.Add(longName, 0, 0);
    ASSERT_EQ(faces.faces().size(), 1u);
    EXPECT_EQ(faces.faces()[0].Name().size(), kFaceNameUnits - 1);
    EXPECT_EQ(faces.faces()[0].name[kFaceNameUnits - 1], u'\0');
}

TEST(FontFaces, CombSortOrdersLargeTablesAndSkipsGapsNineAndTen) {
    EXPECT_EQ(NextCombGap(13), 11u);  // 13 / 1.3 = 10
    EXPECT_EQ(NextCombGap(12), 11u);  // 9.2
    EXPECT_EQ(NextCombGap(1), 1u);
    FontFaces faces;
    for (int i = 0; i < 300; ++i) {
        // 7919 shares no factor with 300, so the keys are a permutation of 0 to 299 and all 300
        // names differ.
        const int key = (i * 7919) % 300;
        std::u16string name = u"F";
        // Three digits with leading zeros make ordinal order match numeric order.
        for (int d = 100; d >= 1; d /= 10) name += static_cast<char16_t>(u'0' + key / d % 10);
        faces.Add(name, 0, 0);
    }
    faces.Sort();
    ASSERT_EQ(faces.faces().size(), 300u);
    // Strict comparisons hold only when each name is present once and in order.
    for (std::size_t i = 1; i < faces.faces().size(); ++i)
        EXPECT_LT(faces.faces()[i - 1].Name(), faces.faces()[i].Name());
}

}  // namespace
}  // namespace lmc32
