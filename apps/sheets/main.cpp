// sheets: contact sheets of the baked models, drawn by the game's own renderer, for looking at the art.
// Every wardrobe item (and the mud) on the woman at shapes 0, 100 and 150 from the front and the back, every clip of
// hers at five moments from the front and the side, every other character at rest and in each of its clips, and every
// prop template at rest and at five moments of its clip.
// It writes one picture per row, named after what the row shows; art/model_sheets lays the rows out as sheets.
//
//     sheets OUT [woman-items] [woman-clips] [people] [cast] [props]      (nothing named: all)
#include "engine/animation/clip.h"
#include "engine/animation/player.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// One figure of a row: a model, what of it shows, its shape, its turn, and a moment of a clip.
struct Figure {
    std::string model;
    std::vector<std::string> nodes;          // empty: every mesh
    float shape = -1;                        // morph weight 0-150; below 0 leaves the file's own
    float yaw = 180;                         // 180 faces the camera
    std::string clip;                        // empty: the rest pose
    float at = 0;                            // normalised time in the clip
    std::map<std::string, std::string> face; // face layer (eyes, brows, lashes, blush, lips, shadow) -> picture
};

/// The size of one figure's cell in pixels and in model units (height; the width follows).
struct Cell {
    int width = 200, height = 330;
    float units = 2.0f;   // what the cell's height spans
    float bottom = -0.1f; // the lowest point shown
};

std::shared_ptr<engine::Material> FacePaint(const std::string& picture) {
    auto m = std::make_shared<engine::Material>();
    m->texture = engine::Assets::Load<engine::Texture>(picture);
    m->blend = true;
    m->skin = true;
    m->outline = false;
    return m;
}

void Dress(engine::Object& root, const Figure& f) {
    std::vector<engine::MeshRenderer*> meshes;
    root.GetComponentsInChildren(meshes, true);
    for (engine::MeshRenderer* r : meshes) {
        const std::string& name = r->object().Name();
        bool show = f.nodes.empty() || std::find(f.nodes.begin(), f.nodes.end(), name) != f.nodes.end();
        r->object().SetActive(show);
        if (f.shape >= 0)
            if (int i = r->BlendShapeIndex("shape"); i >= 0)
                r->SetBlendShapeWeight(static_cast<std::size_t>(i), f.shape);
        // The face layers: their own nodes take slot 0, the body carries blush, lips and shadow in slots 1-3.
        static const std::map<std::string, std::pair<std::string, int>> kSlots = {
            {"eyes", {"eyes", 0}},  {"brows", {"brows", 0}}, {"lashes", {"lashes", 0}},
            {"blush", {"body", 1}}, {"lips", {"body", 2}},   {"shadow", {"body", 3}}};
        for (const auto& [layer, picture] : f.face) {
            auto slot = kSlots.find(layer);
            if (slot != kSlots.end() && slot->second.first == name)
                r->SetMaterial(static_cast<std::size_t>(slot->second.second), FacePaint(picture));
        }
    }
}

