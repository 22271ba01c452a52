// Everything under content/ that the engine can load loads without a word in the log.
#include "engine/content/assets.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "play/display.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Lists the .yaml files under a content folder and its subfolders, as paths relative to the
// content root, the form that Templates::Load and LoadScene are given below. A folder that does
// not exist throws from the iterator, while one without .yaml files gives an empty list.
std::vector<std::string> ContentFiles(const std::string& folder) {
    std::vector<std::string> files;
    const auto root = engine::Assets::ContentRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
        if (entry.path().extension() == ".yaml")
            files.push_back(std::filesystem::relative(entry.path(), root).string());
    // Directory iteration has no promised order. Sorting keeps each file in the same batch from
    // run to run as long as the set of files is unchanged.
    std::sort(files.begin(), files.end());
    return files;
}

/// The templates in batches of a couple of dozen, so that the checks load them side by side.
struct Batch {
    // Becomes the last part of the test's name, so it must be unique and hold only characters that
    // gtest accepts there, such as the letters and digits of "levels2".
    std::string name;
    std::vector<std::string> files;
};
// gtest finds this through the namespace of Batch and prints the name with a failure, rather than
// the raw bytes of the struct.
void PrintTo(const Batch& batch, std::ostream* out) { *out << batch.name; }

// Cuts each folder's list into runs of 24 that never mix folders. With 50 files in levels, the
// batches are levels1 and levels2 with 24 files each and levels3 with the last 2; an empty folder
// adds none.
std::vector<Batch> TemplateBatches() {
    constexpr std::size_t kBatch = 24;
    std::vector<Batch> batches;
    for (const char* folder : {"prefabs", "levels", "screens"}) {
        const std::vector<std::string> files = ContentFiles(folder);
        // Starts at 0, 24, 48 and so on; the min below stops the last slice at the end of the
        // list.
        for (std::size_t at = 0; at < files.size(); at += kBatch)
            batches.push_back({folder + std::to_string(at / kBatch + 1),
                               {files.begin() + static_cast<std::ptrdiff_t>(at),
                                files.begin() + static_cast<std::ptrdiff_t>(std::min(files.size(), at + kBatch))}});
    }
    return batches;
}

class Templates : public ::testing::TestWithParam<Batch> {};

TEST_P(Templates, EveryOneLoadsAndRunsAFrameInSilence) {
    test::EnsureDisplay(540, 960);
    // The counts belong to the whole process, so they are zeroed here to leave out what earlier
    // tests logged.
    engine::Log::ResetCounts();
    // Each alone, as a level or screen is shown alone.
    for (const std::string& file : GetParam().files) {
        // Caught file by file, so that a template that throws is named and the rest of the batch
        // is still checked.
        try {
            engine::Instantiate(engine::Templates::Load(file));
            engine::World::Main().Frame(1 / 60.f);
        } catch (const std::exception& e) {
            ADD_FAILURE() << file << ": " << e.what();
        }
        // Stands outside the try, so that whatever a throwing template left in the world is gone
        // before the next one loads.
        engine::World::Main().Clear();
    }
    // The counts cover the whole batch: a failure here tells that some file logged, not which one.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_EQ(engine::Log::WarningCount(), 0);
    engine::World::Main().Clear();
    engine::Templates::Clear();
}

// TemplateBatches runs while gtest registers its tests, before any test body, so the content
// folder must be reachable by then.
INSTANTIATE_TEST_SUITE_P(Content, Templates, ::testing::ValuesIn(TemplateBatches()),
                         [](const ::testing::TestParamInfo<Batch>& info) { return info.param.name; });

