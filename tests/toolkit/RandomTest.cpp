/*
 * Tests the seeded random interface. SeedRandom gives a repeatable stream of fractions in [0, 1)
 * whose mean sits near one half. Randomize with the same clock value still moves on to new
 * numbers. Planned fractions are returned before the stream, and RandomWhole(n) is the whole part
 * of fraction×n plus 1. No fixture resets the shared stream, so each test seeds or plans before it
 * relies on a value.
 */
#include "toolkit/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorinth {
namespace {

std::vector<float> Draw(int count) {
    std::vector<float> fractions;
    for (int draw = 0; draw < count; ++draw) {
        fractions.push_back(RandomFraction());
    }
    return fractions;
}

TEST(RandomTest, ASeedGivesARepeatableStreamOfFractionsInTheUnitInterval) {
    SeedRandom(2026);
    const std::vector<float> first = Draw(10000);
    SeedRandom(2026);
    EXPECT_EQ(Draw(10000), first);

    double sum = 0;
    for (const float fraction : first) {
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LT(fraction, 1.0f);
        sum += fraction;
    }
    // The mean of 10000 draws from [0, 1) must lie within 0.02 of 0.5.
    EXPECT_NEAR(sum / double(first.size()), 0.5, 0.02);
    SeedRandom(2027);
    EXPECT_NE(Draw(10), std::vector<float>(first.begin(), first.begin() + 10));
}

TEST(RandomTest, ReseedingFromOneClockTickTwiceGoesOnWithNewNumbers) {
    SeedRandom(7);
    Randomize(3600.25);
    const std::vector<float> first = Draw(3);
    // The same time given twice still gives new draws, so the reseed cannot rest on the time
    // alone.
    Randomize(3600.25);
    EXPECT_NE(Draw(3), first);

    // Reseeding twice without a draw between also moves on.
    SeedRandom(7);
    Randomize(3600.25);
    // Two reseeds in a row with no draw between must also leave a stream different from the first
    // one.
    Randomize(3600.25);
    EXPECT_NE(Draw(3), first);
}

TEST(RandomTest, PlannedFractionsComeFirstAndTheStreamGoesOnAfterThem) {
    SeedRandom(11);
    const float streamFirst = RandomFraction();
    SeedRandom(11);
    // Planned fractions use up no stream draws: after 0.25 and 0.0 the third draw is the stream's
    // own first.
    PlanRandomFractions({0.25f, 0.0f});
    EXPECT_EQ(RandomFraction(), 0.25f);
    EXPECT_EQ(RandomFraction(), 0.0f);
    EXPECT_EQ(RandomFraction(), streamFirst);
}

TEST(RandomTest, AWholeNumberFrom1ToNIsTheWholePartOfTheFractionTimesNPlus1) {
    struct Case {
        float fraction;
        std::int32_t n;
        std::int32_t whole;
    };
    // Traced: 0×6 → 1; 0.5×6 = 3 → 4; the largest float below 1 gives 6 for n 6 and 1000000 for n
    // 1000000, so the product never rounds up to n itself.
    const Case cases[] = {
        {0.0f, 6, 1}, {0.5f, 6, 4}, {0.99999994f, 6, 6}, {0.99999994f, 1000000, 1000000}};
    for (const Case& entry : cases) {
        PlanRandomFractions({entry.fraction});
        EXPECT_EQ(RandomWhole(entry.n), entry.whole) << entry.fraction << " of " << entry.n;
    }
}

} // namespace
} // namespace quorinth
