/*
 * Holds the steps every group creator starts and ends with. NewGroup allocates the object record,
 * sets the group type, marks every point from the first, and clears every member hatch to -1. The
 * creator then fills its own fields, and CompleteGroup checks that the data set exists and suits
 * the type. On success it links scale, axes and data set, counts the use, takes a handle and
 * computes the first points. A failed check abandons the object.
 */
#include "plots/win/group_create.h"

#include <string>

#include "axes/win/axes.h"
#include "data/win/data_set_access.h"
#include "plots/group_kinds.h"
#include "plots/win/curve_cache.h"
#include "plots/win/group_cache.h"

namespace lmc32 {
namespace {

constexpr int kDefaultDataFormat = 9, kDefaultDataPrecision = 6;

}  // namespace

void ReportUnsuitable(const plots::GroupKind& kind) {
    const std::u16string name(kind.name);
    ErrHdlr(Error::DataSetDimension, 2, std::wstring(name.begin(), name.end()).c_str());
}

GroupDesc* NewGroup(GrDesc* graph, int subType, LONG groupType) {
    if (!graph) {
        ErrHdlr(Error::BadGraphDescriptor, 0, nullptr);
        return nullptr;
    }
    auto* group = reinterpret_cast<GroupDesc*>(AllocObjDesc(graph, ObjectType::Group, subType));
    if (!group) return nullptr;
    group->nGroupType = groupType;
    group->nMarkStep = 1;
    group->nMarkStart = 0;
    for (LONG& hatch : group->nHatchMember) hatch = -1;
    return group;
}

int CompleteGroup(GrDesc* graph, GroupDesc* group, int dataSet) {
    data::DataSetDesc* set = FindDataSet(dataSet);
    const plots::GroupKind* kind = plots::GroupKindOf(group->nGroupType);
    if (!set) {
        ErrHdlr(Error::BadDataSetHandle, 0, nullptr);
        AbandonObjDesc(graph, &group->Obj);
        return 0;
    }
    // A type that reads more values per point than the data set has would
    // read beyond its block.
    if (!kind || !plots::ValuesFit(*kind, set->nDim)) {
        if (kind) ReportUnsuitable(*kind);
        else ErrHdlr(Error::IllegalParameter, 2, L"GROUP");
        AbandonObjDesc(graph, &group->Obj);
        return 0;
    }
    KeepCreationScale(*graph, group->Obj, group->dWScale);
    ConnectAxLine(graph, &group->Obj);
    group->nDataFmt = kDefaultDataFormat;
    group->nDataPrec = kDefaultDataPrecision;
    group->hDataSet = dataSet;
    group->pSetRec = set;
    // The data set's use count now includes this group.
    ++set->nUse;
    // A handle is taken only after every check has passed, so a rejected group uses none.
    const int handle = ++graph->nCurObj;
    if (kind->axesOver) AxesOnlyGeometry(graph);
    // The result is not checked: the handle is returned even when the first points could not be
    // made, and drawing tries again.
    CurrentGroupPoints(graph, *group);
    return handle;
}

}  // namespace lmc32
