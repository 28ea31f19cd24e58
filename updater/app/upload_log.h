// The frame written around the log of a controller firmware run.
#pragma once

#include <string>

#include "app/app_settings.h"
#include "common/controller_code.h"

namespace zu {

struct UploadLogTitle {
    const wchar_t* title;
    std::size_t closingHyphens;
};

// The title and closing line of a firmware run; the HMI package has none.
const UploadLogTitle* UploadLogTitleFor(ControllerCode controller);

// "Log: month-day-year  -  hour:minute:second.millisecond".
std::wstring FormatLogTimeStamp(const LocalTime& time);

// title, caption, time stamp and closing line on four lines.
std::wstring BeginUploadTranscript(const UploadLogTitle& title, const std::wstring& caption,
                                   const LocalTime& now);

// Closes a transcript with a line of 56 hyphens; an empty one stays empty.
void CloseUploadTranscript(std::wstring& transcript);

}  // namespace zu
