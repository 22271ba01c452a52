/*
 * Builds object trees from content files, copies them, and brings whole scenes into the world at
 * once or over several frames. A file becomes Nodes, BuildObject and ApplyObjectKeys turn these
 * into objects still marked as templates, and FileContext then resolves the references collected
 * on the way. Templates caches finished trees by path, and CloneTree copies one for Instantiate or
 * for an object based on a template. Scene loads build their roots the same way and end in
 * SwitchIn, which clears the template mark; async loads wait in a shared list that an update hook
 * steps in order.
 */
#include "engine/content/templates.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

#include <map>
#include <set>
#include <unordered_map>

namespace engine {

/// The scene module lets the loader and the cloner build objects without running hooks.
class ObjectBuilder {
public:
    // Marks the whole subtree but does not work out again who is active, so callers follow it with
    // RefreshActive or SetParent where that matters.
    static void SetTemplate(Object& root, bool isTemplate) {
        root.template_ = isTemplate;
        for (Transform* c : root.transform().Children())
            SetTemplate(c->object(), isTemplate);
    }
    static void SetActiveSelf(Object& o, bool active) { o.activeSelf_ = active; }
    static void SetEnabled(Component& c, bool enabled) { c.enabled_ = enabled; }
    static void CopyPlacement(Transform& dst, const Transform& src) {
        dst.localPosition_ = src.localPosition_;
        dst.localRotation_ = src.localRotation_;
        dst.localScale_ = src.localScale_;
        // The Euler hint travels with the rotation and its valid flag, so that the copy holds the
        // same angles as the source and not just the same orientation.
        dst.eulerHint_ = src.eulerHint_;
        dst.eulerHintValid_ = src.eulerHintValid_;
        dst.MarkDirty();
    }
};

namespace {

struct Cache {
    std::map<std::string, Handle<Object>, std::less<>> templates; // handles: the world may destroy them first
    // Paths whose build has begun but not ended. Meeting one again in Load means a cycle, such as
    // a.yaml using b.yaml, which uses a.yaml.
    std::set<std::string, std::less<>> loading;
    int textCounter = 0;
};
Cache& C() {
    static Cache c;
    return c;
}

// Collects the references met while one file, or one root of a scene, is decoded and resolves them
// once its objects stand. That lets a field name an object that comes later in the same file.
class FileContext : public DecodeContext {
public:
    explicit FileContext(std::string file) : file_(std::move(file)) {}
    // The first object BuildObject makes with this context, hence the top of the tree; paths after
    // '@' start here. It stays null when a plain asset file is decoded.
    Object* root = nullptr;

    void ResolveLater(const Node& at, std::string reference, std::function<void(Object&)> assign) override {
        // Stores a copy of the node, so an error raised at resolve time can still name its line.
        pending_.push_back({at, std::move(reference), std::move(assign)});
    }

    void ResolveAll() {
        // Resolving may load other templates, which have their own contexts.
        auto pending = std::move(pending_);
        for (auto& p : pending)
            p.assign(Find(p.at, p.reference));
    }

private:
    struct Pending {
        Node at;
        std::string reference;
        std::function<void(Object&)> assign;
    };

    // Reads three forms of reference. '@' or '@.' is this file's root and '@Door/Knob' an object
    // below it; 'props/lamp.yaml' is the root of another template; 'props/lamp.yaml@Bulb' is an
    // object inside that template. In the last, '@' sits at index 15, so the file is the first 15
    // characters and the path starts at 16.
    Object& Find(const Node& at, const std::string& ref) {
        if (!ref.empty() && ref[0] == '@') {
            if (!root) throw ContentError(at, "'" + ref + "': this file has no objects to refer to");
            std::string path = ref.substr(1);
            if (path.empty() || path == ".") return *root;
            Transform* t = root->transform().Find(path);
            if (!t) throw ContentError(at, "no object '" + path + "' in " + file_);
            return t->object();
        }
        auto at_ = ref.find('@');
        // Without an '@' the position is npos, and substr then returns the whole reference.
        std::string file = ref.substr(0, at_);
        Object* target;
        try {
            target = &Templates::Load(file);
        } catch (const ContentError& e) {
            // Thrown again with the place of the reference in front, so the message leads from the
            // file that asks to the one that failed.
            throw ContentError(at, e.what());
        }
        if (at_ != std::string::npos) {
            Transform* t = target->transform().Find(ref.substr(at_ + 1));
            if (!t) throw ContentError(at, "no object '" + ref.substr(at_ + 1) + "' in " + file);
            target = &t->object();
        }
        return *target;
    }

