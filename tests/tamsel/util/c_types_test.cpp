/*
 * Exercises the type tools: stepping and parsing enums, attributes, cloning, stored preferences
 * and access to members by name. A small family of types is registered first, and its Describe
 * functions decide which members the lookups can find and in what order. The tests then go through
 * the registry's type information and compare what it yields with direct access to the same
 * objects. Static members and the registry outlive a single test, so a test that reads a static
 * counter sets it first.
 */
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "tamsel/fixture.h"
#include "tamsel/util/c_reflection.h"
#include "tamsel/util/c_types.h"
#include "tamsel/util/routine.h"

#include <memory>

namespace inspect_fixture {

enum class Step { Zero = 0, One = 1, Two = 2 };
// Registration is what makes the members known to stepping and parsing; an enum without it is
// tested further down.
ENGINE_ENUM(Step, Zero, One, Two)
enum class Sign : int { Minus = -1, Nought = 0, Plus = 1 };
ENGINE_ENUM(Sign, Minus, Nought, Plus)
enum class Flags { None = 0, Lava = 1, Water = 2, Gold = 4 };
// The values are separate bits, so names can be combined into one value when parsed.
ENGINE_ENUM(Flags, None, Lava, Water, Gold)

struct Loot {
    std::string name;
    int amount = 0;
    // Lookups, paths and member lists go by these strings and not by the C++ names, so renaming a
    // string changes what callers have to ask for.
    static void Describe(engine::Type<Loot>& type) { type.Field("name", &Loot::name).Field("amount", &Loot::amount); }
};
ENGINE_TYPE(Loot)

class InspectedPiece : public engine::Component {
public:
    // The pure virtual function makes the type abstract, which keeps it out of the list of
    // implementations.
    virtual void Act() = 0;
    // Being a member, Describe may take the address of a protected field. From then on the field
    // can be reached by name from outside.
    static void Describe(engine::Type<InspectedPiece>& type) { type.Field("secret", &InspectedPiece::secret); }

protected:
    int secret = 7;
};
ENGINE_TYPE(InspectedPiece)

class InspectedChest final : public InspectedPiece {
public:
    std::vector<Loot> items;
    std::shared_ptr<std::vector<int>> shared = std::make_shared<std::vector<int>>();
    int opened = 0;
    void Act() override {}
    void Open() { ++opened; }
    void OpenBy(int times) { opened += times; }
    [[nodiscard]] int Secret() const { return secret; }
    [[nodiscard]] float Weight() const { return weight_; }
    // Negative weights become 0, which lets a test tell a write through the setter from a write
    // straight to the field.
    void SetWeight(float weight) { weight_ = weight < 0 ? 0 : weight; }
    [[nodiscard]] const std::string& Label() const { return label_; }

    // One counter for the whole program, so its value carries over between tests.
    static inline int made = 0;
    static inline std::string lastOwner;
    [[nodiscard]] static int Made() { return made; }
    static void SetMade(int count) { made = count; }
    static void Reset() { made = 0; }
    static void Claim(const std::string& owner) { lastOwner = owner; }

    // Members are listed in the order in which they are described here. Fields left out, such as
    // opened, stay invisible to lookups by name.
    static void Describe(engine::Type<InspectedChest>& type) {
        type.Field("items", &InspectedChest::items).Method("Open", &InspectedChest::Open);
        type.Method("OpenBy", &InspectedChest::OpenBy);
        type.Property("Weight", &InspectedChest::Weight, &InspectedChest::SetWeight);
        // Without a setter the property can only be read.
        type.Property("Label", &InspectedChest::Label);
        type.StaticField("made", &InspectedChest::made).StaticProperty("Made", &Made, &SetMade);
        type.StaticMethod("Reset", &Reset).StaticMethod("Claim", &Claim);
    }

private:
    float weight_ = 1;
    std::string label_ = "oak";
};
// Naming the base here links the two types in the registry; walks up the chain and inherited
// lookups follow this link.
ENGINE_TYPE(InspectedChest, InspectedPiece)

} // namespace inspect_fixture

