#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class GameObject;
}

namespace Quorvane::AI::Combat
{
class CombatAI;
}

namespace Quorvane::Combat
{
class CombatSquad;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Intro
{

// Frees the prisoners once their guards are all dead: when `_squadToKill` has wholly died, each listed soldier
// still alive joins `_squadToAdd` in list order, the first ones each saying the next of `_dialogsToSay` (a dead
// soldier joins not and uses no line); then `_gameObjectToActivate` comes on and the squad lays out its formation
// again.
class AddSoldierToSquadAfterEnemySquadDied final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Without either squad, or in a scene without speech bubbles, it is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnEnemySquadDied(Combat::CombatSquad& squad);

    std::vector<engine::Ref<AI::Combat::CombatAI>> _soldiersToAdd;
    std::vector<engine::Ref<Dialogs::DialogData>> _dialogsToSay;
    engine::Ref<Combat::CombatSquad> _squadToKill;
    engine::Ref<Combat::CombatSquad> _squadToAdd;
    // May be none.
    engine::Ref<engine::GameObject> _gameObjectToActivate;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
};

} // namespace Quorvane::Level::Intro
