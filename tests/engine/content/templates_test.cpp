#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

enum class Flavour { Plain, Sweet, Sour };
ENGINE_ENUM(Flavour, Plain, Sweet, Sour)

struct Reward {
    int coins = 0;
    std::string name;
    static void Describe(engine::Type<Reward>& type) {
        type.Field("coins", &Reward::coins).Field("name", &Reward::name);
    }
};
ENGINE_TYPE(Reward)

/// A struct may have a field named "type"; only elsewhere does the key name the kind of thing.
struct Sticker {
    Flavour type = Flavour::Plain;
    static void Describe(engine::Type<Sticker>& type) { type.Field("type", &Sticker::type); }
};
ENGINE_TYPE(Sticker)

class Gift : public engine::Component {
public:
    float weight = 1;
    Flavour flavour = Flavour::Plain;
    std::vector<Reward> rewards;
    std::vector<Sticker> stickers;
    engine::Handle<engine::Transform> lid;
    engine::Handle<Gift> partner;
    int opened = 0;
    void Open() { ++opened; }
    static void Describe(engine::Type<Gift>& type) {
        type.Field("weight", &Gift::weight)
            .Field("flavour", &Gift::flavour)
            .Field("rewards", &Gift::rewards)
            .Field("stickers", &Gift::stickers)
            .Field("lid", &Gift::lid)
            .Field("partner", &Gift::partner)
            .Method("Open", &Gift::Open);
    }
};
ENGINE_TYPE(Gift)

class Clicker : public engine::Component {
public:
    engine::Callback onClick;
    static void Describe(engine::Type<Clicker>& type) { type.Field("onClick", &Clicker::onClick); }
};
ENGINE_TYPE(Clicker)

using TemplatesTest = test::EngineTest;

constexpr const char* kBox = R"(name: Box
components:
  - type: Gift
    weight: 2.5
    flavour: Sweet
    rewards: [{coins: 10, name: first}, {coins: 20}]
    stickers: [{type: Sour}]
    lid: "@Lid"
    partner: "@Lid/Inner"
children:
  - name: Lid
    position: [0, 1, 0]
    children:
      - name: Inner
        components: [{type: Gift}]
  - name: Press
    components:
      - type: Clicker
        onClick: "@:Gift.Open"
)";

TEST_F(TemplatesTest, FieldsReferencesAndBindingsAreReadAndRemappedInACopy) {
    auto& tmpl = engine::Templates::FromText(kBox, "box.yaml");
    auto& copy = engine::Instantiate(tmpl);
    auto* gift = copy.GetComponent<Gift>();
    ASSERT_NE(gift, nullptr);
    EXPECT_FLOAT_EQ(gift->weight, 2.5f);
    EXPECT_EQ(gift->flavour, Flavour::Sweet);
    ASSERT_EQ(gift->rewards.size(), 2u);
    EXPECT_EQ(gift->rewards[0].name, "first");
    EXPECT_EQ(gift->rewards[1].coins, 20);
    ASSERT_EQ(gift->stickers.size(), 1u);
    EXPECT_EQ(gift->stickers[0].type, Flavour::Sour);
    EXPECT_EQ(gift->lid.Get(), copy.transform().Find("Lid"));
    EXPECT_EQ(gift->partner.Get(), copy.transform().Find("Lid/Inner")->object().GetComponent<Gift>());
    copy.transform().Find("Press")->object().GetComponent<Clicker>()->onClick.Invoke();
    EXPECT_EQ(gift->opened, 1);
    EXPECT_EQ(tmpl.GetComponent<Gift>()->opened, 0);
}

