#pragma once
/// The one registry of types, fields, methods and enum names. It serves the content loader, cloning, save
/// keys and type inspection. A component describes itself in a line a field:
///
///     class PullPin2D final : public Pin2D {
///     public:
///         float TimeMove = 1.0f;
///         static void Describe(engine::Type<PullPin2D>& type) { type.Field("TimeMove", &PullPin2D::TimeMove); }
///     };
///     ENGINE_TYPE(PullPin2D, Pin2D)        // in the .cpp; the base is optional
///     ENGINE_ENUM(PinType, Pull, Repeat, Rotate)
///
/// Field types: bool, integers, float, double, std::string, registered enums, vec2/3/4, quat (as Euler
/// degrees), Color, Rect, registered structs, std::vector of any of these, Handle<T> (a reference inside the
/// file, "@Path/To/Object", or to a template, "prefabs/x.yaml" or "prefabs/x.yaml@Child"), std::shared_ptr<T> of
/// a loadable asset ("pictures/x.png"), and Callback (bound methods).
#include "engine/content/codec.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

enum class TypeKind { Component, Struct };
class TypeInfo;
namespace detail {
void FinishRegistration(TypeInfo& info, std::string_view name, const TypeInfo* base, TypeKind kind);
}

/// A field of a registered type. `address` takes the object as Component* for components and as the
/// struct's own pointer for structs.
template <class T, class Base = void> const TypeInfo& RegisterType(std::string_view name);

struct FieldInfo {
    std::string name;
    ValueKind kind = ValueKind::Other;
    const TypeInfo* valueType = nullptr; // struct, referenced component or asset type
    const EnumInfo* enumInfo = nullptr;
    /// The field's own C++ type, for code that reads or writes it by name.
    const std::type_info* valueClass = nullptr;
    std::function<void*(void*)> address;
    void (*decode)(const Node&, void*, DecodeContext&) = nullptr;
    void (*copy)(void*, const void*, const RemapContext&) = nullptr;
    std::string (*toText)(const void*) = nullptr;
};

struct MethodInfo {
    std::string name;
    /// Calls the method on a component of the type; `argument` is the bound text argument ("" for none).
    std::function<void(Component*, const std::string& argument)> invoke;
    bool takesArgument = false;
};

/// A property of a registered type: a getter and, unless it is read-only, a setter. Values travel as a std::any
/// holding the property's own C++ type. `get` and `set` take the object as FieldInfo::address does; a static
/// property ignores it.
struct PropertyInfo {
    std::string name;
    const std::type_info* valueClass = nullptr;
    std::function<std::any(void*)> get;
    std::function<void(void*, const std::any&)> set;
    [[nodiscard]] bool CanWrite() const { return static_cast<bool>(set); }
};

class TypeInfo {
public:
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const TypeInfo* Base() const { return base_; }
    [[nodiscard]] TypeKind Kind() const { return kind_; }
    [[nodiscard]] bool Registered() const { return registered_; }
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
    /// Own fields only; ForEachField walks the bases first.
    [[nodiscard]] const std::vector<FieldInfo>& OwnFields() const { return fields_; }
    [[nodiscard]] const std::vector<MethodInfo>& OwnMethods() const { return methods_; }
    [[nodiscard]] const std::vector<PropertyInfo>& OwnProperties() const { return properties_; }
    /// Members of the class rather than of an instance: never loaded, cloned or saved with an object. A static
    /// field's address and a static method's call ignore the object they are given.
    [[nodiscard]] const std::vector<FieldInfo>& StaticFields() const { return staticFields_; }
    [[nodiscard]] const std::vector<PropertyInfo>& StaticProperties() const { return staticProperties_; }
    [[nodiscard]] const std::vector<MethodInfo>& StaticMethods() const { return staticMethods_; }
    [[nodiscard]] const FieldInfo* FindField(std::string_view name) const;
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view name) const;
    template <class F> void ForEachField(F&& f) const {
        if (base_) base_->ForEachField(f);
        for (const FieldInfo& field : fields_)
            f(field);
    }
    /// A new default component; nullptr for structs and abstract classes.
    [[nodiscard]] std::unique_ptr<Component> MakeComponent() const {
        return makeComponent_ ? makeComponent_() : nullptr;
    }
    [[nodiscard]] bool CanMake() const { return static_cast<bool>(makeComponent_); }
    [[nodiscard]] bool IsAbstract() const { return abstract_; }
    /// The registered C++ class.
    [[nodiscard]] const std::type_info* Class() const { return class_; }
    /// Casts a pointer to this type's C++ class down from Component.
    [[nodiscard]] void* FromComponent(Component* c) const { return fromComponent_ ? fromComponent_(c) : nullptr; }
    [[nodiscard]] bool Matches(Component* c) const { return FromComponent(c) != nullptr; }

