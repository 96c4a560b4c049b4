/*
 * Lets the player pick a party for a raid and sends it off. Initialize makes a button for the hero
 * and one for each squad member, and Show resets them for the raid it is given. A click on a
 * button changes the selected group, which reports its new count, and that report updates the
 * start buttons and the labels. StartRaid then hands the group to the raids player and closes the
 * window. Construct must come before Initialize, and Initialize before Show; soldiers hired later
 * get their button through the squad's event, which is followed until the window is destroyed.
 */
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/SelectedRaidSoldierPreview.h"

namespace Quorvane::UI::Map
{

RaidSetupDisplay::RaidSetupDisplay() = default;
RaidSetupDisplay::~RaidSetupDisplay() = default;

void RaidSetupDisplay::Construct(Characters::GlobalPlayerProgression& globalPlayerProgression,
                                 Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                                 Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                                 Audio::IGlobalAudioPlayer* audioPlayer,
                                 MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    _globalPlayerProgression.Reset(&globalPlayerProgression);
    _globalPlayerSquadData.Reset(&globalPlayerSquadData);
    _globalGameRaidsPlayer.Reset(&globalGameRaidsPlayer);
    _audioPlayer.Reset(audioPlayer);
    _mainMetaStorage.Reset(&mainMetaStorage);
    // Looked up and not passed in, and tested before use: without this service the dragon's button
    // stays hidden.
    _globalPlayerDragon.Reset(Core::ProjectServices::GetService<Dragon::GlobalPlayerDragon>());
    _selectedGroup.Construct(globalPlayerProgression);
}

void RaidSetupDisplay::Initialize()
{
    // A second call would make a second set of buttons and subscribe the handlers again.
    if (_initialized)
        return;
    if (!_displayer)
        Helpers::ThrowMisconfigured(*this, "RaidSetupDisplay", "has no _displayer");
    if (!_raidSoldierButtonTemplate)
        Helpers::ThrowMisconfigured(*this, "RaidSetupDisplay", "has no _raidSoldierButtonTemplate");
    if (!_playerSolierButtonTemplate)
        Helpers::ThrowMisconfigured(*this, "RaidSetupDisplay", "has no _playerSolierButtonTemplate");
    // CreateButtons, the clicks and StartRaid use these three without testing them, so Construct
    // must have run.
    if (!_globalPlayerSquadData || !_globalGameRaidsPlayer || !_globalPlayerProgression)
        Helpers::ThrowMisconfigured(*this, "RaidSetupDisplay", "is initialised before Construct");
    _initialized = true;

    _displayer->Initialize();
    _selectedGroup.Initialize();
    // The message is optional; when present it starts hidden and DragonClicked shows it.
    if (Displayer::BaseDisplayer* message = _dragonNotAvailableMessage.Get())
    {
        message->Initialize();
        message->HideImmediate();
    }

    // Covers the members already in the squad; those who join later come through the
    // AddedNewMember subscription below.
    CreateButtons();

    // Subscribed before the group is emptied, so that a count reported by that step already
    // reaches the labels and the start buttons.
    _selectedGroup.SelectedSoldiersCountChanged.Subscribe(this, &RaidSetupDisplay::OnSelectedSoldiersCountChanged);
    _selectedGroup.DisableAllSoldiers();

    // Both start buttons run the same StartRaid; OnSelectedSoldiersCountChanged decides which of
    // them can be pressed.
    if (engine::Button* button = _startRaidButton.Get())
        button->onClick.Subscribe([this] { StartRaid(); });
    if (engine::Button* button = _startAutoRaidButton.Get())
        button->onClick.Subscribe([this] { StartRaid(); });
    if (engine::Button* button = _closeButton.Get())
        button->onClick.Subscribe([this] { Close(); });

    // The token is kept for ClearOnDestroy: the squad data can outlive this window, and a hire
    // announced afterwards would otherwise call into a destroyed object.
    _addedNewMemberToken = _globalPlayerSquadData->AddedNewMember().Subscribe([this](const MemberPtr& member)
                                                                              { OnAddedNewMember(member); });

    if (engine::GameObject* dragon = _dragonWarriorButton.Get())
        if (auto* button = dragon->GetComponent<engine::Button>())
            button->onClick.Subscribe([this] { DragonClicked(); });
}

void RaidSetupDisplay::CreateButtons()
{
    if (engine::Button* dragonTemplate = _dragonButtonTemplate.Get())
    {
        engine::GameObject& dragon = engine::Instantiate(dragonTemplate->GetGameObject(), _buttonsContentParent.Get());
        // Stays hidden until RebuildEmptySlots finds the egg raised.
        dragon.SetActive(false);
        _dragonWarriorButton.Reset(&dragon);
    }

    RaidSoldierPreviewButton& player = CreateButton(*_playerSolierButtonTemplate);
    if (const Characters::PlayerMainData* data = _globalPlayerProgression->CurrentPlayerMainData())
        player.SetVisualData(data->Icon(), data->Name(), data->Power(), data->WarriorTypeIcon(), data->ShieldAmount());
    // The hero's button gets no squad member, so the click handler tells it from the others by
    // comparing it with this reference.
    _playerButton.Reset(&player);
    // The hero goes only into this list. _allSoldiers holds the soldiers alone, and both Show and
    // the count of empty cells rely on that.
    _allSoldiersWithPlayer.emplace_back(&player);

    for (const MemberPtr& member : _globalPlayerSquadData->AllSquadMembers())
        CreateSoldierButton(member);
    // Must follow the soldier buttons, since the number of empty cells depends on how many there
    // are.
    RebuildEmptySlots();
}

RaidSoldierPreviewButton& RaidSetupDisplay::CreateButton(RaidSoldierPreviewButton& buttonTemplate)
{
    RaidSoldierPreviewButton& button = engine::Instantiate(buttonTemplate, _buttonsContentParent.Get());
    // The copy is switched on explicitly, so the template itself can stay inactive.
    button.GetGameObject().SetActive(true);
    button.Initialize();
    // The hero and the soldiers share one handler, which gets the clicked button and works out
    // whose it is.
    button.ButtonClicked.Subscribe(this, &RaidSetupDisplay::OnSoldierButtonClicked);
    return button;
}

void RaidSetupDisplay::CreateSoldierButton(const MemberPtr& member)
{
    if (!member)
        return;
    RaidSoldierPreviewButton& button = CreateButton(*_raidSoldierButtonTemplate);
    const Characters::Visual::CharacterData* head = member->HeadData();
    // The member's node by its name: a soldier hired just now is announced before his record is resolved to the
    // node he was hired into, so his resolved node is still the candidate's.
    const Combat::PlayerSquad::PlayerSquadGlobalProgressData* tree = _globalPlayerSquadData->SquadProgressionData();
    const Combat::PlayerSquad::SquadSoldierProgressData* progress =
        tree ? tree->GetSoldierProgressData(member->DataName()) : nullptr;
    // Without a tree, or without a node under that name, the member's own node is used; if that is
    // missing too, the card shows zeros and no warrior icon.
    if (!progress)
        progress = member->CurrentProgressData();
    button.SetVisualData(head ? head->Icon() : nullptr, member->Name(), progress ? progress->Power() : 0,
                         progress ? progress->WarriorTypeIcon() : nullptr, progress ? progress->ShieldAmount() : 0);
    // Show and the click handler read the member back from the button; a soldier button without
    // one is passed over by both.
    button.SetSquadMemberData(member);
    _allSoldiers.emplace_back(&button);
    _allSoldiersWithPlayer.emplace_back(&button);
}

// Pads the grid with empty cells up to _minSlotsCount. The old cells are all removed and new ones
// made, so it can be called again whenever a soldier joins or the dragon may have appeared.
void RaidSetupDisplay::RebuildEmptySlots()
{
    engine::GameObject* dragon = _dragonWarriorButton.Get();
    const Dragon::GlobalPlayerDragon* globalDragon = _globalPlayerDragon.Get();
    const bool dragonShown = dragon && globalDragon && globalDragon->EggRaised();
    if (dragonShown)
    {
        // Moved behind the soldiers here, before the new empty cells are made, so that those
        // follow the dragon.
        dragon->GetTransform().SetAsLastSibling();
        dragon->SetActive(true);
    }

    for (auto it = _emptySlots.rbegin(); it != _emptySlots.rend(); ++it)
        if (engine::GameObject* slot = it->Get())
        {
            // Out of the grid at once: the new cells are counted and laid out in this same frame.
            slot->SetActive(false);
            slot->GetTransform().SetParent(nullptr, false);
            engine::Object::Destroy(*slot);
        }
    _emptySlots.clear();

    engine::GameObject* emptyTemplate = _emptySlotTemplate.Get();
    // The final 1 stands for the hero's button. With a minimum of 12, 5 soldiers and the dragon
    // shown, 12 - 1 - 5 - 1 leaves 5 empty cells. With 12 soldiers and no dragon the result is -1,
    // and the loop below makes none.
    const int count = _minSlotsCount - (dragonShown ? 1 : 0) - static_cast<int>(_allSoldiers.size()) - 1;
    if (!emptyTemplate)
        return;
    for (int i = 0; i < count; ++i)
    {
        engine::GameObject& slot = engine::Instantiate(*emptyTemplate, _buttonsContentParent.Get());
        slot.SetActive(true);
        slot.GetTransform().SetAsLastSibling();
        _emptySlots.emplace_back(&slot);
    }
}

void RaidSetupDisplay::Show(Core::Raids::StaticRaidData& raidData)
{
    // Set before the group is emptied, because the count handler asks about this raid when it sets
    // the auto start button.
    _raidData.Reset(&raidData);
    // The selection is kept twice, in the squad data and in the group, and a click writes to both.
    // Both are emptied here so that each opening starts with no party and the two agree.
    if (Combat::PlayerSquad::GlobalPlayerSquadData* squad = _globalPlayerSquadData.Get())
        squad->ClearAllSelectedSoldiers();
    _selectedGroup.DisableAllSoldiers();

    // Run at each opening because the egg may have been raised since the last one, which gives the
    // dragon a cell and takes one from the empty ones.
    RebuildEmptySlots();
    GetGameObject().SetActive(true);

    if (engine::Text* label = _targetRaidPower.Get())
    {
        TextFormat::Format(_text, _targetPowerFormat, raidData.RequiredPower());
        label->SetText(_text);
    }

    const Core::Raids::GlobalGameRaidsPlayer* raids = _globalGameRaidsPlayer.Get();
    for (const auto& soldier : _allSoldiers)
    {
        RaidSoldierPreviewButton* button = soldier.Get();
        if (!button || !button->SquadMemberData())
            continue;
        const Combat::PlayerSquad::SquadMemberData& member = *button->SquadMemberData();
        const bool away = raids && raids->HasSoldierInActiveRaid(member);
        // Occupied makes the click handler ignore the button, so a soldier cannot be sent on two
        // raids at once. Every other soldier goes back to None, which clears the marks of the last
        // selection.
        button->SetState(away ? RaidSoldierPreviewButton::WarriorButtonState::Occupied
                              : RaidSoldierPreviewButton::WarriorButtonState::None);
        const Combat::PlayerSquad::SquadSoldierProgressData* progress = member.CurrentProgressData();
        // Read anew at each opening, as the soldier's progress may have changed since his button
        // was made.
        button->SetPowerAmount(progress ? progress->Power() : 0);
    }
    if (RaidSoldierPreviewButton* player = _playerButton.Get())
        player->SetState(raids && raids->HasPlayerInActiveRaid()
                             ? RaidSoldierPreviewButton::WarriorButtonState::Occupied
                             : RaidSoldierPreviewButton::WarriorButtonState::None);

    BaseDisplayWindow::Show();
}

void RaidSetupDisplay::ClearOnDestroy()
{
    // The squad data may be gone before this window is destroyed, hence the test.
    if (Combat::PlayerSquad::GlobalPlayerSquadData* squad = _globalPlayerSquadData.Get())
        squad->AddedNewMember().Unsubscribe(_addedNewMemberToken);
    _addedNewMemberToken = {};
}

void RaidSetupDisplay::OnSoldierButtonClicked(RaidSoldierPreviewButton& button)
{
    using State = RaidSoldierPreviewButton::WarriorButtonState;
    // The soldier or the hero is away on a raid, so the click does nothing and makes no sound.
    if (button.CurrentState() == State::Occupied)
        return;
    const bool isPlayer = &button == _playerButton.Get();
    const MemberPtr& member = button.SquadMemberData();
    // The hero's button has no member by design; any other button without one has nobody to
    // select.
    if (!isPlayer && !member)
        return;
    Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get();

    if (button.CurrentState() == State::Selected)
    {
        if (audio)
            audio->PlayClickSound(false);
        if (isPlayer)
            _selectedGroup.RemovePlayer();
        else
        {
            _selectedGroup.RemoveSelectedSoldier(*member);
            // Mirrors the group's change in the squad data; the hero has no entry there and is
            // kept by the group alone.
            _globalPlayerSquadData->RemoveSelectedSoldier(*member);
        }
        button.SetState(State::None);
    }
    else
    {
        if (audio)
            audio->PlayClickSound(true);
        if (isPlayer)
        {
            // A refusal by the group returns before the state changes, so the button stays
            // unselected and no event is raised, although the click has already sounded.
            if (!_selectedGroup.TryAddPlayer())
                return;
        }
        else
        {
            // The group decides first, and the squad data learns of the soldier only once he is
            // accepted, so a refused one is in neither.
            if (!_selectedGroup.TryAddNewSelected(member))
                return;
            _globalPlayerSquadData->AddSelectedSoldier(member);
        }
        button.SetState(State::Selected);
    }
    // Reached only when a selection really changed; ignored and refused clicks have returned
    // above.
    SoldierButtonStateChanged.Raise();
}

void RaidSetupDisplay::OnSelectedSoldiersCountChanged(int count)
{
    // The two start buttons exclude each other. With the hero in the party only the normal start
    // works. Without him only the auto start can, and it also needs at least one selected and a
    // raid the player has completed before. Two soldiers without the hero on a raid not yet
    // completed leave both disabled.
    const bool hasPlayer = _selectedGroup.HasPlayer();
    if (engine::Button* button = _startRaidButton.Get())
        button->SetInteractable(hasPlayer);
    if (engine::Button* button = _startAutoRaidButton.Get())
    {
        const Core::Raids::GlobalGameRaidsPlayer* raids = _globalGameRaidsPlayer.Get();
        button->SetInteractable(count > 0 && !hasPlayer && raids &&
                                raids->RaidCompletedByPlayerAtLeastOnce(_raidData.Get()));
    }
    if (engine::Text* label = _currentRaidPower.Get())
        label->SetText(std::to_string(_selectedGroup.TotalPower()));
    if (engine::Text* label = _selectedSoldiersCountLabel.Get())
    {
        // The format receives the selected count first and the group's maximum second.
        TextFormat::Format(_text, _selectedSoldiersCountFormat, count, _selectedGroup.MaxSoldiersToSelect());
        label->SetText(_text);
    }
}

void RaidSetupDisplay::OnAddedNewMember(const MemberPtr& member)
{
    // The button comes first because RebuildEmptySlots counts it: the new soldier then takes the
    // place of an empty cell, as long as there is one left.
    CreateSoldierButton(member);
    RebuildEmptySlots();
}

void RaidSetupDisplay::StartRaid()
{
    Core::Raids::StaticRaidData* raid = _raidData.Get();
    // A second press while the window hides (its animation still showing the buttons) would send the same
    // party on a second raid.
    if (!IsOpened())
        return;
    if (!raid)
    {
        engine::Log::Warning("RaidSetupDisplay Start Pressed With No Raid Shown, Nothing Started", this);
        return;
    }
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    // Collected before the window hides, so nothing that happens on closing can change the party
    // that is sent.
    const std::vector<MemberPtr> soldiers = _selectedGroup.GenerateSelectedSoldiersList();
    _globalGameRaidsPlayer->StartNewRaid(*raid, _selectedGroup.HasPlayer(), soldiers);
    Hide();
    // Raised last, after the raid has been handed over and the window told to hide, so that a
    // listener may open another window in response.
    RaidStarted.Raise(*raid);
}

void RaidSetupDisplay::Close()
{
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(false);
    // The selection is not cleared here; the next Show does that.
    Hide();
}

void RaidSetupDisplay::DragonClicked()
{
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(false);
    // The dragon cannot join a party: a press shows the message and plays the button's animation,
    // and the selection stays as it is.
    if (Displayer::BaseDisplayer* message = _dragonNotAvailableMessage.Get())
        message->Show();
    if (engine::GameObject* dragon = _dragonWarriorButton.Get())
        if (auto* animation = dragon->GetComponent<GenericAnimations::GenericTransformAnimation>())
        {
            // Prepared on each press, as no earlier step in this class initialises the animation.
            animation->Initialize();
            animation->Play();
        }
}

void RaidSetupDisplay::ShowInternal()
{
    // Here and in the three hooks below _displayer is used untested, since Initialize refuses to
    // go on without it.
    _displayer->Show();
}

void RaidSetupDisplay::ShowImmediateInternal()
{
    _displayer->ShowImmediate();
}

void RaidSetupDisplay::HideInternal()
{
    _displayer->Hide();
}

void RaidSetupDisplay::HideImmediateInternal()
{
    _displayer->HideImmediate();
}

void RaidSetupDisplay::OnDestroy()
{
    ClearOnDestroy();
}

void RaidSetupDisplay::Reflect(engine::FieldVisitor& visitor)
{
    // The base window's fields come first, then this window's parts, formats and templates. The
    // buttons and cells made at run time are not visited, as CreateButtons and RebuildEmptySlots
    // make them.
    BaseDisplayWindow::Reflect(visitor);
    visitor("_displayer", _displayer);
    visitor("_selectedSoldiersCountLabel", _selectedSoldiersCountLabel);
    visitor("_selectedSoldiersCountFormat", _selectedSoldiersCountFormat);
    visitor("_startRaidButton", _startRaidButton);
    visitor("_startAutoRaidButton", _startAutoRaidButton);
    visitor("_closeButton", _closeButton);
    visitor("_buttonsContentParent", _buttonsContentParent);
    visitor("_raidSoldierButtonTemplate", _raidSoldierButtonTemplate);
    visitor("_playerSolierButtonTemplate", _playerSolierButtonTemplate);
    visitor("_dragonButtonTemplate", _dragonButtonTemplate);
    visitor("_emptySlotTemplate", _emptySlotTemplate);
    visitor("_minSlotsCount", _minSlotsCount);
    visitor("_dragonNotAvailableMessage", _dragonNotAvailableMessage);
    visitor("_currentRaidPower", _currentRaidPower);
    visitor("_targetRaidPower", _targetRaidPower);
    visitor("_targetPowerFormat", _targetPowerFormat);
    visitor("_selectedGroup", _selectedGroup);
}

} // namespace Quorvane::UI::Map
