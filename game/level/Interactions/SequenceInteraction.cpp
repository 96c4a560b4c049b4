/*
 * Runs a list of commands as a walk that can pause and resume. Play resets the state and starts
 * the walk, PlayNextSequence activates entries until a delay is pending, and Update counts that
 * delay down and resumes. Entries may call back into this sequence through SetDelay, Play or Stop,
 * so the shared delay, index and flags can change in the middle of the loop.
 */
#include "game/level/Interactions/SequenceInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"

#include <limits>
#include <string>

namespace Quorvane::Interactions
{

namespace
{
// Waits for the next frame: any frame time uses it up.
constexpr float NextFrameDelay = std::numeric_limits<float>::min();
} // namespace

SequenceInteraction::SequenceInteraction()
    : _interactions{
          InteractionInfo("Set Delay", SET_DELAY_ID, {ParameterData{"Delay", "float"}}),
          InteractionInfo::Separator(),
          InteractionInfo("Play Immediate", PLAY_ID),
          InteractionInfo("Play With Default Start Delay", PLAY_DEFAULT_START_DELAY),
          InteractionInfo("Play With Custom Start Delay", PLAY_DELAYED_ID, {ParameterData{"Start Delay", "float"}}),
          InteractionInfo::Separator(),
          InteractionInfo("Stop", STOP_ID),
      }
{
}

void SequenceInteraction::ActivateInteraction(int interactionId, ActivationParameters parameters)
{
    switch (interactionId)
    {
    case SET_DELAY_ID: SetDelay(parameters.GetParameter(0).FloatValue); break;
    case PLAY_ID: Play(0.0f); break;
    case PLAY_DEFAULT_START_DELAY: Play(_startDelay); break;
    case PLAY_DELAYED_ID: Play(parameters.GetParameter(0).FloatValue); break;
    case STOP_ID: Stop(); break;
    default: break;
    }
}

void SequenceInteraction::Play()
{
    Play(_startDelay);
}

void SequenceInteraction::Play(float startDelay)
{
    if (_isPlaying && !_canRestartWhilePlaying)
        return;
    if (_activationsCount == ActivationsCount::Once && _playsCount > 0)
        return;
    _delay = startDelay;
    _isPlaying = true;
    _playNextSequenceAfterDelay = startDelay > 0.0f;
    // Counted before the empty check, so an empty `Once` sequence uses up its single play too.
    _playsCount += 1;
    _nextSequenceIndex = 0;
    if (_sequence.empty())
    {
        _isPlaying = false;
        return;
    }
    if (_walking && !(startDelay > 0.0f))
    {
        // Walking again now would nest this walk in itself: the walk under way stops at the pause, and the new
        // one starts on the next frame.
        _delay = NextFrameDelay;
        _playNextSequenceAfterDelay = true;
        return;
    }
    // With a positive start delay this returns before the first entry, and Update begins the walk
    // once the delay has run out.
    PlayNextSequence();
}

void SequenceInteraction::SetDelay(float delay)
{
    // Play overwrites the delay, so one set before a play does not carry into it.
    _delay = delay;
    _playNextSequenceAfterDelay = delay > 0.0f;
}

void SequenceInteraction::PlayNextSequence()
{
    // Restores the earlier value instead of false: a delayed play from inside a walk calls this
    // method again, and the outer walk must still count as walking afterwards. It must be built
    // before the flag is set.
    struct WalkScope
    {
        bool& walking;
        bool outer;
        ~WalkScope() { walking = outer; }
    } scope{_walking, _walking};
    _walking = true;
    const int count = static_cast<int>(_sequence.size());
    while (_nextSequenceIndex < count)
    {
        // Tested before each entry. With entries A, "Set Delay" 2 and B, the walk returns here
        // with the index at 2, and B runs about two seconds later. A delay set by the last entry
        // holds nothing back, as the loop ends first.
        if (_delay > 0.0f)
            return;
        const InteractionActivationData& entry = _sequence[static_cast<std::size_t>(_nextSequenceIndex)];
        // Advanced before the activation because the entry may call Play, which sets the index to
        // 0; advancing afterwards would skip the first entry of the restarted walk.
        _nextSequenceIndex += 1;
        // Checked at start; a target destroyed since then is skipped as the list runner skips it.
        if (entry.TargetInteraction)
            entry.Activate();
        else
            engine::Log::Error("Trying To Activate Null Interaction In " + GetGameObject().Name(), this);
    }
    _isPlaying = false;
}

void SequenceInteraction::CheckEntries() const
{
    for (std::size_t i = 0; i < _sequence.size(); ++i)
        if (!_sequence[i].TargetInteraction)
            Helpers::ThrowMisconfigured(*this, "SequenceInteraction",
                                        "has no TargetInteraction in _sequence entry " + std::to_string(i));
}

void SequenceInteraction::Start()
{
    // Checked even when the sequence does not play on awake, so a missing target shows at start.
    CheckEntries();
    if (_playOnAwake)
        Play(_startDelay);
}

void SequenceInteraction::Update()
{
    if (!_isPlaying || !(_delay > 0.0f))
        return;
    _delay -= engine::Time::DeltaTime();
    if (_delay <= 0.0f && _playNextSequenceAfterDelay)
    {
        // Cleared before the walk, since an entry may set it again through SetDelay; clearing it
        // afterwards would let that new delay run out without resuming the walk.
        _playNextSequenceAfterDelay = false;
        PlayNextSequence();
    }
}

void SequenceInteraction::Reflect(engine::FieldVisitor& visitor)
{
    Interaction::Reflect(visitor);
    visitor("_playOnAwake", _playOnAwake);
    visitor("_startDelay", _startDelay);
    visitor("_canRestartWhilePlaying", _canRestartWhilePlaying);
    visitor("_activationsCount", _activationsCount);
    visitor("_sequence", _sequence);
}

} // namespace Quorvane::Interactions
