#include "engine/render/gl_util.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>
#include <string>

namespace engine::gl {
namespace {

GLuint Compile(GLenum kind, const char* source, const char* name) {
    GLuint s = glCreateShader(kind);
    const char* parts[] = {kHeader, source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048];
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        Log::Error("shader {} does not compile: {}", name, text);
        glDeleteShader(s);
        return 0;
    }
    return s;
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
    if (!ok) {
        char text[2048];
        glGetProgramInfoLog(p, sizeof text, nullptr, text);
        Log::Error("shader {} does not link: {}", name, text);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

} // namespace engine::gl
