#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters::Visual
{

// A cape put on a character's visual; its tail chain makes it swing.
class CharacterCape : public engine::Component
{
public:
    // The tail-chain component of the cape's bones. Held as a plain component until the engine's tail chain
    // type is in; nothing here calls it.
    engine::Component* TailAnimator() const { return _tailAnimator.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Component> _tailAnimator;
};

} // namespace Quorvane::Characters::Visual
