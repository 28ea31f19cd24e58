// What the adapter selection dialog shows and what its confirmation stores:
// one item per network card (at most ten, in registry order, then ordered by
// text), checked when the card's adapter is excluded from the search.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "discovery/exclusion_table.h"

namespace zu {

constexpr std::size_t kMaxAdapterChoices = kExcludedAdapterSlots;

struct NetworkCard {
    std::u16string Description;
    std::u16string ServiceName;
};

struct AdapterChoice {
    std::u16string Text;         // connection name, " - ", description
    std::u16string ServiceName;  // the key the exclusion table stores
    bool Checked = false;
};

// Cards without a description or a service name are left out; the text
// starts with " - " when the connection has no name. Ordered by text without
// regard to case, as a sorted list shows them.
std::vector<AdapterChoice> AdapterChoices(const std::vector<NetworkCard>& cards,
                                          const std::function<std::u16string(const std::u16string&)>& connectionName,
                                          const ExclusionTable& exclusions);

// The table a confirmed dialog stands for: the checked items in list order
// and the state of the "Exclude for search devices" box.
ExclusionTable ExclusionsFromChoices(const std::vector<AdapterChoice>& choices, bool excludeActive);

}  // namespace zu
