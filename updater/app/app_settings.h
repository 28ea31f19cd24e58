// The settings the main window holds, and how they map to the settings file.
#pragma once

#include <cstdint>
#include <string>

#include "common/language_id.h"
#include "common/profile_store.h"

namespace zu {

struct AppSettings {
    std::wstring IniPath;
    LanguageId Language = LanguageEnglish;
    std::uint16_t AutoSearchDevices = 1;
    std::int32_t SendBufferSize = 1000;
    std::int32_t WaitingTime = 100;  // read and range-checked; nothing uses it yet
};

struct LocalTime {
    int year, month, day, hour, minute, second, millisecond;
};

// "day-month-year hour:minute:second".
std::wstring FormatLastAccess(const LocalTime& time);
bool WriteLastAccess(ProfileStore& store, const LocalTime& time);

// Takes every value the file holds within its range; the rest keep their
// current value.
void ReadSettings(ProfileStore& store, AppSettings& settings);
// Writes what the run may have changed: "Last access", "AutoSearchDevices",
// "Language".
void WriteSettings(ProfileStore& store, const AppSettings& settings, const LocalTime& now);

LanguageId LanguageFromSetting(const std::wstring& value);
std::wstring LanguageSettingText(LanguageId language);

}  // namespace zu
