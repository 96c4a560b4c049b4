// The hero's progression: the weapon of the saved weapon level, clamped to the table, and his profile's defaults.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/characters/Player/PlayerWeaponProgression.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::GlobalPlayerProgression;
using Quorvane::Characters::PlayerMainData;
using Quorvane::Characters::PlayerWeaponProgression;
using Quorvane::Combat::Weapons::WeaponStaticData;

class ProgressionTest : public ::testing::Test
{
protected:
    ProgressionTest()
    {
        DescribeScene(scene, "City", "city");
        // The save system is built over this stub changer, so the current scene is set before it
        // is constructed and initialised.
        changer.current = engine::Ref<Quorvane::Core::SceneData>(scene);
        // This name appears in the error text expected below, so renaming the object breaks that
        // test.
        engine::GameObject& project = t->Scenes().PersistentScene().CreateGameObject("Project");
        saveLoad = &project.AddComponent<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem>();
        saveLoad->Construct(changer);
        saveLoad->Initialize();
        // Only added here. Construct() and Initialize() wait for Start(), so a test can first set
        // the weapon table and the saved level.
        progression = &project.AddComponent<GlobalPlayerProgression>();
    }

    // A weapon table of `count` weapons named "weapon_0", "weapon_1", ...
    void GiveWeapons(int count)
    {
        std::vector<engine::Ref<WeaponStaticData>> weapons;
        for (int i = 0; i < count; ++i)
        {
            // Each weapon lives in its own allocation, so its address stays the same while
            // `_weapons` grows. The references in the table point at these objects and rely on
            // that.
            auto& weapon = *_weapons.emplace_back(std::make_unique<WeaponStaticData>());
            SetField(weapon, "_uniqueName", "weapon_" + std::to_string(i));
            weapons.emplace_back(weapon);
        }
        SetField(table, "_defaultWeapons", weapons);
        // Without a call to this method the progression has no table at all, which is a different
        // case from a table with no weapons in it.
        SetField(*progression, "_weaponProgression", engine::Ref<PlayerWeaponProgression>(table));
    }

    // Initialises the progression over a saved level (none: nothing saved).
    void Start(std::optional<int> savedLevel)
    {
        // Saved before Initialize(), because the level is read there and not looked up again
        // later.
        if (savedLevel)
            saveLoad->GlobalScope().SaveInt("player_weapon_level", *savedLevel);
        progression->Construct(*saveLoad);
        progression->Initialize();
    }

    // Turns a missing weapon into "none", so the tests can compare plain names without touching a
    // null pointer.
    std::string CurrentName() const
    {
        const WeaponStaticData* weapon = progression->CurrentWeapon();
        return weapon ? weapon->UniqueName() : "none";
    }

    engine::testing::TestEngine t;
    Quorvane::Core::SceneData scene;
    StubSceneChanger changer;
    Quorvane::Core::SaveLoad::DefaultSaveLoadSystem* saveLoad = nullptr;
    GlobalPlayerProgression* progression = nullptr;
    PlayerWeaponProgression table;

private:
    std::vector<std::unique_ptr<WeaponStaticData>> _weapons;
};

struct WeaponCase
{
    const char* name;
    // No value means that the key is never written, which is not the same as a saved 0.
    std::optional<int> savedLevel;
    const char* weapon;
    // The full expected text. It is compared as a list of exactly one warning, so a second or
    // different warning also fails.
    const char* warning; // empty: none
};

class WeaponLevelTest : public ProgressionTest, public ::testing::WithParamInterface<WeaponCase>
{
};

TEST_P(WeaponLevelTest, TheWeaponOfTheSavedLevelWithinTheTable)
{
    const WeaponCase& c = GetParam();
    GiveWeapons(3);
    Start(c.savedLevel);
    EXPECT_EQ(CurrentName(), c.weapon);
    const std::vector<std::string> warnings = t.Messages(engine::LogLevel::Warning);
    if (std::string(c.warning).empty())
        EXPECT_TRUE(warnings.empty()) << t.DumpLogs();
    else
        EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    // Asking again gives the same weapon and tells nothing new.
    EXPECT_EQ(CurrentName(), c.weapon);
    // The warning belongs to the first correction of the level. CurrentWeapon() may be asked often
    // and must not fill the log.
    EXPECT_EQ(t.Messages(engine::LogLevel::Warning).size(), warnings.size());
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0);
}

// With three weapons the valid levels are 0 to 2. A level of 7 comes down to 2, and 3, the first
// one past the end, does too; -4 comes up to 0. The warning names the saved level and the one used
// instead.
INSTANTIATE_TEST_SUITE_P(
    Levels, WeaponLevelTest,
    ::testing::Values(WeaponCase{"NothingSavedIsLevel0", std::nullopt, "weapon_0", ""},
                      WeaponCase{"ASavedLevelInsideTheTable", 2, "weapon_2", ""},
                      WeaponCase{"ALevelPastTheEndTakesTheLast", 7, "weapon_2",
                                 "Saved player_weapon_level 7 is outside the 3 weapon levels; using level 2"},
                      WeaponCase{"TheLevelJustPastTheEnd", 3, "weapon_2",
                                 "Saved player_weapon_level 3 is outside the 3 weapon levels; using level 2"},
                      WeaponCase{"ANegativeLevelTakesTheFirst", -4, "weapon_0",
                                 "Saved player_weapon_level -4 is outside the 3 weapon levels; using level 0"}),
    [](const ::testing::TestParamInfo<WeaponCase>& info) { return std::string(info.param.name); });

TEST_F(ProgressionTest, AnEmptyWeaponTableGivesNoWeaponWithAnError)
{
    GiveWeapons(0);
    // Level 0 is inside any table that has weapons, so the error can only come from the table
    // being empty.
    Start(0);
    EXPECT_EQ(progression->CurrentWeapon(), nullptr);
    EXPECT_EQ(
        t.Messages(engine::LogLevel::Error),
        std::vector<std::string>{
            "GlobalPlayerProgression 'Project' has no weapons in its _weaponProgression: the hero has no weapon"});
    // Asked a second time to show that the null result lasts while the error is not repeated.
    EXPECT_EQ(progression->CurrentWeapon(), nullptr);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 1) << "told once";
}

TEST_F(ProgressionTest, NoWeaponTableAtAllGivesNoWeaponWithAnError)
{
    // The table field was never set. The progression must answer null and report one error instead
    // of following an empty reference.
    Start(std::nullopt);
    EXPECT_EQ(progression->CurrentWeapon(), nullptr);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 1);
}

TEST_F(ProgressionTest, TheLevelIsReadOnceAtInitialize)
{
    GiveWeapons(3);
    Start(1);
    // A new level saved while the game runs changes neither the weapon nor the reported level:
    // both stay at 1 until the next initialisation.
    saveLoad->GlobalScope().SaveInt("player_weapon_level", 2);
    EXPECT_EQ(CurrentName(), "weapon_1");
    EXPECT_EQ(progression->CurrentPlayerWeaponLevel(), 1);
}

TEST_F(ProgressionTest, TheHerosProfileDefaults)
{
    PlayerMainData data;
    EXPECT_EQ(data.Name(), "You");
    EXPECT_EQ(data.Power(), 400);
    EXPECT_EQ(data.ShieldAmount(), 100);
    EXPECT_EQ(data.Icon(), nullptr);
    SetField(*progression, "_currentPlayerMainData", engine::Ref<PlayerMainData>(data));
    // Compares addresses: the progression hands out the very object from its field, not a copy of
    // it.
    EXPECT_EQ(progression->CurrentPlayerMainData(), &data);
}

} // namespace QuorvaneTests
