// Every subsystem's page menu commands. A subsystem that carries out more
// commands adds its table here.
#include "frame/win/page_commands.h"
#include "interaction/win/page_menu_dialogs.h"
#include "output/win/page_menu_output.h"

namespace lmc32 {

std::span<const std::span<const PageCommand>> PageCommandTables() {
    static const std::span<const PageCommand> kTables[] = {
        FramePageCommands(),
        OutputPageCommands(),
        DialogPageCommands(),
    };
    return kTables;
}

}  // namespace lmc32
