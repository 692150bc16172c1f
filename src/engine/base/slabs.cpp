#include "engine/base/slabs.hpp"

#include <array>
#include <new>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define MORVAINE_POISON(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define MORVAINE_UNPOISON(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#endif
#endif
#ifndef MORVAINE_POISON
#define MORVAINE_POISON(memory, size) ((void)(memory), (void)(size))
#define MORVAINE_UNPOISON(memory, size) ((void)(memory), (void)(size))
#endif

namespace Morvaine::inline Engine::Slabs {
namespace {

constexpr std::size_t grain = 16, largest = 2048, slabBytes = 64 * 1024, arenaBytes = 2 * 1024 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct Shelf {
    FreeSlot* free = nullptr;
    char* next = nullptr;  // the untouched rest of the newest slab
    char* end = nullptr;
};

struct Store {
    std::array<Shelf, largest / grain> shelves;
    /// Slabs are cut from arenas of one large page where the system has them: a crowd's objects then cost the
    /// processor a few page lookups rather than one per object. Kept so that the memory is never taken for lost.
    std::vector<void*> arenas;
    std::uint64_t taken = 0;
    char* arenaNext = nullptr;
    char* arenaEnd = nullptr;

    char* NewSlab() {
        if (arenaNext == arenaEnd) {
            arenaNext = static_cast<char*>(::operator new(arenaBytes, std::align_val_t{arenaBytes}));
#ifdef MADV_HUGEPAGE
            madvise(arenaNext, arenaBytes, MADV_HUGEPAGE);  // only advice: small pages serve as well
#endif
            arenas.push_back(arenaNext);
            arenaEnd = arenaNext + arenaBytes;
        }
        return std::exchange(arenaNext, arenaNext + slabBytes);
    }
};

// Never destroyed, and its slabs never go back: static objects are made and freed in any order, and a room's
// objects come and go in the same sizes, so what one room freed the next one takes.
Store& TheStore() {
    static Store& store = *new Store;
    return store;
}

std::size_t Rounded(std::size_t size) { return (size + grain - 1) / grain * grain; }

}  // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > largest) return ::operator new(size);
    const std::size_t rounded = Rounded(size);
    Store& store = TheStore();
    Shelf& shelf = store.shelves[rounded / grain - 1];
    ++store.taken;
    if (FreeSlot* slot = shelf.free) {
        MORVAINE_UNPOISON(slot, rounded);
        shelf.free = slot->next;
        return slot;
    }
    if (shelf.next == shelf.end) {
        shelf.next = store.NewSlab();
        shelf.end = shelf.next + slabBytes / rounded * rounded;
        MORVAINE_POISON(shelf.next, slabBytes);
    }
    void* memory = shelf.next;
    shelf.next += rounded;
    MORVAINE_UNPOISON(memory, rounded);
    return memory;
}

void Give(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (size == 0 || size > largest) return ::operator delete(memory);
    const std::size_t rounded = Rounded(size);
    Shelf& shelf = TheStore().shelves[rounded / grain - 1];
    auto* slot = static_cast<FreeSlot*>(memory);
    slot->next = shelf.free;
    shelf.free = slot;
    MORVAINE_POISON(slot, rounded);
}

std::uint64_t Taken() { return TheStore().taken; }

}  // namespace Morvaine::inline Engine::Slabs
