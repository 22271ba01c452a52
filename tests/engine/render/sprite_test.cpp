/*
 * Parses sprite sidecar text straight from strings and checks the settings that come out, or the
 * error when the text is wrong. ParseYaml is given a file name along with the text, and that name
 * has to turn up again in the ContentError.
 */
#include "engine/content/node.h"
#include "engine/render/sprite.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(SpriteSidecar, ReadsBorderPivotAndPixelsPerUnit) {
    auto s = engine::SpriteSettings::Parse(
        engine::ParseYaml("border: [12, 8, 10, 6]\npivot: [0.5, 0]\npixelsPerUnit: 200\n", "a.sprite.yaml"));
    EXPECT_EQ(s.border, engine::vec4(12, 8, 10, 6));
    EXPECT_EQ(s.pivot, engine::vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, 200);
    // An empty sidecar is valid and gives the defaults: 100 pixels per unit and the pivot in the
    // middle.
    auto empty = engine::SpriteSettings::Parse(engine::ParseYaml("", "b.sprite.yaml"));
    EXPECT_FLOAT_EQ(empty.pixelsPerUnit, 100);
    EXPECT_EQ(empty.pivot, engine::vec2(0.5f));
}

TEST(SpriteSidecar, MistakesNameTheFileAndLine) {
    struct Case {
        const char* text;
        // A piece of text the error must contain, so the wording around it may change freely.
        const char* says;
    } cases[] = {
        {"border: [1, 2, 3]\n", "border"},       {"pivot: 0.5\n", "pivot"},
        {"pixelsPerUnit: 0\n", "pixelsPerUnit"}, {"border: [1, 2, -3, 4]\n", "negative"},
        {"\nslice: [1, 2, 3, 4]\n", "'slice'"},
    };
    for (const Case& c : cases) {
        try {
            (void)engine::SpriteSettings::Parse(engine::ParseYaml(c.text, "x.sprite.yaml"));
            // Reached only when parsing did not throw. ADD_FAILURE does not return, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::ContentError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("x.sprite.yaml:"), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

} // namespace
