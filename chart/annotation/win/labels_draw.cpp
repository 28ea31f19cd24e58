// Drawing the labels of an axis from the axis as it is at paint time: one
// label at each major tick, numbers (the exponent of scientific labels
// raised in a smaller font), the host's strings, or month and day names.
// The same routine runs at creation, with the graph building, to measure.
#include <algorithm>
#include <span>
#include <string>

#include "axes/win/scales.h"
#include "annotation/label_text.h"
#include "annotation/label_ticks.h"
#include "frame/win/gdi_helpers.h"
#include "frame/win/library_state.h"
#include "annotation/win/fonts.h"
#include "annotation/win/labels_record.h"
#include "annotation/win/text_record.h"
#include "annotation/win/wide_text.h"
#include "frame/win/gdi_objects.h"

namespace lmc32 {
namespace {

// The first library text numbers of the month and weekday name lists; Names adds the name index to
// them.
constexpr int kFirstMonthName = 96, kFirstDayName = 80;
constexpr int kNameUnits = 64;

// Values of nLabPos: Left, Right, LeftOfPlot and RightOfPlot place labels on vertical axes, and
// the others place them on horizontal axes.
struct Pos {
    static constexpr int Left = 1, Right = 2, LeftOfPlot = 8, RightOfPlot = 9;
    static constexpr int Below = 0, Above = 4, BelowPlot = 6, AbovePlot = 7;
};

// char16_t and WCHAR are both 16-bit UTF-16 units on Windows, so the cast reuses the buffer.
const WCHAR* Wide(const std::u16string& text) { return reinterpret_cast<const WCHAR*>(text.c_str()); }

CalendarRecord CalendarOf(const struct tm& t) {
    return {t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon, t.tm_year, t.tm_wday, t.tm_yday, t.tm_isdst};
}

// One painter serves each DrawLabels call. Paint gathers the axis state and tick layout, then
// Horizontal or Vertical sets the label box and writes each label. Along the way it updates
// cxLabMax and cxExpMax, which the box and other callers read.
class LabelsPainter {
public:
    LabelsPainter(GrDesc* graph, HDC dc, LabelsDesc& labels, AxisDesc& axis)
        : graph_(graph), dc_(dc), labels_(labels), axis_(axis) {}

