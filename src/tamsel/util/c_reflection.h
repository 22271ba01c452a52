#pragma once
/// Questions about the program's registered types at run time: subclasses, members up the base chain, fields
/// read, written and methods called by name, serialised field paths; and two diagnostics, timing an action and
/// keeping its first error. Only types in the engine's registry are seen.
#include "engine/content/type.h"
#include "engine/scene/component.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Tamsel::C {

/// The registered types of one top-level namespace ("engine", "Tamsel", "game", ...), in registration order.
struct Assembly {
    std::string FullName;
    std::vector<const engine::TypeInfo*> types;
};
/// Every module with registered types, in the order their first type was registered.
[[nodiscard]] std::vector<Assembly> GetAssemblies();
/// The engine's own module and the standard library's.
[[nodiscard]] bool IsSystem(const Assembly& assembly);
/// The module a type belongs to.
[[nodiscard]] std::string ModuleOf(const engine::TypeInfo& type);

using TypeFilter = std::function<bool(const engine::TypeInfo&)>;
/// Every type of the program's own modules, in module order.
[[nodiscard]] std::vector<const engine::TypeInfo*> GetTypes(const TypeFilter& filter = {});
/// Types deriving from targetType, itself left out.
[[nodiscard]] std::vector<const engine::TypeInfo*> GetAllSubClass(const engine::TypeInfo& targetType,
                                                                  const TypeFilter& filter = {});
[[nodiscard]] std::vector<const engine::TypeInfo*> GetAllSubClassNoAbstract(const engine::TypeInfo& targetType,
                                                                            const TypeFilter& filter = {});
/// Makeable types that are interfaceType or derive from it.
[[nodiscard]] std::vector<const engine::TypeInfo*> GetAllImplementations(const engine::TypeInfo& interfaceType,
                                                                         const TypeFilter& filter = {});
/// A type of the same module by its registered or qualified name; null for none.
[[nodiscard]] const engine::TypeInfo* GetOtherTypeInSameAssembly(const engine::TypeInfo& type,
                                                                 std::string_view otherTypeFullName);
/// The type and its bases, nearest first.
[[nodiscard]] std::vector<const engine::TypeInfo*> GetBaseTypes(const engine::TypeInfo& t);
/// Whether a targetType can be stored in a fieldType. The engine's own object base is not a registered type, so
/// the question is always asked this way round.
[[nodiscard]] bool IsAssignable(const engine::TypeInfo& fieldType, const engine::TypeInfo& targetType);

/// A field, a method or a property and the type that declares it.
struct MemberInfo {
    const engine::TypeInfo* declaringType = nullptr;
    const engine::FieldInfo* field = nullptr;
    const engine::MethodInfo* method = nullptr;
    const engine::PropertyInfo* property = nullptr;
    [[nodiscard]] const std::string& Name() const {
        return field ? field->name : method ? method->name : property->name;
    }
};

enum class MemberKinds { Fields = 1, Methods = 2, Properties = 4, All = 7 };

/// The members a type declares, then its base's, and so on; read one declaring type at a time as the walk goes.
class MemberRange {
public:
    MemberRange(const engine::TypeInfo* type, MemberKinds kinds) : type_(type), kinds_(kinds) {}
    class Iterator {
    public:
        using value_type = MemberInfo;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const engine::TypeInfo* type, MemberKinds kinds) : type_(type), kinds_(kinds) { Settle(); }
        MemberInfo operator*() const;
        Iterator& operator++() {
            ++index_;
            Settle();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(std::default_sentinel_t) const { return type_ == nullptr; }

    private:
        void Settle();
        const engine::TypeInfo* type_ = nullptr;
        MemberKinds kinds_ = MemberKinds::All;
        std::size_t index_ = 0;
    };
    [[nodiscard]] Iterator begin() const { return {type_, kinds_}; }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    const engine::TypeInfo* type_;
    MemberKinds kinds_;
};
[[nodiscard]] MemberRange AllMembers(const engine::TypeInfo& type);
[[nodiscard]] MemberRange AllFields(const engine::TypeInfo& type);
[[nodiscard]] MemberRange AllMethods(const engine::TypeInfo& type);
[[nodiscard]] MemberRange AllProperties(const engine::TypeInfo& type);

/// Which members a search sees: instance members, static ones or both. The registry does not tell public from
/// private members, so either visibility matches all of them.
enum class BindingFlags { Instance = 1, Static = 2, Public = 4, NonPublic = 8 };
[[nodiscard]] constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline constexpr BindingFlags InstanceMembers = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
inline constexpr BindingFlags StaticMembers = BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic;

/// The field (method, property) of that name declared by the type or the nearest base; null for none. At each
/// type its instance members are asked before its static ones.
[[nodiscard]] const engine::FieldInfo* GetFieldUpwards(const engine::TypeInfo& type, std::string_view fieldName,
                                                       BindingFlags flags);
[[nodiscard]] const engine::MethodInfo* GetMethodUpwards(const engine::TypeInfo& type, std::string_view methodName,
                                                         BindingFlags flags);
[[nodiscard]] const engine::PropertyInfo* GetPropertyUpwards(const engine::TypeInfo& type,
                                                             std::string_view propertyName, BindingFlags flags);
