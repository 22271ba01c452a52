#pragma once
/// The process's allocator: how it keeps memory, and giving back what it holds free.
///
/// Pictures come and go in blocks of hundreds of kilobytes to megabytes, on the main thread and on the decoding
/// threads. Set once at start-up: every block of 256 KB or more has a mapping of its own, handed back to the
/// system as it is freed. Left to itself, the allocator raises that threshold to the largest block freed, and
/// from then on keeps pictures' memory in its heaps once they are gone. What smaller blocks leave free stays in the
/// heaps (each thread of the rasteriser and the decoders has its own) until given back.
namespace engine::Memory {

/// Hands the free memory inside the allocator's heaps back to the system: what the objects of a level or a
/// screen left as they went. A millisecond or two; the milliseconds it took.
double GiveBackFree();

} // namespace engine::Memory
