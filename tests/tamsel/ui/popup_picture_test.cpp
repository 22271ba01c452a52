/*
 * Draws a popup, then a second one over it, and saves three pictures of the stack for a person to
 * look at; the one thing asserted is the popup count. SetUp builds a temporary content root from
 * links to the real content plus two popup files made by PopupFile, then a camera, a scaled canvas
 * and a holder for the popups. The test body alternates Show, a run of fixed 1/60 s frames and a
 * capture, so the frame counts decide which moment of the motion each picture catches. World,
 * framework state and content root are global, and TearDown has to put them back.
 */
#include "engine/content/assets.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tamsel/core/data.h"
#include "tamsel/core/runtime.h"
#include "tamsel/tween/tween_manager.h"
#include "tamsel/ui/popup.h"

#include <fstream>

namespace popup_picture_test {

// SetUp writes a file for each of these two types, named after the type in snake case:
// PopupSettingsShown goes with popup_settings_shown.yaml.
class PopupSettingsShown final : public Tamsel::UI::UIPopup {};
class PopupRewardShown final : public Tamsel::UI::UIPopup {};
ENGINE_TYPE(PopupSettingsShown, Tamsel::UI::UIPopup)
ENGINE_TYPE(PopupRewardShown, Tamsel::UI::UIPopup)

// A dimmed screen and a kit panel with its title and close button.
std::string PopupFile(const std::string& type, const std::string& title, int width, int height) {
    // The type serves as object name, component type and uniqueId, so it must match a name
    // registered with ENGINE_TYPE. Width and height size the inner panel only, while the root and
    // the background stretch over the parent. The title goes between double quotes unescaped, so
    // it must not hold a quote.
    return "name: " + type + R"(
rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
components:
  - {type: Canvas, overrideSorting: true}
  - type: )" +
           type + R"(
    uniqueId: )" +
           type + R"(
    closeButtons: ['@Container/Panel/Close']
children:
  - name: Background
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    components: [{type: CanvasGroup}, {type: Image, color: "#2a103880"}]
  - name: Container
    rect: {sizeDelta: [1080, 1920]}
    components: [{type: CanvasGroup}]
    children:
      - template: prefabs/ui/panel.yaml
        name: Panel
        rect: {sizeDelta: [)" +
           std::to_string(width) + ", " + std::to_string(height) + R"(]}
        patch:
          "Title/Label": {Text: {text: ")" +
           title + R"("}}
        children:
          - template: prefabs/ui/button_close.yaml
            name: Close
            rect: {anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-40, -150]}
)";
}

class PopupPicture : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        previous = engine::Assets::ContentRoot();
        // The process id keeps test processes that run side by side out of each other's folder;
        // the removal below clears what an earlier run with the same id left.
        root = std::filesystem::temp_directory_path() / ("popup_picture_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "prefabs/popup");
        // Prefabs is skipped because it has to be a real folder here: through a link, the popup
        // files below would be written into the real content.
        for (const auto& entry : std::filesystem::directory_iterator(previous))
            if (entry.path().filename() != "prefabs")
                std::filesystem::create_directory_symlink(entry, root / entry.path().filename());
        // Prefabs is linked entry by entry instead, so that panel.yaml and button_close.yaml are
        // still found under ui. An entry called popup in the real folder would clash with the one
        // created above and throw.
        for (const auto& entry : std::filesystem::directory_iterator(previous / "prefabs"))
            std::filesystem::create_directory_symlink(entry, root / "prefabs" / entry.path().filename());
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the content root is switched to it.
        std::ofstream(root / "prefabs/popup/popup_settings_shown.yaml")
            << PopupFile("PopupSettingsShown", "Settings", 960, 1300);
        std::ofstream(root / "prefabs/popup/popup_reward_shown.yaml")
            << PopupFile("PopupRewardShown", "Reward", 820, 900);
        engine::Assets::SetContentRoot(root);

        auto& camObject = engine::World::Main().Create("InterfaceCamera");
        camObject.transform().SetPosition({0, 0, -10});
        auto& camera = camObject.AddComponent<engine::Camera>();
        // This is half the view height, so the camera sees 19.2 units from top to bottom.
        camera.orthographicSize = 9.6f;
        camera.backgroundColor = engine::Color::Rgb8(0xB7, 0x9C, 0xFF);
        auto& o = engine::World::Main().Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        o.AddComponent<engine::CanvasScaler>();
        auto& canvas = o.AddComponent<engine::Canvas>();
        canvas.camera = engine::Handle<engine::Camera>(&camera);
        canvas.Refresh();
        auto& holder =
            engine::World::Main().Create("Popups", &o.transform(), std::make_unique<engine::RectTransform>());
        // Anchors at opposite corners with no size delta make the holder as large as the canvas,
        // which the stretched popup roots then fill.
        engine::RectOf(holder)->SetAnchorMin({0, 0});
        engine::RectOf(holder)->SetAnchorMax({1, 1});
        engine::RectOf(holder)->SetSizeDelta({0, 0});
        holder.AddComponent<Tamsel::UI::PopupRootHolder>();
        Tamsel::Data::SetPersistentDataPath(root);
        Tamsel::Runtime::AutoInitialize();
        Tamsel::UI::Popup::Initialize();
    }
    void TearDown() override {
        // The objects go first, while the framework state they may use still stands. The content
        // root is restored before its folder is deleted, and remove_all deletes the links
        // themselves, not the content they point to.
        engine::World::Main().Clear();
        Tamsel::UI::Popup::ResetForTests();
        Tamsel::Runtime::ResetForTests();
        Tamsel::Data::ResetForTests();
        Tamsel::TweenManager::ResetForTests();
        engine::Routines::Reset();
        engine::Assets::SetContentRoot(previous);
        std::filesystem::remove_all(root);
        RenderTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::World::Main().Frame(1 / 60.f);
    }
    std::filesystem::path previous, root;
};

TEST_F(PopupPicture, ASecondPopupGrowsOverTheFirstAndDimsIt) {
    Tamsel::UI::Popup::Show<PopupSettingsShown>();
    Frames(20);
    engine::Display::CaptureFrame().SavePng(OutputPath("popup_one.png"));
    Tamsel::UI::Popup::Show<PopupRewardShown>();
    // Eight frames are 0.13 s, which catches the second popup partway through its opening; the 12
    // after the capture bring it to the same 20 frames the first one had.
    Frames(8);
    engine::Display::CaptureFrame().SavePng(OutputPath("popup_growing.png"));
    Frames(12);
    engine::Display::CaptureFrame().SavePng(OutputPath("popup_two.png"));
    EXPECT_EQ(Tamsel::UI::Popup::Count(), 2u);
}

} // namespace popup_picture_test
