#pragma once

#include "engine/core/Event.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::UI::SpeechBubbles
{

// The typewriter of bubbles and mission lines: the first character shows at once, each next one after a pause
// chosen by that character (longer before blanks, commas and full stops). The text so far grows in one builder
// that keeps its room, so typing a line of up to 128 bytes allocates nothing.
class SmoothTextUpdater
{
public:
    SmoothTextUpdater();
    // A copy (a prefab's instance) takes the pauses; its text, typing and listeners are its own.
    SmoothTextUpdater(const SmoothTextUpdater& other);
    SmoothTextUpdater& operator=(const SmoothTextUpdater& other);

    // Starts typing the message from its first character, which is shown at once. An empty message ends at once.
    void ShowText(std::string_view message);
    // While typing, at most one character an update.
    void Update(float deltaTime);
    void ShowNextCharacter();
    // [Units: s] the pause before the character.
    float GetDelayForChar(char character) const;

    bool IsTyping() const { return _updateMessage; }
    const std::string& ShownText() const { return _stringBuilder; }

    // After every character, with the text so far.
    engine::Event<const std::string&> TextUpdated;
    // After the last character, with the whole text.
    engine::Event<const std::string&> AllMessageShowed;

    void Reflect(engine::FieldVisitor& visitor);

private:
    void Finish();

    float _normalPause = 0.05f; // seconds
    float _dotPause = 0.3f;     // seconds
    float _commaPause = 0.2f;   // seconds
    float _spacePause = 0.1f;   // seconds
    std::string _stringBuilder;
    bool _updateMessage = false;
    float _passedTime = 0.0f;
    float _delay = 0.0f;
    std::size_t _characterIndexToShow = 0;
    std::string _targetMessage;
};

} // namespace Quorvane::UI::SpeechBubbles
