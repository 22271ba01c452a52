#pragma once
/// How the game starts: the framework's start-up hooks (the physics-step control and the popup stack's holder),
/// then the loading screen, then the framework's driver once that screen's objects exist, so that the services
/// on the loading screen have woken before the driver logs that it is ready. The loading screen then loads the
/// game screen, which replaces it for good.
///
/// The player's profile and preferences must be open before Begin: the framework's save file lives there.

namespace game {

class StartUp {
public:
    /// The first screen, and the game screen it leads to.
    static constexpr const char* kLoadingScene = "scenes/loading.yaml";
    static constexpr const char* kGameScene = "scenes/game_play.yaml";

    /// Opens the loading screen, starts the framework's driver and passes the application's focus, pause and
    /// quit on to it (closing the window thus writes the framework's save file). A content fault is thrown
    /// as engine::ContentError before anything starts.
    static void Begin();
};

} // namespace game
