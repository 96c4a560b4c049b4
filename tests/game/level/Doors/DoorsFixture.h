/*
 * Builds the small world in which door tests run: a scene with physics, a recording sound player
 * reached through the project locator, and factories for leaves, doors, characters and a door with
 * its automatic opener. A test makes its objects through the factories, sends requests or hand-fed
 * trigger events, steps the engine, and then reads leaf angles and the list of played sounds.
 * Private fields are filled in before the objects are initialised, and that order matters. The
 * scene owns the objects the factories make, while the fixture owns the sound data and keeps it
 * alive longer than the engine.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// Every sound counts as on screen; the door defaults come from a container of one open and one close sound.
class DoorSounds final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override { return *container; }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    // Records the pointer without playing anything, so tests compare sounds by identity and by the
    // order of the calls.
    void PlaySound(const Quorvane::Core::Sounds::SoundData* sound) override { played.push_back(sound); }
    // Records into the same list as PlaySound, so a test does not depend on which of the two calls
    // a door uses. The position is ignored.
    bool TryPlaySoundIfVisible(const Quorvane::Core::Sounds::SoundData* sound, const engine::Vector3&) override
    {
        played.push_back(sound);
        return true;
    }
    // Records nothing, so a sound sent this way would not show up in the counts.
    void PlaySoundOrDistant(const Quorvane::Core::Sounds::SoundData*, const Quorvane::Core::Sounds::SoundData*,
                            const engine::Vector3&) override
    {
    }
    void PlayClickSound(bool) override {}

    // Not owned. It must be set before SoundsContainer is called, because that getter dereferences
    // it unchecked.
    Quorvane::Core::Sounds::GlobalSoundsContainer* container = nullptr;
    std::vector<const Quorvane::Core::Sounds::SoundData*> played;
};

// A scene with physics, a project locator holding DoorSounds, and doors of rotating leaves (closed 0°, opened
// 90°, the other way -90° about y) that take 0.5 s.
class DoorsTest : public ::testing::Test
{
protected:
    using Door = Quorvane::Environment::Doors::Door;
    using SubDoor = Quorvane::Environment::Doors::SubDoor;

    // The order counts. The default sounds go into the container first, the physics module is
    // added before the scene loads, and the locator is initialised before the sound player is
    // bound. Doors are made only later, by the tests, when the player is already in place.
    DoorsTest()
    {
        using namespace Quorvane;
        SetField(*container, "_defaultOpenDoorSounds",
                 Core::Sounds::GlobalSoundsContainer::SoundList{engine::Ref(*defaultOpen)});
        SetField(*container, "_defaultCloseDoorSounds",
                 Core::Sounds::GlobalSoundsContainer::SoundList{engine::Ref(*defaultClose)});
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        auto& project = Scene().CreateGameObject("Project").AddComponent<Core::ProjectServices>();
        project.Initialize();
        sounds = &Scene().CreateGameObject("Sounds").AddComponent<DoorSounds>();
        sounds->container = container.get();
        project.BindAs<DoorSounds, Audio::IGlobalAudioPlayer>(*sounds);
    }

    // A destructor body runs before the members are destroyed, so the flag is already set when the
    // engine takes its scenes down.
    ~DoorsTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Sets only the two opened rotations. The closed pose and the swing time keep the defaults of
    // SubDoor, which the tests count on being 0 degrees and 0.5 s.
    SubDoor& MakeLeaf(engine::GameObject& door, const std::string& name)
    {
        engine::GameObject& leafObject = Scene().CreateGameObject(name, &door.GetTransform());
        auto& leaf = leafObject.AddComponent<SubDoor>();
        SetField(leaf, "_openedRotation", engine::Vector3{0.0f, 90.0f, 0.0f});
        SetField(leaf, "_inversedOpenedRotation", engine::Vector3{0.0f, -90.0f, 0.0f});
        return leaf;
    }

    // A door of `leaves` leaves, initialised as at creation; `authoredOpen` stands it open, its leaves swung out.
    Door& MakeDoor(int leaves = 1, bool customSounds = false, bool authoredOpen = false)
    {
        engine::GameObject& object = Scene().CreateGameObject("Door");
        auto& door = object.AddComponent<Door>();
        std::vector<engine::Ref<SubDoor>> subDoors;
        for (int i = 0; i < leaves; ++i)
            subDoors.emplace_back(MakeLeaf(object, "Leaf" + std::to_string(i)));
        // The leaves and sounds must be in place before Initialize below, which readies the door
        // with what it finds in its fields.
        SetField(door, "_subDoors", subDoors);
        if (customSounds)
        {
            // Left unset, these fields send the door to the default sounds of the container.
            SetField(door, "_customOpenSound", engine::Ref(*customOpen));
            SetField(door, "_customCloseSound", engine::Ref(*customClose));
        }
        if (authoredOpen)
        {
            // The flag and the leaf angles are set together, so that what the door reports agrees
            // with where its leaves stand.
            SetField(door, "_opened", true);
            for (const engine::Ref<SubDoor>& leaf : subDoors)
                leaf->GetTransform().SetLocalEulerAngles(engine::Vector3{0.0f, 90.0f, 0.0f});
        }
        door.Initialize();
        return door;
    }

    // The index is not checked; it must be below the number of leaves the door was made with.
    static SubDoor& Leaf(Door& door, int index = 0) { return *door.SubDoors()[static_cast<std::size_t>(index)]; }
    static float Yaw(const engine::Component& leaf)
    {
        // Signed, so that -90° reads as -90 rather than 270.
        const float y = leaf.GetTransform().LocalEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    // A bare character with a small body collider at the point, as the trigger sees it.
    Quorvane::Characters::Character& MakeCharacter(const std::string& name, const engine::Vector3& position)
    {
        // The radius of 0.25 is small beside the 1 unit that tests put between a character and the
        // opener. The collider is required: Enter and Exit look it up on this object.
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        return object.AddComponent<Quorvane::Characters::Character>();
    }

    // Plain pointers into the scene, which owns the three components. They are valid for as long
    // as the scene is.
    struct AutoDoor
    {
        Door* door = nullptr;
        Quorvane::Environment::Doors::DoorAutoOpening* opener = nullptr;
        Quorvane::Triggers::CharacterTrigger* trigger = nullptr;
    };

    // A door with its opener at the origin facing +z, and the opener's trigger; the trigger is fed by hand.
    AutoDoor MakeAutoDoor()
    {
        using namespace Quorvane;
        AutoDoor made;
        made.door = &MakeDoor();
        engine::GameObject& zone = Scene().CreateGameObject("DoorTrigger", &made.door->GetTransform());
        zone.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        made.trigger = &zone.AddComponent<Triggers::CharacterTrigger>();
        // The opener sits on the door's own object and the trigger on a child of it. Both stay at
        // the origin unturned, so a character's z alone decides the side he is on.
        made.opener = &made.door->GetGameObject().AddComponent<Environment::Doors::DoorAutoOpening>();
        SetField(*made.opener, "_door", engine::Ref(*made.door));
        SetField(*made.opener, "_triggerToOpen", engine::Ref(*made.trigger));
        // Comes after both fields are set, so the opener starts with its door and its trigger
        // known.
        made.opener->Initialize();
        return made;
    }

    // Calls the trigger's callback directly instead of moving bodies through physics, so an entry
    // happens exactly where the test puts it. The item must have a collider, because the lookup is
    // dereferenced unchecked.
    static void Enter(engine::Component& trigger, engine::Component& item)
    {
        trigger.OnTriggerEnter(*item.GetGameObject().GetComponent<engine::Collider>());
    }
    static void Exit(engine::Component& trigger, engine::Component& item)
    {
        trigger.OnTriggerExit(*item.GetGameObject().GetComponent<engine::Collider>());
    }

    // Declared before the engine: the scenes refer to them until they go.
    std::unique_ptr<Quorvane::Core::Sounds::SoundData> defaultOpen =
        std::make_unique<Quorvane::Core::Sounds::SoundData>();
    std::unique_ptr<Quorvane::Core::Sounds::SoundData> defaultClose =
        std::make_unique<Quorvane::Core::Sounds::SoundData>();
    std::unique_ptr<Quorvane::Core::Sounds::SoundData> customOpen =
        std::make_unique<Quorvane::Core::Sounds::SoundData>();
    std::unique_ptr<Quorvane::Core::Sounds::SoundData> customClose =
        std::make_unique<Quorvane::Core::Sounds::SoundData>();
    std::unique_ptr<Quorvane::Core::Sounds::GlobalSoundsContainer> container =
        std::make_unique<Quorvane::Core::Sounds::GlobalSoundsContainer>();
    // Members are destroyed in reverse order of declaration, so the engine and its scenes go
    // first, while the sound data and the container above still exist.
    engine::testing::TestEngine engine;
    // Owned by the scene; the fixture only keeps it to read what was played.
    DoorSounds* sounds = nullptr;
};

} // namespace QuorvaneTests
