/*
 * Spawns a character at a start point, sends him walking to a target and later puts a speech
 * bubble over him. Construct has to supply both services first: StartCutScene returns quietly
 * without the character creator, and ShowDialog does nothing without the bubble creator.
 * StartCutScene keeps the created character in `_character`, which ShowDialog uses as the speaker.
 */
#include "game/level/Intro/IntroGuyCutScene.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Intro
{

void IntroGuyCutScene::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_characterPrefab", _characterPrefab);
    visitor("_startPoint", _startPoint);
    visitor("_targetPoint", _targetPoint);
    visitor("_dialog", _dialog);
}

void IntroGuyCutScene::Construct(UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator,
                                 Characters::ICharactersCreator& charactersCreator)
{
    _speechBubbleCreator.Reset(&speechBubbleCreator);
    _charactersCreator.Reset(&charactersCreator);
}

void IntroGuyCutScene::StartCutScene()
{
    if (!IsFilled() || !_charactersCreator)
        return;
    const engine::Transform& start = *_startPoint;
    Characters::Character& guy =
        _charactersCreator->CreateCharacter(*_characterPrefab, start.Position(), start.Rotation(), nullptr, nullptr);
    _character.Reset(&guy);
    // Without a movement component he stays where he was created. Otherwise the teleport comes
    // first, so that the walk begins from the start pose.
    if (Characters::CharacterMovementBase* movement = guy.Movement())
    {
        movement->TeleportTo(start.Position(), start.Forward());
        movement->MoveTo(_targetPoint->Position(), _targetPoint->Forward());
    }
}

void IntroGuyCutScene::ShowDialog()
{
    // IsFilled does not look at `_dialog`, so a record without a line still gets its walk and
    // stays silent here.
    if (_character && _dialog && _speechBubbleCreator)
        _speechBubbleCreator->CreateSpeechBubble(*_dialog, *_character);
}

} // namespace Quorvane::Level::Intro
