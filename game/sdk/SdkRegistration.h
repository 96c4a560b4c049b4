#pragma once

namespace engine
{
class ComponentRegistry;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The components of the maker SDK services, by name, for content and Instantiate.
class SdkRegistration
{
public:
    static void RegisterComponents(engine::ComponentRegistry& registry);
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
