/*
 * Converts page arguments, client sizes and graph fractions into map modes, logical page sizes and
 * pixel rectangles. It also turns page numbers, names and mouse messages into titles, stored names
 * and action slots. PageMappingFromArgument yields the map mode that PageLogicalSize branches on.
 * RoundHalfUp is shared by GraphPixelRect and RoundToThousandths.
 */
#include "frame/page_geometry.h"

namespace lmc32 {

// Arguments 8 to 11 select anisotropic mapping: the low bit sets keepAspect, and 10 and 11 set
// fixed fonts. Any other argument falls back to isotropic with neither set.
PageMapping PageMappingFromArgument(int argument) {
    struct Entry {
        int argument;
        PageMapping mapping;
    };
    static constexpr Entry kTable[] = {
        {8, {kMapAnisotropic, 0, false}},
        {9, {kMapAnisotropic, 1, false}},
        {10, {kMapAnisotropic, 0, true}},
        {11, {kMapAnisotropic, 1, true}},
    };
    for (const Entry& e : kTable)
        if (e.argument == argument) return e.mapping;
    return {kMapIsotropic, 0, false};
}

// Anisotropic: the longer client side gets the full extent, and the other side keeps the client
// ratio, truncated. Isotropic: both sides scale by extent / the screen side matching the
// orientation, or by 1.0 when that screen side is 0.
LogicalSize PageLogicalSize(int mapMode, int cxClient, int cyClient, int screenWidth, int screenHeight) {
    const float extent = static_cast<float>(kPageLogicalExtent);
    if (mapMode == kMapAnisotropic) {
        if (cxClient >= cyClient) {
            return {kPageLogicalExtent,
                    static_cast<int>(extent / static_cast<float>(cxClient) * static_cast<float>(cyClient))};
        }
        return {static_cast<int>(extent / static_cast<float>(cyClient) * static_cast<float>(cxClient)),
                kPageLogicalExtent};
    }
    // A square client does not count as wider, so it uses screenHeight.
    const int screen = cxClient > cyClient ? screenWidth : screenHeight;
    const float factor = screen != 0 ? extent / static_cast<float>(screen) : 1.0f;
    return {static_cast<int>(static_cast<float>(cxClient) * factor),
            static_cast<int>(static_cast<float>(cyClient) * factor)};
}

// Adds 0.5 and truncates toward zero, so for negatives this is not half-up: -0.7 becomes -0.2,
// which truncates to 0.
int RoundHalfUp(double value) { return static_cast<int>(value + 0.5); }

float RoundToThousandths(float value) {
    return static_cast<float>(RoundHalfUp(static_cast<double>(value) * 1000.0)) / 1000.0f;
}

PixelRect GraphPixelRect(int cxClient, int cyClient, double left, double top, double right, double bottom) {
    return {RoundHalfUp(cxClient * left), RoundHalfUp(cyClient * top), RoundHalfUp(cxClient * (right - left)),
            RoundHalfUp(cyClient * (bottom - top))};
}

// The do/while emits at least one digit, so page 0 gives "CHART #0". Digits are prepended, so 59
// builds "9" and then "59".
std::u16string DefaultPageTitle(int page) {
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + page % 10));
        page /= 10;
    } while (page > 0);
    return u"CHART #" + digits;
}

// Keeps at most the first 12 UTF-16 code units. Shorter names are copied whole.
std::u16string PageName(std::u16string_view name) { return std::u16string(name.substr(0, 12)); }

// An unlisted message falls back to slot 0, the same slot as a left button press.
int MouseActionSlot(unsigned message) {
    struct Entry {
        unsigned message;
        int slot;
    };
    // WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
    // WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MOUSEMOVE, the host's event.
    static constexpr Entry kTable[] = {
        {0x0201, 0}, {0x0202, 1}, {0x0204, 2}, {0x0205, 3}, {0x0203, 4}, {0x0206, 5}, {0x0200, 6}, {99999, 7},
    };
    for (const Entry& e : kTable)
        if (e.message == message) return e.slot;
    return 0;
}

}  // namespace lmc32
