#include "engine/platform/NativePlatform.h"

#include "engine/core/Engine.h"

namespace engine
{

namespace
{
[[noreturn]] void Missing(const char* what)
{
    const std::string message = std::string("The engine has no ") + what + " (add it to the NativePlatform module)";
    Log::Error(message);
    throw ConfigurationError(message);
}
} // namespace

NativePlatform::NativePlatform(Engine& engine) : _engine(engine) {}

NativePlatform::~NativePlatform() = default;

NativePlatform& NativePlatform::Current()
{
    NativePlatform* platform = Engine::Current().FindModule<NativePlatform>();
    if (!platform)
        Missing("NativePlatform module");
    return *platform;
}

INativePlugin& NativePlatform::GetPlugin()
{
    if (!_plugin)
        Missing("native plugin");
    return *_plugin;
}

IAttributionSdk& NativePlatform::GetAttribution()
{
    if (!_attribution)
        Missing("attribution SDK");
    return *_attribution;
}

IAdConsentSdk& NativePlatform::GetAdConsent()
{
    if (!_adConsent)
        Missing("ad consent SDK");
    return *_adConsent;
}

void NativePlatform::OnPhase(FramePhase phase)
{
    if (phase == FramePhase::FrameBegin)
        _messages.Deliver(_engine);
}

} // namespace engine
