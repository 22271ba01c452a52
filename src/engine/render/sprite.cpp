/*
 * Turns picture files into sprites and answers which part of a texture a sprite shows. Loaders for
 * textures and sprites are registered during static initialisation; the sprite loader loads the
 * texture, reads the optional sidecar through Parse and builds a sprite over the whole picture.
 * Malformed settings throw a ContentError at the offending node.
 */
#include "engine/render/sprite.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/type.h"
#include "engine/render/texture.h"

#include <filesystem>
#include <fmt/format.h>

namespace engine {
namespace {

// Reads a list of exactly `count` numbers, so callers may index the result without checking its
// length.
std::vector<float> Numbers(const Node& n, std::size_t count, const char* what) {
    if (!n.IsSequence() || n.Size() != count)
        throw ContentError(n, fmt::format("{} needs a list of {} numbers", what, count));
    std::vector<float> out;
    for (const Node& item : n.Items())
        out.push_back(static_cast<float>(item.AsDouble()));
    return out;
}

// The flag exists only so that its initialiser runs and registers both loaders.
const bool g_loaders = [] {
    Assets::RegisterLoader<Texture>(
        [](const std::string& path) { return Texture::LoadFile(Assets::Resolve(path).string(), path); });
    Assets::RegisterLoader<Sprite>([](const std::string& path) {
        auto texture = Assets::Load<Texture>(path);
        SpriteSettings settings;
        std::string sidecar = std::filesystem::path(path).replace_extension(".sprite.yaml").generic_string();
        if (Assets::Exists(sidecar))
            settings = SpriteSettings::Parse(ParseYamlFile(Assets::Resolve(sidecar).string(), sidecar));
        Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        return std::make_shared<Sprite>(texture, whole, settings);
    });
    return true;
}();

} // namespace

// Starts from the defaults and overwrites only the keys present, so an empty sidecar or a missing
// key keeps the default.
SpriteSettings SpriteSettings::Parse(const Node& root) {
    SpriteSettings s;
    if (root.IsNull()) return s;
    if (!root.IsMap()) throw ContentError(root, "a sprite sidecar is a map of border, pivot and pixelsPerUnit");
    for (const auto& [key, value] : root.Entries()) {
        if (key == "border") {
            auto b = Numbers(value, 4, "border");
            for (float v : b)
                if (v < 0) throw ContentError(value, "a border cannot be negative");
            s.border = {b[0], b[1], b[2], b[3]};
        } else if (key == "pivot") {
            auto p = Numbers(value, 2, "pivot");
            s.pivot = {p[0], p[1]};
        } else if (key == "pixelsPerUnit") {
            s.pixelsPerUnit = static_cast<float>(value.AsDouble());
            // Written as a negated comparison so that NaN is refused along with zero and
            // negatives; sizes are later divided by this value.
            if (!(s.pixelsPerUnit > 0)) throw ContentError(value, "pixelsPerUnit must be above zero");
        } else {
            // An unknown key is an error, so a misspelt setting is not silently ignored.
            throw ContentError(value, "'" + key + "' is not a sprite setting");
        }
    }
    return s;
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, SpriteSettings settings)
    : texture_(std::move(texture)), rect_(pixelRect), settings_(settings) {}

Sprite::Sprite(const std::shared_ptr<Texture>& texture)
    : Sprite(texture, Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {}) {}

// Pixels divided by the texture's size: a region at x 64, 32 wide, in a texture 256 wide spans u
// from 0.25 to 0.375.
vec2 Sprite::UvMin() const { return vec2(rect_.x, rect_.y) / vec2(texture_->Size()); }
vec2 Sprite::UvMax() const { return vec2(rect_.x + rect_.width, rect_.y + rect_.height) / vec2(texture_->Size()); }

} // namespace engine
