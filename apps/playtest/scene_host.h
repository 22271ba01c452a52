#pragma once
/// The playtest host over the engine: a content scene on a virtual clock of 60 frames a second, drawn only
/// when a picture is asked for. Screen coordinates in scripts are pixels from the top-left of the frame.
/// GameHost (game_host.h) runs the whole game on the same footing.
#include "engine/render/texture.h"
#include "script.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace playtest {

struct HostOptions {
    std::filesystem::path profile;  // empty: a fresh temporary folder
    std::filesystem::path services; // empty: the services' defaults
    int width = 540, height = 960;
    std::uint64_t seed = 1;
    std::chrono::system_clock::time_point now;
    /// A content scene to run alone; empty runs the game through its loading screen.
    std::string scene;
    /// Leaves the window open when the run ends, for the next run in this process: what was drawn in a window
    /// is only drawn right in that one.
    bool keepDisplay = false;
    /// Decodes the pictures ahead on worker threads, as the game's own program does (engine::Texture). Off for
    /// tests, which would otherwise decode every picture the game's templates name at each start.
    bool decodeAhead = false;
    /// Draws every frame, as the game's own program does, rather than only those a picture is taken of.
    bool drawEveryFrame = false;
};

class SceneHost : public Host {
public:
    explicit SceneHost(HostOptions options);
    ~SceneHost() override;
    /// Opens the profile and its preferences; the reason when it cannot.
    std::optional<std::string> Prepare();

    std::optional<std::string> Launch() override;
    [[nodiscard]] bool Launched() const override { return launched_; }
    std::optional<std::string> SetPreference(const std::string& key, const std::string& value) override;
    std::optional<std::string> GetPreference(const std::string& key, std::string& out) override;
    void RunFrames(int frames) override;
    std::optional<std::string> Holds(const std::string& kind, const std::string& name, bool& holds) override;
    std::vector<Target> Targets() override;
    std::optional<std::string> Tap(float x, float y) override;
    std::optional<std::string> Swipe(float x1, float y1, float x2, float y2) override;
    std::optional<std::string> Type(const std::string& text) override;
    std::optional<std::string> Shot(const std::string& file) override;
    /// Draws the current frame and returns it, rows top to bottom.
    engine::PixelImage Capture();
    std::optional<std::string> Status(std::string& json) override;
    std::optional<std::string> PlayLevel() override;
    std::optional<std::string> SolveLevel() override;
    void Focus(bool focused) override;
    void Pause(bool paused) override;
    void AdvanceClock(double seconds) override;
    [[nodiscard]] int ErrorCount() const override;
    void RandomTouch() override;

protected:
    /// Opens what the run plays once the window is up; a content fault is thrown as engine::ContentError.
    virtual void OpenFirstScreen();
    /// The interface buttons a finger can reach now.
    std::vector<Target> ButtonTargets();
    [[nodiscard]] const HostOptions& Options() const { return options_; }

private:
    HostOptions options_;
    std::filesystem::path temporary_;
    bool launched_ = false;
};

} // namespace playtest