    void Paint() {
        // The label height in logical units, stored as a negative lfHeight, that is, as a
        // character height.
        h_ = PointsToLogSize(graph_, dc_, labels_.Text.nSize);
        labels_.Text.lf.lfHeight = -h_;
        // Highlighted labels are drawn in the graph's background colour.
        const COLORREF color = labels_.Obj.bHighlight ? graph_->crGraphBack
                                                      : WGGetRGBColor(static_cast<COLORREF>(labels_.Text.crColor));
        font_ = ConfigureText(graph_, dc_, &labels_.Text.lf, color);
        metafile_ = graph_->hMetaDC != nullptr;
        building_ = graph_->bBuilding != FALSE;
        // Only number labels without a fixed precision get one computed, and it is recomputed on
        // each paint from the tick step and the log range.
        if (labels_.nLabKind == LabelKind::Numbers && !labels_.bFixedPrec)
            labels_.nLabPrec = AutomaticLabelPrecision(labels_.nLabFormat, axis_.bLog != FALSE, axis_.dTickStep,
                                                       axis_.dLogMin, axis_.dLogMax);
        // Widths are measured afresh on each paint except into a metafile, where no measuring
        // happens and the last screen widths stay.
        if (!metafile_) labels_.cxLabMax = labels_.cxExpMax = 0;
        // Two device pixels expressed in logical units. For example, cxLog 1000 over cxPix 500
        // gives 4; with cxPix 0 the gap is 1.
        gap_ = graph_->cxPix ? 2 * (graph_->cxLog / graph_->cxPix) : 1;

        state_.horizontal = labels_.bHorizAxis != FALSE;
        state_.logarithmic = axis_.bLog != FALSE;
        const RECT& plot = graph_->rcPlot;
        state_.plotStart = state_.horizontal ? plot.left : plot.top;
        state_.plotEnd = state_.horizontal ? plot.right : plot.bottom;
        const double* range = axis_.Obj.dCoord + (state_.horizontal ? 0 : 2);
        state_.first = range[0], state_.last = range[1];
        state_.firstTick = axis_.dFirstTick;
        state_.tickStep = axis_.dTickStep;
        state_.ticks = axis_.nTicks;
        state_.logMin = axis_.dLogMin, state_.logMax = axis_.dLogMax;
        state_.lastLabelMode = labels_.nLastLabel;
        ticks_ = LayOutLabelTicks(state_);

        if (state_.horizontal) {
            Horizontal();
        } else {
            Vertical();
        }
        if (metafile_ && font_) {
            // The recording keeps the font by handle until it is played.
            DeleteConfiguredFont(dc_, font_);
        }
    }

private:
    void Vertical() {
        const RECT& plot = graph_->rcPlot;
        const RECT& axisBox = axis_.Obj.rcObj;
        RECT& box = labels_.Obj.rcObj;
        // The box reaches half a label height past each plot end, so labels centred on the end
        // ticks fit inside it.
        box.top = plot.top - h_ / 2;
        box.bottom = plot.bottom + h_ / 2;
        LONG x = 0;
        UINT align = TA_LEFT;
        // Left-side positions right-align the text one or two gaps off the axis or plot edge and
        // fix box.right; right-side positions left-align it and fix box.left. Any other value
        // leaves x at 0.
        switch (labels_.nLabPos) {
            case Pos::Left: x = axisBox.left - gap_, align = TA_RIGHT, box.right = x; break;
            case Pos::Right: x = axisBox.right + gap_, align = TA_LEFT, box.left = axisBox.right; break;
            case Pos::LeftOfPlot: x = plot.left - 2 * gap_, align = TA_RIGHT, box.right = x; break;
            case Pos::RightOfPlot: x = plot.right + 2 * gap_, align = TA_LEFT, box.left = plot.right + gap_; break;
            default: break;
        }
        if (labels_.nLabKind == LabelKind::Numbers) {
            // The baseline moves down 3/8 of the height so each number sits centred on its tick.
            // The last-label text goes to the plot end that lies in the tick direction.
            Numbers(x, 0, align, 3 * h_ / 8, ticks_.direction < 0 ? plot.bottom : plot.top);
        } else {
            Names(x, 0, align, h_ / 4, true);
        }
        // The measured widest label sets the box's far side, away from the line.
        const bool leftOfLine = labels_.nLabPos == Pos::Left || labels_.nLabPos == Pos::LeftOfPlot;
        if (leftOfLine) {
            box.left = box.right - labels_.cxLabMax;
        } else {
            box.right = box.left + labels_.cxLabMax;
        }
    }

    void Horizontal() {
        const RECT& plot = graph_->rcPlot;
        const RECT& axisBox = axis_.Obj.rcObj;
        RECT& box = labels_.Obj.rcObj;
        box.left = plot.left - h_;
        box.right = plot.right + h_;
        LONG y = 0;
        switch (labels_.nLabPos) {
            // A baseline 7/8 of the height below the axis lets the text top clear it; above the
            // axis, the baseline sits one gap off.
            case Pos::Below: y = axisBox.bottom + 7 * h_ / 8; break;
            case Pos::Above: y = axisBox.top - gap_; break;
            case Pos::BelowPlot: y = plot.bottom + 7 * h_ / 8; break;
            case Pos::AbovePlot: y = plot.top - gap_; break;
            default: break;
        }
        // The box bottom is a tenth of the height below the baseline, to leave room for
        // descenders. For example, y 500 and h 40 give bottom 504 and top 464.
        box.bottom = y + h_ / 10;
        box.top = box.bottom - h_;
        // While building, horizontal labels stop here: their box depends only on the height, so no
        // text is measured.
        if (building_) return;
        if (labels_.nLabKind == LabelKind::Numbers) {
            Numbers(0, y, TA_CENTER, 0, ticks_.direction < 0 ? plot.left : plot.right);
        } else {
            Names(0, y, TA_CENTER, 0, false);
        }
    }

    // Position of tick i: along the axis, with the other coordinate fixed.
    POINT At(int32_t i, LONG x, LONG y, LONG baselineShift) const {
        const LONG along = LabelTickPosition(state_, ticks_, i);
        return state_.horizontal ? POINT{along, y} : POINT{x, along + baselineShift};
    }

