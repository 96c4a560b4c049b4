/*
 * Shows the dragon's feeding progress and turns a button press into spent resources. Show keeps a
 * pointer to the progress, Refresh copies its state into whichever widgets are set, and the click
 * handler takes items from the main inventory before telling the progress how many were fed. That
 * pointer is the state they share: Hide clears it, after which Refresh does nothing and a press
 * feeds nothing.
 */
#include "game/ui/WorldWidgets/DragonFeedProgressDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Dragon/DragonFeedProgress.h"
#include "game/ui/Widgets/Contracts/ResourceIcon.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"

#include <algorithm>

namespace Quorvane::UI::FloatingWindows
{

void DragonFeedProgressDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_window", _window);
    visitor("_resourceIcon", _resourceIcon);
    visitor("_resourcesAmountLabel", _resourcesAmountLabel);
    visitor("_resourcesFormatString", _resourcesFormatString);
    visitor("_endlessResourcesFormatString", _endlessResourcesFormatString);
    visitor("_progressBar", _progressBar);
    visitor("_levelLabel", _levelLabel);
    visitor("_levelFormat", _levelFormat);
    visitor("_feedButton", _feedButton);
}

void DragonFeedProgressDisplay::Construct(Audio::IGlobalAudioPlayer* audioPlayer)
{
    _audioPlayer.Reset(audioPlayer);
}

void DragonFeedProgressDisplay::Initialize()
{
    if (_initialized)
        return;
    if (!_window)
        Helpers::ThrowMisconfigured(*this, "DragonFeedProgressDisplay", "has no _window");
    if (!_feedButton)
        Helpers::ThrowMisconfigured(*this, "DragonFeedProgressDisplay", "has no _feedButton");
    // Set only after both required references have been checked, so an attempt that fails a check
    // does not count as initialised.
    _initialized = true;
    if (World::SimpleProgressBar* bar = _progressBar.Get())
    {
        bar->Initialize();
        bar->SetProgressAmount(0.0f);
    }
    _feedButton->onClick.Subscribe(this, &DragonFeedProgressDisplay::OnFeedButtonClicked);
    HideImmediate();
}

void DragonFeedProgressDisplay::Show(Dragon::DragonFeedProgress& dragonFeedProgress)
{
    // Must come before the pointer is stored: the first initialisation ends in HideImmediate,
    // which would clear it again.
    Initialize();
    _dragonFeedProgress = &dragonFeedProgress;
    // Fills the widgets while the window is still inactive, so it does not open with the previous
    // contents.
    Refresh();
    _window->SetActive(true);
}

void DragonFeedProgressDisplay::Hide()
{
    // Forgotten first: a press while it goes must feed nothing.
    _dragonFeedProgress = nullptr;
    if (engine::GameObject* window = _window.Get())
        window->SetActive(false);
}

bool DragonFeedProgressDisplay::IsShown() const
{
    const engine::GameObject* window = _window.Get();
    return window && window->ActiveSelf();
}

void DragonFeedProgressDisplay::Refresh()
{
    const Dragon::DragonFeedProgress* progress = _dragonFeedProgress;
    if (!progress)
        return;
    if (engine::Text* level = _levelLabel.Get())
    {
        // The level counts from zero: with the default format, level 0 reads "LVL 1".
        TextFormat::Format(_text, _levelFormat, progress->MainLevel() + 1);
        level->SetText(_text);
    }
    if (Details::ResourceIcon* icon = _resourceIcon.Get())
        if (WorldResources::WorldResourceType* type = progress->CurrentTargetResource())
            icon->SetIconData(*type);
    if (engine::Text* amounts = _resourcesAmountLabel.Get())
    {
        // With the default formats, 3 paid of 10 reads "3 / 10", or "3/10" in endless mode.
        TextFormat::Format(_text, progress->InEndlessMode() ? _endlessResourcesFormatString : _resourcesFormatString,
                           progress->SpentResourcesAmount(), progress->TargetResourcesCount());
        amounts->SetText(_text);
    }
    if (World::SimpleProgressBar* bar = _progressBar.Get())
        bar->SetProgressAmount(progress->NormalizedProgress());
}

void DragonFeedProgressDisplay::OnFeedButtonClicked()
{
    Dragon::DragonFeedProgress* progress = _dragonFeedProgress;
    auto* storage = Core::LevelServices::GetServiceOrDefault<MetaStorages::IMainMetaStorage>();
    WorldResources::WorldResourceType* type = progress ? progress->CurrentTargetResource() : nullptr;
    if (!progress || !storage || !type || !storage->HasStoredResourcesOfType(*type))
    {
        if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
            audio->PlayClickSound(false);
        return;
    }
    // Feeds no more than is stored or still wanted: 7 stored with 4 left feeds 4, while 2 stored
    // with 4 left feeds 2. It is fixed before the loop because the stored count falls as items are
    // removed.
    const int count = std::min(storage->StoredResourcesCountOfType(*type), progress->ResourcesToSpentLeft());
    MetaStorages::IMetaStorage* from = nullptr;
    for (int i = 0; i < count; ++i)
        storage->TryRemoveResource(*type, from);
    progress->AddFeededItems(count);
    // The window subscribes to no event of the progress, so it has to redraw itself after feeding.
    Refresh();
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
}

} // namespace Quorvane::UI::FloatingWindows
