/*
 * Tests the helpers that find or add components, measure hierarchies and convert between camera
 * and world sizes. Make, Sprite and Box build small scenes whose boxes can be worked out by hand,
 * and ExpectBox compares centre and half size axis by axis. Objects destroyed with Destroy need a
 * frame before they are gone, while DestroyImmediate takes effect at once, and several tests
 * depend on that difference.
 */
#include "engine/physics/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tamsel/fixture.h"
#include "tamsel/util/c_bounds.h"
#include "tamsel/util/c_components.h"

namespace {

namespace C = Tamsel::C;
using engine::vec3;

// Stands for an interface: it does not derive from Component, and its virtual destructor makes it
// polymorphic, so a component can be cast to it at run time.
class Shiny {
public:
    virtual ~Shiny() = default;
};
class Gem final : public engine::Component, public Shiny {};
class Coin final : public engine::Component, public Shiny {};
class Marker final : public engine::Component {};

class CComponents : public tamsel_test::FrameworkTest {
protected:
    static engine::Object& Make(const char* name, engine::Object* parent = nullptr) {
        return engine::World::Main().Create(name, parent ? &parent->transform() : nullptr);
    }
    /// A 1 x 1 sprite (100 pixels at 100 a unit) centred on its object; no picture is drawn in these tests.
    static engine::SpriteRenderer& Sprite(engine::Object& o) {
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 100, 100}, engine::SpriteSettings{});
        return r;
    }
    // The collider keeps its default size of 1 on each side, so a box at centre c reaches from c -
    // 0.5 to c + 0.5.
    static engine::BoxCollider& Box(engine::Object& o, vec3 centre) {
        auto& b = o.AddComponent<engine::BoxCollider>();
        b.center = centre;
        return b;
    }
    static void ExpectBox(const Tamsel::Bounds& b, vec3 centre, vec3 extents) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(b.center[i], centre[i], 1e-5f) << "centre " << i;
            EXPECT_NEAR(b.extents[i], extents[i], 1e-5f) << "extents " << i;
        }
    }
};

TEST_F(CComponents, FindOrAddAddsAtMostOne) {
    auto& o = Make("o");
    Marker* first = C::GetOrAddComponent<Marker>(&o);
    EXPECT_EQ(C::GetOrAddComponent<Marker>(&o), first);
    EXPECT_EQ(&C::GetComponentSafely<Marker>(o), first);
    // A component stands for the object it sits on: whichever call comes first adds the Gem to o,
    // and the other finds it.
    EXPECT_EQ(&C::GetComponentSafely<Gem>(*first), &C::GetComponentSafely<Gem>(o));
    EXPECT_EQ(o.GetComponents<Marker>().size(), 1u);
    int setups = 0;
    C::AddBlankComponent<Coin>(o, [&](Coin&) { ++setups; });
    EXPECT_EQ(setups, 1);
    Shiny* shiny = nullptr;
    EXPECT_TRUE(C::TryGetComponent(o, shiny));
    o.DestroyImmediate();
    // A destroyed object is treated like a null one: nothing is added and the answer is null.
    EXPECT_EQ(C::GetOrAddComponent<Marker>(&o), nullptr);
    EXPECT_EQ(C::AddComponent<Marker>(nullptr), nullptr);
}

TEST_F(CComponents, PresenceTestsSeeDestroyedComponentsAsMissing) {
    auto& o = Make("o");
    Marker* marker = &o.AddComponent<Marker>();
    int present = 0, missing = 0;
    C::IfNotNull(marker, [&](Marker*) { ++present; });
    o.DestroyImmediate();
    // The pointer itself is not null, but its component is destroyed, so IfNotNull skips it.
    // IfNull runs instead and still passes the old pointer on.
    C::IfNotNull(marker, [&](Marker*) { ++present; });
    C::IfNull(marker, [&](Marker* m) { missing += m == marker; });
    EXPECT_EQ(present, 1);
    EXPECT_EQ(missing, 1);
    auto& other = Make("other");
    // The null result lets a caller destroy and clear a pointer in one assignment. The object
    // itself is looked for a frame later.
    EXPECT_EQ(C::Destroy(&other), nullptr);
    EXPECT_EQ(C::Destroy<engine::Object>(nullptr), nullptr);
    Frames(1);
    EXPECT_EQ(engine::World::Main().FindObject("other"), nullptr);
}

