// The exported colour functions over the palette.
#include "frame/palette.h"
#include "frame/win/gdi_objects.h"
#include "frame/win/library_state.h"

using namespace lmc32;

extern "C" {

COLORREF WINAPI WGGetRGBColor(COLORREF color) { return ResolveColor(color); }

COLORREF WINAPI WGGetNearestRGBColor(COLORREF color) {
    WindowDC screen(nullptr);
    const COLORREF nearest = screen ? GetNearestColor(screen.get(), color) : CLR_INVALID;
    // With no screen context, or when GetNearestColor fails, the colour comes back unchanged
    // instead of as CLR_INVALID.
    return nearest == CLR_INVALID ? color : nearest;
}

// The colour is first snapped to what the screen can show, and only then matched to a palette
// index.
int WINAPI WGGetPureColor(COLORREF color) { return ClosestPaletteIndex(WGGetNearestRGBColor(color)); }

COLORREF WINAPI WGCreateShadeColor(COLORREF color) { return ShadeColor(color); }

COLORREF WINAPI CreateLighterColor(COLORREF color) { return LighterColor(color); }

}  // extern "C"
