#pragma once
/// A stored play of a level: its solution (`level_N.solution`) or its wrong play (`level_N.lose`), one step a line:
/// `pull NAME` touches the pin of that name where a finger reaches it (or cuts a rope at that link; `ROPE/LINK`
/// picks the rope where several are in reach), `tap NAME` presses the button of that name (`tap A|B` the first of
/// those a screen shows), `wait SECONDS` lets the level run; `#` starts a comment.
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct PlayStep {
    enum class Kind { Pull, Tap, Wait };
    Kind kind = Kind::Wait;
    std::string name;  // the pin, rope link or button touched
    float seconds = 0; // how long a wait lasts
    std::string where; // "file:line", for messages
    [[nodiscard]] bool IsTouch() const { return kind != Kind::Wait; }
};

/// Reads a stored play by its content path; the reason, naming the file and line, when it cannot.
std::optional<std::string> ReadPlay(const std::string& path, std::vector<PlayStep>& steps);

/// The same play with touch i moved by shifts[i] seconds (earlier below zero), as an unsteady finger plays it.
/// Touches keep their order and none comes before the start; the level runs as long after the last touch as the
/// play did. Touches past the end of `shifts` keep their time.
std::vector<PlayStep> ShiftTouches(const std::vector<PlayStep>& steps, const std::vector<float>& shifts);

/// How many touches a play makes.
int TouchCount(const std::vector<PlayStep>& steps);

} // namespace playtest
