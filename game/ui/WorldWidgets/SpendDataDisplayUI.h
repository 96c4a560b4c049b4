#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine
{
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::World
{

// One row of a spend zone's panel: the kind's icon on the zone's background, the paid count and "/target". The
// labels turn `_fullyFilledColor` once the row is filled. Labels and images are optional.
class SpendDataDisplayUI final : public engine::Component
{
public:
    void SetData(int currentCount, int targetCount, const WorldResources::WorldResourceType& resourceType,
                 engine::Sprite* backgroundIcon);
    void SetCurrentCount(int count);
    void AddOneToResource() { SetCurrentCount(_currentItemsCount + 1); }
    void ChangeColorTo(const engine::Color& color);
    // The icon's world position; the row's own without an icon. [Units: wu]
    engine::Vector3 IconWorldPosition() const;

    int CurrentItemsCount() const { return _currentItemsCount; }
    int TargetItemsCount() const { return _targetItemsCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Text> _currentCount;
    engine::Ref<engine::Text> _targetCount;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _background;
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _fullyFilledColor{0.0f, 1.0f, 0.0f, 1.0f};
    int _currentItemsCount = 0;
    int _targetItemsCount = 0;
    // Digits are written here, so that counting up allocates nothing.
    std::array<char, 16> _buffer{};
};

} // namespace Quorvane::UI::World
