/*
 * Checks that curves behave as separate values although their copies share storage. Copies are
 * made while allocations are counted, then one side is changed and the other is read again. The
 * end of the test covers the empty curve and the curve with a single key.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/testing/AllocationCounter.h"

#include <gtest/gtest.h>

namespace
{

using engine::AnimationCurve;
using engine::Keyframe;

// Copies share their keys; a change to one copy is its own.
TEST(AnimationCurveCopyTest, ACopyAllocatesNothingAndKeepsItsKeysWhenEitherSideChanges)
{
    AnimationCurve original({Keyframe{0.0f, 0.0f, 1.0f, 1.0f}, Keyframe{1.0f, 1.0f, 1.0f, 1.0f}});
    AnimationCurve copy{original};
    {
        // Counts from here to the end of the block, so the first curve and its first copy stay out
        // of it. Construction and assignment are both covered.
        engine::testing::AllocationCounter allocations;
        AnimationCurve another = original;
        copy = another;
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), original.Evaluate(0.5f));

    // Returns the index at which the key landed: time 0.5 sorts between 0 and 1, so 1.
    EXPECT_EQ(copy.AddKey(Keyframe{0.5f, 3.0f, 0.0f, 0.0f}), 1);
    EXPECT_EQ(copy.Length(), 3);
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(original.Length(), 2);
    EXPECT_FLOAT_EQ(original.Evaluate(0.5f), 0.5f);

    // Shares its keys with copy until the next line replaces them, and must go on reading the old
    // three.
    const AnimationCurve before = copy;
    copy.SetKeys({Keyframe{2.0f, 7.0f, 0.0f, 0.0f}, Keyframe{0.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(copy.Keys().front().time, 0.0f) << "the keys are sorted by time";
    EXPECT_FLOAT_EQ(copy.Duration(), 2.0f);
    EXPECT_EQ(before.Length(), 3);
    EXPECT_FLOAT_EQ(before.Evaluate(0.5f), 3.0f);

    copy.SetKeys({});
    EXPECT_EQ(copy.Length(), 0);
    EXPECT_TRUE(copy.Keys().empty());
    // A curve without keys reads 0 at any time asked and has no length, rather than failing.
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(copy.Duration(), 0.0f);
    EXPECT_EQ(copy.AddKey(Keyframe{1.0f, 2.0f, 0.0f, 0.0f}), 0);
    // Past its only key, at time 1, the curve holds that key's value.
    EXPECT_FLOAT_EQ(copy.Evaluate(5.0f), 2.0f);
}

} // namespace
