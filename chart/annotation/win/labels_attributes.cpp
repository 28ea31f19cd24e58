// Reading and changing labels after they were made: format, position,
// precision, the last label, and the date and time fields. Every function
// reaches its labels through the one attribute lookup; the companion's
// dynamic labels (type 105) pass the type check, but their record is the
// companion's, so nothing of it is read or written here.
#include <algorithm>
#include <cwchar>

#include "frame/object_types.h"
#include "frame/win/attributes.h"
#include "annotation/win/labels_record.h"
#include "annotation/win/wide_text.h"

namespace lmc32 {
namespace {

// The last-label mode in which szLastLabel replaces the last number; WGGetLastLabelText returns
// text only in this mode.
constexpr LONG kLastLabelText = 2;
// Formats 0 to 6 are accepted.
constexpr LONG kFormats = 7;

// Runs `apply` on the labels record when the object is labels of ours.
template <class Result, class Apply>
Result WithLabels(GrDesc* graph, int handle, Attribute attribute, Result failure, Apply&& apply) {
    // WithAttribute resolves the handle for the given attribute and supplies `failure` when that
    // fails. Objects of any other type also get `failure`. The cast lets lambdas that return int,
    // BOOL or a pointer fit one Result.
    return WithAttribute(graph, handle, attribute, failure, [&](ObjDesc& object) -> Result {
        if (object.nType != ObjectType::Labels) return failure;
        return static_cast<Result>(apply(BodyOf<LabelsDesc>(object)));
    });
}

}  // namespace
}  // namespace lmc32

using namespace lmc32;

