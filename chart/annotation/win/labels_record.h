// The labels object's record (object type 11): the labels of one axis.
#pragma once
#include <windows.h>

#include <ctime>

#include "include/lmc32.h"

namespace lmc32 {

namespace LabelKind {
inline constexpr LONG Numbers = 0, Strings = 1, Months = 2, Days = 3;
}

inline constexpr int kLastLabelUnits = 13;   // 12 characters and a terminator
inline constexpr int kDateFormatUnits = 64;  // 63 characters and a terminator

struct LabelsDesc {
    ObjDesc Obj;  // hXAxisObj: the axis the labels belong to
    TextDesc Text;
    LONG nLabPos;
    BOOL bHorizAxis;
    LONG nLastLabel;
    LONG nLabKind;
    HGLOBAL hStrings;
    WCHAR* pStrings;
    LONG nLabFormat;
    LONG nLabPrec;
    BOOL bFixedPrec;
    LONG cxLabMax;
    LONG cxExpMax;
    LONG nFirstLab;
    WCHAR szLastLabel[kLastLabelUnits];
    BOOL bOwnStrings;
    struct tm StartDate;  // the nine fields of the C library's broken-down time
    LONG nDateUnits;
    LONG nDateFormat;
    WCHAR szDateFormat[kDateFormatUnits];
    LONG nTimeFormat;
    // Characters the strings block holds (host blocks: its size; pointers:
    // unknown, 0), so that no slot is read beyond it.
    LONG nStringUnits;
};

static_assert(sizeof(struct tm) == 36, "nine 32-bit fields");

// The labels record of an axis, when it still has one.
LabelsDesc* LabelsOfAxis(GrDesc* graph, const AxisDesc& axis);

// The draw function of labels objects (also their build at creation).
void WINAPI DrawLabels(GrDesc* graph, HDC dc);

// Frees the strings block the labels own.
void ReleaseLabels(ObjDesc& labels);

// A title drops its axis when that is deleted.
struct TextObjDesc;
void ForgetTitleAxis(TextObjDesc& title, const ObjDesc& deleted, int deletedHandle);

}  // namespace lmc32
