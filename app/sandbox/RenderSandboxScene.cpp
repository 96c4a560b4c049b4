/*
 * Builds two sandbox scenes wholly in code and registers them by name with the engine's scene
 * list. Each builder first creates an object whose component owns the materials, and for the
 * walker also the animation controller, because renderers and animators are handed only plain
 * pointers or references to them. Builders then add objects, primitives and components straight to
 * the scene they are given. Small components move things in their Update: a spinning crate, a
 * looping comet, a frame counter and a walking figure. In the render sandbox the map texture is
 * the link between world and HUD: one camera is targeted at it and a UI image shows it.
 */
#include "app/sandbox/RenderSandboxScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace Quorvane::App
{

namespace
{
using namespace engine;

// Owns the materials the sandbox makes, for as long as its scene lives.
class SandboxAssets final : public Component
{
public:
    // The returned reference points at the heap object, not into the vector, so it stays valid
    // when later calls make the vector grow. Each call makes a new material, even for a name used
    // before.
    Material& Make(std::string name, const Color& color, ShaderKind shader = ShaderKind::Lit)
    {
        auto m = std::make_unique<Material>(Shader::Get(shader));
        m->SetName(std::move(name));
        m->SetColor(color);
        return Own(std::move(m));
    }

    // Takes ownership of an asset of any type derived from Asset and gives back a reference of its
    // exact type. The vector only knows the base type, so this reference is the one place the
    // caller gets the concrete one.
    template <class T> T& Own(std::unique_ptr<T> asset)
    {
        // Taken before the move, since the pointer is null afterwards.
        T& ref = *asset;
        _assets.push_back(std::move(asset));
        return ref;
    }

private:
    std::vector<std::unique_ptr<Asset>> _assets;
};

// Spins its object about the vertical axis at a steady rate.
class Turntable final : public Component
{
public:
    float _degreesPerSecond = 45.0f;

protected:
    // Scaled by frame time, so the speed doesn't depend on the frame rate: at 45 degrees a second
    // a 1/60 s frame turns it 0.75 degrees, and a full turn takes 8 s.
    void Update() override { GetTransform().Rotate(Vector3{0.0f, _degreesPerSecond * Time::DeltaTime(), 0.0f}); }
};

// Flies a figure of eight above the ground, leaving its trail.
class Comet final : public Component
{
protected:
    void Update() override
    {
        // The place is worked out from the clock rather than added up, so it can't drift. One full
        // figure takes 2π / 1.2, about 5.2 s.
        const float t = Time::TimeSinceStart() * 1.2f;
        // z swings at twice the rate of x, which makes the crossing shape. x runs from -4 to 4 and
        // z from -0.5 to 2.5, at a constant height of 1.5.
        GetTransform().SetPosition(Vector3{std::sin(t) * 4.0f, 1.5f, std::sin(t * 2.0f) * 1.5f + 1.0f});
    }
};

// Shows the frame number, written into a buffer of its own: updating it allocates nothing.
class FrameLabel final : public Component
{
protected:
    void Update() override
    {
        Text* text = GetComponent<Text>();
        if (!text)
            return;
        // The size returned is that of the whole text, even if it had been cut to fit, so it can
        // serve as the length only while the buffer is big enough. No terminator is written
        // either, which is why the length is passed along.
        const auto result = fmt::format_to_n(_buffer, sizeof _buffer, "Frame {}", Time::FrameCount());
        text->SetText(_buffer, static_cast<int>(result.size));
    }

private:
    // "Frame " takes 6 characters and a 64-bit number at most 20, so 26 of the 32 are the most
    // ever used. A longer prefix has to keep within that margin.
    char _buffer[32] = {};
};

// Creates a child object with a RectTransform placed by anchors, pivot, offset and size. The size
// goes in as a size delta: with both anchors at one point it is the rect's own size, with anchors
// stretched over the parent it is the difference from the parent's size.
RectTransform& UiObject(Scene& scene, std::string name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pivot, Vector2 position, Vector2 size)
{
    GameObject& go = scene.CreateGameObject(std::move(name), &parent);
    RectTransform& rt = go.AddComponent<RectTransform>();
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

// Makes a line of text pinned to its parent's top left corner, in a box 300 wide and 1.3 times the
// font size high, so 57.2 for size 44. The labels here all go into the panel, whose layout group
// controls its children's size.
Text& Label(Scene& scene, std::string name, Transform& parent, std::string_view text, float size, TextAnchor align)
{
    RectTransform& rt = UiObject(scene, std::move(name), parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, size * 1.3f});
    Text& label = rt.GetGameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(align);
    // Labels are decoration, so they are kept out of pointer hits.
    label.SetRaycastTarget(false);
    return label;
}

// Fills the scene with what the main camera sees: light, ground, props, smoke, line and comet. The
// materials go to the given assets component, which has to belong to the same scene so that they
// last as long as the renderers using them.
void BuildWorld(Scene& scene, SandboxAssets& assets)
{
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    // From height 9 and pitched down 42 degrees, the view's centre meets the ground 9 / tan(42°),
    // about 10 units, ahead: almost exactly the origin, where the ball stands. Change height,
    // distance and pitch together to keep it centred.
    cameraObject.GetTransform().SetPosition(Vector3{0.0f, 9.0f, -10.0f});
    cameraObject.GetTransform().SetRotation(Quat::Euler(42.0f, 0.0f, 0.0f));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color{0.55f, 0.72f, 0.9f, 1.0f});
    camera.SetFieldOfView(50.0f);

    GameObject& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetRotation(Quat::Euler(50.0f, -30.0f, 0.0f));
    Light& light = sun.AddComponent<Light>();
    light.SetColor(Color{1.0f, 0.95f, 0.85f, 1.0f});
    light.SetIntensity(1.0f);
    // Set through a static call and not on the scene, so each sandbox builder sets it for itself.
    RenderSettings::SetAmbientLight(Color{0.42f, 0.45f, 0.55f, 1.0f});

    GameObject& ground = CreatePrimitive(scene, PrimitiveType::Plane, "Ground");
    ground.GetTransform().SetLocalScale(Vector3{2.0f, 1.0f, 2.0f});
    ground.GetComponent<MeshRenderer>()->SetSharedMaterial(&assets.Make("Grass", Color{0.36f, 0.62f, 0.3f, 1.0f}));

    // One row for each prop; the name serves both the object and its material. The position is the
    // prop's centre, so its y lifts it to stand on the ground at height 0.
    struct Prop
    {
        PrimitiveType type;
        const char* name;
        Vector3 position;
        Color color;
    };
    const Prop props[] = {
        {PrimitiveType::Cube, "Crate", {-3.0f, 0.5f, 0.5f}, {0.8f, 0.45f, 0.25f, 1.0f}},
        {PrimitiveType::Sphere, "Ball", {0.0f, 0.5f, 0.0f}, {0.3f, 0.45f, 0.9f, 1.0f}},
        {PrimitiveType::Capsule, "Pillar", {3.0f, 1.0f, 0.5f}, {0.95f, 0.85f, 0.3f, 1.0f}},
        {PrimitiveType::Cylinder, "Well", {1.0f, 0.5f, 3.5f}, {0.6f, 0.6f, 0.65f, 1.0f}},
    };
    for (const Prop& p : props)
    {
        GameObject& go = CreatePrimitive(scene, p.type, p.name);
        go.GetTransform().SetPosition(p.position);
        // Special treatment hangs on the primitive type, not on the name: another cylinder added
        // to the table would be flattened too, and another cube would spin.
        if (p.type == PrimitiveType::Cylinder)
            go.GetTransform().SetLocalScale(Vector3{1.5f, 0.5f, 1.5f});
        go.GetComponent<MeshRenderer>()->SetSharedMaterial(&assets.Make(p.name, p.color));
        if (p.type == PrimitiveType::Cube)
            go.AddComponent<Turntable>();
    }

    GameObject& smoke = scene.CreateGameObject("Smoke");
    // Same x and z as the well, half a unit above its centre, so the smoke seems to rise out of
    // it. Moving the well in the table means moving this as well.
    smoke.GetTransform().SetPosition(Vector3{1.0f, 1.0f, 3.5f});
    // Tilts the forward axis straight up, for the cone to open upwards.
    smoke.GetTransform().SetRotation(Quat::Euler(-90.0f, 0.0f, 0.0f));
    ParticleSystem& particles = smoke.AddComponent<ParticleSystem>();
    particles.SetStartLifetime(MinMaxCurve{1.5f, 2.5f});
    particles.SetStartSpeed(MinMaxCurve{1.0f, 2.0f});
    particles.SetStartSize(MinMaxCurve{0.4f, 0.8f});
    particles.SetStartColor(MinMaxGradient{Color{0.9f, 0.9f, 0.9f, 0.8f}, Color{0.6f, 0.6f, 0.65f, 0.6f}});
    // At 25 a second with lifetimes between 1.5 and 2.5 s, about 50 particles are alive at once.
    particles.SetRateOverTime(MinMaxCurve{25.0f});
    particles.SetShape(ParticleSystemShapeType::Cone, 0.4f, 15.0f);
    // The colour keys stay white and only the alpha keys go from 1 to 0, so particles fade out
    // without changing their tint.
    particles.SetColorOverLifetime(
        true, Gradient({{Color::White(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}));

    GameObject& path = scene.CreateGameObject("Path");
    LineRenderer& line = path.AddComponent<LineRenderer>();
    // Held 0.05 above the ground plane, so that the two surfaces don't fight for the same depth.
    const Vector3 points[] = {{-5.0f, 0.05f, -2.5f}, {-2.0f, 0.05f, -1.5f}, {1.0f, 0.05f, -2.2f}, {5.0f, 0.05f, -1.0f}};
    line.SetPositions(points);
    line.SetStartWidth(0.25f);
    line.SetEndWidth(0.1f);
    line.SetColors(Color{1.0f, 0.9f, 0.2f, 1.0f}, Color{1.0f, 0.4f, 0.1f, 0.9f});

    GameObject& comet = scene.CreateGameObject("Comet");
    comet.AddComponent<Comet>();
    // The trail lasts 1.2 s of the comet's 5.2 s loop, a little under a quarter of the figure.
    // Width and alpha both run down to zero, so its tail has no visible end.
    TrailRenderer& trail = comet.AddComponent<TrailRenderer>();
    trail.SetTime(1.2f);
    trail.SetStartWidth(0.35f);
    trail.SetEndWidth(0.0f);
    trail.SetColorGradient(Gradient::FromTo(Color{0.4f, 0.9f, 1.0f, 1.0f}, Color{0.2f, 0.4f, 1.0f, 0.0f}));
}

// A label over the ball on a world-space canvas, and a map camera drawing into a texture for the HUD.
RenderTexture& BuildWorldUi(Scene& scene, SandboxAssets& assets)
{
    GameObject& label = scene.CreateGameObject("BallLabel");
    // The canvas is laid out in UI units and shrunk by the 0.01 scale below: 200 by 60 becomes 2
    // by 0.6 world units, and the 48 font about half a unit. Working at this size keeps the font
    // size an ordinary one.
    RectTransform& rt = label.AddComponent<RectTransform>();
    rt.SetSizeDelta(Vector2{200.0f, 60.0f});
    label.GetTransform().SetPosition(Vector3{0.0f, 1.6f, 0.0f});
    // The same pitch as the main camera's, which turns the label flat towards it. It is set once,
    // so it has to be changed along with the camera.
    label.GetTransform().SetRotation(Quat::Euler(42.0f, 0.0f, 0.0f));
    label.GetTransform().SetLocalScale(Vector3{0.01f});
    label.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
    Text& text = scene.CreateGameObject("Text", &label.GetTransform()).AddComponent<Text>();
    RectTransform& textRect = text.GetRectTransform();
    // Anchors at the parent's opposite corners with a zero size delta make the text fill the whole
    // canvas.
    textRect.SetAnchorMin(Vector2{0.0f});
    textRect.SetAnchorMax(Vector2{1.0f});
    textRect.SetSizeDelta(Vector2{0.0f});
    text.SetText("Ball");
    text.SetFontSize(48.0f);
    text.SetAlignment(TextAnchor::MiddleCenter);

    // Owned by the assets component, because both the map camera and the HUD's image use it after
    // this function has returned.
    RenderTexture& map = assets.Own(std::make_unique<RenderTexture>(256, 256));
    map.SetName("Map");
    GameObject& mapCamera = scene.CreateGameObject("MapCamera");
    mapCamera.GetTransform().SetPosition(Vector3{0.0f, 20.0f, 0.5f});
    // Looks straight down. This camera has no MainCamera tag, and its target texture keeps its
    // picture off the screen.
    mapCamera.GetTransform().SetRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
    Camera& camera = mapCamera.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(7.0f);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color{0.1f, 0.1f, 0.1f, 1.0f});
    camera.SetTargetTexture(&map);
    return map;
}

// Builds the screen canvas with its four corner groups: text panel, radial fill, map and button.
// The map texture has to outlive the scene's UI, which holds since the scene's own assets
// component owns it.
void BuildUi(Scene& scene, RenderTexture& map)
{
    GameObject& canvasObject = scene.CreateGameObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2{1280.0f, 720.0f});
    scaler.SetMatchWidthOrHeight(0.5f);
    canvasObject.AddComponent<GraphicRaycaster>();
    Transform& canvas = canvasObject.GetTransform();

    // Anchors and pivot name the same corner, so the offset is the margin from that corner. y
    // grows upwards, hence -24 for items at the top and 24 for the button at the bottom.
    RectTransform& panel = UiObject(scene, "Panel", canvas, {0, 1}, {0, 1}, {0, 1}, {24, -24}, {380, 150});
    panel.GetGameObject().AddComponent<Image>().SetColor(Color{0.12f, 0.14f, 0.22f, 1.0f});
    VerticalLayoutGroup& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding(RectOffset{18, 18, 14, 14});
    column.SetSpacing(4.0f);
    column.SetChildControl(true, true);
    // Children are stretched across the column's width but not its height, so the lines stay
    // together at the top.
    column.SetChildForceExpand(true, false);
    Label(scene, "Title", panel.GetTransform(), "Quorvane", 44.0f, TextAnchor::UpperLeft).SetFontStyle(FontStyle::Bold);
    Label(scene, "Subtitle", panel.GetTransform(), "<color=#FFD75A>Render</color> sandbox: <b>world</b> and <i>UI</i>",
          24.0f, TextAnchor::UpperLeft);
    // The text here is what shows until FrameLabel's first update replaces it. FrameLabel looks
    // for a Text on its own object, so it has to be added to the label itself and not to the
    // panel.
    Label(scene, "Frames", panel.GetTransform(), "Frame 0", 22.0f, TextAnchor::UpperLeft)
        .GetGameObject()
        .AddComponent<FrameLabel>();

    RectTransform& timer = UiObject(scene, "Timer", canvas, {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {96, 96});
    Image& fill = timer.GetGameObject().AddComponent<Image>();
    fill.SetColor(Color{0.2f, 0.8f, 0.75f, 1.0f});
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Radial360);
    // A fixed share of the circle, 0.7 × 360 = 252 degrees; nothing here changes it later.
    fill.SetFillAmount(0.7f);

    RectTransform& frame = UiObject(scene, "MapFrame", canvas, {0, 0}, {0, 0}, {0, 0}, {18, 18}, {192, 192});
    frame.GetGameObject().AddComponent<Image>().SetColor(Color{0.12f, 0.14f, 0.22f, 1.0f});
    // Stretched over the frame and 12 smaller than it: 192 - 12 = 180, which centred leaves a
    // border of 6 on each side.
    RectTransform& minimap =
        UiObject(scene, "Minimap", frame.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12});
    minimap.GetGameObject().AddComponent<RawImage>().SetTexture(&map);

    RectTransform& play = UiObject(scene, "PlayButton", canvas, {1, 0}, {1, 0}, {1, 0}, {-24, 24}, {220, 70});
    play.GetGameObject().AddComponent<Image>().SetColor(Color{0.95f, 0.55f, 0.15f, 1.0f});
    Button& button = play.GetGameObject().AddComponent<Button>();
    // The handler captures nothing, so it depends on no object's lifetime.
    button.onClick.Subscribe([] { Log::Message("Play pressed"); });
    RectTransform& caption =
        UiObject(scene, "Label", play.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Text& playText = caption.GetGameObject().AddComponent<Text>();
    playText.SetText("Play");
    playText.SetFontSize(36.0f);
    playText.SetAlignment(TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it must let pointer hits through to the button's own
    // image.
    playText.SetRaycastTarget(false);
}
} // namespace

// Walks its object round a circle, facing along it, and feeds the locomotion blend.
class LoopWalker final : public Component
{
public:
    float radius = 4.0f;
    // Seconds for a full circle; it divides in Update, so it must not be zero. With radius 4 and
    // 16 s the walker moves at 2π × 4 / 16, about 1.57 units a second.
    float lapSeconds = 16.0f;

protected:
    void Start() override
    {
        // Looked up once and kept. It may be null, in which case the object still goes round, only
        // without animation.
        _animator = GetComponent<Animator>();
        if (_animator)
            _animator->CrossFadeInFixedTime("Moving", 0.15f);
    }
    void Update() override
    {
        // Angle in radians, advanced by frame time: at 16 s a lap, a quarter turn takes 4 s
        // whatever the frame rate.
        _angle += 2.0f * Mathf::PI / lapSeconds * Time::DeltaTime();
        // A world position about the world's origin, so any place given to the object beforehand
        // is overwritten on the first update.
        const Vector3 position{radius * std::cos(_angle), 0.0f, radius * std::sin(_angle)};
        // The derivative of the position, already of unit length. At angle 0 the walker stands at
        // (radius, 0, 0) and faces (0, 0, 1), the way it is about to move.
        const Vector3 tangent{-std::sin(_angle), 0.0f, std::cos(_angle)};
        GetTransform().SetPositionAndRotation(position, Quat::LookRotation(tangent));
        if (_animator)
        {
            // Blend inputs in the walker's own frame: no sideways part and full forward. They are
            // constants, so changing radius or lapSeconds alters the ground speed but not the
            // stride.
            _animator->SetFloat("VelocityX", 0.0f);
            _animator->SetFloat("VelocityZ", 1.0f);
        }
    }

private:
    Animator* _animator = nullptr;
    float _angle = 0.0f;
};

// Owns the walker's controller for as long as its scene lives.
class ControllerHolder final : public Component
{
public:
    // Null when the file couldn't be read. The animator is given the raw pointer, so this must not
    // be reset or replaced while the walker uses it.
    std::unique_ptr<AnimatorController> controller;
};

// A character of rigid parts on the bones its clips name: hips, legs, spine and arms.
Transform& BuildWalker(Scene& scene, SandboxAssets& assets, AnimatorController* controller)
{
    GameObject& root = scene.CreateGameObject("Walker");
    Material& body = assets.Make("Tunic", Color{0.75f, 0.2f, 0.2f, 1.0f});
    Material& limbs = assets.Make("Sleeves", Color{0.9f, 0.8f, 0.6f, 1.0f});
    // Makes a bone and, as its child, a separate primitive to show it. Only the primitive is
    // scaled, so a part's size never stretches the bones below it, and its offset shifts the shape
    // without moving the joint. The return type is spelled out because a deduced one would drop
    // the reference.
    auto part = [&](const char* name, Transform& parent, Vector3 position, PrimitiveType type, Vector3 size,
                    Vector3 offset, Material& material) -> Transform&
    {
        GameObject& bone = scene.CreateGameObject(name, &parent);
        bone.GetTransform().SetLocalPosition(position);
        GameObject& look = CreatePrimitive(scene, type, std::string(name) + "Look", &bone.GetTransform());
        look.GetTransform().SetLocalPosition(offset);
        look.GetTransform().SetLocalScale(size);
        look.GetComponent<MeshRenderer>()->SetSharedMaterial(&material);
        return bone.GetTransform();
    };
    // Positions are relative to the parent bone, so heights add up: the hips at 1, the spine at
    // 1.1, the head at 1.95.
    Transform& hips =
        part("Hips", root.GetTransform(), {0, 1, 0}, PrimitiveType::Cube, {0.5f, 0.25f, 0.3f}, {0, 0, 0}, body);
    // The offset is half the length, which puts the leg's top at the joint so that it swings from
    // the hip. It reaches from height 1 down to 0.1; the arms are hung the same way.
    part("LegL", hips, {-0.15f, 0, 0}, PrimitiveType::Cube, {0.18f, 0.9f, 0.18f}, {0, -0.45f, 0}, limbs);
    part("LegR", hips, {0.15f, 0, 0}, PrimitiveType::Cube, {0.18f, 0.9f, 0.18f}, {0, -0.45f, 0}, limbs);
    Transform& spine = part("Spine", hips, {0, 0.1f, 0}, PrimitiveType::Cube, {0.5f, 0.6f, 0.3f}, {0, 0.35f, 0}, body);
    part("Head", spine, {0, 0.85f, 0}, PrimitiveType::Sphere, {0.35f, 0.35f, 0.35f}, {0, 0, 0}, limbs);
    part("ArmL", spine, {-0.35f, 0.6f, 0}, PrimitiveType::Cube, {0.14f, 0.6f, 0.14f}, {0, -0.3f, 0}, limbs);
    part("ArmR", spine, {0.35f, 0.6f, 0}, PrimitiveType::Cube, {0.14f, 0.6f, 0.14f}, {0, -0.3f, 0}, limbs);
    Animator& animator = root.AddComponent<Animator>();
    if (controller)
        animator.SetRuntimeAnimatorController(controller);
    root.AddComponent<LoopWalker>();
    return root.GetTransform();
}

// The walker sandbox: a character walking a loop with its locomotion cycle, followed by the camera rig.
void BuildWalkerSandbox(Scene& scene)
{
    // Both owners are created before anything that uses what they hold.
    SandboxAssets& assets = scene.CreateGameObject("Assets").AddComponent<SandboxAssets>();
    ControllerHolder& holder = scene.CreateGameObject("Controllers").AddComponent<ControllerHolder>();
    // From the mounted content folder, wherever the game found it.
    const std::string path = "animation/SandboxWalker.json";
    AssetDatabase& content = AssetDatabase::Current();
    // With exceptions turned off, a parse error gives a discarded value. A missing file is turned
    // into the same value, so the one check below covers both, and the scene is built either way.
    nlohmann::json json = content.Exists(path) ? nlohmann::json::parse(content.ReadFile(path), nullptr, false)
                                               : nlohmann::json(nlohmann::json::value_t::discarded);
    if (json.is_discarded())
        Log::Warning("The sandbox walker's controller '" + path + "' can't be read; the walker stands still");
    else
        holder.controller = AnimatorController::FromJson(json);

    GameObject& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetRotation(Quat::Euler(50.0f, -30.0f, 0.0f));
    sun.AddComponent<Light>().SetIntensity(1.1f);
    RenderSettings::SetAmbientLight(Color{0.42f, 0.45f, 0.55f, 1.0f});
    GameObject& ground = CreatePrimitive(scene, PrimitiveType::Plane, "Ground");
    ground.GetTransform().SetLocalScale(Vector3{2.0f, 1.0f, 2.0f});
    ground.GetComponent<MeshRenderer>()->SetSharedMaterial(&assets.Make("Grass", Color{0.36f, 0.62f, 0.3f, 1.0f}));
    // Left at the origin, the centre of the walker's circle, which passes 4 units away from it.
    GameObject& well = CreatePrimitive(scene, PrimitiveType::Cylinder, "Well");
    well.GetTransform().SetLocalScale(Vector3{1.5f, 0.5f, 1.5f});
    well.GetComponent<MeshRenderer>()->SetSharedMaterial(&assets.Make("Stone", Color{0.6f, 0.6f, 0.65f, 1.0f}));

    Transform& walker = BuildWalker(scene, assets, holder.controller.get());

    GameObject& follow = scene.CreateGameObject("Follow Camera");
    VirtualCamera& virtualCamera = follow.AddComponent<VirtualCamera>();
    // The walker's root is followed rather than a bone, so the animation's bobbing doesn't reach
    // the camera.
    virtualCamera.SetFollow(&walker);
    virtualCamera.SetLookAt(&walker);
    virtualCamera.SetFollowOffset(Vector3{0.0f, 5.0f, -7.0f});
    virtualCamera.SetDamping(Vector3{0.4f, 0.4f, 0.4f});

    // No position or rotation is given here: the virtual camera above describes the shot and the
    // brain on this object applies it.
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color{0.55f, 0.72f, 0.9f, 1.0f});
    cameraObject.AddComponent<CameraBrain>();
}

// Only hands over the builders; no scene is created here. The names are string views, which don't
// convert to std::string by themselves, hence the explicit copies.
void RegisterRenderSandbox(engine::Engine& engine)
{
    engine.Scenes().RegisterScene(std::string(WalkerSandboxSceneName), BuildWalkerSandbox);
    engine.Scenes().RegisterScene(std::string(RenderSandboxSceneName),
                                  [](engine::Scene& scene)
                                  {
                                      SandboxAssets& assets =
                                          scene.CreateGameObject("Assets").AddComponent<SandboxAssets>();
                                      BuildWorld(scene, assets);
                                      // The inner call runs first, as it is the argument: it
                                      // creates the map texture that the HUD then shows.
                                      BuildUi(scene, BuildWorldUi(scene, assets));
                                  });
}

} // namespace Quorvane::App
