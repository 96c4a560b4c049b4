#pragma once

namespace engine
{
class Engine;
} // namespace engine

namespace Quorvane::App
{

// Adds the engine's simulation modules the game runs on, set up from the mounted project's settings;
// headless runs get the null audio backend.
void AddEngineModules(engine::Engine& engine, bool headless);

} // namespace Quorvane::App
