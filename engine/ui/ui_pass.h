#pragma once
// The interface pass: lays out and draws every canvas of the world over the
// world pass, in canvas sort order, and records touch targets for hit testing.
namespace engine {

class RenderSystem;
class World;
class DrawList;

void drawInterface(RenderSystem& rs, World& world, DrawList& list);

}  // namespace engine
