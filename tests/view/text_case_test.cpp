// The game's own case folding agrees with Qt's for every code point, so a
// name refused at sign-in is refused by the rules the toolkit uses.
#include <gtest/gtest.h>

#include <QChar>

#include "shell/text_case.h"

TEST(FoldCaseAgainstQt, EveryCodePoint) {
    int differences = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const char32_t expected = QChar::toCaseFolded(c);
        if (skylore::fold_case(c) != expected && ++differences <= 20)
            ADD_FAILURE() << std::hex << "U+" << unsigned(c) << " folds to U+" << unsigned(skylore::fold_case(c))
                          << ", Qt says U+" << unsigned(expected);
    }
    EXPECT_EQ(differences, 0);
}
