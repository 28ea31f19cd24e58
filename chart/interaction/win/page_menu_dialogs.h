// The page menu's commands that open property dialogs.
#pragma once
#include <span>

#include "frame/win/page_commands.h"

namespace lmc32 {

std::span<const PageCommand> DialogPageCommands();

}  // namespace lmc32
