#pragma once
/// The states the game draws in, as the software rasteriser tells them apart: it builds a shader variant for
/// each program the first time it is drawn with a new blend, colour mask or depth state, into a new kind of
/// target (its samples) or with new kinds of textures (format, filter, wrap, mipmaps, whether its sides are
/// powers of two), and its vertex stage for each vertex layout; which faces are culled it does not tell apart.
/// Building one takes 30 to 400 milliseconds; its cache on disk spares that on later launches, never on the first.
///
/// Every draw site notes its state here as it draws. Noting is off unless asked for (the tool that writes the
/// list, the test that checks it): the state is read back from the device. Warming draws one tiny triangle
/// in each state of a list into small targets and textures of the same kinds, so that the screens that draw in
/// them later build nothing. The list ships as content (`render/draw_states.yaml`), made from a real run.
#include "engine/core/routine.h"

#include <cstddef>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture;

class DrawStates {
public:
    /// The site's call before each draw: the textures bound to units 0, 1, ... for the draw, the program in use
    /// and the device's other state as set. Nothing while noting is off.
    static void Note(std::span<const Texture* const> textures);
    /// Turns noting on or off; what was noted stays until Forget.
    static void SetNoting(bool on);
    [[nodiscard]] static bool Noting();
    /// Each state noted so far, as a line of text (the list's form).
    [[nodiscard]] static const std::set<std::string>& Noted();
    static void Forget();

    /// A draw site's program, named as it was linked, with what makes it when no draw has needed it yet.
    static bool Maker(const std::string& program, std::function<void()> make);

    /// The list the game ships, in its content.
    static constexpr const char* kShipped = "render/draw_states.yaml";
    /// A list's states, each a line as Noted gives them; a ContentError when the file cannot be read.
    [[nodiscard]] static std::vector<std::string> Load(const std::string& path);
    /// Writes a list in the shipped form; false (and an error in the log) when it cannot.
    static bool Save(const std::string& path, const std::set<std::string>& states);

    /// Draws in the states of the list from `next` on, one after another, until `budgetMs` is spent (one at
    /// least); the index to go on from. A state it cannot make (a program it does not know) is skipped with a
    /// warning. Leaves the device as the camera pass expects it: the frame's target bound anew on the next frame.
    static std::size_t Warm(std::span<const std::string> states, std::size_t next, double budgetMs);
    /// Warms the shipped list over the frames from the next one on, `budgetMs` a frame, for a screen that shows
    /// while the game waits (the loading screen). A list that cannot be read warms nothing, with a warning.
    static Routine WarmOverFrames(double budgetMs);
    /// Forgets the targets, textures and vertex arrays warming made, with the context they were made in.
    static void Release();
};

} // namespace engine
