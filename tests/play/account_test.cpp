// The leaderboard and the cloud backup through the real screens, on profiles sharing one served backend.
#include "account_play.h"
#include "engine/storage/files.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/screens/backup/popup_backup.h"
#include "game/screens/home/home_screens.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/leaderboard/message_popups.h"
#include "game/screens/leaderboard/popup_enter_name.h"
#include "game/screens/leaderboard/popup_leaderboard.h"
#include "game/state/data.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test {
namespace {

using namespace Tamsel::GameService;
using game::Data;
using platform::backend::GamesSignIn;
using Json = nlohmann::json;

/// The way to the served backend, holding back one kind of request on its way out until the test lets it go,
/// so that the server can stop while the game waits for that answer.
class HeldTransport final : public platform::backend::Transport {
public:
    // Takes the name of the request to hold. Requests go to the port given here, so the transport
    // keeps working across a restart on that port.
    HeldTransport(std::string request, int port)
        : held_(std::move(request)), inner_(platform::backend::MakeHttpTransport("127.0.0.1", port, 2)) {}
    platform::backend::Reply Send(const std::string& request, const std::string& body,
                                  const std::string& ticket) override {
        {
            // The lock ends with this block, before the request is sent, so Arm(), Entered() and
            // Release() never wait for the network.
            std::unique_lock lock(mutex_);
            // Other requests pass straight through, as does the held kind before Arm() and after
            // Release().
            if (request == held_ && armed_ && !released_) {
                // Tells the test that the game has sent the request and is now waiting for it.
                entered_ = true;
                // Never longer than a test would wait, so a failing test cannot hang the worker.
                wake_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
            }
        }
        return inner_->Send(request, body, ticket);
    }
    /// Holds from now on.
    void Arm() {
        std::lock_guard lock(mutex_);
        armed_ = true;
    }
    // True from the first held request on; it stays true after the release.
    [[nodiscard]] bool Entered() {
        std::lock_guard lock(mutex_);
        return entered_;
    }
    // Lets the waiting request go and holds none after it, since released_ is never cleared. A
    // second hold takes a new transport.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }

private:
    std::string held_;
    std::unique_ptr<platform::backend::Transport> inner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_, because the test's thread sets or reads them while a worker is inside
    // Send().
    bool armed_ = false, entered_ = false, released_ = false;
};

class AccountTest : public AccountPlay {
protected:
    /// From home: the rank button, the name entry with `name`, and the board it opens.
    void NameAndOpenBoard(const std::string& name) {
        // Works only for a player without a name, since a named one goes straight to the board and
        // the name entry never opens.
        SendName(name);
        ASSERT_TRUE(Until([] { return Screen<PopupLeaderboard>() && !Screen<PopupLeaderboard>()->Busy(); }));
    }
    /// Opens the name entry from home's rank button, types the name and presses Ok.
    void SendName(const std::string& name) {
        ASSERT_TRUE(Tap("Rank"));
        ASSERT_TRUE(Until([] { return Screen<PopupEnterName>() != nullptr; }));
        host->RunFrames(10); // the screen readies its field on its first frame
        // Typing goes to the field that has the focus.
        Screen<PopupEnterName>()->ipfEnterName->Focus();
        ASSERT_FALSE(host->Type(name));
        ASSERT_TRUE(Tap("Ok"));
    }
    /// Taps the button and waits for the notification it brings; its message, or "" when none came.
    std::string NotificationAfter(const std::string& button) {
        // A notification that is already showing satisfies the wait at once, so close an earlier
        // one before calling this again.
        if (!Tap(button) || !Until([] { return Screen<PopupNotification>() != nullptr; })) return "";
        return Screen<PopupNotification>()->MessageText();
    }
    /// Players already on the board, straight through the backend: the i-th scores `topScore` - i and, when
    /// `name` gives one, shows that name.
    void AddScoredPlayers(int count, int topScore, const std::function<std::string(int)>& name = {}) {
        // Players are p0, p1 and so on, each created by its first sign-in. With a count of 136 and
        // a top score of 1000 the scores run from 1000 down to 865.
        for (int i = 0; i < count; ++i) {
            const auto login = Json::parse(
                handler
                    ->Handle("LoginWithCustomID",
                             Json{{"CustomId", "p" + std::to_string(i)}, {"CreateAccount", true}}.dump(), "")
                    .body);
            // The ticket from the sign-in tells the backend whose name and score the next calls
            // set.
            const std::string ticket = login["data"]["SessionTicket"];
            if (name)
                (void)handler->Handle("UpdateUserTitleDisplayName", Json{{"DisplayName", name(i)}}.dump(), ticket);
            // Statistics is a list, here with a single entry.
            const Json score{{"Statistics", {{{"StatisticName", "RANK_LEVEL"}, {"Value", topScore - i}}}}};
            (void)handler->Handle("UpdatePlayerStatistics", score.dump(), ticket);
        }
    }
    // The names in the rows now showing, from the top. Empty both when the board is closed and
    // when its page has no rows.
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        if (!Screen<PopupLeaderboard>()) return names;
        for (const auto& slot : Screen<PopupLeaderboard>()->rankSlots)
            if (slot && slot->object().ActiveSelf()) names.push_back(slot->UserName());
        return names;
    }
    // The ranks of the rows now showing, taken from the board's loaded entries rather than from
    // its texts. The board must be open.
    static std::vector<int> RowRanks() {
        std::vector<int> ranks;
        auto* board = Screen<PopupLeaderboard>();
        auto& tab = board->TabData(board->CurrentTab());
        const int perPage = board->CountInOnePage();
        for (int i = 0; i < perPage; ++i) {
            // Pages count from 0: with ten rows to a page, page 9 begins at entry 90, whose
            // Position of 90 is rank 91.
            const auto index = static_cast<std::size_t>(tab.currentPage * perPage + i);
            // The last page can have fewer entries than slots, so the index is checked before it
            // is used.
            if (index < tab.players.size() && board->rankSlots[static_cast<std::size_t>(i)]->object().ActiveSelf())
                ranks.push_back(static_cast<int>(tab.players[index].Position) + 1);
        }
        return ranks;
    }
    // The board must be open. A tab that needs no request is not busy, and the wait ends at once.
    bool SwitchTab(const std::string& tab) {
        return Tap(tab) && Until([] { return !Screen<PopupLeaderboard>()->Busy(); });
    }
    /// The game services' dialog answers as a player with that account would.
    static void SignInAs(const std::string& account, bool create) {
        // The account is captured by value because the dialog is called long after this function
        // has returned.
        GamesSignIn::SetDialog([account, create](const std::string& problem, auto answer) {
            // A non-empty problem means the last answer was refused. Giving up here keeps the
            // dialog from repeating the same answer.
            if (!problem.empty()) return answer(std::nullopt);
            answer(GamesSignIn::Choice{account, "a long secret", create});
        });
    }
    /// From home: settings, the backup button, and the backup screen once the sign-in is through.
    void OpenBackup() {
        // The backup button starts the sign-in, so SignInAs() or another dialog has to be set
        // before this.
        ASSERT_TRUE(Tap("Settings"));
        ASSERT_TRUE(Tap("Backup"));
        ASSERT_TRUE(Until([] { return Screen<game::PopupBackup>() != nullptr; }));
    }
    // False as well when the handle points to nothing.
    static bool Showing(const engine::Handle<engine::Object>& frame) { return frame && frame->ActiveSelf(); }
};

