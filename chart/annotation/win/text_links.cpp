// The links between axes, their labels and their titles. An axis keeps a
// pointer to its labels and a title the handle of its axis: both are looked
// up afresh and dropped when what they name is deleted, so no deleted
// record is ever read through them.
#include "axes/win/scales.h"
#include "frame/object_types.h"
#include "frame/win/objects.h"
#include "annotation/win/labels_record.h"
#include "annotation/win/text_record.h"
#include "frame/win/memory.h"

namespace lmc32 {

LabelsDesc* LabelsOfAxis(GrDesc* graph, const AxisDesc& axis) {
    if (!axis.pLabels || !graph) return nullptr;
    for (int handle = 1; handle <= graph->nObjSlots; ++handle) {
        ObjDesc* object = ObjectOf(graph, handle);
        if (object == axis.pLabels && object->nType == ObjectType::Labels) return reinterpret_cast<LabelsDesc*>(object);
    }
    return nullptr;
}

}  // namespace lmc32

namespace lmc32 {

void ForgetTitleAxis(TextObjDesc& title, const ObjDesc& deleted, int deletedHandle) {
    if (deleted.nType == ObjectType::Axis && title.hAxis == deletedHandle) title.hAxis = 0;
}

void ReleaseLabels(ObjDesc& object) {
    auto& labels = reinterpret_cast<LabelsDesc&>(object);
    if (labels.bOwnStrings && labels.pStrings) {
        LockedBlockFree(labels.pStrings);
    } else if (labels.hStrings) {
        GlobalUnlock(labels.hStrings);  // the host's block: only our lock goes
    }
    labels.pStrings = nullptr;
    labels.hStrings = nullptr;
    labels.bOwnStrings = FALSE;
}

}  // namespace lmc32
