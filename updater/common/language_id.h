// The languages the user can choose; the settings file names them, the
// language table holds their words.
#pragma once

#include <cstdint>

namespace zu {

enum LanguageId : std::uint16_t {
    LanguageEnglish = 1,
    LanguageGerman = 2,
    LanguageFrench = 3,
};

}  // namespace zu
