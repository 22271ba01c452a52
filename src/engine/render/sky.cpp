/*
 * Fills the current viewport with a vertical two-colour gradient, using one oversized triangle and
 * a shader program built on first use and then kept.
 */
#include "engine/render/sky.h"

#include "engine/render/draw_states.h"
#include "engine/render/gl_util.h"
#include "engine/render/stats.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

GLuint Program() {
    // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), which covers the whole clip square;
    // the height runs from 0 at its bottom to 1 at its top.
    static const GLuint program = gl::Program(R"(
out float vHeight;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
})",
                                              R"(
uniform vec3 uTop; uniform vec3 uBottom;
in float vHeight; out vec4 outColor;
void main() { outColor = vec4(mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)), 1.0); }
)",
                                              "sky");
    return program;
}
const bool g_warmable = DrawStates::Maker("sky", [] { (void)Program(); });

} // namespace

void DrawSky(Color top, Color bottom) {
    const GLuint program = Program();
    glUseProgram(program);
    glUniform3f(glGetUniformLocation(program, "uTop"), top.r, top.g, top.b);
    glUniform3f(glGetUniformLocation(program, "uBottom"), bottom.r, bottom.g, bottom.b);
    // Depth is neither tested nor written, so geometry drawn later is not hidden by the gradient.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    gl::DrawCoveringTriangle();
    RenderStats::CountDraw(1);
}

} // namespace engine
