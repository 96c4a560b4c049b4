#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine
{
class Button;
class GameObject;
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

namespace Quorvane::Combat::PlayerSquad
{
class SquadMemberData;
class SquadSoldierProgressData;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::UI::FloatingWindows
{

class RequiredResourceDisplay;

// The floating window of a hired soldier: his next level and the first entry of his node's upgrade price. Its
// accept button runs the opener's upgrade only when the inventory holds every entry of the price; the window
// takes nothing itself. Its wait button closes it.
class WarriorStatsDisplay final : public engine::Component
{
public:
    // The audio player may be absent: the window then clicks silently.
    void Construct(MetaStorages::IMainMetaStorage& mainMetaStorage, Audio::IGlobalAudioPlayer* audioPlayer);
    // Once: the window, both buttons and the price row must be set (a configuration error otherwise).
    void Initialize();
    void Show(const Combat::PlayerSquad::SquadMemberData& soldierData,
              Combat::PlayerSquad::SquadSoldierProgressData& currentProgressData,
              std::function<void()> upgradeButtonClicked);
    void Hide();
    void HideImmediate();

    bool IsShown() const;
    // The part that is shown and hidden, placed by the floating windows over its target.
    engine::GameObject* Window() const { return _window.Get(); }
    void OnAcceptClicked();
    const std::string& LevelUpText() const { return _levelUpText; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnStoredResourcesCountChanged(MetaStorages::IMetaStorage& storage,
                                       WorldResources::WorldResourceType& resourceType, int count);

    engine::Ref<engine::GameObject> _window;
    std::string _levelUpMessage = "I need this to Level up {0}!";
    engine::Ref<engine::Text> _levelUpLabel;
    engine::Ref<RequiredResourceDisplay> _requiredResource;
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _waitButton;

    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Combat::PlayerSquad::SquadSoldierProgressData> _currentSoldierProgressData;
    std::function<void()> _upgradeButtonClicked;
    std::string _levelUpText;
    bool _initialized = false;
};

} // namespace Quorvane::UI::FloatingWindows
