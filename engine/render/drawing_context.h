#pragma once

namespace engine {

/// Tells the window system, before it makes the window to draw in, which context the renderer needs:
/// OpenGL ES 3.0, eight bits a colour channel and a 24-bit depth buffer.
void RequestDrawingContext();

}  // namespace engine
