/*
 * Shows a random speech bubble over the hero some time after the scene starts, provided the
 * dragon's egg was raised. Start decides and sets the timer; PlayRandomDialog does the drawing and
 * can also be called directly, without the egg check or the delay.
 */
#include "game/level/Raid/RandomDragonMissDialogs.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Raid
{

void RandomDragonMissDialogs::Start()
{
    auto* dragon = Core::ProjectServices::GetService<Dragon::GlobalPlayerDragon>();
    if (!dragon || !dragon->EggRaised())
        return;
    // Tells only that the timer was set; it stays true even if no bubble can be opened later.
    _scheduled = true;
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforePlayDragonDialog, [this] { PlayRandomDialog(); });
}

void RandomDragonMissDialogs::PlayRandomDialog()
{
    // Must come before the draw, as an empty list has no valid index.
    if (_randomMissDragonDialogs.empty())
    {
        engine::Log::Error("RandomDragonMissDialogs '" + GetGameObject().Name() +
                               "' has no _randomMissDragonDialogs: the hero says nothing",
                           this);
        return;
    }
    auto* playerProvider = Core::LevelServices::GetService<Characters::IPlayerProvider>();
    auto* bubbles = Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>();
    Characters::Player* hero = playerProvider ? playerProvider->GetPlayer() : nullptr;
    const int count = static_cast<int>(_randomMissDragonDialogs.size());
    // The upper bound has to be exclusive: with 3 dialogs the call is Range(0, 3) and the index
    // may be 0, 1 or 2.
    Dialogs::DialogData* dialog = _randomMissDragonDialogs[engine::Random::Range(0, count)].Get();
    // A null entry in the list is drawn like any other, and then this call shows nothing and draws
    // no replacement.
    if (!hero || !bubbles || !dialog)
        return;
    bubbles->CreateSpeechBubble(*dialog, *hero);
    _playedDialog.Reset(dialog);
}

void RandomDragonMissDialogs::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_delayBeforePlayDragonDialog", _delayBeforePlayDragonDialog);
    visitor("_randomMissDragonDialogs", _randomMissDragonDialogs);
}

} // namespace Quorvane::Raid
