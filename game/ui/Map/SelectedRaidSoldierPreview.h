#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <memory>

namespace engine
{
class RectTransform;
class Text;
} // namespace engine

namespace Quorvane::Combat::PlayerSquad
{
class SquadMemberData;
}

namespace Quorvane::UI::Map
{

// One slot of the raid party row: active with the hero or one soldier and his power, inactive while free.
class SelectedRaidSoldierPreview final : public engine::Component
{
public:
    using MemberPtr = std::shared_ptr<Combat::PlayerSquad::SquadMemberData>;

    void ActivateAsSoldier(MemberPtr member);
    void ActivateAsPlayer(int power);
    void Deactivate();

    engine::Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const engine::Vector2& position);
    const MemberPtr& MemberData() const { return _memberData; }
    bool IsSoldier() const { return _isSoldier; }
    int Power() const { return _power; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void Activate(int power);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Text> _powerLabel;

    MemberPtr _memberData;
    bool _isSoldier = false;
    int _power = 0;
};

} // namespace Quorvane::UI::Map
