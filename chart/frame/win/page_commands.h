// The commands of a page's menu: the host supplies the menu, the library
// acts on these identifiers. Each subsystem brings the commands it carries
// out as a table of its own; the tables are listed where the layers meet
// (dll/win/page_command_list.cpp), so the page window knows identifiers,
// not subsystems.
#pragma once
#include <span>

#include "frame/win/library_state.h"

namespace lmc32 {

struct PageCommand {
    int id;
    // Acts on the page's selected graph: without one nothing happens.
    bool onSelectedGraph;
    // `selected` is the selected graph, or null for page commands.
    void (*run)(PgDesc* page, GrDesc* selected);
};

inline constexpr int kGraphPropertiesCommand = 70;
// Commands whose menu items carry a check mark, and the submenus they sit in.
inline constexpr UINT kSelectorsCommand = 60;
inline constexpr UINT kHighlightCommand = 61;
inline constexpr UINT kBlowupCommand = 71;
inline constexpr int kPageSubmenu = 3;
inline constexpr int kGraphSubmenu = 2;

// The tables of every subsystem, defined where the layers meet.
std::span<const std::span<const PageCommand>> PageCommandTables();

// The frame's own commands: delete, selectors, highlight, blow-up.
std::span<const PageCommand> FramePageCommands();

// Carries out a command of the page's menu; false when the identifier
// names none.
bool RunPageCommand(PgDesc* page, int id);

// A command whose subsystem this build lacks: nothing visible happens and
// the trace log says so.
void ReportUnavailableCommand(int id, const char* what);

}  // namespace lmc32
