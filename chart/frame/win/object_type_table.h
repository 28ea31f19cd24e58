// What the frame knows of an object type: one row per type, filled by the
// type's own folder (plots/win/plot_types.cpp, axes/win/axis_type.cpp, …)
// and listed where the layers meet (dll/win/object_type_list.cpp). The
// frame treats every object through its row and never by its type number,
// so a new type touches its own folder and the list, not the frame.
//
// Every function of a row may be null: the frame then does what the
// comment beside it says.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/win/attributes.h"

namespace lmc32 {

class RecordWriter;  // the page file's record streams
class RecordReader;

struct ObjectTypeRow {
    int type = 0;  // the number hosts and files know the type by
    // Bytes of the record in this build; at least the type's interface
    // size (WGGetObjTypeSize), more where pointers or text buffers of a
    // 64-bit build need it. AllocObjDesc gives every record this much.
    std::size_t recordBytes = 0;
    // What draws a record of the type: AllocObjDesc sets it as pfnDraw.
    LMDRAWPROC draw = nullptr;

    // Frees what the record owns beyond itself (cached points, string
    // blocks, its use of a data set). A temporary copy (WGDuplicateObject)
    // shares those with its original and releases only what is its own.
    // Null: the record owns nothing else.
    void (*release)(GrDesc* graph, ObjDesc& object, bool temporary) = nullptr;
    // `holder` drops every link it keeps to `deleted` (about to be freed,
    // with its handle). Null: the type keeps no links but the axis handles
    // of the common head, which the frame clears itself.
    void (*forgetLink)(GrDesc* graph, ObjDesc& holder, const ObjDesc& deleted, int deletedHandle) = nullptr;
    // WGRedrawObject on a finished graph. Null: the object's area is
    // repainted.
    void (*redraw)(GrDesc* graph, ObjDesc& object, bool recompute, bool force) = nullptr;
    // WGRedrawGraph with recomputation: cached results are dropped. Null:
    // the type caches nothing.
    void (*dropCache)(GrDesc* graph, ObjDesc& object) = nullptr;
    // The graph's building ended (the builder returned, WGUpdatePage).
    // Null: nothing to do.
    void (*graphBuilt)(GrDesc* graph, ObjDesc& object) = nullptr;
    // `copy` was just made of a record (WGDuplicateObject): it takes blocks
    // of its own for what it would otherwise share with its original and
    // what either may free without the other (cached points, colour
    // lists), so that neither frees the other's. False when memory ran
    // out (the copy is then given up). Null: the record shares nothing
    // that is freed while both live.
    bool (*duplicated)(GrDesc* graph, ObjDesc& copy) = nullptr;
    // WGObjUpdate replaced the record with its edited copy. Null: nothing
    // depends on it.
    void (*replaced)(GrDesc* graph, int handle) = nullptr;
    // The point or slice the user selected (WGGetSelObject). Null: 0.
    int (*selectedPoint)(const ObjDesc& object) = nullptr;
    // The data set the object plots, for ranges over a graph's plots
    // (WGGetGraphPlotObjRange). Null: none.
    int (*plottedDataSet)(const ObjDesc& object) = nullptr;
    // The object under a point in the graph's logical units, for selection
    // with the mouse. Null: its box (rcObj).
    bool (*hitTest)(GrDesc* graph, const ObjDesc& object, POINT at) = nullptr;
    // The graph changed size on a page whose graphs stretch with it: sizes
    // kept in points (markers, and fonts unless `fixedFonts`) follow the
    // factor. The pen of the common head is the frame's. Null: nothing
    // else follows (companion types of 51 and above go to the host's
    // recalculation hook instead).
    void (*rescale)(GrDesc* graph, HDC dc, ObjDesc& object, float factor, bool fixedFonts) = nullptr;
    // Font heights are computed again from point sizes for the graph's
    // current mapping (after printing, after a blow-up). Null: no font.
    void (*restoreFontSize)(GrDesc* graph, HDC dc, ObjDesc& object) = nullptr;
    // The graph moved or its logical extent changed from `oldExtent`:
    // boxes kept in the graph's units follow (WGChangeGraphPos). Null:
    // nothing is kept that way.
    void (*graphMoved)(GrDesc* graph, ObjDesc& object, SIZE oldExtent) = nullptr;
    // The page file's record of the type. Null: the type is not saved.
    bool (*write)(GrDesc* graph, const ObjDesc& object, RecordWriter& out) = nullptr;
    bool (*read)(GrDesc* graph, ObjDesc& object, RecordReader& in) = nullptr;

    // The n-th pen of the object for the pen attribute functions
    // (GetLineDesc): a member's or a slice's where the type draws each with
    // a pen of its own. Null: the object's one pen (Line) whatever n is.
    LineDesc* (*pen)(ObjDesc& object, int n) = nullptr;

    // The attributes a record of the type carries (bit n: Attribute n),
    // and a finer rule where a subtype carries fewer. Null: all of them.
    std::uint64_t attributes = 0;
    bool (*carries)(const ObjDesc& object, Attribute attribute) = nullptr;

    // Plots cover the whole plot area: their area is the plot area.
    bool coversPlotArea = false;
    // A flash of the object would repaint far more than the object (plots,
    // pie charts).
    bool neverFlashed = false;
    // The record holds more items than the interface size counts (legends,
    // pie charts): its size is its block's.
    bool variableSize = false;
    // The object's box comes from physical coordinates through its axes
    // (drawing objects): a changed axis has it computed again.
    bool placedThroughAxes = false;
    // A box of no width is still the object's box (lines); otherwise such
    // a box means "not drawn yet" and the whole graph is repainted.
    bool thinBoxIsArea = false;
    // Drawing may cover what lies beneath (filled shapes): the graph is
    // repainted after the object was flashed.
    bool repaintAfterFlash = false;
};

constexpr std::uint64_t AttributeBit(Attribute attribute) { return std::uint64_t{1} << static_cast<int>(attribute); }
template <class... A>
constexpr std::uint64_t AttributeBits(A... attributes) {
    return (AttributeBit(attributes) | ... | 0);
}
static_assert(static_cast<int>(Attribute::Count) <= 64, "one bit per attribute");

// Every row of the library, defined where the layers meet.
std::span<const ObjectTypeRow* const> ObjectTypeRows();

// The row of a type; null for a type this library does not make.
const ObjectTypeRow* RowOfType(int type);
inline const ObjectTypeRow* RowOf(const ObjDesc& object) { return RowOfType(object.nType); }

}  // namespace lmc32
