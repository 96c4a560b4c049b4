/*
 * Presents one raid as a reusable row with its level, rewards, required power, travel time and
 * difficulty or completion. Construct and Initialize prepare the row, Show fills and activates it,
 * and Release gives back its reward icons, hides it and announces that it is free. Presses are
 * passed on through RequiredEnterRaid without judging them; PlayErrorAnimation is the visible
 * answer to a refused one. Because rows are reused, Show sets both the on and the off case of each
 * status mark.
 */
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/Helpers/StringUtils.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Quorvane::UI::Map::RaidSelection
{

namespace
{

// Lets a row go without an optional object: an unassigned reference is skipped.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* target = object.Get())
        target->SetActive(active);
}

// Six upper-case hexadecimal digits of the colour's red, green and blue, as rich text's colour tags take them.
void AppendHexRgb(std::string& buffer, const engine::Color& color)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (const float channel : {color.r, color.g, color.b})
    {
        // Clamping keeps each channel within two digits. For example, 0.5 gives 127.5, which
        // lround takes to 128, written as 80; 1.7 is cut to 1 and gives FF. Alpha is not written.
        const int value = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        buffer += Digits[(value >> 4) & 0xF];
        buffer += Digits[value & 0xF];
    }
}

} // namespace

RaidInfoDisplay::RaidInfoDisplay() = default;
RaidInfoDisplay::~RaidInfoDisplay() = default;

void RaidInfoDisplay::Construct(std::weak_ptr<IconsPool> resourceIconsPool)
{
    // Held weakly, so a row does not keep the pool alive.
    _iconsPool = std::move(resourceIconsPool);
}

void RaidInfoDisplay::Initialize()
{
    // Expected once per row, not once per Show: each call adds another click subscription, and one
    // press would then be reported several times.
    if (engine::Button* button = _enterRaidButton.Get())
        button->onClick.Subscribe([this] { OnEnterClicked(); });
    if (Details::LoopedTransformAnimation* animation = _selectAnimation.Get())
        animation->Initialize();
    if (GenericAnimations::GenericTransformAnimation* animation = _errorAnimation.Get())
    {
        animation->Initialize();
        // The end of this animation also restores the energy label's colour; the energy animation
        // has no handler of its own.
        animation->AnimationEnded.Subscribe(this, &RaidInfoDisplay::OnErrorAnimationEnded);
    }
    if (GenericAnimations::GenericTransformAnimation* animation = _energyErrorAnimation.Get())
        animation->Initialize();
}

void RaidInfoDisplay::Release()
{
    // The icons go back first and the event comes last, so a listener that reuses the row at once
    // finds it already emptied and hidden.
    StoredResources::StoredResourceDisplay::ReleaseAll(_showedIcons);
    GetGameObject().SetActive(false);
    _released.Raise(*this);
}

void RaidInfoDisplay::Show(int level, Core::Raids::StaticRaidData& raidData, RaidStatus raidStatus)
{
    _raidData.Reset(&raidData);
    _raidStatus = raidStatus;

    // If the pool is gone, the rewards are skipped and the rest of the row is still filled.
    if (const std::shared_ptr<IconsPool> pool = _iconsPool.lock())
        StoredResources::StoredResourceDisplay::ShowRewards(*pool, raidData.ResultResources(),
                                                            _resourceIconsContentParent.Get(), _showedIcons);

    // A row taken back from the pool loops from its start, not from where its last use froze it.
    if (Details::LoopedTransformAnimation* animation = _selectAnimation.Get())
        animation->ResetAnimation();

    std::string text;
    if (engine::Text* label = _raidLevelLabel.Get())
    {
        TextFormat::Format(text, _levelStringFormat, level);
        label->SetText(text);
    }
    // The energy label carries the raid's required power, the number that PlayErrorAnimation can
    // turn red.
    if (engine::Text* label = _energyLabel.Get())
        label->SetText(std::to_string(raidData.RequiredPower()));
    if (engine::Text* label = _raidTimeLabel.Get())
    {
        // Half-way seconds go to the even one, as the designers' tables count them.
        const int seconds = static_cast<int>(std::nearbyint(raidData.TimeToMoveToRaid()));
        label->SetText(Helpers::StringUtils::SecondsToFancyTimeWithDotsSeparator(seconds, Details::AddZeros::ForceAdd,
                                                                                 Details::TimeViewFormat::MM_SS));
    }

    // NotAvailable shows the block together with the play icon, Completed shows the completed icon
    // alone, and other statuses show the play icon alone.
    SetActive(_block, raidStatus == RaidStatus::NotAvailable);
    SetActive(_completedIcon, raidStatus == RaidStatus::Completed);
    SetActive(_playIcon, raidStatus != RaidStatus::Completed);

    // An error animation still running from the row's previous raid must not carry over to this
    // one.
    if (GenericAnimations::GenericTransformAnimation* animation = _errorAnimation.Get())
        animation->Stop();
    if (Details::LoopedTransformAnimation* animation = _selectAnimation.Get())
    {
        // Just the next target loops. The reset above has already put the animation at its start,
        // so a stopped row does not rest in a half-way pose.
        if (raidStatus == RaidStatus::NextTarget)
            animation->Play();
        else
            animation->Stop();
    }

    if (engine::Text* label = _difficultyLabel.Get())
    {
        // A completed raid shows its message in place of the difficulty, so the difficulty data is
        // not read here.
        if (raidStatus == RaidStatus::Completed)
        {
            label->SetColor(_completedColor);
            label->SetText(_completedMessage);
        }
        else
        {
            const Core::Raids::DifficultyData& difficulty = raidData.DifficultyData();
            std::string hex;
            AppendHexRgb(hex, difficulty.Color);
            // Works on a copy, so the raid's own difficulty name keeps its case.
            std::string name = difficulty.Name;
            // The cast to unsigned char is needed because toupper is undefined for negative values
            // other than EOF. Conversion goes byte by byte, so letters stored as several bytes are
            // not properly upper-cased.
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // The format receives the colour digits first and the name second: pure red with the
            // name Hard passes FF0000 and HARD. The label's own colour is set separately to the
            // default.
            TextFormat::Format(text, _defaultDifficultyMessage, hex, name);
            label->SetColor(_defaultColor);
            label->SetText(text);
        }
    }

    // Activated last, so the row appears with its new contents rather than those of its previous
    // raid.
    GetGameObject().SetActive(true);
}

void RaidInfoDisplay::PlayErrorAnimation(bool playEnergyErrorAnimation)
{
    // The flag adds the red number and its animation; the general error animation plays in both
    // cases, and its end turns the number white again.
    if (playEnergyErrorAnimation)
    {
        if (engine::Text* label = _energyLabel.Get())
            label->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        if (GenericAnimations::GenericTransformAnimation* animation = _energyErrorAnimation.Get())
            animation->Play();
    }
    if (GenericAnimations::GenericTransformAnimation* animation = _errorAnimation.Get())
        animation->Play();
}

void RaidInfoDisplay::OnEnterClicked()
{
    // The status is not checked here, so the listener has to decide whether the raid may be
    // entered.
    RequiredEnterRaid.Raise(*this);
}

void RaidInfoDisplay::OnErrorAnimationEnded(GenericAnimations::GenericAnimation& animation)
{
    (void)animation;
    // Sets plain white rather than a remembered colour, and does so after each error, including
    // those that left the label untouched.
    if (engine::Text* label = _energyLabel.Get())
        label->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void RaidInfoDisplay::Reflect(engine::FieldVisitor& visitor)
{
    // The base component's fields come first. The raid, its status, the pool and the shown icons
    // are left out because Construct and Show supply them.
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
