/*
 * Checks three parts of the weapons code: the attack range computed from a weapon's data, the
 * animation override controller built for a character holding the weapon, and the pools that hand
 * out weapon objects. The override tests set clips on one weapon and look up, by the name of the
 * default clip, what replaces it. The pool tests add templates to a container, initialise the
 * service and follow objects as they are taken and released. Templates have to be added before the
 * service is initialised.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/registration/EngineTypes.h"
#include "engine/testing/TestEngine.h"
#include "game/combat/CombatRegistration.h"
#include "game/combat/Weapons/AllGameWeaponsContainer.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/combat/Weapons/GlobalAnimationCombatOverrideData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::Weapons::AllGameWeaponsContainer;
using Quorvane::Combat::Weapons::GameHandWeapons;
using Quorvane::Combat::Weapons::WeaponInstrument;
using Quorvane::Combat::Weapons::WeaponStaticData;
using Quorvane::Core::GlobalAnimationCombatOverrideData;

// The base range is 2 and the additional ranges are 0.5, 1 and 2. The largest is added once,
// giving 2 + 2 = 4, where a sum of them would give 5.5.
TEST(WeaponDataTest, TheMaxAttackRangeAddsTheLargestAdditionalRange)
{
    WeaponStaticData weapon;
    weapon.SetAttackRange(2.0f);
    weapon.MutableRegularAttackData().SetAdditionalRange(0.5f);
    weapon.MutableChargedAttackData().SetAdditionalRange(1.0f);
    weapon.MutableComboAttackData().resize(1);
    weapon.MutableComboAttackData()[0].SetAdditionalRange(2.0f);
    EXPECT_FLOAT_EQ(weapon.GetMaxAttackRange(), 4.0f);
}

// A base controller, the project's default combat clips (with two combo clips) and a default controller that is
// itself an override of the base, replacing the idle combat clip.
class OverrideBuilderTest : public ::testing::Test
{
protected:
    OverrideBuilderTest()
    {
        // There are two default combo clips but no default for a third step, which the combo test
        // relies on. The clips whose names begin with "sword" are the weapon's replacements.
        for (const char* name : {"idle", "attack", "combo0", "combo1", "oldIdle", "swordIdle", "swordAttack",
                                 "swordCombo0", "swordCombo2"})
            clips.emplace_back(std::make_unique<engine::AnimationClip>(name, 1.0f, true));
        SetField(defaults, "_defaultIdleCombatClip", Clip("idle"));
        SetField(defaults, "_defaultAttackClip", Clip("attack"));
        SetField(defaults, "_defaultComboAttackAnimationClips",
                 std::vector<engine::Ref<engine::AnimationClip>>{Clip("combo0"), Clip("combo1")});
        characterDefault.SetBaseController(engine::Ref<engine::AnimatorController>(base));
        // Gives the character's controller a replacement of its own, so a test can tell whether it
        // is carried into the weapon's controller.
        characterDefault.SetOverride("idle", Clip("oldIdle"));
        weapon.SetUniqueName("sword");
    }

    // Throws on an unknown name, so a mistyped clip cannot pass for a missing override.
    engine::Ref<engine::AnimationClip> Clip(const std::string& name)
    {
        for (const auto& clip : clips)
            if (clip->Name() == name)
                return engine::Ref<engine::AnimationClip>(*clip);
        throw std::logic_error("no clip " + name);
    }
    // Returns "-" when there is no override, a name none of the clips has, so both outcomes can be
    // compared as text.
    std::string OverrideOf(const engine::AnimatorOverrideController& controller, const char* original) const
    {
        const engine::Ref<engine::AnimationClip> clip = controller.GetOverride(original);
        return clip ? clip->Name() : "-";
    }
    // Builds from the weapon's present clips, so a test can change the weapon and call it again.
    // The caller owns the result.
    std::unique_ptr<engine::AnimatorOverrideController> Build()
    {
        return weapon.CreateOverrideControllerFor(engine::Ref<engine::RuntimeAnimatorController>(characterDefault),
                                                  &defaults);
    }

    // Kept through unique_ptr because the controllers and the weapon hold references to the clips
    // while the list is still growing.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    GlobalAnimationCombatOverrideData defaults;
    engine::AnimatorController base{"Character"};
    engine::AnimatorOverrideController characterDefault{"Character Hero"};
    WeaponStaticData weapon;
};

TEST_F(OverrideBuilderTest, AMissingClipLetsTheDefaultPlayAndASetOneReplacesIt)
{
    weapon.MutableRegularAttackData().SetCustomAnimation(Clip("swordAttack"));
    const auto result = Build();
    EXPECT_EQ(result->Name(), "Character Hero sword");
    // The character's controller is itself an override, so the builder has to go down to its base
    // and not stack a second override on top.
    EXPECT_EQ(result->BaseController().Get(), &base) << "built over the plain base controller";
    EXPECT_EQ(OverrideOf(*result, "idle"), "-") << "the default's own idle replacement goes: the default clip plays";
    EXPECT_EQ(OverrideOf(*result, "attack"), "swordAttack");

    // The weapon keeps its attack clip from above, so the second build has both replacements and
    // only the idle one is looked at.
    weapon.SetCustomIdleAnimation(Clip("swordIdle"));
    EXPECT_EQ(OverrideOf(*Build(), "idle"), "swordIdle");
}

TEST_F(OverrideBuilderTest, ComboClipsMapByIndexOnlyWhereADefaultExists)
{
    // Three steps meet two default clips. Step 0 has both a default and a clip and is mapped, step
    // 1 has no clip of its own and keeps the default, and step 2 has a clip but no default to
    // replace, so it is dropped.
    weapon.MutableComboAttackData().resize(3);
    weapon.MutableComboAttackData()[0].SetCustomAnimation(Clip("swordCombo0"));
    weapon.MutableComboAttackData()[2].SetCustomAnimation(Clip("swordCombo2"));
    const auto result = Build();
    EXPECT_EQ(OverrideOf(*result, "combo0"), "swordCombo0");
    EXPECT_EQ(OverrideOf(*result, "combo1"), "-");
    for (const engine::AnimationClipOverride& entry : result->Overrides())
        EXPECT_NE(entry._clip->Name(), "swordCombo2") << "step 2 has no default clip to replace";
}

TEST_F(OverrideBuilderTest, AWeaponWithoutClipsGetsAnOverrideEqualToTheBase)
{
    // Passes the plain controller and not the override that Build uses, which covers the case
    // where there is nothing to unwrap.
    const auto result =
        weapon.CreateOverrideControllerFor(engine::Ref<engine::RuntimeAnimatorController>(base), &defaults);
    EXPECT_EQ(result->BaseController().Get(), &base);
    EXPECT_TRUE(result->Overrides().empty());
}

// A hand-weapons service over a container of weapon templates.
class HandWeaponsTest : public ::testing::Test
{
protected:
    HandWeaponsTest()
    {
        // Component types are registered before the scene is loaded and before the service is
        // added to it.
        engine::RegisterEngineTypes(engine->Components());
        Quorvane::Combat::CombatRegistration::RegisterComponents(engine->Components());
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        service = &Scene().CreateGameObject("HandWeapons").AddComponent<GameHandWeapons>();
        SetField(*service, "_allGameWeapons", engine::Ref<AllGameWeaponsContainer>(container));
    }
    // The body of a destructor runs before the members are destroyed, so the flag is already set
    // when the engine takes the scene and its weapons down.
    ~HandWeaponsTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Makes a weapon object with its own data and writes the whole list of templates to the
    // container again, so the container is up to date after each call.
    WeaponInstrument& Template(const std::string& objectName, const std::string& uniqueName)
    {
        WeaponStaticData& data = *datas.emplace_back(std::make_unique<WeaponStaticData>());
        data.SetUniqueName(uniqueName);
        auto& weapon = Scene().CreateGameObject(objectName).AddComponent<WeaponInstrument>();
        weapon.SetWeaponData(&data);
        templates.emplace_back(weapon);
        SetField(container, "_allWeaponPrefabs", templates);
        return weapon;
    }

    // Declared ahead of the engine, so the data, the container and the templates outlive it:
    // members are destroyed in reverse order, and the scene's weapons point at this data.
    std::vector<std::unique_ptr<WeaponStaticData>> datas;
    AllGameWeaponsContainer container;
    std::vector<engine::Ref<WeaponInstrument>> templates;
    engine::testing::TestEngine engine;
    GameHandWeapons* service = nullptr;
};

TEST_F(HandWeaponsTest, AReleasedWeaponComesBackForTheSameName)
{
    WeaponInstrument& sword = Template("Sword", "sword");
    Template("Axe", "axe");
    service->Initialize();
    // An unknown name gives null and no error, so callers have to check the result.
    EXPECT_EQ(service->GetWeapon("bow"), nullptr) << "no pool of that name";

    // Asks by weapon data here and by name further down. Both must reach the same pool, or the
    // released object would not come back.
    WeaponInstrument* first = service->GetWeapon(*sword.WeaponData());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &sword) << "a copy of the template";
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->WeaponData(), sword.WeaponData());
    // Releasing switches the object off and does not destroy it, which is why the pointer may
    // still be used below.
    first->Release();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    WeaponInstrument* again = service->GetWeapon("sword");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->GetGameObject().ActiveSelf());
    // The first copy is in use again by now, so the pool has to grow instead of handing one object
    // to two owners.
    WeaponInstrument* second = service->GetWeapon("sword");
    EXPECT_NE(second, first) << "none free: a new copy";
    EXPECT_EQ(service->GetWeapon("axe")->WeaponData()->UniqueName(), "axe");
}

TEST_F(HandWeaponsTest, TwoTemplatesOfOneNameStopThePoolCreationNamingIt)
{
    // The object names differ and the weapon names match, so the clash can be found by the
    // weapon's name alone.
    Template("Sword", "sword");
    Template("Sword Gold", "sword");
    try
    {
        service->Initialize();
        FAIL() << "no error";
    }
    catch (const std::exception& error)
    {
        // Looks for the quoted name in the text, so the error has to say which weapon is there
        // twice.
        EXPECT_NE(std::string(error.what()).find("'sword'"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace QuorvaneTests
