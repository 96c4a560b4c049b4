#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Boot
{

// The characters sandbox's stand-in for a worker's job loop: walks its character from point to point in a ring,
// on to the next once it stands at the current one facing the point's forward. A dead or missing character, or an
// empty ring, leaves it idle.
class SandboxPatrol final : public engine::Component
{
public:
    // The point the character is walking to (or standing at); null with no points.
    engine::Transform* CurrentPoint() const;
    std::size_t CurrentIndex() const { return _current; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SendToCurrent();

    engine::Ref<Characters::Character> _character;
    std::vector<engine::Ref<engine::Transform>> _points;
    std::size_t _current = 0;
};

} // namespace Quorvane::Boot
