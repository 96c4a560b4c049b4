/*
 * Turns the hero's presence into a timer: Update picks growth, hold or decrease, and
 * AddToPassedProgress applies the change and raises the events. Being opened is final, while the
 * opening state can start and stop repeatedly.
 */
#include "game/combat/Chest/ChestOpeningProgress.h"

#include "engine/math/Mathf.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"

namespace Quorvane::Environment::Chests
{

ChestOpeningProgress::ChestOpeningProgress(float openTime, float decreaseProgressMultiplier)
    : _openTime(openTime), _decreaseProgressMultiplier(decreaseProgressMultiplier)
{
}

void ChestOpeningProgress::Update(float deltaTime)
{
    if (_isOpened)
        return;
    if (_hasPlayer)
    {
        // A hero gone meanwhile counts as nobody there.
        const Characters::Player* player = _currentPlayer.Get();
        if (player)
        {
            const Combat::CharacterCombat* combat = player->Combat();
            // Returns before touching anything, so the opening state survives the hold and no stop
            // or second start is raised.
            if (combat && combat->HasEnemiesNearBy())
                return;
            TryInvokeStartOpening();
            AddToPassedProgress(deltaTime);
            return;
        }
    }
    TryInvokeStopOpening();
    // With a multiplier of 2, a frame of 0.5 s takes 1 s away.
    AddToPassedProgress(-_decreaseProgressMultiplier * deltaTime);
}

void ChestOpeningProgress::AddToPassedProgress(float delta)
{
    if (_isOpened)
        return;
    _passedTime += delta;
    const bool opened = _passedTime >= _openTime;
    // 1.5 s of 3 s gives 0.5; an open time of 0 reports 1 instead of dividing by zero.
    OpenProgressChangedNormalized.Raise(_openTime > 0.0f ? engine::Mathf::Clamp01(_passedTime / _openTime) : 1.0f);
    if (opened)
    {
        // Set before the event, so listeners already see the chest as opened.
        _isOpened = true;
        OpenCompleted.Raise();
        return;
    }
    if (_passedTime < 0.0f)
    {
        // Reset first, so listeners read 0 rather than the negative remainder.
        _passedTime = 0.0f;
        ProgressHitZero.Raise();
    }
}

void ChestOpeningProgress::SetCurrentPlayer(Characters::Player& player)
{
    _currentPlayer.Reset(&player);
    _hasPlayer = true;
}

// Drops the flag alone; CurrentPlayer keeps returning the last hero.
void ChestOpeningProgress::RemoveCurrentPlayer()
{
    _hasPlayer = false;
}

void ChestOpeningProgress::TryInvokeStartOpening()
{
    if (_isOpening)
        return;
    _isOpening = true;
    StartedOpening.Raise();
}

void ChestOpeningProgress::TryInvokeStopOpening()
{
    if (!_isOpening)
        return;
    _isOpening = false;
    StoppedOpening.Raise();
}

} // namespace Quorvane::Environment::Chests
