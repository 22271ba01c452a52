/*
 * Builds shader programs from vertex and fragment sources and keeps a registry of them, searchable
 * by device id and by name. Program compiles both stages, links them and registers the result; a
 * failure at either step goes through Refuse, whose 0 is what the caller sees. The rest serves
 * draw sites that need no geometry of their own: a triangle covering the viewport and one shared
 * white texture, both made on first use.
 */
#include "engine/render/gl_util.h"

#include "engine/core/log.h"
#include "engine/render/draw_states.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <map>
#include <string>

namespace engine::gl {
namespace {

// Logs why a shader or program failed, then deletes it; returns 0 for the caller to pass on.
template <class GetLog, class Delete>
GLuint Refuse(GLuint id, GetLog getLog, Delete remove, const char* what, const char* name) {
    // A longer device message is cut to this size and still ends in a null.
    char text[2048];
    getLog(id, sizeof text, nullptr, text);
    Log::Error("shader {} does not {}: {}", name, what, text);
    remove(id);
    return 0;
}

GLuint Compile(GLenum kind, const char* source, const char* name) {
    GLuint s = glCreateShader(kind);
    // The header goes first because GLSL accepts `#version` only at the very start, so the sources
    // passed in must not carry one.
    const char* parts[] = {kHeader, source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    return ok ? s : Refuse(s, glGetShaderInfoLog, glDeleteShader, "compile", name);
}

/// Each program linked, by its device name, and the last linked under each name (a new context links anew).
struct Linked {
    std::map<GLuint, std::string> names;
    // The transparent comparator lets ProgramNamed search by string_view without building a
    // string.
    std::map<std::string, GLuint, std::less<>> programs;
};
Linked& Programs() {
    static auto* linked = new Linked(); // outlives the draw sites' own statics
    return *linked;
}

} // namespace

unsigned Program(const char* vertex, const char* fragment, const char* name) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name), fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    if (!vs || !fs) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here; the device frees it once the program
    // goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) return Refuse(p, glGetProgramInfoLog, glDeleteProgram, "link", name);
    Programs().names[p] = name;
    // Linking a name again replaces its id here, while the older id keeps its entry in `names`.
    Programs().programs[name] = p;
    return p;
}

const char* ProgramName(unsigned program) {
    const auto it = Programs().names.find(program);
    return it != Programs().names.end() ? it->second.c_str() : nullptr;
}

unsigned ProgramNamed(std::string_view name) {
    const auto it = Programs().programs.find(name);
    return it != Programs().programs.end() ? it->second : 0;
}

const Texture& PlainPicture() {
    static const auto* picture = new std::shared_ptr<Texture>([] { // outlives the draw sites' own statics
        constexpr int kSide = 3;
        PixelImage image;
        image.width = image.height = kSide;
        image.pixels.assign(static_cast<std::size_t>(kSide) * kSide * 4, 255);
        return Texture::FromImage(std::move(image));
    }());
    return **picture;
}

void DrawCoveringTriangle(std::span<const Texture* const> textures) {
    // Holds no attributes, since the vertex shader places the corners from gl_VertexID.
    static GLuint vao = [] {
        GLuint v = 0;
        glGenVertexArrays(1, &v);
        return v;
    }();
    glBindVertexArray(vao);
    DrawStates::Note(textures);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace engine::gl
