/*
 * Builds one small picture in memory and asks OpaqueCells whether ranges of it are free of any
 * clear pixel. Each Case is one question with its expected answer, and the tests need neither a
 * display nor a file. The answer is given per cell, so a single pixel that is not fully opaque
 * spoils its whole cell.
 */
#include "engine/render/opaque_cells.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace {

// A 96x96 picture, six cells of 16 pixels a side, opaque but for a clear border two pixels wide and one pixel
// part clear at (56, 56), in the fourth cell across and down.
engine::PixelImage Picture() {
    constexpr int kSide = 96;
    engine::PixelImage image;
    image.width = image.height = kSide;
    image.pixels.assign(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (x < 2 || y < 2 || x >= kSide - 2 || y >= kSide - 2) image.pixels[(y * kSide + x) * 4 + 3] = 0;
    // Alpha 254 is one step short of opaque, so this fails a check that lets nearly opaque pixels
    // pass. 56 / 16 = 3.5 puts it in cell 3, counted from 0.
    image.pixels[(56 * kSide + 56) * 4 + 3] = 254;
    return image;
}

struct Case {
    const char* name;
    engine::vec2 uvMin, uvMax;
    float reach;
    bool opaque;
};

class OpaqueCellsRead : public ::testing::TestWithParam<Case> {};

TEST_P(OpaqueCellsRead, AnswerForEveryCellTheRangeAndItsReachTouch) {
    const Case& c = GetParam();
    EXPECT_EQ(engine::OpaqueCells(Picture()).Opaque(c.uvMin, c.uvMax, c.reach), c.opaque);
}

// On 96 pixels, 0.2 to 0.45 covers pixels 19.2 to 43.2, cells 1 and 2, which are opaque. A reach
// of 4 pixels goes down to 15.2, in border cell 0; 0.6 gives 57.6, in cell 3 with the part clear
// pixel. The last case would be true if 1.2 wrapped round to 0.2, so it pins clamping to the edge.
INSTANTIATE_TEST_SUITE_P(Pictures, OpaqueCellsRead,
                         ::testing::Values(Case{"TheWholePicture", {0, 0}, {1, 1}, 0, false},
                                           Case{"InsideTheBorderCells", {0.2f, 0.2f}, {0.45f, 0.45f}, 0, true},
                                           Case{"TheSameRangeGivenBackwards", {0.45f, 0.45f}, {0.2f, 0.2f}, 0, true},
                                           Case{"ReachingIntoTheBorderCells", {0.2f, 0.2f}, {0.45f, 0.45f}, 4, false},
                                           Case{"OverThePixelPartClear", {0.2f, 0.2f}, {0.6f, 0.6f}, 0, false},
                                           Case{"PastTheEdgeReadsTheClearEdge", {1.2f, 0.3f}, {1.4f, 0.45f}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpaqueCells, NothingIsOpaqueUntilAPictureWasLookedAt) {
    EXPECT_FALSE(engine::OpaqueCells().Opaque({0.4f, 0.4f}, {0.5f, 0.5f}, 0));
    engine::PixelImage empty;
    EXPECT_FALSE(engine::OpaqueCells(empty).Opaque({0.4f, 0.4f}, {0.5f, 0.5f}, 0));
}

} // namespace
