/*
 * Decides whether an error gets a message box, what the box looks like and what follows the
 * answer. ClassOfError sorts a code into four bands. DecideErrorBox weighs that class against a
 * chosen stop, an open box and the messages setting. StyleOfClass gives the caption and suffix
 * string numbers, the buttons and the icon, and ComposeErrorText builds the text within
 * kMaxBoxTextChars. OutcomeOfAnswer maps the reply to continue, stop or end the process. None of
 * these functions keeps state.
 */
#include "frame/error_policy.h"

#include <algorithm>

namespace lmc32 {

// 0 and negative codes fall under Information.
ErrorClass ClassOfError(int code) {
    if (code < 16) return ErrorClass::Information;
    if (code < 48) return ErrorClass::Serious;
    if (code < 64) return ErrorClass::SeriousUnlessSilent;
    return ErrorClass::Critical;
}

BoxDecision DecideErrorBox(int code, bool stopChosen, bool boxOpen, bool messagesEnabled) {
    // A stop already chosen short-circuits with result 1. A code above 99, or a box already open,
    // gives result 0. Neither case shows a box.
    if (stopChosen) return {false, 1, ErrorClass::Information};
    if (code > 99 || boxOpen) return {false, 0, ErrorClass::Information};
    ErrorClass cls = ClassOfError(code);
    if (!messagesEnabled) {
        // With boxes off, only errors the library cannot go on after are shown.
        if (cls == ErrorClass::Information || cls == ErrorClass::Serious) return {false, 0, cls};
        // Codes 48–63 are still shown, but raised to Critical, so they take the critical style and
        // outcome.
        cls = ErrorClass::Critical;
    }
    return {true, 0, cls};
}

BoxStyle StyleOfClass(ErrorClass cls) {
    switch (cls) {
        case ErrorClass::Information:
            return {kStrInformationCaption, 0, BoxButtons::Ok, BoxIcon::Information};
        case ErrorClass::Serious:
        case ErrorClass::SeriousUnlessSilent:
            return {kStrSeriousCaption, kStrContinueQuestion, BoxButtons::YesNo, BoxIcon::Question};
        case ErrorClass::Critical:
            break;
    }
    return {kStrCriticalCaption, kStrWillTerminate, BoxButtons::Ok, BoxIcon::Exclamation};
}

std::u16string ComposeErrorText(int mode, std::u16string_view message, const char16_t* text,
                                std::u16string_view suffix) {
    // Mode 0 keeps the message only, mode 1 puts the text before it, mode 2 puts it after, and any
    // other mode keeps the suffix alone. A null text counts as empty.
    std::u16string_view given = text ? std::u16string_view(text) : std::u16string_view();
    if (mode == 0) {
        given = {};
    } else if (mode != 1 && mode != 2) {
        message = {};
        given = {};
    }
    // The limit is shared in order of priority: suffix first, then message, then text, each cut at
    // its end. Each subtraction stays non-negative, because the earlier parts are already cut to
    // fit.
    const std::size_t limit = kMaxBoxTextChars;
    suffix = suffix.substr(0, limit);
    message = message.substr(0, limit - suffix.size());
    given = given.substr(0, limit - suffix.size() - message.size());

    std::u16string out;
    if (mode == 1) {
        out.append(given).append(message);
    } else {
        out.append(message).append(given);
    }
    return out.append(suffix);
}

// Critical ends the process whatever the answer; the two serious classes stop only on No or Abort.
AfterBox OutcomeOfAnswer(ErrorClass cls, bool answeredNoOrAbort) {
    if (cls == ErrorClass::Information) return AfterBox::Continue;  // an OK box asks nothing
    if (!answeredNoOrAbort && cls != ErrorClass::Critical) return AfterBox::Continue;
    return cls == ErrorClass::Critical ? AfterBox::EndProcess : AfterBox::Stop;
}

}  // namespace lmc32
