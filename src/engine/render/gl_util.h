#pragma once
/// Shader helpers private to the render module; no device types leak out.
namespace engine::gl {

/// Compiles and links; logs the device's message and returns 0 on failure.
unsigned Program(const char* vertex, const char* fragment, const char* name);
/// The GLSL ES 3.00 header every shader starts with.
inline constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";

} // namespace engine::gl
