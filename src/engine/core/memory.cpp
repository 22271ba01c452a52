/*
 * Fixes glibc's mapping threshold from a static initialiser, and trims free heap memory on
 * request, timing the trim with a monotonic clock.
 */
#include "engine/core/memory.h"

#include <chrono>
#include <malloc.h>

namespace engine::Memory {

namespace {

constexpr int kOwnMappingBytes = 256 << 10;

[[maybe_unused]] const bool g_largeBlocksMapped = [] { return mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) == 1; }();

} // namespace

double GiveBackFree() {
    const auto start = std::chrono::steady_clock::now();
    malloc_trim(0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace engine::Memory