namespace {

namespace C = Tamsel::C;
using namespace inspect_fixture;

TEST(EnumSteps, WrapAroundInValueOrderAndLeaveStrangersAlone) {
    EXPECT_EQ(C::GetNextEnum(Step::Zero), Step::One);
    EXPECT_EQ(C::GetNextEnum(Step::Two), Step::Zero);
    // A value that belongs to no member is handed back unchanged.
    EXPECT_EQ(C::GetNextEnum(static_cast<Step>(7)), static_cast<Step>(7));
    // Compared as unsigned numbers, the negative member comes last.
    EXPECT_EQ(C::GetNextEnum(Sign::Plus), Sign::Minus);
    // Stored as unsigned, -1 is the largest value, so the order is Nought, Plus, Minus.
    EXPECT_EQ(C::GetNextEnum(Sign::Minus), Sign::Nought);
    Step s = Step::One;
    // Three steps through three members come back to the start: One, Two, Zero, One.
    for (int i = 0; i < 3; ++i)
        C::ShiftEnum(s);
    EXPECT_EQ(s, Step::One);
    enum class Unregistered { A = 3 };
    // Without registered members there is nothing to step through. The result is the value zero,
    // which this enum does not even declare.
    EXPECT_EQ(C::GetNextEnum(Unregistered::A), Unregistered{});
}

TEST(EnumSteps, ParsingNeverThrows) {
    EXPECT_EQ(C::ParseEnumType<Step>("Two"), Step::Two);
    // Names are matched by case, and a failed match gives the zero value.
    EXPECT_EQ(C::ParseEnumType<Step>("two"), Step::Zero);
    EXPECT_EQ(C::ParseEnumType<Step>("1"), Step::One);
    // A number is taken as it is, even if no member has that value.
    EXPECT_EQ(C::ParseEnumType<Step>("9"), static_cast<Step>(9));
    EXPECT_EQ(C::ParseEnumType<Flags>("Lava, Gold"), static_cast<Flags>(5));
    // One unknown name spoils the whole list, so Lava is not kept either. The list above it
    // combines 1 and 4 into 5.
    EXPECT_EQ(C::ParseEnumType<Flags>("Lava, Mud"), Flags::None);
    EXPECT_EQ(C::ParseEnumType<Step>(""), Step::Zero);
}

TEST(TypeTools, AttributesAreOwnUnlessInherited) {
    const engine::TypeInfo& piece = engine::Registry::Of<InspectedPiece>();
    const engine::TypeInfo& chest = engine::Registry::Of<InspectedChest>();
    // The attribute is attached to the base type alone. The derived type sees it only when
    // inherited attributes are asked for.
    C::AttachAttribute(piece, Tamsel::IdentificateAttribute("piece"));
    EXPECT_EQ(C::GetAttribute<Tamsel::IdentificateAttribute>(chest), nullptr);
    // A fatal check, because the next line dereferences the result.
    ASSERT_NE(C::GetAttribute<Tamsel::IdentificateAttribute>(chest, true), nullptr);
    EXPECT_EQ(C::GetAttribute<Tamsel::IdentificateAttribute>(chest, true)->Value, "piece");
    EXPECT_TRUE(C::HasAttribute<Tamsel::IdentificateAttribute>(piece, false));
    EXPECT_FALSE(C::HasAttribute<Tamsel::IntRange>(piece, true));
}

TEST(TypeTools, AFieldCopySharesWhatTheFieldsReferTo) {
    InspectedChest chest;
    chest.items.push_back({"gold", 3});
    // The clone is asked for through a base pointer and still has to be a complete chest, which
    // the cast below proves.
    const InspectedPiece* asPiece = &chest;
    const std::unique_ptr<InspectedPiece> copy = C::Clone(asPiece);
    auto* copied = dynamic_cast<InspectedChest*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->items[0].name, "gold");
    // The value comes from a field described by the base, so copying has to walk the whole chain.
    EXPECT_EQ(copied->Secret(), 7);
    EXPECT_EQ(C::Clone<InspectedChest>(nullptr), nullptr);
    // A plain struct can be cloned as well; no common base class is needed.
    const std::unique_ptr<Loot> loot = C::Clone(&chest.items[0]);
    EXPECT_EQ(loot->amount, 3);
}

class Prefs : public tamsel_test::FrameworkTest {};

TEST_F(Prefs, SwappingWritesBothKeys) {
    engine::Preferences::SetInt("a", 3);
    engine::Preferences::SetInt("b", 5);
    C::SwapPlayerPrefs<int>("a", "b");
    EXPECT_EQ(engine::Preferences::GetInt("a"), 5);
    EXPECT_EQ(engine::Preferences::GetInt("b"), 3);
    engine::Preferences::SetString("only", "x");
    // The missing key reads as empty text, and that text is then written to the other key. Both
    // keys therefore exist afterwards, which HasKey confirms.
    C::SwapPlayerPrefs<std::string>("only", "absent");
    EXPECT_EQ(engine::Preferences::GetString("only"), "");
    EXPECT_EQ(engine::Preferences::GetString("absent"), "x");
    EXPECT_TRUE(engine::Preferences::HasKey("only"));
    // For this type nothing is swapped, so both keys keep the values from the first swap.
    C::SwapPlayerPrefs<double>("a", "b");
    EXPECT_EQ(engine::Preferences::GetInt("a"), 5);
}

