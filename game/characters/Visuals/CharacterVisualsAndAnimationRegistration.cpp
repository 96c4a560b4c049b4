#include "game/characters/Visuals/CharacterVisualsAndAnimationRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Animation/CharacterAnimatorEvents.h"
#include "game/characters/Animation/CharacterDirectionAnimator.h"
#include "game/characters/Visuals/CharacterBossVisual.h"
#include "game/characters/Visuals/CharacterCape.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterPlayerVisual.h"
#include "game/characters/Visuals/CharacterShadow.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/characters/Visuals/HitMaterialAnimation.h"
#include "game/characters/Visuals/PlayerVisualData.h"

namespace Quorvane::Characters
{

void RegisterCharacterVisualsAndAnimation(engine::ComponentRegistry& registry)
{
    // Animation
    registry.Register<Animations::CharacterAnimator>("CharacterAnimator");
    registry.Register<Animations::CharacterDirectionAnimator>("CharacterDirectionAnimator");
    registry.Register<CharacterAnimatorEvents>("CharacterAnimatorEvents");

    // Visuals
    registry.Register<Visual::CharacterPlayerVisual>("CharacterPlayerVisual");
    registry.Register<Visual::CharacterWorkerVisual>("CharacterWorkerVisual");
    registry.Register<Visual::CharacterBossVisual>("CharacterBossVisual");
    registry.Register<Visual::DragonVisual>("DragonVisual");
    registry.Register<Visual::CharacterShadow>("CharacterShadow");
    registry.Register<Visual::HitMaterialAnimation>("HitMaterialAnimation");
    registry.Register<Visual::CharacterCape>("CharacterCape");
    registry.RegisterAsset<Visual::CharacterData>("CharacterData");
    registry.RegisterAsset<Visual::DragonVisualData>("DragonVisualData");
    registry.RegisterAsset<Visual::PlayerVisualData>("PlayerVisualData");
}

} // namespace Quorvane::Characters
