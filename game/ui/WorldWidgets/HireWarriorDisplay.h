#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

namespace engine
{
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::MetaStorages
{
class IMetaStorage;
class IMainMetaStorage;
} // namespace Quorvane::MetaStorages

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::FloatingWindows
{

class RequiredResourceDisplay;

// The floating window offering to hire someone for a resource price. It takes the price itself, one item at a
// time from the main inventory, and only then calls its opener back; a press it cannot pay for takes nothing.
class HireWarriorDisplay final : public engine::Component
{
public:
    using HireAction = std::function<void(HireWarriorDisplay&)>;

    // The audio player may be absent: the window then clicks silently.
    void Construct(MetaStorages::IMainMetaStorage& mainMetaStorage, Audio::IGlobalAudioPlayer* audioPlayer);
    // Once: the window, the hire button and the price row must be set (a configuration error otherwise).
    void Initialize();
    void Show(engine::Sprite* icon, std::string_view name, WorldResources::WorldResourceType& requiredResource,
              int targetAmount, HireAction onHireButtonClicked);
    void Hide();
    void HideImmediate();

    bool IsShown() const;
    // The part that is shown and hidden, placed by the floating windows over its target.
    engine::GameObject* Window() const { return _window.Get(); }
    // The inventory holds the price of the shown offer; false while hidden.
    bool HasEnoughResources() const;
    // What the hire button does: pays and calls back, or refuses.
    void OnHireButtonClicked();
    // Presses refused for want of the price since the window was made.
    int RefusedPresses() const { return _refusedPresses; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnStoredResourcesCountChanged(MetaStorages::IMetaStorage& storage,
                                       WorldResources::WorldResourceType& resourceType, int count);

    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<RequiredResourceDisplay> _requiredResourceDisplay;
    engine::Ref<engine::Button> _applyButton;

    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<WorldResources::WorldResourceType> _requiredResourceType;
    int _targetResourcesAmount = 0;
    HireAction _onHireButtonClicked;
    int _refusedPresses = 0;
    bool _initialized = false;
};

} // namespace Quorvane::UI::FloatingWindows
