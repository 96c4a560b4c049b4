#pragma once

#include "engine/core/EngineModule.h"
#include "engine/platform/IAdConsentSdk.h"
#include "engine/platform/IAttributionSdk.h"
#include "engine/platform/INativePlugin.h"
#include "engine/platform/NativeMessages.h"

#include <memory>

namespace engine
{

class Engine;

// The phone's native libraries as the engine holds them: the maker's plugin, the attribution SDK and the
// consent calls of the second ad SDK, with the queue that brings the plugin's messages to the main thread.
// app/ puts the desktop forms on, the test engine its recording ones. Each is the current engine's.
class NativePlatform final : public EngineModule
{
public:
    explicit NativePlatform(Engine& engine);
    ~NativePlatform() override;

    // The current engine's; a configuration error when the engine has none, or not that piece.
    static NativePlatform& Current();
    static INativePlugin& Plugin() { return Current().GetPlugin(); }
    static IAttributionSdk& Attribution() { return Current().GetAttribution(); }
    static IAdConsentSdk& AdConsent() { return Current().GetAdConsent(); }

    NativeMessages& Messages() { return _messages; }
    void SetPlugin(std::unique_ptr<INativePlugin> plugin) { _plugin = std::move(plugin); }
    void SetAttribution(std::unique_ptr<IAttributionSdk> sdk) { _attribution = std::move(sdk); }
    void SetAdConsent(std::unique_ptr<IAdConsentSdk> sdk) { _adConsent = std::move(sdk); }
    INativePlugin& GetPlugin();
    IAttributionSdk& GetAttribution();
    IAdConsentSdk& GetAdConsent();

    void OnPhase(FramePhase phase) override;
    // Before input: a message answers the frame before.
    int Order() const override { return -100; }

private:
    Engine& _engine;
    NativeMessages _messages;
    std::unique_ptr<INativePlugin> _plugin;
    std::unique_ptr<IAttributionSdk> _attribution;
    std::unique_ptr<IAdConsentSdk> _adConsent;
};

} // namespace engine
