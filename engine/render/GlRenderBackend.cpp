/*
 * Draws a RenderFrame with OpenGL 3.3 into an offscreen screen target, then copies that to the
 * window. Render drives a frame: it sizes the targets, uploads the frame's streamed geometry, runs
 * the camera passes in order, lays overlay canvases and overlays on top, blits and swaps. DrawPass
 * hands world items to DrawOne and canvases to DrawUiList. Meshes, textures and render targets are
 * created on first use, kept by resource id and refreshed when their version differs, until
 * ReleaseResource or the destructor frees them. GL state carries over from call to call, so the
 * order of binds matters throughout.
 */
#include "engine/render/GlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace engine
{

namespace
{
// One program draws every world shader; uMode picks the look: 0 unlit, 1 lit, 2 toon, 3 water, 4 foliage (toon
// that sways in the wind by its vertex colour's red).
const char* WorldVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;
uniform int uMode;
uniform vec2 uWind; // strength, speed
uniform float uTime;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    if (uMode == 4)
    {
        // Red is how free a vertex is to move: 0 at the trunk or the roots, 1 at the tips.
        float phase = uTime * uWind.y + world.x * 0.6 + world.z * 0.4;
        world.xz += vec2(sin(phase), sin(phase * 0.7 + 1.3) * 0.5) * uWind.x * aColor.r;
    }
    gl_Position = uViewProjection * world;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
}
)";

const char* WorldFragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uTint;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uMode;
uniform vec4 uRamp; // the toon ramp: x its edge's softness, y the threshold of the lit side, z the lit side's strength
uniform vec4 uShallow;
uniform vec4 uDeep;
uniform vec4 uFoam;
out vec4 fragColor;
void main()
{
    if (uMode == 3)
    {
        // Vertex alpha is the water's depth: shallow at 0, deep at 1, foam along the shallowest edge.
        vec4 water = mix(uShallow, uDeep, clamp(vColor.a, 0.0, 1.0)) * texture(uMainTex, vUv);
        float foam = (1.0 - smoothstep(0.0, 0.12, vColor.a)) * uFoam.a;
        fragColor = vec4(mix(water.rgb, uFoam.rgb, foam), mix(water.a, 1.0, foam));
        return;
    }
    // Foliage's vertex colour says how it sways, not how it looks.
    vec4 albedo = texture(uMainTex, vUv) * uColor * (uMode == 4 ? vec4(1.0) : vColor);
    vec3 rgb = albedo.rgb * uTint.rgb;
    if (uMode == 1)
    {
        vec3 n = normalize(vNormal);
        float d = max(dot(n, -uSunDirection), 0.0);
        rgb *= uAmbient + uSunColor * d;
    }
    else if (uMode == 2 || uMode == 4)
    {
        vec3 n = normalize(vNormal);
        float d = dot(n, -uSunDirection);
        float soft = max(uRamp.x, 0.0001);
        float lit = smoothstep(uRamp.y - soft, uRamp.y + soft, d);
        rgb *= uAmbient + uSunColor * lit * uRamp.z;
    }
    fragColor = vec4(rgb, albedo.a);
}
)";

const char* UiVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aParams;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vParams;
void main()
{
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
}
)";

// vParams.x picks the path: below 0.5 a plain tinted texture, else a glyph. fwidth measures how
// fast the distance changes per pixel, so the soft edge stays about as wide on screen at different
// text sizes. A vParams.y of 0.1 moves the edge to 0.4, which thickens the strokes.
const char* UiFragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vParams;
uniform sampler2D uTexture;
out vec4 fragColor;
void main()
{
    if (vParams.x < 0.5)
    {
        fragColor = texture(uTexture, vUv) * vColor;
        return;
    }
    // Distance-field glyphs: 0.5 is the outline; bold moves the edge outwards.
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.75, 0.0001);
    float edge = 0.5 - vParams.y;
    float a = smoothstep(edge - w, edge + w, d);
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// The caller owns the returned shader. A failure is logged and thrown, so callers do not test the
// result.
GLuint Compile(GLenum type, const char* source)
{
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        std::string message = std::string("OpenGL shader did not compile: ") + log;
        Log::Error(message);
        throw std::runtime_error(message);
    }
    return s;
}

