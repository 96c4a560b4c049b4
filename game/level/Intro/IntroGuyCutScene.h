#pragma once

#include "engine/core/Ref.h"

namespace engine
{
class FieldVisitor;
class Transform;
} // namespace engine

namespace Quorvane::Characters
{
class Character;
class ICharactersCreator;
} // namespace Quorvane::Characters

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

// The older opening's villager, a designer-set record: created at `_startPoint` when the opening starts, he walks to
// `_targetPoint` and says `_dialog` when the opening ends.
class IntroGuyCutScene
{
public:
    void Construct(UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator,
                   Characters::ICharactersCreator& charactersCreator);
    // Creates him (no parent, no creation data) facing the start point's forward and sends him walking. A record
    // without its template or points is a configuration error of its holder, which checks it first.
    void StartCutScene();
    // His line over him; nothing before he is created or without a line.
    void ShowDialog();

    bool IsFilled() const { return _characterPrefab && _startPoint && _targetPoint; }
    Characters::Character* CreatedCharacter() const { return _character.Get(); }

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<Characters::Character> _characterPrefab;
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _targetPoint;
    engine::Ref<Dialogs::DialogData> _dialog;
    engine::Ref<Characters::Character> _character;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Characters::ICharactersCreator> _charactersCreator;
};

} // namespace Quorvane::Level::Intro
