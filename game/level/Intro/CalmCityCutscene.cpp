#include "game/level/Intro/CalmCityCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/VectorExtensions.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/Maker/Extensions.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Intro
{

namespace
{
// Each holds its place (and facing) until told otherwise.
void HoldPlace(const std::vector<engine::Ref<Characters::Character>>& characters)
{
    for (const engine::Ref<Characters::Character>& each : characters)
        if (Characters::Character* character = each.Get())
            if (Characters::CharacterMovementBase* movement = character->Movement())
                movement->MoveTo(character->Position(), character->Forward());
}
} // namespace

void CalmCityCutscene::Start()
{
    // Per-frame work belongs to the panic.
    SetEnabled(_panicStarted);
    if (!_targetToRun)
        Helpers::ThrowMisconfigured(*this, "CalmCityCutscene", "has no _targetToRun");
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    HoldPlace(_charactersToHide);
    HoldPlace(_charactersToRun);
}

void CalmCityCutscene::StartPanic()
{
    if (_panicStarted)
        return;
    _panicStarted = true;
    for (const engine::Ref<Characters::Character>& each : _charactersToHide)
        if (Characters::Character* character = each.Get())
            character->GetGameObject().SetActive(false);
    SetEnabled(true);
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeStartRun, [this] { RunAway(); });
}

void CalmCityCutscene::RunAway()
{
    const engine::Transform* target = _targetToRun.Get();
    if (!target)
        return;
    const engine::Vector3 position = target->Position();
    const engine::Vector3 forward = target->Forward();
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get();
    for (const engine::Ref<Characters::Character>& each : _charactersToRun)
    {
        Characters::Character* character = each.Get();
        if (!character)
            continue;
        if (Characters::CharacterMovementBase* movement = character->Movement())
        {
            if (_runMovementData)
                movement->SetMovementData(_runMovementData.Get());
            movement->MoveTo(position, forward);
        }
        // A street without panic lines runs in silence.
        if (_panicDialogs.empty() || !bubbles)
            continue;
        if (Dialogs::DialogData* dialog = Extensions::RandomItem(_panicDialogs).Get())
            bubbles->CreateSpeechBubble(*dialog, *character);
    }
}

void CalmCityCutscene::Update()
{
    const engine::Transform* target = _targetToRun.Get();
    if (!target)
        return;
    const engine::Vector3 position = target->Position();
    for (std::size_t i = _charactersToRun.size(); i-- > 0;)
    {
        Characters::Character* character = _charactersToRun[i].Get();
        if (character &&
            Helpers::VectorExtensions::DistanceXZ(character->Position(), position) > _disatanceToCountAsReached)
            continue;
        if (character)
            character->GetGameObject().SetActive(false);
        _charactersToRun.erase(_charactersToRun.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Nobody left to watch.
    if (_charactersToRun.empty())
        SetEnabled(false);
}

void CalmCityCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_delayBeforeStartRun", _delayBeforeStartRun);
    visitor("_targetToRun", _targetToRun);
    visitor("_disatanceToCountAsReached", _disatanceToCountAsReached);
    visitor("_charactersToRun", _charactersToRun);
    visitor("_charactersToHide", _charactersToHide);
    visitor("_runMovementData", _runMovementData);
    visitor("_panicDialogs", _panicDialogs);
}

} // namespace Quorvane::Level::Intro