    std::string file_;
    std::vector<Pending> pending_;
};

Object& CloneTree(const Object& original, Transform* parent, bool asTemplate);

// Makes the transform an object is created with, a plain one when type is null. The at node
// decides the kind of failure: with a node the content is to blame, without one the caller is a
// clone and the error is a logic_error. Ownership leaves c only after the cast has succeeded, so a
// component of the wrong kind is still freed.
std::unique_ptr<Transform> MakeTransform(const TypeInfo* type, const Node* at) {
    if (!type) return std::make_unique<Transform>();
    std::unique_ptr<Component> c = type->MakeComponent();
    auto* t = dynamic_cast<Transform*>(c.get());
    if (!t) {
        if (at) throw ContentError(*at, type->Name() + " is not a kind of transform");
        throw std::logic_error(type->Name() + " is not a kind of transform");
    }
    (void)c.release(); // now owned through t
    return std::unique_ptr<Transform>(t);
}

const TypeInfo& RectType(const Node& at) {
    const TypeInfo* t = Registry::Find("RectTransform");
    if (!t) throw ContentError(at, "'rect' needs the interface module, which is not linked");
    return *t;
}

// Writes the fields named in the node straight into the component and leaves the others as they
// are. An empty body changes nothing. Pass skipType for an entry of a 'components' list, where
// 'type' has already chosen the class; elsewhere 'type' is looked up like other field names.
void DecodeComponent(Component& c, const Node& fields, DecodeContext& ctx, bool skipType) {
    const TypeInfo* type = c.Type();
    if (!type) throw ContentError(fields, "component is not registered");
    if (!fields.IsMap()) {
        if (fields.IsNull()) return;
        throw ContentError(fields, "expected the fields of " + type->Name());
    }
    for (const auto& [key, value] : fields.Entries()) {
        if (skipType && key == "type") continue;
        if (key == "enabled") {
            ObjectBuilder::SetEnabled(c, value.AsBool());
            continue;
        }
        const FieldInfo* f = type->FindField(key);
        if (!f) throw ContentError(value, type->Name() + " has no field '" + key + "'");
        f->decode(value, f->address(static_cast<Component*>(&c)), ctx);
    }
}

// Finds the component a key such as 'Light' or 'Light#1' stands for; the number counts from 0 and
// defaults to 0. For 'Light#1' the first match compares 0 with 1 and raises seen, and the second
// compares 1 with 1 and is returned. Components of other types do not count, since seen only moves
// after Matches succeeds.
Component* FindComponentByKey(Object& o, const std::string& key, const Node& at) {
    std::string name = key;
    int index = 0;
    if (auto hash = key.find('#'); hash != std::string::npos) {
        name = key.substr(0, hash);
        index = std::stoi(key.substr(hash + 1));
    }
    const TypeInfo* type = Registry::Find(name);
    if (!type) throw ContentError(at, "unknown key or component type '" + name + "'");
    int seen = 0;
    for (const auto& c : o.Components())
        if (type->Matches(c.get()) && seen++ == index) return c.get();
    throw ContentError(at, "'" + o.Name() + "' has no " + key + " to edit");
}

void ApplyObjectKeys(const Node& spec, Object& o, FileContext& ctx, bool isPatch);

// Builds one object and, through ApplyObjectKeys, everything below it. With a 'template' key it
// starts from a copy of that template, which brings its own name, so defaultName is used only for
// an object made from nothing.
Object& BuildObject(const Node& spec, Transform* parent, FileContext& ctx, const std::string& defaultName) {
    if (!spec.IsMap()) throw ContentError(spec, "expected an object (a map of its keys)");
    Object* o;
    if (const Node* base = spec.Find("template")) {
        Object* tmpl;
        try {
            tmpl = &Templates::Load(base->Scalar());
        } catch (const ContentError& e) {
            throw ContentError(*base, e.what());
        }
        o = &CloneTree(*tmpl, parent, true);
    } else {
        // Looked up ahead of the other keys because the kind of transform is fixed when the object
        // is created.
        const Node* rect = spec.Find("rect");
        auto transform = MakeTransform(rect ? &RectType(*rect) : nullptr, rect);
        o = &World::Main().Create(defaultName, parent, std::move(transform));
        if (!parent) {
            // A new root: no component exists yet, so turning it into a template runs no hook.
            ObjectBuilder::SetTemplate(*o, true);
            o->RefreshActive();
        }
    }
    // Has to come before the keys are applied: the children built there share this context and
    // would otherwise claim the root.
    if (!ctx.root) ctx.root = o;
    ApplyObjectKeys(spec, *o, ctx, false);
    return *o;
}

// Applies the keys in the order they stand in the file, and that order counts: a patch path or a
// component edit finds only what the template or an earlier key has put there. A patch takes the
// same keys as an object, so it can add components and children or hold further patches, but
// cannot name a template.
void ApplyObjectKeys(const Node& spec, Object& o, FileContext& ctx, bool isPatch) {
    for (const auto& [key, value] : spec.Entries()) {
        if (key == "template") {
            if (isPatch) throw ContentError(value, "a patch cannot change the template");
        } else if (key == "name") {
            o.SetName(value.Scalar());
        } else if (key == "tag") {
            o.SetTag(value.Scalar());
        } else if (key == "layer") {
            int layer = Layers::Parse(value.Scalar());
            if (layer < 0) throw ContentError(value, "unknown layer '" + value.Scalar() + "'");
            o.SetLayer(layer);
        } else if (key == "active") {
            ObjectBuilder::SetActiveSelf(o, value.AsBool());
        } else if (key == "persistent") {
            o.SetPersistent(value.AsBool());
        } else if (key == "position") {
            vec3 p;
            DecodeFloats(value, &p.x, 3, "coordinates");
            o.transform().SetLocalPosition(p);
        } else if (key == "rotation") {
            vec3 e;
            DecodeFloats(value, &e.x, 3, "Euler angles");
            o.transform().SetLocalEulerAngles(e);
        } else if (key == "scale") {
            vec3 s;
            DecodeFloats(value, &s.x, 3, "scale factors");
            o.transform().SetLocalScale(s);
        } else if (key == "rect") {
            const TypeInfo* kind = o.transform().Type();
            // An object copied from a template has that template's kind of transform, which a
            // 'rect' key cannot change.
            if (!kind || !kind->IsA(RectType(value))) throw ContentError(value, "'" + o.Name() + "' has no rectangle");
            DecodeComponent(o.transform(), value, ctx, false);
            // The fields were written directly, not through setters, so the transform is told once
            // they are all in.
            o.transform().OnFieldsLoaded();
        } else if (key == "components") {
            if (!value.IsSequence()) throw ContentError(value, "expected a list of components");
            for (const Node& entry : value.Items()) {
                const Node& typeName = entry.At("type");
                const TypeInfo* type = Registry::Find(typeName.Scalar());
                if (!type || type->Kind() != TypeKind::Component)
                    throw ContentError(typeName, "unknown component type '" + typeName.Scalar() + "'");
                auto c = type->MakeComponent();
                if (!c) throw ContentError(typeName, type->Name() + " is abstract and cannot be added");
                Component& added = o.AddComponent(std::move(c), false);
                DecodeComponent(added, entry, ctx, true);
            }
        } else if (key == "children") {
            if (!value.IsSequence()) throw ContentError(value, "expected a list of objects");
            for (const Node& child : value.Items())
                BuildObject(child, &o.transform(), ctx, "Object");
        } else if (key == "patch") {
            if (!value.IsMap()) throw ContentError(value, "expected a map from paths to edits");
            for (const auto& [path, edit] : value.Entries()) {
                // Paths in a patch start at this object, not at the root of the file.
                Transform* t = o.transform().Find(path);
                if (!t) throw ContentError(edit, "no object '" + path + "' under '" + o.Name() + "'");
                if (!edit.IsMap()) throw ContentError(edit, "expected the edits of '" + path + "'");
                ApplyObjectKeys(edit, t->object(), ctx, true);
            }
        } else {
            // A key that is none of the above names a component the object already has: 'Light:
            // {range: 5}' edits its first Light and adds nothing.
            DecodeComponent(*FindComponentByKey(o, key, value), value, ctx, false);
        }
    }
}

// Translates pointers while fields are copied. One that points into the copied tree moves to the
// matching copy; one that points elsewhere, say at a shared template, stays as it is.
class CloneRemap : public RemapContext {
public:
    std::unordered_map<const Tracked*, Tracked*> map;
    Tracked* Map(Tracked* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

struct ClonePair {
    const Component* from;
    Component* to;
};

// First pass of a clone: creates the objects and components and records each original with its
// copy, without copying registered fields yet. The made pointer is what the top call needs; the
// recursion ignores it for children.
void CloneObjects(const Object& src, Transform* parent, CloneRemap& remap, std::vector<ClonePair>& pairs,
                  Object*& made) {
    const Transform& st = src.transform();
    const TypeInfo* tt = st.Type();
    auto transform = MakeTransform(tt && tt->Name() != "Transform" ? tt : nullptr, nullptr);
    Object* o = &World::Main().Create(src.Name(), parent, std::move(transform));
    if (!parent) {
        ObjectBuilder::SetTemplate(*o, true);
        o->RefreshActive();
    }
    made = o;
    o->SetTag(src.Tag());
    o->SetLayer(src.Layer());
    // A copy of a persistent object is not persistent itself.
    o->SetPersistent(false);
    ObjectBuilder::SetActiveSelf(*o, src.ActiveSelf());
    ObjectBuilder::CopyPlacement(o->transform(), st);
    remap.map[&src] = o;
    remap.map[&st] = &o->transform();
    pairs.push_back({&st, &o->transform()});
    for (const auto& c : src.Components()) {
        // The transform was made together with the object and paired above, so adding it again
        // would double it.
        if (c.get() == &st || !c->IsAlive()) continue;
        const TypeInfo* type = c->Type();
        if (!type || !type->CanMake()) {
            const Component& unregistered = *c;
            throw std::logic_error("cannot copy '" + src.Name() + "': a component of class " +
                                   typeid(unregistered).name() + " is not registered");
        }
        Component& copy = o->AddComponent(type->MakeComponent(), false);
        ObjectBuilder::SetEnabled(copy, c->Enabled());
        remap.map[c.get()] = &copy;
        pairs.push_back({c.get(), &copy});
    }
    for (const Transform* child : st.Children()) {
        if (!child->object().IsAlive()) continue;
        Object* unused = nullptr;
        CloneObjects(child->object(), &o->transform(), remap, pairs, unused);
    }
}

// Copies a tree in two passes, since a field may point at an object further on: only when
// CloneObjects has seen the whole tree does the map know every target. If a door's component
// points at its knob, the copied component must point at the copied knob, which is created after
// it. With asTemplate the result stays inert; otherwise it goes live at the end.
Object& CloneTree(const Object& original, Transform* parent, bool asTemplate) {
    CloneRemap remap;
    std::vector<ClonePair> pairs;
    Object* root = nullptr;
    // Built as a template root first, so that no hook runs before every field is copied.
    CloneObjects(original, nullptr, remap, pairs, root);
    for (const ClonePair& p : pairs) {
        const TypeInfo* type = p.from->Type();
        if (!type) continue;
        type->ForEachField([&](const FieldInfo& f) {
            f.copy(f.address(static_cast<Component*>(p.to)), f.address(const_cast<Component*>(p.from)), remap);
        });
        if (auto* t = dynamic_cast<Transform*>(p.to)) t->OnFieldsLoaded();
    }
    if (asTemplate) {
        if (parent) root->transform().SetParent(parent, false);
        return *root;
    }
    // Only now, with its fields filled in, may the copy become active: through its new parent, or
    // by RefreshActive when it has none.
    ObjectBuilder::SetTemplate(*root, false);
    if (parent)
        root->transform().SetParent(parent, false);
    else
        root->RefreshActive();
    return *root;
}

// Builds a template from a parsed document. The name serves error messages and, cut down to its
// stem, the root object: 'props/lamp.yaml' gives 'lamp' unless the file sets a name. If a
// reference cannot be resolved, the finished tree is destroyed before the error goes on.
Object& BuildFile(const Node& doc, const std::string& name) {
    FileContext ctx(name);
    std::string stem = name;
    if (auto slash = stem.rfind('/'); slash != std::string::npos) stem = stem.substr(slash + 1);
    if (auto dot = stem.rfind('.'); dot != std::string::npos) stem = stem.substr(0, dot);
    Object& root = BuildObject(doc, nullptr, ctx, stem);
    try {
        ctx.ResolveAll();
    } catch (...) {
        root.DestroyImmediate();
        throw;
    }
    return root;
}

} // namespace

// Returns the cached root while it is alive and builds it again if the world has destroyed it.
// References are resolved before the path leaves the loading set, so two files that refer to each
// other by path are refused like two that include each other; a file reaches its own objects with
// '@' instead. The cache is filled only after success, so a failed load can be tried again.
Object& Templates::Load(std::string_view path) {
    auto& c = C();
    if (auto it = c.templates.find(path); it != c.templates.end())
        if (Object* cached = it->second.Get()) return *cached;
    std::string key(path);
    if (c.loading.contains(key)) throw ContentError(key + ":0: the template includes itself");
    c.loading.insert(key);
    try {
        Node doc = ParseYamlFile(Assets::Resolve(key).string(), key);
        Object& root = BuildFile(doc, key);
        c.loading.erase(key);
        c.templates[key] = &root;
        return root;
    } catch (...) {
        c.loading.erase(key);
        throw;
    }
}

// Builds anew at each call and puts nothing in the cache, so Release and Clear do not reach the
// result.
Object& Templates::FromText(std::string_view yaml, std::string_view name) {
    std::string n(name);
    return BuildFile(ParseYaml(yaml, n), n);
}

void Templates::Release(std::string_view path) {
    auto& templates = C().templates;
    auto it = templates.find(path);
    if (it == templates.end()) return;
    if (Object* o = it->second.Get()) o->DestroyImmediate();
    templates.erase(it);
}

bool Templates::IsLoaded(std::string_view path) {
    auto it = C().templates.find(path);
    // An entry can outlast its object, so the handle is asked too.
    return it != C().templates.end() && it->second.Get() != nullptr;
}

void Templates::Clear() {
    for (auto& [path, handle] : C().templates)
        if (Object* o = handle.Get()) o->DestroyImmediate();
    C().templates.clear();
}

Object& Instantiate(const Object& original, Transform* parent) { return CloneTree(original, parent, false); }

Object& Instantiate(std::string_view templatePath, Transform* parent) {
    return CloneTree(Templates::Load(templatePath), parent, false);
}

namespace {
/// Puts a scene's built roots into the world as live objects. They are templates that nothing else holds, so they
/// are switched on where they stand, as a copy of them would be, rather than copied and thrown away: for a large
/// scene the copy is a good part of the frame it switches in at.
void SwitchIn(const std::string& path, LoadSceneMode mode, const std::vector<Object*>& built) {
    // The old objects go while the new roots are still templates; switching the roots on first
    // would mix them with the scene being closed.
    if (mode == LoadSceneMode::Single) World::Main().DestroySceneObjects();
    for (Object* r : built) {
        ObjectBuilder::SetTemplate(*r, false);
        r->RefreshActive();
    }
    // Comes last, so that handlers of the loaded event find the roots already switched on.
    detail::SceneOpened(path, mode, built);
}
} // namespace

void LoadScene(std::string_view path, LoadSceneMode mode) {
    std::string key(path);
    Node doc = ParseYamlFile(Assets::Resolve(key).string(), key);
    const Node& objects = doc.At("objects");
    if (!objects.IsSequence()) throw ContentError(objects, "expected a list of objects");
    // Build every root as a template first: a broken scene changes nothing.
    std::vector<Object*> roots;
    try {
        for (const Node& spec : objects.Items()) {
            // Each root gets its own context, so an '@' path reaches objects under the same root
            // but not under its neighbours.
            FileContext ctx(key);
            Object& root = BuildObject(spec, nullptr, ctx, "Object");
            ctx.ResolveAll();
            roots.push_back(&root);
        }
    } catch (...) {
        for (Object* r : roots)
            r->DestroyImmediate();
        throw;
    }
    SwitchIn(key, mode, roots);
}

// One async load in progress: the handle shared with the caller, the parsed document and the index
// of the next root to build. Active() holds them in the order they were asked for.
struct SceneLoader {
    std::shared_ptr<SceneLoad> load;
    Node doc;
    std::size_t next = 0;

