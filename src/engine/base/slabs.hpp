#pragma once

#include <cstddef>
#include <cstdint>

namespace Morvaine::inline Engine::Slabs {

/// Memory for one object of `size` bytes. Objects of one size lie side by side in the order they were made, so that
/// a pass over every enemy's body, say, reads memory in order rather than hopping from one enemy's allocations to the
/// next. Large sizes go to the heap. Main thread only, like the objects themselves.
void* Take(std::size_t size);
/// Returns what Take gave for the same size.
void Give(void* memory, std::size_t size) noexcept;
/// How many times Take has handed out a place in a slab, for counting a frame's allocations with the heap's.
std::uint64_t Taken();

}  // namespace Morvaine::inline Engine::Slabs
