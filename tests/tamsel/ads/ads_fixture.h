#pragma once
/// The framework with the game's ad settings, its frame driver and a profile for the journal; the ad network
/// answers after one frame unless a test says otherwise.
#include "engine/core/clock.h"
#include "engine/storage/profile.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/house_ads.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"
#include "tamsel/ads/advertising.h"
#include "tamsel/ads/applovin_ad_client.h"
#include "tamsel/fixture.h"

#include <nlohmann/json.hpp>

namespace tamsel_test {

class AdsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_FALSE(engine::Profile::Open(folder));
        platform::ServiceSettings settings;
        settings.latency = 0;
        Configure(settings);
    }
    void TearDown() override {
        Tamsel::Monetization::Advertising::ResetForTests();
        platform::AdNetwork::Reset();
        platform::Later::Reset();
        platform::Services::Reset();
        engine::Clock::Main().SetTimeScale(1);
        FrameworkTest::TearDown();
        engine::Profile::Close();
    }
    static void Configure(const platform::ServiceSettings& settings) { platform::Services::Use(settings); }
    /// The framework's start-up, which adds the facade, and its first frame, which initialises it.
    static void StartUp() {
        Tamsel::Runtime::AutoInitialize();
        Frames(1);
    }
    /// Runs frames for the given real seconds.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    /// How often the stand-in network heard a call for a format.
    static int Calls(std::string_view call, std::string_view format) {
        int n = 0;
        for (const auto& line : platform::Journal::Read("ads"))
            if (line.value("call", "") == call && line.value("format", "") == format) ++n;
        return n;
    }
};

} // namespace tamsel_test
