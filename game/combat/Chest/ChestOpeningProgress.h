#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Environment::Chests
{

// A chest's opening timer: it grows while the hero stands at the chest with no enemy near him, holds while an
// enemy is near, and shrinks, faster, while nobody is there. It never goes below zero and stops for good once
// the open time is reached.
class ChestOpeningProgress
{
public:
    ChestOpeningProgress(float openTime = 3.0f, float decreaseProgressMultiplier = 2.0f);

    void Update(float deltaTime);
    // Moves the passed time (nothing once opened): raises the normalised progress, then the opening when the
    // open time is reached or the hit-zero when it fell below 0 (and back to 0).
    void AddToPassedProgress(float delta);
    void SetCurrentPlayer(Characters::Player& player);
    void RemoveCurrentPlayer();
    // Raise their event only when IsOpening changes.
    void TryInvokeStartOpening();
    void TryInvokeStopOpening();

    Characters::Player* CurrentPlayer() const { return _currentPlayer.Get(); }
    bool HasPlayer() const { return _hasPlayer; }
    bool IsOpening() const { return _isOpening; }
    bool IsOpened() const { return _isOpened; }
    // [Units: s]
    float PassedTime() const { return _passedTime; }

    engine::Event<float> OpenProgressChangedNormalized;
    engine::Event<> OpenCompleted;
    engine::Event<> ProgressHitZero;
    engine::Event<> StartedOpening;
    engine::Event<> StoppedOpening;

private:
    float _openTime;
    float _decreaseProgressMultiplier;
    bool _isOpened = false;
    float _passedTime = 0.0f;
    engine::Ref<Characters::Player> _currentPlayer;
    bool _hasPlayer = false;
    bool _isOpening = false;
};

} // namespace Quorvane::Environment::Chests
