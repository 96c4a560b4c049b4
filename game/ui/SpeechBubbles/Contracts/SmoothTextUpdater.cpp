/*
 * Types a message out one UTF-8 character at a time as Update is fed frame time, passing the
 * growing text to listeners. ShowText resets the progress and shows the first character itself;
 * Update then counts up to the pause chosen for the next one. The last character, or an empty
 * message, goes through Finish, which raises the closing events.
 */
#include "game/ui/SpeechBubbles/Contracts/SmoothTextUpdater.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::UI::SpeechBubbles
{

namespace
{
constexpr std::size_t BuilderCapacity = 128;

// A byte that continues a UTF-8 character: typed together with its lead byte, never shown half.
bool IsContinuationByte(char byte)
{
    // For example é is C3 A9: A9 & C0 gives 80, a continuation, while the lead byte C3 gives C0.
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}
} // namespace

SmoothTextUpdater::SmoothTextUpdater()
{
    _stringBuilder.reserve(BuilderCapacity);
    _targetMessage.reserve(BuilderCapacity);
}

// Delegates to the default constructor so that a copy reserves its own buffers; the assignment
// then brings over the pauses alone.
SmoothTextUpdater::SmoothTextUpdater(const SmoothTextUpdater& other) : SmoothTextUpdater()
{
    *this = other;
}

SmoothTextUpdater& SmoothTextUpdater::operator=(const SmoothTextUpdater& other)
{
    _normalPause = other._normalPause;
    _dotPause = other._dotPause;
    _commaPause = other._commaPause;
    _spacePause = other._spacePause;
    return *this;
}

void SmoothTextUpdater::ShowText(std::string_view message)
{
    _targetMessage.assign(message);
    _stringBuilder.clear();
    _characterIndexToShow = 0;
    _passedTime = 0.0f;
    // Marked before the first character, so that a one-character line ends typing at once.
    _updateMessage = true;
    if (_targetMessage.empty())
    {
        Finish();
        return;
    }
    ShowNextCharacter();
}

void SmoothTextUpdater::Update(float deltaTime)
{
    if (!_updateMessage)
        return;
    _passedTime += deltaTime;
    if (_passedTime >= _delay)
        ShowNextCharacter();
}

void SmoothTextUpdater::ShowNextCharacter()
{
    if (_characterIndexToShow >= _targetMessage.size())
        return;
    std::size_t end = _characterIndexToShow + 1;
    while (end < _targetMessage.size() && IsContinuationByte(_targetMessage[end]))
        ++end;
    _stringBuilder.append(_targetMessage, _characterIndexToShow, end - _characterIndexToShow);
    // Time beyond the pause is dropped, so a long frame never makes the next character come early.
    _passedTime = 0.0f;
    _characterIndexToShow = end;
    if (_characterIndexToShow < _targetMessage.size())
    {
        // Chosen by the character still to come: in "a." the dot pause runs between a and the dot.
        _delay = GetDelayForChar(_targetMessage[_characterIndexToShow]);
        TextUpdated.Raise(_stringBuilder);
        return;
    }
    Finish();
}

void SmoothTextUpdater::Finish()
{
    // Cleared before the events, so listeners already see IsTyping() as false.
    _updateMessage = false;
    TextUpdated.Raise(_stringBuilder);
    AllMessageShowed.Raise(_targetMessage);
}

float SmoothTextUpdater::GetDelayForChar(char character) const
{
    switch (character)
    {
    case ' ': return _spacePause;
    case ',': return _commaPause;
    case '.': return _dotPause;
    default: return _normalPause;
    }
}

void SmoothTextUpdater::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_normalPause", _normalPause);
    visitor("_dotPause", _dotPause);
    visitor("_commaPause", _commaPause);
    visitor("_spacePause", _spacePause);
}

} // namespace Quorvane::UI::SpeechBubbles
