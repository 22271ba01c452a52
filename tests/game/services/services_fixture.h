#pragma once
// The level flow's cut-down game screen with the game's services beside it, as the loading screen holds them,
// on a profile of its own whose journal the tests read back.
#include "engine/storage/profile.h"
#include "game/flow/flow_fixture.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_controller.h"
#include "platform/journal/journal.h"
#include "platform/remote_config/remote_config.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"
#include "tamsel/ads/native/native_ad.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test {

class ServicesTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        ASSERT_FALSE(engine::Profile::Open(profile.Path()));
        platform::Services::Reset();
        platform::RemoteConfig::Reset();
        game::FirebaseController::dependencyStatus = platform::AnalyticsDependencies::UnavailableOther;
    }
    void TearDown() override {
        platform::Later::Reset();
        platform::Services::Reset();
        platform::Analytics::SetDependencyAnswer(platform::AnalyticsDependencies::Available);
        Tamsel::NativeAd::Utils::ResetForTests();
        FlowTest::TearDown();
        engine::Profile::Close();
    }
    /// The services, woken, and their answers in: the dependency check, the defaults, the fetch.
    void StartServices(bool withAds = true) {
        auto& o = engine::World::Main().Create("Services");
        analytics = &o.AddComponent<game::FirebaseController>();
        if (withAds) {
            ads = &o.AddComponent<game::AdsController>();
            ads->adsConfig = std::make_shared<game::AdsConfig>();
        }
        Seconds(1);
    }
    /// The analytics events logged so far, by name.
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& line : platform::Journal::Read("analytics"))
            names.push_back(line["name"]);
        return names;
    }
    /// One event's parameters as name=value texts, in order; the n-th of that name.
    static std::vector<std::string> Parameters(const std::string& event, int nth = 0) {
        for (const auto& line : platform::Journal::Read("analytics")) {
            if (line["name"] != event || nth-- > 0) continue;
            std::vector<std::string> out;
            for (const auto& p : line["parameters"])
                out.push_back(p["name"].get<std::string>() + "=" +
                              (p["value"].is_string() ? p["value"].get<std::string>() : p["value"].dump()));
            return out;
        }
        return {};
    }

    test_support::TempFolder profile;
    game::FirebaseController* analytics = nullptr;
    game::AdsController* ads = nullptr;
};

} // namespace test
