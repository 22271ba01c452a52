/*
 * Gives field values a common static interface, Codec<T>: Decode reads one from a content node,
 * Copy carries it into a clone and ToText prints it. The specialisation is chosen by type at
 * compile time; lists use the codec of their element, and structs go field by field through
 * TypeInfo. References cannot be set while a file is still being read, so they leave a callback
 * with DecodeContext, and in a clone they ask RemapContext for the copied target. Enum names come
 * from a table per enum type, which ENGINE_ENUM must have filled before a name is looked up.
 */
#pragma once
/// How each kind of field value is read from content, copied when an object is cloned, and shown as text.
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

#include <charconv>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class TypeInfo;
template <class T> class Type;

// The run-time tag for a field's type, taken from its codec's kKind. For List, Reference and Asset
// the tag alone does not say what is inside; ValueType() and Enum() add that where it is known.
enum class ValueKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vector,
    Color,
    Rect,
    Quat,
    Struct,
    List,
    Reference,
    Asset,
    Callback,
    Other
};

// Values are widened to long long so that this one table type serves enums of different underlying
// types.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> members; // declaration order
    bool Parse(std::string_view text, long long& value) const;
    [[nodiscard]] const std::string* NameOf(long long value) const;
};

// One table per enum type, shared by the whole program and built on first use. Until RegisterEnum
// has run it is empty, which the enum codec reports as an unregistered enum.
template <class E> EnumInfo& EnumStorage() {
    static EnumInfo info;
    return info;
}
namespace detail {
void FinishEnum(EnumInfo& info, const char* name, const char* names, const std::vector<long long>& values);
}
// names is the macro's argument list as a single text, such as "Logarithmic, Linear", and values
// holds the same members in the same order. The two must stay in step, or names would be paired
// with the wrong values.
template <class E> const EnumInfo& RegisterEnum(const char* name, const char* names, const std::vector<E>& values) {
    std::vector<long long> v;
    v.reserve(values.size());
    for (E e : values)
        v.push_back(static_cast<long long>(e));
    detail::FinishEnum(EnumStorage<E>(), name, names, v);
    return EnumStorage<E>();
}
/// The registered name of an enum value, or its number.
template <class E> std::string EnumName(E value) {
    const std::string* n = EnumStorage<E>().NameOf(static_cast<long long>(value));
    return n ? *n : std::to_string(static_cast<long long>(value));
}
/// Parses a registered enum member name; false when unknown.
template <class E> bool ParseEnum(std::string_view text, E& out) {
    // out is written only on success, so a caller's default survives an unknown name.
    long long v = 0;
    if (!EnumStorage<E>().Parse(text, v)) return false;
    out = static_cast<E>(v);
    return true;
}

/// What the loader offers a field while a file is read.
class DecodeContext {
public:
    virtual ~DecodeContext() = default;
    /// Resolves an object reference ("@Path" in this file, "file.yaml" or "file.yaml@Path") once the file is
    /// built, then calls assign with the object; errors name `at`.
    virtual void ResolveLater(const Node& at, std::string reference, std::function<void(Object&)> assign) = 0;
};

/// What a clone offers a field: the copy of an original object or component inside the cloned subtree.
class RemapContext {
public:
    virtual ~RemapContext() = default;
    // The codecs call this only with a non-null original and cast the result down to the
    // original's static type, so an implementation must return an object of that same type or
    // null.
    [[nodiscard]] virtual Tracked* Map(Tracked* original) const = 0;
};

/// Methods bound in content, invoked in order (a button's click, a clip event).
class Callback {
public:
    struct Binding {
        Handle<Component> target;
        // The word struct also declares MethodInfo in namespace engine, so no separate declaration
        // is needed. The pointer does not own the method's record, which has to outlive the
        // binding.
        const struct MethodInfo* method = nullptr;
        std::string argument;
    };
    void Invoke() const;
    [[nodiscard]] bool Empty() const { return bindings.empty(); }
    std::vector<Binding> bindings;
};

// Converts the text of a binding to the parameter type of the bound method. Nothing is reported
// when it does not parse: a number or enum then has its zero value, and a bool is true only for
// "true" or "1". Numbers are read from the front, so "12px" gives 12.
template <class T> T ArgumentFromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>)
        return text;
    else if constexpr (std::is_same_v<T, bool>)
        return text == "true" || text == "1";
    else if constexpr (std::is_enum_v<T>) {
        T v{};
        ParseEnum(text, v);
        return v;
    } else if constexpr (std::is_arithmetic_v<T>) {
        T v{};
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    } else {
        // Depends on T so that it fails only when an unsupported type is actually used, not
        // whenever the header is read.
        static_assert(sizeof(T) == 0, "a bound method takes no argument or one plain value");
    }
}

