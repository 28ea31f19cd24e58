// The page menu's commands that produce output: metafiles, the clipboard,
// printing and page files.
#pragma once
#include <span>

#include "frame/win/page_commands.h"

namespace lmc32 {

std::span<const PageCommand> OutputPageCommands();

}  // namespace lmc32
