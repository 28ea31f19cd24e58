/*
 * Checks the text for a boot-loader result code: the code's name, CR LF, then a description in the
 * chosen language, with fallbacks where a language has no text.
 */
#include "firmware/upload_result_text.h"

#include <gtest/gtest.h>

namespace zu {
namespace {

TEST(UploadResultText, NameLineBreakAndDescriptionInTheUsersLanguage) {
    struct Case {
        int code;
        LanguageId language;
        const wchar_t* text;
    };
    // A code without text in the chosen language gets the German description, CR LF inside
    // included; codes outside 0 to 12, here 42, -1 and 13, give "result unknown" in the user's
    // language.
    const Case cases[] = {
        {0, LanguageEnglish, L"NoError\r\nTransmission successful"},
        {0, LanguageGerman, L"NoError\r\nFehlerfrei \u00FCbertragen"},
        {0, LanguageFrench, L"NoError\r\nTransmission sans faute"},
        {2, LanguageFrench, L"ErrorFile\r\nLogiciel d'exploitation incorrecte"},
        // No French or English text of its own: the German one, inner line break included.
        {7, LanguageFrench,
         L"ErrorFileInvalidStackpointer\r\nErste word (32Bit Wert) der Firmwaredatei f\u00FCr den Stellaris\r\nist kein "
         L"g\u00FCltiger Stackpointer"},
        {8, LanguageEnglish,
         L"ErrorFileInvalidFirstCharacter\r\nErstes Zeichen (8Bit Wert) der Firmwaredatei\r\nf\u00FCr den Delfino ist "
         L"kein ':'"},
        {12, LanguageGerman, L"ErrorTftpGetError\r\n\u00DCber TFTP vom Client bekommener Fehler"},
        {42, LanguageEnglish, L"Result unknown"},
        {-1, LanguageGerman, L"Ergebnis unbekannt"},
        {13, LanguageFrench, L"R\u00E9sultat inconnue"},
    };
    for (const Case& c : cases) EXPECT_EQ(UploadResultText(c.code, c.language), c.text) << c.code;
    // Every code of the boot loader has a name of its own.
    for (int code = 0; code <= 12; ++code) {
        EXPECT_NE(UploadResultText(code, LanguageEnglish).find(L"\r\n"), std::wstring::npos) << code;
    }
    // 29 is the 27 characters of the name plus CR LF, so code 1's text must begin with exactly its
    // name.
    EXPECT_EQ(UploadResultText(1, LanguageEnglish).substr(0, 29), L"ErrorControllerNotSupported\r\n");
}

}  // namespace
}  // namespace zu
