/*
 * Checks the translation table and the Translate lookup against fixed expectations: the German and
 * French cells of chosen keys, French keeping the English words of the transfer messages, keys
 * that are unknown or differ only in case coming back unchanged, and the rows' order and count
 * against the list of keys the program uses. The last test walks every row and ties "translation
 * equals key" to two sets named in the test, so a new row or a changed cell also means updating
 * the key list and, where a word stays the same, one of those sets.
 */
#include "common/language_table.h"

#include <gtest/gtest.h>

#include <set>

namespace zu {
namespace {

// Each case pins the exact German and French cells of one row.
TEST(Translate, GivenCellsExactly) {
    struct Case {
        const wchar_t* key;
        const wchar_t* german;
        const wchar_t* french;
    };
    const Case cases[] = {
        {L"Scan devices", L"Ger\u00E4te suchen", L"Chercher instrument"},
        {L"available", L"verf\u00FCgbar", L"disponible"},
        {L"Devices", L"Ger\u00E4te", L"Instruments"},
        {L"Save log", L"Log speichern", L"Enregistrer log"},
        {L"Click to change language", L"Klicken zum \u00C4ndern der Sprache", L"Cliquer de modifier la langue"},
        {L"Searching for network adapters...", L"Nach Netzwerkadapter suchen...",
         L"Chercher adaptateur de r\u00E9seau..."},
        {L"Querying subnet %s...", L"Subnetzmaske durchsuchen %s...",
         L"Passer masque de r\u00E9seau inf\u00E9rieur %s..."},
        {L"Error", L"Fehler", L"Erreur"},
        {L"Yes", L"Ja", L"Oui"},
        {L"No", L"Nein", L"Non"},
        {L"Device/adapter not found", L"Ger\u00E4t/Adapter nicht gefunden", L"Instrument/Adaptateur pas trouv\u00E9"},
        {L"Switch to upload mode", L"In den UploadMode umschalten", L"Commutation sur mode t\u00E9l\u00E9chargement"},
        {L"Files to upload", L"Zu \u00FCbertragende Dateien", L"Files to upload"},
        {L"SendBufferSize", L"SendBufferSize", L"SendBufferSize"},
        {L"SendWaitingTime", L"SendWaitingTime", L"SendWaitingTime"},
    };
    for (const Case& c : cases) {
        // The English lookup must give back the key itself, so each key is also its own expected
        // English text.
        EXPECT_EQ(Translate(LanguageEnglish, c.key), c.key);
        EXPECT_EQ(Translate(LanguageGerman, c.key), c.german) << c.key;
        EXPECT_EQ(Translate(LanguageFrench, c.key), c.french) << c.key;
    }
}

// These keys must come back unchanged from the French lookup, so the transfer messages stay in
// English when French is chosen.
TEST(Translate, FrenchKeepsTheEnglishTransferWords) {
    for (const wchar_t* key :
         {L"Total size", L"Files done", L"Upload size", L"ERROR send file number", L"Unzip upload files",
          L"Unzip upload files done", L"Error unzip upload files", L"Could not create temp directory",
          L"Temp directory removed", L"ERROR: Could not remove temp directory", L"Upload", L"To send",
          L"Done"}) {
        EXPECT_EQ(Translate(LanguageFrench, key), key);
    }
}

// The lookup is case-sensitive: "scan devices" differs from the row "Scan devices" only in case
// and must not match, and a key not in the table, or the empty key, is returned as given in every
// language.
TEST(Translate, UnknownKeysAndOtherCaseShowAsGiven) {
    for (LanguageId language : {LanguageEnglish, LanguageGerman, LanguageFrench}) {
        EXPECT_EQ(Translate(language, L"scan devices"), L"scan devices");
        EXPECT_EQ(Translate(language, L"Update \u00B5C1"), L"Update \u00B5C1");
        EXPECT_EQ(Translate(language, L""), L"");
    }
    // A language id outside the three known ones, 7 here, also gives back the key unchanged.
    EXPECT_EQ(Translate(static_cast<LanguageId>(7), L"Error"), L"Error");
}

TEST(LanguageTable, EveryKeyOnceAndTranslatedWhereAWordDiffers) {
    // The keys in table order, as the program uses them.
    const std::vector<std::wstring> keys = {
        L"about", L"Scan devices", L"available", L"in use", L"URL/IP address for device not available!",
        L"Please scan device", L"Function SendFirmware connected", L"Identify network adapter",
        L"Network adapter IP", L"Device/adapter not found", L"Please scan interface", L"Error",
        L"MAC address (SendARP)", L"Parameter", L"Device IP", L"Waiting time", L"MAC address", L"Controller",
        L"Send firmware?", L"Yes", L"No", L"Execute SendFirmware", L"Result SendFirmware",
        L"Switch to upload mode", L"Cancel select file", L"Searching for network adapters...",
        L"Querying subnet %s...", L"Open device", L"Send command", L"Ok", L"Update Stellaris",
        L"Update Delfino", L"Save log", L"Click to change language", L"HMI upload begin", L"HMI upload end",
        L"Files to upload", L"Total size", L"SendBufferSize", L"SendWaitingTime", L"Files done",
        L"Upload size", L"ERROR send file number", L"Unzip upload files", L"Unzip upload files done",
        L"Error unzip upload files", L"Could not create temp directory", L"Temp directory removed",
        L"ERROR: Could not remove temp directory", L"Upload", L"To send", L"Done", L"Devices",
        L"Device connected", L"Device not connected", L"Send", L"Check Transferstatus", L"Not a ZIP file", L"ZIP file damaged", L"ZIP file not supported", L"File name outside the package folder",
        L"Could not write unpacked file", L"Function SendFirmware not available"};
    // ASSERT stops the test on a count mismatch, because the index loop below would otherwise read
    // past the end of one of the two lists.
    ASSERT_EQ(kLanguageRowCount, keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(kLanguageRows[i].key, keys[i]);
    // Words that are the same in German (names, "Ok", "Parameter") may repeat
    // the key; French keeps the key exactly where it keeps the English word.
    const std::set<std::wstring> sameInGerman = {L"Parameter", L"Ok", L"Controller", L"SendBufferSize",
                                                 L"SendWaitingTime", L"Upload"};
    // Each key in this set must map to itself in French, and every key outside it must map to
    // something different, so the set has to list them all.
    const std::set<std::wstring> keptInFrench = {
        L"Files to upload", L"SendBufferSize", L"SendWaitingTime", L"Total size", L"Files done",
        L"Upload size", L"ERROR send file number", L"Unzip upload files", L"Unzip upload files done",
        L"Error unzip upload files", L"Could not create temp directory", L"Temp directory removed",
        L"ERROR: Could not remove temp directory", L"Upload", L"To send", L"Done", L"Ok"};
    for (std::size_t i = 0; i < kLanguageRowCount; ++i) {
        const LanguageRow& row = kLanguageRows[i];
        // Comparing two booleans checks both directions: a row equal to its key in German must be
        // in sameInGerman, and a row in that set must equal its key; "Upload" passes only because
        // its German cell repeats the key.
        EXPECT_EQ(Translate(LanguageGerman, row.key) == row.key, sameInGerman.count(row.key) == 1) << row.key;
        EXPECT_EQ(Translate(LanguageFrench, row.key) == row.key, keptInFrench.count(row.key) == 1) << row.key;
    }
    // Index 3 of the header is the French language name, spelled with its cedilla.
    EXPECT_STREQ(kLanguageTableHeader[3], L"Fran\u00E7ais");
}

}  // namespace
}  // namespace zu
