#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/level/Tutorial/TutorialHandFollowing.h"

#include <string_view>

namespace engine
{
class Transform;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::UI
{
class MainCanvas;
}

namespace Quorvane::UI::CraftBenches
{
class CraftBenchOrderUI;
class CraftBenchProducingItemUI;
} // namespace Quorvane::UI::CraftBenches

namespace Quorvane::UI::Tutorial
{
class TutorialCanvas;
class TutorialHandUI;
} // namespace Quorvane::UI::Tutorial

namespace Quorvane::Tutorial
{

// Once in the game: in the craft-bench order window the hand points at plus until an amount is chosen, then at
// start; the first craft started ends it for good.
class CraftItemsTutorial final : public engine::Component
{
public:
    static constexpr std::string_view CRAFT_ITEMS_TUTORIAL_COMPLETED_KEY = "craft_tutorial_completed";

    ~CraftItemsTutorial() override;

    bool IsCompleted() const { return _completed; }
    UI::Tutorial::TutorialHandUI* Hand() const { return _handFinger.Hand(); }
    engine::Transform* FingerTarget() const { return _handFinger.Target(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnWindowOpened(UI::CraftBenches::CraftBenchOrderUI& window);
    void OnWindowClosed(UI::CraftBenches::CraftBenchOrderUI& window);
    void OnCraftStarted(UI::CraftBenches::CraftBenchOrderUI& window);
    void OnProducingItemsChanged(UI::CraftBenches::CraftBenchProducingItemUI& display, int itemsCount);
    void ShowHandAt(engine::Transform* target);
    void Unsubscribe();

    engine::Vector3 _handScale{2.0f, 2.0f, 2.0f};
    bool _completed = false;
    // The hand and the transform it follows.
    TutorialHandFollowing _handFinger;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<UI::CraftBenches::CraftBenchOrderUI> _craftBenchOrderUI;
    engine::Ref<UI::Tutorial::TutorialCanvas> _tutorialCanvas;
    bool _subscribed = false;
};

} // namespace Quorvane::Tutorial
