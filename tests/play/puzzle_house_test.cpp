// A puzzle level's house is drawn by a camera of its own: on every phone its storeys' floor lines must land on
// screen where the level's own floors do, or the rooms look out of line with what the woman walks on; and the
// house shows whole between the screen's sides, at the size it was drawn for wherever that fits.
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/elements/wall_tube.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "level_play.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

/// A level with all three storeys' floors.
constexpr int kThreeFloors = 90;

struct FloorLine {
    float world;   // the level's floor, at its middle
    float picture; // the house picture's floor line, as a share of its height from the top
};

// Where the house pictures draw their floor lines (rows 351, 599 and 846 of 990).
constexpr FloorLine kFloors[] = {{3.0f, 351.0f / 990}, {-2.5f, 599.0f / 990}, {-8.0f, 846.0f / 990}};
/// How far apart on screen a floor and the picture's line may be before the eye sees it.
constexpr float kPixels = 1.5f;
/// The flat camera's height the houses are drawn for.
constexpr float kDrawnFor = 11;

class PuzzleHouse : public test::PhonePlay {};

TEST_P(PuzzleHouse, FloorLinesLieBehindTheLevelsFloors) {
    PlayLevel(kThreeFloors);
    const auto* level = engine::World::Main().FindObjectOfType<game::LevelPuzzle>();
    ASSERT_NE(level, nullptr);
    const engine::Camera& play = *level->camDefault.Get();
    const engine::Transform* houseCamera = level->transform().Find("HouseCamera");
    const engine::Transform* house = level->transform().Find("House");
    ASSERT_TRUE(houseCamera && house);
    const auto& drawn = *house->object().GetComponent<engine::SpriteRenderer>();
    const auto& camera = *houseCamera->object().GetComponent<engine::Camera>();
    for (const FloorLine& floor : kFloors) {
        const engine::vec3 line = house->TransformPoint({0, drawn.size.y * (0.5f - floor.picture), 0});
        const float pictureY = camera.WorldToScreenPoint(line).y;
        const float floorY = play.WorldToScreenPoint({0, floor.world, 0}).y;
        EXPECT_LT(std::abs(pictureY - floorY), kPixels) << "the floor at y " << floor.world;
    }
}

TEST_P(PuzzleHouse, BothOuterWallsShowAndAWidePhoneSeesTheHouseAtItsDrawnSize) {
    PlayLevel(kThreeFloors);
    const auto* level = engine::World::Main().FindObjectOfType<game::LevelPuzzle>();
    ASSERT_NE(level, nullptr);
    const engine::Camera& play = *level->camDefault.Get();
    const auto& house = *level->transform().Find("House")->object().GetComponent<engine::SpriteRenderer>();
    const auto& houseCamera = *level->transform().Find("HouseCamera")->object().GetComponent<engine::Camera>();
    const engine::Rect view = play.PixelRect();
    // The outermost walls' outer faces, and the house picture's edges, at the middle storey.
    float outer = 0;
    for (const game::WallTube* wall : engine::World::Main().FindObjectsOfType<game::WallTube>())
        for (const engine::vec2 p : wall->points)
            outer = std::max(outer, std::abs(wall->transform().TransformPoint({p, 0}).x) + wall->width / 2);
    ASSERT_GT(outer, 5.0f) << "the level has its outer walls";
    for (const float side : {-1.0f, 1.0f}) {
        const float face = play.WorldToScreenPoint({side * outer, 0, 0}).x;
        const float edge =
            houseCamera.WorldToScreenPoint(house.transform().TransformPoint({side * house.size.x / 2, 0, 0})).x;
        for (const float x : {face, edge}) {
            EXPECT_GE(x, view.x) << "the house runs off the left";
            EXPECT_LE(x, view.x + view.width) << "the house runs off the right";
        }
    }
    EXPECT_FLOAT_EQ(houseCamera.orthographicSize, play.orthographicSize) << "the house and the level are seen alike";
    EXPECT_FLOAT_EQ(level->camPlayer->orthographicSize, play.orthographicSize) << "and filmed alike at the result";
    if (GetParam().width >= 540) {
        EXPECT_FLOAT_EQ(play.orthographicSize, kDrawnFor) << "a wide phone shrinks the house";
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, PuzzleHouse,
                         ::testing::Values(test::Phone{442, 960}, test::Phone{540, 960}, test::Phone{720, 960}),
                         test::PhoneName);

} // namespace
