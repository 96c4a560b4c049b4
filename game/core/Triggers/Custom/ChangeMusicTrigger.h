#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Audio/Contracts/MusicType.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Triggers::Custom
{

// Changes the music theme the first time the hero enters its trigger; the trigger then stays off for the rest of
// the scene, so it fires once.
class ChangeMusicTrigger final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerEntered(Characters::Player& player);

    Audio::MusicType _newMusic = Audio::MusicType::Calm;
    engine::Ref<PlayerTrigger> _trigger;
};

} // namespace Quorvane::Triggers::Custom