// A run on another backend earlier in the process (its own store here), ended without signing out, leaves no
// client behind: the next run's services name the server, and its board comes from there.
TEST_F(AccountTest, AnEarlierRunOnAnotherBackendLeavesTheNextRunOnItsOwn) {
    // Kept so that the next run can be given the served backend again.
    const std::string served = engine::Files::ReadAll(services);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Launch() hands it to the game.
    std::ofstream(services) << "latency: 0\nbackend_store: " << (root / "elsewhere.sqlite").string() << "\n";
    Launch("elsewhere");
    ASSERT_TRUE(Tap("Rank"));
    ASSERT_TRUE(Until([] { return Screen<PopupEnterName>() != nullptr; })) << "signed in on its own store";
    // Not Close(), which would also sign out and shut the client down, the very state this test
    // leaves behind. With host empty, the Close() inside Launch() returns at once and does not do
    // so either.
    host.reset();
    std::ofstream(services) << served;
    Launch("ann");
    NameAndOpenBoard("Ann");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Ann"});
    StopServer();
    // The country tab can fail this way only if it asks the server that has just stopped.
    EXPECT_EQ(NotificationAfter("Country").rfind("Retrieve your position in the failed country ranking!", 0), 0u)
        << "the board came from the server";
    StartServer();
}

