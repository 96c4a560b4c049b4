/*
 * Checks when the save system writes and what it writes: on its timer, on ForceSave, on a scene
 * change, when the application is left, and when its object is destroyed. The tests change values
 * through the global or the scene scope, cause a save, then compare the commit count or the exact
 * text of an entry. Entries are named after scope and value type, such as city_INT_DATA for the
 * ints of the city scene. Two tests need a backend of their own and so build the engine without
 * Start.
 */
#include "tests/game/core/SaveLoad/SaveSystemFixture.h"

#include <functional>
#include <string>

using namespace Quorvane::Core::SaveLoad;
using QuorvaneTests::SaveSystemTest;

namespace
{

TEST_F(SaveSystemTest, TheTimerFiresOnlyWhenStrictlyPastTheDelay)
{
    Start();
    engine->SetFrameTime(0.25f);
    // This frame counts too: 1 + 39 frames of 0.25 s make 10.0 s, and one more makes 10.25 s. As
    // 0.25 is exact in binary, the sum has no rounding that could blur the strict comparison.
    engine->Step(1);
    Global().SaveInt("coins", 1);
    const int commits = backend->CommitCount();
    engine->Step(39); // exactly 10.0 s since the timer started
    EXPECT_EQ(backend->CommitCount(), commits);
    EXPECT_FALSE(Committed("GLOBAL_INT_DATA"));
    engine->Step(1);
    EXPECT_EQ(backend->CommitCount(), commits + 1);
    EXPECT_EQ(Committed("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"coins","Value":1}]})");
}

TEST_F(SaveSystemTest, TheTimerWritesOnlyWhenDirty)
{
    Start();
    // A run before the baseline lets a write left over from startup happen first, so the one
    // commit expected below belongs to coins.
    RunSaveTimer();
    const int commits = backend->CommitCount();
    Global().SaveInt("coins", 1);
    RunSaveTimer();
    EXPECT_EQ(backend->CommitCount(), commits + 1);
    RunSaveTimer();
    EXPECT_EQ(backend->CommitCount(), commits + 1) << "nothing changed, nothing written";
}

TEST_F(SaveSystemTest, OneDirtyFlagWritesBothScopesAndEndsWithOneCommit)
{
    Start();
    Global().SaveInt("coins", 1);
    system->ForceSave();
    // Only the scene scope changes after the first save, so zone alone sets off the second one;
    // the global entry must still hold its text afterwards.
    Scene().SaveInt("zone", 2);
    EXPECT_TRUE(system->NeedSave());
    const int commits = backend->CommitCount();
    system->ForceSave();
    EXPECT_FALSE(system->NeedSave());
    EXPECT_EQ(backend->CommitCount(), commits + 1);
    EXPECT_EQ(Committed("city_INT_DATA"), R"({"_items":[{"Key":"zone","Value":2}]})");
    EXPECT_EQ(Committed("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"coins","Value":1}]})");
}

TEST_F(SaveSystemTest, ASceneThatCannotSaveKeepsNothing)
{
    // Set before Start, so that the scene scope is raid's from the beginning.
    changer.current = engine::Ref<Quorvane::Core::SceneData>(raid);
    Start();
    Scene().SaveInt("chest", 1);
    Scene().SaveString("loot", "gold");
    // The value is dropped at once, not just left out of the store: a read in the same session
    // already gives the default.
    EXPECT_EQ(Scene().GetInt("chest", 0), 0);
    EXPECT_EQ(Scene().GetString("loot", "none"), "none");
    EXPECT_FALSE(system->NeedSave());
    // A global change gives the save something to write; without it the missing raid entries would
    // prove nothing.
    Global().SaveBool("global_map_available", true);
    system->ForceSave();
    EXPECT_FALSE(Committed("raid_INT_DATA"));
    EXPECT_FALSE(Committed("raid_STRING_DATA"));
    EXPECT_EQ(Committed("GLOBAL_BOOL_DATA"), R"({"_items":[{"Key":"global_map_available","Value":true}]})");
}

TEST_F(SaveSystemTest, ASceneLoadSavesTheOldSceneThenReadsTheNewScope)
{
    // Stored before the engine starts, so the 9 can only come from the store. The false is
    // deleteAllFirst.
    backend->Commit({{"sawmill_INT_DATA", std::string(R"({"_items":[{"Key":"logs","Value":9}]})")}}, false);
    Start();
    Scene().SaveInt("zone", 4);
    // There is no ForceSave here: the load itself must write city's values before the scope
    // switches, or zone 4 would be lost.
    changer.LoadScene(sawmill);
    EXPECT_EQ(Committed("city_INT_DATA"), R"({"_items":[{"Key":"zone","Value":4}]})");
    EXPECT_EQ(Scene().GetInt("logs", 0), 9);
    // The same accessor now reads sawmill's values, so city's zone must not show through.
    EXPECT_EQ(Scene().GetInt("zone", 0), 0);
    Scene().SaveInt("logs", 10);
    changer.LoadScene(city);
    EXPECT_EQ(Committed("sawmill_INT_DATA"), R"({"_items":[{"Key":"logs","Value":10}]})");
    EXPECT_EQ(Scene().GetInt("zone", 0), 4);
}

// The short name is the prefix of a scene's entry names, so scenes with the same one use the same
// entries: the 1 saved in the first scene is read back in the second.
TEST_F(SaveSystemTest, ScenesWithoutAShortNameShareOneScope)
{
    Quorvane::Core::SceneData a, b;
    QuorvaneTests::DescribeScene(a, "A", "");
    QuorvaneTests::DescribeScene(b, "B", "");
    changer.current = engine::Ref<Quorvane::Core::SceneData>(a);
    Start();
    Scene().SaveInt("shared", 1);
    changer.LoadScene(b);
    EXPECT_EQ(Committed("_INT_DATA"), R"({"_items":[{"Key":"shared","Value":1}]})");
    EXPECT_EQ(Scene().GetInt("shared", 0), 1);
}

// One application event and whether it must save. The flag also fixes the state afterwards: a case
// that saves ends clean, the others stay dirty.
struct TriggerCase
{
    const char* label;
    std::function<void(engine::Engine&)> trigger;
    bool saves;
};

TEST_F(SaveSystemTest, LeavingTheApplicationSaves)
{
    const TriggerCase cases[] = {
        {"pause", [](engine::Engine& e) { e.NotifyPause(true); }, true},
        {"resume", [](engine::Engine& e) { e.NotifyPause(false); }, false},
        {"focus lost", [](engine::Engine& e) { e.NotifyFocus(false); }, true},
        {"focus gained", [](engine::Engine& e) { e.NotifyFocus(true); }, false},
        {"quit", [](engine::Engine& e) { e.NotifyQuit(); }, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        Start();
        // The backend is shared by all cases, so the label serves as a key of its own. With a
        // common key, a later case could find its 1 already stored and have nothing to write.
        Global().SaveInt(c.label, 1);
        const int commits = backend->CommitCount();
        c.trigger(engine->GetEngine());
        // Whether a commit happened is what counts here, not how many an event causes.
        EXPECT_EQ(backend->CommitCount() > commits, c.saves);
        EXPECT_EQ(system->NeedSave(), !c.saves);
        engine.reset();
    }
}

TEST_F(SaveSystemTest, DestroyingTheSaveSystemSaves)
{
    Start();
    Global().SaveInt("coins", 3);
    engine::Object::Destroy(system->GetGameObject());
    // The step gives the engine a frame to carry out the destruction. One frame is far short of
    // the timer's 10 s, so the timer can't be what saved.
    engine->Step();
    EXPECT_EQ(Committed("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"coins","Value":3}]})");
}

TEST_F(SaveSystemTest, AFailedCommitKeepsTheSaveDirty)
{
    // A store that starts empty and refuses commits until the flag is cleared; it keeps nothing
    // itself.
    class FailingBackend final : public engine::IPrefsBackend
    {
    public:
        std::map<std::string, engine::PrefsValue, std::less<>> LoadAll() override { return {}; }
        bool Commit(const std::vector<engine::PrefsChange>&, bool) override { return !failing; }
        bool failing = true;
    };
    auto failing = std::make_shared<FailingBackend>();
    engine = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, failing);
    auto& component = engine->GetEngine()
                          .Scenes()
                          .PersistentScene()
                          .CreateGameObject("SaveLoad")
                          .AddComponent<DefaultSaveLoadSystem>();
    component.Construct(changer);
    component.Initialize();
    component.GlobalScope().SaveInt("coins", 1);
    component.ForceSave();
    // The save must stay dirty after a refused commit, or the next ForceSave would find nothing to
    // do and coins would be lost.
    EXPECT_TRUE(component.NeedSave());
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Warning, "did not take the saved game"));
    failing->failing = false;
    // Nothing was changed in between, so this save can only succeed by trying the same data again.
    component.ForceSave();
    EXPECT_FALSE(component.NeedSave());
}

// Each save writes the entries of the dictionaries that changed since the last one, in their exact form, and
// nothing else; an entry changed behind the save system's back is written again from memory.
TEST_F(SaveSystemTest, ASaveWritesTheEntriesThatChanged)
{
    // Passes everything on to a memory store and notes the keys of each commit, one list per
    // commit, in the order they came.
    class RecordingBackend final : public engine::IPrefsBackend
    {
    public:
        std::map<std::string, engine::PrefsValue, std::less<>> LoadAll() override { return memory.LoadAll(); }
        bool Commit(const std::vector<engine::PrefsChange>& changes, bool deleteAllFirst) override
        {
            std::vector<std::string> keys;
            for (const auto& change : changes)
                keys.push_back(change.key);
            commits.push_back(keys);
            return memory.Commit(changes, deleteAllFirst);
        }
        engine::MemoryPrefsBackend memory;
        std::vector<std::vector<std::string>> commits;
    };
    auto recording = std::make_shared<RecordingBackend>();
    engine = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, recording);
    auto& component = engine->GetEngine()
                          .Scenes()
                          .PersistentScene()
                          .CreateGameObject("SaveLoad")
                          .AddComponent<DefaultSaveLoadSystem>();
    component.Construct(changer);
    component.Initialize();
    using Keys = std::vector<std::string>;
    IScopeData& global = component.GlobalScope();
    IScopeData& scene = component.SceneScope();
    // Both at and get throw, on a missing entry or one that is no text, so the test fails there
    // instead of comparing a default.
    const auto text = [&](const char* name) { return std::get<std::string>(recording->memory.Entries().at(name)); };

    global.SaveInt("coins", 1);
    global.SaveString("name", "Hero");
    scene.SaveBool("gate", true);
    component.ForceSave();
    ASSERT_EQ(recording->commits.size(), 1u);
    // The order is part of the check: global before scene, and ints before strings. Dictionaries
    // that were never used get no entry.
    EXPECT_EQ(recording->commits.back(), (Keys{"GLOBAL_INT_DATA", "GLOBAL_STRING_DATA", "city_BOOL_DATA"}));

    global.SaveInt("coins", 2);
    component.ForceSave();
    EXPECT_EQ(recording->commits.back(), (Keys{"GLOBAL_INT_DATA"}));
    EXPECT_EQ(text("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"coins","Value":2}]})");

    scene.RemoveBool("gate");
    global.SaveString("name", "Skoll");
    component.ForceSave();
    EXPECT_EQ(recording->commits.back(), (Keys{"GLOBAL_STRING_DATA", "city_BOOL_DATA"}));
    // Removing the last item leaves an entry with an empty list; the entry itself is not deleted.
    EXPECT_EQ(text("city_BOOL_DATA"), R"({"_items":[]})");
    EXPECT_EQ(text("GLOBAL_STRING_DATA"), R"({"_items":[{"Key":"name","Value":"Skoll"}]})");

    // A value saved again unchanged leaves the entry as it stands.
    global.SaveInt("coins", 2);
    component.ForceSave();
    // Still the three commits of the saves above: with nothing to write, not even an empty commit
    // is made.
    EXPECT_EQ(recording->commits.size(), 3u);

    // Someone else removed an entry: the next save puts it back, although its dictionary did not change.
    engine::PlayerPrefs::DeleteKey("GLOBAL_STRING_DATA");
    engine::PlayerPrefs::Save();
    // The new coin count gives the save a reason to run; name is not touched, yet its entry must
    // come back in the same commit.
    global.SaveInt("coins", 3);
    component.ForceSave();
    EXPECT_EQ(recording->commits.back(), (Keys{"GLOBAL_INT_DATA", "GLOBAL_STRING_DATA"}));
    EXPECT_EQ(text("GLOBAL_STRING_DATA"), R"({"_items":[{"Key":"name","Value":"Skoll"}]})");
}

// A text edited where it stands: the edit gets the stored text itself, not a copy; only an edit that changed it is
// a write, and an absent key appears only when its edit wrote something; the stored entry reads as a whole write
// of the same value; a scene that can't save is never edited.
TEST_F(SaveSystemTest, AnEditedTextIsChangedWhereItStandsAndOnlyAChangeIsAWrite)
{
    Start();
    // The callback's result tells the save system whether it changed the text.
    const auto edit = [&](IScopeData& scope, const std::function<bool(std::string&)>& change)
    { scope.EditString("raids", change); };
    edit(Global(),
         [](std::string& text)
         {
             // An absent key is offered to the edit as an empty text.
             EXPECT_TRUE(text.empty());
             return false;
         });
    EXPECT_EQ(Global().GetString("raids", "<none>"), "<none>") << "an edit that wrote nothing adds no key";
    EXPECT_FALSE(system->NeedSave());

    // The comma operator assigns first and then returns true.
    edit(Global(), [](std::string& text) { return text = "first \"one\"", true; });
    EXPECT_EQ(Global().GetString("raids", ""), "first \"one\"");
    EXPECT_TRUE(system->NeedSave());
    system->ForceSave();
    EXPECT_EQ(Committed("GLOBAL_STRING_DATA"), R"({"_items":[{"Key":"raids","Value":"first \"one\""}]})");

    const char* stored = nullptr;
    edit(Global(),
         [&](std::string& text)
         {
             // Remembers where the characters sit, for the next edit to compare; a copy made for
             // an edit would sit elsewhere.
             stored = text.data();
             text[0] = 'F';
             return true;
         });
    edit(Global(),
         [&](std::string& text)
         {
             EXPECT_EQ(text.data(), stored) << "the same text, no copy";
             return false;
         });
    // Still dirty from the edit that wrote the F: the false returned by the later one must not
    // clear that.
    EXPECT_TRUE(system->NeedSave());
    system->ForceSave();
    EXPECT_EQ(Committed("GLOBAL_STRING_DATA"), R"({"_items":[{"Key":"raids","Value":"First \"one\""}]})");

    edit(Global(), [](std::string&) { return false; });
    EXPECT_FALSE(system->NeedSave()) << "an edit that changed nothing is no write";

    changer.current = engine::Ref<Quorvane::Core::SceneData>(raid);
    // The current scene was set directly, without LoadScene, so a restart is needed for the save
    // system to take it up.
    Restart();
    bool called = false;
    edit(Scene(),
         [&](std::string& text)
         {
             called = true;
             text = "x";
             return true;
         });
    // The callback is not even run, so a caller can't rely on its side effects in such a scene.
    EXPECT_FALSE(called);
    EXPECT_EQ(Scene().GetString("raids", "<none>"), "<none>");
}

} // namespace
