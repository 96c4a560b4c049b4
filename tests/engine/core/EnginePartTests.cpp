/*
 * Checks Part<T>(), which gives an engine one lazily made object per type. Engines alive side by
 * side must not share parts, and a closing engine must destroy its parts in reverse order while it
 * is still the current one.
 */
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace engine;
using engine::testing::TestEngine;

// Outlives the engines, so destructors can still write to it during teardown; a test clears it
// first.
std::vector<std::string> destroyed;

// State a library would keep for the whole process.
struct Started
{
    bool started = false;
    int starts = 0;
};

struct Inner
{
    std::string name = "inner";
    ~Inner() { destroyed.push_back(name); }
};

// Makes Inner in its constructor and reads it in its destructor.
struct Outer
{
    // Asking for Inner here completes it before Outer, so it is the older part and is still valid
    // in Outer's destructor.
    Inner& inner = Engine::Current().Part<Inner>();
    ~Outer() { destroyed.push_back("outer after " + inner.name + (Engine::CurrentOrNull() ? " in an engine" : "")); }
};

TEST(EnginePart, EachEngineHoldsItsOwnAndANewOneStartsFresh)
{
    TestEngine first;
    Started& mine = first->Part<Started>();
    mine.started = true;
    mine.starts = 1;
    EXPECT_EQ(&first->Part<Started>(), &mine) << "one per type";
    {
        TestEngine second;
        Started& theirs = second->Part<Started>();
        EXPECT_NE(&theirs, &mine);
        EXPECT_FALSE(theirs.started);
        EXPECT_EQ(theirs.starts, 0);
        theirs.starts = 5;
    }
    EXPECT_TRUE(first->Part<Started>().started);
    EXPECT_EQ(first->Part<Started>().starts, 1) << "the other engine's state went with it";

    TestEngine third;
    EXPECT_FALSE(third->Part<Started>().started);
}

TEST(EnginePart, PartsGoNewestFirstWhileTheirEngineIsCurrent)
{
    destroyed.clear();
    {
        TestEngine engine;
        engine->Part<Outer>();
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"outer after inner in an engine", "inner"}));
}

} // namespace
