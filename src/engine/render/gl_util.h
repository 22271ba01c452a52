#pragma once
/// Shader helpers private to the render module; no device types leak out.
#include <span>
#include <string_view>

namespace engine {
class Texture;
}

namespace engine::gl {

/// Compiles and links; logs the device's message and returns 0 on failure.
unsigned Program(const char* vertex, const char* fragment, const char* name);
/// The name a linked program was made with, or nullptr for one not made by Program.
const char* ProgramName(unsigned program);
/// The program linked under a name, or 0 when none is yet.
unsigned ProgramNamed(std::string_view name);
/// Draws one triangle over the whole viewport from gl_VertexID alone (0 and 1 at -1,-1 and 3,-1, 2 at -1,3), with
/// the program in use and these textures bound to units 0, 1, ...: backgrounds and pictures laid over the frame.
void DrawCoveringTriangle(std::span<const Texture* const> textures = {});
/// A white picture of the kind most pictures from files are (mipmapped, sides not powers of two), drawn where no
/// picture is: the rasteriser builds a program for each kind of texture it samples, and white of a kind of its
/// own would need programs of its own.
const Texture& PlainPicture();
/// The GLSL ES 3.00 header every shader starts with.
inline constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";

} // namespace engine::gl
