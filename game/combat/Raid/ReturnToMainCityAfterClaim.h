#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Core
{
class ISceneChanger;
class SceneData;
} // namespace Quorvane::Core

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Environment::Chests
{
class ChestShowItemInHandAction;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Environment::Raid
{

// The way out of a raid: once the hero claims the final reward he says his line, the raid counts as done at once
// and the scene he came from loads a few seconds later.
class ReturnToMainCityAfterClaim final : public engine::Component
{
public:
    // The speech-bubble creator may be null (no line is said).
    void Construct(UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator, Core::ISceneChanger& sceneChanger,
                   engine::Ref<Core::SceneData> sceneToReturn);
    void Initialize();

    Core::SceneData* SceneToReturn() const { return _returnScene.Get(); }

    // At the claim, before the scene load.
    engine::Event<> PlayerStartedReturningToMainCity;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnPlayerClaimedResource(Core::Raids::StaticRaidData* raid, Characters::Player& player);
    void LoadReturnScene();

    engine::Ref<Environment::Chests::ChestShowItemInHandAction> _chestClaimAction;
    engine::Ref<Dialogs::DialogData> _afterClaimDialog;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeChangeScene = 3.0f;

    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::SceneData> _returnScene;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
