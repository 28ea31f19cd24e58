// Pens, brushes and fonts of a drawing context the library makes and
// deletes.
#pragma once
#include <windows.h>

namespace lmc32 {

// Deletes a font ConfigureText made once a drawing no longer needs it (a
// metafile keeps its fonts by handle until it is played): the context gets
// the stock font first, and ConfigureText will not delete it again.
void DeleteConfiguredFont(HDC dc, HFONT font);

}  // namespace lmc32
