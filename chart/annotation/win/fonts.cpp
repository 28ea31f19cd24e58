// The face table, lookups by name and the fallback face, the default text
// style (WGSetTextParams, WGSetTextByName).
//
// Hosts hold the name block WGGetFontList hands out for as long as the
// library is loaded, so a table, once built, is never freed or rebuilt
// while the library lives; the table is collected in one pass into memory
// of its own and only then copied into blocks of exactly its size, so a
// font installed or removed during the enumeration cannot overrun them.
#include "annotation/win/fonts.h"

#include "frame/win/library_state.h"

#include <cwchar>
#include <string_view>

#include "annotation/font_faces.h"
#include "annotation/win/wide_text.h"
#include "frame/win/memory.h"
#include "frame/win/gdi_objects.h"

namespace lmc32 {
namespace {

constexpr BYTE kModernFamily = 0x30;
constexpr UINT kNonClientMetricsSize = 504;  // the size the library has always asked with

struct FontTableBlocks {
    LONG count = 0;
    WCHAR* names = nullptr;        // count entries of kFaceNameUnits units
    BYTE* charSets = nullptr;
    BYTE* pitchAndFamilies = nullptr;
};
FontTableBlocks g_table;

FontFaces TableAsFaces() {
    FontFaces faces;
    for (LONG i = 0; i < g_table.count; ++i)
        faces.Add(Utf16View(g_table.names + i * kFaceNameUnits, kFaceNameUnits), g_table.charSets[i],
                  g_table.pitchAndFamilies[i]);
    return faces;
}

void ApplyEntry(TextDesc& text, LONG index) {
    text.lf.lfCharSet = g_table.charSets[index];
    text.lf.lfPitchAndFamily = g_table.pitchAndFamilies[index];
    text.lf.lfOutPrecision = OUT_TT_PRECIS;
    text.lf.lfClipPrecision |= CLIP_LH_ANGLES;
    std::wmemcpy(text.lf.lfFaceName, g_table.names + index * kFaceNameUnits, LF_FACESIZE);
    text.lf.lfFaceName[LF_FACESIZE - 1] = L'\0';
    text.nFontIndex = index;
}

void FillStyle(TextDesc& text, int color, int points, int style) {
    text.crColor = color;
    text.nSize = points;
    text.nBaseSize = points;
    text.nReserved = -1;
    text.lf.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
    text.lf.lfItalic = static_cast<BYTE>(style & 2);
    text.lf.lfUnderline = static_cast<BYTE>(style & 4);
}

template <class T>
T* NewBlock(size_t count) {
    HGLOBAL block = BlockAlloc(GHND, count ? count * sizeof(T) : sizeof(T));
    return block ? static_cast<T*>(GlobalLock(block)) : nullptr;
}

}  // namespace

bool EnsureFontTable() {
    if (g_table.count > 0) return true;
    FontFaces faces;
    {
        WindowDC screen(nullptr);
        if (!screen) return false;
        LOGFONTW wanted{};
        wanted.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExW(screen.get(), &wanted, reinterpret_cast<FONTENUMPROCW>(&FontEnumFunc),
                            reinterpret_cast<LPARAM>(&faces), 0);
    }
    if (faces.empty()) return false;
    faces.Sort();

    const size_t count = faces.faces().size();
    FontTableBlocks made;
    made.names = NewBlock<WCHAR>(count * kFaceNameUnits);
    made.charSets = NewBlock<BYTE>(count);
    made.pitchAndFamilies = NewBlock<BYTE>(count);
    if (!made.names || !made.charSets || !made.pitchAndFamilies) {
        LockedBlockFree(made.names), LockedBlockFree(made.charSets), LockedBlockFree(made.pitchAndFamilies);
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const FontFace& face = faces.faces()[i];
        std::copy(face.name, face.name + kFaceNameUnits, made.names + i * kFaceNameUnits);
        made.charSets[i] = face.charSet;
        made.pitchAndFamilies[i] = face.pitchAndFamily;
    }
    made.count = static_cast<LONG>(count);
    g_table = made;  // the table was empty: no block of it was ever handed out
    return true;
}

bool ApplyFaceByName(TextDesc& text, const WCHAR* face) {
    if (!face || !EnsureFontTable()) return false;
    const auto found = TableAsFaces().Find(Utf16View(face));
    if (!found) return false;
    ApplyEntry(text, static_cast<LONG>(*found));
    return true;
}

void ApplyFallbackFace(TextDesc& text) {
    if (!EnsureFontTable()) return;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics < kNonClientMetricsSize ? sizeof metrics : kNonClientMetricsSize;
    std::u16string_view message;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        message = Utf16View(metrics.lfMessageFont.lfFaceName, LF_FACESIZE);
    const auto chosen = TableAsFaces().Fallback(message, text.lf.lfPitchAndFamily);
    if (chosen) ApplyEntry(text, static_cast<LONG>(*chosen));
}

void FreeFontTable() {
    LockedBlockFree(g_table.names), LockedBlockFree(g_table.charSets), LockedBlockFree(g_table.pitchAndFamilies);
    g_table = {};
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

int CALLBACK FontEnumFunc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    if (font && faces)
        reinterpret_cast<FontFaces*>(faces)->Add(Utf16View(font->lfFaceName, LF_FACESIZE), font->lfCharSet,
                                                 font->lfPitchAndFamily);
    return 1;
}

WCHAR* WINAPI WGGetFontList(LONG* count) {
    EnsureFontTable();
    if (count) *count = g_table.count;
    return g_table.names;
}

LPCWSTR WINAPI WGSetTextParams(int color, int pitchAndFamily, int points, int style) {
    TextDesc& text = _TopDesc->DefText;
    FillStyle(text, color, points, style);
    const BYTE family = static_cast<BYTE>(pitchAndFamily & 0xFF);
    text.lf.lfPitchAndFamily = family ? family : kModernFamily;
    ApplyFallbackFace(text);
    return text.lf.lfFaceName;
}

BOOL WINAPI WGSetTextByName(int color, LPCWSTR face, int points, int style) {
    TextDesc& text = _TopDesc->DefText;
    FillStyle(text, color, points, style);
    if (ApplyFaceByName(text, face)) return TRUE;
    text.lf.lfPitchAndFamily = kModernFamily;
    ApplyFallbackFace(text);
    return FALSE;
}

}  // extern "C"
