#pragma once
/// The process's allocator: how it keeps memory, and giving back what it holds free.
///
/// Pictures come and go in blocks of hundreds of kilobytes to megabytes, on the main thread and on the decoding
/// threads, and each thread of the rasteriser and the decoders would have heaps of its own. Set once at start-up:
/// every block of 256 KB or more has a mapping of its own, handed back to the system as it is freed (left to
/// itself, the allocator raises that threshold to the largest block freed, and from then on keeps pictures' memory
/// in its heaps once they are gone), and the threads share two heaps, where each would keep its own free memory.
namespace engine::Memory {

/// Hands the free memory inside the allocator's heaps back to the system: what the objects of a level or a
/// screen left as they went. A millisecond or two; the milliseconds it took.
double GiveBackFree();

} // namespace engine::Memory
