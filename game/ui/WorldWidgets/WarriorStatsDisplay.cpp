/*
 * Shows a soldier's next level with the first entry of its upgrade price, and passes an accepted
 * upgrade to the opener. Show keeps the progress data and the callback; the inventory's change
 * event then refreshes the price row. Accepting reads the full price from the progress data again
 * and compares it with the stock before the callback runs. Hide clears both kept values, so
 * presses and events that come afterwards have no effect on an upgrade. Construct must precede the
 * first Show.
 */
#include "game/ui/WorldWidgets/WarriorStatsDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/ui/WorldWidgets/RequiredResourceDisplay.h"

namespace Quorvane::UI::FloatingWindows
{

void WarriorStatsDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_window", _window);
    visitor("_levelUpMessage", _levelUpMessage);
    visitor("_levelUpLabel", _levelUpLabel);
    visitor("_requiredResource", _requiredResource);
    visitor("_acceptButton", _acceptButton);
    visitor("_waitButton", _waitButton);
}

void WarriorStatsDisplay::Construct(MetaStorages::IMainMetaStorage& mainMetaStorage,
                                    Audio::IGlobalAudioPlayer* audioPlayer)
{
    _mainMetaStorage.Reset(&mainMetaStorage);
    _audioPlayer.Reset(audioPlayer);
}

void WarriorStatsDisplay::Initialize()
{
    if (_initialized)
        return;
    const auto require = [this](bool present, const char* field)
    {
        if (!present)
            Helpers::ThrowMisconfigured(*this, "WarriorStatsDisplay", std::string("has no ") + field);
    };
    require(static_cast<bool>(_window), "_window");
    require(static_cast<bool>(_acceptButton), "_acceptButton");
    require(static_cast<bool>(_waitButton), "_waitButton");
    require(static_cast<bool>(_requiredResource), "_requiredResource");
    require(static_cast<bool>(_mainMetaStorage), "main inventory (Construct)");
    // Set after all the checks and before subscribing, so the handlers are attached once however
    // often Show calls this.
    _initialized = true;
    _acceptButton->onClick.Subscribe(this, &WarriorStatsDisplay::OnAcceptClicked);
    _waitButton->onClick.Subscribe(this, &WarriorStatsDisplay::Hide);
    _mainMetaStorage->StoredResourcesCountChanged().Subscribe(this,
                                                              &WarriorStatsDisplay::OnStoredResourcesCountChanged);
    HideImmediate();
}

void WarriorStatsDisplay::Show(const Combat::PlayerSquad::SquadMemberData& soldierData,
                               Combat::PlayerSquad::SquadSoldierProgressData& currentProgressData,
                               std::function<void()> upgradeButtonClicked)
{
    // Comes first because the first initialisation ends by hiding the window, which would clear
    // the progress data and callback stored below.
    Initialize();
    _currentSoldierProgressData.Reset(&currentProgressData);
    TextFormat::Format(_levelUpText, _levelUpMessage, soldierData.Level() + 1);
    if (engine::Text* label = _levelUpLabel.Get())
        label->SetText(_levelUpText);
    const auto price = currentProgressData.ResourcesToUpgrade();
    if (!price.empty() && price.front().ResourceType)
    {
        WorldResources::WorldResourceType& type = *price.front().ResourceType;
        // The row has room for one kind, so only the first entry is shown; OnAcceptClicked checks
        // the others as well.
        _requiredResource->SetResourcesAmount(type, _mainMetaStorage->StoredResourcesCountOfType(type),
                                              price.front().Amount);
    }
    _upgradeButtonClicked = std::move(upgradeButtonClicked);
    // Activated last, once the label and callback belong to this soldier.
    _window->SetActive(true);
}

void WarriorStatsDisplay::Hide()
{
    // Releases whatever the callback captured, along with the upgrade itself.
    _upgradeButtonClicked = nullptr;
    _currentSoldierProgressData.Reset();
    if (engine::GameObject* window = _window.Get())
        window->SetActive(false);
}

void WarriorStatsDisplay::HideImmediate()
{
    Hide();
}

bool WarriorStatsDisplay::IsShown() const
{
    const engine::GameObject* window = _window.Get();
    return window && window->ActiveSelf();
}

void WarriorStatsDisplay::OnAcceptClicked()
{
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    const Combat::PlayerSquad::SquadSoldierProgressData* progress = _currentSoldierProgressData.Get();
    if (!progress || !_mainMetaStorage)
        return;
    // One short entry stops the upgrade: for a price of 5 and 2, a stock of 5 and 1 returns here.
    // An entry without a kind also stops it, while an empty price passes. Nothing is removed from
    // the inventory, so paying is left to the callback.
    for (const WorldResources::ResourcesAmountData& entry : progress->ResourcesToUpgrade())
        if (!entry.ResourceType || _mainMetaStorage->StoredResourcesCountOfType(*entry.ResourceType) < entry.Amount)
            return;
    // The action hides this window, which forgets it; it runs from a copy.
    std::function<void()> action = _upgradeButtonClicked;
    // Show accepts an empty callback, and calling an empty std::function would throw.
    if (action)
        action();
}

void WarriorStatsDisplay::OnStoredResourcesCountChanged(MetaStorages::IMetaStorage&,
                                                        WorldResources::WorldResourceType& resourceType, int count)
{
    const Combat::PlayerSquad::SquadSoldierProgressData* progress = _currentSoldierProgressData.Get();
    // The subscription outlives each showing, so changes also arrive while the window is closed
    // and no soldier is set.
    if (!progress)
        return;
    const auto price = progress->ResourcesToUpgrade();
    // Follows only the kind on display; a change to a later entry of the price leaves the row as
    // it is.
    if (!price.empty() && price.front().ResourceType.Get() == &resourceType)
        _requiredResource->SetCurrentAmount(count);
}

void WarriorStatsDisplay::OnDestroy()
{
    // Ends the subscription made in Initialize, so the inventory does not call a destroyed window.
    // The check covers a window that was never given an inventory.
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        storage->StoredResourcesCountChanged().UnsubscribeAll(this);
}

} // namespace Quorvane::UI::FloatingWindows