// Left without a definition on purpose of the language rules: a field type that matches no
// specialisation below stops the build instead of being read wrongly.
template <class T> struct Codec;

// True for a type with a static Describe that accepts Type<T>&. The type must be complete where
// this is first asked; for one that is only declared the answer would be false.
template <class T>
concept Described = requires(Type<T>& t) {
    T::Describe(t);
};

namespace detail {
const TypeInfo* TypeInfoOf(const std::type_info& t, const TypeInfo* (*get)());
void DecodeStruct(const TypeInfo& type, const Node& n, void* object, DecodeContext& ctx);
void CopyStruct(const TypeInfo& type, void* dst, const void* src, const RemapContext& remap);
std::string StructText(const TypeInfo& type, const void* object);
void DecodeCallback(const Node& n, Callback& out, DecodeContext& ctx);
[[noreturn]] void ThrowNoComponent(const Node& at, const std::string& type, const Object& o);
} // namespace detail

template <class T> const TypeInfo* DescribedTypeInfo();

/// Values that copy as they are.
template <class T> struct PlainCodec {
    // A derived codec replaces these by hiding them, as the enum codec does with Enum(). Nothing
    // is virtual, so callers have to name the derived Codec<T>.
    static const TypeInfo* ValueType() { return nullptr; }
    static const EnumInfo* Enum() { return nullptr; }
    static void Copy(T& dst, const T& src, const RemapContext&) { dst = src; }
};

