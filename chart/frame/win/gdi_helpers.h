// Pens, brushes and fonts of a drawing context the library makes and
// deletes.
#pragma once
#include <windows.h>

namespace lmc32 {

// Deletes a font ConfigureText made once a drawing no longer needs it (a
// metafile keeps its fonts by handle until it is played): the context gets
// the stock font first, and ConfigureText will not delete it again.
void DeleteConfiguredFont(HDC dc, HFONT font);

// Brushes a metafile recording replaced are named by handle in it until it
// is closed: they are kept until then, and the maker of the recording calls
// this once it has closed it.
void DeleteObjectsKeptForRecording();

}  // namespace lmc32
