#include "engine/render/sky.h"

#include "engine/render/gl_util.h"
#include "engine/render/stats.h"

#include <GLES3/gl3.h>

namespace engine {

void DrawSky(Color top, Color bottom) {
    static GLuint program = gl::Program(R"(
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
    glUseProgram(program);
    glUniform3f(glGetUniformLocation(program, "uTop"), top.r, top.g, top.b);
    glUniform3f(glGetUniformLocation(program, "uBottom"), bottom.r, bottom.g, bottom.b);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    gl::DrawCoveringTriangle();
    RenderStats::CountDraw(1);
}

} // namespace engine
