#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Button;
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::UI
{
class MainCanvas;
class VisualSelectionUI;
namespace Tutorial
{
class TutorialHandUI;
}
} // namespace Quorvane::UI

namespace Quorvane::Tutorial::UI
{

// Teaches the variant selection screen once: the first time it opens with two variants or more, a message asks
// to preview and the tutorial's own hand blinks over the cards in turn, from the second; after a preview the
// message asks to select and the hand blinks over the apply button. The screen closing after that saves
// "select_ui_tutorial_completed" in the global scope, and the tutorial never runs again.
class SelectVariantTutorial final : public engine::Component
{
public:
    static constexpr const char* SELECTION_VARIANT_TUTORIAL_COMPLETED_KEY = "select_ui_tutorial_completed";
    static constexpr int MIN_VARIANTS_TO_START_TUTORIAL = 2;

    // A taught selection is open.
    bool InVariantSelection() const { return _inVariantSlection; }
    // The screen points the hand goes to in turn, and the one it is on or waits for.
    const std::vector<engine::Ref<engine::Transform>>& HandTargets() const { return _handTargets; }
    int CurrentHandTargetIndex() const { return _currentHandTargetIndex; }
    // Where the hand was last shown, while it has not been told to hide since; null otherwise.
    engine::Transform* ShownHandTarget() const { return _shownHandTarget.Get(); }
    // The message now on the label; empty before the start.
    std::string_view Message() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Finds the save system and the main canvas, hides the message and the hand, and, unless the tutorial was
    // completed in an earlier run, waits for the selection screen to open. A missing hand, label or message
    // displayer is a configuration error naming the field.
    void Start() override;
    void OnDestroy() override;

private:
    void RequireField(bool present, std::string_view field) const;
    void OnSelectionStarted(int variantsCount);
    void OnSelectedNewVariant(int variantIndex);
    void OnSelectionEnded();
    void HideHand();
    void StartShowcase();
    void StopShowcase();
    engine::Routine HandShowcase();
    void Unsubscribe();

    std::string _tapToPreviewMessage = "TAP TO PREVIEW";
    std::string _tapToSelect = "TAP TO SELECT";
    engine::Vector3 _handScale{1.5f, 1.5f, 1.5f};
    engine::Ref<Quorvane::UI::Tutorial::TutorialHandUI> _hand;
    engine::Ref<engine::Text> _messageLabel;
    engine::Ref<Displayer::BaseDisplayer> _messageDisplayer;
    // Pause before the hand shows on a target. [Units: s]
    float _delayBeforeShowHand = 0.5f;
    // How long the hand stays on a target. [Units: s]
    float _delayBetweenChangedHandPosition = 5.0f;

    engine::Ref<Quorvane::UI::MainCanvas> _mainCanvas;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Quorvane::UI::VisualSelectionUI> _selectionScreen;
    bool _isCompleted = false;
    bool _inVariantSlection = false;
    bool _listensToVariants = false;
    engine::RoutineHandle _handPositionCoroutine;
    int _currentHandTargetIndex = 0;
    std::vector<engine::Ref<engine::Transform>> _handTargets;
    engine::Ref<engine::Transform> _shownHandTarget;
};

} // namespace Quorvane::Tutorial::UI