private:
    template <class T> friend class Type;
    friend class Registry;
    template <class T, class B> friend const TypeInfo& RegisterType(std::string_view name);
    friend void detail::FinishRegistration(TypeInfo&, std::string_view, const TypeInfo*, TypeKind);
    std::string name_;
    const TypeInfo* base_ = nullptr;
    TypeKind kind_ = TypeKind::Struct;
    bool registered_ = false;
    bool abstract_ = false;
    const std::type_info* class_ = nullptr;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<PropertyInfo> properties_;
    std::vector<FieldInfo> staticFields_;
    std::vector<PropertyInfo> staticProperties_;
    std::vector<MethodInfo> staticMethods_;
    std::function<std::unique_ptr<Component>()> makeComponent_;
    std::function<void*(Component*)> fromComponent_;
};

class Registry {
public:
    /// The registered type of that name, or nullptr.
    static const TypeInfo* Find(std::string_view name);
    static const EnumInfo* FindEnum(std::string_view name);
    template <class T> static TypeInfo& Of() {
        static TypeInfo info;
        return info;
    }
    static const std::vector<const TypeInfo*>& All();
    /// The registered type of exactly this C++ class, or nullptr.
    static const TypeInfo* ForClass(std::type_index cls);
    static void AddClass(std::type_index cls, const TypeInfo& info);
    static void Add(TypeInfo& info);
    static void AddEnum(EnumInfo& info);
};

