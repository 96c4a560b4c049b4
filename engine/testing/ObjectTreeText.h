#pragma once

#include <string>

namespace engine
{
class GameObject;
}

namespace engine::testing
{

// An object tree written out as text, one line per object, component and designer-set field: names, active
// flags, layers, tags, local transforms, component types in order with their enabled flags, and every field's
// value (floats exactly). A reference into the tree is written as the place it points at ("Combat/Detector:
// SphereCollider[0]"), so that two trees built apart read alike when they are alike; one outside the tree names
// the asset's path or the object itself. Tests compare trees through it and see the difference line by line.
class ObjectTreeText
{
public:
    static std::string Of(const GameObject& root);
};

} // namespace engine::testing
