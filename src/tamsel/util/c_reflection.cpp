/*
 * Answers questions about the types held in engine::Registry: which module they belong to, which
 * ones derive from a given type, and which members they or their bases declare. Searches for
 * subclasses pass through Select to GetTypes, which skips system modules, while member lookups
 * share Upwards and differ only in the lists and flags they hand it. A public lookup reports a
 * miss as null; the detail helpers and InvokeMethod turn it into an exception. Module lists are
 * rebuilt on each call, and the type and member pointers handed out refer to the registry's own
 * entries. Measure and Catch stand apart as helpers for running an action.
 */
#include "tamsel/util/c_reflection.h"

#include "engine/core/log.h"

#include <algorithm>
#include <chrono>
#include <cxxabi.h>
#include <memory>

namespace Tamsel::C {

namespace {
constexpr std::string_view kSystemPrefixes[] = {"engine", "std", "__gnu_cxx", "__cxxabiv1", "glm"};

// A type with no C++ class behind it, or one whose class name cannot be demangled, goes by its
// registered name.
std::string QualifiedName(const engine::TypeInfo& type) {
    if (!type.Class()) return type.Name();
    int status = 0;
    // The demangler returns a buffer allocated with malloc, so it must be released with free and
    // not delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.Class()->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : type.Name();
}

std::vector<const engine::TypeInfo*> Select(const TypeFilter& test, const TypeFilter& filter) {
    // The filter runs only on types that passed the test, and an empty filter lets them all
    // through. Capturing by reference works because GetTypes finishes before this returns.
    return GetTypes([&](const engine::TypeInfo& t) { return test(t) && (!filter || filter(t)); });
}
} // namespace

std::string ModuleOf(const engine::TypeInfo& type) {
    const std::string qualified = QualifiedName(type);
    const std::size_t scope = qualified.find("::");
    // The module is the outermost namespace: "Tamsel::C::Probe" gives "Tamsel". A name without a
    // scope gives an empty module, which GetAssemblies groups like any other.
    return scope == std::string::npos ? std::string() : qualified.substr(0, scope);
}

std::vector<Assembly> GetAssemblies() {
    std::vector<Assembly> modules;
    for (const engine::TypeInfo* type : engine::Registry::All()) {
        const std::string name = ModuleOf(*type);
        auto it = std::find_if(modules.begin(), modules.end(), [&](const Assembly& a) { return a.FullName == name; });
        // Inserting may move the whole vector, so the iterator is replaced by the one insert
        // returns. Modules stand in the order their first type appears in the registry.
        if (it == modules.end()) it = modules.insert(modules.end(), Assembly{name, {}});
        it->types.push_back(type);
    }
    return modules;
}

bool IsSystem(const Assembly& assembly) {
    // The test is on the start of the name, so a namespace called "engineTools" counts as system
    // too. The empty module matches no prefix and is therefore searched.
    return std::any_of(std::begin(kSystemPrefixes), std::end(kSystemPrefixes),
                       [&](std::string_view prefix) { return assembly.FullName.starts_with(prefix); });
}

// Results come grouped by module, which can differ from registry order.
std::vector<const engine::TypeInfo*> GetTypes(const TypeFilter& filter) {
    std::vector<const engine::TypeInfo*> out;
    for (const Assembly& module : GetAssemblies()) {
        if (IsSystem(module)) continue;
        for (const engine::TypeInfo* type : module.types)
            if (!filter || filter(*type)) out.push_back(type);
    }
    return out;
}

std::vector<const engine::TypeInfo*> GetAllSubClass(const engine::TypeInfo& target, const TypeFilter& filter) {
    // Types are told apart by address, which keeps the target itself out of its own subclasses.
    return Select([&](const engine::TypeInfo& t) { return &t != &target && t.IsA(target); }, filter);
}

std::vector<const engine::TypeInfo*> GetAllSubClassNoAbstract(const engine::TypeInfo& target,
                                                              const TypeFilter& filter) {
    return Select([&](const engine::TypeInfo& t) { return &t != &target && t.IsA(target) && !t.IsAbstract(); }, filter);
}

std::vector<const engine::TypeInfo*> GetAllImplementations(const engine::TypeInfo& interfaceType,
                                                           const TypeFilter& filter) {
    // There is no address test here; an abstract interface drops out because abstract types are
    // refused.
    return Select([&](const engine::TypeInfo& t) { return !t.IsAbstract() && t.IsA(interfaceType); }, filter);
}

// Searches system modules as well, unlike GetTypes. Either the registered or the qualified name
// will do, and the first match in registry order wins.
const engine::TypeInfo* GetOtherTypeInSameAssembly(const engine::TypeInfo& type, std::string_view otherTypeFullName) {
    const std::string module = ModuleOf(type);
    for (const engine::TypeInfo* t : engine::Registry::All())
        if (ModuleOf(*t) == module && (t->Name() == otherTypeFullName || QualifiedName(*t) == otherTypeFullName))
            return t;
    return nullptr;
}

std::vector<const engine::TypeInfo*> GetBaseTypes(const engine::TypeInfo& t) {
    std::vector<const engine::TypeInfo*> chain;
    // The chain starts with the type itself and ends at its root, so it is never empty.
    for (const engine::TypeInfo* at = &t; at; at = at->Base())
        chain.push_back(at);
    return chain;
}

bool IsAssignable(const engine::TypeInfo& fieldType, const engine::TypeInfo& targetType) {
    // The question is asked from the value's side: a field of a base type accepts a derived one,
    // not the reverse.
    return targetType.IsA(fieldType);
}

namespace {
bool Has(MemberKinds kinds, MemberKinds kind) { return (static_cast<int>(kinds) & static_cast<int>(kind)) != 0; }
std::size_t FieldCount(const engine::TypeInfo& t, MemberKinds k) {
    // A kind that was not asked for counts as zero, so the iterator's index arithmetic is the same
    // for every mix of kinds.
    return Has(k, MemberKinds::Fields) ? t.OwnFields().size() : 0;
}
std::size_t MethodCount(const engine::TypeInfo& t, MemberKinds k) {
    return Has(k, MemberKinds::Methods) ? t.OwnMethods().size() : 0;
}
std::size_t PropertyCount(const engine::TypeInfo& t, MemberKinds k) {
    return Has(k, MemberKinds::Properties) ? t.OwnProperties().size() : 0;
}
} // namespace

MemberInfo MemberRange::Iterator::operator*() const {
    // One index runs through a type's fields, then its methods, then its properties. With 2 fields
    // and 3 methods, index 4 becomes 4 - 2 = 2, the third method. The iterator must be settled on
    // a member first, because type_ is dereferenced unchecked.
    std::size_t i = index_;
    if (i < FieldCount(*type_, kinds_)) return {type_, &type_->OwnFields()[i], nullptr, nullptr};
    i -= FieldCount(*type_, kinds_);
    if (i < MethodCount(*type_, kinds_)) return {type_, nullptr, &type_->OwnMethods()[i], nullptr};
    i -= MethodCount(*type_, kinds_);
    return {type_, nullptr, nullptr, &type_->OwnProperties()[i]};
}

void MemberRange::Iterator::Settle() {
    // Moves up the base chain past types with nothing left to show, restarting the index at each
    // one. A type with 2 fields and index 2 is used up, so its base comes next at 0. Running past
    // the root leaves type_ null, which marks the end.
    while (type_) {
        if (index_ < FieldCount(*type_, kinds_) + MethodCount(*type_, kinds_) + PropertyCount(*type_, kinds_)) return;
        type_ = type_->Base();
        index_ = 0;
    }
}

// Members of the type itself come before those of its bases.
MemberRange AllMembers(const engine::TypeInfo& type) { return {&type, MemberKinds::All}; }
MemberRange AllFields(const engine::TypeInfo& type) { return {&type, MemberKinds::Fields}; }
MemberRange AllMethods(const engine::TypeInfo& type) { return {&type, MemberKinds::Methods}; }
MemberRange AllProperties(const engine::TypeInfo& type) { return {&type, MemberKinds::Properties}; }

namespace {
bool Sees(BindingFlags flags, BindingFlags which) { return (static_cast<int>(flags) & static_cast<int>(which)) != 0; }

// Asks each type up the chain for a member it declares itself, instance members before static ones.
template <class Info, class Own, class Static>
const Info* Upwards(const engine::TypeInfo& type, std::string_view name, BindingFlags flags, Own own, Static statics) {
    // The nearest type wins, so a derived member hides a base member of the same name. With both
    // flags set, a static member of the derived type is also found before an instance member of
    // its base.
    for (const engine::TypeInfo* t = &type; t; t = t->Base()) {
        if (Sees(flags, BindingFlags::Instance))
            for (const Info& m : own(*t))
                if (m.name == name) return &m;
        if (Sees(flags, BindingFlags::Static))
            for (const Info& m : statics(*t))
                if (m.name == name) return &m;
    }
    return nullptr;
}
} // namespace

const engine::FieldInfo* GetFieldUpwards(const engine::TypeInfo& type, std::string_view name, BindingFlags flags) {
    // The accessors return references so that Upwards can hand out the address of a stored entry;
    // the address of an entry in a copied list would not outlive the search.
    return Upwards<engine::FieldInfo>(
        type, name, flags, [](const engine::TypeInfo& t) -> auto& { return t.OwnFields(); },
        [](const engine::TypeInfo& t) -> auto& { return t.StaticFields(); });
}

const engine::MethodInfo* GetMethodUpwards(const engine::TypeInfo& type, std::string_view name, BindingFlags flags) {
    return Upwards<engine::MethodInfo>(
        type, name, flags, [](const engine::TypeInfo& t) -> auto& { return t.OwnMethods(); },
        [](const engine::TypeInfo& t) -> auto& { return t.StaticMethods(); });
}

const engine::PropertyInfo* GetPropertyUpwards(const engine::TypeInfo& type, std::string_view name,
                                               BindingFlags flags) {
    return Upwards<engine::PropertyInfo>(
        type, name, flags, [](const engine::TypeInfo& t) -> auto& { return t.OwnProperties(); },
        [](const engine::TypeInfo& t) -> auto& { return t.StaticProperties(); });
}

// This and the wrappers down to GetStaticProperty only fix the flags; the climb through the bases
// is the same.
const engine::FieldInfo* GetInstanceField(const engine::TypeInfo& type, std::string_view name) {
    return GetFieldUpwards(type, name, InstanceMembers);
}
const engine::MethodInfo* GetInstanceMethod(const engine::TypeInfo& type, std::string_view name) {
    return GetMethodUpwards(type, name, InstanceMembers);
}
const engine::PropertyInfo* GetInstanceProperty(const engine::TypeInfo& type, std::string_view name) {
    return GetPropertyUpwards(type, name, InstanceMembers);
}
const engine::FieldInfo* GetStaticField(const engine::TypeInfo& type, std::string_view name) {
    return GetFieldUpwards(type, name, StaticMembers);
}
const engine::MethodInfo* GetStaticMethod(const engine::TypeInfo& type, std::string_view name) {
    return GetMethodUpwards(type, name, StaticMembers);
}
const engine::PropertyInfo* GetStaticProperty(const engine::TypeInfo& type, std::string_view name) {
    return GetPropertyUpwards(type, name, StaticMembers);
}

const engine::FieldInfo* GetFieldViaPath(const engine::TypeInfo& type, std::string_view path, BindingFlags flags) {
    // The parts are views into path, so nothing is copied. A path without dots gives one part, and
    // an empty path gives one empty part.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    const engine::TypeInfo* current = &type;
    const engine::FieldInfo* field = nullptr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A field with no value type ends the descent: if more parts follow, the next lookup has
        // no type to search and counts as a miss.
        field = current ? GetFieldUpwards(*current, parts[i], flags) : nullptr;
        if (!field) break;
        // For "items.Array.data[0].name", finding the list at part 0 moves i to 2 and the loop's
        // increment to 3, so "name" is looked up in the type recorded for items. If the path stops
        // at the element, the loop ends and the list field itself is the answer.
        current = field->valueType;
        // A list's element sits two steps further in a serialised path ("Array", "data[i]").
        if (field->kind == engine::ValueKind::List) i += 2;
    }
    if (field) return field;
    // Tries the whole path again from the base, because a derived field can hide a base field of
    // the same name through which the path does resolve.
    return type.Base() ? GetFieldViaPath(*type.Base(), path, flags) : nullptr;
}

