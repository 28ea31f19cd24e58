// The rows of text objects (titles included) and axis labels: what the
// frame does with them without knowing them.
#include "annotation/win/text_types.h"

#include "annotation/win/labels_record.h"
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

}  // namespace

const ObjectTypeRow kTextType = {
    .type = ObjectType::Text,
    .recordBytes = sizeof(TextObjDesc),
    .draw = &DrawTextObject,
    .forgetLink = &ForgetTextLink,
    .redraw = &RedrawText,
    .attributes = AttributeBits(Attribute::TextAlign, Attribute::ObjectCoord, Attribute::ObjectCoordNorm,
                                Attribute::GetObjectCoord, Attribute::Font, Attribute::TextColor,
                                Attribute::GetTextColor, Attribute::ChangeString, Attribute::GetString),
};

const ObjectTypeRow kLabelsType = {
    .type = ObjectType::Labels,
    .recordBytes = sizeof(LabelsDesc),
    .draw = &DrawLabels,
    .release = &ReleaseLabelsUnlessCopy,
    .attributes = AttributeBits(Attribute::Font, Attribute::TextColor, Attribute::GetTextColor,
                                Attribute::ChangeString, Attribute::LabelsNumber, Attribute::LabelsDate),
};

}  // namespace lmc32
