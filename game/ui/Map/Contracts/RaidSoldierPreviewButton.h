#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Quorvane::Combat::PlayerSquad
{
class SquadMemberData;
}

namespace Quorvane::UI::Map
{

// A member's button in the raid windows: portrait, name, power, shield and warrior type, with an outline for a
// member picked for the raid and one for a member away in a running raid. The hero's button has no member.
class RaidSoldierPreviewButton final : public engine::Component
{
public:
    enum class WarriorButtonState
    {
        None = 0,
        Selected = 1,
        // The member is away in a running raid.
        Occupied = 2,
    };

    using MemberPtr = std::shared_ptr<Combat::PlayerSquad::SquadMemberData>;

    // Once: the button reports its clicks; the state is None.
    void Initialize();
    void SetVisualData(engine::Sprite* icon, std::string_view name, int power, engine::Sprite* warriorTypeIcon,
                       int shieldAmount);
    void SetState(WarriorButtonState state);
    void SetPowerAmount(int power);
    void Show();
    void Hide();
    // Switches the button and its portrait, power and name off or on; the state's outlines follow the state.
    void SetVisualDataVisible(bool visible);
    void SetSquadMemberData(MemberPtr squadMemberData) { _squadMemberData = std::move(squadMemberData); }

    // What a press of the button does; the window listens.
    void Click();

    WarriorButtonState CurrentState() const { return _currentState; }
    const MemberPtr& SquadMemberData() const { return _squadMemberData; }
    engine::Sprite* Icon() const;
    engine::Button* Button() const { return _button.Get(); }
    const std::string& NameText() const { return _nameText; }
    int PowerAmount() const { return _powerAmount; }
    int ShieldAmount() const { return _shieldAmount; }

    engine::Event<RaidSoldierPreviewButton&> ButtonClicked;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _powerIcon;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Text> _powerAmountLabel;
    engine::Ref<engine::Text> _shieldAmountLabel;
    engine::Ref<engine::Image> _warriorTypeIcon;
    engine::Ref<engine::GameObject> _selectedOutline;
    engine::Ref<engine::GameObject> _occupiedOutline;

    WarriorButtonState _currentState = WarriorButtonState::None;
    MemberPtr _squadMemberData;
    std::string _nameText;
    int _powerAmount = 0;
    int _shieldAmount = 0;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Map