TEST_F(AccountTest, TwoProfilesOnOneServerSeeEachOtherOnBothBoards) {
    Launch("ann");
    const auto badge = [] { return Screen<game::PopupHome>()->rankNotify->ActiveSelf(); };
    EXPECT_TRUE(badge()) << "home asks for the name set-up";
    NameAndOpenBoard("Ann");
    EXPECT_FALSE(badge());
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Ann"});
    Close();

    // The preference is set after the profile is prepared and before the game launches. Level 4
    // puts Bea above Ann, who is still on level 1.
    Launch("bea", [this] { ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "4")); });
    NameAndOpenBoard("Bea");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Bea", "Ann"})) << "the world board, best first";
    EXPECT_EQ(Screen<PopupLeaderboard>()->RankText(), "Rank 1");
    ASSERT_TRUE(SwitchTab("Country"));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Bea", "Ann"})) << "both kept the same country";
    Close();

    // Launch() reuses the folder of that name, so Ann's name and account are still there.
    Launch("ann");
    ASSERT_TRUE(Tap("Rank"));
    ASSERT_TRUE(Until([] { return Screen<PopupLeaderboard>() && !Screen<PopupLeaderboard>()->Busy(); }))
        << "a named player goes straight to the board";
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Bea", "Ann"}));
    EXPECT_EQ(Screen<PopupLeaderboard>()->RankText(), "Rank 2");
}

// While the player's own place is on its way the rank reads as unknown, never as its raw term.
TEST_F(AccountTest, TheRankWaitsForItsAnswerWithoutShowingItsTerm) {
    Launch("ann");
    auto transport = std::make_unique<HeldTransport>("GetLeaderboardAroundPlayer", port);
    // The client takes ownership of the transport, so this pointer is good only until the client
    // is replaced or shut down.
    HeldTransport* held = transport.get();
    // Installed after the launch and before the rank button is tapped, so the board's requests go
    // through the held transport.
    platform::backend::Client::Install(std::make_unique<platform::backend::Client>(std::move(transport)));
    held->Arm();
    SendName("Ann");
    std::vector<std::string> shown;
    // The condition also records the rank text each time it is checked, so texts that show for
    // just a moment between frames are caught too.
    ASSERT_TRUE(Until([&] {
        if (Screen<PopupLeaderboard>()) shown.push_back(Screen<PopupLeaderboard>()->RankText());
        return held->Entered() && Screen<PopupLeaderboard>();
    }));
    // The answer is still held, so a text that turns wrong a little later would be recorded here.
    host->RunFrames(30);
    shown.push_back(Screen<PopupLeaderboard>()->RankText());
    held->Release();
    ASSERT_TRUE(Until([&] {
        shown.push_back(Screen<PopupLeaderboard>()->RankText());
        return !Screen<PopupLeaderboard>()->Busy();
    }));
    EXPECT_EQ(Screen<PopupLeaderboard>()->RankText(), "Rank 1");
    for (const std::string& text : shown) {
        // A brace would mean a term shown with its placeholder unfilled.
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        EXPECT_TRUE(text == "Rank -" || text == "Rank 1") << text;
    }
}

