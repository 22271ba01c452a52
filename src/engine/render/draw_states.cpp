#include "engine/render/draw_states.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/gl_util.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace engine {
namespace {

/// The vertex attributes a state's draw may read; the draw sites use five at most.
constexpr GLuint kAttributes = 8;

// The set drops repeats and keeps the lines sorted. Makers are keyed by program name, the same
// name the lines carry.
struct Registry {
    bool noting = false;
    std::set<std::string> noted;
    std::map<std::string, std::function<void()>, std::less<>> makers;
};
Registry& Shared() {
    static Registry* registry = new Registry(); // outlives the draw sites' own statics
    return *registry;
}

GLint Get(GLenum what) {
    GLint v = 0;
    glGetIntegerv(what, &v);
    return v;
}

// A power of two has a single bit set: 8 & 7 is 0, while 6 & 5 leaves 4.
bool PowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

/// A number list: "1,770,771".
std::string Numbers(std::initializer_list<GLint> values) {
    std::string out;
    for (GLint v : values) {
        if (!out.empty()) out += ',';
        out += std::to_string(v);
    }
    return out;
}

// An empty text gives an empty list. An item that is no number makes std::stol throw, which Parse
// turns into an unreadable line.
std::vector<GLint> ReadNumbers(const std::string& text) {
    std::vector<GLint> out;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        out.push_back(static_cast<GLint>(std::stol(item)));
    return out;
}

/// The layout of the vertex array in use: for each enabled attribute its index, size, type, normalisation,
/// stride, offset and which of the earlier attributes' buffers it reads (its own index when none).
std::string VertexLayout() {
    std::string out;
    // Attributes that are off keep 0 here, which the search for a shared buffer skips.
    GLint buffers[kAttributes] = {};
    for (GLuint i = 0; i < kAttributes; ++i) {
        GLint on = 0, size = 0, type = 0, normalised = 0, stride = 0, integer = 0;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        if (!on) continue;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &normalised);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_INTEGER, &integer);
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffers[i]);
        void* offset = nullptr;
        glGetVertexAttribPointerv(i, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        // Buffer names differ from run to run, so the line holds the sharing instead: attributes 0
        // and 1 reading one buffer both write 0, while two separate buffers write 0 and 1.
        GLuint shares = i;
        for (GLuint j = 0; j < i; ++j)
            if (buffers[j] != 0 && buffers[j] == buffers[i]) {
                shares = j;
                break;
            }
        if (!out.empty()) out += ';';
        out += Numbers({static_cast<GLint>(i), size, type, normalised, integer, stride,
                        static_cast<GLint>(reinterpret_cast<std::uintptr_t>(offset)), static_cast<GLint>(shares)});
    }
    // The dash stands for a draw without vertex attributes; ArrayFor knows it and leaves the array
    // empty. The layout holds no spaces, since Parse splits the line at them.
    return out.empty() ? "-" : out;
}

/// What the rasteriser reads of the texture bound to a unit: format, whether each side is a power of two,
/// filters, wraps, and whether it samples more than one level.
std::string TextureKind(GLuint unit, const Texture& texture) {
    // Moves the active unit, which Note puts back once all its textures are described.
    glActiveTexture(GL_TEXTURE0 + unit);
    GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0, levels = 0, base = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, &base);
    // A texture made without immutable storage reports 0 levels. One with 5 levels and base level
    // 4 samples a single level, so it counts as having no mipmaps.
    const bool mipmaps = levels - base > 1; // the textures made level by level have only their first
    return Numbers({texture.Format() == TextureFormat::R8 ? 1 : 0, PowerOfTwo(texture.Width()),
                    PowerOfTwo(texture.Height()), minFilter, magFilter, wrapS, wrapT, mipmaps});
}

/// A state read back from a line of the list.
struct State {
    std::string program, layout;
    GLint samples = 1;
    // blend holds on, the source and destination factors for colour, the same for alpha, then the
    // equations for colour and alpha; mask holds red, green, blue, alpha; depth holds on,
    // function, write.
    std::vector<GLint> blend, mask, depth;
    std::vector<std::vector<GLint>> textures;
};

