#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Mesh;
class Material;
class MaterialProperties;
class Texture;
class RenderTexture;
class Camera;

// A vertex of geometry made each frame (particles, lines, trails).
struct MeshVertex
{
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

// A UI vertex: position (screen pixels for screen canvases, world units for world canvases), uv, colour and
// the drawing mode: params.x 0 for images, 1 for distance-field text; params.y the text's extra weight (bold).
struct UiVertex
{
    Vector3 position;
    Vector2 uv;
    Color color;
    Vector2 params;
};

// One thing to draw in a camera's pass: a mesh, or a range of the frame's dynamic geometry.
struct DrawItem
{
    const Mesh* mesh = nullptr;
    int firstIndex = 0; // dynamic geometry, when mesh is null
    int indexCount = 0;
    const Material* material = nullptr;
    const MaterialProperties* block = nullptr; // the renderer's overrides, or null
    const Texture* mainTexture = nullptr;      // overrides the material's "_MainTex" (sprites)
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};        // times the material's colour
    Matrix4x4 model{1.0f};
    int queue = 2000;
    int sortingOrder = 0;
    int sequence = 0;   // submission order, the last tie-break
    float depth = 0.0f; // distance along the camera's forward, for sorting
};

enum class CameraClearFlags
{
    Skybox = 1, // drawn as the background colour: there is no sky
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

// One camera's view of the frame.
struct CameraPass
{
    const Camera* camera = nullptr;
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Vector3 position{0.0f};
    Rect viewport; // pixels of its target
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background{0.19f, 0.3f, 0.47f, 1.0f};
    const RenderTexture* target = nullptr; // null: the screen
    int cullingMask = -1;
    int firstItem = 0; // opaque items first, then transparent ones, both already sorted
    int itemCount = 0;
};

enum class UiSpace
{
    Overlay, // over everything, in screen pixels
    Camera,  // after one camera's pass, in screen pixels
    World,   // inside every pass whose camera sees its layer, in world units
};

// A run of UI triangles with one texture, clip and depth setting.
struct UiBatch
{
    int firstIndex = 0;
    int indexCount = 0;
    const Texture* texture = nullptr; // null: white
    Rect clip;                        // screen pixels, when clipped
    bool clipped = false;
    bool depthTest = false;
};

// The batches of one canvas (or of a nested canvas that sorts itself).
struct UiList
{
    UiSpace space = UiSpace::Overlay;
    const Camera* camera = nullptr; // for UiSpace::Camera
    int layer = 0;                  // for UiSpace::World
    int sortingOrder = 0;
    int sequence = 0; // submission order, the last tie-break
    int firstBatch = 0;
    int batchCount = 0;
};

// Everything one frame draws; reused from frame to frame so that steady frames allocate nothing.
struct RenderFrame
{
    int width = 0;
    int height = 0;
    Vector3 sunDirection{0.3f, -1.0f, 0.4f}; // the direction the light travels
    Color sunColor{1.0f, 1.0f, 1.0f, 1.0f};  // times its intensity
    Color ambient{0.4f, 0.4f, 0.45f, 1.0f};
    float time = 0.0f; // seconds since the start, for shaders that move (foliage in the wind)

    std::vector<CameraPass> passes;
    std::vector<DrawItem> items;
    std::vector<MeshVertex> dynamicVertices;
    std::vector<std::uint32_t> dynamicIndices;

    std::vector<UiVertex> uiVertices;
    std::vector<std::uint32_t> uiIndices;
    std::vector<UiBatch> uiBatches;
    std::vector<UiList> uiLists;

    void ClearScene()
    {
        passes.clear();
        items.clear();
        dynamicVertices.clear();
        dynamicIndices.clear();
    }
    void ClearUi()
    {
        uiVertices.clear();
        uiIndices.clear();
        uiBatches.clear();
        uiLists.clear();
    }
};

} // namespace engine
