// Every menu caption gets an access key of its own where its letters allow,
// and the caption itself reads as before once the "&" marks are taken out.
#include <gtest/gtest.h>

#include <set>

#include "fakes.h"
#include "shell/menu_bar.h"

using namespace skylore;

namespace {

// Finds the access key that with_access_keys marked. It returns the lowercased character after the
// first lone "&" and skips each "&&" pair, which stands for a literal ampersand. For example,
// "&Salt && Pepper" gives 's' and "S&ettings" gives 'e'. It returns 0 when no key is marked, and
// also when the only "&" is the last character.
char key_of(const std::string& keyed) {
    for (std::size_t i = 0; i + 1 < keyed.size(); ++i) {
        if (keyed[i] != '&') continue;
        if (keyed[i + 1] != '&') return char(std::tolower(static_cast<unsigned char>(keyed[i + 1])));
        ++i;  // "&&" is a plain "&"
    }
    return 0;
}

// Undoes the marking: each "&" that has a following character is dropped and that character is
// kept. So "&&" turns back into "&", and "O&ff" becomes "Off".
std::string unkeyed(const std::string& keyed) {
    std::string plain;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (keyed[i] == '&' && i + 1 < keyed.size()) ++i;
        plain += keyed[i];
    }
    return plain;
}

// The expected keys show the order of choice: an unused letter that starts a word first, then any
// unused letter. "Level 1 - Match" gets '1' because 'l' is taken, and the third and fourth "ab"
// get no key once 'a' and 'b' are both taken.
TEST(MenuKeys, WordStartsFirstThenAnyLetter) {
    struct Case {
        std::vector<std::string> captions, keyed;
    };
    const Case cases[] = {
        {{"Level", "Subject", "Settings", "Help", "Exit"}, {"&Level", "&Subject", "S&ettings", "&Help", "E&xit"}},
        {{"Level S - Study", "Level 1 - Match", "Level 7- Match"}, {"&Level S - Study", "Level &1 - Match", "Level &7- Match"}},
        {{"On", "Off"}, {"&On", "O&ff"}},
        {{"Salt & Pepper"}, {"&Salt && Pepper"}},
        {{"ab", "ab", "ab", "ab"}, {"&ab", "a&b", "ab", "ab"}},  // no letters left: no key
    };
    for (const Case& c : cases) EXPECT_EQ(with_access_keys(c.captions), c.keyed);
}

// Builds every shipped menu: for each screen its level captions and its top-level bar, then the
// subject list, then the help menu with About added. Each menu is keyed on its own.
TEST(MenuKeys, EveryShippedMenuHasDistinctKeysAndUnchangedCaptions) {
    std::vector<std::vector<std::string>> menus;
    for (MenuScreen screen : {MenuScreen::board3, MenuScreen::board6, MenuScreen::iq_test, MenuScreen::study,
                              MenuScreen::score_summary}) {
        AppState state;
        fakes::FakeServices services;
        MenuBar bar(screen, state, services.services);
        const auto levels = bar.level_captions();
        menus.emplace_back(levels.begin(), levels.end());
        menus.push_back({"Level", bar.subject_menu_title(), "Settings", "View", "Help", "Exit"});
    }
    const auto subjects = MenuBar::subject_captions();
    menus.emplace_back(subjects.begin(), subjects.end());
    std::vector<std::string> help(MenuBar::help_captions.begin(), MenuBar::help_captions.end());
    help.push_back("About");
    menus.push_back(help);
    for (const auto& menu : menus) {
        const auto keyed = with_access_keys(menu);
        // Keys need only be distinct within one menu, so the set starts empty for each one.
        std::set<char> keys;
        for (std::size_t i = 0; i < menu.size(); ++i) {
            EXPECT_EQ(unkeyed(keyed[i]), menu[i]);
            const char key = key_of(keyed[i]);
            EXPECT_NE(key, 0) << menu[i];
            EXPECT_TRUE(keys.insert(key).second) << menu[i];
        }
    }
}

}  // namespace
