/*
 * Sets up the economy sandbox after the default scene bootstrap has run. Bootstrap checks the
 * wiring, puts the hero's spend point under him, subscribes to the openers of the progression and
 * lays out the starting items. From then on the step acts only on events: when an opener starts
 * its selections, OnSelectionsStarted opens the default variant at once. The list of answered
 * openers is shared between Bootstrap, which fills it, and OnDestroy, which uses it to take the
 * subscriptions back.
 */
#include "game/boot/Sandbox/EconomySandboxBootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include <string>

namespace Quorvane::Boot
{

void EconomySandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_worldOpener", _worldOpener);
    visitor("_itemsUnderPlayer", _itemsUnderPlayer);
    visitor("_itemsBeside", _itemsBeside);
    visitor("_itemsBesidePoint", _itemsBesidePoint);
    visitor("_laidItemsSpacing", _laidItemsSpacing);
}

void EconomySandboxBootstrap::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "EconomySandboxBootstrap", std::string("has no ") + field);
}

void EconomySandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_defaultSceneBootstrap), "_defaultSceneBootstrap");
    RequireField(static_cast<bool>(_worldOpener), "_worldOpener");
    RequireField(_worldOpener->SpendZone() != nullptr, "_spendZone on its _worldOpener");
    RequireField(_worldOpener->UniqueObjectData() != nullptr, "unique object data on its _worldOpener");
    // An amount of 0 or less means "lay nothing", so a resource type, and for the second row a
    // point, is demanded only when there is something to lay.
    RequireField(_itemsUnderPlayer.Amount <= 0 || _itemsUnderPlayer.ResourceType, "_itemsUnderPlayer.ResourceType");
    RequireField(_itemsBeside.Amount <= 0 || _itemsBeside.ResourceType, "_itemsBeside.ResourceType");
    RequireField(_itemsBeside.Amount <= 0 || _itemsBesidePoint, "_itemsBesidePoint");
    // A spacing of 0 is accepted and puts all the items of a row on one spot.
    RequireField(_laidItemsSpacing >= 0.0f, "_laidItemsSpacing of 0 or more");
    Characters::Player* player = _defaultSceneBootstrap->Player();
    // Kept in a field because LayItems creates the items through it, so it has to be set before
    // the calls at the end of this method.
    _worldResourceCreator.Reset(Core::LevelServices::GetService<WorldResources::IWorldResourceCreator>());
    RequireField(player != nullptr && _worldResourceCreator,
                 "hero or resource creator: its _defaultSceneBootstrap has not run");
    // The bakery's bench shows its order there.
    UI::MainCanvas* mainCanvas = _defaultSceneBootstrap->MainCanvas();
    RequireField(mainCanvas && mainCanvas->FloatingWindows(), "_floatingWindows on the scene's main canvas");

    // The reference to the hero is valid here only because the check above has ruled out null.
    AttachSpendPointToPlayer(*player);
    // The bakery's opener and the baker's hire both wait for a choice.
    _answeredOpeners.clear();
    // Goes in first and without conditions, so the bakery's opener is answered even when the scene
    // has no progression.
    _answeredOpeners.push_back(_worldOpener);
    // The progression is optional. Its empty entries are skipped, and so is _worldOpener, which is
    // in the list already: a second entry would subscribe this step to it twice and answer one
    // selection with two Open calls.
    if (const Progression::LevelProgression* progression = _defaultSceneBootstrap->LevelProgression())
        for (const engine::Ref<WorldJobs::Openers::WorldOpener>& opener : progression->AllWorldOpeners())
            if (opener && opener.Get() != _worldOpener.Get())
                _answeredOpeners.push_back(opener);
    for (const engine::Ref<WorldJobs::Openers::WorldOpener>& opener : _answeredOpeners)
        opener->SelectionsStarted.Subscribe(this, &EconomySandboxBootstrap::OnSelectionsStarted);
    // An opener named "Bakery" gives the key "Bakery_opened".
    _openedKey = _worldOpener->UniqueObjectName() + OPENED_SAVING_KEY;
    LayItems(_itemsUnderPlayer, player->Position());
    if (engine::Transform* beside = _itemsBesidePoint.Get())
        LayItems(_itemsBeside, beside->Position());
}

// A hero without a spend point is accepted and left as he is.
void EconomySandboxBootstrap::AttachSpendPointToPlayer(Characters::Player& player)
{
    MetaStorages::MetaResourcesSpendPoint* point = player.MetaResourcesSpendPoint();
    if (!point)
        return;
    engine::Transform& pointNode = point->GetTransform();
    engine::Transform& playerNode = player.GetTransform();
    // Walks up all the ancestors, not just the direct parent, so a point that already sits deeper
    // in the hero's hierarchy keeps its place and its offset.
    for (const engine::Transform* node = pointNode.Parent(); node; node = node->Parent())
        if (node == &playerNode)
            return;
    // Its authored position is the offset from the hero's root.
    pointNode.SetParent(&playerNode, false);
}

// Null both when the opener is gone and when it has no zone, so callers have to check the result.
SpendZones::ResourceSpendZone* EconomySandboxBootstrap::SpendZone() const
{
    WorldJobs::Openers::WorldOpener* opener = _worldOpener.Get();
    return opener ? opener->SpendZone() : nullptr;
}

// Needs _worldResourceCreator to be set. The row is centred on the origin: 3 items at a spacing of
// 0.45 start at -0.45 and lie at -0.45, 0 and 0.45 along z, and a single item lies at 0.
void EconomySandboxBootstrap::LayItems(const WorldResources::ResourcesAmountData& items, const engine::Vector3& origin)
{
    WorldResources::WorldResourceType* kind = items.ResourceType.Get();
    if (!kind || items.Amount <= 0)
        return;
    // A row along the depth through the point, each item resting on the ground.
    const float rowStart = -0.5f * _laidItemsSpacing * static_cast<float>(items.Amount - 1);
    // Lifts the item by the distance from its pivot down to the bottom of its mesh. With a half
    // height of 0.2 and a centre 0.05 above the pivot this gives 0.15, which puts the bottom level
    // with the origin's height.
    const float restingHeight = kind->MeshBounds().extents.y - kind->MeshBounds().center.y;
    for (int i = 0; i < items.Amount; ++i)
    {
        const engine::Vector3 position =
            origin + engine::Vector3{0.0f, restingHeight, rowStart + _laidItemsSpacing * static_cast<float>(i)};
        _worldResourceCreator->CreateResource(*kind, position, engine::Quat::Identity);
    }
}

// Serves all the answered openers, so it opens the one passed in and not _worldOpener. The offered
// variants are ignored.
void EconomySandboxBootstrap::OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                                                  const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>&)
{
    // No selection screen here: the first variant is the one the opener has saved already.
    opener.Open(WorldJobs::Openers::WorldOpener::DEFAULT_VARIANT_INDEX);
}

// Openers may be destroyed before this step, so each reference is resolved again and the dead ones
// are skipped. If Bootstrap stopped before filling the list, there is nothing to do.
void EconomySandboxBootstrap::OnDestroy()
{
    for (const engine::Ref<WorldJobs::Openers::WorldOpener>& answered : _answeredOpeners)
        if (WorldJobs::Openers::WorldOpener* opener = answered.Get())
            opener->SelectionsStarted.UnsubscribeAll(this);
}

} // namespace Quorvane::Boot