    // The geometry pairs the cross point with the other axis's range; LabelLeftOutAtCrossing
    // decides whether a label at this value is dropped.
    bool LeftOutAtCrossing(double value) const {
        const double* across = axis_.Obj.dCoord + (state_.horizontal ? 2 : 0);
        CrossingGeometry g{state_.horizontal, static_cast<int>(labels_.nLabPos),
                           state_.horizontal ? axis_.dCrossX : axis_.dCrossY,
                           state_.horizontal ? axis_.dCrossY : axis_.dCrossX, across[0], across[1]};
        return LabelLeftOutAtCrossing(value, g);
    }

    // `lastEdge`: where the last label's text goes in last-label mode 2.
    void Numbers(LONG x, LONG y, UINT align, LONG baselineShift, LONG lastEdge) {
        NumberLabelStyle style;
        style.format = labels_.nLabFormat;
        style.precision = labels_.nLabPrec;
        style.fixedPrecision = labels_.bFixedPrec != FALSE;
        style.timeFormat = labels_.nTimeFormat;
        style.date.start = CalendarOf(labels_.StartDate);
        style.date.units = labels_.nDateUnits;
        style.date.formatCode = labels_.nDateFormat;
        const std::u16string format(Utf16View(labels_.szDateFormat, kDateFormatUnits));
        style.date.format = format;
        for (int32_t i = 0; i <= ticks_.lastIndex; ++i) {
            const double value = LabelTickValue(state_, ticks_, i);
            const POINT at = At(i, x, y, baselineShift);
            // In mode 2 the last tick gets szLastLabel at lastEdge instead of its number. While
            // building, that text is neither written nor measured.
            if (labels_.nLastLabel == 2 && i == ticks_.lastIndex) {
                if (!building_) {
                    const POINT edge = state_.horizontal ? POINT{lastEdge, y} : POINT{x, lastEdge};
                    Write(edge, labels_.szLastLabel, static_cast<int>(Utf16View(labels_.szLastLabel, kLastLabelUnits).size()), align);
                }
                continue;
            }
            if (LeftOutAtCrossing(value)) continue;
            DrawTickLabel(style, value, at, align);
        }
    }

    void DrawTickLabel(const NumberLabelStyle& style, double value, POINT at, UINT align) {
        const TickLabel label = NumberLabel(value, style, state_.logarithmic, metafile_);
        // The chosen precision is stored for later reads, but this pass keeps the precision
        // `style` was built with.
        if (labels_.nLabFormat == 2 && !labels_.bFixedPrec) labels_.nLabPrec = label.precision;
        if (label.exponent.empty()) {
            Write(at, Wide(label.base), static_cast<int>(label.base.size()), align);
            return;
        }
        // The exponent in two thirds of the height, raised by three fifths
        // of its own height.
        LOGFONTW small = labels_.Text.lf;
        // For example, an lfHeight of -30 gives -20 and a raise of 12.
        small.lfHeight = labels_.Text.lf.lfHeight * 2 / 3;
        const LONG raise = -small.lfHeight * 3 / 5;
        const int baseLength = static_cast<int>(label.base.size()), expLength = static_cast<int>(label.exponent.size());
        const LONG baseWidth = MeasureText(dc_, Wide(label.base), baseLength).cx;
        LONG expWidth = 0;
        // Masking with TA_CENTER keeps the horizontal alignment bits, so this tells right from
        // centre and left alignment.
        const bool right = (align & TA_CENTER) == TA_RIGHT;
        {
            OwnedGdi<HFONT> smallFont(CreateFontIndirectW(&small));
            SelectedObject selected(dc_, smallFont.get());
            expWidth = MeasureText(dc_, Wide(label.exponent), expLength).cx;
            if (!building_) {
                SetTextAlign(dc_, (right ? TA_RIGHT : TA_LEFT) | TA_BASELINE);
                const LONG expX =
                    right ? at.x : (align & TA_CENTER) == TA_CENTER ? at.x + baseWidth / 2 : at.x + baseWidth;
                TextOutW(dc_, expX, at.y - raise, Wide(label.exponent), expLength);
            }
        }
        if (!building_) {
            SetTextAlign(dc_, align | TA_BASELINE);
            TextOutW(dc_, right ? at.x - expWidth : at.x, at.y, Wide(label.base), baseLength);
        }
        if (metafile_) return;
        // For right-aligned labels cxExpMax takes the exponent and cxLabMax the whole label; for
        // other labels the roles are swapped.
        if (right) {
            labels_.cxExpMax = std::max(labels_.cxExpMax, expWidth);
            labels_.cxLabMax = std::max(labels_.cxLabMax, baseWidth + expWidth);
        } else {
            labels_.cxLabMax = std::max(labels_.cxLabMax, baseWidth);
            labels_.cxExpMax = std::max(labels_.cxExpMax, baseWidth + expWidth);
        }
    }

