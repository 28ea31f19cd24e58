// The texts an enhanced metafile writes, read back from its records: the
// string, its reference point in page logical units, the text alignment
// in force and the font it was written in.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct EmfText {
    std::wstring text;
    POINT at{};          // reference point, the window origin undone
    UINT align = 0;      // SetTextAlign flags when it was written
    COLORREF color = 0;
    LOGFONTW font{};     // the font selected (a zero font when none was recorded)
    LONG advance = 0;    // sum of the character advances the record holds
};

std::vector<EmfText> ReadEmfTexts(HENHMETAFILE metafile);
