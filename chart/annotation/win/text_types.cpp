// The rows of text objects (titles included) and axis labels: what the
// frame does with them without knowing them.
#include "annotation/win/text_types.h"

#include "annotation/win/labels_record.h"
#include "frame/page_layout.h"
#include "annotation/win/text_record.h"

namespace lmc32 {
namespace {

void ForgetTextLink(GrDesc*, ObjDesc& holder, const ObjDesc& deleted, int deletedHandle) {
    ForgetTitleAxis(reinterpret_cast<TextObjDesc&>(holder), deleted, deletedHandle);
}

void RedrawText(GrDesc* graph, ObjDesc& object, bool, bool) {
    RedrawTextObject(graph, reinterpret_cast<TextObjDesc&>(object));
}

// A temporary copy shares the labels' strings with the original.
void ReleaseLabelsUnlessCopy(GrDesc*, ObjDesc& object, bool temporary) {
    if (!temporary) ReleaseLabels(object);
}

// Texts are sized in points: they grow and shrink with the graph from the
// size they were given, unless the page keeps its fonts - then they keep
// their point size on the screen, which takes a new logical height too.
void RescaleFont(GrDesc* graph, HDC dc, TextDesc& text, float factor, bool fixedFonts) {
    if (!fixedFonts) text.nSize = ScaledPointSize(text.nBaseSize, factor);
    if (dc) text.lf.lfHeight = -PointsToLogSize(graph, dc, text.nSize);
}

void RestoreFont(GrDesc* graph, HDC dc, TextDesc& text) {
    if (dc) text.lf.lfHeight = -PointsToLogSize(graph, dc, text.nSize);
}

void RescaleText(GrDesc* graph, HDC dc, ObjDesc& object, float factor, bool fixedFonts) {
    auto& text = reinterpret_cast<TextObjDesc&>(object);
    RescaleFont(graph, dc, text.Text, factor, fixedFonts);
    text.bRelayout = TRUE;
}

void RestoreTextFont(GrDesc* graph, HDC dc, ObjDesc& object) {
    auto& text = reinterpret_cast<TextObjDesc&>(object);
    RestoreFont(graph, dc, text.Text);
    text.bRelayout = TRUE;
}

void RescaleLabels(GrDesc* graph, HDC dc, ObjDesc& object, float factor, bool fixedFonts) {
    RescaleFont(graph, dc, reinterpret_cast<LabelsDesc&>(object).Text, factor, fixedFonts);
}

void RestoreLabelsFont(GrDesc* graph, HDC dc, ObjDesc& object) {
    RestoreFont(graph, dc, reinterpret_cast<LabelsDesc&>(object).Text);
}

}  // namespace

const ObjectTypeRow kTextType = {
    .type = ObjectType::Text,
    .recordBytes = sizeof(TextObjDesc),
    .draw = &DrawTextObject,
    .forgetLink = &ForgetTextLink,
    .redraw = &RedrawText,
    .rescale = &RescaleText,
    .restoreFontSize = &RestoreTextFont,
    .attributes = AttributeBits(Attribute::TextAlign, Attribute::ObjectCoord, Attribute::ObjectCoordNorm,
                                Attribute::GetObjectCoord, Attribute::Font, Attribute::TextColor,
                                Attribute::GetTextColor, Attribute::ChangeString, Attribute::GetString),
};

const ObjectTypeRow kLabelsType = {
    .type = ObjectType::Labels,
    .recordBytes = sizeof(LabelsDesc),
    .draw = &DrawLabels,
    .release = &ReleaseLabelsUnlessCopy,
    .rescale = &RescaleLabels,
    .restoreFontSize = &RestoreLabelsFont,
    .attributes = AttributeBits(Attribute::Font, Attribute::TextColor, Attribute::GetTextColor,
                                Attribute::ChangeString, Attribute::LabelsNumber, Attribute::LabelsDate),
};

}  // namespace lmc32
