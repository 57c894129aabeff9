/*
 * Does whole-number arithmetic on 32-bit words, using 64-bit intermediates to catch each carry or
 * borrow. Zero is the empty vector, and operations that could leave zero words at the top finish
 * with Trim. IsZero, BitLength and the comparison depend on that form, since they go by the word
 * count or the top word.
 */
#include "engine/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace orvane {

BigUnsigned::BigUnsigned(std::uint64_t value) {
    words_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    Trim();
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& word : words_) {
        // Cannot overflow: with word, factor and carry all at 2^32 - 1 the result is 2^64 - 2^32.
        std::uint64_t product = std::uint64_t{word} * factor + carry;
        word = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void BigUnsigned::MultiplyByPowerOfTen(std::int64_t exponent) {
    // 10^9 is the largest power of ten that fits in 32 bits; an exponent of 20 takes two such
    // steps, then two by ten.
    for (; exponent >= 9; exponent -= 9) MultiplyAdd(1'000'000'000, 0);
    for (; exponent > 0; --exponent) MultiplyAdd(10, 0);
}

void BigUnsigned::Multiply(const BigUnsigned& other) {
    std::vector<std::uint32_t> product(words_.size() + other.words_.size(), 0);
    for (std::size_t i = 0; i < words_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < other.words_.size(); ++j) {
            // At its largest this is exactly 2^64 - 1, so both additions still fit.
            std::uint64_t sum = std::uint64_t{words_[i]} * other.words_[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        product[i + other.words_.size()] = static_cast<std::uint32_t>(carry);
    }
    words_ = std::move(product);
    Trim();
}

void BigUnsigned::ShiftLeft(int bits) {
    if (IsZero() || bits == 0) return;
    int wordShift = bits / 32, bitShift = bits % 32;
    // A shift by whole words skips this block, where word >> 32 would be undefined.
    if (bitShift != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& word : words_) {
            std::uint32_t next = word >> (32 - bitShift);
            word = (word << bitShift) | carry;
            carry = next;
        }
        if (carry != 0) words_.push_back(carry);
    }
    words_.insert(words_.begin(), static_cast<std::size_t>(wordShift), 0u);
}

void BigUnsigned::Subtract(const BigUnsigned& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        std::int64_t difference = std::int64_t{words_[i]} - borrow - (i < other.words_.size() ? other.words_[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        // A negative difference borrows 2^32 from the next word: 0 - 1 is stored as 4294967295
        // with a borrow of 1.
        words_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
}

int BigUnsigned::BitLength() const {
    if (IsZero()) return 0;
    return static_cast<int>(words_.size() - 1) * 32 + std::bit_width(words_.back());
}

bool operator<(const BigUnsigned& a, const BigUnsigned& b) {
    // With no zero word at the top, more words means a larger number.
    if (a.words_.size() != b.words_.size()) return a.words_.size() < b.words_.size();
    return std::lexicographical_compare(a.words_.rbegin(), a.words_.rend(), b.words_.rbegin(), b.words_.rend());
}

void BigUnsigned::Trim() {
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
}

}  // namespace orvane