TEST(Inspection, SubclassesAndBaseChains) {
    const engine::TypeInfo& piece = engine::Registry::Of<InspectedPiece>();
    const engine::TypeInfo& chest = engine::Registry::Of<InspectedChest>();
    // The chain begins with the type itself and goes up to the last registered base.
    EXPECT_EQ(C::GetBaseTypes(chest), (std::vector<const engine::TypeInfo*>{&chest, &piece}));
    // Types are compared by address, which relies on the registry handing out the same object for
    // a type each time.
    auto has = [](const std::vector<const engine::TypeInfo*>& list, const engine::TypeInfo& t) {
        return std::find(list.begin(), list.end(), &t) != list.end();
    };
    const auto all = C::GetAllSubClass(piece);
    EXPECT_TRUE(has(all, chest));
    EXPECT_FALSE(has(all, piece));
    EXPECT_FALSE(has(C::GetAllImplementations(piece), piece)); // abstract
    EXPECT_TRUE(has(C::GetAllImplementations(piece), chest));
    // The filter keeps the types for which it returns true. Turning down the chest leaves nothing,
    // as the piece has no other subclass.
    EXPECT_TRUE(
        C::GetAllSubClass(piece, [](const engine::TypeInfo& t) { return t.Name() != "InspectedChest"; }).empty());
    // The enclosing namespace serves as the module, and lookups by short name stay within it, so a
    // type from elsewhere is not found.
    EXPECT_EQ(C::ModuleOf(chest), "inspect_fixture");
    EXPECT_EQ(C::GetOtherTypeInSameAssembly(chest, "Loot"), &engine::Registry::Of<Loot>());
    EXPECT_EQ(C::GetOtherTypeInSameAssembly(chest, "Camera"), nullptr);
    EXPECT_TRUE(has(C::GetTypes(), chest));
    for (const engine::TypeInfo* t : C::GetTypes())
        EXPECT_NE(C::ModuleOf(*t), "engine") << t->Name();
    // The first argument is the target: a chest can stand in for a piece, but not the other way
    // round.
    EXPECT_TRUE(C::IsAssignable(piece, chest));
    EXPECT_FALSE(C::IsAssignable(chest, piece));
}

TEST(Inspection, MembersByNameUpTheChain) {
    const engine::TypeInfo& chest = engine::Registry::Of<InspectedChest>();
    std::vector<std::string> names;
    for (const C::MemberInfo& m : C::AllMembers(chest))
        names.push_back(m.Name());
    // A type's own members come first and those of the base last. Static members are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"items", "Open", "OpenBy", "Weight", "Label", "secret"}));
    int fields = 0;
    for (const C::MemberInfo& m : C::AllFields(chest))
        fields += m.field != nullptr;
    // Only items and secret were described as fields; each entry carries a field pointer to show
    // its kind.
    EXPECT_EQ(fields, 2);
    EXPECT_NE(C::GetInstanceField(chest, "secret"), nullptr); // a protected field of the base
    EXPECT_EQ(C::GetFieldUpwards(chest, "secret", C::BindingFlags::Static), nullptr);
    // The Array.data[0] part steps from the list to its element type, so the name is looked up in
    // Loot. Only types are involved, so no element has to exist.
    EXPECT_EQ(C::GetFieldViaPath(chest, "items.Array.data[0].name"), engine::Registry::Of<Loot>().FindField("name"));
    EXPECT_EQ(C::GetFieldViaPath(chest, "items.Array.data[0].colour"), nullptr);

    InspectedChest box;
    C::SetFieldValue(box, "secret", 11);
    EXPECT_EQ(box.Secret(), 11);
    EXPECT_EQ(C::GetFieldValue<int>(box, "secret"), 11);
    // The type asked for has to match exactly; an int is not converted to float. A name that is
    // not there gives a different exception.
    EXPECT_THROW((void)C::GetFieldValue<float>(box, "secret"), std::bad_cast);
    EXPECT_THROW((void)C::GetFieldValue<int>(box, "nothing"), std::out_of_range);
    C::InvokeMethod(box, "Open");
    // The argument is passed as text and turned into the int that the method takes. With the call
    // before it that makes 1 + 4.
    C::InvokeMethod(box, "OpenBy", "4");
    EXPECT_EQ(box.opened, 5);
    EXPECT_THROW(C::InvokeMethod(box, "Close"), std::out_of_range);
}

