// What the page window, the page commands and graph deletion share of
// selection, selector buttons, blow-up and size changes.
#pragma once
#include "frame/win/library_state.h"

namespace lmc32 {

// Modes of ShowGraphSelectors.
inline constexpr int kDestroySelectors = 0;
inline constexpr int kCreateSelectors = 1;
inline constexpr int kMoveSelectors = 2;

// The page's selected graph; null when nSel names no graph of the page.
GrDesc* SelectedGraph(const PgDesc* page);

// Inverts the highlight frame around the graph in a context of the page
// window (HighlightGraph uses the window's own).
void DrawHighlightFrame(const PgDesc* page, int graphNumber, HDC dc);

// The buttons are wanted and may exist: selectors switched on and no
// graph blown up.
bool SelectorsWanted(const PgDesc* page);

// A selector button reported a click: select its graph; a click on the
// graph that was selected already opens the graph's properties.
void SelectorClicked(PgDesc* page, int buttonId);

// The graph's window placed anew from its fractions on the page (blow-up,
// graph moves): logical and pixel rectangles, texts and markers.
void PlaceGraphFromFractions(GrDesc* graph);

// After a size change of the graph's window: logical units per pixel,
// pens, markers and fonts follow (see ObjectTypeRow::rescale).
void RescaleGraph(GrDesc* graph);

// Ends the blow-up of the page, if any.
void EndBlowup(PgDesc* page);

}  // namespace lmc32
