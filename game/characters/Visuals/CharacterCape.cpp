#include "game/characters/Visuals/CharacterCape.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters::Visual
{

void CharacterCape::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_tailAnimator", _tailAnimator);
}

} // namespace Quorvane::Characters::Visual
