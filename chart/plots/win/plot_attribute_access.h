// How the attribute functions of plots reach their record: through the
// one attribute lookup (frame/win/attributes.h), then as a curve or as a
// group, each with its own fields.
#pragma once
#include "frame/win/attributes.h"
#include "plots/win/curve_record.h"
#include "plots/win/group_record.h"

namespace lmc32 {

// Runs `apply` on the curve the handle names; other accepted objects are
// reported as not editable (error 29).
template <class Result, class Apply>
Result OnCurve(GrDesc* graph, int handle, Attribute attribute, Result failure, Apply&& apply) {
    return WithAttribute(graph, handle, attribute, failure, [&](ObjDesc& object) -> Result {
        CurveDesc* curve = AsCurve(&object);
        if (!curve) {
            ReportIllFunc(&object);
            return failure;
        }
        return static_cast<Result>(apply(*curve));
    });
}

// The same for an attribute of groups only.
template <class Result, class Apply>
Result OnGroup(GrDesc* graph, int handle, Attribute attribute, Result failure, Apply&& apply) {
    return WithAttribute(graph, handle, attribute, failure, [&](ObjDesc& object) -> Result {
        GroupDesc* group = AsGroup(&object);
        if (!group) {
            ReportIllFunc(&object);
            return failure;
        }
        return static_cast<Result>(apply(*group));
    });
}

// An attribute curves and groups both carry, each in its own way.
template <class Result, class ApplyCurve, class ApplyGroup>
Result OnPlot(GrDesc* graph, int handle, Attribute attribute, Result failure, ApplyCurve&& onCurve,
              ApplyGroup&& onGroup) {
    return WithAttribute(graph, handle, attribute, failure, [&](ObjDesc& object) -> Result {
        if (CurveDesc* curve = AsCurve(&object)) return static_cast<Result>(onCurve(*curve));
        if (GroupDesc* group = AsGroup(&object)) return static_cast<Result>(onGroup(*group));
        ReportIllFunc(&object);
        return failure;
    });
}

}  // namespace lmc32
