#pragma once

#include "game/level/Interactions/ActivationsCount.h"
#include "game/level/Interactions/Contracts/Interaction.h"
#include "game/level/Interactions/Contracts/InteractionActivationData.h"

#include <vector>

namespace Quorvane::Interactions
{

// A timed list of commands. A play walks the entries in order until one of them sets a delay on this sequence
// ("Set Delay"), waits that long in scaled time, then walks on; the walk ends at the last entry. A delay's
// overshoot is dropped, and a delay shorter than a frame still waits for the next frame. A stop ends the
// sequence but not a walk under way (the entries up to the next pause still run); a stop while waiting freezes
// the delay for good.
//
// A sequence played again from inside its own walk (by one of its entries, or through another sequence) with no
// start delay waits for the next frame before it walks from the first entry, as after a delay shorter than a
// frame: a sequence that restarts itself without a pause loops once a frame instead of without end.
class SequenceInteraction final : public Interaction
{
public:
    static constexpr int SET_DELAY_ID = 1;
    static constexpr int PLAY_ID = 2;
    static constexpr int PLAY_DEFAULT_START_DELAY = 3;
    static constexpr int PLAY_DELAYED_ID = 4;
    static constexpr int STOP_ID = 11;

    SequenceInteraction();

    const std::vector<InteractionInfo>& GetAllInteractions() const override { return _interactions; }
    void ActivateInteraction(int interactionId, ActivationParameters parameters) override;

    // With the designer's start delay.
    void Play();
    // Ignored while playing unless the sequence may restart, and after the first accepted play of a `Once`
    // sequence. [Units: s]
    void Play(float startDelay);
    void Stop() { _isPlaying = false; }
    // A positive delay pauses the walk before the next entry. [Units: s]
    void SetDelay(float delay);
    void FinishPlay() { _isPlaying = false; }

    bool IsPlaying() const { return _isPlaying; }
    bool HasDelay() const { return _delay > 0.0f; }
    // What is left of the current delay. [Units: s]
    float Delay() const { return _delay; }
    // Accepted plays since the scene started; never reset.
    int PlaysCount() const { return _playsCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // An entry without a target is a wiring error; a sequence set to play on awake starts here.
    void Start() override;
    void Update() override;

private:
    void PlayNextSequence();
    void CheckEntries() const;

    bool _playOnAwake = false;
    // [Units: s] [Limit: >= 0]
    float _startDelay = 0.0f;
    bool _canRestartWhilePlaying = false;
    ActivationsCount _activationsCount = ActivationsCount::Once;
    std::vector<InteractionActivationData> _sequence;

    std::vector<InteractionInfo> _interactions;
    float _delay = 0.0f;
    bool _isPlaying = false;
    bool _playNextSequenceAfterDelay = false;
    int _playsCount = 0;
    int _nextSequenceIndex = 0;
    // Set while the entries are being walked, so that a play from inside the walk is known as a restart.
    bool _walking = false;
};

} // namespace Quorvane::Interactions
