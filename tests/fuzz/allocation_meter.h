#pragma once

#include <cstddef>

namespace orvane::fuzz {

// Counts the bytes that operator new hands out while one lives, and the most held at once. The
// fuzz target that includes allocation_meter.cpp replaces the global operator new and delete.
class AllocationMeter {
public:
    AllocationMeter();
    ~AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    // The most bytes held at once since the meter was made, beyond what was held then.
    std::size_t peak() const;
};

}  // namespace orvane::fuzz
