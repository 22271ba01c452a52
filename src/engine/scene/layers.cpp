/*
 * Keeps one table of 32 layer names for the whole process and translates between names, indices
 * and bit masks. An empty string marks a slot without a name. Lookups scan upwards from 0, so the
 * lowest index wins when two slots share a name.
 */
#include "engine/scene/layers.h"

#include <array>
#include <charconv>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

void Layers::Define(int index, std::string name) {
    if (index >= 0 && index < 32) Names()[static_cast<std::size_t>(index)] = std::move(name);
}

int Layers::Parse(std::string_view text) {
    for (std::size_t i = 0; i < 32; ++i)
        if (!Names()[i].empty() && Names()[i] == text) return static_cast<int>(i);
    // A name wins over a number, and the whole text must parse: "7" gives 7, while "7x" and "32"
    // give -1.
    int v = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && end == text.data() + text.size() && v >= 0 && v < 32) return v;
    return -1;
}

const std::string& Layers::Name(int index) {
    static const std::string none;
    return index >= 0 && index < 32 ? Names()[static_cast<std::size_t>(index)] : none;
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned m = 0;
    // Names that Parse does not know add no bit; with the default table, "Default" and "UI" give 1
    // | 32 = 33.
    for (auto n : names)
        if (int i = Parse(n); i >= 0) m |= 1u << i;
    return m;
}

} // namespace engine
