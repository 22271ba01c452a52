// The engine's showcase scene, written only in YAML, run headless and drawn at three window sizes.
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "play/display.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A fixed step, so the frame counts below are exact times: 30 frames are half a second, whatever
// the speed of the machine.
constexpr float kFrame = 1.0f / 60.0f;

/// The one thing the scene cannot say in content: a tap on the bar takes it away, as a pin would go.
class TapToRemove : public engine::Component {
public:
    // Paired with OnDisable, so a bar that is switched off does not go on listening for taps.
    void OnEnable() override { engine::Input::fingerDown.Subscribe(this, &TapToRemove::OnFingerDown); }
    void OnDisable() override { engine::Input::fingerDown.Unsubscribe(this, &TapToRemove::OnFingerDown); }
    void OnFingerDown(const engine::Finger& finger) {
        engine::Camera* camera = engine::Camera::Main();
        // A finger that went down on the interface is ignored, so the tap on the text field later
        // cannot reach through to the bar.
        if (!camera || finger.startedOverInterface) return;
        engine::Ray ray = camera->ScreenPointToRay(finger.screenPosition);
        engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(ray.origin, ray.direction);
        // The hit is tested before its collider is used, and only a hit on this very object
        // counts; a tap on anything else leaves the bar in place.
        if (hit && &hit.collider->object() == &object()) object().SetActive(false);
    }
};

// PP_TEST_DIR fixes the path, so the working directory does not matter. A file that cannot be
// opened gives an empty string and no error at this point.
std::string ReadFixture() {
    std::ifstream in(std::filesystem::path(PP_TEST_DIR) / "play/fixtures/showcase.yaml");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Frames(int n) {
    for (int i = 0; i < n; ++i)
        engine::World::Main().Frame(kFrame);
}

void Shot(const std::string& name) {
    std::filesystem::create_directories("shots");
    // Drawing is on for this one picture only; the frames between pictures run without it.
    engine::World::Main().SetDrawing(true);
    engine::RenderPipeline::DrawFrame(false);
    engine::World::Main().SetDrawing(false);
    EXPECT_TRUE(engine::Display::SaveShot("shots/" + name + ".png"));
}

int DropsBelow(engine::Object& root, float y) {
    int n = 0;
    // Looks only at the direct children of Level. A height above all the water, such as 100, makes
    // it count every drop.
    for (engine::Transform* child : root.transform().Find("Level")->Children())
        if (child->object().Name() == "Drop" && child->Position().y < y) ++n;
    return n;
}

engine::vec2 ScreenOf(engine::vec3 world) {
    engine::vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Searches depth first from the root itself and gives the first match, or null. It serves for a
// bone whose path down the skeleton is not spelled out.
engine::Transform* FindDeep(engine::Transform& root, std::string_view name) {
    if (root.object().Name() == name) return &root;
    for (engine::Transform* child : root.Children())
        if (engine::Transform* found = FindDeep(*child, name)) return found;
    return nullptr;
}

// Press and release get a frame each, so the game sees the finger down before it sees it up.
void Tap(engine::vec2 screen) {
    engine::Input::Press(0, screen);
    Frames(1);
    engine::Input::Release(0);
    Frames(1);
}

TEST(Showcase, TheBarHoldsTheWaterUntilTappedThenItPoursThroughTheTube) {
    engine::Log::ResetCounts();
    // The scene's cameras and the later conversions to screen positions depend on the window size,
    // so the display comes before the scene.
    test::EnsureDisplay(540, 960);
    engine::World::Main().SetDrawing(false);

    engine::Object& scene = engine::Instantiate(engine::Templates::FromText(ReadFixture(), "showcase.yaml"));
    engine::Object& bar = scene.transform().Find("Level/Bar")->object();
    bar.AddComponent<TapToRemove>();
    const int drops = DropsBelow(scene, 100);
    ASSERT_EQ(drops, 42);

    // She plays her idle: her hands move between two moments of it.
    engine::Transform* hand = FindDeep(*scene.transform().Find("Woman"), "hand.L");
    ASSERT_NE(hand, nullptr);
    Frames(30);
    engine::vec3 before = hand->Position();
    Frames(30);
    EXPECT_GT(glm::distance(before, hand->Position()), 0.005f) << "the woman stands still";

    Frames(30);
    // By now 90 frames, a second and a half, have run with the bar in place, time enough for a
    // leak to show.
    EXPECT_EQ(DropsBelow(scene, 3.8f), 0) << "the bar lets water through";
    Shot("showcase_540x960_held");

    Tap(ScreenOf(bar.transform().Position()));
    EXPECT_FALSE(bar.ActiveSelf()) << "the tap missed the bar";
    Frames(45);
    Shot("showcase_540x960_pouring");
    Frames(240);
    // Whole-number arithmetic: 42 * 3 / 4 is 31, so at least 32 drops must have arrived. A few may
    // stay behind in the tube or splash out.
    EXPECT_GT(DropsBelow(scene, -3.f), drops * 3 / 4) << "the water did not reach the cup";
    Shot("showcase_540x960_poured");

    // The text field takes a name.
    engine::Object& field = scene.transform().Find("Canvas/Panel/Name")->object();
    // The field is drawn by the interface camera, so ScreenOf, which uses the main one, would give
    // the wrong place to tap.
    engine::Camera& ui = *scene.transform().Find("InterfaceCamera")->object().GetComponent<engine::Camera>();
    engine::vec3 centre = ui.WorldToScreenPoint(field.transform().Position());
    Tap({centre.x, centre.y});
    engine::Input::Type("Ann");
    Frames(2);
    EXPECT_EQ(field.transform().Find("Text")->object().GetComponent<engine::Text>()->text, "Ann");

    // The scene stays alive while the window changes, so this also tries the layout's answer to a
    // resize; three frames let it settle before each picture.
    for (engine::ivec2 size : {engine::ivec2{1080, 1920}, engine::ivec2{768, 1024}}) {
        engine::Display::SetSize(size.x, size.y);
        Frames(3);
        Shot(fmt::format("showcase_{}x{}", size.x, size.y));
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // The world and the templates are shared by the whole process, so they are emptied for
    // whichever test runs next.
    engine::World::Main().Clear();
    engine::Templates::Clear();
}

} // namespace