TEST_F(AccountTest, ANamedPlayersLevelReachesTheChosenCountrysBoardAsALevelStartsInALaterRun) {
    Launch("ann");
    ASSERT_TRUE(Tap("Rank"));
    ASSERT_TRUE(Until([] { return Screen<PopupEnterName>() != nullptr; }));
    // The name entry needs its first frame before its field and list can be used.
    host->RunFrames(10);
    ASSERT_TRUE(Tap("Country"));
    ASSERT_TRUE(Until([this] { return Reachable("Country_AE"); }));
    ASSERT_TRUE(Tap("Country_AE"));
    host->RunFrames(60);
    EXPECT_FALSE(Screen<PopupEnterName>()->ListOpen()) << "a pick closes the list";
    Screen<PopupEnterName>()->ipfEnterName->Focus();
    ASSERT_FALSE(host->Type("Ann"));
    ASSERT_TRUE(Tap("Ok"));
    ASSERT_TRUE(Until([] { return Screen<PopupLeaderboard>() && !Screen<PopupLeaderboard>()->Busy(); }));
    Close();

    // The name was saved in the first run on level 1; only this later run has level 6 to report.
    Launch("ann", [this] { ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "6")); });
    // The sign-in is answered in real time, so the country is read only after it is through.
    ASSERT_TRUE(Until([] { return AuthService::Instance().isLoggedIn; })) << "a named player signs in at start-up";
    EXPECT_EQ(LoginResultModel::countryCode, "AE") << "the chosen country, not the last location";
    ASSERT_FALSE(host->PlayLevel());
    // A separate account asks the backend directly, so the check sees what was stored and not what
    // the game displays.
    const auto reader = Json::parse(
        handler->Handle("LoginWithCustomID", Json{{"CustomId", "reader"}, {"CreateAccount", true}}.dump(), "").body);
    const std::string ticket = reader["data"]["SessionTicket"];
    const auto level = [&](const std::string& board) {
        const auto page =
            Json::parse(handler->Handle("GetLeaderboard", Json{{"StatisticName", board}}.dump(), ticket).body);
        const auto& list = page["data"]["Leaderboard"];
        // An empty board counts as level 0, which keeps the wait going instead of reading a first
        // entry that is not there.
        return list.empty() ? 0 : list[0]["StatValue"].get<int>();
    };
    // The level has to reach the world board and the board of the chosen country, whose name ends
    // in its code.
    EXPECT_TRUE(Until([&] { return level("RANK_LEVEL") == 6 && level("RANK_LEVEL_AE") == 6; }));
}

TEST_F(AccountTest, TheNameEntryRefusesABlankNameAndAssignsNothing) {
    Launch("ann");
    ASSERT_TRUE(Tap("Rank"));
    ASSERT_TRUE(Until([] { return Screen<PopupEnterName>() != nullptr; }));
    // Pressed with nothing typed.
    ASSERT_TRUE(Tap("Ok"));
    EXPECT_EQ(Screen<PopupEnterName>()->Warning(), "Name cannot be blank!");
    EXPECT_NE(Screen<PopupEnterName>()->btnOk->GetComponent<engine::Image>()->sprite, nullptr)
        << "OK keeps its button's picture";
    EXPECT_EQ(Data::PlayerName(), "");
    EXPECT_FALSE(AuthService::IsCompleteSetupName());
}

