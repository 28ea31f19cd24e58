#include "frame/win/objects.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "frame/object_types.h"
#include "frame/win/object_type_table.h"
#include "frame/win/page_store.h"
#include "frame/win/memory.h"

namespace lmc32 {

ObjDesc* ObjectOf(GrDesc* graph, int handle) {
    if (!graph || handle == 0) return nullptr;
    if (handle == kTempObjectHandle) return static_cast<ObjDesc*>(graph->hTempObj);
    if (handle < 1 || handle > graph->nObjSlots || !graph->pObjArray) return nullptr;
    return static_cast<ObjDesc*>(graph->pObjArray[handle - 1]);
}

ObjDesc* AllocObjDesc(GrDesc* graph, int type, int subType) {
    if (!graph->bBuilding) {
        ErrHdlr(Error::ObjectAfterGraphBuilt, 0, nullptr);
        return nullptr;
    }
    if (_TopDesc->bTerm) return nullptr;
    if (graph->nCurObj >= graph->nObjSlots) {
        const DWORD oldSize = static_cast<DWORD>(graph->nObjSlots * sizeof(HGLOBAL));
        const DWORD newSize = static_cast<DWORD>((graph->nObjSlots + kObjectSlotGrowth) * sizeof(HGLOBAL));
        GlobalUnlock(graph->hObjArray);
        void* address = nullptr;
        HGLOBAL grown = LMRealloc(graph->hObjArray, oldSize, newSize, &address);
        if (!grown) {
            graph->pObjArray = static_cast<HGLOBAL*>(GlobalLock(graph->hObjArray));
            ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
            return nullptr;
        }
        graph->hObjArray = grown;
        graph->pObjArray = static_cast<HGLOBAL*>(address);
        graph->nObjSlots += kObjectSlotGrowth;
    }
    // Companion modules make records of any type the interface sizes; a
    // type of this library's own may need more room in this build.
    const int interfaceSize = ObjectTypeSize(type);
    if (interfaceSize == 0) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return nullptr;
    }
    const ObjectTypeRow* row = RowOfType(type);
    const std::size_t size = std::max(static_cast<std::size_t>(interfaceSize), row ? row->recordBytes : 0);
    auto* object = static_cast<ObjDesc*>(BlockAlloc(GPTR, size));
    if (!object) {
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return nullptr;
    }
    graph->pObjArray[graph->nCurObj] = object;
    object->nType = type;
    object->nSubType = subType;
    object->pfnDraw = row ? row->draw : nullptr;
    object->Line = graph->CurLine;
    object->Line.hWnd = graph->hWnd;
    object->bVisible = TRUE;
    if (!_TopDesc->bNoAutoUserID) object->nUserID = _TopDesc->nNextUserID++;
    graph->pCurObj = object;
    return object;
}

void AbandonObjDesc(GrDesc* graph, ObjDesc* object) {
    if (graph->nCurObj < graph->nObjSlots && graph->pObjArray[graph->nCurObj] == object)
        graph->pObjArray[graph->nCurObj] = nullptr;
    if (graph->pCurObj == object) graph->pCurObj = nullptr;
    BlockFree(object);
}

void InvalidateObjectArea(GrDesc* graph, const ObjDesc* object) {
    if (!graph->hWnd) return;
    const ObjectTypeRow* row = RowOf(*object);
    RECT area;
    bool erase = false;
    if (row && row->coversPlotArea) {
        area = graph->rcPlot;
        area.right += graph->cxPixel;
    } else if (object->rcObj.left == object->rcObj.right && !(row && row->thinBoxIsArea)) {
        InvalidateRect(graph->hWnd, nullptr, TRUE);
        return;
    } else {
        area = {std::min(object->rcObj.left, object->rcObj.right), std::min(object->rcObj.top, object->rcObj.bottom),
                std::max(object->rcObj.left, object->rcObj.right),
                std::max(object->rcObj.top, object->rcObj.bottom)};
        InflateRect(&area, 4 * graph->cxPixel, 4 * graph->cyPixel);
    }
    {
        GraphContext context(*graph);
        if (!context.dc()) {
            // Without a context the area cannot be converted: all of it.
            InvalidateRect(graph->hWnd, nullptr, erase);
            return;
        }
        LPtoDP(context.dc(), reinterpret_cast<POINT*>(&area), 2);
    }
    InvalidateRect(graph->hWnd, &area, erase);
}

