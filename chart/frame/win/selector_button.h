// The selector button (window class "CusButton"): a push button that stays
// pressed ("latched") once clicked until its host releases it, so that a
// row of them can show which of several choices is selected. Its faces are
// the library's bitmaps 1 (normal) and 2 (latched).
#pragma once
#include <windows.h>

#include "frame/win/library_state.h"

namespace lmc32 {

// Window extra data, one slot each; hosts read the state word.
inline constexpr int kSelectorSlotState = 0;
inline constexpr int kSelectorSlotLatchedBitmap = kWindowSlot;
inline constexpr int kSelectorSlotNormalBitmap = 2 * kWindowSlot;
inline constexpr int kSelectorButtonExtra = 4 * kWindowSlot;
#if !defined(_WIN64)
static_assert(kSelectorButtonExtra == 16, "the class's extra data as hosts of the 32-bit library see it");
#endif

// Bits of the state word.
inline constexpr LONG_PTR kSelectorDisabled = 1;
inline constexpr LONG_PTR kSelectorFocused = 2;
inline constexpr LONG_PTR kSelectorLatched = 4;
inline constexpr LONG_PTR kSelectorDefault = 32;

// Sent by the host: wParam non-zero latches the button, zero releases it.
// The parent gets no command for it: the host already knows.
inline constexpr UINT kLatchMessage = WM_USER + 3;

LRESULT CALLBACK SelectorButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace lmc32
