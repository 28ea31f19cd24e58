#include "frame/win/object_type_table.h"

namespace lmc32 {

const ObjectTypeRow* RowOfType(int type) {
    for (const ObjectTypeRow* row : ObjectTypeRows())
        if (row->type == type) return row;
    return nullptr;
}

}  // namespace lmc32