    // Strings, month and day names from the first labelled tick on.
    void Names(LONG x, LONG y, UINT align, LONG baselineShift, bool skipEmpty) {
        // Ticks before nFirstLab, or before 0 when it is negative, get no name.
        for (int32_t i = std::max<LONG>(labels_.nFirstLab, 0); i <= ticks_.lastIndex; ++i) {
            std::u16string text;
            if (labels_.nLabKind == LabelKind::Strings) {
                const auto slot = SlotOfTick(i, labels_.nFirstLab);
                // A tick with no string slot, or labels with no strings, is skipped.
                if (!slot || !labels_.pStrings) continue;
                const auto found = SlotText(Strings(*slot), *slot);
                if (!found) continue;
                text = *found;
            } else {
                const bool months = labels_.nLabKind == LabelKind::Months;
                // For name labels nLabPrec holds the first name's offset and bFixedPrec holds the
                // abbreviation flag; 12 or 7 is the list length.
                const auto name = NameOfTick(i, labels_.nFirstLab, labels_.nLabPrec, months ? 12 : 7);
                if (!name) continue;
                WCHAR buffer[kNameUnits] = {};
                LoadLibraryText((months ? kFirstMonthName : kFirstDayName) + *name, buffer, kNameUnits);
                text = NameLabel(Utf16View(buffer, kNameUnits), labels_.bFixedPrec != FALSE);
            }
            // Only vertical axes skip empty text. Horizontal ones pass it on to Write, which
            // outputs nothing for a length of 0 but still measures.
            if (text.empty() && skipEmpty) continue;
            Write(At(i, x, y, baselineShift), Wide(text), static_cast<int>(text.size()), align);
        }
    }

    // The host's strings, as far as their block is known to reach: a block
    // of known size is never read beyond; an array given by pointer is read
    // one slot at a time up to the slot asked for.
    std::span<const char16_t> Strings(int64_t slot) const {
        const auto* data = reinterpret_cast<const char16_t*>(labels_.pStrings);
        if (labels_.nStringUnits > 0) return {data, static_cast<size_t>(labels_.nStringUnits)};
        // For example, with no known size, slot 3 gives a span of four slots of kLabelSlot units
        // each.
        return {data, static_cast<size_t>(slot + 1) * kLabelSlot};
    }

    // Text is output only after building and only when it has units; it is measured in every case
    // except a metafile.
    void Write(POINT at, const WCHAR* text, int length, UINT align) {
        if (!building_ && length > 0) {
            SetTextAlign(dc_, align | TA_BASELINE);
            TextOutW(dc_, at.x, at.y, text, length);
        }
        if (!metafile_) labels_.cxLabMax = std::max(labels_.cxLabMax, MeasureText(dc_, text, length).cx);
    }

    GrDesc* graph_;
    HDC dc_;
    LabelsDesc& labels_;
    AxisDesc& axis_;
    HFONT font_ = nullptr;
    LONG h_ = 0;
    LONG gap_ = 1;
    bool metafile_ = false;
    bool building_ = false;
    LabelAxisState state_;
    LabelTicks ticks_;
};

}  // namespace

// The labels come from graph->pCurObj, which the caller points at them before the call.
void WINAPI DrawLabels(GrDesc* graph, HDC dc) {
    if (!graph || !dc) return;
    auto* labels = static_cast<LabelsDesc*>(graph->pCurObj);
    if (!labels) return;
    AxisDesc* axis = AxisOf(graph, labels->Obj.hXAxisObj);
    if (!axis) return;  // the axis was deleted: nothing to label
    LabelsPainter(graph, dc, *labels, *axis).Paint();
}

}  // namespace lmc32
