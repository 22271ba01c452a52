// The ad policy in the whole game, read back from the journal: interstitials follow the win screen's continue
// only from the fifth win on and then as their pacing allows; a watched video pays the win screen's total once;
// with consent refused, nothing to show or no network, the levels still advance.
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/popup_update.h"
#include "game/screens/popup_controller.h"
#include "game/screens/result/bonus_arrow.h"
#include "game/screens/result/popup_gift.h"
#include "game/screens/result/popup_win.h"
#include "game/state/data.h"
#include "game/state/item_config.h"
#include "game_host.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/house_ads.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"
#include "tamsel/ads/advertising.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Plays whole launches of the game and judges them by the journal and the saved data. The services
// are shared by the whole process while the host and its profile belong to one launch, so the
// services are cleared both before and after each case.
class AdsPacing : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetServices();
        engine::Log::ResetCounts();
        // The process id and the case's name keep test processes running side by side out of each
        // other's saved data.
        profile = fs::temp_directory_path() / ("pinpolish_ads_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a directory of the same name, and its saved
        // progress would spoil the level and coin counts.
        fs::remove_all(profile);
        fs::create_directories(profile);
    }
    void TearDown() override {
        // The host goes first: the game must be gone before the services under it are reset and
        // its directory is deleted.
        host.reset();
        ForgetServices();
        fs::remove_all(profile);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "errors were logged";
    }
    // The order matters: the settings are in place before the host exists, and the preferences are
    // written between Prepare and Launch so that the game starts up with them. The nine seconds
    // that follow take it through its opening.
    void Launch(const platform::ServiceSettings& settings = {},
                const std::vector<std::pair<std::string, std::string>>& preferences = {}) {
        platform::Services::Use(settings);
        playtest::HostOptions options;
        options.profile = profile;
        host = std::make_unique<playtest::GameHost>(options);
        ASSERT_FALSE(host->Prepare());
        for (const auto& [key, value] : preferences)
            ASSERT_FALSE(host->SetPreference(key, value));
        ASSERT_FALSE(host->Launch());
        Seconds(9);
        ASSERT_NE(game::GameManager::Instance(), nullptr);
    }
    /// The stand-ins keep their ads and answers across runs of one process; each case starts a fresh device.
    static void ForgetServices() {
        platform::AdNetwork::Reset();
        platform::HouseAds::Reset();
        platform::Later::Reset();
        Tamsel::Monetization::Advertising::ResetForTests();
        platform::Services::Reset();
    }
    // Converts seconds to whole frames and drops any fraction; at sixty frames a second 2.5
    // becomes 150.
    void Seconds(float s) { host->RunFrames(static_cast<int>(s * playtest::kFramesPerSecond)); }
    // Taps the first target of that name and is true only if the host reports no error. An absent
    // target gives false, which the loops that close ads ignore on purpose.
    bool Tap(const std::string& name) {
        for (const playtest::Target& t : host->Targets())
            if (t.name == name) return !host->Tap(t.x, t.y);
        return false;
    }
    /// Wins the level being played, as its goal would, and waits for the win screen the woman asks for and its
    /// continue button.
    void Win() {
        // After a continue the next level may still be loading, so this waits up to twenty seconds
        // of game time for play to begin before it declares the win.
        for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !Playing(); ++frame)
            host->RunFrames(1);
        ASSERT_TRUE(Playing());
        // The level's cast takes its first frames (after the first-start intro, too).
        host->RunFrames(3);
        game::GameManager::Instance()->OnWinGame("Story");
        // Waits for the button and not just the screen, because continue appears some time after
        // the screen does.
        for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !HasTarget("Continue"); ++frame)
            host->RunFrames(1);
        ASSERT_TRUE(HasTarget("Continue"));
    }
    // Looks only among the targets the host offers now, so a button that is locked counts as
    // absent.
    bool HasTarget(const std::string& name) {
        for (const playtest::Target& t : host->Targets())
            if (t.name == name) return true;
        return false;
    }
    static int Journaled(const std::string& call, const std::string& format) {
        int n = 0;
        // Adds 1 for each line where both fields match. It reads the whole journal, so the result
        // is a running total and not the count for one win. Every line must carry both keys, as a
        // lookup in a const json does not create them.
        for (const auto& line : platform::Journal::Read("ads"))
            n += line["call"] == call && line["format"] == format;
        return n;
    }
    static bool Playing() { return game::GameManager::IsPlaying(); }
    /// The analytics events of that name, each with its parameters by name.
    static std::vector<nlohmann::json> Logged(const std::string& name) {
        std::vector<nlohmann::json> events;
        for (const auto& line : platform::Journal::Read("analytics"))
            if (line["name"] == name) {
                // Turns the list of name and value pairs into one object: a pair named placement
                // with the value popup_home can then be read as p["placement"]. If a name occurs
                // twice, the later value stays.
                nlohmann::json byName = nlohmann::json::object();
                for (const auto& p : line["parameters"])
                    byName[p["name"].get<std::string>()] = p["value"];
                events.push_back(byName);
            }
        return events;
    }
    /// A file of remote values beside the profile, named in the returned settings.
    platform::ServiceSettings Remote(const std::string& json) const {
        // Placed beside the profile and not in it, so emptying the profile does not take the
        // published values away.
        const fs::path remote = profile.parent_path() / (profile.filename().string() + "_remote.json");
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // launch reads it.
        std::ofstream(remote) << json;
        platform::ServiceSettings settings;
        settings.remoteConfig = remote;
        return settings;
    }

    fs::path profile;
    // Empty until Launch. Cases that launch more than once reset it first, so two games never run
    // at the same time.
    std::unique_ptr<playtest::GameHost> host;
};

