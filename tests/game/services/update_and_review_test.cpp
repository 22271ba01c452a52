/*
 * Drives the update prompt and the in-app review through their outside answers, using a local HTTP
 * server as the translator and the platform's service dialog as the review window. SetUp builds
 * the prompt's spinner, text and toggle by hand; ShownText then shows the prompt and steps frames
 * until its text becomes active. The review test steps frames in the same way between asking and
 * looking, because results arrive over later frames. Opened store pages are read back from the
 * journal.
 */
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/screens/home/popup_update.h"
#include "game/services/review/in_app_review_controller.h"
#include "game/services/services_fixture.h"
#include "platform/device/device.h"
#include "platform/dialogs/service_dialog.h"
#include "platform/review/review.h"
#include "support/local_server.h"

#include <chrono>
#include <gmock/gmock.h>
#include <thread>

namespace game {
namespace {

/// The update prompt of the flow's fixture, given what it shows and the toggle that keeps it away.
class UpdateAndReviewTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Open(1);
        prompt = Popups().Get<PopupUpdate>();
        auto& world = engine::World::Main();
        // Bare objects parented to the prompt stand for the parts it reads through its fields, and
        // they must be in place before it is first shown.
        auto& loading = world.Create("Loading", &prompt->transform());
        auto& content = world.Create("Content", &prompt->transform());
        auto& toggle = world.Create("Toggle", &prompt->transform());
        prompt->loadingImageGo = &loading;
        prompt->textContent = &content.AddComponent<engine::Text>();
        prompt->showToggle = &toggle.AddComponent<engine::Toggle>();
        Data::SetAndroidContentUpdate("New rooms");
    }
    void TearDown() override {
        // Availability is static state that the review test switches off; restoring it here covers
        // a test that stopped early at an ASSERT.
        platform::Review::SetAvailable(true);
        ServicesTest::TearDown();
    }
    /// Shows the prompt and waits for its text; the translation may come from a server thread.
    std::string ShownText() {
        Popups().Show<PopupUpdate>();
        // Each round sleeps 2 ms and runs one frame, so the wait gives up after 300 rounds, a
        // little over 0.6 s, and the checks that follow then report the failure.
        for (int i = 0; i < 300 && !prompt->textContent->object().ActiveSelf(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        EXPECT_FALSE(prompt->loadingImageGo->ActiveSelf()) << "the spinner must go";
        return prompt->textContent->text;
    }
    void TranslateThrough(const test_support::LocalServer& server) {
        platform::ServiceSettings settings;
        settings.translateAddress = server.Url("/");
        platform::Services::Use(settings);
    }
    PopupUpdate* prompt = nullptr;
};

// A good answer is a nested array whose pieces are joined in order: "Nuove " and "stanze" give
// "Nuove stanze". An error status, a body that is not JSON and JSON of another shape all leave the
// original text on show.
TEST_F(UpdateAndReviewTest, TheTranslationIsShownOrTheTextItselfWhenTheAnswerIsUnreadable) {
    struct Case {
        int status;
        const char* body;
        const char* shown;
    };
    for (const Case c : {Case{200, R"([[["Nuove ","New "],["stanze","rooms"]],null,"en"])", "Nuove stanze"},
                         Case{500, "oops", "New rooms"}, Case{200, "<html>not json</html>", "New rooms"},
                         Case{200, R"({"not": "an array"})", "New rooms"}}) {
        // Declared before the server so that it is destroyed after it; the handler writes to it by
        // reference from the server's side.
        std::string query;
        test_support::LocalServer server([&](httplib::Server& s) {
            s.Get("/translate_a/single", [&](const httplib::Request& request, httplib::Response& response) {
                query = request.get_param_value("q") + "|" + request.get_param_value("sl");
                response.status = c.status;
                response.set_content(c.body, "application/json");
            });
        });
        TranslateThrough(server);
        EXPECT_EQ(ShownText(), c.shown) << c.status << " " << c.body;
        // Proves that the prompt really asked, which the fallback cases could not show by their
        // text, and that the source language is left to detection.
        EXPECT_EQ(query, "New rooms|auto");
        // The next case has to show the prompt afresh with its own server.
        prompt->Hide();
    }
}

TEST_F(UpdateAndReviewTest, ShowingThePromptKeepsItAwayUnlessTheToggleIsTurnedOff) {
    EXPECT_EQ(ShownText(), "New rooms") << "answered here, the text stays as it is";
    EXPECT_TRUE(Flow().dontShowPopupUpdate);
    // SetUp attaches no listener to the toggle, so the handler is called directly after the state
    // changes.
    prompt->showToggle->SetIsOn(false, false);
    prompt->OnToggleChanged();
    EXPECT_FALSE(Flow().dontShowPopupUpdate);
}

TEST_F(UpdateAndReviewTest, AReviewThatCannotRunOpensTheStorePageInstead) {
    platform::Device::SetOpener(""); // opened addresses are only logged and journaled
    auto& review = engine::World::Main().Create("Review").AddComponent<InAppReviewController>();
    review.storeAddress = "https://store.example/";
    // The controller requests its review information over the first frames, before anyone calls
    // Review.
    Frames(30);
    EXPECT_TRUE(review.HasReviewInfo()) << "asked for in advance";
    review.Review();
    Frames(30);
    // While reviews are available the dialog opens. Declining it still counts as a launch, so the
    // information is gone and no store page opens.
    ASSERT_NE(platform::ServiceDialog::Current(), nullptr);
    platform::ServiceDialog::Current()->Decline();
    Frames(2);
    EXPECT_FALSE(review.HasReviewInfo()) << "each launch uses the information up";
    EXPECT_THAT(platform::Journal::Read("browser"), ::testing::IsEmpty());

    // With reviews off and the earlier information used up, the same call must leave no dialog and
    // journal exactly one opened page.
    platform::Review::SetAvailable(false);
    review.Review();
    Frames(30);
    EXPECT_EQ(platform::ServiceDialog::Current(), nullptr);
    const auto opened = platform::Journal::Read("browser");
    ASSERT_EQ(opened.size(), 1u);
    // The configured address ends in a slash and the opened one has a single slash before the
    // path.
    EXPECT_EQ(opened[0]["address"], "https://store.example/store/apps/details?id=pinpolish");
}

} // namespace
} // namespace game