TEST_F(CComponents, NearbyLooksUpBeforeItLooksDown) {
    auto& root = Make("root");
    auto& child = Make("child", &root);
    auto& grandchild = Make("grandchild", &child);
    Gem& below = grandchild.AddComponent<Gem>();
    Gem& above = root.AddComponent<Gem>();
    Marker& probe = child.AddComponent<Marker>();
    // Gems sit both above and below the probe, and the one above wins.
    EXPECT_EQ(&C::GetNearby<Gem>(probe), &above);
    Marker& atRoot = root.AddComponent<Marker>();
    // The search upwards begins at the component's own object.
    EXPECT_EQ(&C::GetNearby<Gem>(atRoot), &above);
    above.Destroy();
    Frames(1);
    // With the upper gem gone, the search turns to the children.
    EXPECT_EQ(&C::GetNearby<Gem>(probe), &below);
    try {
        (void)C::GetNearby<Coin>(probe);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // When neither direction has one, the exception must name the type that was sought.
        EXPECT_NE(std::string(e.what()).find("Coin"), std::string::npos);
    }
}

TEST_F(CComponents, InterfacesAreGatheredPerObjectOrPerComponent) {
    auto& both = Make("both");
    both.AddComponent<Gem>();
    both.AddComponent<Coin>();
    Make("coin").AddComponent<Coin>();
    auto& hidden = Make("hidden");
    hidden.AddComponent<Gem>();
    hidden.SetActive(false);
    // Two active objects carry the interface, and "both" counts once although two of its
    // components do. Per component there are three: a Gem and two Coins. The inactive object is
    // left out of either count.
    EXPECT_EQ(C::FindObjectsOfInterface<Shiny>().size(), 2u);
    EXPECT_EQ(C::FindObjectsOfInterfaceAsComponents<Shiny>().size(), 3u);
    int gems = 0;
    for (Gem* g : C::GetSceneObjectsOfType<Gem>())
        gems += g != nullptr;
    EXPECT_EQ(gems, 2); // the inactive one too
}

TEST_F(CComponents, BoundsJoinTheBoxesOfAHierarchy) {
    auto& root = Make("root");
    Box(root, vec3(0.5f));
    Box(Make("far", &root), vec3(2.5f));
    // The boxes span 0 to 1 and 2 to 3 on each axis; together they span 0 to 3, which is centre
    // 1.5 and half size 1.5.
    ExpectBox(C::GetBounds<engine::Collider>(root), vec3(1.5f), vec3(1.5f));

    auto& art = Make("art");
    art.transform().SetPosition({4, 0, 0});
    engine::SpriteRenderer& picture = Sprite(art);
    ExpectBox(C::GetBounds<engine::Renderer>(art), {4, 0, 0}, {0.5f, 0.5f, 0});
    auto& sparks = Make("sparks", &art);
    sparks.transform().SetPosition({40, 0, 0});
    Sprite(sparks);
    sparks.AddComponent<engine::ParticleSystem>();
    // An object with a particle system is left out; otherwise the sprite at x = 40 would stretch
    // the box to 40.5.
    ExpectBox(C::GetBounds<engine::Renderer>(art), {4, 0, 0}, {0.5f, 0.5f, 0});
    picture.SetEnabled(false);
    // The flag decides whether disabled renderers count. Without them nothing is left to measure,
    // and the result is an empty box at the origin, not at the object.
    ExpectBox(C::GetBounds<engine::Renderer>(art, true), {4, 0, 0}, {0.5f, 0.5f, 0});
    ExpectBox(C::GetBounds<engine::Renderer>(art, false), vec3(0), vec3(0));
}

TEST_F(CComponents, HierarchyBoxesPreferWhatIsDrawn) {
    auto& root = Make("root");
    Sprite(root);
    Box(root, vec3(5));
    Tamsel::Bounds b;
    EXPECT_TRUE(C::CalculateBounds(root, b, C::Space::World));
    // The collider at 5 has no effect, since a renderer was found. The crate below has no
    // renderer, so its collider is measured instead.
    ExpectBox(b, vec3(0), {0.5f, 0.5f, 0});

    auto& crate = Make("crate");
    Box(crate, vec3(1, 2, 3));
    EXPECT_TRUE(C::CalculateBounds(crate, b, C::Space::World));
    ExpectBox(b, vec3(1, 2, 3), vec3(0.5f));

    auto& off = Make("off");
    Sprite(off).SetEnabled(false);
    Box(off, vec3(0));
    // With these flags neither the disabled sprite nor the collider counts. The call fails and
    // resets b, which still held the crate's box.
    EXPECT_FALSE(C::CalculateBounds(off, b, C::Space::World, true, false));
    EXPECT_EQ(b, Tamsel::Bounds{});

    auto& fire = Make("fire");
    Sprite(fire);
    fire.AddComponent<engine::ParticleSystem>();
    fire.transform().SetPosition({0, 10, 0});
    EXPECT_TRUE(C::CalculateBounds(fire, b, C::Space::World));
    EXPECT_TRUE(C::CalculateBounds(fire, b, C::Space::Self, true, true, false, true, true));
    // Measured in its own space, the object's position of y = 10 drops out.
    EXPECT_NEAR(b.center.y, 0, 1e-5f); // in its own space
    const vec3 corners[] = {{4, 0, 0}, {0, 2, 0}, {0, 0, 0}, {4, 2, 0}};
    // The corners come in no particular order; smallest (0, 0, 0) and largest (4, 2, 0) give
    // centre (2, 1, 0) and the same half size.
    ExpectBox(C::BoundsFromCorners(corners), {2, 1, 0}, {2, 1, 0});
}

