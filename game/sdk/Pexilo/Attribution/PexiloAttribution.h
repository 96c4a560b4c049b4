#pragma once

namespace PexiloSpace
{

// The glue to the attribution SDK. For now its start only counts that the SDK's start-up asked for it.
class PexiloAttribution
{
public:
    static void Init();
    // How often Init was called on the current engine.
    static int InitCalls();
};

} // namespace PexiloSpace
