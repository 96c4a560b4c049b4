#pragma once

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{

// Something others follow or parent to by its node.
class ITransformProvider
{
public:
    virtual ~ITransformProvider() = default;
    virtual engine::Transform& Transform() const = 0;
};

} // namespace Quorvane::Characters