GLuint Link(const char* vertex, const char* fragment)
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        std::string message = std::string("OpenGL program did not link: ") + log;
        Log::Error(message);
        throw std::runtime_error(message);
    }
    return p;
}

const int ColorId = Shader::PropertyToID(ShaderProperty::Color);
const int MainTexId = Shader::PropertyToID(ShaderProperty::MainTex);
const int MainTexSTId = Shader::PropertyToID(ShaderProperty::MainTexST);
const int TintId = Shader::PropertyToID(ShaderProperty::VertexTintColor);
const int BaseColorId = Shader::PropertyToID(ShaderProperty::BaseColor);
const int RampId = Shader::PropertyToID(ShaderProperty::HighlightRampSmoothAndThreshold);
const int ShallowId = Shader::PropertyToID(ShaderProperty::ShallowWater);
const int DeepId = Shader::PropertyToID(ShaderProperty::DeepWater);
const int FoamId = Shader::PropertyToID(ShaderProperty::FoamColor);
const int WindStrengthId = Shader::PropertyToID(ShaderProperty::WindStrength);
const int WindSpeedId = Shader::PropertyToID(ShaderProperty::WindSpeed);

// These numbers must agree with the uMode tests in both world shader sources; a kind without a
// case here draws unlit.
int ModeOf(ShaderKind kind)
{
    switch (kind)
    {
    case ShaderKind::Lit: return 1;
    case ShaderKind::Toon: return 2;
    case ShaderKind::Water: return 3;
    case ShaderKind::Foliage: return 4;
    default: return 0;
    }
}

// A property of the renderer's block, else of the material.
template <class T, class Get>
bool Lookup(const MaterialProperties* block, const Material& material, int id, T& out, Get get)
{
    // get is the MaterialProperties getter that fits T. Callers fill out with a default first and
    // ignore the result, so that default stands for a property neither place has.
    if (block && (block->*get)(id, out))
        return true;
    return (material.Properties().*get)(id, out);
}

// Call with the vertex array and its vertex buffer bound: glVertexAttribPointer stores the
// currently bound buffer in the current vertex array. Locations 0 to 3 are those of the world
// vertex shader.
void SetupMeshAttributes()
{
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
}

// The same binding rule holds, but the locations mean other things: 1 is the uv here and the
// normal in a mesh. So this layout fits only the UI program.
void SetupUiAttributes()
{
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, params)));
}

