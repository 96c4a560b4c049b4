#pragma once

#include "engine/core/Component.h"
#include "game/ui/WorldWidgets/Contracts/IWorldPopUpCreator.h"

namespace Quorvane::UI
{

// The scene's world pop-ups. So far it counts the texts it was asked for and draws none.
class WorldPopUpCreator final : public engine::Component, public IWorldPopUpCreator
{
public:
    void Initialize() {}

    void ShowTextPopUp(const engine::Vector3& worldPosition, std::string_view message, const engine::Color& color,
                       float showTime) override;

    int ShownTextPopUps() const { return _shownTextPopUps; }

private:
    int _shownTextPopUps = 0;
};

} // namespace Quorvane::UI
