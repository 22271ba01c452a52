#pragma once
/// Layer names (0 to 31). The game defines its own; "Default" is 0 and "UI" is 5 unless redefined.
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static void Define(int index, std::string name);
    /// The index of a layer name or number; -1 when unknown.
    static int Parse(std::string_view text);
    static int Index(std::string_view name) { return Parse(name); }
    [[nodiscard]] static const std::string& Name(int index);
    /// A mask with the named layers set.
    static unsigned Mask(std::initializer_list<std::string_view> names);
};

} // namespace engine
