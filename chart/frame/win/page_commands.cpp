// Running page commands, and the commands that belong to the frame.
#include "frame/win/page_commands.h"

#include <string>

#include "frame/win/page_interaction.h"
#include "frame/win/page_store.h"
#include "frame/win/trace_log.h"

namespace lmc32 {
namespace {

void DeleteSelected(PgDesc*, GrDesc* graph) { WGDeleteGraph(graph); }

// The check mark of the item flips and the page follows it.
void ToggleSelectors(PgDesc* page, GrDesc*) { WGToggleSelectors(page, WGMenuCheck(page, kSelectorsCommand, kPageSubmenu)); }
void ToggleHighlight(PgDesc* page, GrDesc*) { WGToggleHigh(page, WGMenuCheck(page, kHighlightCommand, kPageSubmenu)); }
void ToggleBlowup(PgDesc* page, GrDesc* graph) {
    WGBlowupGraph(graph, WGMenuCheck(page, kBlowupCommand, kGraphSubmenu));
}

// Only the selectors entry runs without a selected graph; the other three do nothing when none is
// selected.
constexpr PageCommand kFrameCommands[] = {
    {24, true, &DeleteSelected},
    {kSelectorsCommand, false, &ToggleSelectors},
    {kHighlightCommand, true, &ToggleHighlight},
    {kBlowupCommand, true, &ToggleBlowup},
};

}  // namespace

std::span<const PageCommand> FramePageCommands() { return kFrameCommands; }

// Listed with onSelectedGraph true, so RunPageCommand calls it only when the page has a selected
// graph.
bool RunPageCommand(PgDesc* page, int id) {
    for (std::span<const PageCommand> table : PageCommandTables()) {
        for (const PageCommand& command : table) {
            if (command.id != id) continue;
            GrDesc* selected = command.onSelectedGraph ? SelectedGraph(page) : nullptr;
            // The command is known but there is no graph to act on, so it counts as handled
            // without running.
            if (command.onSelectedGraph && !selected) return true;
            command.run(page, selected);
            return true;
        }
    }
    // False only when no table lists the id.
    return false;
}

void ReportUnavailableCommand(int id, const char* what) {
    // With id 70 and what "graph properties", the detail reads "   page command 70: graph
    // properties is not available".
    const std::string detail = "   page command " + std::to_string(id) + ": " + what + " is not available";
    TracePlain("   LMC32_PageCommand", detail.c_str());
}

}  // namespace lmc32
