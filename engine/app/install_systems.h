#pragma once
// Installs the engine's standard systems (rendering, input, physics, audio,
// tweens, animation) into an engine, in the order the frame needs them.
namespace engine {
class Engine;
void installDefaultSystems(Engine& engine);
}  // namespace engine