TEST_F(AccountTest, ABoardOf137PagesTenAtATimeAndAsksForMorePastTheLoadedHundred) {
    // With Ann this makes 137 players. The lowest of the others scores 865 and Ann is on level 1,
    // so she comes last. The first one's name contains markup, to show that it is not interpreted.
    AddScoredPlayers(
        136, 1000, [](int i) { return i == 0 ? std::string("<color=red>Eve</color>") : "Player" + std::to_string(i); });
    Launch("ann");
    NameAndOpenBoard("Ann");
    auto* board = Screen<PopupLeaderboard>();
    EXPECT_EQ(board->TabData(0).players.size(), 100u) << "one request brings 100 entries";
    // 100 loaded entries at ten to a page; the 37 that follow make it 14, the last page being
    // partly filled.
    EXPECT_EQ(board->TabData(0).pageCount, 10);
    EXPECT_EQ(RowRanks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(RowNames().front(), "<color=red>Eve</color>") << "another player's name is shown as it is";
    EXPECT_FALSE(board->rankSlots[0]->txtUserName->richText);

    // False when the button cannot be reached or the board stays busy.
    const auto next = [&] { return Tap("Next") && Until([&] { return !board->Busy(); }); };
    // Nine taps lead from page 1 to page 10, whose first row is rank 91. All of them stay within
    // the loaded hundred.
    for (int page = 2; page <= 10; ++page)
        ASSERT_TRUE(next()) << "the next button shows on page " << page - 1;
    EXPECT_EQ(RowRanks().front(), 91);
    // Page 11 begins at entry 100, the first one not loaded yet, so this tap sends a second
    // request.
    ASSERT_TRUE(next()) << "past the loaded hundred, the next button asks for more";
    EXPECT_EQ(board->TabData(0).players.size(), 137u);
    EXPECT_EQ(board->TabData(0).pageCount, 14);
    EXPECT_EQ(RowRanks().front(), 101);
    for (int page = 12; page <= 14; ++page)
        ASSERT_TRUE(next());
    // Page 14 covers entries 130 to 139, of which 130 to 136 exist, so seven rows remain.
    EXPECT_EQ(RowRanks(), (std::vector<int>{131, 132, 133, 134, 135, 136, 137}));
    EXPECT_EQ(RowNames().back(), "Ann") << "the player's own row, last";
    ASSERT_TRUE(next()) << "with a hundred or more loaded, the last page still offers next";
    // Page 15 lies past the last entry: it has no rows and no next button, but the way back still
    // works.
    EXPECT_TRUE(RowNames().empty());
    EXPECT_TRUE(Reachable("Back"));
    EXPECT_FALSE(Reachable("Next"));
    ASSERT_TRUE(Tap("Back"));
    ASSERT_TRUE(Until([&] { return !board->Busy(); }));
    EXPECT_EQ(RowRanks().front(), 131);
}

TEST_F(AccountTest, ANextPageRefusedByAStoppedServerStepsBackToAUsableBoard) {
    // With Ann there are 101 players, one more than a request brings, so page 10 is the last that
    // needs no further request.
    AddScoredPlayers(100, 1000);
    Launch("ann");
    NameAndOpenBoard("Ann");
    auto* board = Screen<PopupLeaderboard>();
    for (int page = 2; page <= 10; ++page)
        ASSERT_TRUE(Tap("Next") && Until([&] { return !board->Busy(); }));
    // Pages 2 to 10 came from loaded entries; the next one cannot.
    StopServer();
    ASSERT_TRUE(Tap("Next"));
    ASSERT_TRUE(Until([&] { return !board->Busy(); }));
    // Pages count from 0, so 9 is the tenth page, the one before the failed step.
    EXPECT_EQ(board->TabData(0).currentPage, 9) << "back on the last page that showed";
    EXPECT_EQ(RowRanks().front(), 91);
    EXPECT_EQ(Screen<game::PopupBlock>(), nullptr);
    EXPECT_TRUE(Reachable("Next")) << "and the player may try again";
    EXPECT_TRUE(Tap("Close"));
}

TEST_F(AccountTest, AFreshProfileRestoresAnothersLevelCoinsLookAndRooms) {
    // Values differ from a fresh profile's, so that the restore can be seen in each of them. Texts
    // carry their own quotes, as in "\"BedRoom\"", while numbers stand bare.
    Launch("ann", [this] {
        for (const auto& [key, value] :
             std::vector<std::pair<std::string, std::string>>{{"INDEX_LEVEL_CURRENT", "7"},
                                                              {"CURRENCY_TOTAL", "1234"},
                                                              {"CURRENT_WOMEN_TOP_ID", "2"},
                                                              {"CURRENT_WOMEN_LIP_ID", "3"},
                                                              {"UNLOCKED_ROOM_BedRoom", "1"},
                                                              {"SELECTED_ROOM", "\"BedRoom\""},
                                                              {"LivingRoomSofa", "2"}})
            ASSERT_FALSE(host->SetPreference(key, value));
    });
    NameAndOpenBoard("Ann");
    ASSERT_TRUE(Tap("Close"));
    // Noted before the backup signs in, to compare with the account in use afterwards.
    const std::string gameAccount = platform::backend::Client::Instance().MainSession()->PlayerId();
    // This run creates the account; the second one signs in with create set to false and so
    // depends on it.
    SignInAs("ann-phone", true);
    OpenBackup();
    auto* backup = Screen<game::PopupBackup>();
    EXPECT_TRUE(Showing(backup->frameImportExport));
    ASSERT_TRUE(Tap("Save"));
    ASSERT_TRUE(Tap("Savenow"));
    ASSERT_TRUE(Until([&] { return !backup->Busy(); }));
    EXPECT_TRUE(Showing(backup->frameResultSucceed));
    EXPECT_EQ(platform::backend::Client::Instance().MainSession()->PlayerId(), gameAccount)
        << "the backup signs in apart: the leaderboard account stays the game's own";
    Close();

    Launch("bea");
    // The starting point: Bea's own level before the restore.
    EXPECT_EQ(Data::CurrentLevel(), 1);
    SignInAs("ann-phone", false);
    OpenBackup();
    // Looked up again because the earlier pointer belonged to the run that Close() ended.
    backup = Screen<game::PopupBackup>();
    ASSERT_TRUE(Tap("Restore"));
    ASSERT_TRUE(Tap("Restorenow"));
    ASSERT_TRUE(Until([&] { return !backup->Busy(); }));
    EXPECT_TRUE(Showing(backup->frameResultSucceed));
    host->RunFrames(30);
    EXPECT_EQ(Data::CurrentLevel(), 7);
    EXPECT_EQ(Data::CurrencyTotal(), 1234);
    EXPECT_EQ(Data::CurrentWomenTopId(), 2);
    EXPECT_EQ(Data::CurrentWomenLipId(), 3);
    EXPECT_EQ(Data::CurrentRoom(), "BedRoom");
    // IsRoomUnlocked() takes no argument and answers for the room named here.
    Data::RoomId = "BedRoom";
    EXPECT_TRUE(Data::IsRoomUnlocked());
    EXPECT_EQ(Data::GetInt("LivingRoomSofa", 0), 2);
    // Ann had set up her name before saving, but the restore does not bring that along.
    EXPECT_FALSE(AuthService::IsCompleteSetupName()) << "the next leaderboard visit asks for the name again";
}

TEST_F(AccountTest, KnowingTheAccountsNameIsNotEnoughToRestoreItsBackup) {
    Launch("ann", [this] { ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", "7")); });
    SignInAs("ann-phone", true);
    OpenBackup();
    ASSERT_TRUE(Tap("Save"));
    ASSERT_TRUE(Tap("Savenow"));
    ASSERT_TRUE(Until([] { return Showing(Screen<game::PopupBackup>()->frameResultSucceed); }));
    Close();

    Launch("eve");
    bool refused = false;
    // Called first with no problem, it names the right account with the wrong secret. The refusal
    // brings it back with a problem, which is noted and ends the attempt.
    GamesSignIn::SetDialog([&refused](const std::string& problem, auto answer) {
        if (!problem.empty()) {
            refused = true;
            return answer(std::nullopt);
        }
        answer(GamesSignIn::Choice{"ann-phone", "a guess", false});
    });
    ASSERT_TRUE(Tap("Settings"));
    ASSERT_TRUE(Tap("Backup"));
    ASSERT_TRUE(Until([&] { return refused; }));
    // Time for a backup screen to open after all, before its absence is checked.
    host->RunFrames(30);
    EXPECT_EQ(Screen<game::PopupBackup>(), nullptr);
    EXPECT_EQ(Data::CurrentLevel(), 1);
}

TEST_F(AccountTest, APlayerInGermanReadsTheNameEntryBoardAndFailuresInGerman) {
    Launch("ann", [this] { ASSERT_FALSE(host->SetPreference("LANGUAGE", "\"de\"")); });
    ASSERT_TRUE(Tap("Rank"));
    ASSERT_TRUE(Until([] { return Screen<PopupEnterName>() != nullptr; }));
    ASSERT_TRUE(Tap("Ok"));
    EXPECT_EQ(Screen<PopupEnterName>()->Warning(), "Der Name darf nicht leer sein!");
    // The name entry has to go first, since NameAndOpenBoard() starts from home's rank button.
    ASSERT_TRUE(Tap("Close"));
    NameAndOpenBoard("Ann");
    EXPECT_EQ(Screen<PopupLeaderboard>()->RankText(), "Platz 1");
    StopServer();
    // Buttons are found by their object names, which stay the same in each language; only the
    // texts are German.
    EXPECT_EQ(NotificationAfter("Country").rfind("Dein Platz in der Länderrangliste", 0), 0u);
    StartServer();
}

TEST_F(AccountTest, ASignInAnswerWithoutAProfileShowsTheFailure) {
    Launch("ann");
    // Leaves the request's info parameters out, so the sign-in succeeds but its answer has no
    // profile in it.
    ServiceSettings::Instance().hasInfoRequestParams = false;
    ASSERT_TRUE(Tap("Rank"));
    const bool shown = Until([] { return Screen<PopupNotification>() != nullptr; });
    // Put back before an assertion can end the test, because the settings object is shared by the
    // whole process.
    ServiceSettings::Instance().hasInfoRequestParams = true;
    ASSERT_TRUE(shown);
    EXPECT_EQ(Screen<PopupNotification>()->MessageText().rfind("Login failed.", 0), 0u);
    EXPECT_EQ(Screen<PopupEnterName>(), nullptr);
    EXPECT_EQ(Screen<game::PopupBlock>(), nullptr);
}

TEST_F(AccountTest, AStoppedServerLeavesEveryScreenUsable) {
    Launch("ann");
    NameAndOpenBoard("Ann");
    // The country tab has not been opened yet, so it still has to ask the server.
    StopServer();
    EXPECT_EQ(NotificationAfter("Country").rfind("Retrieve your position in the failed country ranking!", 0), 0u);
    EXPECT_FALSE(Screen<PopupLeaderboard>()->Busy());
    // The notification must be closed, or the next NotificationAfter() would return this same
    // message.
    ASSERT_TRUE(Tap("Ok"));
    // The fixture passes its last port to Bind again, so the running game finds the server at the
    // address it already has.
    StartServer();
    // Leaving the country tab and coming back is what makes it ask again.
    ASSERT_TRUE(SwitchTab("World"));
    ASSERT_TRUE(SwitchTab("Country"));
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Ann"}) << "a failed tab asks again at the next visit";
    ASSERT_TRUE(Tap("Close"));
    StopServer();

    // An earlier sign-in in this run does not help: the rank button asks the server again and
    // reports that it cannot.
    EXPECT_EQ(NotificationAfter("Rank").rfind("Login failed.\nError code: ", 0), 0u);
    EXPECT_EQ(Screen<game::PopupBlock>(), nullptr);
    ASSERT_TRUE(Tap("Ok"));
    EXPECT_TRUE(Reachable("Rank"));

    SignInAs("ann-phone", true);
    ASSERT_TRUE(Tap("Settings"));
    ASSERT_TRUE(Tap("Backup"));
    EXPECT_TRUE(Until([] { return Screen<game::PopupBackup>() == nullptr && !Screen<game::PopupBlock>(); }, 3));
    // Closing the settings also makes home's rank button reachable for the last step.
    EXPECT_TRUE(Tap("Close")) << "the settings screen still closes";

    StartServer();
    ASSERT_TRUE(Tap("Rank"));
    ASSERT_TRUE(Until([] { return Screen<PopupLeaderboard>() && !Screen<PopupLeaderboard>()->Busy(); }))
        << "with the server back, the same button gets through";
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Ann"});
}

TEST_F(AccountTest, TheTopThreeRowsShineAndTheFriendsTabSaysHowToSeeFriends) {
    // Four players scoring 100 to 97 and Ann on level 1 fill five rows, of which the first three
    // shine.
    AddScoredPlayers(4, 100);
    Launch("ann");
    NameAndOpenBoard("Ann");
    auto* board = Screen<PopupLeaderboard>();
    std::vector<bool> shining;
    for (const auto& slot : board->rankSlots)
        if (slot->object().ActiveSelf()) shining.push_back(slot->shine && slot->shine->Enabled());
    EXPECT_EQ(shining, (std::vector<bool>{true, true, true, false, false}));

    ASSERT_TRUE(SwitchTab("Friend"));
    EXPECT_EQ(board->CurrentTab(), PopupLeaderboard::kFriend);
    EXPECT_TRUE(RowNames().empty());
    EXPECT_TRUE(board->txtWarning->object().ActiveInHierarchy());
    EXPECT_EQ(board->txtWarning->text, "Link a social account to see your friends here");
    EXPECT_FALSE(Reachable("Next"));
    EXPECT_FALSE(Reachable("Back"));
    // Kept for the end of the test, where the same icon must have its unselected colour again.
    auto* icon = board->btnFriend->object().GetComponentInChildren<HandleIconFacebook>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->imgFacebook->color, icon->colorSlected);

    ASSERT_TRUE(SwitchTab("World"));
    EXPECT_EQ(RowNames().size(), 5u) << "the world board comes back as it was";
    EXPECT_EQ(board->txtWarning->object().ActiveSelf(), false);
    EXPECT_EQ(icon->imgFacebook->color, icon->colorUnslect);
}

// The server stops while the game waits for one answer, not before it asks: each screen says what failed and
// stays usable.
TEST_F(AccountTest, AServerThatStopsWhileARequestIsOnItsWayLeavesEveryScreenUsable) {
    // In the GetUserData case the last text only describes the outcome; the other two are compared
    // with what the screen shows.
    struct Case {
        const char* player;
        const char* held;
        const char* step; // what the player does to send it
        const char* says; // the start of what the screen then shows
    };
    // The cases share one backend, so Ann is already on the board when Bea opens it.
    const Case cases[] = {
        {"Ann", "GetLeaderboard", "switch to the country tab", "Retrieve country ranking information failed!"},
        {"Bea", "GetUserData", "open the board", "(the board, every flag the first country's)"},
        {"Cid", "UpdateUserTitleDisplayName", "save a name", "Saving failed. Error code: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The case before this one stopped the server, and StopServer() leaves the pointer empty.
        if (!server) StartServer();
        Launch(c.player);
        auto transport = std::make_unique<HeldTransport>(c.held, port);
        HeldTransport* held = transport.get();
        // Has to follow Launch(), which closes the run before it and shuts that run's client down.
        platform::backend::Client::Install(std::make_unique<platform::backend::Client>(std::move(transport)));
        // A failed ASSERT in here leaves only the lambda, and the case carries on.
        const auto stopWhileHeld = [&] {
            ASSERT_TRUE(Until([&] { return held->Entered(); })) << "the request went out";
            // Stopped before the release, so that the request finds no server once it is sent on.
            StopServer();
            held->Release();
        };
        // The world board uses GetLeaderboard too, so holding it from the start would block the
        // board from opening. That case arms later, just before the country tab; the others must
        // arm before the name is sent.
        if (std::string(c.held) != "GetLeaderboard") held->Arm();
        if (std::string(c.held) == "GetLeaderboard") {
            NameAndOpenBoard(c.player);
            held->Arm();
            ASSERT_TRUE(Tap("Country"));
            stopWhileHeld();
            ASSERT_TRUE(Until([] { return Screen<PopupNotification>() != nullptr; }));
            EXPECT_EQ(Screen<PopupNotification>()->MessageText().rfind(c.says, 0), 0u);
            EXPECT_FALSE(Screen<PopupLeaderboard>()->Busy());
            ASSERT_TRUE(Tap("Ok"));
            // The server is still stopped, so these rows come from what the tab loaded earlier.
            EXPECT_TRUE(SwitchTab("World")) << "the other tab still answers from what it holds";
            EXPECT_EQ(RowNames(), std::vector<std::string>{"Ann"});
        } else if (std::string(c.held) == "GetUserData") {
            SendName(c.player);
            stopWhileHeld();
            // No notification is expected: a failed flag lookup must not keep the board from
            // finishing.
            ASSERT_TRUE(Until([] { return Screen<PopupLeaderboard>() && !Screen<PopupLeaderboard>()->Busy(); }));
            const auto names = RowNames();
            const auto own = std::find(names.begin(), names.end(), c.player);
            ASSERT_NE(own, names.end()) << "a row whose flag could not be read still shows";
            // The place in RowNames() serves as the slot's index, which holds as long as the
            // visible slots come first.
            auto* row = Screen<PopupLeaderboard>()->rankSlots[static_cast<std::size_t>(own - names.begin())].Get();
            // An empty code yields the icon used when no country is known.
            EXPECT_EQ(row->imgCountry->sprite, Screen<PopupLeaderboard>()->countryCode->Get("").icon);
        } else {
            SendName(c.player);
            stopWhileHeld();
            ASSERT_TRUE(Until([&] { return Screen<PopupEnterName>()->Warning().rfind(c.says, 0) == 0; }));
            EXPECT_EQ(Screen<PopupLeaderboard>(), nullptr);
            Screen<PopupEnterName>()->ipfEnterName->Focus();
            // The refused name is still in the field, and one more letter makes it a different
            // name.
            ASSERT_FALSE(host->Type("a"));
            host->RunFrames(2);
            EXPECT_TRUE(Reachable("Ok")) << "once the name changes the player may try again";
        }
        EXPECT_EQ(Screen<game::PopupBlock>(), nullptr);
        EXPECT_TRUE(Tap("Close")) << "and leave";
        // Also shuts the client down, and with it the transport that held points to.
        Close();
    }
}

} // namespace
} // namespace test
