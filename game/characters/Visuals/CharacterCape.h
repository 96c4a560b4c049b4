#pragma once

#include "engine/animation/TailChain.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters::Visual
{

// A cape put on a character's visual; its tail chain makes it swing.
class CharacterCape : public engine::Component
{
public:
    // The tail chain of the cape's bones; null for a cape that doesn't swing.
    engine::TailChain* TailAnimator() const { return _tailAnimator.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::TailChain> _tailAnimator;
};

} // namespace Quorvane::Characters::Visual
