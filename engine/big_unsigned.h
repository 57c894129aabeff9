#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// A non-negative integer of any size, with just the operations that exact decimal reading and
// exact conversions need. Numbers stay a few hundred bits long there, so the plain schoolbook
// ways are enough.
class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    // *this = *this * factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyByPowerOfTen(std::int64_t exponent);
    void Multiply(const BigUnsigned& other);
    void ShiftLeft(int bits);
    // Requires *this >= other.
    void Subtract(const BigUnsigned& other);

    int BitLength() const;
    bool IsZero() const { return words_.empty(); }
    friend bool operator<(const BigUnsigned& a, const BigUnsigned& b);

private:
    void Trim();

    std::vector<std::uint32_t> words_;  // least significant first, no zero word at the top
};

}  // namespace orvane
