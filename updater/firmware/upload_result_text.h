// The boot loader's result codes in words: the code's name, a line break and
// its description in the user's language.
#pragma once

#include <string>

#include "common/language_id.h"

namespace zu {

// Codes 0 to 12; any other code (a failed transfer through the instrument
// reports -1) gives "Result unknown" in the user's language.
std::wstring UploadResultText(int code, LanguageId language);

}  // namespace zu