namespace {

// Calls `each` on every object of the graph's list.
template <class Each>
void ForEachObject(GrDesc* graph, Each&& each) {
    for (int handle = 1; handle <= graph->nObjSlots; ++handle)
        if (ObjDesc* object = ObjectOf(graph, handle)) each(*object, handle);
}

// What the record owns goes, then the record, then its slot.
void FreeRecord(GrDesc* graph, ObjDesc& object, int handle) {
    const bool temporary = handle == kTempObjectHandle;
    const ObjectTypeRow* row = RowOf(object);
    if (row && row->release) row->release(graph, object, temporary);
    BlockFree(&object);
    if (temporary) {
        graph->hTempObj = nullptr;
    } else {
        graph->pObjArray[handle - 1] = nullptr;
    }
}

// Every other object drops its links to the one being deleted. Links of
// the common head and of the graph name axes: what was drawn against a
// deleted axis falls back to graph fractions rather than to whatever axis
// a later object gets that handle (handles are never given twice).
void ForgetLinksTo(GrDesc* graph, const ObjDesc& deleted, int handle) {
    if (graph->hXAxis == handle) graph->hXAxis = 0;
    if (graph->hYAxis == handle) graph->hYAxis = 0;
    ForEachObject(graph, [&](ObjDesc& holder, int) {
        if (&holder == &deleted) return;
        if (holder.hXAxisObj == handle) holder.hXAxisObj = 0;
        if (holder.hYAxisObj == handle) holder.hYAxisObj = 0;
        const ObjectTypeRow* row = RowOf(holder);
        if (row && row->forgetLink) row->forgetLink(graph, holder, deleted, handle);
    });
}

}  // namespace

void DeleteObjectRecord(GrDesc* graph, int handle) {
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) return;
    if (handle != kTempObjectHandle) ForgetLinksTo(graph, *object, handle);
    FreeRecord(graph, *object, handle);
}

void DeleteAllObjects(GrDesc* graph) {
    // The temporary copy goes first: it shares what it holds with its
    // original, which then is the last to hold it and frees it.
    DeleteObjectRecord(graph, kTempObjectHandle);
    ForEachObject(graph, [&](ObjDesc& object, int handle) { FreeRecord(graph, object, handle); });
}

void DropObjectCaches(GrDesc* graph) {
    ForEachObject(graph, [&](ObjDesc& object, int) {
        const ObjectTypeRow* row = RowOf(object);
        if (row && row->dropCache) row->dropCache(graph, object);
    });
}

void ObjectsBuilt(GrDesc* graph) {
    ForEachObject(graph, [&](ObjDesc& object, int) {
        const ObjectTypeRow* row = RowOf(object);
        if (row && row->graphBuilt) row->graphBuilt(graph, object);
    });
}

void RescaleObjects(GrDesc* graph, HDC dc, float factor, bool fixedFonts) {
    // Companion objects are sized by their module, which takes the graph,
    // the context, the object and the factor.
    using RemoteRecalc = void(WINAPI*)(GrDesc*, HDC, ObjDesc*, float);
    const auto remote = reinterpret_cast<RemoteRecalc>(reinterpret_cast<void*>(RemoteRecalcHook()));
    ForEachObject(graph, [&](ObjDesc& object, int) {
        // A pen keeps its logical width: on the screen it grows and
        // shrinks with the graph.
        if (object.Line.nWidthX != 0 && graph->cxPixel > 0)
            object.Line.nPixWidth = object.Line.nWidthX / graph->cxPixel;
        const ObjectTypeRow* row = RowOf(object);
        if (row && row->rescale) {
            row->rescale(graph, dc, object, factor, fixedFonts);
        } else if (!row && object.nType >= kFirstCompanionType && remote) {
            remote(graph, dc, &object, factor);
        }
    });
}

void RestoreObjectFonts(GrDesc* graph, HDC dc) {
    ForEachObject(graph, [&](ObjDesc& object, int) {
        const ObjectTypeRow* row = RowOf(object);
        if (row && row->restoreFontSize) row->restoreFontSize(graph, dc, object);
    });
}

void ObjectsFollowGraph(GrDesc* graph, SIZE oldExtent) {
    ForEachObject(graph, [&](ObjDesc& object, int) {
        const ObjectTypeRow* row = RowOf(object);
        if (row && row->graphMoved) row->graphMoved(graph, object, oldExtent);
    });
}

}  // namespace lmc32

using namespace lmc32;

