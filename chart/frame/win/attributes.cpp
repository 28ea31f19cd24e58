/*
 * Decides whether an object's type carries an attribute, and turns a handle into the object an
 * attribute function may work on. Companion-module types, numbered from 100, are checked against a
 * bit table here first. Other types go through their row in the object-type table and then through
 * that row's optional finer check. AttributeTarget reports a bad handle or an unaccepted type
 * through the error handler and returns null.
 */
#include "frame/win/attributes.h"

#include "frame/win/object_type_table.h"

namespace lmc32 {
namespace {

// Objects of companion modules (types from 100) have no row here; the
// attributes they take are known by type number. Bit n: type 100 + n.
constexpr unsigned DynamicBit(int type) { return 1u << (type - 100); }
// The text-bearing companion types; for example, bit 5 stands for type 105.
constexpr unsigned kDynamicText = DynamicBit(105) | DynamicBit(107) | DynamicBit(108) | DynamicBit(110) | DynamicBit(111);

struct CompanionRow {
    Attribute attribute;
    unsigned types;
};
constexpr CompanionRow kCompanionRows[] = {
    {Attribute::Font, kDynamicText},
    {Attribute::TextColor, DynamicBit(105) | DynamicBit(110) | DynamicBit(111)},
    {Attribute::GetTextColor, DynamicBit(105) | DynamicBit(110)},
    {Attribute::LabelsNumber, DynamicBit(105)},
};

bool CompanionAccepts(int type, Attribute attribute) {
    // Types outside 100 to 131 are refused before DynamicBit runs, so the shift always stays
    // within the 32 bits of the mask.
    if (type < 100 || type >= 132) return false;
    for (const CompanionRow& row : kCompanionRows)
        if (row.attribute == attribute) return (row.types & DynamicBit(type)) != 0;
    return false;
}

}  // namespace

bool AttributeAccepts(const ObjDesc& object, Attribute attribute) {
    // A companion type accepted here skips the row lookup entirely.
    if (CompanionAccepts(object.nType, attribute)) return true;
    const ObjectTypeRow* row = RowOf(object);
    if (!row || !(row->attributes & AttributeBit(attribute))) return false;
    // A row with no carries check accepts every object of its type.
    return !row->carries || row->carries(object, attribute);
}

ObjDesc* AttributeTarget(GrDesc* graph, int handle, Attribute attribute) {
    if (!graph) return nullptr;
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return nullptr;
    }
    if (!AttributeAccepts(*object, attribute)) {
        ReportIllFunc(object);
        return nullptr;
    }
    return object;
}

}  // namespace lmc32
