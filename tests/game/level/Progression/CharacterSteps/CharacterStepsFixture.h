#pragma once

// The squad sandbox as the game loads it (its hero, roster, hire zones, speech bubbles, arrows and main canvas),
// with steps of the test's own placed in it and played in a progression of the test's own.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/UiDriver.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Squad/UniqueSquadMemberKey.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Progression/Contracts/ProgressionGroup.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

class CharacterStepsTest : public StoredGameFixture
{
protected:
    using Character = Quorvane::Characters::Character;
    using LevelProgression = Quorvane::Progression::LevelProgression;
    using PlayerTrigger = Quorvane::Triggers::PlayerTrigger;
    using ProgressTarget = Quorvane::Level::Progression::ProgressTarget;
    using SavingType = Quorvane::Progression::SavingType;
    using CompleteGroupType = Quorvane::Progression::CompleteGroupType;

    // Far from the sandbox's candidate, soldier spots and gate, so that none of their zones opens under the hero.
    static constexpr engine::Vector3 Away{-12.0f, 0.0f, -8.0f};

    CharacterStepsTest() : StoredGameFixture("SquadSandbox") {}

    engine::Scene& Scene() { return *(*t)->Scenes().ActiveScene(); }
    Quorvane::Characters::Player& Hero() { return On<Quorvane::Characters::Player>("Hero"); }
    static Quorvane::Core::SaveLoad::ISaveLoadSystem& SaveLoad()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>();
    }
    static bool Saved(const std::string& name) { return SaveLoad().SceneScope().GetBool(name + "_opened", false); }

    // A step of that kind on an object of that name at the point, facing +x, its record saved under the name.
    template <class T> T& MakeStep(const std::string& name, const engine::Vector3& at = Away)
    {
        auto& unique = *_names.emplace_back(std::make_unique<Quorvane::Core::SaveLoad::UniqueObjectData>());
        SetField(unique, "_uniqueName", name);
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetRotation(engine::Quat::Euler(engine::Vector3{0.0f, 90.0f, 0.0f}));
        T& step = object.AddComponent<T>();
        Quorvane::Progression::ObjectProgressionData record;
        SetField(record, "_uniqueObjectData", engine::Ref<Quorvane::Core::SaveLoad::UniqueObjectData>(unique));
        SetField(step, "_progressionData", record);
        return step;
    }

    // A 2 x 2 x 2 volume standing on the point that counts the hero.
    PlayerTrigger& MakeTrigger(const std::string& name, const engine::Vector3& at)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.SetLayer(engine::LayerMask::NameToLayer("CharacterTrigger"));
        object.GetTransform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(engine::Vector3{2.0f, 2.0f, 2.0f});
        box.SetCenter(engine::Vector3{0.0f, 1.0f, 0.0f});
        return object.AddComponent<PlayerTrigger>();
    }

    // A character of the content's template, made by the level's creator at the point (under the parent, if one).
    Character& MakeCharacter(const char* prefab, const engine::Vector3& at, engine::Transform* parent = nullptr)
    {
        auto* creator = Quorvane::Core::LevelServices::GetService<Quorvane::Characters::ICharactersCreator>();
        const Character& made = *engine::AssetDatabase::Current().LoadPrefab(prefab).GetComponent<Character>();
        return creator->CreateCharacter(made, at, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, parent, nullptr);
    }

    // The hero stands on the point at once; a few frames let the triggers see him.
    void PutHeroAt(const engine::Vector3& at)
    {
        Hero().Movement()->TeleportTo(at, engine::Vector3{0.0f, 0.0f, 1.0f});
        t->StepSeconds(0.2);
    }

    struct Group
    {
        std::vector<ProgressTarget*> steps;
        SavingType saving = SavingType::EachTarget;
        CompleteGroupType completedWhen = CompleteGroupType::LastTargetCompleted;
    };

    // The groups, constructed, initialised, loaded and played.
    LevelProgression& Play(const std::vector<Group>& groups)
    {
        auto& progression = Scene().CreateGameObject("TestProgression").AddComponent<LevelProgression>();
        std::vector<Quorvane::Progression::ProgressionGroup> made;
        for (const Group& spec : groups)
        {
            Quorvane::Progression::ProgressionGroup group;
            std::vector<engine::Ref<ProgressTarget>> refs;
            for (ProgressTarget* each : spec.steps)
                refs.emplace_back(*each);
            SetField(group, "_progressionTargetsGroup", refs);
            SetField(group, "_saveAfter", spec.saving);
            SetField(group, "_compltedWhen", spec.completedWhen);
            made.push_back(group);
        }
        SetField(progression, "_fullProgression", made);
        progression.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(),
                              engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(SaveLoad()));
        progression.Initialize();
        progression.LoadAndActivateProgression();
        return progression;
    }
    LevelProgression& Play(std::vector<ProgressTarget*> steps) { return Play(std::vector<Group>{Group{steps}}); }

