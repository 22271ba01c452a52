// The house ads over a running scene: drawn above it, taking every touch, the game frozen underneath.
#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/house_ads.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"
#include "play/display.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Steps the world by hand at a fixed sixtieth of a second, so a wait is counted in frames and not
// in real time: ninety frames are 1.5 seconds.
void Frames(int n) {
    for (int i = 0; i < n; ++i)
        engine::World::Main().Frame(1.0f / 60.0f);
}

void Shot(const std::string& name) {
    std::filesystem::create_directories("shots");
    // SetUp leaves drawing off, so it is on just around this one explicit draw and goes off again
    // before the next Frames.
    engine::World::Main().SetDrawing(true);
    engine::RenderPipeline::DrawFrame(false);
    engine::World::Main().SetDrawing(false);
    EXPECT_TRUE(engine::Display::SaveShot("shots/" + name + ".png"));
}

// Climbs from the graphic itself through its parents, comparing whole names. A null graphic, a
// touch that hit nothing, gives false, so expecting true also proves that something was hit.
bool Within(engine::Graphic* graphic, std::string_view name) {
    for (auto* t = graphic ? &graphic->transform() : nullptr; t; t = t->Parent())
        if (t->object().Name() == name) return true;
    return false;
}

bool OnHouseAdLayer(engine::Graphic* graphic) { return Within(graphic, "HouseAds"); }

class HouseAdsPlay : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureDisplay(540, 960);
        engine::World::Main().SetDrawing(false);
        std::ifstream in(std::filesystem::path(PP_TEST_DIR) / "play/fixtures/showcase.yaml");
        std::stringstream text;
        text << in.rdbuf();
        engine::Instantiate(engine::Templates::FromText(text.str(), "showcase.yaml"));
        // With no latency an ad asked for is ready within the two frames that the tests wait.
        platform::ServiceSettings settings;
        settings.latency = 0;
        platform::Services::Use(settings);
        platform::AdNetwork::Initialize();
        Frames(2);
    }
    void TearDown() override {
        // The network, the delayed work, the services, the world and the templates are all shared
        // by the whole process, so whatever stays here would reach the next test.
        platform::AdNetwork::Reset();
        platform::Later::Reset();
        platform::Services::Reset();
        engine::World::Main().Clear();
        engine::Templates::Clear();
    }
};

TEST_F(HouseAdsPlay, AFullScreenAdCoversTheGameTakesTheTouchAndFreezesIt) {
    platform::AdNetwork::CreateBanner("banner", platform::BannerSpot::BottomCenter);
    platform::AdNetwork::ShowBanner("banner");
    platform::HouseAds::Open(platform::HouseAdKind::PopupCard, {});
    platform::HouseAds::Open(platform::HouseAdKind::AudioIcon, {});
    Frames(2);
    Shot("house_ad_banner_card_icon");
    EXPECT_FALSE(platform::HouseAds::AnyFullScreen());
    EXPECT_EQ(engine::Clock::Main().TimeScale(), 1.0f) << "small ads leave the game running";
    // The display is 540 by 960 and y counts up from the bottom, so this point is the middle of
    // the bottom edge.
    EXPECT_TRUE(OnHouseAdLayer(engine::EventSystem::HitTest({270, 20}))) << "the banner takes the bottom edge";

    for (auto [format, name] : {std::pair{platform::AdFormat::Interstitial, "interstitial"},
                                std::pair{platform::AdFormat::Rewarded, "rewarded"}}) {
        platform::AdNetwork::Load(format, name);
        Frames(2);
        ASSERT_TRUE(platform::AdNetwork::IsReady(format, name));
        platform::AdNetwork::Show(format, name);
        // The world goes on stepping for 1.5 seconds while the game's time scale is zero, so the
        // ad is seen well after its opening.
        Frames(90);
        Shot(std::string("house_ad_") + name);
        EXPECT_EQ(engine::Clock::Main().TimeScale(), 0.0f);
        EXPECT_TRUE(OnHouseAdLayer(engine::EventSystem::HitTest({270, 480}))) << name;
        EXPECT_TRUE(platform::AdNetwork::CloseFullScreen());
        Frames(2);
        // Checked inside the loop, so that the rewarded ad also starts over a running game and its
        // own freeze is what the next round sees.
        EXPECT_EQ(engine::Clock::Main().TimeScale(), 1.0f);
    }
}

TEST_F(HouseAdsPlay, AFullScreenAdClearedAwayWithItsSceneGivesTheTimeBack) {
    // Half speed and not full speed: an ad that simply set the scale to 1 on its way out would
    // pass otherwise.
    engine::Clock::Main().SetTimeScale(0.5f);
    platform::HouseAds::Open(platform::HouseAdKind::Interstitial, {});
    Frames(2);
    EXPECT_EQ(engine::Clock::Main().TimeScale(), 0.0f);
    // The ad goes with the scene here; nobody calls CloseFullScreen.
    engine::World::Main().Clear();
    EXPECT_FALSE(platform::HouseAds::AnyFullScreen());
    EXPECT_EQ(engine::Clock::Main().TimeScale(), 0.5f) << "the game stays frozen with no ad over it";
    // Clearing the world leaves the scale at 0.5 and TearDown does not touch it, so it is put back
    // by hand for the tests that follow.
    engine::Clock::Main().SetTimeScale(1);
}

TEST_F(HouseAdsPlay, ASmallAdOpenedUnderAFullScreenAdStaysBeneathIt) {
    // The order matters: the full-screen ad is already up when the two small ones open.
    platform::HouseAds::Open(platform::HouseAdKind::AppOpen, {});
    platform::HouseAds::Open(platform::HouseAdKind::PopupCard, {});
    platform::HouseAds::Open(platform::HouseAdKind::NativeBanner, {});
    Frames(2);
    for (engine::vec2 point : {engine::vec2{270, 20}, engine::vec2{270, 120}}) {
        auto* hit = engine::EventSystem::HitTest(point);
        // Both checks are needed. A touch that hit nothing would pass this one, and a small ad on
        // top would pass the next, since it lies on the same layer.
        EXPECT_FALSE(Within(hit, "PopupCardAd") || Within(hit, "NativeBannerAd")) << point.y;
        EXPECT_TRUE(OnHouseAdLayer(hit)) << point.y;
    }
}

} // namespace
