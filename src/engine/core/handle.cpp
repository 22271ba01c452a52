#include "engine/core/handle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <vector>

namespace engine::detail {
namespace {
// Generations are odd while a slot's owner is alive. Slot 0 is never handed out, so a default SlotId is dead.
struct SlotTable {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};
SlotTable& Table() {
    // Never destroyed: static objects of any module may still release their slots at exit.
    static auto* table = new SlotTable;
    return *table;
}
} // namespace

SlotId AcquireSlot() {
    auto& t = Table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.generations.size());
        t.generations.push_back(0);
    }
    std::uint32_t& g = t.generations[index];
    g = (g | 1u) + ((g & 1u) ? 2u : 0u);
    return {index, g};
}

void Invalidate(SlotId id) {
    auto& g = Table().generations[id.index];
    if (g == id.generation) ++g; // even: dead
}

void ReleaseSlot(SlotId id) {
    Invalidate(id);
    Table().free.push_back(id.index);
}

bool IsLive(SlotId id) {
    const auto& gens = Table().generations;
    return id.index != 0 && id.index < gens.size() && gens[id.index] == id.generation;
}

void ThrowDeadHandle(const char* what) { throw DeadHandleError(std::string("used an empty handle to ") + what); }

} // namespace engine::detail