extern "C" {

ObjDesc* WINAPI GetObjDesc(GrDesc* graph, int handle, HGLOBAL* block) {
    ObjDesc* object = ObjectOf(graph, handle);
    if (block) *block = object;
    return object;
}

int WINAPI GetObjHandle(GrDesc* graph, const ObjDesc* object) {
    if (!IsOpenGraph(graph) || !object) return 0;
    for (int handle = 1; handle <= graph->nObjSlots; ++handle)
        if (ObjectOf(graph, handle) == object) return handle;
    return 0;
}

int WINAPI WGGetObjTypeSize(int type) { return ObjectTypeSize(type); }

int WINAPI WGGetObjSize(GrDesc* graph, int handle) {
    const ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return 0;
    }
    // Records beyond their built-in items keep the item count in their own
    // records; the block holds them all.
    const int size = ObjectTypeSize(object->nType);
    const ObjectTypeRow* row = RowOf(*object);
    const SIZE_T block = GlobalSize(const_cast<ObjDesc*>(object));
    return row && row->variableSize ? static_cast<int>(std::max<SIZE_T>(static_cast<SIZE_T>(size), block)) : size;
}

int WINAPI WGGetObjectType(GrDesc* graph, int handle) {
    const ObjDesc* object = ObjectOf(graph, handle);
    return object ? object->nType : 0;
}

int WINAPI WGGetGraphObject(GrDesc* graph, int type, int n, int* subType) {
    if (subType) *subType = 0;
    if (!graph) return 0;
    int seen = 0;
    for (int handle = 1; handle <= graph->nObjSlots; ++handle) {
        const ObjDesc* object = ObjectOf(graph, handle);
        if (object && object->nType == type && ++seen == n) {
            if (subType) *subType = object->nSubType;
            return handle;
        }
    }
    return 0;
}

void WINAPI WGDeleteObject(GrDesc* graph, int handle) { DeleteObjectRecord(graph, handle); }

int WINAPI WGDuplicateObject(GrDesc* graph, int handle) {
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return 0;
    }
    HGLOBAL copy = WGCopyMem(object);
    if (!copy) return 0;
    const ObjectTypeRow* row = RowOf(*object);
    if (row && row->duplicated && !row->duplicated(graph, *static_cast<ObjDesc*>(copy))) {
        BlockFree(copy);
        ErrHdlr(Error::NoGlobalMemory, 0, nullptr);
        return 0;
    }
    // The copy replaces an earlier one.
    DeleteObjectRecord(graph, kTempObjectHandle);
    graph->hTempObj = copy;
    return kTempObjectHandle;
}

BOOL WINAPI WGObjUpdate(GrDesc* graph, int a, int b) {
    const int target = a == kTempObjectHandle ? b : a;
    ObjDesc* temp = ObjectOf(graph, kTempObjectHandle);
    ObjDesc* object = ObjectOf(graph, target);
    ObjDesc* sized = ObjectOf(graph, a);
    // A record of another type would be read with the wrong layout.
    if (!temp || !object || !sized || (a != kTempObjectHandle && b != kTempObjectHandle) ||
        temp->nType != object->nType) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return FALSE;
    }
    // What the object owns and its edited copy no longer shares (points
    // or statistics the copy made anew) would be lost with its record: it
    // goes as a copy's own blocks go.
    const ObjectTypeRow* row = RowOf(*object);
    if (row && row->release) row->release(graph, *object, true);
    // Never beyond either block, whatever the two records are.
    const SIZE_T size = std::min({GlobalSize(sized), GlobalSize(temp), GlobalSize(object)});
    std::memcpy(object, temp, size);
    BlockFree(temp);
    graph->hTempObj = nullptr;
    if (row && row->replaced) row->replaced(graph, target);
    return TRUE;
}

ObjDesc* WINAPI WGShowObject(GrDesc* graph, int handle, BOOL visible) {
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) return nullptr;
    object->bVisible = visible;
    if (!graph->bBuilding) InvalidateObjectArea(graph, object);
    return object;
}

void WINAPI WGSelObject(GrDesc* graph, int handle) {
    if (graph) graph->nSelObj = handle;
}

BOOL WINAPI WGSetObjUserID(GrDesc* graph, int handle, LONG id) {
    ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return FALSE;
    }
    object->nUserID = id;
    return TRUE;
}

LONG WINAPI WGGetObjUserID(GrDesc* graph, int handle) {
    const ObjDesc* object = ObjectOf(graph, handle);
    if (!object) {
        ErrHdlr(Error::BadObjectHandle, 0, nullptr);
        return 0;
    }
    return object->nUserID;
}

int WINAPI WGGetUserIDObj(GrDesc* graph, LONG id) {
    if (!graph || _TopDesc->bTerm) return 0;
    for (int handle = 1; handle <= graph->nObjSlots; ++handle) {
        const ObjDesc* object = ObjectOf(graph, handle);
        if (object && object->nUserID == id) return handle;
    }
    return 0;
}

int WINAPI ReportIllFunc(const ObjDesc* object) {
    wchar_t name[15] = {};
    LoadLibraryText(ObjectTypeNameId(object->nType), name, 14);
    return ErrHdlr(Error::IllegalEditingFunction, 2, name);
}

}  // extern "C"
