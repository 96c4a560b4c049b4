#pragma once

namespace Quorvane::Core
{

// How the maker's SDK start ended, as its starter reports it.
enum class InitializationStatus
{
    NotInitilaized = 0,
    Initialized = 1,
    Failed = 2,
};

} // namespace Quorvane::Core
