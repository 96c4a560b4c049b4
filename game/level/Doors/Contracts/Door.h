#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <array>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Doors
{

// A door of one or more leaves that swing between a closed and an opened pose. Buildings close theirs at once
// and swing them open when their construction is done.
class Door : public engine::Component
{
public:
    // Which opened pose the leaves take.
    enum class OpenDirection
    {
        Normal = 0,
        Inverse = 1,
    };

    // One leaf: local Euler angles in degrees for each pose.
    struct DoorLeaf
    {
        engine::Ref<engine::Transform> _leaf;
        engine::Vector3 _closedRotation{0.0f};
        engine::Vector3 _openedRotation{0.0f, 90.0f, 0.0f};
        engine::Vector3 _openedRotationInverse{0.0f, -90.0f, 0.0f};

        void Reflect(engine::FieldVisitor& visitor);
    };

    // When the door may open and close: marks it closed and puts every leaf at its closed pose at once.
    void CloseImmediate();
    // When the door may open and close and is not open: marks it open, swings every leaf to its opened pose for
    // that direction and plays its open sound (its own, else the game's default) when it is on screen.
    void Open(OpenDirection openDirection);

    bool IsOpen() const { return _isOpen; }
    bool CanOpenClose() const { return _canOpenClose; }
    void SetCanOpenClose(bool value) { _canOpenClose = value; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<DoorLeaf> _leaves;
    // [Units: s] [Limit: >= 0]
    float _openTime = 0.5f;
    engine::Ref<Core::Sounds::SoundData> _customOpenSound;
    bool _canOpenClose = true;
    bool _isOpen = false;
    OpenDirection _direction = OpenDirection::Normal;
    float _passedTime = 0.0f;
    bool _swinging = false;
};

} // namespace Quorvane::Doors

template <> struct engine::EnumNames<Quorvane::Doors::Door::OpenDirection>
{
    static constexpr std::array values{EnumValue{"Normal", 0}, EnumValue{"Inverse", 1}};
};
