// Selecting and releasing the pens, brushes and fonts of a drawing context.
#include "frame/win/gdi_helpers.h"

#include "frame/win/gdi_objects.h"
#include "frame/win/library_state.h"

#include <vector>

using namespace lmc32;

namespace {

// The font ConfigureText made last; only it is ever deleted by the library,
// never a font the host selected.
HFONT g_configuredFont = nullptr;

// Replaced while a metafile was recorded; deleted once it is closed.
std::vector<HGDIOBJ> g_keptForRecording;

}  // namespace

void lmc32::DeleteConfiguredFont(HDC dc, HFONT font) {
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    if (font == g_configuredFont) g_configuredFont = nullptr;
    DeleteObject(Uncounted(font));
}

void lmc32::DeleteObjectsKeptForRecording() {
    for (HGDIOBJ object : g_keptForRecording) DeleteObject(Uncounted(object));
    g_keptForRecording.clear();
}

extern "C" {

void WINAPI CleanGDI(HDC dc) {
    HGDIOBJ brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    // Stock objects are ignored by DeleteObject, so what the context held
    // before may be deleted without asking where it came from.
    if (brush) DeleteObject(Uncounted(brush));
    if (pen) DeleteObject(Uncounted(pen));
    if (font) {
        if (font == g_configuredFont) g_configuredFont = nullptr;
        DeleteObject(Uncounted(font));
    }
}

HPEN WINAPI SelectPenIndirect(GrDesc*, HDC dc, const LOGPEN* pen) {
    HPEN created = Counted(CreatePenIndirect(pen));
    if (!created) {
        ErrHdlr(Error::CannotCreatePen, 0, nullptr);
        return nullptr;
    }
    HGDIOBJ previous = SelectObject(dc, created);
    if (previous) DeleteObject(Uncounted(previous));
    return created;
}

HBRUSH WINAPI SelectSolidBrush(GrDesc* graph, HDC dc, COLORREF color) {
    HBRUSH created = Counted(CreateSolidBrush(color));
    if (!created) {
        ErrHdlr(Error::CannotCreateBrush, 0, nullptr);
        return nullptr;
    }
    HGDIOBJ previous = SelectObject(dc, created);
    // A metafile context records the brush by handle: it is deleted once
    // the recording is closed.
    if (previous && graph && graph->hMetaDC) {
        g_keptForRecording.push_back(previous);
    } else if (previous) {
        DeleteObject(Uncounted(previous));
    }
    return created;
}

HFONT WINAPI ConfigureText(GrDesc* graph, HDC dc, const LOGFONTW* font, COLORREF color) {
    const bool recording = graph && graph->hMetaDC;
    if (!font) {
        if (g_configuredFont && !recording) {
            // Never delete a font a context still holds.
            if (dc && GetCurrentObject(dc, OBJ_FONT) == g_configuredFont) SelectObject(dc, GetStockObject(SYSTEM_FONT));
            DeleteObject(Uncounted(g_configuredFont));
        }
        g_configuredFont = nullptr;
        return nullptr;
    }
    HFONT made = Counted(CreateFontIndirectW(font));
    if (!made) return nullptr;
    HGDIOBJ replaced = SelectObject(dc, made);
    // Only the font this function made last is ours to delete; a font the
    // host selected into its context stays the host's. In a metafile the
    // drawing code deletes fonts once the recording has them.
    if (replaced && replaced == g_configuredFont && !recording) DeleteObject(Uncounted(replaced));
    g_configuredFont = made;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    return made;
}

}  // extern "C"