/// The builder handed to T::Describe.
template <class T> class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    template <class M> Type& Field(std::string_view name, M T::*member) {
        FieldInfo f = FieldOf<M>(name);
        f.address = [member](void* object) -> void* { return &(Self(object)->*member); };
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    /// A static data member, read and written in place.
    template <class M> Type& StaticField(std::string_view name, M* variable) {
        FieldInfo f = FieldOf<M>(name);
        f.address = [variable](void*) -> void* { return variable; };
        info_.staticFields_.push_back(std::move(f));
        return *this;
    }

    /// A property from a const getter and, optionally, a setter taking the value (by value or const reference).
    template <class G, class S = std::nullptr_t> Type& Property(std::string_view name, G getter, S setter = nullptr) {
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        PropertyInfo p{
            std::string(name), &typeid(V), [getter](void* o) { return std::any(std::invoke(getter, *Self(o))); }, {}};
        if constexpr (!std::is_null_pointer_v<S>)
            p.set = [setter](void* o, const std::any& v) { std::invoke(setter, *Self(o), std::any_cast<const V&>(v)); };
        info_.properties_.push_back(std::move(p));
        return *this;
    }

    /// A static property from plain functions: a getter and, optionally, a setter.
    template <class G, class S = std::nullptr_t>
    Type& StaticProperty(std::string_view name, G getter, S setter = nullptr) {
        using V = std::remove_cvref_t<std::invoke_result_t<G>>;
        PropertyInfo p{std::string(name), &typeid(V), [getter](void*) { return std::any(std::invoke(getter)); }, {}};
        if constexpr (!std::is_null_pointer_v<S>)
            p.set = [setter](void*, const std::any& v) { std::invoke(setter, std::any_cast<const V&>(v)); };
        info_.staticProperties_.push_back(std::move(p));
        return *this;
    }

    /// A static function with no argument, or one of a plain type given as text.
    template <class R> Type& StaticMethod(std::string_view name, R (*function)()) {
        info_.staticMethods_.push_back(
            {std::string(name), [function](Component*, const std::string&) { function(); }, false});
        return *this;
    }
    template <class R, class A> Type& StaticMethod(std::string_view name, R (*function)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.staticMethods_.push_back(
            {std::string(name),
             [function](Component*, const std::string& text) { function(ArgumentFromText<Arg>(text)); }, true});
        return *this;
    }

    /// A method that content may bind (buttons, clip events): no argument, or one of a plain type.
    template <class R> Type& Method(std::string_view name, R (T::*method)()) {
        MethodInfo m{std::string(name),
                     [method](Component* c, const std::string&) {
                         if (T* o = dynamic_cast<T*>(c)) (o->*method)();
                     },
                     false};
        info_.methods_.push_back(std::move(m));
        return *this;
    }
    template <class R, class A> Type& Method(std::string_view name, R (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m{std::string(name),
                     [method](Component* c, const std::string& text) {
                         if (T* o = dynamic_cast<T*>(c)) (o->*method)(ArgumentFromText<Arg>(text));
                     },
                     true};
        info_.methods_.push_back(std::move(m));
        return *this;
    }

private:
    // A component's members are reached through its Component base, so multiple bases stay correct.
    static T* Self(void* object) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(object));
        else
            return static_cast<T*>(object);
    }

    template <class M> static FieldInfo FieldOf(std::string_view name) {
        FieldInfo f;
        f.name = std::string(name);
        f.kind = Codec<M>::kKind;
        f.valueType = Codec<M>::ValueType();
        f.enumInfo = Codec<M>::Enum();
        f.valueClass = &typeid(M);
        f.decode = [](const Node& n, void* field, DecodeContext& ctx) {
            Codec<M>::Decode(n, *static_cast<M*>(field), ctx);
        };
        f.copy = [](void* dst, const void* src, const RemapContext& remap) {
            Codec<M>::Copy(*static_cast<M*>(dst), *static_cast<const M*>(src), remap);
        };
        f.toText = [](const void* field) { return Codec<M>::ToText(*static_cast<const M*>(field)); };
        return f;
    }

    TypeInfo& info_;
};

template <class T> const TypeInfo* DescribedTypeInfo() { return &Registry::Of<T>(); }

namespace detail {
/// Reads a YAML file into a registered struct (a tuning or catalog asset).
void DecodeAssetFile(const TypeInfo& type, const std::string& path, void* object);
} // namespace detail

template <class T, class Base> const TypeInfo& RegisterType(std::string_view name) {
    TypeInfo& info = Registry::Of<T>();
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "the named base is not a base of the type");
        base = &Registry::Of<Base>();
    }
    constexpr bool isComponent = std::is_base_of_v<Component, T>;
    info.abstract_ = std::is_abstract_v<T>;
    info.class_ = &typeid(T);
    if constexpr (isComponent) {
        info.fromComponent_ = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.makeComponent_ = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (requires(Type<T> & t) { T::Describe(t); }) {
        Type<T> builder(info);
        T::Describe(builder);
    }
    detail::FinishRegistration(info, name, base, isComponent ? TypeKind::Component : TypeKind::Struct);
    Registry::AddClass(std::type_index(typeid(T)), info);
    return info;
}

template <class T> std::shared_ptr<void> Assets::DefaultLoader(const std::string& path) {
    if constexpr (Described<T> && std::is_default_constructible_v<T> && !std::is_base_of_v<Component, T>) {
        auto p = std::make_shared<T>();
        detail::DecodeAssetFile(Registry::Of<T>(), path, p.get());
        return p;
    } else {
        throw ContentError(path + ":0: no loader for this kind of asset");
    }
}

} // namespace engine

#define ENGINE_TYPE_CAT2(a, b) a##b
#define ENGINE_TYPE_CAT(a, b) ENGINE_TYPE_CAT2(a, b)
/// Registers a class (component or struct) under its own name, optionally with its registered base.
#define ENGINE_TYPE(T, ...)                                                                                            \
    [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_TYPE_CAT(engine_type_, __LINE__) =                        \
        ::engine::RegisterType<T __VA_OPT__(, ) __VA_ARGS__>(#T);