// Fields may come in any order. Textures take their units from the order they appear in, as the
// digit in their key is not read. A key it does not know rejects the whole line.
std::optional<State> Parse(const std::string& line) {
    State s;
    std::istringstream in(line);
    std::string field;
    try {
        while (in >> field) {
            const auto eq = field.find('=');
            if (eq == std::string::npos) return std::nullopt;
            const std::string key = field.substr(0, eq), value = field.substr(eq + 1);
            if (key == "program")
                s.program = value;
            else if (key == "samples")
                s.samples = static_cast<GLint>(std::stol(value));
            else if (key == "blend")
                s.blend = ReadNumbers(value);
            else if (key == "mask")
                s.mask = ReadNumbers(value);
            else if (key == "depth")
                s.depth = ReadNumbers(value);
            else if (key == "vertices")
                s.layout = value;
            else if (key.starts_with("texture"))
                s.textures.push_back(ReadNumbers(value));
            else
                return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Draw and TextureFor index these lists without checking, so their lengths are settled here. A
    // missing samples field is accepted and stays 1.
    if (s.program.empty() || s.blend.size() != 7 || s.mask.size() != 4 || s.depth.size() != 3) return std::nullopt;
    for (const auto& t : s.textures)
        if (t.size() != 8) return std::nullopt;
    return s;
}

/// The small stand-ins warming draws with, made once each and kept: targets by samples, vertex arrays by layout,
/// textures by kind.
struct StandIns {
    std::map<GLint, std::unique_ptr<RenderTarget>> targets;
    // Keyed by the layout text itself, so states with equal layouts share an array.
    std::map<std::string, std::pair<GLuint, std::vector<GLuint>>> arrays; // array and its buffers
    std::map<std::vector<GLint>, GLuint> textures;
};
StandIns& Made() {
    static StandIns* made = new StandIns(); // the context's objects go with it
    return *made;
}

RenderTarget& TargetFor(GLint samples) {
    auto& slot = Made().targets[samples];
    if (!slot) {
        constexpr int kSide = 4;
        slot = std::make_unique<RenderTarget>(kSide, kSide, samples);
        // The copies the frame and the kept pictures make of a target build their own programs in the
        // rasteriser: a resolve, a copy into a picture and a read-back.
        const Texture copy(kSide, kSide, TextureFormat::Rgba8);
        // Done once per sample count, when the target is first made; the copied and read pixels
        // are thrown away.
        slot->ResolveInto(copy);
        (void)slot->Read();
    }
    return *slot;
}

GLuint ArrayFor(const std::string& layout) {
    // The entry is added empty and filled below, so only the first call for a layout creates
    // objects.
    auto [it, added] = Made().arrays.try_emplace(layout);
    if (!added) return it->second.first;
    auto& [vao, buffers] = it->second;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    if (layout != "-") {
        std::istringstream in(layout);
        std::string item;
        // From the buffer index noted in the layout to the buffer made for it here: two attributes
        // that both noted 0 get one buffer, which restores the sharing of the original draw.
        std::map<GLint, GLuint> bufferOf;
        while (std::getline(in, item, ';')) {
            const std::vector<GLint> a = ReadNumbers(item); // index, size, type, normalised, integer, stride, offset,
                                                            // buffer
            if (a.size() != 8) continue;
            GLuint& buffer = bufferOf[a[7]];
            if (!buffer) {
                glGenBuffers(1, &buffer);
                buffers.push_back(buffer);
                glBindBuffer(GL_ARRAY_BUFFER, buffer);
                // The triangle reads three vertices, so the data must reach offset + 2 * stride +
                // the attribute's size: a float at offset 40 with stride 44 ends at byte 132.
                const std::vector<std::uint8_t> zeros(1024);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(zeros.size()), zeros.data(), GL_STATIC_DRAW);
            }
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            const auto index = static_cast<GLuint>(a[0]);
            glEnableVertexAttribArray(index);
            const void* offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(a[6]));
            if (a[4])
                glVertexAttribIPointer(index, a[1], static_cast<GLenum>(a[2]), a[5], offset);
            else
                glVertexAttribPointer(index, a[1], static_cast<GLenum>(a[2]), a[3] ? GL_TRUE : GL_FALSE, a[5], offset);
        }
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return vao;
}

GLuint TextureFor(const std::vector<GLint>& kind) {
    GLuint& id = Made().textures[kind];
    if (id) return id;
    // format, sides powers of two, filters, wraps, mipmaps
    const bool r8 = kind[0] != 0, mipmaps = kind[7] != 0;
    // Only whether a side is a power of two was noted, not its length: 4 is one, 6 is not.
    const int width = kind[1] ? 4 : 6, height = kind[2] ? 4 : 6;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    if (mipmaps) {
        // Three levels are as many as these sides allow: 4, 2, 1 or 6, 3, 1. Immutable storage
        // also matches how TextureKind recognises mipmaps.
        glTexStorage2D(GL_TEXTURE_2D, 3, r8 ? GL_R8 : GL_RGBA8, width, height);
    } else {
        // Four bytes a pixel is the need of RGBA and more than enough for R8.
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
        // An R8 row of 6 pixels is 6 bytes, which the default alignment of four would read as 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, width, height, 0, r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kind[3]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, kind[4]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kind[5]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kind[6]);
    return id;
}

void Toggle(GLenum capability, GLint on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

/// Links a program that no draw has needed yet; false when no maker knows it.
bool Make(const std::string& program) {
    // The maker has to leave its program registered under this same name, as the lookup below
    // decides the result; a maker that fails to do so counts as no maker.
    auto& makers = Shared().makers;
    if (auto it = makers.find(program); it != makers.end()) it->second();
    return gl::ProgramNamed(program) != 0;
}

/// Draws one triangle in the state, its program linked.
void Draw(const State& s, GLuint program) {
    // Comes first because making a target resolves and reads it back, which could disturb state
    // set earlier.
    TargetFor(s.samples).Bind();
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(program);
    Toggle(GL_BLEND, s.blend[0]);
    glBlendFuncSeparate(static_cast<GLenum>(s.blend[1]), static_cast<GLenum>(s.blend[2]),
                        static_cast<GLenum>(s.blend[3]), static_cast<GLenum>(s.blend[4]));
    glBlendEquationSeparate(static_cast<GLenum>(s.blend[5]), static_cast<GLenum>(s.blend[6]));
    glColorMask(s.mask[0] != 0, s.mask[1] != 0, s.mask[2] != 0, s.mask[3] != 0);
    Toggle(GL_DEPTH_TEST, s.depth[0]);
    glDepthFunc(static_cast<GLenum>(s.depth[1]));
    glDepthMask(s.depth[2] != 0);
    for (std::size_t unit = 0; unit < s.textures.size(); ++unit) {
        // The unit is chosen before TextureFor runs, because that binds a new texture to the
        // active unit while building it.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, TextureFor(s.textures[unit]));
    }
    // ArrayFor leaves no array bound after building one, so the binding is made on its result.
    glBindVertexArray(ArrayFor(s.layout));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// The state the draw sites expect to find: no test or blend, writes to every channel and depth.
void Restore() {
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace

// Belongs at a draw, once its program, vertex array, target and textures are bound: everything is
// read back from the context. Each texture must be non-null and bound to the unit of its place in
// the span. With noting off it returns before any OpenGL query.
void DrawStates::Note(std::span<const Texture* const> textures) {
    Registry& r = Shared();
    if (!r.noting) return;
    const char* program = gl::ProgramName(static_cast<unsigned>(Get(GL_CURRENT_PROGRAM)));
    // A program without a name could not be found again when warming, so its draws are not noted.
    if (!program) return;
    const bool blend = glIsEnabled(GL_BLEND) != 0, depth = glIsEnabled(GL_DEPTH_TEST) != 0;
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    // What does not count while a stage is off is written as the default, so that it tells no states apart.
    std::string line = "program=";
    line += program;
    // A target without multisampling reports 0 samples, written as 1.
    line += " samples=" + std::to_string(std::max(1, Get(GL_SAMPLES)));
    // Two draws without blending but with different factors left over both write
    // 0,1,0,1,0,32774,32774 and so share a line.
    line += " blend=" +
            (blend ? Numbers({1, Get(GL_BLEND_SRC_RGB), Get(GL_BLEND_DST_RGB), Get(GL_BLEND_SRC_ALPHA),
                              Get(GL_BLEND_DST_ALPHA), Get(GL_BLEND_EQUATION_RGB), Get(GL_BLEND_EQUATION_ALPHA)})
                   : Numbers({0, GL_ONE, GL_ZERO, GL_ONE, GL_ZERO, GL_FUNC_ADD, GL_FUNC_ADD}));
    line += " mask=" + Numbers({mask[0], mask[1], mask[2], mask[3]});
    line += " depth=" + (depth ? Numbers({1, Get(GL_DEPTH_FUNC), Get(GL_DEPTH_WRITEMASK)})
                               : Numbers({0, GL_LESS, 0})); // no test writes no depth
    line += " vertices=" + VertexLayout();
    // Kept so that noting leaves the draw's active unit as it was.
    const GLint active = Get(GL_ACTIVE_TEXTURE);
    for (std::size_t unit = 0; unit < textures.size(); ++unit)
        line += " texture" + std::to_string(unit) + "=" + TextureKind(static_cast<GLuint>(unit), *textures[unit]);
    glActiveTexture(static_cast<GLenum>(active));
    // A draw repeated every frame in the same state adds one line in all.
    r.noted.insert(std::move(line));
}

void DrawStates::SetNoting(bool on) { Shared().noting = on; }
bool DrawStates::Noting() { return Shared().noting; }
// This is the live set, not a copy: later notes show up in it and Forget empties it.
const std::set<std::string>& DrawStates::Noted() { return Shared().noted; }
void DrawStates::Forget() { Shared().noted.clear(); }

// True when the name is new; for a known name the maker is replaced and the result is false.
bool DrawStates::Maker(const std::string& program, std::function<void()> make) {
    return Shared().makers.insert_or_assign(program, std::move(make)).second;
}

std::vector<std::string> DrawStates::Load(const std::string& path) {
    const Node doc = ParseYamlFile(path, path);
    std::vector<std::string> states;
    for (const Node& item : doc.At("states").Items())
        states.push_back(item.Scalar());
    return states;
}

// The set is sorted, so equal states give an equal file whatever order they were drawn in.
bool DrawStates::Save(const std::string& path, const std::set<std::string>& states) {
    std::ofstream out(path);
    out << "# The states the game draws in, each a line of its draw sites' notes: warmed while the loading bar\n"
           "# fills. Made by `playtest --draw-states` over a run through every screen and kind of level.\n"
           "states:\n";
    for (const std::string& s : states)
        out << "  - \"" << s << "\"\n";
    // Buffered text may fail to reach the disk only here, so the stream is tested after the flush.
    out.flush();
    if (!out) {
        Log::Error("cannot write the draw states to {}", path);
        return false;
    }
    return true;
}

// Returns the index to go on from; states.size() means done, which is also the answer while no
// display is open. The loop tests the budget after each state, so a call handles at least one even
// with a budget of 0 and may overrun by its last: at 1.5 ms a state, a budget of 4 ms draws three.
std::size_t DrawStates::Warm(std::span<const std::string> states, std::size_t next, double budgetMs) {
    if (!Display::IsOpen() || next >= states.size()) return states.size();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    do {
        const std::string& line = states[next];
        const std::optional<State> state = Parse(line);
        if (!state) {
            // An unreadable line is logged and passed over, so it cannot hold up the rest.
            Log::Warn("cannot read the draw state \"{}\"", line);
        } else if (const GLuint program = gl::ProgramNamed(state->program)) {
            Draw(*state, program);
        } else if (Make(state->program)) {
            // Linking is work enough for a frame: the state is drawn at the next call.
            break;
        } else {
            Log::Warn("cannot warm the draw state \"{}\": no such program", line);
        }
        // Skipped by the break after linking, so the next call returns to the same state, finds
        // its program and draws it.
        ++next;
    } while (next < states.size() &&
             std::chrono::duration<double, std::milli>(Clock::now() - start).count() < budgetMs);
    // Runs once for the whole batch, after a break as well, since Draw sets the state it needs
    // each time.
    Restore();
    return next;
}

// Display::Close calls this before it deletes the context, which the deletions need. Emptying the
// maps matters as much: names kept from a lost context would be taken for objects of the next one.
void DrawStates::Release() {
    StandIns& made = Made();
    made.targets.clear();
    for (auto& [layout, array] : made.arrays) {
        glDeleteVertexArrays(1, &array.first);
        glDeleteBuffers(static_cast<GLsizei>(array.second.size()), array.second.data());
    }
    made.arrays.clear();
    for (auto& [kind, id] : made.textures)
        glDeleteTextures(1, &id);
    made.textures.clear();
}

Routine DrawStates::WarmOverFrames(double budgetMs) {
    co_await NextFrame(); // the screen shows first
    std::vector<std::string> states;
    try {
        states = Load(Assets::Resolve(kShipped).string());
    } catch (const ContentError& e) {
        // A list that cannot be loaded is no failure for the game: the states are simply not
        // warmed ahead.
        Log::Warn("the draw states are not warmed: {}", e.what());
        co_return;
    }
    for (std::size_t next = 0; next < states.size();) {
        // Warm moves the index itself, so the loop has no step of its own. If the display closes
        // between frames, Warm returns the size of the list and the routine ends.
        next = Warm(states, next, budgetMs);
        co_await NextFrame();
    }
}

} // namespace engine