TEST(Inspection, PropertiesGoThroughTheirGetterAndSetter) {
    const engine::TypeInfo& chest = engine::Registry::Of<InspectedChest>();
    std::vector<std::string> names;
    for (const C::MemberInfo& m : C::AllProperties(chest))
        names.push_back(m.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Weight", "Label"}));
    EXPECT_EQ(C::GetInstanceProperty(chest, "Weight"), C::GetPropertyUpwards(chest, "Weight", C::InstanceMembers));
    // The static lookup does not fall back to instance members.
    EXPECT_EQ(C::GetStaticProperty(chest, "Weight"), nullptr);

    InspectedChest box;
    C::SetPropertyValue(box, "Weight", -3.f); // the setter's own rule still holds
    EXPECT_EQ(box.Weight(), 0.f);
    C::SetPropertyValue(box, "Weight", 2.5f);
    // 2.5 is not negative, so the setter stores it unchanged.
    EXPECT_EQ(C::GetPropertyValue<float>(box, "Weight"), 2.5f);
    EXPECT_EQ(C::GetPropertyValue<std::string>(box, "Label"), "oak");
    // There is no setter to call, which is reported differently from the wrong value type on the
    // next line, where an int meets a float property.
    EXPECT_THROW(C::SetPropertyValue(box, "Label", std::string("pine")), std::invalid_argument);
    EXPECT_THROW(C::SetPropertyValue(box, "Weight", 2), std::bad_cast);
    EXPECT_THROW((void)C::GetPropertyValue<float>(box, "Depth"), std::out_of_range);
}

TEST(Inspection, StaticMembersBelongToTheTypeAndNotToItsInstances) {
    const engine::TypeInfo& chest = engine::Registry::Of<InspectedChest>();
    InspectedChest::made = 0;
    EXPECT_EQ(C::GetInstanceField(chest, "made"), nullptr);
    ASSERT_NE(C::GetStaticField(chest, "made"), nullptr);
    // With both kinds allowed, one search finds the static field by the same name.
    EXPECT_EQ(C::GetFieldUpwards(chest, "made", C::InstanceMembers | C::BindingFlags::Static),
              C::GetStaticField(chest, "made"));
    for (const C::MemberInfo& m : C::AllFields(chest))
        EXPECT_NE(m.Name(), "made"); // never loaded or cloned with an instance

    // Passing the type in place of an object addresses its static members. Field and property
    // share one variable, so 4 written to the field is read through the property, and 9 goes the
    // other way.
    C::SetFieldValue(chest, "made", 4);
    EXPECT_EQ(InspectedChest::made, 4);
    EXPECT_EQ(C::GetPropertyValue<int>(chest, "Made"), 4);
    C::SetPropertyValue(chest, "Made", 9);
    EXPECT_EQ(C::GetFieldValue<int>(chest, "made"), 9);
    C::InvokeMethod(chest, "Claim", "the rival");
    EXPECT_EQ(InspectedChest::lastOwner, "the rival");
    C::InvokeMethod(chest, "Reset");
    EXPECT_EQ(InspectedChest::made, 0);
    EXPECT_THROW(C::InvokeMethod(chest, "Open"), std::out_of_range); // an instance method is not static
    // An instance field needs an object, so asking the type for it counts as not found.
    EXPECT_THROW((void)C::GetFieldValue<int>(chest, "secret"), std::out_of_range);
}

TEST(Diagnostics, TheFirstErrorIsKept) {
    // Starts out null, which means that no error has been caught yet.
    std::exception_ptr error;
    int finals = 0;
    // The exception from the first function is stored instead of passed on, and the second
    // function runs all the same. Later failures leave the stored one alone.
    C::Catch(
        error, [] { throw std::runtime_error("first"); }, [&] { ++finals; });
    C::Catch(
        error, [] { throw std::logic_error("second"); }, [&] { ++finals; });
    // The last function may be left out, and a run without an error does not clear the one already
    // kept.
    C::Catch(error, [] {});
    EXPECT_EQ(finals, 2);
    try {
        // Rethrowing is the way to look inside the pointer. Had the second error replaced the
        // first, its logic_error would miss the handler and fail the test.
        std::rethrow_exception(error);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    int ran = 0;
    // The work runs once inside the call. Its measured time may be zero for something this short,
    // so only a negative result is ruled out.
    EXPECT_GE(C::Measure(
                  "load", [&] { ++ran; }, false),
              0);
    EXPECT_EQ(ran, 1);
}

} // namespace
