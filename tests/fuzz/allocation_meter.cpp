#include "tests/fuzz/allocation_meter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace orvane::fuzz {
namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> highest{0};
std::atomic<bool> metering{false};
std::atomic<std::size_t> generation{0};

// Each block starts with a header that says how many bytes were metered for it (0 for a block
// handed out while no meter lived) and by which meter, so that freeing it gives back exactly
// what that meter counted, and nothing to a later one.
struct BlockHeader {
    std::size_t metered;
    std::size_t generation;
};
constexpr std::size_t Header = alignof(std::max_align_t) > sizeof(BlockHeader) ? alignof(std::max_align_t)
                                                                               : sizeof(BlockHeader);

void* Allocate(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(Header + size));
    if (!block) throw std::bad_alloc();
    std::size_t metered = metering.load(std::memory_order_relaxed) ? size : 0;
    *reinterpret_cast<BlockHeader*>(block) = {metered, generation.load()};
    if (metered) {
        std::size_t now = held.fetch_add(metered) + metered;
        std::size_t top = highest.load();
        while (now > top && !highest.compare_exchange_weak(top, now)) {
        }
    }
    return block + Header;
}

void Release(void* pointer) {
    if (!pointer) return;
    unsigned char* block = static_cast<unsigned char*>(pointer) - Header;
    const auto& header = *reinterpret_cast<BlockHeader*>(block);
    if (header.metered && header.generation == generation.load()) held.fetch_sub(header.metered);
    std::free(block);
}

}  // namespace

AllocationMeter::AllocationMeter() {
    ++generation;
    held = 0;
    highest = 0;
    metering = true;
}

AllocationMeter::~AllocationMeter() {
    metering = false;
}

std::size_t AllocationMeter::peak() const {
    return highest.load();
}

}  // namespace orvane::fuzz

// Every form that operator delete may be handed a block of, so that each block has its header.
void* operator new(std::size_t size) {
    return orvane::fuzz::Allocate(size);
}
void* operator new[](std::size_t size) {
    return orvane::fuzz::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return orvane::fuzz::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return operator new(size, nothrow);
}
void operator delete(void* block) noexcept {
    orvane::fuzz::Release(block);
}
void operator delete[](void* block) noexcept {
    orvane::fuzz::Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    orvane::fuzz::Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    orvane::fuzz::Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    orvane::fuzz::Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    orvane::fuzz::Release(block);
}
