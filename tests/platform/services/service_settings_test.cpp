/*
 * Checks how the text of a services file becomes settings and how those settings take effect. Most
 * tests parse text straight into a settings object, which leaves the settings in force alone. The
 * last one loads real files and reads the result through the device layer, where a refused file
 * must leave the previous values standing. Error messages have to name the file, the line and what
 * was expected.
 */
#include "engine/fixture.h"
#include "engine/storage/files.h"
#include "engine/support/temp_folder.h"
#include "platform/device/device.h"
#include "platform/services/service_settings.h"

namespace {

using platform::AdFormat;
using platform::Services;
using platform::ServiceSettings;

class ServiceSettingsTest : public test::EngineTest {
protected:
    void TearDown() override {
        // Loaded settings apply to the whole process and would otherwise reach the next test.
        Services::Reset();
        EngineTest::TearDown();
    }
    // "s.txt" is the name that errors are expected to begin with, and "/profiles/p" is the folder
    // that relative paths are resolved against.
    static std::optional<std::string> Parse(std::string_view text, ServiceSettings& out) {
        return Services::Parse(text, "s.txt", "/profiles/p", out);
    }
};

TEST_F(ServiceSettingsTest, EverySettingIsRead) {
    ServiceSettings s;
    ASSERT_EQ(Parse(R"(# a bad day on a small phone
offline: true
latency: 1.5          # slow
no_fill: interstitial, rewarded
display_failure: all
region: "NO"
platform: IPhonePlayer
memory: 1536
language: de
app_version: 1.2.0
consent: refuse
remote_config: remote/config.json
translate_address: http://127.0.0.1:9/t
probe_address: 'https://example.test/#204'
)",
                    s),
              std::nullopt);
    EXPECT_TRUE(s.offline);
    EXPECT_DOUBLE_EQ(s.latency, 1.5);
    EXPECT_EQ(s.noFill, (std::set{AdFormat::Interstitial, AdFormat::Rewarded}));
    // "all" stands for the complete set of formats, which has seven members.
    EXPECT_EQ(s.displayFailure.size(), 7u);
    EXPECT_EQ(s.region, "NO");
    EXPECT_EQ(s.platform, platform::ReportedPlatform::IPhone);
    EXPECT_EQ(s.memoryMegabytes, 1536);
    EXPECT_EQ(s.language, "de");
    EXPECT_EQ(s.appVersion, "1.2.0");
    EXPECT_EQ(s.consent, platform::ConsentAnswer::Refuse);
    EXPECT_EQ(s.remoteConfig, std::filesystem::path("/profiles/p/remote/config.json"));
    EXPECT_EQ(s.translateAddress, "http://127.0.0.1:9/t");
    EXPECT_EQ(s.probeAddress, "https://example.test/#204") << "a quoted '#' is no comment";
    // Banner is not in the no_fill list above, so the answer comes from offline being true.
    EXPECT_TRUE(s.NoFill(AdFormat::Banner)) << "nothing fills offline";
}

TEST_F(ServiceSettingsTest, TheDefaultsAreAHealthyAndroidPhoneThatKeepsEverythingLocal) {
    ServiceSettings s;
    ASSERT_EQ(Parse("\n# nothing set\n", s), std::nullopt);
    EXPECT_FALSE(s.offline);
    EXPECT_EQ(Services::PlatformName(s.platform), "Android");
    EXPECT_TRUE(s.noFill.empty());
    EXPECT_TRUE(s.translateAddress.empty());
    EXPECT_TRUE(s.probeAddress.empty());
    EXPECT_TRUE(s.remoteConfig.empty());
}

TEST_F(ServiceSettingsTest, AFaultNamesTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (auto [text, error] : std::initializer_list<Case>{
             {"offline: maybe", "s.txt:1: offline takes true or false"},
             {"\n\nlatency: -1", "s.txt:3: latency takes seconds"},
             {"latency: 2s", "s.txt:1: latency takes seconds"},
             {"no_fill: banner, popup", "s.txt:1: \"popup\" is no ad format"},
             {"region: de", "s.txt:1: region takes two upper-case letters"},
             {"platform: android", "s.txt:1: platform takes Android"},
             {"memory: lots", "s.txt:1: memory takes a whole number"},
             {"language: DE", "s.txt:1: language takes two lower-case letters"},
             {"consent: maybe", "s.txt:1: consent takes ask, accept, refuse or error"},
             {"probe_address: file:///etc/passwd", "s.txt:1: probe_address takes an http or https address"},
             {"offline true", "s.txt:1: expected \"key: value\""},
             {"region: \"DE", "s.txt:1: a quoted value is not closed"},
             {"nofill: all", "s.txt:1: unknown setting \"nofill\""},
             {"offline: true\noffline: false", "s.txt:2: \"offline\" is set twice"},
         }) {
        // A new object for each case, so nothing parsed by one case reaches the next.
        ServiceSettings s;
        auto why = Parse(text, s);
        ASSERT_TRUE(why) << text;
        EXPECT_TRUE(why->starts_with(error)) << *why;
    }
}

TEST_F(ServiceSettingsTest, ALoadedFilePutsItsSettingsInForceAndABadOneChangesNothing) {
    test_support::TempFolder folder;
    engine::Files::WriteAtomic(folder / "good.txt", "memory: 1024\napp_version: 9.9.9\nremote_config: r.json\n");
    // The first line is valid and the second is not. Were values applied as they are read, memory
    // would be 512 at the check after the failed load.
    engine::Files::WriteAtomic(folder / "bad.txt", "memory: 512\nregion: Germany\n");
    ASSERT_EQ(Services::Load(folder / "good.txt"), std::nullopt);
    EXPECT_EQ(platform::Device::MemoryMegabytes(), 1024);
    EXPECT_EQ(platform::Device::AppVersion(), "9.9.9");
    // A relative path in the file is taken from the folder the file is in.
    EXPECT_EQ(Services::Settings().remoteConfig, folder / "r.json");

    auto why = Services::Load(folder / "bad.txt");
    ASSERT_TRUE(why);
    // A loaded file is named by its full path, followed by the line at fault.
    EXPECT_EQ(why->rfind((folder / "bad.txt").string() + ":2: ", 0), 0u) << *why;
    EXPECT_EQ(platform::Device::MemoryMegabytes(), 1024);

    why = Services::Load(folder / "missing.txt");
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("missing.txt"), std::string::npos);
}

} // namespace
