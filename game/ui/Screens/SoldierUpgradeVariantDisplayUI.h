#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

namespace Quorvane::Combat::PlayerSquad
{
class SquadSoldierProgressData;
}

namespace Quorvane::UI
{

// One variant card of the soldier upgrade screen: the variant's icon, power and health; a press selects it.
class SoldierUpgradeVariantDisplayUI final : public engine::Component
{
public:
    // Subscribes the press once; fills the card.
    void Initialize(int index, Combat::PlayerSquad::SquadSoldierProgressData& variant);

    int Index() const { return _index; }
    engine::Button* Button() const { return _button.Get(); }
    Combat::PlayerSquad::SquadSoldierProgressData* Variant() const { return _variant.Get(); }

    // (card, index)
    engine::Event<SoldierUpgradeVariantDisplayUI&, int> Selected;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnPressed();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _powerLabel;
    engine::Ref<engine::Text> _healthLabel;

    engine::Ref<Combat::PlayerSquad::SquadSoldierProgressData> _variant;
    int _index = -1;
    bool _subscribed = false;
};

} // namespace Quorvane::UI