private:
    std::vector<std::unique_ptr<Quorvane::Core::SaveLoad::UniqueObjectData>> _names;
};

// The same with the sandbox's roster and its upgrade tree at hand, and soldiers' providers of the test's own.
class SquadStepsTest : public CharacterStepsTest
{
protected:
    using CharacterProviderSquadMemberUpgradeZone = Quorvane::Level::Cutscenes::CharacterProviderSquadMemberUpgradeZone;
    using GlobalPlayerSquadData = Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData;
    using SquadChillUpgradeZoneCreator = Quorvane::Combat::PlayerSquad::SquadChillUpgradeZoneCreator;
    using SquadMemberData = Quorvane::Combat::PlayerSquad::SquadMemberData;
    using SquadSoldierProgressData = Quorvane::Combat::PlayerSquad::SquadSoldierProgressData;
    using UniqueSquadMemberKey = Quorvane::Combat::PlayerSquad::UniqueSquadMemberKey;

    SquadChillUpgradeZoneCreator& Zones() { return On<SquadChillUpgradeZoneCreator>("SquadZones"); }
    GlobalPlayerSquadData& Roster() { return *Zones().GlobalPlayerSquadData(); }
    SquadSoldierProgressData& Node(const char* name)
    {
        return *Roster().SquadProgressionData()->GetSoldierProgressData(name);
    }
    Quorvane::UI::MainCanvas& Canvas() { return On<Quorvane::UI::MainCanvas>("MainCanvas"); }
    engine::UiDriver Ui() { return engine::UiDriver(*(*t).operator->(), t->FrameTime()); }

    std::shared_ptr<UniqueSquadMemberKey> Key(const char* text)
    {
        auto key = std::make_shared<UniqueSquadMemberKey>();
        SetField(*key, "_uniqueSoldierKey", std::string(text));
        return key;
    }

    // A provider of a soldier of that key, away from the sandbox's own; a candidate on the recruits' node when the
    // roster has none of the key.
    CharacterProviderSquadMemberUpgradeZone& MakeProvider(const char* name, UniqueSquadMemberKey* key)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(Away + engine::Vector3{4.0f, 0.0f, 0.0f});
        auto& provider = object.AddComponent<CharacterProviderSquadMemberUpgradeZone>();
        provider.SetSoldierName(name);
        provider.SetOptionalUniqueSoldierKey(key);
        provider.SetSoldierProgressData(&Node("melee_recruit"));
        provider.SetHeadData(Node("melee_recruit").CharacterData());
        return provider;
    }

    // A soldier of that key hired at level 1 on "melee_1".
    std::shared_ptr<SquadMemberData> Hired(const char* name, const char* key)
    {
        auto member =
            Roster().AddNewSquadMember(name, key, Node("melee_recruit"), *Node("melee_recruit").CharacterData());
        member->UpgradeToNextLevel(Node("melee_1"));
        Roster().UpdateOrAddSquadMemberData(member);
        return member;
    }

    // The hero stands `distance` in front of the soldier (his zone opens within 1.5).
    void StandBefore(Character& soldier, float distance)
    {
        Hero().Movement()->TeleportTo(soldier.Position() + engine::Vector3{0.0f, 0.0f, -distance}, {0.0f, 0.0f, 1.0f});
        t->StepSeconds(0.3);
    }

    int Members(const std::string& key)
    {
        int count = 0;
        for (const auto& member : Roster().AllSquadMembers())
            count += member->OptionalUniqueKey() == key ? 1 : 0;
        return count;
    }
};

} // namespace QuorvaneTests
