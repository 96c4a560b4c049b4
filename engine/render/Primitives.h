#pragma once

#include "engine/render/Mesh.h"

#include <string>

namespace engine
{

class GameObject;
class Scene;
class Transform;

// A new object in the scene that draws a primitive mesh with the default material (needs a RenderSystem in the
// scene's engine).
GameObject& CreatePrimitive(Scene& scene, PrimitiveType type, std::string name = {}, Transform* parent = nullptr);

} // namespace engine