/// Draws a row of `count` cells side by side and writes it as a PNG; `make` fills cell i under an object standing
/// at the cell's foot.
void DrawRow(int count, const Cell& cell, const fs::path& file, const std::function<void(int, engine::Object&)>& make) {
    engine::World& world = engine::World::Main();
    const float aspect = static_cast<float>(cell.width) / static_cast<float>(cell.height);
    const float spacing = cell.units * aspect;

    engine::Object& eye = world.Create("SheetCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.projection = engine::Projection::Orthographic;
    camera.orthographicSize = cell.units / 2;
    camera.clear = engine::CameraClear::Sky;
    camera.skyTop = engine::Color::Rgb8(0xff, 0xf6, 0xec);
    camera.skyBottom = engine::Color::Rgb8(0xe8, 0xd6, 0xf4);
    eye.transform().SetPosition({0, cell.bottom + cell.units / 2, -10});
    engine::RenderTarget target(cell.width * count, cell.height, 4);
    camera.SetTargetTexture(&target);

    for (int i = 0; i < count; ++i) {
        engine::Object& slot = world.Create("Cell");
        slot.transform().SetPosition({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing, 0, 0});
        make(i, slot);
    }
    engine::RenderPipeline::DrawFrame(false);
    fs::create_directories(file.parent_path());
    target.Read().SavePng(file.string());
    camera.SetTargetTexture(nullptr);
    world.Clear();
}

/// Plays a clip of the player's at a normalised time and applies the pose.
void Pose(engine::AnimationPlayer& player, const engine::AnimationClip& clip, float at) {
    engine::AnimationState& state = player.Play(clip);
    state.SetTime(at * clip.length);
    player.Sample();
}

/// Draws a row of figures side by side and writes it as a PNG.
void DrawRow(const std::vector<Figure>& figures, const Cell& cell, const fs::path& file) {
    DrawRow(static_cast<int>(figures.size()), cell, file, [&](int i, engine::Object& slot) {
        const Figure& f = figures[static_cast<std::size_t>(i)];
        auto model = engine::Assets::Load<engine::Model>(f.model);
        engine::Object& root = model->Instantiate(&slot.transform());
        root.transform().SetLocalEulerAngles({0, f.yaw, 0});
        Dress(root, f);
        if (f.clip.empty()) return;
        if (const engine::AnimationClip* clip = model->FindClip(f.clip))
            Pose(root.AddComponent<engine::AnimationPlayer>(), *clip, f.at);
        else
            engine::Log::Error("sheets: {} has no clip {}", f.model, f.clip);
    });
}

engine::Node Manifest(const std::string& path) {
    return engine::ParseYamlFile(engine::Assets::Resolve(path).string(), path);
}

/// A face picture by the manifest's lookup: the pose's own picture when there is one, else the plain one.
std::string FacePicture(const std::string& folder, long long id, const std::string& look, const std::string& pose) {
    std::string base = folder + "/face/" + std::to_string(id) + "_" + look;
    if (!pose.empty() && engine::Assets::Exists(base + "_" + pose + ".png")) return base + "_" + pose + ".png";
    return base + ".png";
}

/// The face a clip shows at a normalised time: each track holds its last key.
std::map<std::string, std::string> PosesAt(const engine::Node* keys, float at) {
    std::map<std::string, std::string> poses = {{"eyes", "open"}, {"mouth", "smile"}, {"brows", "calm"}};
    if (!keys) return poses;
    for (const engine::Node& key : keys->Items()) {
        if (key.At("t").AsDouble() > at + 1e-4) break;
        for (const char* track : {"eyes", "mouth", "brows"})
            if (const engine::Node* v = key.Find(track)) poses[track] = v->AsString();
    }
    return poses;
}

/// Which pose track each face layer follows.
const std::map<std::string, std::string> kFollows = {{"shadow", "eyes"}, {"eyes", "eyes"},   {"lashes", "eyes"},
                                                     {"lips", "mouth"},  {"brows", "brows"}, {"blush", ""}};

std::map<std::string, std::string> Face(const std::string& folder, const std::map<std::string, long long>& ids,
                                        const std::map<std::string, std::string>& poses) {
    std::map<std::string, std::string> face;
    for (const auto& [layer, id] : ids) {
        const std::string& track = kFollows.at(layer);
        face[layer] = FacePicture(folder, id, "normal", track.empty() ? "" : poses.at(track));
    }
    return face;
}

std::string RowName(int index, const std::string& label) { return fmt::format("{:03} {}", index, label); }

constexpr float kMoments[] = {0.f, 0.25f, 0.5f, 0.75f, 1.f};

// ---- the woman

struct Item {
    std::string slot, node, title;
    long long id = 0;
    std::vector<std::string> hides;
};

struct Woman {
    engine::Node manifest;
    std::string model, pictures;
    std::vector<Item> items;
    std::vector<std::string> zones; // skin_ nodes
    std::map<std::string, long long> naturalFace;

    explicit Woman(engine::Node m) : manifest(std::move(m)) {
        model = manifest.At("model").AsString();
        pictures = manifest.At("pictures").AsString();
        for (const auto& [slot, list] : manifest.At("items").Entries())
            for (const engine::Node& n : list.Items()) {
                Item item{slot, n.At("node").AsString(), n.At("title").AsString(), n.At("id").AsInt(), {}};
                for (const engine::Node& h : n.At("hides").Items())
                    item.hides.push_back(h.AsString());
                items.push_back(std::move(item));
            }
        for (const auto& [node, zone] : manifest.At("body").At("skin_nodes").Entries())
            zones.push_back(node);
        const long long natural = manifest.At("face").At("natural_id").AsInt();
        const long long lashes = manifest.At("face").At("lashes_id").AsInt();
        naturalFace = {{"eyes", natural},  {"brows", natural}, {"lashes", lashes},
                       {"blush", natural}, {"lips", natural},  {"shadow", natural}};
    }

    [[nodiscard]] const Item* Find(const std::string& slot, long long id, bool dating = false) const {
        for (const Item& i : items)
            if (i.slot == slot && i.id == id && (i.node.rfind("dating_", 0) == 0) == dating) return &i;
        return nullptr;
    }

    /// The nodes of a look: face, the items, and the skin none of them hides.
    [[nodiscard]] std::vector<std::string> Nodes(const std::vector<const Item*>& worn) const {
        std::vector<std::string> nodes = {"body", "nose", "eyes", "lashes", "brows"};
        std::set<std::string> hidden;
        for (const Item* i : worn) {
            nodes.push_back(i->node);
            hidden.insert(i->hides.begin(), i->hides.end());
        }
        for (const auto& [node, zone] : manifest.At("body").At("skin_nodes").Entries())
            if (!hidden.count(zone.AsString())) nodes.push_back(node);
        return nodes;
    }

    /// The party look with one item in place of its slot's.
    [[nodiscard]] std::vector<const Item*> Wearing(const Item& item) const {
        std::vector<const Item*> worn = {&item};
        for (const char* slot : {"top", "bottom", "shoes", "hair"})
            if (item.slot != slot) worn.push_back(Find(slot, 1));
        // Chokers close at the nape: put the hair up to show the clasp.
        if (item.slot == "choker") worn.back() = Find("hair", 3);
        return worn;
    }
};

/// Shoes, hair and chokers are small beside her: their rows come closer.
Cell Framing(const std::string& slot) {
    if (slot == "shoes") return {200, 200, 0.42f, -0.04f};
    if (slot == "hair") return {200, 260, 0.75f, 1.08f};
    if (slot == "choker") return {200, 200, 0.5f, 1.12f};
    return {};
}

void WomanItems(const fs::path& out) {
    Woman w(Manifest("models/woman.yaml"));
    std::map<std::string, int> rows;
    for (const Item& item : w.items) {
        std::vector<Figure> row;
        for (float yaw : {180.f, 0.f})
            for (float shape : {0.f, 100.f, 150.f})
                row.push_back({w.model, w.Nodes(w.Wearing(item)), shape, yaw, "", 0,
                               Face(w.pictures, w.naturalFace, PosesAt(nullptr, 0))});
        const int n = rows[item.slot]++;
        // Six items to a sheet, so that a sheet stays readable at a glance.
        fs::path sheet = out / ("woman_" + item.slot + "_" + std::to_string(n / 6 + 1));
        DrawRow(row, Framing(item.slot), sheet / (RowName(n, item.node + " " + item.title) + ".png"));
    }
}

/// The mud layers over the party look, the bath with its foam crown.
void WomanMud(const fs::path& out) {
    Woman w(Manifest("models/woman.yaml"));
    std::vector<const Item*> party;
    for (const char* slot : {"top", "bottom", "shoes", "hair"})
        party.push_back(w.Find(slot, 1));
    int n = 0;
    for (const engine::Node& layer : w.manifest.At("mud").Items()) {
        const std::string node = layer.At("node").AsString();
        if (node == "mud_foam") continue; // shown with the bath
        std::vector<std::string> nodes = w.Nodes(party);
        nodes.push_back(node);
        if (node == "mud_3") nodes.emplace_back("mud_foam");
        std::vector<Figure> row;
        for (float yaw : {180.f, 0.f})
            for (float shape : {0.f, 100.f, 150.f})
                row.push_back(
                    {w.model, nodes, shape, yaw, "", 0, Face(w.pictures, w.naturalFace, PosesAt(nullptr, 0))});
        DrawRow(row, Cell{}, out / "woman_mud" / (RowName(n++, node + " " + layer.At("mudType").AsString()) + ".png"));
    }
}

void WomanClips(const fs::path& out) {
    Woman w(Manifest("models/woman.yaml"));
    std::vector<const Item*> party;
    for (const char* slot : {"top", "bottom", "shoes", "hair"})
        party.push_back(w.Find(slot, 1));
    const auto nodes = w.Nodes(party);
    int n = 0;
    for (const auto& [name, clip] : w.manifest.At("clips").Entries()) {
        std::vector<Figure> row;
        for (float yaw : {180.f, 90.f})
            for (float at : kMoments)
                row.push_back({w.model, nodes, 100, yaw, name, at,
                               Face(w.pictures, w.naturalFace, PosesAt(clip.Find("face"), at))});
        fs::path sheet = out / ("woman_clips_" + std::to_string(n / 8 + 1));
        DrawRow(row, Cell{150, 300, 2.1f, -0.15f}, sheet / (RowName(n, name) + ".png"));
        ++n;
    }
}

// ---- the others

void People(const fs::path& out) {
    engine::Node manifest = Manifest("models/people.yaml");
    Woman w(Manifest("models/woman.yaml"));
    for (const auto& [who, c] : manifest.At("characters").Entries()) {
        const std::string model = c.At("model").AsString();
        std::map<std::string, long long> ids;
        for (const auto& [layer, id] : c.At("face_ids").Entries())
            ids[layer] = id.AsInt();
        const fs::path sheet = out / ("people_" + who);
        std::vector<Figure> views;
        for (float yaw : {180.f, 90.f, 0.f, 150.f})
            views.push_back({model, {}, -1, yaw, "", 0, Face(w.pictures, ids, PosesAt(nullptr, 0))});
        DrawRow(views, Cell{200, 300, 2.2f, -0.1f}, sheet / (RowName(0, "views") + ".png"));
        // Their faces close up, at rest and in the mood of each clip's start.
        const float top = static_cast<float>(c.At("height_m").AsDouble());
        std::vector<Figure> faces;
        for (const auto& [name, clip] : c.At("clips").Entries())
            for (float yaw : {180.f, 145.f})
                faces.push_back({model, {}, -1, yaw, name, 0, Face(w.pictures, ids, PosesAt(clip.Find("face"), 0))});
        DrawRow(faces, Cell{160, 200, 0.5f, top - 0.5f}, sheet / (RowName(1, "faces") + ".png"));
        int n = 2;
        for (const auto& [name, clip] : c.At("clips").Entries()) {
            std::vector<Figure> row;
            for (float yaw : {180.f, 90.f})
                for (float at : kMoments)
                    row.push_back(
                        {model, {}, -1, yaw, name, at, Face(w.pictures, ids, PosesAt(clip.Find("face"), at))});
            DrawRow(row, Cell{150, 300, 2.3f, -0.15f}, sheet / (RowName(n++, name) + ".png"));
        }
    }
}

void Cast(const fs::path& out) {
    engine::Node manifest = Manifest("models/cast.yaml");
    for (const auto& [who, c] : manifest.At("creatures").Entries()) {
        const std::string model = "models/" + c.At("file").AsString();
        const float height = static_cast<float>(c.At("height").AsDouble());
        const float bottom = static_cast<float>(c.At("bottom").AsDouble());
        const Cell cell{220, 220, std::max(height, 1.0f) * 1.5f, bottom - 0.2f * height};
        const fs::path sheet = out / ("cast_" + who);
        std::vector<Figure> views;
        for (float yaw : {180.f, 90.f, 0.f, 150.f})
            views.push_back({model, {}, -1, yaw, "", 0, {}});
        DrawRow(views, cell, sheet / (RowName(0, "views") + ".png"));
        int n = 1;
        if (const engine::Node* looks = c.Find("looks")) {
            // Each look as the game puts it on: the tint multiplied into every paint, the overlay laid over it.
            std::vector<std::pair<engine::Color, std::string>> dressed;
            for (const auto& [look, tint] : looks->Entries()) {
                engine::Color colour;
                engine::Color::Parse(tint.AsString().c_str(), colour);
                dressed.emplace_back(colour, c.At("overlays").At(look).AsString());
            }
            DrawRow(static_cast<int>(dressed.size()) * 2, cell, sheet / (RowName(n++, "looks") + ".png"),
                    [&](int i, engine::Object& slot) {
                        auto& [tint, overlay] = dressed[static_cast<std::size_t>(i / 2)];
                        engine::Object& root =
                            engine::Assets::Load<engine::Model>(model)->Instantiate(&slot.transform());
                        root.transform().SetLocalEulerAngles({0, i % 2 ? 150.f : 180.f, 0});
                        std::vector<engine::MeshRenderer*> meshes;
                        root.GetComponentsInChildren(meshes);
                        for (engine::MeshRenderer* r : meshes)
                            for (std::size_t k = 0; k < r->MaterialCount(); ++k) {
                                auto m = std::make_shared<engine::Material>(*r->GetMaterial(k));
                                m->color = m->color * tint;
                                m->overlay = engine::Assets::Load<engine::Texture>(overlay);
                                m->floats["_ScaleFadePlus"] = 1;
                                r->SetMaterial(k, m);
                            }
                    });
        }
        for (const engine::Node& clip : c.At("clips").Items()) {
            const std::string name = clip.At("name").AsString();
            std::vector<Figure> row;
            for (float yaw : {180.f, 90.f})
                for (float at : kMoments)
                    row.push_back({model, {}, -1, yaw, name, at, {}});
            DrawRow(row, Cell{160, 160, cell.units, cell.bottom}, sheet / (RowName(n++, name) + ".png"));
        }
    }
}

// ---- props

/// The corners of what a prop's pictures cover, in the world.
std::pair<engine::vec2, engine::vec2> Bounds(engine::Object& root) {
    std::vector<engine::SpriteRenderer*> pictures;
    root.GetComponentsInChildren(pictures);
    engine::vec2 lo{1e9f}, hi{-1e9f};
    for (engine::SpriteRenderer* r : pictures) {
        if (!r->sprite) continue;
        const engine::vec2 size = r->sprite->WorldSize(), pivot = r->sprite->Pivot();
        for (engine::vec2 corner : {engine::vec2{0, 0}, engine::vec2{1, 0}, engine::vec2{0, 1}, engine::vec2{1, 1}}) {
            engine::vec3 p = r->transform().TransformPoint(engine::vec3((corner - pivot) * size, 0));
            lo = glm::min(lo, engine::vec2(p));
            hi = glm::max(hi, engine::vec2(p));
        }
    }
    return {lo, hi};
}

/// Every template of props: at rest, then its clip at five moments, each drawn to fill its cell.
void Props(const fs::path& out) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(engine::Assets::ContentRoot() / "prefabs/props"))
        if (entry.path().extension() == ".yaml") files.push_back("prefabs/props/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());
    const Cell cell{220, 220, 1.0f, -0.5f};
    int n = 0;
    for (const std::string& file : files) {
        const engine::Object& prefab = engine::Templates::Load(file);
        auto* player = prefab.GetComponent<engine::AnimationPlayer>();
        const engine::AnimationClip* clip = player && !player->clips.empty() ? player->clips.front().get() : nullptr;
        const int count = clip ? 6 : 1;
        DrawRow(count, cell, out / "props" / (RowName(n++, fs::path(file).stem().string()) + ".png"),
                [&](int i, engine::Object& slot) {
                    engine::Object& prop = engine::Instantiate(prefab, &slot.transform());
                    // Fit the rest pose into the cell, whatever the prop's own scale,
                    prop.transform().SetLocalPosition({0, 0, 0});
                    auto [lo, hi] = Bounds(prop);
                    const engine::vec2 base = engine::vec2(slot.transform().Position());
                    const float fit = 0.8f * cell.units / std::max(hi.x - lo.x, hi.y - lo.y);
                    slot.transform().SetLocalScale(engine::vec3(fit));
                    const engine::vec2 centre = (lo + hi) * 0.5f - base;
                    slot.transform().SetPosition(
                        engine::vec3(base - centre * fit + engine::vec2(0, cell.bottom + cell.units / 2), 0));
                    // then the pose, so that a prop that moves is seen to move.
                    if (clip && i > 0) Pose(*prop.GetComponent<engine::AnimationPlayer>(), *clip, kMoments[i - 1]);
                });
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sheets OUT [woman-items] [woman-clips] [people] [cast] [props]\n");
        return 2;
    }
    const fs::path out = argv[1];
    std::set<std::string> wanted(argv + 2, argv + argc);
    if (wanted.empty()) wanted = {"woman-items", "woman-clips", "people", "cast", "props"};

    engine::DisplaySettings settings;
    settings.width = 360;
    settings.height = 640;
    settings.vsync = false;
    if (auto opened = engine::Display::Open(settings); !opened) {
        std::fprintf(stderr, "sheets: %s\n", opened.error.c_str());
        return 1;
    }
    try {
        if (wanted.count("woman-items")) {
            WomanItems(out);
            WomanMud(out);
        }
        if (wanted.count("woman-clips")) WomanClips(out);
        if (wanted.count("people")) People(out);
        if (wanted.count("cast")) Cast(out);
        if (wanted.count("props")) Props(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheets: %s\n", e.what());
        return 1;
    }
    engine::Display::Close();
    return engine::Log::ErrorCount() == 0 ? 0 : 1;
}
