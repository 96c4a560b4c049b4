#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Level::Intro
{

// Keeps a group of characters asleep until the hero comes: at the first frame (when `_disableAiOnStart`) their
// AI is switched off and their animators stop completely off screen; the first time the hero walks into
// `_triggerToActivateAi` (when one is set) their AI comes on and their animators keep time off screen, only the
// bones' writes culled. Characters without an AI or an animator are skipped for that part.
class ActivatorAI final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntered(Characters::Player& hero);

    bool _disableAiOnStart = true;
    // None: the characters wake only by other means.
    engine::Ref<Triggers::PlayerTrigger> _triggerToActivateAi;
    std::vector<engine::Ref<Characters::Character>> _charactersToManipulate;
};

} // namespace Quorvane::Level::Intro
