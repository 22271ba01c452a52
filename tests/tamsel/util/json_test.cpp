/*
 * Checks how C++ values turn into JSON nodes and how malformed text is handled. The conversion is
 * chosen by the kind of value, and for the math types also by whether the value stands alone or
 * inside a collection. Expected nodes are mostly parsed from literals, and number comparison
 * ignores whether a literal was written as 1 or 1.0.
 */
#include "engine/content/codec.h"
#include "tamsel/fixture.h"
#include "tamsel/util/json.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

enum class JsonTestMood { Calm, Angry };
ENGINE_ENUM(JsonTestMood, Calm, Angry)

using nlohmann::json;
namespace JSON = Tamsel::JSON;

// A type with its own ToJSONNode member is converted through that member.
struct Badge {
    int level = 2;
    [[nodiscard]] json ToJSONNode() const { return json{{"level", level}}; }
};

TEST(JsonTest, ValuesBecomeNodesByKind) {
    // This is 2^53 + 1, the first whole number a double cannot hold, so it is written as text to
    // keep its last digit.
    EXPECT_TRUE(JSON::ToJSONNode(std::int64_t{9007199254740993}).is_string());
    EXPECT_EQ(JSON::ToJSONNode(std::int64_t{9007199254740993}), "9007199254740993");
    EXPECT_TRUE(JSON::ToJSONNode(7).is_number());
    EXPECT_EQ(JSON::ToJSONNode(JsonTestMood::Angry), "Angry");
    EXPECT_EQ(JSON::ToJSONNode('c'), "c");
    EXPECT_EQ(JSON::ToJSONNode(Badge{}), (json{{"level", 2}}));
    // An empty optional keeps its place in the array as null.
    const std::vector<std::optional<std::string>> mixed{std::nullopt, "x"};
    EXPECT_EQ(JSON::ToJSONNode(mixed), json::parse(R"([null, "x"])"));
    const std::vector<json> nodes{json(nullptr), json(true), json("t")};
    EXPECT_EQ(JSON::ToJSONNode(nodes), json::parse(R"([null, true, "t"])"));
    const std::map<int, float> byNumber{{3, 0.5f}, {10, 1}};
    // JSON object keys must be strings, so the numeric keys are written as text.
    EXPECT_EQ(JSON::ToJSONNode(byNumber), json::parse(R"({"3": 0.5, "10": 1.0})"));
    EXPECT_EQ(JSON::Serialize(std::map<std::string, bool>{{"on", true}}), R"({"on":true})");
}

TEST(JsonTest, TypedMathValuesAreObjectsButArraysInsideCollections) {
    EXPECT_EQ(JSON::ToJSONNode(engine::vec2(1, 2)), json::parse(R"({"x": 1.0, "y": 2.0})"));
    EXPECT_EQ(JSON::ToJSONNode(engine::vec2(1, 2), true), json::parse("[1.0, 2.0]"));
    // Inside a collection the compact array form is used without passing the flag.
    EXPECT_EQ(JSON::ToJSONNode(std::vector<engine::vec2>{{1, 2}}), json::parse("[[1.0, 2.0]]"));
    EXPECT_EQ(JSON::ToJSONNode(engine::Rect{1, 2, 3, 4}), json::parse(R"({"x":1,"y":2,"width":3,"height":4})"));
    EXPECT_EQ(JSON::ToJSONNode(engine::Color(1, 0, 0, 1)), json::parse(R"({"r":1,"g":0,"b":0,"a":1})"));
    // The matrix is flattened to 16 entries, not nested as four columns.
    EXPECT_EQ(JSON::ToJSONNode(engine::mat4(1)).size(), 16u);
}

class JsonParse : public tamsel_test::FrameworkTest {};

TEST_F(JsonParse, MalformedTextIsRefusedAndLogged) {
    json out = 5;
    EXPECT_TRUE(JSON::TryParse(R"({"a": [1, 2]})", out));
    EXPECT_EQ(out["a"][1], 2);
    expectedErrors = 1;
    EXPECT_FALSE(JSON::TryParse("{oops", out));
    // A failed parse overwrites the earlier result with null, so callers cannot keep an old value
    // by passing it in.
    EXPECT_TRUE(out.is_null());
    EXPECT_THROW((void)JSON::Parse("{oops"), json::parse_error);
    EXPECT_FLOAT_EQ(Tamsel::Paint::Blue.a, 0.27f);
}

} // namespace
