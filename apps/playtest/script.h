#pragma once
/// The playtest language: one command a line, answered as it goes. A failed command prints its line and the
/// reason and ends the run with status 1; so does any logged error, unless `allow-errors` came first.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// Something a finger can reach now.
struct Target {
    std::string name;
    std::string kind; // button, pin, rope, ...
    float x = 0, y = 0;
    /// The name of the object it hangs from (a rope's link names its rope), for telling like-named ones apart.
    std::string parent;
};

/// What the script drives: the real game (or a content scene) on a virtual clock. Each call either succeeds
/// or returns the reason it failed.
class Host {
public:
    virtual ~Host() = default;
    /// Called once, at the first command that is neither `set` nor `allow-errors`.
    virtual std::optional<std::string> Launch() = 0;
    [[nodiscard]] virtual bool Launched() const = 0;
    virtual std::optional<std::string> SetPreference(const std::string& key, const std::string& value) = 0;
    virtual std::optional<std::string> GetPreference(const std::string& key, std::string& out) = 0;
    virtual void RunFrames(int frames) = 0;
    /// True once `what` (a state or popup name) holds; the script runs frames until then.
    virtual std::optional<std::string> Holds(const std::string& kind, const std::string& name, bool& holds) = 0;
    virtual std::vector<Target> Targets() = 0;
    virtual std::optional<std::string> Tap(float x, float y) = 0;
    virtual std::optional<std::string> Swipe(float x1, float y1, float x2, float y2) = 0;
    virtual std::optional<std::string> Type(const std::string& text) = 0;
    virtual std::optional<std::string> Shot(const std::string& file) = 0;
    virtual std::optional<std::string> Status(std::string& json) = 0;
    virtual std::optional<std::string> PlayLevel() = 0;
    virtual std::optional<std::string> SolveLevel() = 0;
    virtual void Focus(bool focused) = 0;
    virtual void Pause(bool paused) = 0;
    virtual void AdvanceClock(double seconds) = 0;
    /// Errors logged since the start of the run.
    [[nodiscard]] virtual int ErrorCount() const = 0;
    /// A random touch, mostly on real targets (the monkey).
    virtual void RandomTouch() = 0;
};

/// Runs a whole script. Returns the exit status (0 or 1).
int Run(Host& host, std::istream& in, std::ostream& out, std::ostream& err);

/// Runs one line; returns false and sets `reason` when the command failed.
bool RunLine(Host& host, const std::string& line, std::ostream& out, bool& allowErrors, std::string& reason);

inline constexpr int kFramesPerSecond = 60;

} // namespace playtest