extern "C" {

BOOL WINAPI WGChangeLabelsFormat(GrDesc* graph, int handle, int format) {
    // A null graph is refused before any handle lookup or error report.
    if (!graph) return FALSE;
    // Negative formats are refused with the ones beyond the table.
    if (format < 0 || format >= kFormats) {
        // A handle that names an object gets the illegal-parameter report plus the object's
        // function report; an unknown handle gets only the bad-handle error.
        if (ObjectOf(graph, handle)) {
            // The message names the labels function of the companion module,
            // as it always has; hosts match on the text.
            ErrHdlr(Error::IllegalParameter, 2, L"LMChangeLabelsFormat");
            ReportIllFunc(ObjectOf(graph, handle));
        } else {
            ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        }
        return FALSE;
    }
    return WithLabels(graph, handle, Attribute::LabelsNumber, FALSE, [&](LabelsDesc& labels) {
        labels.nLabFormat = format;
        return TRUE;
    });
}

BOOL WINAPI WGChangeLabelsPos(GrDesc* graph, int handle, SHORT position) {
    return WithLabels(graph, handle, Attribute::LabelsNumber, FALSE, [&](LabelsDesc& labels) {
        labels.nLabPos = position;
        return TRUE;
    });
}

// Marking the precision fixed stops the paint pass from recomputing it automatically, so the value
// given here is kept.
BOOL WINAPI WGChangeLabelsPrec(GrDesc* graph, int handle, int precision) {
    return WithLabels(graph, handle, Attribute::LabelsNumber, FALSE, [&](LabelsDesc& labels) {
        labels.nLabPrec = precision;
        labels.bFixedPrec = TRUE;
        return TRUE;
    });
}

// A null text changes only the mode and keeps the stored text. Otherwise the text is cut to
// kLastLabelUnits - 1 units.
BOOL WINAPI WGChangeLastLabel(GrDesc* graph, int handle, int mode, LPCWSTR text) {
    return WithLabels(graph, handle, Attribute::LabelsNumber, FALSE, [&](LabelsDesc& labels) {
        labels.nLastLabel = mode;
        if (text) CopyCut(labels.szLastLabel, text, kLastLabelUnits - 1);
        return TRUE;
    });
}

// The date setters and getters look labels up under LabelsDate rather than LabelsNumber, so they
// can succeed or fail where the number ones do not.
BOOL WINAPI WGChangeDateBaseUnits(GrDesc* graph, int handle, int units) {
    return WithLabels(graph, handle, Attribute::LabelsDate, FALSE, [&](LabelsDesc& labels) {
        labels.nDateUnits = units;
        return TRUE;
    });
}

BOOL WINAPI WGChangeDateFormat(GrDesc* graph, int handle, int code) {
    return WithLabels(graph, handle, Attribute::LabelsDate, FALSE, [&](LabelsDesc& labels) {
        labels.nDateFormat = code;
        return TRUE;
    });
}

BOOL WINAPI WGChangeDateFormatString(GrDesc* graph, int handle, LPCWSTR format) {
    return WithLabels(graph, handle, Attribute::LabelsDate, FALSE, [&](LabelsDesc& labels) {
        CopyCut(labels.szDateFormat, format, kDateFormatUnits - 1);
        return TRUE;
    });
}

// A null start fails only after the lookup has passed, and the stored date is left as it was.
BOOL WINAPI WGChangeDateStartDate(GrDesc* graph, int handle, const struct tm* start) {
    return WithLabels(graph, handle, Attribute::LabelsDate, FALSE, [&](LabelsDesc& labels) {
        if (!start) return FALSE;
        labels.StartDate = *start;
        return TRUE;
    });
}

BOOL WINAPI WGSetTimeFormat(GrDesc* graph, int handle, int format) {
    return WithLabels(graph, handle, Attribute::LabelsDate, FALSE, [&](LabelsDesc& labels) {
        labels.nTimeFormat = format;
        return TRUE;
    });
}

// Every int getter returns 0 on failure, which cannot be told apart from a stored 0.
int WINAPI WGGetLabelsFormat(GrDesc* graph, int handle) {
    return WithLabels(graph, handle, Attribute::LabelsNumber, 0, [](LabelsDesc& l) { return l.nLabFormat; });
}
int WINAPI WGGetLabelsPos(GrDesc* graph, int handle) {
    return WithLabels(graph, handle, Attribute::LabelsNumber, 0, [](LabelsDesc& l) { return l.nLabPos; });
}
int WINAPI WGGetLabelsPrec(GrDesc* graph, int handle) {
    return WithLabels(graph, handle, Attribute::LabelsNumber, 0, [](LabelsDesc& l) { return l.nLabPrec; });
}
int WINAPI WGGetLastLabelFlag(GrDesc* graph, int handle) {
    return WithLabels(graph, handle, Attribute::LabelsNumber, 0, [](LabelsDesc& l) { return l.nLastLabel; });
}
int WINAPI WGGetDateBaseUnits(GrDesc* graph, int handle) {
    return WithLabels(graph, handle, Attribute::LabelsDate, 0, [](LabelsDesc& l) { return l.nDateUnits; });
}
int WINAPI WGGetDateFormat(GrDesc* graph, int handle) {
    return WithLabels(graph, handle, Attribute::LabelsDate, 0, [](LabelsDesc& l) { return l.nDateFormat; });
}
int WINAPI WGGetTimeFormat(GrDesc* graph, int handle) {
    return WithLabels(graph, handle, Attribute::LabelsDate, 0, [](LabelsDesc& l) { return l.nTimeFormat; });
}

// The pointer is into the labels record itself, so it stays valid only while that record lives. It
// is null on failure or in any other mode.
LPCWSTR WINAPI WGGetLastLabelText(GrDesc* graph, int handle) {
    return WithLabels(graph, handle, Attribute::LabelsNumber, static_cast<LPCWSTR>(nullptr),
                      [](LabelsDesc& l) -> LPCWSTR { return l.nLastLabel == kLastLabelText ? l.szLastLabel : nullptr; });
}

// At most kDateFormatUnits - 1 units are copied, so the buffer is expected to hold
// kDateFormatUnits units.
BOOL WINAPI WGGetDateFormatString(GrDesc* graph, int handle, WCHAR* buffer) {
    return WithLabels(graph, handle, Attribute::LabelsDate, FALSE, [&](LabelsDesc& labels) {
        if (!buffer) return FALSE;
        CopyCut(buffer, labels.szDateFormat, kDateFormatUnits - 1);
        return TRUE;
    });
}

BOOL WINAPI WGGetDateStartDate(GrDesc* graph, int handle, struct tm* start) {
    return WithLabels(graph, handle, Attribute::LabelsDate, FALSE, [&](LabelsDesc& labels) {
        if (!start) return FALSE;
        *start = labels.StartDate;
        return TRUE;
    });
}

}  // extern "C"
