#pragma once
// The whole game on fresh profiles that share one game backend served on this computer's loopback, as players
// on two phones would: each profile signs in, names itself, reads the boards and backs up through the real
// screens, with real taps.
#include "engine/core/log.h"
#include "game/screens/popup_controller.h"
#include "game_host.h"
#include "platform/backend/client.h"
#include "platform/backend/games_sign_in.h"
#include "platform/backend/handler.h"
#include "platform/backend/http_server.h"
#include "tamsel/backend/auth_service.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace test {

class AccountPlay : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetCounts();
        root = std::filesystem::temp_directory_path() / ("pinpolish_account_play_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        platform::backend::HandlerOptions options;
        options.passwordIterations = 1;
        handler = std::make_unique<platform::backend::Handler>(root / "backend.sqlite", options);
        StartServer();
        services = root / "services.txt";
        std::ofstream(services) << "latency: 0\nbackend_address: 127.0.0.1:" << port << "\n";
    }
    void TearDown() override {
        Close();
        StopServer();
        handler.reset();
        std::filesystem::remove_all(root);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }

    void StartServer() {
        server = std::make_unique<platform::backend::Server>(*handler);
        port = server->Bind("127.0.0.1", port);
        ASSERT_GT(port, 0);
        listening = std::thread([this] { server->Listen(); });
    }
    void StopServer() {
        if (!server) return;
        server->Stop();
        if (listening.joinable()) listening.join();
        server.reset();
    }

    /// The game on the profile of that name, at home with what it offers at launch closed.
    void Launch(const std::string& name, const std::function<void()>& before = {}) {
        Close();
        playtest::HostOptions options;
        options.profile = root / name;
        std::filesystem::create_directories(options.profile);
        options.services = services;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
        ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
        if (before) before();
        ASSERT_FALSE(host->Launch());
        host->RunFrames(8 * playtest::kFramesPerSecond);
        host->CloseHomeOffers();
    }
    /// Ends the game on its profile, as closing the app does; the next launch starts a new run.
    void Close() {
        if (!host) return;
        host.reset();
        Tamsel::GameService::AuthService::ResetForTests();
        Tamsel::GameService::LoginResultModel::Init("", "", "US", false);
        platform::backend::Client::Shutdown();
        platform::backend::GamesSignIn::SignOut();
    }

    /// Runs frames until the condition holds; false after `seconds` of real time (answers come on real time).
    bool Until(const std::function<bool()>& condition, float seconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            host->RunFrames(2);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Taps the button of that name where a finger reaches it; false when none can be reached.
    bool Tap(const std::string& name) {
        for (const playtest::Target& t : host->Targets())
            if (t.name == name) {
                const bool tapped = !host->Tap(t.x, t.y);
                host->RunFrames(2);
                return tapped;
            }
        return false;
    }
    bool Reachable(const std::string& name) {
        for (const playtest::Target& t : host->Targets())
            if (t.name == name) return true;
        return false;
    }
    template <class T> static T* Screen() {
        auto* popups = game::PopupController::Instance();
        T* popup = popups ? popups->Get<T>() : nullptr;
        return popup && popup->object().ActiveInHierarchy() ? popup : nullptr;
    }

    std::filesystem::path root, services;
    std::unique_ptr<platform::backend::Handler> handler;
    std::unique_ptr<platform::backend::Server> server;
    std::thread listening;
    int port = 0;
    std::unique_ptr<playtest::GameHost> host;
};

} // namespace test
