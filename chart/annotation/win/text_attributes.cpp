// Fonts, colours, strings and alignment of the objects that carry text,
// through the one attribute lookup; and measuring a string in the default
// text style.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "axes/win/scales.h"
#include "frame/object_types.h"
#include "frame/win/attributes.h"
#include "frame/win/objects.h"
#include "annotation/label_text.h"
#include "annotation/win/fonts.h"
#include "annotation/win/labels_record.h"
#include "annotation/win/text_record.h"
#include "annotation/win/wide_text.h"

namespace lmc32 {
namespace {

// Pitch-and-family value written into the style just before the fallback face is applied, when the
// face asked for in WGChangeFont is not found.
constexpr BYTE kModernFamily = 0x30;
// Upper bound on the count of '0' characters WGGetTextSizeNorm measures when no text is given; the
// count is clamped to the range 0 to this bound.
constexpr int kMaxMeasuredDigits = 80;

// The text style of an object whose record this library knows; the
// records of legends, pie charts and the companion's types come with their
// own parts.
TextDesc* TextDescOf(ObjDesc& object) {
    // Only text objects and labels objects yield a style. Every other type gives null, which makes
    // each font and colour call below return its failure value.
    switch (object.nType) {
        case ObjectType::Text: return &BodyOf<TextObjDesc>(object).Text;
        case ObjectType::Labels: return &BodyOf<LabelsDesc>(object).Text;
        default: return nullptr;
    }
}

// Shared path for the font getters. It reads one value from the object's text style and casts it
// to Result, or returns `failure` when the object carries no style.
template <class Result, class Read>
Result ReadFont(GrDesc* graph, int handle, Result failure, Read&& read) {
    return WithAttribute(graph, handle, Attribute::Font, failure, [&](ObjDesc& object) {
        const TextDesc* text = TextDescOf(object);
        return text ? static_cast<Result>(read(*text)) : failure;
    });
}

// Entry `index` of labels' own strings: the slot, bounded by the block.
bool ChangeLabelString(LabelsDesc& labels, const WCHAR* text, int index) {
    // Only labels of the Strings kind whose block is their own and present can be changed. A
    // host's block, or labels of another kind, are refused through ReportIllFunc.
    if (labels.nLabKind != LabelKind::Strings || !labels.bOwnStrings || !labels.pStrings) {
        ReportIllFunc(&labels.Obj);
        return false;
    }
    // The slot start is computed in 64 bits so that a large index cannot overflow. Index 3 covers
    // units 3*kLabelSlot up to 4*kLabelSlot, and that end must not pass nStringUnits. With
    // nStringUnits 0 every index is refused.
    const int64_t start = int64_t{index} * static_cast<int64_t>(kLabelSlot);
    if (index < 0 || start + static_cast<int64_t>(kLabelSlot) > labels.nStringUnits) {
        ErrHdlr(Error::IllegalParameter, 2, L"WGChangeString");
        return false;
    }
    // The new text is cut so that the slot keeps room for its terminator.
    CopyCut(labels.pStrings + start, text, kLabelSlot - 1);
    return true;
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

// Order matters here. The angle is stored and the old area is invalidated before anything changes.
// The weight, italic, underline and escapement are written before the face is checked, so a
// missing face still leaves them applied while the call returns FALSE. nBaseSize follows only a
// real change of size, and only while the page scale is nonzero and finite. For example, 12 points
// at scale 1.5 gives 8.
BOOL WINAPI WGChangeFont(GrDesc* graph, int handle, LPCWSTR face, int points, int escapement, int weight,
                         BYTE italic, BYTE underline) {
    return WithAttribute(graph, handle, Attribute::Font, FALSE, [&](ObjDesc& object) -> BOOL {
        TextDesc* text = TextDescOf(object);
        if (!text) return FALSE;
        if (object.nType == ObjectType::Text) BodyOf<TextObjDesc>(object).nAngle = escapement;
        InvalidateObjectArea(graph, &object);
        if (points != text->nSize) {
            text->nSize = points;
            const float scale = graph->pPage ? graph->pPage->fScaleX : 0.0f;
            if (scale != 0 && std::isfinite(scale)) text->nBaseSize = static_cast<LONG>(points / scale);
        }
        text->lf.lfWeight = weight;
        text->lf.lfItalic = italic;
        text->lf.lfUnderline = underline;
        // Escapement and orientation always get the same value; WGGetFontOrient relies on this.
        text->lf.lfEscapement = text->lf.lfOrientation = escapement;
        // A null face keeps the current face.
        if (face && !ApplyFaceByName(*text, face)) {
            ErrHdlr(Error::FontNotPresent, 2, face);
            text->lf.lfPitchAndFamily = kModernFamily;
            ApplyFallbackFace(*text);
            return FALSE;
        }
        // Without a device context the attributes are still stored and TRUE is returned. The
        // height and layout are brought up to date only when a context exists.
        GraphContext context(*graph);
        if (HDC dc = context.dc()) {
            MapGraph(graph, dc);
            text->lf.lfHeight = -PointsToLogSize(graph, dc, text->nSize);
            ConfigureText(graph, dc, &text->lf, WGGetRGBColor(static_cast<COLORREF>(text->crColor)));
            if (object.nType == ObjectType::Text) LayOutTextObject(graph, dc, BodyOf<TextObjDesc>(object));
            ConfigureText(graph, dc, nullptr, 0);
        }
        return TRUE;
    });
}

// For a text object the index is ignored, and a null or empty string becomes a single space, so
// its text is never empty. For labels the index picks a slot.
BOOL WINAPI WGChangeString(GrDesc* graph, int handle, LPCWSTR text, int index) {
    return WithAttribute(graph, handle, Attribute::ChangeString, FALSE, [&](ObjDesc& object) -> BOOL {
        switch (object.nType) {
            case ObjectType::Text: {
                TextObjDesc& t = BodyOf<TextObjDesc>(object);
                CopyCut(t.szText, text && *text ? text : L" ", kTextUnits - 1);
                return TRUE;
            }
            case ObjectType::Labels: return ChangeLabelString(BodyOf<LabelsDesc>(object), text, index);
            default: return FALSE;
        }
    });
}

// Only text objects answer. The pointer points into the object's record, and the index argument is
// unused.
LPCWSTR WINAPI WGGetString(GrDesc* graph, int handle, int) {
    return WithAttribute(graph, handle, Attribute::GetString, static_cast<LPCWSTR>(nullptr),
                         [&](ObjDesc& object) -> LPCWSTR {
                             return object.nType == ObjectType::Text ? BodyOf<TextObjDesc>(object).szText : nullptr;
                         });
}

// The colour is stored as given; it goes through WGGetRGBColor only when the text is configured
// for drawing.
BOOL WINAPI WGChangeTextColor(GrDesc* graph, int handle, int color) {
    return WithAttribute(graph, handle, Attribute::TextColor, FALSE, [&](ObjDesc& object) -> BOOL {
        TextDesc* text = TextDescOf(object);
        if (!text) return FALSE;
        text->crColor = color;
        return TRUE;
    });
}

int WINAPI WGGetTextColor(GrDesc* graph, int handle) {
    return WithAttribute(graph, handle, Attribute::GetTextColor, 0, [&](ObjDesc& object) -> int {
        const TextDesc* text = TextDescOf(object);
        return text ? text->crColor : 0;
    });
}

// Only the alignment value is stored. No layout or invalidation happens here.
BOOL WINAPI WGChangeTextAlign(GrDesc* graph, int handle, int alignment) {
    return WithAttribute(graph, handle, Attribute::TextAlign, FALSE, [&](ObjDesc& object) {
        BodyOf<TextObjDesc>(object).nAlign = alignment;
        return TRUE;
    });
}

int WINAPI WGGetTextAlign(GrDesc* graph, int handle) {
    return WithAttribute(graph, handle, Attribute::TextAlign, 0,
                         [&](ObjDesc& object) { return BodyOf<TextObjDesc>(object).nAlign; });
}

int WINAPI WGGetFontEsc(GrDesc* graph, int handle) {
    return ReadFont(graph, handle, 0, [](const TextDesc& t) { return t.lf.lfEscapement; });
}
// Orientation is read as escapement, because WGChangeFont sets both to one value.
int WINAPI WGGetFontOrient(GrDesc* graph, int handle) { return WGGetFontEsc(graph, handle); }
int WINAPI WGGetFontItal(GrDesc* graph, int handle) {
    return ReadFont(graph, handle, 0, [](const TextDesc& t) { return t.lf.lfItalic; });
}
int WINAPI WGGetFontUnder(GrDesc* graph, int handle) {
    return ReadFont(graph, handle, 0, [](const TextDesc& t) { return t.lf.lfUnderline; });
}
int WINAPI WGGetFontWeight(GrDesc* graph, int handle) {
    return ReadFont(graph, handle, 0, [](const TextDesc& t) { return t.lf.lfWeight; });
}
// The size comes back in points, not as the logical font height.
int WINAPI WGGetFontSize(GrDesc* graph, int handle) {
    return ReadFont(graph, handle, 0, [](const TextDesc& t) { return t.nSize; });
}
LPCWSTR WINAPI WGGetFontName(GrDesc* graph, int handle) {
    return WithAttribute(graph, handle, Attribute::Font, static_cast<LPCWSTR>(nullptr), [&](ObjDesc& object) {
        const TextDesc* text = TextDescOf(object);
        return text ? static_cast<LPCWSTR>(text->lf.lfFaceName) : nullptr;
    });
}

// The text is measured in a copy of the default text style. The width is divided by the graph's
// logical extent along the chosen direction. For example, 500 units over a cxLog of 10000 gives
// 0.05. The height is the character size, not the measured height, divided by the other extent.
// With a null text, n zeros are measured: n 5 measures "00000". A null graph or context returns
// `width` untouched.
double* WINAPI WGGetTextSizeNorm(GrDesc* graph, HDC dc, BOOL horizontal, LPCWSTR text, int n, double* width,
                                 double* height) {
    if (!graph || !dc) return width;
    MapGraph(graph, dc);
    TextDesc style = _TopDesc->DefText;
    const int character = PointsToLogSize(graph, dc, style.nSize);
    style.lf.lfHeight = -character;
    ConfigureText(graph, dc, &style.lf, 0);
    std::wstring measured;
    if (text) {
        // n characters at most, never beyond the text's end.
        const std::u16string_view given = Utf16View(text, n <= 0 ? SIZE_MAX : static_cast<size_t>(n));
        measured.assign(given.begin(), given.end());
    } else {
        measured.assign(static_cast<size_t>(std::clamp(n, 0, kMaxMeasuredDigits)), L'0');
    }
    const SIZE size = MeasureText(dc, measured.c_str(), static_cast<int>(measured.size()));
    const double along = horizontal ? graph->cxLog : graph->cyLog;
    const double across = horizontal ? graph->cyLog : graph->cxLog;
    if (width && along != 0) *width = size.cx / along;
    if (height && across != 0) *height = character / across;
    return width;
}

}  // extern "C"
