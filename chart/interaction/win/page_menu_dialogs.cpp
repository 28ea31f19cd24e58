#include "interaction/win/page_menu_dialogs.h"

namespace lmc32 {
namespace {

// Opens the graph properties dialog once this library has its dialogs;
// until then the trace log tells why nothing happened.
void EditGraph(PgDesc*, GrDesc*) { ReportUnavailableCommand(kGraphPropertiesCommand, "the graph properties dialog"); }

constexpr PageCommand kDialogCommands[] = {
    {kGraphPropertiesCommand, true, &EditGraph},
};

}  // namespace

std::span<const PageCommand> DialogPageCommands() { return kDialogCommands; }

}  // namespace lmc32