TEST_F(AdsPacing, AnInterstitialFollowsTheFifthWinAndNotTheSixth) {
    Launch();
    std::vector<int> shown;
    for (int win = 1; win <= 6; ++win) {
        Win();
        ASSERT_TRUE(Tap("Continue")) << "win " << win;
        Seconds(2.5f); // the coins fly, then the interstitial step
        // Taken before the ads are closed, and a running total: 1 after the fifth win and still 1
        // after the sixth means that the sixth showed none.
        shown.push_back(Journaled("Show", "interstitial"));
        // The interstitial, then the native full-screen ad offered after it, each closed once it may be.
        for (int ad = 0; ad < 3; ++ad) {
            Seconds(1.2f);
            Tap("Close");
        }
        Seconds(1);
        ASSERT_TRUE(Playing()) << "win " << win << " did not lead to the next level";
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 1, 1}));
    // A fresh profile starts at level 1, and six wins lead to 7.
    EXPECT_EQ(game::Data::CurrentLevel(), 7);
    EXPECT_EQ(game::Data::InterstitialAdCount(), 1);
}

TEST_F(AdsPacing, AWatchedVideoPaysTheWinTotalOnce) {
    Launch();
    Win();
    // Read with the win screen already up, so the difference at the end is what this screen paid
    // and nothing earlier.
    const int before = game::Data::CurrencyTotal();
    ASSERT_TRUE(Tap("Claim"));
    Seconds(1);
    EXPECT_EQ(Journaled("Show", "rewarded"), 1);
    EXPECT_EQ(game::Data::CurrencyTotal(), before) << "nothing is paid while the video runs";
    Seconds(5);
    ASSERT_TRUE(Tap("Close"));
    Seconds(3);
    // The next level is already playing, but the controller still hands out the win screen, whose
    // stopped arrow and total are needed for the sum.
    const game::PopupWin* win = game::PopupController::Instance()->Get<game::PopupWin>();
    // The arrow stopped when the video was asked for; its zone multiplies the total.
    const int total = win->bonusArrowHandler->CurrentMultiplier() * win->TotalMoney();
    // Makes sure that the multiplier is above 1; otherwise the next check could not tell the
    // multiplied sum from the plain one.
    EXPECT_GT(total, win->TotalMoney());
    // With a total of 100 and a zone of 3 this must be 300: 600 would mean it was paid twice, and
    // 400 that the plain total was added as well.
    EXPECT_EQ(game::Data::CurrencyTotal() - before, total) << "the multiplied total, paid once";
    EXPECT_TRUE(Playing());
}

