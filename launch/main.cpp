// Process entry: the game runs from WinMain.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

int WinMain();

int main() {
#ifdef M_MMAP_THRESHOLD
    // Blocks from 256 KiB up (decoded pictures, file buffers, the driver's
    // textures) get pages of their own, handed back to the system when they
    // are freed. By default the allocator raises this threshold to the
    // largest block freed so far, after which such blocks come from the heap
    // and what was decoded and freed stays resident as free heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return WinMain();
}
