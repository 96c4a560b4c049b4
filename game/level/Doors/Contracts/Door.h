#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"

#include <array>
#include <vector>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Environment::Doors
{

class SubDoor;

// A door of one or more leaves that open to one of two opened poses and close back, with sounds. Its drivers:
// the automatic opener, the blocker that locks it until a step is done, raid gates and arenas, buildings (which
// close theirs at once and open it when their construction is done) and, as a single leaf, chest lids. Nothing of
// it is saved: every load starts closed, its leaves in their authored pose.
class Door : public engine::Component
{
public:
    // Which opened pose the leaves take.
    enum class OpenDirection
    {
        Normal = 0,
        Inverse = 1,
    };

    // Once: initialises every leaf; also run by the door itself when it is created.
    void Initialize();
    // When the door may open and close and is closed: marks it open, animates every leaf to the opened pose of
    // that direction and plays its open sound (its own, else a default one) when it is on screen.
    void Open(OpenDirection openDirection);
    // When the door may open and close and is open: marks it closed, animates every leaf to its closed pose and
    // plays its close sound when it is on screen.
    void Close();
    // When the door may open and close: marks it closed and puts every leaf at its closed pose at once, silently.
    void CloseImmediate();

    bool Opened() const { return _opened; }
    bool IsOpen() const { return _opened; }
    // While false every open and close request is ignored: the door stays as it is.
    bool CanOpenClose() const { return _canOpenClose; }
    void SetCanOpenClose(bool value) { _canOpenClose = value; }
    const std::vector<engine::Ref<SubDoor>>& SubDoors() const { return _subDoors; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    void PlaySoundIfVisible(const Core::Sounds::SoundData* sound);

    engine::Ref<Core::Sounds::SoundData> _customOpenSound;
    engine::Ref<Core::Sounds::SoundData> _customCloseSound;
    std::vector<engine::Ref<SubDoor>> _subDoors;
    bool _initialized = false;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    bool _opened = false;
    bool _canOpenClose = true;
};

} // namespace Quorvane::Environment::Doors

template <> struct engine::EnumNames<Quorvane::Environment::Doors::Door::OpenDirection>
{
    static constexpr std::array values{EnumValue{"Normal", 0}, EnumValue{"Inverse", 1}};
};
