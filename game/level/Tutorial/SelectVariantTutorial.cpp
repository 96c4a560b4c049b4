/*
 * Runs a one-time lesson on the selection screen, driven by three screen events. A selection that
 * starts with enough variants shows the message and fills the target list with cards; the first
 * preview swaps that list for the apply button; the end of the selection saves completion and
 * stops listening. One looping routine moves the hand over whatever the list holds, so each change
 * of the list stops the routine first and starts it again afterwards.
 */
#include "game/level/Tutorial/SelectVariantTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"

#include <algorithm>

namespace Quorvane::Tutorial::UI
{

void SelectVariantTutorial::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_tapToPreviewMessage", _tapToPreviewMessage);
    visitor("_tapToSelect", _tapToSelect);
    visitor("_handScale", _handScale);
    visitor("_hand", _hand);
    visitor("_messageLabel", _messageLabel);
    visitor("_messageDisplayer", _messageDisplayer);
    visitor("_delayBeforeShowHand", _delayBeforeShowHand);
    visitor("_delayBetweenChangedHandPosition", _delayBetweenChangedHandPosition);
}

// The text is a whole phrase, not just a field name, because Start uses it for services as well as
// for serialized fields.
void SelectVariantTutorial::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "SelectVariantTutorial", field);
}

void SelectVariantTutorial::Start()
{
    RequireField(static_cast<bool>(_hand), "has no _hand");
    RequireField(static_cast<bool>(_messageLabel), "has no _messageLabel");
    RequireField(static_cast<bool>(_messageDisplayer), "has no _messageDisplayer");
    _saveLoadSystem.Reset(Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    _mainCanvas.Reset(Core::LevelServices::GetService<Quorvane::UI::MainCanvas>());
    RequireField(static_cast<bool>(_saveLoadSystem), "found no ISaveLoadSystem among the project services");
    RequireField(static_cast<bool>(_mainCanvas), "found no MainCanvas in the level's services");
    // Needs the main canvas, so it follows the check on it.
    _selectionScreen.Reset(_mainCanvas->JobSelectionUI());
    RequireField(static_cast<bool>(_selectionScreen), "found no JobSelectionUI on the MainCanvas");
    _isCompleted = _saveLoadSystem->GlobalScope().GetBool(SELECTION_VARIANT_TUTORIAL_COMPLETED_KEY, false);

    _messageDisplayer->Initialize();
    _hand->Initialize();
    _messageDisplayer->HideImmediate();
    _hand->HideImmediate();
    // Returning after the hide calls leaves the message and hand hidden, and with no subscription
    // nothing here shows them again.
    if (_isCompleted)
        return;
    _selectionScreen->SelectionStarted.Subscribe(this, &SelectVariantTutorial::OnSelectionStarted);
    _selectionScreen->SelectionEnded.Subscribe(this, &SelectVariantTutorial::OnSelectionEnded);
}

void SelectVariantTutorial::OnSelectionStarted(int variantsCount)
{
    // With one variant there is nothing to compare. _inVariantSlection is not set here, so the end
    // of such a selection does not complete the tutorial.
    if (variantsCount < MIN_VARIANTS_TO_START_TUTORIAL)
        return;
    _messageLabel->SetText(_tapToPreviewMessage);
    // A screen that starts twice without a preview in between would otherwise subscribe the
    // handler twice.
    if (!_listensToVariants)
        _selectionScreen->SelectedNewVariant.Subscribe(this, &SelectVariantTutorial::OnSelectedNewVariant);
    _listensToVariants = true;
    _inVariantSlection = true;
    _messageDisplayer->Show();

    // A screen opened again over itself starts the showcase afresh rather than running two.
    StopShowcase();
    _handTargets.clear();
    const std::vector<engine::Ref<engine::Button>>& displays = _selectionScreen->SpawnedDisplays();
    // Limits the hand to the variants on offer: 5 spawned displays with a count of 3 give 3
    // targets, and 2 displays with a count of 3 give 2. The cast is harmless because the count is
    // at least 2 here.
    const std::size_t shown = std::min(displays.size(), static_cast<std::size_t>(variantsCount));
    for (std::size_t i = 0; i < shown; ++i)
        if (engine::Button* card = displays[i].Get())
            _handTargets.emplace_back(card->GetTransform());
    _currentHandTargetIndex = 1;
    StartShowcase();
}

// Drops its own subscription at once, so only the first preview of a selection switches the lesson
// to the apply button.
void SelectVariantTutorial::OnSelectedNewVariant(int)
{
    _selectionScreen->SelectedNewVariant.Unsubscribe(this, &SelectVariantTutorial::OnSelectedNewVariant);
    _listensToVariants = false;
    StopShowcase();
    _handTargets.clear();
    // Stopping the routine during its long wait skips its own hide call, so the hand could stay on
    // the card.
    HideHand();
    if (engine::Button* apply = _selectionScreen->JobApplyButton())
        _handTargets.emplace_back(apply->GetTransform());
    _currentHandTargetIndex = 0;
    StartShowcase();
    _messageLabel->SetText(_tapToSelect);
}

void SelectVariantTutorial::OnSelectionEnded()
{
    // A selection of one variant was never taught: the tutorial waits for the next.
    if (!_inVariantSlection)
        return;
    _inVariantSlection = false;
    // Completion needs only a taught selection, not a preview, so the preview handler may still be
    // subscribed here and is removed too.
    Unsubscribe();
    _isCompleted = true;
    _saveLoadSystem->GlobalScope().SaveBool(SELECTION_VARIANT_TUTORIAL_COMPLETED_KEY, true);
    _messageDisplayer->Hide();
    HideHand();
    StopAllRoutines();
    // The routine is already stopped; clearing the handle keeps a later StopShowcase from using a
    // stale one.
    _handPositionCoroutine = {};
}

std::string_view SelectVariantTutorial::Message() const
{
    const engine::Text* label = _messageLabel.Get();
    return label ? std::string_view(label->GetText()) : std::string_view();
}

void SelectVariantTutorial::HideHand()
{
    _hand->Hide();
    _shownHandTarget = nullptr;
}

void SelectVariantTutorial::StartShowcase()
{
    // The routine indexes the list without checking for an empty one, so it must not start without
    // targets.
    if (_handTargets.empty())
        return;
    _handPositionCoroutine = StartRoutine(HandShowcase());
}

void SelectVariantTutorial::StopShowcase()
{
    if (_handPositionCoroutine)
        StopRoutine(_handPositionCoroutine);
    _handPositionCoroutine = {};
}

// Loops until stopped from outside. With the default delays each target takes 5.5 s, 0.5 hidden
// and 5 shown; three cards starting at index 1 go 1, 2, 0, 1.
engine::Routine SelectVariantTutorial::HandShowcase()
{
    for (;;)
    {
        co_await engine::WaitForSeconds{_delayBeforeShowHand};
        // Covers a starting index past the end: a single card with the start index 1 wraps to 0.
        if (_currentHandTargetIndex >= static_cast<int>(_handTargets.size()))
            _currentHandTargetIndex = 0;
        // A target that no longer exists keeps its turn, but the hand stays hidden for it.
        if (engine::Transform* target = _handTargets[static_cast<std::size_t>(_currentHandTargetIndex)].Get())
        {
            // The position is read once per turn, so the hand does not follow a card that moves
            // while it is shown.
            _hand->Show(target->Position(), _handScale);
            _shownHandTarget = engine::Ref<engine::Transform>(*target);
        }
        co_await engine::WaitForSeconds{_delayBetweenChangedHandPosition};
        HideHand();
        ++_currentHandTargetIndex;
        if (_currentHandTargetIndex >= static_cast<int>(_handTargets.size()))
            _currentHandTargetIndex = 0;
    }
}

void SelectVariantTutorial::Unsubscribe()
{
    if (Quorvane::UI::VisualSelectionUI* screen = _selectionScreen.Get())
    {
        screen->SelectionStarted.Unsubscribe(this, &SelectVariantTutorial::OnSelectionStarted);
        screen->SelectionEnded.Unsubscribe(this, &SelectVariantTutorial::OnSelectionEnded);
        // Left listening after a selection closed without a preview, the next selection's preview would bring
        // the hand back for good.
        if (_listensToVariants)
            screen->SelectedNewVariant.Unsubscribe(this, &SelectVariantTutorial::OnSelectedNewVariant);
    }
    // Cleared so that a second call, from OnDestroy after a completed selection, skips the preview
    // handler.
    _listensToVariants = false;
}

void SelectVariantTutorial::OnDestroy()
{
    Unsubscribe();
}

} // namespace Quorvane::Tutorial::UI
