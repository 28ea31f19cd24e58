/*
 * Builds the adapter dialog's items from the registry's network cards and turns a confirmed list
 * back into an exclusion table. AdapterChoices caps the list before sorting, so the items kept
 * come from the first usable cards in input order. ExclusionsFromChoices adds only the checked
 * items.
 */
#include "discovery/adapter_choice.h"

#include <algorithm>

namespace zu {
namespace {

// Only ASCII A to Z are folded; every other UTF-16 unit compares by its value, so "é" and "É" stay
// distinct.
char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool LessIgnoringAsciiCase(const std::u16string& a, const std::u16string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return FoldAscii(x) < FoldAscii(y); });
}

}  // namespace

std::vector<AdapterChoice> AdapterChoices(const std::vector<NetworkCard>& cards,
                                          const std::function<std::u16string(const std::u16string&)>& connectionName,
                                          const ExclusionTable& exclusions) {
    std::vector<AdapterChoice> choices;
    for (const NetworkCard& card : cards) {
        // The cap counts kept items, so cards skipped below use up no slot.
        if (choices.size() == kMaxAdapterChoices) break;
        if (card.Description.empty() || card.ServiceName.empty()) continue;
        choices.push_back({connectionName(card.ServiceName) + u" - " + card.Description, card.ServiceName,
                           IsAdapterExcluded(exclusions, card.ServiceName)});
    }
    std::stable_sort(choices.begin(), choices.end(), [](const AdapterChoice& a, const AdapterChoice& b) {
        return LessIgnoringAsciiCase(a.Text, b.Text);
    });
    return choices;
}

ExclusionTable ExclusionsFromChoices(const std::vector<AdapterChoice>& choices, bool excludeActive) {
    ExclusionTable table;
    table.ExcludeActive = excludeActive;
    for (const AdapterChoice& choice : choices) {
        if (choice.Checked) AddExcludedAdapter(table, choice.ServiceName);
    }
    return table;
}

}  // namespace zu
