/*
 * Maps AppSettings to and from the settings file through ProfileStore. The SETTINGS section holds
 * language, automatic search and last access; the HMI section holds waiting time and send buffer
 * size. Reading changes a field only when its value is in range.
 */
#include "app/app_settings.h"

#include <cstdio>

#include "common/text_util.h"

namespace zu {
namespace {

constexpr wchar_t kSectionSettings[] = L"SETTINGS";
constexpr wchar_t kSectionHmi[] = L"HMI";

// Takes the value only when it is a number inside [low, high].
template <typename Field>
void ReadBounded(ProfileStore& store, const wchar_t* section, const wchar_t* key,
                 std::int32_t low, std::int32_t high, Field& field) {
    const std::wstring text = store.Read(section, key);
    if (text.empty()) return;
    const auto value = ParseLeadingInt(text);
    // A value that is not a number or is out of range leaves the field as it was: a WaitingTime of
    // 20 is below 30, so the field keeps 100.
    if (value && *value >= low && *value <= high) field = static_cast<Field>(*value);
}

}  // namespace

std::wstring FormatLastAccess(const LocalTime& t) {
    wchar_t buffer[64];
    // Day and month come first, each zero-padded to two digits, with the year padded to four.
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%02i-%02i-%04i %02i:%02i:%02i",
                  t.day, t.month, t.year, t.hour, t.minute, t.second);
    return buffer;
}

bool WriteLastAccess(ProfileStore& store, const LocalTime& time) {
    return store.Write(kSectionSettings, L"Last access", FormatLastAccess(time));
}

LanguageId LanguageFromSetting(const std::wstring& value) {
    if (EqualsIgnoreCase(value, L"Deutsch")) return LanguageGerman;
    // The comparison ignores case; any other text, English included, gives English.
    if (EqualsIgnoreCase(value, L"Fran\u00E7ais")) return LanguageFrench;
    return LanguageEnglish;
}

std::wstring LanguageSettingText(LanguageId language) {
    switch (language) {
        case LanguageGerman: return L"Deutsch";
        case LanguageFrench: return L"Fran\u00E7ais";
        // English is written as an empty value, which ReadSettings skips, so on the next read the
        // language keeps whatever value it held before.
        default: return L"";
    }
}

void ReadSettings(ProfileStore& store, AppSettings& settings) {
    const std::wstring language = store.Read(kSectionSettings, L"Language");
    if (!language.empty()) settings.Language = LanguageFromSetting(language);
    // AutoSearchDevices takes only 0 or 1.
    ReadBounded(store, kSectionSettings, L"AutoSearchDevices", 0, 1, settings.AutoSearchDevices);
    ReadBounded(store, kSectionHmi, L"WaitingTime", 30, 4999, settings.WaitingTime);
    ReadBounded(store, kSectionHmi, L"SendBufferSize", 50, 1500, settings.SendBufferSize);
}

void WriteSettings(ProfileStore& store, const AppSettings& settings, const LocalTime& now) {
    WriteLastAccess(store, now);
    // WaitingTime and SendBufferSize are only read and never written back.
    store.Write(kSectionSettings, L"AutoSearchDevices", settings.AutoSearchDevices ? L"1" : L"0");
    store.Write(kSectionSettings, L"Language", LanguageSettingText(settings.Language));
}

}  // namespace zu
