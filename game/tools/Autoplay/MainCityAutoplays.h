#pragma once

namespace Quorvane::Tools::Autoplay
{

class AutoplayRegistry;

// The autoplays over the main city (start it with --scene MainCity, or boot into it):
// - "main-city-road": the hero collects the start pile of Wood, pays the quarry's zone with it, picks the one
//   card and applies it; the worker takes the quarry, the hero waits for its first Stone and collects it;
// - "main-city-resume", over the same data folder after that: the inventory counts are back, the quarry stands
//   open with its zone hidden and the worker takes it again.
class MainCityAutoplays
{
public:
    static constexpr const char* SceneName = "MainCity";

    static void AddTo(AutoplayRegistry& registry);
};

} // namespace Quorvane::Tools::Autoplay