TEST(Content, EverySceneLoads) {
    test::EnsureDisplay(540, 960);
    engine::Log::ResetCounts();
    // The scenes open as on a later launch: no first-start intro, which no cutscene plays yet.
    engine::Preferences::SetInt("DONE_INTRO_Intro", 1);
    for (const std::string& file : ContentFiles("scenes")) {
        try {
            engine::LoadScene(file);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // A throw becomes a failure here, so the checks and the cleanup below still run.
    try {
        EXPECT_GT(engine::Scenes::BuildCount(), 0) << "the build lists no scene";
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    // One frame after the last load; the scenes before it are loaded without a frame of their own.
    engine::World::Main().Frame(1 / 60.f);
    // Takes back the value set above, after the frame that may read it, so that later tests in
    // this process do not find it.
    engine::Preferences::DeleteKey("DONE_INTRO_Intro");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_EQ(engine::Log::WarningCount(), 0);
    engine::World::Main().Clear();
    engine::Scenes::Forget();
    engine::Templates::Clear();
}

// A screen made of the kit's templates, drawn so that it can be looked at beside the mock-ups.
TEST(Content, TheInterfaceKitTemplatesComposeAScreen) {
    test::EnsureDisplay(540, 960);
    engine::Log::ResetCounts();
    // The canvas's 1080 by 1920 is exactly twice the display's 540 by 960, so the shape matches
    // and nothing needs to be cropped. The wide buttons sit 440 apart across and 220 down, which
    // at 420 by 150 leaves gaps of 20 and 70.
    auto& screen = engine::Instantiate(engine::Templates::FromText(R"(name: KitScreen
children:
  - name: Camera
    position: [0, 0, -10]
    components: [{type: Camera, projection: Orthographic, orthographicSize: 9.6, clear: SolidColor, backgroundColor: "#7352c8"}]
  - name: Canvas
    rect: {sizeDelta: [1080, 1920]}
    components:
      - {type: Canvas, camera: "@Camera"}
      - {type: CanvasScaler, referenceResolution: [1080, 1920]}
    children:
      - template: prefabs/ui/coin_bar.yaml
        rect: {anchorMin: [0, 1], anchorMax: [0, 1], anchoredPosition: [230, -90]}
      - template: prefabs/ui/button_settings.yaml
        rect: {anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-100, -90]}
        children: [{template: prefabs/ui/badge.yaml}]
      - template: prefabs/ui/panel.yaml
        rect: {sizeDelta: [960, 1380], anchoredPosition: [0, -40]}
        patch: {"Title/Label": {Text: {text: Daily Rewards}}}
        children:
          - template: prefabs/ui/progress_bar.yaml
            rect: {anchoredPosition: [0, 420]}
          - template: prefabs/ui/toggle.yaml
            rect: {anchoredPosition: [0, 280]}
          - template: prefabs/ui/button_wide.yaml
            rect: {sizeDelta: [420, 150], anchoredPosition: [-220, 80]}
            patch: {Label: {Text: {text: Claim}}}
          - template: prefabs/ui/button_wide_gold.yaml
            rect: {sizeDelta: [420, 150], anchoredPosition: [220, 80]}
            patch: {Label: {Text: {text: Claim x2}}}
          - template: prefabs/ui/button_wide_rose.yaml
            rect: {sizeDelta: [420, 150], anchoredPosition: [-220, -140]}
          - template: prefabs/ui/button_wide_sky.yaml
            rect: {sizeDelta: [420, 150], anchoredPosition: [220, -140]}
          - template: prefabs/ui/button_wide_lilac.yaml
            rect: {sizeDelta: [420, 150], anchoredPosition: [-220, -360]}
          - template: prefabs/ui/button_wide_grey.yaml
            rect: {sizeDelta: [420, 150], anchoredPosition: [220, -360]}
      - template: prefabs/ui/button_close.yaml
        rect: {anchorMin: [1, 1], anchorMax: [1, 1], anchoredPosition: [-100, -260]}
)",
                                                                   "kit_screen.yaml"));
    for (int i = 0; i < 3; ++i)
        engine::World::Main().Frame(1 / 60.f);
    std::filesystem::create_directories("shots");
    engine::World::Main().SetDrawing(true);
    engine::RenderPipeline::DrawFrame(false);
    // Saves what the call above drew, so it must follow it. The picture is not compared with
    // anything; only a failed save fails here.
    EXPECT_TRUE(engine::Display::SaveShot("shots/ui_kit.png"));
    // Only errors count in this test; unlike in the two above, a warning does not fail it.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    screen.Destroy();
    engine::World::Main().Clear();
    engine::Templates::Clear();
}

} // namespace
