#include "LargestAllocation.h"

#include <atomic>

// Declared weak: without a sanitizer runtime the hook installer is absent.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                        void (*free_hook)(const volatile void*))
    __attribute__((weak));

namespace test {
namespace {

std::atomic<bool> gWatching{false};
std::atomic<size_t> gLargest{0};

void OnMalloc(const volatile void*, size_t size) {
    if (!gWatching.load(std::memory_order_relaxed)) return;
    size_t seen = gLargest.load(std::memory_order_relaxed);
    while (size > seen && !gLargest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

void OnFree(const volatile void*) {}

// The hooks cannot be removed again: they are installed once and only
// count while a watch runs.
bool InstallHooks() {
    return __sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
}

}  // namespace

std::optional<size_t> LargestAllocationDuring(const std::function<void()>& fn) {
    static const bool hooked = InstallHooks();
    gLargest = 0;
    gWatching = true;
    fn();
    gWatching = false;
    if (!hooked) return std::nullopt;
    return gLargest.load();
}

}  // namespace test