namespace detail {
const engine::TypeInfo& RegisteredTypeOf(const std::type_info& cls) {
    // The lookup is by exact class: an unregistered class throws even if one of its bases is
    // registered.
    const engine::TypeInfo* type = engine::Registry::ForClass(std::type_index(cls));
    if (!type) throw std::out_of_range("instance: its type is not registered");
    return *type;
}

const engine::FieldInfo& FieldNamed(const engine::TypeInfo& type, std::string_view name,
                                    const std::type_info& valueClass, bool statics) {
    const engine::FieldInfo* f = statics ? GetStaticField(type, name) : GetInstanceField(type, name);
    if (!f) throw std::out_of_range(type.Name() + " has no field " + std::string(name));
    // The value class must match exactly, with no conversion: asking for a float where an int is
    // stored throws bad_cast, and so does a field with no recorded class. A missing name is
    // reported before this as out_of_range.
    if (!f->valueClass || *f->valueClass != valueClass) throw std::bad_cast();
    return *f;
}

const engine::PropertyInfo& PropertyNamed(const engine::TypeInfo& type, std::string_view name, bool statics) {
    const engine::PropertyInfo* p = statics ? GetStaticProperty(type, name) : GetInstanceProperty(type, name);
    if (!p) throw std::out_of_range(type.Name() + " has no property " + std::string(name));
    return *p;
}

void Write(const engine::PropertyInfo& property, void* object, const std::any& value) {
    // Checked before the setter is touched, so a read-only property throws and nothing is written.
    if (!property.CanWrite()) throw std::invalid_argument(property.name + ": the property has no setter");
    property.set(object, value);
}
} // namespace detail