TEST_F(CComponents, CameraMeasures) {
    auto& eye = Make("eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;
    // The pixel height divided by the viewport fraction is the full height of the target, so this
    // fraction makes the view 1000 pixels high whatever the target's size.
    camera.viewport.height = 1000.f / static_cast<float>(camera.PixelRect().height / camera.viewport.height);
    ASSERT_NEAR(camera.PixelRect().height, 1000, 1e-3f);
    // Half height 5 makes 10 units over 1000 pixels, so 100 pixels are 1 unit. The distance of 10
    // plays no part in an orthographic view.
    EXPECT_NEAR(C::ScreenToWorldSize(camera, 100, 10), 1, 1e-5f);
    EXPECT_NEAR(C::WorldToScreenSize(camera, 1, 10), 100, 1e-3f);
    camera.nearClip = 1;
    camera.farClip = 100;
    const engine::vec4 usual = C::GetZBufferParams(camera), reversed = C::GetZBufferParams(camera, true);
    // With near 1 and far 100, the usual x is 1 - 100 and y is 100 / 1; reversed, x is 100 - 1 and
    // y is 1. In both, z and w are x and y divided by 100.
    const engine::vec4 wantUsual{-99, 100, -0.99f, 1}, wantReversed{99, 1, 0.99f, 0.01f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(usual[i], wantUsual[i], 1e-5f);
        EXPECT_NEAR(reversed[i], wantReversed[i], 1e-5f);
    }
    EXPECT_EQ(C::GetCamera(nullptr), &camera);
    // An object without a camera falls back to the same camera as no object; one that has its own,
    // as below, gives that.
    EXPECT_EQ(C::GetCamera(nullptr, &Make("plain")), &camera);
    auto& second = Make("second").AddComponent<engine::Camera>();
    EXPECT_EQ(C::GetCamera(nullptr, &second.object()), &second);

    auto& near = Make("near");
    near.transform().SetPosition({0, 0, 10});
    auto& aside = Make("aside");
    // Both sprites are at depth 10, between the clip planes at 1 and 100, so the sideways offset
    // alone decides.
    aside.transform().SetPosition({50, 0, 10});
    EXPECT_TRUE(C::IsVisibleFrom(Sprite(near), camera));
    EXPECT_FALSE(C::IsVisibleFrom(Sprite(aside), camera));
    const engine::vec4 plane = C::GetClipPlane(camera, {0, 0, 10}, {0, 0, 2});
    // The normal of length 2 is brought to length 1, and w is minus its dot product with the
    // point: -(1 * 10).
    EXPECT_NEAR(plane.z, 1, 1e-5f);
    EXPECT_NEAR(plane.w, -10, 1e-4f);
}

TEST_F(CComponents, TheGamesScenesByName) {
    EXPECT_EQ(C::SceneName("a/b/Menu.scene"), "Menu");
    // Only the last extension is cut off, so a dot inside the name survives.
    EXPECT_EQ(C::SceneName("level.backup.yaml"), "level.backup");
    EXPECT_TRUE(C::SceneContains("loading"));
    // Scene names are matched with their case.
    EXPECT_FALSE(C::SceneContains("Loading"));
    const engine::Sprite wide(nullptr, engine::Rect{0, 0, 300, 150}, engine::SpriteSettings{});
    // At the default 100 pixels a unit, 300 by 150 pixels are 3 by 1.5 units.
    EXPECT_EQ(C::ObjectSize(wide), engine::vec2(3, 1.5f));
}

} // namespace
