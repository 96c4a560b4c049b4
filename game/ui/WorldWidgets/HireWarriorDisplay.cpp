/*
 * Offers a hire for a price and settles the payment itself. Show stores the offer (kind, amount
 * and callback) and fills the price row; from then on the inventory's change event keeps the row
 * current. A press checks the stock again, removes the price and then runs the callback. Hide
 * drops the kind and the callback, which also makes the press and event handlers ignore the closed
 * offer. Construct has to run before the first Show, since initialisation requires the inventory.
 */
#include "game/ui/WorldWidgets/HireWarriorDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/WorldWidgets/RequiredResourceDisplay.h"

#include <string>

namespace Quorvane::UI::FloatingWindows
{

void HireWarriorDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_window", _window);
    visitor("_icon", _icon);
    visitor("_nameLabel", _nameLabel);
    visitor("_requiredResourceDisplay", _requiredResourceDisplay);
    visitor("_applyButton", _applyButton);
}

void HireWarriorDisplay::Construct(MetaStorages::IMainMetaStorage& mainMetaStorage,
                                   Audio::IGlobalAudioPlayer* audioPlayer)
{
    _mainMetaStorage.Reset(&mainMetaStorage);
    _audioPlayer.Reset(audioPlayer);
}

void HireWarriorDisplay::Initialize()
{
    if (_initialized)
        return;
    const auto require = [this](bool present, const char* field)
    {
        if (!present)
            Helpers::ThrowMisconfigured(*this, "HireWarriorDisplay", std::string("has no ") + field);
    };
    require(static_cast<bool>(_window), "_window");
    require(static_cast<bool>(_applyButton), "_applyButton");
    require(static_cast<bool>(_requiredResourceDisplay), "_requiredResourceDisplay");
    require(static_cast<bool>(_mainMetaStorage), "main inventory (Construct)");
    // Reached only when every required reference is present, and it keeps later calls from
    // subscribing the handlers a second time.
    _initialized = true;
    _applyButton->onClick.Subscribe(this, &HireWarriorDisplay::OnHireButtonClicked);
    _mainMetaStorage->StoredResourcesCountChanged().Subscribe(this, &HireWarriorDisplay::OnStoredResourcesCountChanged);
    HideImmediate();
}

void HireWarriorDisplay::Show(engine::Sprite* icon, std::string_view name,
                              WorldResources::WorldResourceType& requiredResource, int targetAmount,
                              HireAction onHireButtonClicked)
{
    // Runs before the offer is stored, because the first initialisation hides the window and so
    // wipes the kind and the callback.
    Initialize();
    if (engine::Image* image = _icon.Get())
        image->SetSprite(icon);
    if (engine::Text* label = _nameLabel.Get())
        label->SetText(name);
    _requiredResourceType.Reset(&requiredResource);
    _onHireButtonClicked = std::move(onHireButtonClicked);
    _targetResourcesAmount = targetAmount;
    // Starts the row from the present stock; later changes arrive through
    // OnStoredResourcesCountChanged.
    _requiredResourceDisplay->SetResourcesAmount(
        requiredResource, _mainMetaStorage->StoredResourcesCountOfType(requiredResource), targetAmount);
    // Undoes the lock that Hide puts on the button; without this a reopened window could not be
    // pressed.
    _applyButton->SetInteractable(true);
    _window->SetActive(true);
}

void HireWarriorDisplay::Hide()
{
    // Forgotten first: a press during the fade-out must not hire twice.
    _requiredResourceType.Reset();
    _onHireButtonClicked = nullptr;
    if (engine::Button* button = _applyButton.Get())
        button->SetInteractable(false);
    if (engine::GameObject* window = _window.Get())
        window->SetActive(false);
}

void HireWarriorDisplay::HideImmediate()
{
    Hide();
}

bool HireWarriorDisplay::IsShown() const
{
    const engine::GameObject* window = _window.Get();
    return window && window->ActiveSelf();
}

bool HireWarriorDisplay::HasEnoughResources() const
{
    const WorldResources::WorldResourceType* type = _requiredResourceType.Get();
    const MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get();
    // An exact match is enough: for a price of 5, a stock of 5 passes and 4 does not. The kind is
    // cleared by Hide, so a closed window answers false whatever is stored.
    return type && storage && storage->StoredResourcesCountOfType(*type) >= _targetResourcesAmount;
}

void HireWarriorDisplay::OnHireButtonClicked()
{
    WorldResources::WorldResourceType* type = _requiredResourceType.Get();
    // Checks the stock at the moment of the press, as it may have changed since the offer was
    // shown. Nothing has been removed yet when this branch returns.
    if (!type || !HasEnoughResources())
    {
        ++_refusedPresses;
        if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
            audio->PlayClickSound(false);
        return;
    }
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    MetaStorages::IMetaStorage* from = nullptr;
    for (int i = 0; i < _targetResourcesAmount; ++i)
        _mainMetaStorage->TryRemoveResource(*type, from);
    // The action may hide this window, which forgets it; it runs from a copy.
    HireAction action = _onHireButtonClicked;
    // An opener may pass no callback, and calling an empty std::function would throw.
    if (action)
        action(*this);
}

void HireWarriorDisplay::OnStoredResourcesCountChanged(MetaStorages::IMetaStorage&,
                                                       WorldResources::WorldResourceType& resourceType, int count)
{
    // Ignores changes of other kinds. While the window is hidden the stored kind is null, which
    // never equals the address of a real one, so those changes stop here too.
    if (_requiredResourceType.Get() != &resourceType)
        return;
    if (RequiredResourceDisplay* display = _requiredResourceDisplay.Get())
        display->SetCurrentAmount(count);
}

void HireWarriorDisplay::OnDestroy()
{
    // Takes this window's handler off the inventory's event, which could otherwise still call into
    // a destroyed component. The reference is empty if Construct never ran.
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        storage->StoredResourcesCountChanged().UnsubscribeAll(this);
}

} // namespace Quorvane::UI::FloatingWindows