TEST_F(AdsPacing, WithoutConsentAnAdOrANetworkTheLevelsStillAdvance) {
    struct Case {
        const char* name;
        platform::ServiceSettings settings;
    };
    // Four ways to go without ads: the player refuses consent, no format has anything to show, an
    // interstitial fails at the moment of display, or there is no network. None of them may hold
    // up the flow.
    platform::ServiceSettings refused, unfilled, failing, offline;
    refused.consent = platform::ConsentAnswer::Refuse;
    unfilled.noFill = {platform::AdFormat::Interstitial, platform::AdFormat::Rewarded, platform::AdFormat::Native};
    failing.displayFailure = {platform::AdFormat::Interstitial};
    offline.offline = true;
    for (const Case& c : {Case{"refused", refused}, Case{"no fill", unfilled}, Case{"display failure", failing},
                          Case{"offline", offline}}) {
        Launch(c.settings);
        for (int win = 1; win <= 6; ++win) {
            Win();
            ASSERT_TRUE(Tap("Continue")) << c.name << " win " << win;
            Seconds(3);
            // Whatever ad does come (the native one offered after the interstitial's turn) is closed.
            for (int ad = 0; ad < 2; ++ad) {
                Seconds(1.2f);
                Tap("Close");
            }
            // Fetched only to explain a failure in the message below, so its own error is ignored.
            std::string status;
            (void)host->Status(status);
            ASSERT_TRUE(Playing()) << c.name << " win " << win << " " << status;
        }
        EXPECT_EQ(game::Data::CurrentLevel(), 7) << c.name;
        // Repeats the tear-down between cases, in the same order. With the old profile kept, the
        // next case would begin at level 7 and end at 13.
        host.reset();
        ForgetServices();
        fs::remove_all(profile);
        fs::create_directories(profile);
    }
}

TEST_F(AdsPacing, APublishedRemoteFileChangesThePacingAndOpensTheUpdatePrompt) {
    const fs::path remote = profile.parent_path() / (profile.filename().string() + "_remote.json");
    {
        // The inner block closes the stream, so the file is fully written when Launch reads it.
        std::ofstream out(remote);
        out << R"({"LEVEL_TURN_ON_INTERSTITIAL": 1, "COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL": 1,
                  "ANDROID_VERSION_UPDATE": "9.9.9", "ANDROID_CONTENT_UPDATE": "Ten new rooms"})";
    }
    platform::ServiceSettings settings;
    settings.remoteConfig = remote;
    Launch(settings);
    // Checked before any win, so a file that was not read fails here and not later as a puzzling
    // ad count.
    EXPECT_EQ(game::Data::LevelTurnOnInterstitial(), 1);
    Win();
    ASSERT_TRUE(Tap("Continue"));
    Seconds(2.5f);
    // With the default values the first win shows no interstitial, as the first case of this suite
    // proves, so a count of 1 here comes from the file.
    EXPECT_EQ(Journaled("Show", "interstitial"), 1) << "the first win is paced by the published values";
    for (int ad = 0; ad < 3; ++ad) {
        Seconds(1.2f);
        Tap("Close");
    }
    // The prompt is looked for at home, while winning leads on to the next level, so the case has
    // to go back there itself.
    game::GameManager::Instance()->ReturnHome();
    Seconds(1);
    const auto* prompt = game::PopupController::Instance()->Get<game::PopupUpdate>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->object().ActiveSelf());
    EXPECT_EQ(prompt->textContent->text, "Ten new rooms");
    fs::remove(remote);
}

} // namespace

namespace {

TEST_F(AdsPacing, TheInLevelReplayWaitsForItsInterstitialAndReportsItUnderTheLevelScreen) {
    Launch(Remote(R"({"LEVEL_TURN_ON_INTERSTITIAL": 0, "COUNTER_NUMBER_BETWEEN_TWO_INTERSTITIAL": 1})"));
    // The button can be tapped only once the level's own screen is up, so the loop waits for it
    // and not for a fixed time.
    for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !HasTarget("Replay"); ++frame)
        host->RunFrames(1);
    ASSERT_TRUE(Tap("Replay"));
    Seconds(1);
    ASSERT_EQ(Journaled("Show", "interstitial"), 1) << "the replay click is the opportunity the pacing counts";
    EXPECT_TRUE(platform::HouseAds::AnyFullScreen());
    const auto paid = Logged("ad_revenue_sdk");
    EXPECT_TRUE(std::any_of(paid.begin(), paid.end(), [](const nlohmann::json& p) {
        return p["placement"] == "popup_in_game" && p["play_mode"] == "Story";
    })) << "its revenue carries the in-level screen's placement";
    // The ad is still on screen here. The event may come only after it closes, and the check below
    // then expects exactly one.
    EXPECT_TRUE(Logged("ad_complete").empty()) << "the level waits for the ad";
    for (int ad = 0; ad < 3; ++ad) {
        Seconds(1.2f);
        Tap("Close");
    }
    Seconds(1);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(game::Data::CurrentLevel(), 1) << "the same level, again";
    const auto done = Logged("ad_complete");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["placement_type"], "interstitial_level_story_replay_level");
}

