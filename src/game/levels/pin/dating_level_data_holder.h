#pragma once
/// The dating groups: the level numbers at which a group of five dating levels begins (a content asset).
#include <vector>

namespace engine {
template <class T> class Type;
}

namespace game {

class DatingLevelDataHolder {
public:
    std::vector<int> firstLevelOfDatingLevelGroups;

    [[nodiscard]] const std::vector<int>& FirstLevelOfDatingLevelGroups() const {
        return firstLevelOfDatingLevelGroups;
    }

    static void Describe(engine::Type<DatingLevelDataHolder>& type);
};

} // namespace game
