/*
 * Turns a boot-loader result code into its row's name followed by the description in the chosen
 * language. The code indexes kResults directly, so the order of the rows is the numbering of the
 * codes. Any code outside the table gives a fixed "unknown" text. A missing English or French
 * description falls back to German, and every "%s" becomes CR LF.
 */
#include "firmware/upload_result_text.h"

#include <iterator>

namespace zu {
namespace {

// "%s" in a description stands for a line break. English and French fall
// back to the German text where they have none.
struct ResultRow {
    const wchar_t* name;
    const wchar_t* english;
    const wchar_t* german;
    const wchar_t* french;
};

// Each row's position is its code: NoError is 0, and the thirteen rows cover codes 0 to 12.
// Inserting or reordering rows renumbers every code after the change.
constexpr ResultRow kResults[] = {
    {L"NoError", L"%sTransmission successful", L"%sFehlerfrei \u00FCbertragen", L"%sTransmission sans faute"},
    {L"ErrorControllerNotSupported", nullptr,
     L"%sDer \u00FCbergebene Parameter f\u00FCr den Controller%sin der Funktion [SendFirmware](@ref SendFirmware)"
     L"%sstimmt nicht mit CONTROLLER_DELFINO%soder CONTROLLER_STELLARIS \u00FCberein",
     nullptr},
    {L"ErrorFile", L"%sError in firmware file", L"%sFehler in Firmware-Datei", L"%sLogiciel d'exploitation incorrecte"},
    {L"ErrorWrongFileToController", nullptr,
     L"%sDie \u00FCbergebene Datei stimmt nicht mit dem%s\u00FCbergebenen Controllertyp \u00FCberein", nullptr},
    {L"ErrorFileOpen", nullptr, L"%sFehler beim \u00D6ffnen der Datei", nullptr},
    {L"ErrorBuffer", nullptr, L"%sNicht gen\u00FCgend Speicher f\u00FCr die Datei vorhanden", nullptr},
    {L"ErrorFileRead", nullptr, L"%sFehler beim Lesen der Datei in den Puffer", nullptr},
    {L"ErrorFileInvalidStackpointer", nullptr,
     L"%sErste word (32Bit Wert) der Firmwaredatei f\u00FCr den Stellaris%sist kein g\u00FCltiger Stackpointer", nullptr},
    {L"ErrorFileInvalidFirstCharacter", nullptr,
     L"%sErstes Zeichen (8Bit Wert) der Firmwaredatei%sf\u00FCr den Delfino ist kein ':'", nullptr},
    {L"ErrorCreatingBootpServer", nullptr, L"%sFehler beim Port \u00F6ffnen f\u00FCr den Bootp-Server", nullptr},
    {L"ErrorCreatingTftpServer", nullptr, L"%sFehler beim Port \u00F6ffnen f\u00FCr den Tftp-Server", nullptr},
    {L"ErrorWinsock", nullptr, L"%sFehler beim Starten von Winsock", nullptr},
    {L"ErrorTftpGetError", nullptr, L"%s\u00DCber TFTP vom Client bekommener Fehler", nullptr},
};

std::wstring WithLineBreaks(const wchar_t* description) {
    std::wstring text = description;
    // The search resumes two characters after the replacement point, just past the inserted
    // "\r\n", so "%sA%sB" becomes "\r\nA\r\nB".
    for (std::size_t at = text.find(L"%s"); at != std::wstring::npos; at = text.find(L"%s", at + 2)) {
        text.replace(at, 2, L"\r\n");
    }
    return text;
}

}  // namespace

std::wstring UploadResultText(int code, LanguageId language) {
    // The -1 reported by a failed transfer through the instrument lands here.
    if (code < 0 || code >= static_cast<int>(std::size(kResults))) {
        return language == LanguageGerman ? L"Ergebnis unbekannt"
             : language == LanguageFrench ? L"R\u00E9sultat inconnue"
                                          : L"Result unknown";
    }
    const ResultRow& row = kResults[code];
    // Any language other than German or French gets the English column. When that column is null,
    // as it is for code 4, the German text is used instead.
    const wchar_t* own = language == LanguageGerman ? row.german : language == LanguageFrench ? row.french : row.english;
    // The name, then the description (which starts with its own line break).
    return row.name + WithLineBreaks(own ? own : row.german);
}

}  // namespace zu
