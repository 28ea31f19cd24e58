#include "discovery/adapter_choice.h"

#include <gtest/gtest.h>

#include <map>

namespace zu {
namespace {

std::u16string Card(int n) { return u"{CARD-" + std::u16string(1, static_cast<char16_t>(u'A' + n)) + u"}"; }

// Connection names as the registry gives them; a card without one has none.
std::u16string Connection(const std::u16string& service) {
    static const std::map<std::u16string, std::u16string> names = {
        {u"{CARD-B}", u"office"}, {u"{CARD-C}", u"Instruments"}, {u"{CARD-D}", u"Wireless"}};
    const auto it = names.find(service);
    return it == names.end() ? u"" : it->second;
}

TEST(AdapterChoices, CardsWithoutNameOrDescriptionAreLeftOutAndTheRestOrderedByText) {
    const std::vector<NetworkCard> cards = {
        {u"Realtek PCIe", Card(0)},
        {u"", Card(1)},               // no description
        {u"Intel Gigabit", u""},      // no service name
        {u"USB Ethernet", Card(2)},
        {u"Intel Gigabit", Card(1)},
        {u"Wi-Fi", Card(3)},
    };
    ExclusionTable excluded;
    excluded.ExcludedAdapters[0] = u"{card-c}";  // matched without regard to case
    const std::vector<AdapterChoice> choices = AdapterChoices(cards, Connection, excluded);
    ASSERT_EQ(choices.size(), 4u);
    // " - " sorts before letters; "office" and "Instruments" without regard to case.
    EXPECT_EQ(choices[0].Text, u" - Realtek PCIe");
    EXPECT_EQ(choices[1].Text, u"Instruments - USB Ethernet");
    EXPECT_EQ(choices[2].Text, u"office - Intel Gigabit");
    EXPECT_EQ(choices[3].Text, u"Wireless - Wi-Fi");
    EXPECT_EQ(choices[1].ServiceName, Card(2));
    EXPECT_TRUE(choices[1].Checked);
    EXPECT_FALSE(choices[0].Checked || choices[2].Checked || choices[3].Checked);
}

TEST(AdapterChoices, OnlyTheFirstTenCardsInRegistryOrderAppear) {
    std::vector<NetworkCard> cards;
    for (int n = 11; n >= 0; --n) cards.push_back({u"Card " + std::u16string(1, static_cast<char16_t>(u'A' + n)), Card(n)});
    const auto unnamed = [](const std::u16string&) { return std::u16string(); };
    const std::vector<AdapterChoice> choices = AdapterChoices(cards, unnamed, {});
    ASSERT_EQ(choices.size(), 10u);
    // Cards L ... C came first; A and B (the last two in the registry) are out.
    EXPECT_EQ(choices.front().Text, u" - Card C");
    EXPECT_EQ(choices.back().Text, u" - Card L");
}

TEST(AdapterChoices, ConfirmationStoresTheCheckedItemsAndTheSwitch) {
    std::vector<AdapterChoice> choices = {
        {u" - A", u"{A}", true}, {u" - B", u"{B}", false}, {u" - C", u"{C}", true}};
    // Switched off, the checked items are still stored for a later switch-on.
    ExclusionTable off = ExclusionsFromChoices(choices, false);
    EXPECT_FALSE(off.ExcludeActive);
    EXPECT_EQ(off.ExcludedAdapters[0], u"{A}");
    EXPECT_EQ(off.ExcludedAdapters[1], u"{C}");
    EXPECT_EQ(off.ExcludedAdapters[2], u"");
    const std::vector<std::uint8_t> file = SerializeExclusions(ExclusionsFromChoices(choices, true));
    ASSERT_EQ(file.size(), kExclusionFileBytes);
    EXPECT_EQ(file[6000], '1');
    EXPECT_EQ(file[600], '{');
    EXPECT_EQ(file[602], 'C');
}

}  // namespace
}  // namespace zu
