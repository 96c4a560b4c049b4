/*
 * Declares the price row that the hire and level-up windows fill when they open and update as the
 * stock changes.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>

namespace engine
{
class Text;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::FloatingWindows
{

// A price row: the stored amount against the asked one, red while short, green once it is reached.
class RequiredResourceDisplay final : public engine::Component
{
public:
    void SetResourcesAmount(WorldResources::WorldResourceType& resourceType, int currentAmount, int targetAmount);
    // Keeps the kind and the target, so SetResourcesAmount must have set them for the current
    // offer first.
    void SetCurrentAmount(int currentAmount);

    int CurrentAmount() const { return _currentAmount; }
    int TargetAmount() const { return _targetAmount; }
    WorldResources::WorldResourceType* ResourceType() const { return _resourceType.Get(); }
    // Works from the kept numbers, not the labels, so it answers even when no label is set. Before
    // any offer both are 0 and it returns true.
    bool IsEnough() const { return _currentAmount >= _targetAmount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Text> _currentAmountLabel;
    engine::Ref<engine::Text> _targetAmountLabel;
    // A target of 5 reads "/5", ready to stand right after the stored amount.
    std::string _targetLabelFormat = "/{0}";
    engine::Color _notEnoughColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color _enoughColor{0.0f, 1.0f, 0.0f, 1.0f};
    int _currentAmount = 0;
    int _targetAmount = 0;
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
};

} // namespace Quorvane::UI::FloatingWindows
