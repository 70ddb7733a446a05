/*
 * Checks the seeded fraction stream. One seed always gives the same draws, and Randomize between
 * draws leaves the sequence where it was. RandomWhole turns fraction f and range n into the whole
 * part of f×n plus 1. Queued fractions are handed out before the stream and are dropped by a
 * reseed, and a queued value outside [0, 1) throws. The fixture restarts the stream when each test
 * ends, so no seed or queue carries into the next test.
 */
#include "toolkit/RandomStream.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <vector>

namespace quorinth {
namespace {

class RandomStreamTest : public testing::Test {
protected:
    // Restarting on teardown keeps a seed or leftover queued fractions from one test from shaping
    // the draws of the next.
    ~RandomStreamTest() override { RestartRandomStream(); }

    static std::vector<float> draws(int count) {
        std::vector<float> fractions;
        for (int draw = 0; draw < count; ++draw) {
            fractions.push_back(RandomFraction());
        }
        return fractions;
    }
};

TEST_F(RandomStreamTest, SameSeedGivesSameDrawsAndRandomizeLetsTheStreamGoOn) {
    SeedRandomStream(2024);
    const std::vector<float> seeded = draws(4);

    SeedRandomStream(2024);
    // Only two draws are taken before Randomize, so the two after it must be seeded[2] and
    // seeded[3] if the stream simply goes on.
    std::vector<float> reseeded = draws(2);
    Randomize(); // a page that reseeds from the clock between its drawings
    const std::vector<float> more = draws(2);
    reseeded.insert(reseeded.end(), more.begin(), more.end());
    EXPECT_EQ(reseeded, seeded) << "Randomize neither restarts nor disturbs the stream";
    // more.front() is the third draw, so differing from the first shows Randomize did not send the
    // stream back to its start.
    EXPECT_NE(more.front(), seeded.front());

    SeedRandomStream(2025);
    EXPECT_NE(draws(4), seeded);
}

TEST_F(RandomStreamTest, WholeDrawsCoverExactlyOneToTheRange) {
    SeedRandomStream(7);
    // With seed 7 fixed the outcome is repeatable: 4000 draws must hit every value from 1 to
    // range, and range 1 may only ever give 1.
    for (const std::int32_t range : {1, 4, 8}) {
        SCOPED_TRACE(range);
        std::set<std::int32_t> seen;
        for (int draw = 0; draw < 4000; ++draw) {
            seen.insert(RandomWhole(range));
        }
        // A set size equal to range, with least 1 and greatest range, means exactly the values
        // 1..range with nothing outside.
        EXPECT_EQ(int(seen.size()), range);
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), range);
    }
    for (const float fraction : draws(4000)) {
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LT(fraction, 1.0f);
    }
}

// A whole draw is the whole part of fraction × range, plus 1.
TEST_F(RandomStreamTest, WholeDrawIsTheWholePartOfTheFractionTimesTheRangePlusOne) {
    // The largest float below 1; for example belowOne×8 is just under 8, whose whole part 7 plus 1
    // gives 8, so the top draw never passes the range.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    struct Case {
        float fraction;
        std::int32_t range;
        std::int32_t whole;
    };
    // Traced: 0.124×8 = 0.992 → 0 → 1; 0.125×8 = 1 → 2; 0.5×4 = 2 → 3; 0.999×1000 ≈ 999.00001 →
    // 999 → 1000.
    const Case cases[] = {
        {0.0f, 8, 1},     {0.124f, 8, 1},   {0.125f, 8, 2},   {0.5f, 4, 3},
        {belowOne, 8, 8}, {belowOne, 4, 4}, {belowOne, 1, 1}, {0.999f, 1000, 1000},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.fraction);
        // Each queued fraction is used up by the next RandomWhole, so every case sees only its own
        // fraction.
        QueueRandomFractions({entry.fraction});
        EXPECT_EQ(RandomWhole(entry.range), entry.whole);
    }
    for (const std::int32_t range : {3, 4, 7, 8}) {
        for (std::int32_t value = 1; value <= range; ++value) {
            // Whatever fraction FractionForWhole gives must map back through RandomWhole to the
            // same value, for every value of both power-of-two and other ranges.
            QueueRandomFractions({FractionForWhole(value, range)});
            EXPECT_EQ(RandomWhole(range), value) << value << " of " << range;
        }
    }
}

TEST_F(RandomStreamTest, QueuedDrawsComeFirstThenTheStreamGoesOn) {
    SeedRandomStream(99);
    const std::vector<float> stream = draws(2);

    SeedRandomStream(99);
    QueueRandomFractions({0.5f, 0.25f});
    // Queued fractions do not use up stream draws: after the two queued values the stream starts
    // at its own first draw.
    EXPECT_EQ(draws(4), (std::vector<float>{0.5f, 0.25f, stream[0], stream[1]}));

    QueueRandomFractions({0.75f});
    // Reseeding after a queue throws the queue away, so the first draw is again stream[0].
    SeedRandomStream(99);
    EXPECT_EQ(RandomFraction(), stream[0]) << "seeding drops what was queued";

    // Queued fractions must lie in [0, 1); 1.0, a negative value and NaN are each refused with
    // invalid_argument.
    EXPECT_THROW(QueueRandomFractions({1.0f}), std::invalid_argument);
    EXPECT_THROW(QueueRandomFractions({-0.1f}), std::invalid_argument);
    EXPECT_THROW(QueueRandomFractions({std::nanf("")}), std::invalid_argument);
}

} // namespace
} // namespace quorinth
