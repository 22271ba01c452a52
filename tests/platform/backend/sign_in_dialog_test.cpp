// The account dialog of the game-services sign-in, drawn and pressed as a player would.
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/backend/sign_in_dialog.h"

namespace {

using platform::backend::GamesSignIn;
using platform::backend::SignInDialog;

// The tests reach the dialog through the scene by object path and press its buttons by raising
// their click events.
class SignInDialogTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Gives the captured frame a camera and a plain background, as no game scene is loaded
        // here.
        auto& backdrop = engine::World::Main().Create("GameCamera");
        backdrop.transform().SetPosition({0, 0, -10});
        auto& camera = backdrop.AddComponent<engine::Camera>();
        camera.orthographicSize = 9.6f;
        camera.backgroundColor = engine::Color::Rgb8(0xB7, 0x9C, 0xFF);
    }
    // Returns null when the dialog is not in the scene, the path leads nowhere or the object lacks
    // the component.
    template <class T> static T* Part(const std::string& path) {
        auto* root = engine::World::Main().FindObject("SignInDialog");
        if (!root) return nullptr;
        auto* t = root->transform().Find(path);
        return t ? t->object().GetComponent<T>() : nullptr;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::World::Main().Frame(1 / 60.f);
    }
};

TEST_F(SignInDialogTest, ThePlayerTypesANameAndAHiddenPasswordAndSignsIn) {
    // The outer optional tells whether the callback ran at all, the inner one whether the player
    // made a choice or cancelled.
    std::optional<std::optional<GamesSignIn::Choice>> answered;
    SignInDialog::Show("Invalid account name or password", [&](auto choice) { answered = choice; });
    Frames(2);
    auto* name = Part<engine::InputField>("SignInCanvas/Card/Name");
    auto* password = Part<engine::InputField>("SignInCanvas/Card/Password");
    auto* signIn = Part<engine::Button>("SignInCanvas/Card/SignIn");
    ASSERT_TRUE(name && password && signIn);
    name->SetValue("Mia");
    password->SetValue("tulip-42");
    Frames(2);
    // One asterisk for each of the 8 characters of "tulip-42". Only the drawn text is masked: the
    // answer below carries the real password.
    EXPECT_EQ(Part<engine::Text>("SignInCanvas/Card/Password/Text")->text, "********");
    EXPECT_EQ(Part<engine::Text>("SignInCanvas/Card/Problem")->text, "Invalid account name or password");
    engine::Display::CaptureFrame().SavePng(OutputPath("sign_in_dialog.png"));

    signIn->clicked.Raise();
    Frames(1);
    // Both layers are checked before the choice is read through them.
    ASSERT_TRUE(answered && *answered);
    EXPECT_EQ((*answered)->accountName, "Mia");
    EXPECT_EQ((*answered)->password, "tulip-42");
    // The SignIn button asks for an existing account; making a new one has its own Create button.
    EXPECT_FALSE((*answered)->create);
    EXPECT_FALSE(SignInDialog::IsShowing());
}

TEST_F(SignInDialogTest, EmptyFieldsAskAgainAndTheCloseButtonCancels) {
    std::optional<std::optional<GamesSignIn::Choice>> answered;
    SignInDialog::Show("", [&](auto choice) { answered = choice; });
    Frames(1);
    // The dialog opened without a problem text and nothing was typed. The press must set a text
    // itself and leave the callback uncalled.
    Part<engine::Button>("SignInCanvas/Card/Create")->clicked.Raise();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(Part<engine::Text>("SignInCanvas/Card/Problem")->text.empty());
    Part<engine::Button>("SignInCanvas/Card/Cancel")->clicked.Raise();
    Frames(1);
    ASSERT_TRUE(answered);
    // The callback ran, but with an empty choice, which is how cancelling is reported.
    EXPECT_FALSE(*answered);
}

} // namespace
