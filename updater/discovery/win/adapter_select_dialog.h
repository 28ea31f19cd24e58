// TAdapterSelectDlg: the user picks the network adapters the device search
// leaves out. The list is a list of check boxes, one per network card.
#pragma once

#include <windows.h>

#include <vector>

#include "discovery/adapter_choice.h"

namespace zu {

// Shows the dialog modally over `owner` with the cards' items (see
// AdapterChoices). On "Ok" the table becomes what the dialog shows and the
// result is true; "Cancel" changes nothing.
bool RunAdapterSelectDialog(HWND owner, const std::vector<AdapterChoice>& choices, ExclusionTable& exclusions);

}  // namespace zu