// Reuses the buffer's storage while the data fits. Growth at least doubles it: from 1000 bytes, a
// need of 1200 gives 2000 and a need of 5000 gives 5000. An index buffer binding belongs to the
// bound vertex array, so the caller binds the right one first.
void Upload(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes)
{
    glBindBuffer(target, buffer);
    if (bytes > capacity)
    {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Works on the texture bound to GL_TEXTURE_2D. The filters must be set because GL's default
// minification uses mipmaps, and only level 0 is uploaded, so the texture would count as
// incomplete. A wrap mode other than Repeat clamps.
void ApplySampler(const Texture& texture)
{
    const bool point = texture.GetFilterMode() == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.WrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
} // namespace

// The window comes first, in the initialiser list, because the GL calls below need a current
// context. A shader that fails to build throws out of the constructor.
GlRenderBackend::GlRenderBackend(const WindowSettings& settings) : _window(std::make_unique<SdlWindow>(settings))
{
    Log::MessageF("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    CreatePrograms();

    for (Stream* s : {&_dynamic, &_uiStream})
    {
        glGenVertexArrays(1, &s->vao);
        glGenBuffers(1, &s->vbo);
        glGenBuffers(1, &s->ibo);
        glBindVertexArray(s->vao);
        glBindBuffer(GL_ARRAY_BUFFER, s->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s->ibo);
        if (s == &_dynamic)
            SetupMeshAttributes();
        else
            SetupUiAttributes();
    }
    // Unbound so that a later index buffer bind cannot change the last stream's vertex array.
    glBindVertexArray(0);

    // Used where a draw has no texture: sampling white leaves the other colours unchanged. All
    // four bytes are equal, so byte order does not matter.
    const std::uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderBackend::~GlRenderBackend()
{
    // GL objects have to go while the context exists, so before the window.
    DeleteAll();
    _window.reset();
}

// The glDelete calls ignore the name 0, so a screen target that was never built is simply skipped.
void GlRenderBackend::DeleteAll()
{
    for (auto& [id, m] : _meshes)
    {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    _meshes.clear();
    for (auto& [id, t] : _textures)
        glDeleteTextures(1, &t.texture);
    _textures.clear();
    auto deleteTarget = [](GpuTarget& t)
    {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
        t = GpuTarget{};
    };
    for (auto& [id, t] : _targets)
        deleteTarget(t);
    _targets.clear();
    deleteTarget(_screen);
    for (Stream* s : {&_dynamic, &_uiStream})
    {
        glDeleteVertexArrays(1, &s->vao);
        glDeleteBuffers(1, &s->vbo);
        glDeleteBuffers(1, &s->ibo);
    }
    glDeleteTextures(1, &_whiteTexture);
    glDeleteProgram(_world.id);
    glDeleteProgram(_ui.id);
}

// A location of -1, for a uniform the linker dropped or a name it does not know, raises no error
// later: glUniform calls ignore it. So the strings must match the shader sources exactly.
void GlRenderBackend::CreatePrograms()
{
    _world.id = Link(WorldVertexSource, WorldFragmentSource);
    auto w = [&](const char* name) { return glGetUniformLocation(_world.id, name); };
    _world.model = w("uModel");
    _world.viewProjection = w("uViewProjection");
    _world.normalMatrix = w("uNormalMatrix");
    _world.mainTexST = w("uMainTexST");
    _world.mainTex = w("uMainTex");
    _world.color = w("uColor");
    _world.tint = w("uTint");
    _world.sunDirection = w("uSunDirection");
    _world.sunColor = w("uSunColor");
    _world.ambient = w("uAmbient");
    _world.mode = w("uMode");
    _world.ramp = w("uRamp");
    _world.shallow = w("uShallow");
    _world.deep = w("uDeep");
    _world.foam = w("uFoam");
    _world.wind = w("uWind");
    _world.time = w("uTime");

    _ui.id = Link(UiVertexSource, UiFragmentSource);
    _ui.viewProjection = glGetUniformLocation(_ui.id, "uViewProjection");
    _ui.texture = glGetUniformLocation(_ui.id, "uTexture");
}

// Looks in all three maps, since an id does not tell its kind; an unknown id does nothing.
void GlRenderBackend::ReleaseResource(std::uint64_t id)
{
    if (auto it = _meshes.find(id); it != _meshes.end())
    {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        _meshes.erase(it);
    }
    if (auto it = _textures.find(id); it != _textures.end())
    {
        glDeleteTextures(1, &it->second.texture);
        _textures.erase(it);
    }
    if (auto it = _targets.find(id); it != _targets.end())
    {
        glDeleteFramebuffers(1, &it->second.fbo);
        glDeleteTextures(1, &it->second.color);
        glDeleteRenderbuffers(1, &it->second.depth);
        _targets.erase(it);
    }
}

namespace
{
// Leaves the new framebuffer and colour texture bound; EnsureTarget's clear relies on that.
// Contents start undefined. The colour is a texture so that it can be sampled, while depth is a
// renderbuffer, which shaders cannot sample. An incomplete target is only logged, and drawing goes
// on.
void BuildTarget(int width, int height, GLuint& fbo, GLuint& color, GLuint& depth)
{
    glGenFramebuffers(1, &fbo);
    glGenTextures(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("OpenGL: a render target is incomplete");
}
} // namespace

void GlRenderBackend::EnsureScreenTarget(int width, int height)
{
    if (_screen.fbo && _screen.width == width && _screen.height == height)
        return;
    if (_screen.fbo)
    {
        glDeleteFramebuffers(1, &_screen.fbo);
        glDeleteTextures(1, &_screen.color);
        glDeleteRenderbuffers(1, &_screen.depth);
    }
    _screen.width = width;
    _screen.height = height;
    BuildTarget(width, height, _screen.fbo, _screen.color, _screen.depth);
}

// An id seen for the first time gets an empty entry, whose fbo of 0 leads to a build. A rebuild
// leaves the target's framebuffer bound while an unchanged target binds nothing, so callers bind
// what they need afterwards.
GlRenderBackend::GpuTarget& GlRenderBackend::EnsureTarget(const RenderTexture& texture)
{
    GpuTarget& t = _targets[texture.ResourceId()];
    if (t.fbo && t.version == texture.Version())
        return t;
    if (t.fbo)
    {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    t.width = texture.Width();
    t.height = texture.Height();
    t.version = texture.Version();
    BuildTarget(t.width, t.height, t.fbo, t.color, t.depth);
    // A new target starts cleared.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return t;
}

// Returns a GL name ready to bind, uploading or building first if the version differs. An upload
// binds the texture to the active unit on the way, so call this before the final glBindTexture,
// not after.
GLuint GlRenderBackend::TextureName(const Texture* texture)
{
    if (!texture)
        return _whiteTexture;
    if (texture->IsRenderTexture())
    {
        GLint previous = 0;
        // This can run in the middle of a pass, and building a target rebinds the framebuffer;
        // without the restore the rest of the pass would draw into the sampled target.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        const GLuint color = EnsureTarget(static_cast<const RenderTexture&>(*texture)).color;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        return color;
    }
    // Whatever is not a render texture is taken to be a Texture2D, without a check.
    auto& t2d = const_cast<Texture2D&>(static_cast<const Texture2D&>(*texture));
    t2d.PrepareForUpload();
    GpuTexture& g = _textures[t2d.ResourceId()];
    if (g.texture && g.version == t2d.Version())
        return g.texture;
    if (!g.texture)
        glGenTextures(1, &g.texture);
    glBindTexture(GL_TEXTURE_2D, g.texture);
    // Rows are tightly packed. With GL's default of 4, an R8 image 5 pixels wide would be read as
    // 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (t2d.Format() == TextureFormat::R8)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t2d.Width(), t2d.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     t2d.RawData().data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d.Width(), t2d.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2d.RawData().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    ApplySampler(t2d);
    g.version = t2d.Version();
    return g.texture;
}

GlRenderBackend::GpuMesh& GlRenderBackend::EnsureMesh(const Mesh& mesh)
{
    GpuMesh& g = _meshes[mesh.ResourceId()];
    if (g.vao && g.version == mesh.Version())
        return g;
    if (!g.vao)
    {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        SetupMeshAttributes();
    }
    glBindVertexArray(g.vao);
    // Missing channels read as an upward normal, uv 0 and white.
    std::vector<MeshVertex> vertices(mesh.Vertices().size());
    // The channels arrive as separate arrays and are interleaved into MeshVertex, the layout
    // SetupMeshAttributes describes. A channel shorter than the positions is filled in for the
    // remaining vertices only.
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        vertices[i].position = mesh.Vertices()[i];
        vertices[i].normal = i < mesh.Normals().size() ? mesh.Normals()[i] : Vector3{0.0f, 1.0f, 0.0f};
        vertices[i].uv = i < mesh.UVs().size() ? mesh.UVs()[i] : Vector2{0.0f};
        vertices[i].color = i < mesh.Colors().size() ? mesh.Colors()[i] : Color::White();
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    // Indices are ints but drawn as GL_UNSIGNED_INT; both take four bytes, so non-negative values
    // carry over unchanged.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(int)),
                 mesh.Triangles().data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(mesh.Triangles().size());
    g.version = mesh.Version();
    glBindVertexArray(0);
    return g;
}

// Sends all per-frame geometry once, before the passes. Draws use no base vertex, so an index must
// count from the start of the frame's whole vertex array, not from its own item or batch.
void GlRenderBackend::UploadStreams(const RenderFrame& frame)
{
    glBindVertexArray(_dynamic.vao);
    Upload(GL_ARRAY_BUFFER, _dynamic.vbo, _dynamic.vboBytes, frame.dynamicVertices.data(),
           frame.dynamicVertices.size() * sizeof(MeshVertex));
    Upload(GL_ELEMENT_ARRAY_BUFFER, _dynamic.ibo, _dynamic.iboBytes, frame.dynamicIndices.data(),
           frame.dynamicIndices.size() * sizeof(std::uint32_t));
    glBindVertexArray(_uiStream.vao);
    Upload(GL_ARRAY_BUFFER, _uiStream.vbo, _uiStream.vboBytes, frame.uiVertices.data(),
           frame.uiVertices.size() * sizeof(UiVertex));
    Upload(GL_ELEMENT_ARRAY_BUFFER, _uiStream.ibo, _uiStream.iboBytes, frame.uiIndices.data(),
           frame.uiIndices.size() * sizeof(std::uint32_t));
    glBindVertexArray(0);
}

// Targets and streams come before the first pass because DrawPass reads both. Passes run in the
// frame's order, so a camera whose texture others show must come before them to be seen in the
// same frame.
void GlRenderBackend::Render(const RenderFrame& frame, std::span<IRenderOverlay* const> overlays)
{
    const Vector2Int size = _window->DrawableSize();
    // A minimised window can report 0, and a target needs at least one pixel each way.
    const int width = std::max(size.x, 1), height = std::max(size.y, 1);
    EnsureScreenTarget(width, height);

    // Textures of render targets must exist before any pass binds them.
    for (const CameraPass& pass : frame.passes)
        if (pass.target)
            EnsureTarget(*pass.target);
    UploadStreams(frame);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clockwise is the front, as the mesh winding demands; GL's default is the opposite and would
    // cull the near sides.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_FRAMEBUFFER, _screen.fbo);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // glClear obeys the depth mask, which blended items and canvases leave off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (const CameraPass& pass : frame.passes)
        DrawPass(frame, pass);

    // Screen-space canvases over everything, in their order.
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.fbo);
    glViewport(0, 0, width, height);
    // Maps canvas units to pixels one to one from the bottom-left corner: on a screen 1920 wide, x
    // 960 lands in the middle. The wide z range keeps canvas elements with some depth from being
    // clipped.
    const Matrix4x4 pixels =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f);
    for (const UiList& list : frame.uiLists)
        if (list.space == UiSpace::Overlay)
            DrawUiList(frame, list, pixels);

    // Overlays get a known state: screen target bound, full viewport, and no scissor, depth test
    // or culling.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.fbo);
    glViewport(0, 0, width, height);
    for (IRenderOverlay* overlay : overlays)
        overlay->DrawOverlay();

    // Colour only and at equal size, so pixels copy one to one. The picture stays in the screen
    // target, where ReadLastFrame finds it after the swap; the window's back buffer is undefined
    // by then.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _window->Swap();
    _framed = true;
}

// Clears the camera's rectangle as its flags ask, then draws its slice of frame.items, the world
// canvases its culling mask lets through and, on the screen, its own canvases. Layers outside 0 to
// 31 are skipped because the mask has 32 bits.
void GlRenderBackend::DrawPass(const RenderFrame& frame, const CameraPass& pass)
{
    if (pass.target)
        glBindFramebuffer(GL_FRAMEBUFFER, EnsureTarget(*pass.target).fbo);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, _screen.fbo);

    const GLint x = static_cast<GLint>(pass.viewport.x), y = static_cast<GLint>(pass.viewport.y);
    const GLsizei w = static_cast<GLsizei>(pass.viewport.width), h = static_cast<GLsizei>(pass.viewport.height);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor; without it a half-screen camera would
    // wipe the other half.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    switch (pass.clearFlags)
    {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);

    const Matrix4x4 viewProjection = pass.projection * pass.view;
    glUseProgram(_world.id);
    glUniformMatrix4fv(_world.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(_world.sunDirection, frame.sunDirection.x, frame.sunDirection.y, frame.sunDirection.z);
    glUniform3f(_world.sunColor, frame.sunColor.r, frame.sunColor.g, frame.sunColor.b);
    glUniform3f(_world.ambient, frame.ambient.r, frame.ambient.g, frame.ambient.b);
    glUniform1f(_world.time, frame.time);
    glUniform1i(_world.mainTex, 0);
    glActiveTexture(GL_TEXTURE0);

    const int end = pass.firstItem + pass.itemCount;
    int i = pass.firstItem;
    // The items must come sorted by queue. Blended items write no depth, so an opaque one drawn
    // after them from further back would paint over them.
    for (; i < end && frame.items[static_cast<std::size_t>(i)].queue < 2500; ++i)
        DrawOne(frame.items[static_cast<std::size_t>(i)]);
    for (; i < end; ++i)
        DrawOne(frame.items[static_cast<std::size_t>(i)]);

    // World canvases this camera sees, then the canvases drawn for this camera.
    for (const UiList& list : frame.uiLists)
        if (list.space == UiSpace::World && list.layer >= 0 && list.layer < 32 &&
            (pass.cullingMask & (1 << list.layer)))
            DrawUiList(frame, list, viewProjection);
    // Camera canvases are laid out in pixels of the whole screen, so the viewport goes back to
    // full size even if the camera draws to a part of it. Passes into a render texture skip them.
    const Matrix4x4 pixels = glm::ortho(0.0f, static_cast<float>(_screen.width), 0.0f,
                                        static_cast<float>(_screen.height), -10000.0f, 10000.0f);
    if (!pass.target)
    {
        glViewport(0, 0, _screen.width, _screen.height);
        for (const UiList& list : frame.uiLists)
            if (list.space == UiSpace::Camera && list.camera == pass.camera)
                DrawUiList(frame, list, pixels);
    }
}

// Expects the world program and texture unit 0 to be active, as DrawPass leaves them, and a
// material that is not null. Uniforms keep their values from item to item, so the per-item ones a
// mode reads are set again here.
void GlRenderBackend::DrawOne(const engine::DrawItem& item)
{
    const Material& material = *item.material;
    const MaterialProperties* block = item.block;
    const ShaderKind kind = material.GetShader().Kind();
    const bool transparent = item.queue >= 2500;

    if (transparent)
    {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that it adds up as coverage: 0.5 over an opaque 1 gives 0.5
        // + 1 * 0.5 = 1, whereas the colour factors would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces still test depth but do not write it, so they do not hide one another.
        glDepthMask(GL_FALSE);
    }
    else
    {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Meshes are closed and wound clockwise; geometry made per frame is seen from both sides.
    if (item.mesh && !transparent)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);

    // The toon shaders take their colour from "_BaseColor", the others from "_Color".
    const bool toon = kind == ShaderKind::Toon || kind == ShaderKind::Foliage;
    Color color = Color::White();
    Lookup(block, material, toon ? BaseColorId : ColorId, color, &MaterialProperties::TryGetColor);
    color = color * item.tint;
    Color tint = Color::White();
    Lookup(block, material, TintId, tint, &MaterialProperties::TryGetColor);
    // Scale in xy and offset in zw: (2, 2, 0.5, 0) takes u 0.25 to 1. The default changes nothing.
    Vector4 st{1.0f, 1.0f, 0.0f, 0.0f};
    Lookup(block, material, MainTexSTId, st, &MaterialProperties::TryGetVector);
    const Texture* texture = item.mainTexture;
    if (!texture && block)
        texture = block->GetTexture(MainTexId);
    if (!texture)
        texture = material.Properties().GetTexture(MainTexId);

    glUniformMatrix4fv(_world.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale: a model
    // stretched by 2 along x has its normals' x halved. The shader normalises the result.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(_world.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4f(_world.color, color.r, color.g, color.b, color.a);
    glUniform4f(_world.tint, tint.r, tint.g, tint.b, tint.a);
    glUniform4f(_world.mainTexST, st.x, st.y, st.z, st.w);
    glUniform1i(_world.mode, ModeOf(kind));
    if (toon)
    {
        Vector4 ramp{0.05f, 0.0f, 1.0f, 0.0f};
        Lookup(block, material, RampId, ramp, &MaterialProperties::TryGetVector);
        glUniform4f(_world.ramp, ramp.x, ramp.y, ramp.z, ramp.w);
        float strength = 0.0f, speed = 0.0f;
        if (kind == ShaderKind::Foliage)
        {
            Lookup(block, material, WindStrengthId, strength, &MaterialProperties::TryGetFloat);
            Lookup(block, material, WindSpeedId, speed, &MaterialProperties::TryGetFloat);
        }
        glUniform2f(_world.wind, strength, speed);
    }
    else if (kind == ShaderKind::Water)
    {
        // Foam starts with alpha 0, so a material without a foam colour shows none.
        Color shallow = Color::White(), deep = Color::White(), foam{1.0f, 1.0f, 1.0f, 0.0f};
        Lookup(block, material, ShallowId, shallow, &MaterialProperties::TryGetColor);
        Lookup(block, material, DeepId, deep, &MaterialProperties::TryGetColor);
        Lookup(block, material, FoamId, foam, &MaterialProperties::TryGetColor);
        glUniform4f(_world.shallow, shallow.r, shallow.g, shallow.b, shallow.a);
        glUniform4f(_world.deep, deep.r, deep.g, deep.b, deep.a);
        glUniform4f(_world.foam, foam.r, foam.g, foam.b, foam.a);
    }
    else
        glUniform2f(_world.wind, 0.0f, 0.0f);
    glBindTexture(GL_TEXTURE_2D, TextureName(texture));

    if (item.mesh)
    {
        GpuMesh& g = EnsureMesh(*item.mesh);
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    else
    {
        // Per-frame geometry shares one buffer, so the item draws its slice by byte offset:
        // firstIndex 300 starts at byte 1200.
        glBindVertexArray(_dynamic.vao);
        glDrawElements(GL_TRIANGLES, item.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.firstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

// Draws batches in list order, blended and without depth writes, so later ones cover earlier ones.
// A batch may still test depth, which lets the scene hide a world canvas.
void GlRenderBackend::DrawUiList(const RenderFrame& frame, const UiList& list, const Matrix4x4& viewProjection)
{
    if (list.batchCount == 0)
        return;
    glUseProgram(_ui.id);
    glUniformMatrix4fv(_ui.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(_ui.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_uiStream.vao);
    for (int b = list.firstBatch; b < list.firstBatch + list.batchCount; ++b)
    {
        const UiBatch& batch = frame.uiBatches[static_cast<std::size_t>(b)];
        if (batch.indexCount == 0)
            continue;
        if (batch.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        // The clip rectangle is in target pixels. A negative size would make glScissor fail and
        // leave the old rectangle in force, so it is held at 0.
        if (batch.clipped)
        {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
                      static_cast<GLsizei>(std::max(batch.clip.width, 0.0f)),
                      static_cast<GLsizei>(std::max(batch.clip.height, 0.0f)));
        }
        else
            glDisable(GL_SCISSOR_TEST);
        glBindTexture(GL_TEXTURE_2D, TextureName(batch.texture));
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    // Puts back what world drawing expects. Blending, culling and the depth mask need no reset, as
    // DrawOne sets them for each item.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(_world.id);
}

// Returns rows from the top down, four bytes per pixel. Before the first finished frame it returns
// false and leaves the outputs alone. The size comes from the screen target, not the window, which
// may have changed since.
bool GlRenderBackend::ReadLastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    if (!_framed || !_screen.fbo)
        return false;
    width = _screen.width;
    height = _screen.height;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // GL's first row is the bottom one: in a picture 3 high, row 0 takes source row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    // The screen target is opaque; alpha left by blending must not make the picture see-through.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

} // namespace engine
