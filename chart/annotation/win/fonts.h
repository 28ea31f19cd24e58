// The process-wide table of installed font faces and the default text
// style.
#pragma once
#include <windows.h>

#include "include/lmc32.h"

namespace lmc32 {

// Builds the face table when it is empty; false when it stays empty.
bool EnsureFontTable();

// Gives the style the face named exactly `face` (its character set, pitch
// and family, precisions and index); false, and nothing changed, when no
// installed face has that name.
bool ApplyFaceByName(TextDesc& text, const WCHAR* face);

// Gives the style the fallback face: the system's message font when it is
// installed, else the first face of the style's family, else the first.
void ApplyFallbackFace(TextDesc& text);

// Frees the table's blocks when the library is unloaded.
void FreeFontTable();

}  // namespace lmc32
