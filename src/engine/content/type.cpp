/*
 * Keeps the process-wide tables that map names and C++ classes to type descriptions, and enum
 * names to their members. Registration fills in a description and then enters it in the tables;
 * lookups return pointers to those same descriptions, or nullptr when nothing matches. The tables
 * store bare pointers, so a registered description must outlive every lookup. Nothing here locks.
 */
#include "engine/content/type.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {
struct Tables {
    std::map<std::string, TypeInfo*, std::less<>> types;
    std::vector<const TypeInfo*> all;
    std::map<std::string, EnumInfo*, std::less<>> enums;
    std::map<std::type_index, const TypeInfo*> classes;
};
// Built on the first call, so registrations run by static initializers in other source files find
// the tables ready whatever order those files start in.
Tables& T() {
    static Tables t;
    return t;
}
} // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

// Searches from the type itself up to its bases, so a field of a derived type hides a base field
// of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const FieldInfo& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const MethodInfo& m : t->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

const TypeInfo* Registry::Find(std::string_view name) {
    auto& types = T().types;
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

const EnumInfo* Registry::FindEnum(std::string_view name) {
    auto& enums = T().enums;
    auto it = enums.find(name);
    return it == enums.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& Registry::All() { return T().all; }

void Registry::Add(TypeInfo& info) {
    auto [it, fresh] = T().types.emplace(info.Name(), &info);
    if (!fresh && it->second != &info) {
        // Content could not tell the two apart: refuse to start rather than pick one.
        std::fprintf(stderr, "two types are registered as '%s'\n", info.Name().c_str());
        std::abort();
    }
    // Adding the same description again under its name changes nothing, so it is listed once.
    if (fresh) T().all.push_back(&info);
}

const TypeInfo* Registry::ForClass(std::type_index cls) {
    auto it = T().classes.find(cls);
    return it == T().classes.end() ? nullptr : it->second;
}

void Registry::AddClass(std::type_index cls, const TypeInfo& info) { T().classes[cls] = &info; }

// emplace keeps the first entry: a second enum of the same name leaves the table as it was.
void Registry::AddEnum(EnumInfo& info) { T().enums.emplace(info.name, &info); }

namespace detail {

void FinishRegistration(TypeInfo& info, std::string_view name, const TypeInfo* base, TypeKind kind) {
    // The name must be set before Add, which uses it as the key.
    info.name_ = std::string(name);
    info.base_ = base;
    info.kind_ = kind;
    info.registered_ = true;
    Registry::Add(info);
}

void FinishEnum(EnumInfo& info, const char* name, const char* names, const std::vector<long long>& values) {
    info.name = name;
    info.members.clear();
    std::string_view rest = names;
    std::size_t i = 0;
    // Names and values pair up by position: "Pull, Repeat" with {0, 1} gives Pull=0 and Repeat=1.
    // The shorter list ends the loop.
    while (!rest.empty() && i < values.size()) {
        auto comma = rest.find(',');
        std::string_view token = rest.substr(0, comma);
        while (!token.empty() && (token.front() == ' ' || token.front() == '\n' || token.front() == '\t'))
            token.remove_prefix(1);
        while (!token.empty() && (token.back() == ' ' || token.back() == '\n' || token.back() == '\t'))
            token.remove_suffix(1);
        info.members.emplace_back(std::string(token), values[i++]);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    Registry::AddEnum(info);
}

} // namespace detail

bool EnumInfo::Parse(std::string_view text, long long& value) const {
    for (const auto& [n, v] : members)
        if (n == text) {
            value = v;
            return true;
        }
    // A number is accepted when it names a member.
    long long x = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    // The whole text must be the number: with a member valued 2, "2" passes but "2x" stops early
    // and fails.
    if (ec == std::errc() && end == text.data() + text.size())
        for (const auto& m : members)
            if (m.second == x) {
                value = x;
                return true;
            }
    return false;
}

// If members share a value, the first declared gives the name. The pointer refers into members, so
// refilling that list invalidates it.
const std::string* EnumInfo::NameOf(long long value) const {
    for (const auto& [n, v] : members)
        if (v == value) return &n;
    return nullptr;
}

} // namespace engine
