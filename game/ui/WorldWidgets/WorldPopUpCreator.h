#pragma once

#include "engine/core/Component.h"
#include "game/ui/WorldWidgets/Contracts/IWorldPopUpCreator.h"

namespace Quorvane::UI
{

// The scene's world pop-ups. So far it counts the pop-ups it was asked for and draws none.
class WorldPopUpCreator final : public engine::Component, public IWorldPopUpCreator
{
public:
    void Initialize() {}

    void ShowTextPopUp(const engine::Vector3& worldPosition, std::string_view message, const engine::Color& color,
                       float showTime) override;
    void ShowResourcePopUp(const engine::Vector3&, WorldResources::WorldResourceType&, int, float) override
    {
        ++_shownResourcePopUps;
    }

    int ShownTextPopUps() const { return _shownTextPopUps; }
    int ShownResourcePopUps() const { return _shownResourcePopUps; }

private:
    int _shownTextPopUps = 0;
    int _shownResourcePopUps = 0;
};

} // namespace Quorvane::UI