TEST_F(AdsPacing, ALaterGiftIsTheRewardOfAVideoWatchedToItsEnd) {
    // With the first claim already used the gift costs a video, and with the bar at 90 a single
    // win opens it.
    Launch({}, {{"FIRST_CLAIM_PROCESS_GIFT", "0"}, {"GIFT_PROGRESS_AMOUNT", "90"}});
    for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !Playing(); ++frame)
        host->RunFrames(1);
    host->RunFrames(3);
    // Win() does not fit here: it waits for continue, while this case must stop at the gift's own
    // button.
    game::GameManager::Instance()->OnWinGame("Story");
    for (int frame = 0; frame < 20 * playtest::kFramesPerSecond && !HasTarget("NoThanks"); ++frame)
        host->RunFrames(1);
    ASSERT_TRUE(HasTarget("NoThanks")) << "the gift opened over the win screen";
    const game::PopupGift* gift = game::PopupController::Instance()->Get<game::PopupGift>();
    const game::ItemData* offered = gift->itemData;
    const int coins = game::Data::CurrencyTotal();
    // Looks afresh at each call, so the same question serves before and after the reward. For a
    // coin gift any rise above the earlier total counts.
    auto given = [&] { return offered ? offered->IsUnlocked() : game::Data::CurrencyTotal() > coins; };

    ASSERT_TRUE(Tap("Claim"));
    Seconds(1);
    ASSERT_EQ(Journaled("Show", "rewarded"), 1);
    ASSERT_TRUE(Tap("Close")) << "a video may be closed at any time";
    Seconds(1);
    EXPECT_FALSE(given()) << "closed before its reward, it gives nothing";
    EXPECT_TRUE(gift->object().ActiveSelf()) << "and the offer stands";

    ASSERT_TRUE(Tap("Claim"));
    // Half a second past the reward, so this close comes after it, unlike the first one, which
    // came a second into the video.
    Seconds(platform::HouseAds::kRewardSeconds + 0.5f);
    ASSERT_TRUE(Tap("Close"));
    Seconds(1.5f);
    EXPECT_TRUE(given());
    EXPECT_FALSE(gift->object().ActiveSelf());
    const auto done = Logged("ad_complete");
    // Two videos were opened but only one was watched to its reward, so the one closed early must
    // leave no event.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["placement_type"], "reward_level_story_gift_claim_ads");
}

TEST_F(AdsPacing, WatchAdButtonsAreLockedWhileNoVideoIsReady) {
    platform::ServiceSettings unfilled;
    // Only the rewarded format is empty, so the missing button can be blamed on the video alone.
    unfilled.noFill = {platform::AdFormat::Rewarded};
    Launch(unfilled);
    Win();
    EXPECT_FALSE(HasTarget("Claim")) << "the video multiplier cannot be pressed";
    ASSERT_TRUE(Tap("Continue")) << "the coins are still paid without it";
    // Clears everything as the tear-down does, so the second launch differs from the first only in
    // having a video to show.
    host.reset();
    ForgetServices();
    fs::remove_all(profile);
    fs::create_directories(profile);

    Launch();
    Win();
    EXPECT_TRUE(HasTarget("Claim")) << "with a video loaded the same button is offered";
}

TEST_F(AdsPacing, TheNativeAdShownAtHomeIsReportedUnderHome) {
    // With the intro marked as done and the level past the first, the launch rests at home. The ad
    // there needs no tap, so its revenue is already logged when Launch returns.
    Launch({}, {{"DONE_INTRO_Intro", "1"}, {"INDEX_LEVEL_CURRENT", "3"}});
    const auto paid = Logged("ad_revenue_sdk");
    EXPECT_TRUE(std::any_of(paid.begin(), paid.end(), [](const nlohmann::json& p) {
        return p["ad_format"] == "NativeAds" && p["placement"] == "popup_home" && p["play_mode"] == "Story";
    }));
}

} // namespace