    static std::vector<SceneLoader>& Active() {
        static std::vector<SceneLoader> active;
        return active;
    }
    static void AbandonAll() {
        for (auto& loader : Active()) {
            // Drops the handles without destroying the objects, but marks the load done with an
            // error, so that whoever still holds it does not wait for ever.
            loader.load->built_.clear();
            loader.load->error_ = loader.load->path_ + ":0: the load was abandoned";
            loader.load->done_ = true;
        }
        Active().clear();
    }

    static void Fail(SceneLoad& load, const std::string& message) {
        for (auto& h : load.built_)
            if (Object* o = h.Get()) o->DestroyImmediate();
        load.built_.clear();
        load.error_ = message;
        load.done_ = true;
        Log::Error("{}", message);
    }

    // One step a frame: build the next root, or switch the scene in once built, allowed and not behind an
    // earlier load that waits.
    bool Step(bool behindAnother) {
        // True keeps the loader in the list for the next frame; false means it is finished, failed
        // or dropped.
        SceneLoad& l = *load;
        const Node& objects = doc.At("objects");
        if (next < objects.Size()) {
            try {
                FileContext ctx(l.path_);
                Object& root = BuildObject(objects[next++], nullptr, ctx, "Object");
                // Recorded before its references are resolved, so that Fail destroys this root too
                // when one of them is wrong.
                l.built_.emplace_back(&root);
                ctx.ResolveAll();
            } catch (const ContentError& e) {
                Fail(l, e.what());
                return false;
            }
            return true;
        }
        if (!l.allow_ && load.use_count() == 1) {
            // Held back, and nobody is left who could let it in (its loading screen is gone): drop it, or it
            // would hold every later load behind it for ever.
            for (auto& h : l.built_)
                if (Object* o = h.Get()) o->DestroyImmediate();
            l.built_.clear();
            l.done_ = true;
            return false;
        }
        // Waiting behind another load delays only this switch; the building above goes on
        // meanwhile.
        if (!l.allow_ || behindAnother) return true;
        for (auto& h : l.built_)
            if (!h) {
                Fail(l, l.path_ + ":0: a part of the scene was destroyed while it loaded");
                return false;
            }
        std::vector<Object*> built;
        for (auto& h : l.built_)
            built.push_back(h.Get());
        l.built_.clear();
        // The load is marked done and its handles cleared before SwitchIn, so code that runs
        // during the switch sees it as finished.
        l.done_ = true;
        SwitchIn(l.path_, l.mode_, built);
        return false;
    }
};

// Building fills the range up to 0.9, and the rest comes with the switch: 3 of 4 roots give 0.675,
// a finished load 1 and a failed one 0. A scene without objects starts at 0.9, which avoids a
// division by zero.
float SceneLoad::Progress() const {
    if (done_) return error_.empty() ? 1.0f : 0.0f;
    if (total_ == 0) return 0.9f;
    return 0.9f * static_cast<float>(built_.size()) / static_cast<float>(total_);
}

std::vector<Object*> SceneLoad::Built() const {
    std::vector<Object*> roots;
    for (const Handle<Object>& h : built_)
        if (Object* o = h.Get()) roots.push_back(o);
    return roots;
}

// Parses the file at once, so a missing file or bad syntax throws here, while a broken object
// shows up later as the load's error. The roots are built from the update hook, one in each step.
std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view path, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->path_ = std::string(path);
    load->mode_ = mode;
    Node doc = ParseYamlFile(Assets::Resolve(load->path_).string(), load->path_);
    const Node& objects = doc.At("objects");
    if (!objects.IsSequence()) throw ContentError(objects, "expected a list of objects");
    // Taken before the document is moved into the loader, because objects refers into it.
    load->total_ = objects.Size();
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        World::Main().AddHook(Phase::Update, -10, [] {
            auto& active = SceneLoader::Active();
            // A load that switches the scene in may not be stepped again; take the list first.
            std::vector<SceneLoader> stepping, waiting;
            stepping.swap(active);
            for (auto& loader : stepping)
                if (loader.Step(!waiting.empty())) waiting.push_back(std::move(loader));
            // Loads started by what switched in queue behind those still waiting.
            for (auto& started : active)
                waiting.push_back(std::move(started));
            active.swap(waiting);
        });
    }
    SceneLoader::Active().push_back({load, std::move(doc), 0});
    return load;
}

namespace detail {
void AbandonSceneLoads() { SceneLoader::AbandonAll(); }

// Fills an object the caller already has. The 'type' key may be left out, but if present must
// match exactly. The context has no root here, so references to other template files work and '@'
// paths into this file are an error.
void DecodeAssetFile(const TypeInfo& type, const std::string& path, void* object) {
    Node doc = ParseYamlFile(Assets::Resolve(path).string(), path);
    FileContext ctx(path);
    if (const Node* declared = doc.Find("type"); declared && declared->Scalar() != type.Name())
        throw ContentError(*declared, "this file holds a " + declared->Scalar() + ", not a " + type.Name());
    DecodeStruct(type, doc, object, ctx);
    ctx.ResolveAll();
}
} // namespace detail

} // namespace engine
