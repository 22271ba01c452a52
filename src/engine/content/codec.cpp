/*
 * Holds the codec parts that need no template: number lists, colours, callbacks, and structs
 * walked through their TypeInfo. DecodeStruct hands each map entry to its field's decoder, and
 * CopyStruct and StructText visit the same registered fields. DecodeCallback checks a binding's
 * type and method at once but leaves its target to the DecodeContext, which supplies the object
 * later. Errors are ContentErrors that carry the offending node.
 */
#include "engine/content/codec.h"

#include "engine/content/type.h"
#include "engine/core/owner.h"

namespace engine {

void DecodeFloats(const Node& n, float* out, int count, const char* what) {
    if (n.IsScalar() && count > 1) {
        // One number fills every component: "scale: 2".
        float v = static_cast<float>(n.AsDouble());
        for (int i = 0; i < count; ++i)
            out[i] = v;
        return;
    }
    if (!n.IsSequence() || static_cast<int>(n.Size()) != count)
        throw ContentError(n, fmt::format("expected a list of {} {}", count, what));
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<float>(n[static_cast<std::size_t>(i)].AsDouble());
}

void Codec<Color>::Decode(const Node& n, Color& c, DecodeContext&) {
    if (n.IsScalar()) {
        if (!Color::Parse(n.Scalar().c_str(), c))
            throw ContentError(n, "expected a colour like \"#ff6f9c\", not '" + n.Scalar() + "'");
        return;
    }
    if (n.IsSequence() && (n.Size() == 3 || n.Size() == 4)) {
        // Starts opaque, so a list of three numbers leaves alpha at 1.
        float v[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < n.Size(); ++i)
            v[i] = static_cast<float>(n[i].AsDouble());
        c = {v[0], v[1], v[2], v[3]};
        return;
    }
    throw ContentError(n, "expected a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

// Bindings whose target is gone or was never resolved are skipped, and the rest still run in
// order.
void Callback::Invoke() const {
    for (const Binding& b : bindings) {
        Component* c = b.target.Get();
        if (!c || !b.method) continue;
        Guarded(b.method->name, [&] { b.method->invoke(c, b.argument); });
    }
}

// Method and argument are copied as they are; the target goes through the remap so that a cloned
// button calls the cloned component and not the original.
void Codec<Callback>::Copy(Callback& dst, const Callback& src, const RemapContext& remap) {
    dst.bindings.clear();
    for (const auto& b : src.bindings) {
        Component* original = b.target.Get();
        dst.bindings.push_back(
            {original ? static_cast<Component*>(remap.Map(original)) : nullptr, b.method, b.argument});
    }
}

namespace detail {

void ThrowNoComponent(const Node& at, const std::string& type, const Object& o) {
    throw ContentError(at, "'" + o.Name() + "' has no component of the referenced type (" + type + ")");
}

// Only the keys present are written, so fields left out, or all of them for a null node, keep the
// values the object already had. An unknown key is an error, which catches misspelt field names.
void DecodeStruct(const TypeInfo& type, const Node& n, void* object, DecodeContext& ctx) {
    if (n.IsNull()) return;
    if (!n.IsMap()) throw ContentError(n, "expected the fields of " + type.Name());
    for (const auto& [key, value] : n.Entries()) {
        // "type" names what a file holds, unless the struct has a field of that name.
        if (key == "type" && !type.FindField(key)) continue;
        const FieldInfo* f = type.FindField(key);
        if (!f) throw ContentError(value, type.Name() + " has no field '" + key + "'");
        f->decode(value, f->address(object), ctx);
    }
}

void CopyStruct(const TypeInfo& type, void* dst, const void* src, const RemapContext& remap) {
    type.ForEachField([&](const FieldInfo& f) { f.copy(f.address(dst), f.address(const_cast<void*>(src)), remap); });
}

std::string StructText(const TypeInfo& type, const void* object) {
    std::string s = "{";
    bool first = true;
    type.ForEachField([&](const FieldInfo& f) {
        s += (first ? "" : ", ") + f.name + ": " + f.toText(f.address(const_cast<void*>(object)));
        first = false;
    });
    return s + "}";
}

void DecodeCallback(const Node& n, Callback& out, DecodeContext& ctx) {
    out.bindings.clear();
    if (n.IsNull()) return;
    std::vector<const Node*> items;
    if (n.IsSequence())
        for (const Node& i : n.Items())
            items.push_back(&i);
    else
        items.push_back(&n);
    // Sized once before the loop: the callbacks below keep pointers to the elements, and a vector
    // that grew would move them. For the same reason the Callback must stay in place until its
    // references are resolved.
    out.bindings.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Node& item = *items[i];
        // "@Path:Type.Method" or "@Path:Type.Method(argument)"
        const std::string& text = item.Scalar();
        auto colon = text.rfind(':');
        if (colon == std::string::npos)
            throw ContentError(item, "a binding reads \"@Path:Type.Method\", not '" + text + "'");
        std::string target = text.substr(0, colon);
        std::string call = text.substr(colon + 1);
        std::string argument;
        // The argument is cut off before the dot is looked for, so a dot inside it cannot pass for
        // the one between type and method. In "Button.SetLabel(Go)" the bracket is at 15 of 19
        // characters, so 19 - 15 - 2 = 2 characters remain: "Go".
        if (auto open = call.find('('); open != std::string::npos) {
            if (call.back() != ')') throw ContentError(item, "unclosed argument in '" + text + "'");
            argument = call.substr(open + 1, call.size() - open - 2);
            call = call.substr(0, open);
        }
        auto dot = call.find('.');
        if (dot == std::string::npos) throw ContentError(item, "a binding names Type.Method, not '" + call + "'");
        const TypeInfo* type = Registry::Find(call.substr(0, dot));
        if (!type) throw ContentError(item, "unknown type '" + call.substr(0, dot) + "'");
        const MethodInfo* method = type->FindMethod(call.substr(dot + 1));
        if (!method) throw ContentError(item, type->Name() + " has no bindable method '" + call.substr(dot + 1) + "'");
        // True only for a method that takes an argument and got none, which includes empty
        // brackets.
        if (method->takesArgument == argument.empty() && method->takesArgument)
            throw ContentError(item, method->name + " needs an argument");
        Callback::Binding* binding = &out.bindings[i];
        binding->method = method;
        binding->argument = argument;
        // Copied into the callback, because it runs after this function has returned and still
        // needs the node for its error.
        Node at = item;
        ctx.ResolveLater(item, target, [binding, type, at](Object& o) {
            for (const auto& c : o.Components())
                if (type->Matches(c.get())) {
                    binding->target = c.get();
                    return;
                }
            ThrowNoComponent(at, type->Name(), o);
        });
    }
}

} // namespace detail
} // namespace engine
