/*
 * Checks the preferences store through the static PlayerPrefs calls and, once, directly. Sets and
 * deletes change values in memory, and a save hands the pending changes to the backend as one
 * commit. Memory backends count those commits and outlive their engines, so the tests can see when
 * a save happened and restart on the same data. A failing backend shows what becomes of changes
 * that were refused.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine;
using engine::testing::TestEngine;

// The cast is unchecked, so this suits only engines whose backend is a MemoryPrefsBackend, as in
// the tests that pass none.
MemoryPrefsBackend& Memory(TestEngine& engine)
{
    return static_cast<MemoryPrefsBackend&>(*engine.PrefsBackend());
}

TEST(PlayerPrefs, SetsChangeMemoryAtOnceAndSaveWritesOneBatch)
{
    TestEngine engine;
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Hero");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Hero");
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(Memory(engine).CommitCount(), 0);

    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Memory(engine).CommitCount(), 1);
    EXPECT_EQ(Memory(engine).Entries().size(), 3u);
    EXPECT_TRUE(PlayerPrefs::Save()); // nothing new: nothing written
    EXPECT_EQ(Memory(engine).CommitCount(), 1);
}

TEST(PlayerPrefs, GettersFallBackToTheirDefaults)
{
    TestEngine engine;
    PlayerPrefs::SetString("text", "7");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("text", 3), 3); // another type reads as absent
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
}

TEST(PlayerPrefs, DeletesReachTheBackend)
{
    TestEngine engine;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Save();
    EXPECT_EQ(Memory(engine).Entries().count("a"), 0u);
    EXPECT_EQ(Memory(engine).Entries().count("b"), 1u);

    PlayerPrefs::DeleteAll();
    // Set after DeleteAll and saved in the same batch, so the order counts: the old "b" must go
    // and "c" must stay.
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(Memory(engine).Entries().size(), 1u);
    EXPECT_EQ(Memory(engine).Entries().count("c"), 1u);
}

TEST(PlayerPrefs, QuittingAndShutdownSave)
{
    // Shared with the test, so the data survives the engine and can be given to the next one.
    auto backend = std::make_shared<MemoryPrefsBackend>();
    {
        TestEngine engine({}, backend);
        PlayerPrefs::SetInt("quit", 1);
        engine->NotifyQuit();
        EXPECT_EQ(backend->CommitCount(), 1);
        // Set after the quit save, so only the engine's shutdown can write it. That makes the
        // second commit.
        PlayerPrefs::SetInt("late", 2);
    }
    EXPECT_EQ(backend->CommitCount(), 2);
    TestEngine restarted({}, backend);
    EXPECT_EQ(PlayerPrefs::GetInt("quit"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("late"), 2);
}

// A store added to an engine while another is current is saved by its own engine's quitting and shutdown,
// and by no other's.
TEST(PlayerPrefs, AStoreIsSavedByItsOwnEnginesQuitting)
{
    auto backend = std::make_shared<MemoryPrefsBackend>();
    auto innerBackend = std::make_shared<MemoryPrefsBackend>();
    {
        Engine outer;
        PrefsStore* store = nullptr;
        {
            TestEngine inner({}, innerBackend); // current while it lives
            store = &outer.AddModule<PrefsStore>(backend);
            store->SetInt("coins", 5);
            // The inner engine is current here but doesn't own the store, so its quitting must
            // leave "coins" unsaved.
            inner->NotifyQuit();
            EXPECT_EQ(backend->CommitCount(), 0);
            EXPECT_EQ(innerBackend->CommitCount(), 0); // nothing of its own to write
            outer.NotifyQuit();
            EXPECT_EQ(backend->CommitCount(), 1);
            EXPECT_EQ(backend->Entries().count("coins"), 1u);
        }
        // The outer engine still owns the store, so the pointer holds after the inner one has
        // ended. This change waits for the outer shutdown.
        store->SetInt("late", 2);
    }
    EXPECT_EQ(backend->CommitCount(), 2);
    EXPECT_EQ(backend->Entries().count("late"), 1u);
}

// A backend that refuses its next commits.
class FailingBackend final : public IPrefsBackend
{
public:
    std::map<std::string, PrefsValue, std::less<>> LoadAll() override { return {}; }
    bool Commit(const std::vector<PrefsChange>& changes, bool) override
    {
        // Copied before the answer is given, so a refused batch can be inspected as well.
        last = changes;
        return !failing;
    }
    bool failing = true;
    std::vector<PrefsChange> last;
};

TEST(PlayerPrefs, AFailedSaveKeepsItsChangesForTheNext)
{
    auto backend = std::make_shared<FailingBackend>();
    TestEngine engine({}, backend);
    const std::string text(1000, 't'); // long enough to live outside the string itself
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("text", text);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::Store().HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::GetString("text"), text) << "the values handed to the backend are still there";
    ASSERT_EQ(backend->last.size(), 2u);
    // The backend must receive the full text even though the save fails.
    EXPECT_EQ(backend->last[1].value, PrefsValue{text});
    backend->failing = false;
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("text", "short");
    EXPECT_TRUE(PlayerPrefs::Save());
    // The two changes kept from the failed save and the new "b" make three. "text" appears once,
    // with "short" in place of the 1000 characters.
    ASSERT_EQ(backend->last.size(), 3u);
    EXPECT_EQ(backend->last[0].key, "a");
    EXPECT_EQ(backend->last[0].value, PrefsValue{1});
    EXPECT_EQ(backend->last[1].key, "b");
    EXPECT_EQ(backend->last[2].key, "text");
    EXPECT_EQ(backend->last[2].value, PrefsValue{std::string("short")});
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::GetString("text"), "short");
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

} // namespace
