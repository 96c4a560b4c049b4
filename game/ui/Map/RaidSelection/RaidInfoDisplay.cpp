/*
 * Holds the raid and status a row stands for, and switches the row's object on and off as it
 * leaves and re-enters its pool. Show stores both values and activates the object, Release
 * deactivates it and raises Released, and a click is passed on through RequiredEnterRaid with the
 * row itself as argument.
 */
#include "game/ui/Map/RaidSelection/RaidInfoDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/ui/Map/RaidSelection/RaidRewardIcon.h"
#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"

namespace Quorvane::UI::Map::RaidSelection
{

RaidInfoDisplay::RaidInfoDisplay() = default;
RaidInfoDisplay::~RaidInfoDisplay() = default;

void RaidInfoDisplay::Construct(std::weak_ptr<IconsPool> resourceIconsPool)
{
    _iconsPool = std::move(resourceIconsPool);
}

void RaidInfoDisplay::Initialize() {}

void RaidInfoDisplay::Release()
{
    // Deactivated before the event, so subscribers to Released find the row already inactive. The
    // raid and status are kept until the next Show replaces them.
    GetGameObject().SetActive(false);
    _released.Raise(*this);
}

void RaidInfoDisplay::Show(int level, Core::Raids::StaticRaidData& raidData, RaidStatus raidStatus)
{
    (void)level;
    // Raid and status are set before activation, so code that runs when the object becomes active
    // reads the new values.
    _raidData.Reset(&raidData);
    _raidStatus = raidStatus;
    GetGameObject().SetActive(true);
}

void RaidInfoDisplay::PlayErrorAnimation(bool playEnergyErrorAnimation)
{
    (void)playEnergyErrorAnimation;
}

void RaidInfoDisplay::OnEnterClicked()
{
    // Raised whatever the status is; the subscriber reads Status and decides whether the raid may
    // be entered.
    RequiredEnterRaid.Raise(*this);
}

void RaidInfoDisplay::OnErrorAnimationEnded(Core::Animations::GenericAnimation& animation)
{
    (void)animation;
}

void RaidInfoDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_levelStringFormat", _levelStringFormat);
    visitor("_raidLevelLabel", _raidLevelLabel);
    visitor("_energyLabel", _energyLabel);
    visitor("_raidTimeLabel", _raidTimeLabel);
    visitor("_enterRaidButton", _enterRaidButton);
    visitor("_completedColor", _completedColor);
    visitor("_defaultColor", _defaultColor);
    visitor("_completedMessage", _completedMessage);
    visitor("_defaultDifficultyMessage", _defaultDifficultyMessage);
    visitor("_difficultyLabel", _difficultyLabel);
    visitor("_resourceIconsContentParent", _resourceIconsContentParent);
    visitor("_playIcon", _playIcon);
    visitor("_completedIcon", _completedIcon);
    visitor("_block", _block);
    visitor("_selectAnimation", _selectAnimation);
    visitor("_errorAnimation", _errorAnimation);
    visitor("_energyErrorAnimation", _energyErrorAnimation);
}

} // namespace Quorvane::UI::Map::RaidSelection
