#pragma once
/// Shader helpers private to the render module; no device types leak out.
namespace engine::gl {

/// Compiles and links; logs the device's message and returns 0 on failure.
unsigned Program(const char* vertex, const char* fragment, const char* name);
/// Draws one triangle over the whole viewport from gl_VertexID alone (0 and 1 at -1,-1 and 3,-1, 2 at -1,3), with
/// the program in use: backgrounds and pictures laid over the frame.
void DrawCoveringTriangle();
/// The GLSL ES 3.00 header every shader starts with.
inline constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";

} // namespace engine::gl