TEST_F(TemplatesTest, AReleasedTemplateIsBuiltAgainWhenAskedAndItsCopiesLiveOn) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("pp_templates_release_" + std::to_string(::getpid()));
    fs::create_directories(root / "levels");
    std::ofstream(root / "levels" / "box.yaml") << kBox;
    const fs::path before = engine::Assets::ContentRoot();
    engine::Assets::SetContentRoot(root);

    engine::Object& first = engine::Templates::Load("levels/box.yaml");
    const engine::Handle<engine::Object> firstHandle(&first);
    engine::Object& copy = engine::Instantiate(first);
    EXPECT_EQ(&engine::Templates::Load("levels/box.yaml"), &first) << "kept until released";

    engine::Templates::Release("levels/box.yaml");
    engine::Templates::Release("levels/never_loaded.yaml");
    Frames(1);
    EXPECT_FALSE(engine::Templates::IsLoaded("levels/box.yaml"));
    EXPECT_EQ(firstHandle.Get(), nullptr) << "the template itself is gone";
    ASSERT_NE(copy.GetComponent<Gift>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Gift>()->lid.Get(), copy.transform().Find("Lid"));

    // Edited meanwhile: built again from the file as it is now.
    std::ofstream(root / "levels" / "box.yaml") << "name: Box\ncomponents: [{type: Gift, weight: 4}]\n";
    engine::Object& again = engine::Templates::Load("levels/box.yaml");
    EXPECT_TRUE(engine::Templates::IsLoaded("levels/box.yaml"));
    EXPECT_FLOAT_EQ(again.GetComponent<Gift>()->weight, 4);
    EXPECT_FLOAT_EQ(copy.GetComponent<Gift>()->weight, 2.5f);

    engine::Assets::SetContentRoot(before);
    fs::remove_all(root);
}

TEST_F(TemplatesTest, NestedTemplatesTakeOverridesAndPatches) {
    engine::Templates::FromText(kBox, "box.yaml");
    // FromText does not cache by path, so nest through a copy of the text under a real name instead.
    auto& outer = engine::Templates::FromText(R"(name: Shelf
children:
  - name: Slot
    components: [{type: Gift, weight: 7}]
    children:
      - name: Deep
        components: [{type: Gift, flavour: Sour}]
patch:
  "Slot/Deep": {Gift: {weight: 3}, active: false}
)",
                                              "shelf.yaml");
    auto& copy = engine::Instantiate(outer);
    auto* deep = copy.transform().Find("Slot/Deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_FLOAT_EQ(deep->object().GetComponent<Gift>()->weight, 3.f);
    EXPECT_EQ(deep->object().GetComponent<Gift>()->flavour, Flavour::Sour);
    EXPECT_FALSE(deep->object().ActiveSelf());
}

TEST_F(TemplatesTest, NegativeNumbersFitSignedFields) {
    engine::Object& t = engine::Templates::FromText(
        "name: A\ncomponents:\n  - type: Gift\n    rewards: [{coins: -40}]\n", "negative.yaml");
    EXPECT_EQ(t.GetComponent<Gift>()->rewards.at(0).coins, -40);
}

TEST_F(TemplatesTest, ContentErrorsNameTheFileAndLine) {
    struct Case {
        const char* yaml;
        const char* expected;
    };
    const Case cases[] = {
        {"name: A\ncomponents:\n  - type: Gift\n    wieght: 2\n", "bad.yaml:4: Gift has no field 'wieght'"},
        {"name: A\ncomponents:\n  - type: Nope\n", "bad.yaml:3: unknown component type 'Nope'"},
        {"name: A\ncomponents:\n  - type: Gift\n    flavour: Salty\n", "bad.yaml:4: 'Salty' is no member of Flavour"},
        {"name: A\ncomponents:\n  - type: Gift\n    lid: \"@Missing\"\n", "bad.yaml:4: no object 'Missing'"},
        {"name: A\nchildren:\n  - template: nowhere.yaml\n", "bad.yaml:3: nowhere.yaml:0: no such content file"},
        {"name: A\nposition: [1, 2]\n", "bad.yaml:2: expected a list of 3 coordinates"},
        {"name: A\nname: B\n", "bad.yaml:2: 'name' appears twice"},
    };
    for (const Case& c : cases) {
        try {
            engine::Templates::FromText(c.yaml, "bad.yaml");
            ADD_FAILURE() << "no error for: " << c.yaml;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(engine::World::Main().ObjectCount(), 0u);
}

} // namespace
