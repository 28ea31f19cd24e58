// Making the labels of an axis: numbers, dates, month and day names and
// the host's strings. Each is built once while the graph is building, which
// measures but draws nothing.
#include <algorithm>
#include <cwchar>
#include <span>
#include <vector>

#include "axes/win/scales.h"
#include "frame/object_types.h"
#include "frame/win/objects.h"
#include "annotation/label_text.h"
#include "annotation/win/fonts.h"
#include "annotation/win/labels_record.h"
#include "annotation/win/wide_text.h"
#include "frame/win/memory.h"

namespace lmc32 {

namespace {

constexpr int kResolvedPosition = 3;
constexpr int kDefaultDateUnits = 3, kLabelsDateFormat = 2, kDefaultTimeFormat = 1;
constexpr int kDefaultStartYear = 98;  // 1998
constexpr int kYearBase = 1900;

// Runs the labels' build once (the graph is building: only measuring).
void BuildLabels(GrDesc* graph, HDC hostDC, LabelsDesc& labels) {
    GraphContext own(*graph);
    HDC dc = hostDC ? hostDC : own.dc();
    if (!dc) return;
    void* current = graph->pCurObj;
    graph->pCurObj = &labels;
    DrawLabels(graph, dc);
    graph->pCurObj = current;
    if (!hostDC) ConfigureText(graph, dc, nullptr, 0);
}

}  // namespace

// A labels object of `kind` for an axis, with the default date fields; its
// handle in `handle`. Null (and error 54) when the handle names no axis.
LabelsDesc* NewLabels(GrDesc* graph, int axisHandle, int position, LONG kind, int* handle) {
    if (handle) *handle = 0;
    if (!graph) return nullptr;
    AxisDesc* axis = axisHandle >= 1 && axisHandle <= graph->nObjSlots ? AxisOf(graph, axisHandle) : nullptr;
    if (!axis) {
        ErrHdlr(Error::AxesNotDefined, 0, nullptr);
        return nullptr;
    }
    auto* labels = reinterpret_cast<LabelsDesc*>(AllocObjDesc(graph, ObjectType::Labels, 0));
    if (!labels) return nullptr;
    labels->Obj.hXAxisObj = axisHandle;
    labels->Text = _TopDesc->DefText;
    labels->bHorizAxis = axis->bHoriz;
    labels->nLabPos = position == kResolvedPosition ? (axis->bHoriz ? 0 : 1) : position;
    labels->nLabKind = kind;
    labels->StartDate.tm_mday = 1;
    labels->StartDate.tm_year = kDefaultStartYear;
    labels->nDateUnits = kDefaultDateUnits;
    labels->nDateFormat = kLabelsDateFormat;
    labels->nTimeFormat = kDefaultTimeFormat;
    axis->pLabels = labels;
    const int made = ++graph->nCurObj;
    if (handle) *handle = made;
    return labels;
}

int FinishLabels(GrDesc* graph, HDC dc, LabelsDesc* labels, int handle) {
    if (!labels) return 0;
    BuildLabels(graph, dc, *labels);
    return handle;
}

// Month or weekday names from the first labelled tick on, beginning with
// name number `firstName` (1 = the first name of the list), in full or
// abbreviated.
int NameLabels(GrDesc* graph, HDC dc, int axis, int position, LONG kind, int firstTick, int firstName,
               BYTE abbreviate) {
    int handle = 0;
    LabelsDesc* labels = NewLabels(graph, axis, position, kind, &handle);
    if (!labels) return 0;
    labels->nFirstLab = firstTick;
    labels->nLabPrec = firstName < 1 ? 0 : firstName - 1;
    labels->bFixedPrec = abbreviate != 0;
    return FinishLabels(graph, dc, labels, handle);
}

// Strings labels: first labelled tick and the strings, as the caller sets.
LabelsDesc* NewStringLabels(GrDesc* graph, int axis, int position, int firstTick, int* handle) {
    LabelsDesc* labels = NewLabels(graph, axis, position, LabelKind::Strings, handle);
    if (labels) labels->nFirstLab = firstTick;
    return labels;
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

int WINAPI WGLabelAxis(GrDesc* graph, HDC dc, int axis, int position, SHORT format, int precision, int lastMode,
                       LPCWSTR lastText) {
    int handle = 0;
    LabelsDesc* labels = NewLabels(graph, axis, position, LabelKind::Numbers, &handle);
    if (!labels) return 0;
    labels->nLabFormat = format;
    if (precision >= 0) labels->nLabPrec = precision, labels->bFixedPrec = TRUE;
    labels->nLastLabel = lastMode;
    if (lastMode == 2) CopyCut(labels->szLastLabel, lastText, kLastLabelUnits - 1);
    return FinishLabels(graph, dc, labels, handle);
}

int WINAPI WGLabelAxisDate(GrDesc* graph, HDC dc, int axis, int position, int dateFormat, int units, struct tm* start,
                           LPCWSTR format, int lastMode, LPCWSTR lastText) {
    int handle = 0;
    LabelsDesc* labels = NewLabels(graph, axis, position, LabelKind::Numbers, &handle);
    if (!labels) return 0;
    labels->nLabFormat = 4;
    labels->bFixedPrec = TRUE;
    labels->nDateFormat = dateFormat;
    labels->nDateUnits = units;
    if (start) {
        if (start->tm_year >= kYearBase) start->tm_year -= kYearBase;  // a full year given
        labels->StartDate = *start;
    }
    CopyCut(labels->szDateFormat, format, kDateFormatUnits - 1);
    labels->nLastLabel = lastMode;
    if (lastMode == 2) CopyCut(labels->szLastLabel, lastText, kLastLabelUnits - 1);
    return FinishLabels(graph, dc, labels, handle);
}

int WINAPI WGLabelAxisMonth(GrDesc* graph, HDC dc, int axis, int position, int firstTick, int firstMonth,
                            BYTE abbreviate) {
    return NameLabels(graph, dc, axis, position, LabelKind::Months, firstTick, firstMonth, abbreviate);
}

int WINAPI WGLabelAxisDayWk(GrDesc* graph, HDC dc, int axis, int position, int firstTick, int firstDay,
                            BYTE abbreviate) {
    return NameLabels(graph, dc, axis, position, LabelKind::Days, firstTick, firstDay, abbreviate);
}

void* WINAPI StartLabs(GrDesc* graph, HDC dc, int axis, int position, int firstTick, int* handle) {
    int made = 0;
    LabelsDesc* labels = NewStringLabels(graph, axis, position, firstTick, &made);
    if (handle) *handle = made;
    if (labels) FinishLabels(graph, dc, labels, made);
    return labels;
}

int WINAPI WGLabelAxisStrings(GrDesc* graph, HDC dc, int axis, int position, int firstTick, HGLOBAL strings) {
    int handle = 0;
    LabelsDesc* labels = NewStringLabels(graph, axis, position, firstTick, &handle);
    if (!labels) return 0;
    if (strings) {
        labels->hStrings = strings;
        labels->pStrings = static_cast<WCHAR*>(GlobalLock(strings));
        // No slot is read beyond the host's block.
        if (labels->pStrings) labels->nStringUnits = static_cast<LONG>(GlobalSize(strings) / sizeof(WCHAR));
    }
    return FinishLabels(graph, dc, labels, handle);
}

int WINAPI WGLabelAxisStringsPtr(GrDesc* graph, HDC dc, int axis, int position, int firstTick, WCHAR* strings) {
    int handle = 0;
    LabelsDesc* labels = NewStringLabels(graph, axis, position, firstTick, &handle);
    if (!labels) return 0;
    labels->pStrings = strings;  // the host's array, of a size only the host knows
    return FinishLabels(graph, dc, labels, handle);
}

int WINAPI WGLabelAxisStringsNew(GrDesc* graph, HDC dc, int axis, int position, int firstTick, LPCWSTR text) {
    if (!text) return 0;
    // Split in a block of our own: the host's text stays as it was.
    const std::vector<char16_t> own =
        OwnLabelBlock(Utf16View(text));
    HGLOBAL block = BlockAlloc(GHND, own.size() * sizeof(WCHAR));
    auto* copy = block ? static_cast<WCHAR*>(GlobalLock(block)) : nullptr;
    if (!copy) {
        if (block) BlockFree(block);
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return 0;
    }
    std::copy(own.begin(), own.end(), reinterpret_cast<char16_t*>(copy));
    int handle = 0;
    LabelsDesc* labels = NewStringLabels(graph, axis, position, firstTick, &handle);
    if (!labels) {
        GlobalUnlock(block);
        BlockFree(block);
        return 0;
    }
    labels->pStrings = copy;
    labels->bOwnStrings = TRUE;
    labels->nStringUnits = static_cast<LONG>(own.size());
    return FinishLabels(graph, dc, labels, handle);
}

}  // extern "C"