[[nodiscard]] const engine::FieldInfo* GetInstanceField(const engine::TypeInfo& type, std::string_view name);
[[nodiscard]] const engine::MethodInfo* GetInstanceMethod(const engine::TypeInfo& type, std::string_view name);
[[nodiscard]] const engine::PropertyInfo* GetInstanceProperty(const engine::TypeInfo& type, std::string_view name);
[[nodiscard]] const engine::FieldInfo* GetStaticField(const engine::TypeInfo& type, std::string_view name);
[[nodiscard]] const engine::MethodInfo* GetStaticMethod(const engine::TypeInfo& type, std::string_view name);
[[nodiscard]] const engine::PropertyInfo* GetStaticProperty(const engine::TypeInfo& type, std::string_view name);

/// The field a dotted serialised path ends at ("items.Array.data[0].name": list fields step into their element
/// type), searched again from the base type when the walk fails; null for none.
[[nodiscard]] const engine::FieldInfo* GetFieldViaPath(const engine::TypeInfo& type, std::string_view path,
                                                       BindingFlags flags = InstanceMembers);

namespace detail {
const engine::TypeInfo& RegisteredTypeOf(const std::type_info& cls);
const engine::FieldInfo& FieldNamed(const engine::TypeInfo& type, std::string_view name,
                                    const std::type_info& valueClass, bool statics);
const engine::PropertyInfo& PropertyNamed(const engine::TypeInfo& type, std::string_view name, bool statics);
void Write(const engine::PropertyInfo& property, void* object, const std::any& value);
template <class T> void* Address(T& instance) {
    if constexpr (std::is_base_of_v<engine::Component, T>)
        return static_cast<engine::Component*>(&instance);
    else
        return &instance;
}
template <class T>
concept Instance = !std::is_base_of_v<engine::TypeInfo, std::remove_cv_t<T>>;
} // namespace detail

/// The value of a registered instance's field by name. A name that is not there is std::out_of_range, a V
/// that is not the field's type std::bad_cast.
template <class V, detail::Instance T> [[nodiscard]] V& GetFieldValue(T& instance, std::string_view fieldName) {
    const engine::FieldInfo& f =
        detail::FieldNamed(detail::RegisteredTypeOf(typeid(instance)), fieldName, typeid(V), false);
    return *static_cast<V*>(f.address(detail::Address(instance)));
}
template <class V, detail::Instance T> void SetFieldValue(T& instance, std::string_view fieldName, V value) {
    GetFieldValue<V>(instance, fieldName) = std::move(value);
}
/// The value of a registered type's static field by name, with the same errors.
template <class V> [[nodiscard]] V& GetFieldValue(const engine::TypeInfo& type, std::string_view fieldName) {
    return *static_cast<V*>(detail::FieldNamed(type, fieldName, typeid(V), true).address(nullptr));
}
template <class V> void SetFieldValue(const engine::TypeInfo& type, std::string_view fieldName, V value) {
    GetFieldValue<V>(type, fieldName) = std::move(value);
}

/// A registered instance's property by name: a name that is not there is std::out_of_range, a V that is not
/// the property's type std::bad_cast, and writing a read-only property std::invalid_argument.
template <class V, detail::Instance T> [[nodiscard]] V GetPropertyValue(T& instance, std::string_view propertyName) {
    const engine::PropertyInfo& p =
        detail::PropertyNamed(detail::RegisteredTypeOf(typeid(instance)), propertyName, false);
    return std::any_cast<V>(p.get(detail::Address(instance)));
}
template <class V, detail::Instance T> void SetPropertyValue(T& instance, std::string_view propertyName, V value) {
    detail::Write(detail::PropertyNamed(detail::RegisteredTypeOf(typeid(instance)), propertyName, false),
                  detail::Address(instance), std::any(std::move(value)));
}
/// A registered type's static property by name, with the same errors.
template <class V> [[nodiscard]] V GetPropertyValue(const engine::TypeInfo& type, std::string_view propertyName) {
    return std::any_cast<V>(detail::PropertyNamed(type, propertyName, true).get(nullptr));
}
template <class V> void SetPropertyValue(const engine::TypeInfo& type, std::string_view propertyName, V value) {
    detail::Write(detail::PropertyNamed(type, propertyName, true), nullptr, std::any(std::move(value)));
}

/// Calls a registered method by name with its text argument; a name that is not there is std::out_of_range.
void InvokeMethod(engine::Component& instance, std::string_view methodName, const std::string& parameters = {});
/// Calls a registered type's static method by name, with the same error.
void InvokeMethod(const engine::TypeInfo& type, std::string_view methodName, const std::string& parameters = {});

/// Runs the action and answers its whole milliseconds, logging "operation: ms" when printResult.
std::int64_t Measure(std::string_view operation, const std::function<void()>& action, bool printResult = true);
/// Runs the action; its error is kept in `exception` unless one is kept already. finallyAction runs either way.
/// No error of the action reaches the caller.
void Catch(std::exception_ptr& exception, const std::function<void()>& action,
           const std::function<void()>& finallyAction = {});

} // namespace Tamsel::C