template <> struct Codec<bool> : PlainCodec<bool> {
    static constexpr ValueKind kKind = ValueKind::Bool;
    static void Decode(const Node& n, bool& v, DecodeContext&) { v = n.AsBool(); }
    static std::string ToText(bool v) { return v ? "true" : "false"; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> : PlainCodec<T> {
    static constexpr ValueKind kKind = ValueKind::Int;
    // For a one-byte unsigned type, 300 is above 255 and -1 is below 0, so both are refused rather
    // than cut down to fit. The upper bound is compared as unsigned because the largest 64-bit
    // unsigned value would turn into -1 as a long long.
    static void Decode(const Node& n, T& v, DecodeContext&) {
        long long x = n.AsInt();
        // Compared as unsigned only when positive: a negative number must not wrap round to a huge one.
        if (x < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (x > 0 && static_cast<unsigned long long>(x) > std::numeric_limits<T>::max()))
            throw ContentError(n, "number out of range");
        v = static_cast<T>(x);
    }
    static std::string ToText(T v) { return std::to_string(v); }
};

template <class T>
requires std::is_floating_point_v<T>
struct Codec<T> : PlainCodec<T> {
    static constexpr ValueKind kKind = ValueKind::Float;
    static void Decode(const Node& n, T& v, DecodeContext&) { v = static_cast<T>(n.AsDouble()); }
    static std::string ToText(T v) { return fmt::format("{}", v); }
};

template <> struct Codec<std::string> : PlainCodec<std::string> {
    static constexpr ValueKind kKind = ValueKind::String;
    // A key with no value reads as the empty string and not as an error.
    static void Decode(const Node& n, std::string& v, DecodeContext&) { v = n.IsNull() ? std::string() : n.Scalar(); }
    static std::string ToText(const std::string& v) { return v; }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> : PlainCodec<E> {
    static constexpr ValueKind kKind = ValueKind::Enum;
    static const EnumInfo* Enum() { return &EnumStorage<E>(); }
    static void Decode(const Node& n, E& v, DecodeContext&) {
        const EnumInfo& info = EnumStorage<E>();
        long long x = 0;
        if (info.Parse(n.Scalar(), x)) {
            v = static_cast<E>(x);
            return;
        }
        throw ContentError(n, "'" + n.Scalar() + "' is no member of " +
                                  (info.name.empty() ? "an unregistered enum" : info.name));
    }
    static std::string ToText(E v) { return EnumName(v); }
};

void DecodeFloats(const Node& n, float* out, int count, const char* what);

template <int N> struct Codec<glm::vec<N, float, glm::defaultp>> : PlainCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static constexpr ValueKind kKind = ValueKind::Vector;
    // Passes the address of the first component, as the N floats lie next to each other. A single
    // number therefore fills the whole vector.
    static void Decode(const Node& n, V& v, DecodeContext&) { DecodeFloats(n, &v[0], N, "numbers"); }
    static std::string ToText(const V& v) {
        std::string s = "[";
        for (int i = 0; i < N; ++i)
            s += fmt::format("{}{}", i ? ", " : "", v[i]);
        return s + "]";
    }
};

template <> struct Codec<quat> : PlainCodec<quat> {
    static constexpr ValueKind kKind = ValueKind::Quat;
    // Content holds three Euler angles, never the four quaternion components. ToText converts
    // back, and since different angles can describe one rotation, its text may differ from what
    // was written.
    static void Decode(const Node& n, quat& q, DecodeContext&) {
        vec3 e;
        DecodeFloats(n, &e[0], 3, "Euler angles");
        q = EulerToQuat(e);
    }
    static std::string ToText(const quat& q) { return Codec<vec3>::ToText(QuatToEuler(q)); }
};

template <> struct Codec<Color> : PlainCodec<Color> {
    static constexpr ValueKind kKind = ValueKind::Color;
    static void Decode(const Node& n, Color& c, DecodeContext&);
    // The byte swap puts the lowest byte of ToRgba8() first in the text, so 0xff9c6fff prints as
    // #ff6f9cff. The width of 8 keeps leading zeros, without which the digits would shift.
    static std::string ToText(const Color& c) { return fmt::format("#{:08x}", __builtin_bswap32(c.ToRgba8())); }
};

template <> struct Codec<Rect> : PlainCodec<Rect> {
    static constexpr ValueKind kKind = ValueKind::Rect;
    static void Decode(const Node& n, Rect& r, DecodeContext&) {
        // Writes four floats from r.x onwards, so Rect must keep x, y, width and height next to
        // each other in this order.
        DecodeFloats(n, &r.x, 4, "numbers (x, y, width, height)");
    }
    static std::string ToText(const Rect& r) { return fmt::format("[{}, {}, {}, {}]", r.x, r.y, r.width, r.height); }
};

template <class T> struct Codec<std::vector<T>> {
    static constexpr ValueKind kKind = ValueKind::List;
    // Passes on the element's answer, so a list of enums reports its enum and a list of structs
    // its struct. Lists within lists report the innermost type.
    static const TypeInfo* ValueType() { return Codec<T>::ValueType(); }
    static const EnumInfo* Enum() { return Codec<T>::Enum(); }
    static void Decode(const Node& n, std::vector<T>& v, DecodeContext& ctx) {
        // Old elements are dropped first, so each new one is decoded over a fresh default and not
        // over leftovers from an earlier value.
        v.clear();
        if (n.IsNull()) return;
        if (!n.IsSequence()) throw ContentError(n, "expected a list");
        // The full size is set before any element is decoded. Reference elements hand out pointers
        // to their slots for later, and growing the list one by one would move those slots.
        v.resize(n.Size());
        for (std::size_t i = 0; i < n.Size(); ++i)
            Codec<T>::Decode(n[i], v[i], ctx);
    }
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const RemapContext& remap) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i)
            Codec<T>::Copy(dst[i], src[i], remap);
    }
    static std::string ToText(const std::vector<T>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i)
            s += (i ? ", " : "") + Codec<T>::ToText(v[i]);
        return s + "]";
    }
};

template <class T> struct Codec<Handle<T>> {
    static constexpr ValueKind kKind = ValueKind::Reference;
    static const TypeInfo* ValueType() {
        if constexpr (Described<T>)
            return DescribedTypeInfo<T>();
        else
            return nullptr;
    }
    static const EnumInfo* Enum() { return nullptr; }
    static void Decode(const Node& n, Handle<T>& h, DecodeContext& ctx) {
        // Cleared at once, so the handle reads as none until the reference is resolved, and stays
        // so for a null or empty value.
        h = nullptr;
        if (n.IsNull() || (n.IsScalar() && n.Scalar().empty())) return;
        // The callback writes through this pointer after Decode has returned. The object holding
        // the handle must neither move nor be destroyed before then. The node is captured by
        // value, for the error message.
        Handle<T>* slot = &h;
        ctx.ResolveLater(n, n.Scalar(), [slot, at = n](Object& o) {
            if constexpr (std::is_same_v<T, Object>)
                *slot = &o;
            else {
                T* c = o.GetComponent<T>();
                if (!c) detail::ThrowNoComponent(at, typeid(T).name(), o);
                *slot = c;
            }
        });
    }
    // A plain copy would leave the clone pointing at the original's parts. An unset handle, or one
    // whose target is gone, becomes null without asking the remap.
    static void Copy(Handle<T>& dst, const Handle<T>& src, const RemapContext& remap) {
        T* original = src.Get();
        dst = original ? static_cast<T*>(remap.Map(original)) : nullptr;
    }
    static std::string ToText(const Handle<T>& h) {
        T* t = h.Get();
        if (!t) return "none";
        if constexpr (std::is_same_v<T, Object>)
            return t->Name();
        else
            return t->object().Name();
    }
};