void InvokeMethod(engine::Component& instance, std::string_view methodName, const std::string& parameters) {
    // typeid on the reference gives the object's run-time class, so methods added by a derived
    // component are found through a base reference.
    const engine::TypeInfo& type = detail::RegisteredTypeOf(typeid(instance));
    const engine::MethodInfo* m = GetInstanceMethod(type, methodName);
    if (!m) throw std::out_of_range(type.Name() + " has no method " + std::string(methodName));
    m->invoke(&instance, parameters);
}

void InvokeMethod(const engine::TypeInfo& type, std::string_view methodName, const std::string& parameters) {
    const engine::MethodInfo* m = GetStaticMethod(type, methodName);
    if (!m) throw std::out_of_range(type.Name() + " has no static method " + std::string(methodName));
    // A static method has no object, hence the null first argument.
    m->invoke(nullptr, parameters);
}

std::int64_t Measure(std::string_view operation, const std::function<void()>& action, bool printResult) {
    const auto start = std::chrono::steady_clock::now();
    action();
    // The steady clock is immune to changes of the system time. The cast drops fractions, so 1.9
    // ms is reported as 1. If the action throws, nothing is logged and the exception passes to the
    // caller.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (printResult) engine::Log::Info("{}: {}", operation, ms);
    return static_cast<std::int64_t>(ms);
}

void Catch(std::exception_ptr& exception, const std::function<void()>& action,
           const std::function<void()>& finallyAction) {
    try {
        action();
    } catch (...) {
        // Only the first failure is kept, so one pointer can be passed through several calls and
        // rethrown at the end. An exception already stored on entry does not stop the action from
        // running.
        if (!exception) exception = std::current_exception();
    }
    // Runs whether or not the action failed, but outside the try block, so anything it throws
    // reaches the caller.
    if (finallyAction) finallyAction();
}

} // namespace Tamsel::C
