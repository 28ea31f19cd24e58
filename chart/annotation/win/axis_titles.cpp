// Where an axis title goes: beside its axis and beyond the axis's labels,
// centred on the axis; vertical axes get their titles turned upwards.
#include <algorithm>

#include "axes/win/scales.h"
#include "annotation/win/labels_record.h"
#include "annotation/win/text_record.h"

namespace lmc32 {

// Finds the title's axis through hAxis and then that axis's labels, and returns with the title
// unchanged when either is missing. Labels are needed because the title is placed beyond their
// box.
void PlaceAxisTitle(GrDesc* graph, HDC, TextObjDesc& title) {
    AxisDesc* axis = title.hAxis ? AxisOf(graph, title.hAxis) : nullptr;
    LabelsDesc* labels = axis ? LabelsOfAxis(graph, *axis) : nullptr;
    if (!labels) return;
    // The title and label font heights as positive logical sizes, since a negative lfHeight gives
    // the character height.
    const LONG T = -title.Text.lf.lfHeight;
    const LONG L = -labels->Text.lf.lfHeight;
    const RECT& plot = graph->rcPlot;
    const RECT& box = axis->Obj.rcObj;
    const RECT& labelBox = labels->Obj.rcObj;
    // dCoord holds the x range first, then the y range; the offset of 2 picks the y pair for a
    // vertical axis.
    const double* range = axis->Obj.dCoord + (axis->bHoriz ? 0 : 2);
    const double middle = (range[0] + range[1]) / 2;
    if (axis->bHoriz) {
        title.nAngle = 0;
        title.xAnchor = (box.right + plot.left) / 2;
        title.dPhysX = middle;
        if (title.nTitlePos == 4) {
            title.nAlign = TextAlign::Center | TextAlign::Bottom;
            // The title sits half a label height above the highest of the three tops, but never
            // above T. For example, tops 40, 50 and 60 with L 20 give 30; with T 36 the anchor
            // becomes 36.
            title.yAnchor = std::max(std::min({labelBox.top, box.top, plot.top}) - L / 2, T);
        } else {
            title.nAlign = TextAlign::Center;
            // Below, the bottom limit of cyLog - T/4 keeps the anchored line inside the graph.
            title.yAnchor = std::min(std::max({plot.bottom, box.bottom, labelBox.bottom}) + L / 2, graph->cyLog - T / 4);
        }
    } else {
        // 900 tenths of a degree is a quarter turn, so the text reads upward.
        title.nAngle = 900;
        const LONG h = T;
        switch (title.nTitlePos) {
            case 10: title.xAnchor = (graph->cxLog + plot.right) / 2 - h / 2, title.nAlign = TextAlign::Center; break;
            case 13: title.xAnchor = (graph->cxLog + plot.right) / 2 + h / 2, title.nAlign = TextAlign::Center; break;
            case 11: title.xAnchor = plot.left / 2 + h / 2, title.nAlign = TextAlign::Center; break;
            default: title.xAnchor = plot.left / 2 - h / 2, title.nAlign = TextAlign::Center | TextAlign::Bottom; break;
        }
        // Rotated text runs upward from its anchor, so adding half the text width centres it on
        // the axis midpoint.
        title.yAnchor = (box.top + plot.bottom) / 2 + title.cxText / 2;
        title.dPhysY = middle;
    }
    title.Text.lf.lfEscapement = title.Text.lf.lfOrientation = title.nAngle;
}

}  // namespace lmc32
