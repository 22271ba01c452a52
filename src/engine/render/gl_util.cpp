#include "engine/render/gl_util.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>
#include <string>

namespace engine::gl {
namespace {

// Logs why a shader or program failed, then deletes it; returns 0 for the caller to pass on.
template <class GetLog, class Delete>
GLuint Refuse(GLuint id, GetLog getLog, Delete remove, const char* what, const char* name) {
    char text[2048];
    getLog(id, sizeof text, nullptr, text);
    Log::Error("shader {} does not {}: {}", name, what, text);
    remove(id);
    return 0;
}

GLuint Compile(GLenum kind, const char* source, const char* name) {
    GLuint s = glCreateShader(kind);
    const char* parts[] = {kHeader, source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    return ok ? s : Refuse(s, glGetShaderInfoLog, glDeleteShader, "compile", name);
}

} // namespace

unsigned Program(const char* vertex, const char* fragment, const char* name) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name), fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    if (!vs || !fs) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    return ok ? p : Refuse(p, glGetProgramInfoLog, glDeleteProgram, "link", name);
}

void DrawCoveringTriangle() {
    static GLuint vao = [] {
        GLuint v = 0;
        glGenVertexArrays(1, &v);
        return v;
    }();
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace engine::gl
