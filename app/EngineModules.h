#pragma once

namespace engine
{
class Engine;
class ProjectSettings;
struct PhysicsSettings;
struct NavMeshSettings;
} // namespace engine

namespace Quorvane::App
{

// Adds the engine's simulation modules the game runs on, set up from the mounted project's settings;
// headless runs get the null audio backend.
void AddEngineModules(engine::Engine& engine, bool headless);

// The project's layers, collision matrix and gravity, and its navigation agent, as the modules take them.
engine::PhysicsSettings PhysicsSettingsOf(const engine::ProjectSettings& project);
engine::NavMeshSettings NavMeshSettingsOf(const engine::ProjectSettings& project);

} // namespace Quorvane::App