template <class T> struct Codec<std::shared_ptr<T>> {
    static constexpr ValueKind kKind = ValueKind::Asset;
    static const TypeInfo* ValueType() {
        if constexpr (Described<T>)
            return DescribedTypeInfo<T>();
        else
            return nullptr;
    }
    static const EnumInfo* Enum() { return nullptr; }
    // Loads through Assets, so fields naming the same path share one object. A ContentError is
    // thrown again with this node, so that the message also points to the place that asked for the
    // asset; other exceptions pass through unchanged.
    static void Decode(const Node& n, std::shared_ptr<T>& p, DecodeContext&) {
        p.reset();
        if (n.IsNull() || n.Scalar().empty()) return;
        try {
            p = Assets::Load<T>(n.Scalar());
        } catch (const ContentError& e) {
            throw ContentError(n, e.what());
        }
    }
    // Clones share the asset and do not duplicate it, so a change made through one is seen by the
    // others.
    static void Copy(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src, const RemapContext&) { dst = src; }
    static std::string ToText(const std::shared_ptr<T>& p) { return p ? "asset" : "none"; }
};

template <> struct Codec<Callback> {
    static constexpr ValueKind kKind = ValueKind::Callback;
    static const TypeInfo* ValueType() { return nullptr; }
    static const EnumInfo* Enum() { return nullptr; }
    static void Decode(const Node& n, Callback& c, DecodeContext& ctx) { detail::DecodeCallback(n, c, ctx); }
    static void Copy(Callback& dst, const Callback& src, const RemapContext& remap);
    static std::string ToText(const Callback& c) { return std::to_string(c.bindings.size()) + " bindings"; }
};

/// Registered structs read field by field from a map.
template <Described T> struct Codec<T> {
    static constexpr ValueKind kKind = ValueKind::Struct;
    static const TypeInfo* ValueType() { return DescribedTypeInfo<T>(); }
    static const EnumInfo* Enum() { return nullptr; }
    static void Decode(const Node& n, T& v, DecodeContext& ctx) { detail::DecodeStruct(*ValueType(), n, &v, ctx); }
    static void Copy(T& dst, const T& src, const RemapContext& remap) {
        // The order matters. Assignment first brings over members that are not registered as
        // fields, then CopyStruct goes over the registered ones and remaps their references. The
        // other way round, assignment would put the original's references back. Types that cannot
        // be assigned get only their registered fields.
        if constexpr (std::is_copy_assignable_v<T>) dst = src;
        detail::CopyStruct(*ValueType(), &dst, &src, remap);
    }
    static std::string ToText(const T& v) { return detail::StructText(*ValueType(), &v); }
};

} // namespace engine

// Two steps are needed because ## does not expand its operands. The outer macro lets __LINE__
// become a number first, so a registration gets a name like engine_enum_40; pasted directly, the
// name would contain the word __LINE__ itself and a second enum in the same source would clash.
#define ENGINE_ENUM_CAT2(a, b) a##b
#define ENGINE_ENUM_CAT(a, b) ENGINE_ENUM_CAT2(a, b)
/// Registers an enum's member names, in declaration order.
#define ENGINE_ENUM(E, ...)                                                                                            \
    [[maybe_unused]] static const ::engine::EnumInfo& ENGINE_ENUM_CAT(engine_enum_, __LINE__) =                        \
        ::engine::RegisterEnum<E>(#E, #__VA_ARGS__, [] {                                                               \
            using enum E;                                                                                              \
            return std::vector<E>{__VA_ARGS__};                                                                        \
        }());
