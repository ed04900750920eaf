// Rounding of averages and scores, rank bands and the number forms.
#include <gtest/gtest.h>

#include "scores/ranks.h"

using namespace skylore;

TEST(Ranks, DivisionRoundsHalvesToEven) {
    struct Case {
        int a, b, expected;
    };
    const Case cases[] = {{337, 3, 112}, {225, 2, 112}, {191, 2, 96}, {189, 2, 94}, {310, 7, 44},
                          {315, 2, 158}, {975, 10, 98}, {985, 10, 98}, {965, 10, 96}, {820, 10, 82},
                          {-5, 2, -2},   {-7, 2, -4},   {-99, 1, -99}, {0, 3, 0},    {1, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(divide_rounded(c.a, c.b), c.expected) << c.a << " / " << c.b;
}

TEST(Ranks, BandEdges) {
    struct Case {
        RankTable table;
        int score;
        int index;
        const char* name;
    };
    // Each band runs from its lower edge to one below the next. The game table's edges are 80, 90,
    // 100, 110, 115, 120 and 123; the IQ table's are 20, 40, 60, 70, 80, 90 and 99. Anything below
    // the first edge is Novice, -100 included. Both tables number their bands 0 to 7 but name band
    // 2 differently.
    const Case cases[] = {
        {RankTable::game, -100, 0, "Novice"},         {RankTable::game, 79, 0, "Novice"},
        {RankTable::game, 80, 1, "Learner"},          {RankTable::game, 89, 1, "Learner"},
        {RankTable::game, 90, 2, "Advanced Learner"}, {RankTable::game, 99, 2, "Advanced Learner"},
        {RankTable::game, 100, 3, "Junior Scientist"}, {RankTable::game, 109, 3, "Junior Scientist"},
        {RankTable::game, 110, 4, "Scientist"},       {RankTable::game, 114, 4, "Scientist"},
        {RankTable::game, 115, 5, "Master Scientist"}, {RankTable::game, 119, 5, "Master Scientist"},
        {RankTable::game, 120, 6, "Rocket Scientist"}, {RankTable::game, 122, 6, "Rocket Scientist"},
        {RankTable::game, 123, 7, "Einstein"},        {RankTable::game, 125, 7, "Einstein"},
        {RankTable::iq, 19, 0, "Novice"},             {RankTable::iq, 20, 1, "Learner"},
        {RankTable::iq, 39, 1, "Learner"},            {RankTable::iq, 40, 2, "Master Learner"},
        {RankTable::iq, 59, 2, "Master Learner"},     {RankTable::iq, 60, 3, "Junior Scientist"},
        {RankTable::iq, 69, 3, "Junior Scientist"},   {RankTable::iq, 70, 4, "Scientist"},
        {RankTable::iq, 80, 5, "Master Scientist"},   {RankTable::iq, 90, 6, "Rocket Scientist"},
        {RankTable::iq, 98, 6, "Rocket Scientist"},   {RankTable::iq, 99, 7, "Einstein"},
        {RankTable::iq, 100, 7, "Einstein"},
    };
    // rank_index_of returns both the band index and its display name, and both must match.
    for (const Case& c : cases) {
        const Rank rank = rank_index_of(c.score, c.table);
        EXPECT_EQ(rank.index, c.index) << c.score;
        EXPECT_EQ(rank.name, c.name) << c.score;
    }
}

TEST(Ranks, RowCaptionsKeepTheirBlanks) {
    // Captions are indexed by form, then by band. The two forms differ in blank counts, four
    // against three spaces at row 6 here, and each string is compared whole.
    EXPECT_EQ(rank_row_captions(RankTable::game)[0][6], "  120    Rocket Scientist");
    EXPECT_EQ(rank_row_captions(RankTable::game)[1][6], "  120   Rocket Scientist");
    EXPECT_EQ(rank_row_captions(RankTable::game)[0][2], "  90   Master Learner");
    EXPECT_EQ(rank_row_captions(RankTable::iq)[0][7], "  98 Einstein");
    EXPECT_EQ(rank_row_captions(RankTable::iq)[1][0], " 0   Novice");
}

TEST(Ranks, NumberForms) {
    // Non-negative numbers get a leading blank where a minus sign would stand, so 112 and -100
    // come out equally wide; plain_number adds nothing.
    EXPECT_EQ(signed_number(112), " 112");
    EXPECT_EQ(signed_number(0), " 0");
    EXPECT_EQ(signed_number(-100), "-100");
    EXPECT_EQ(plain_number(112), "112");
    EXPECT_EQ(plain_number(-7), "-7");
}
