#pragma once

#include <unordered_map>

namespace engine
{

class Object;
class Component;

// Copies every designer-set field of `from` into `to` (both of the same type).
void CopyFields(Component& from, Component& to);
// Points every reference field of `component` (in lists and nested records too) that names a key of `map`
// at the mapped object.
void RemapRefs(Component& component, const std::unordered_map<const Object*, Object*>& map);

} // namespace engine
