#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace orvane {

// What FlatIndex::Find answers for a text it does not hold.
inline constexpr std::uint32_t NoEntry = UINT32_MAX;

// An open-addressing hash index from a text to a 32-bit number, for a set of texts that is
// built once and then only read. It stores numbers only; the text of an entry is asked of
// `keyOf`, so the index costs four bytes a slot and no node per entry.
template <class KeyOf>
class FlatIndex {
public:
    explicit FlatIndex(KeyOf keyOf = KeyOf()) : keyOf_(keyOf) {}

    // Makes room for `count` entries without rehashing.
    void Reserve(std::size_t count) {
        std::size_t wanted = 16;
        while (wanted < count * 2) wanted *= 2;
        if (wanted > slots_.size()) Rehash(wanted);
    }

    // The number stored for `key`, or NoEntry.
    std::uint32_t Find(std::string_view key) const {
        if (slots_.empty()) return NoEntry;
        for (std::size_t i = Hash(key) & mask();; i = (i + 1) & mask()) {
            std::uint32_t value = slots_[i];
            if (value == NoEntry) return NoEntry;
            if (keyOf_(value) == key) return value;
        }
    }

    // Stores `value` under its own key, replacing the number stored for an equal key.
    void Put(std::uint32_t value) {
        if ((size_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        std::string_view key = keyOf_(value);
        for (std::size_t i = Hash(key) & mask();; i = (i + 1) & mask()) {
            std::uint32_t& slot = slots_[i];
            if (slot == NoEntry) {
                slot = value;
                ++size_;
                return;
            }
            if (keyOf_(slot) == key) {
                slot = value;
                return;
            }
        }
    }

    std::size_t size() const { return size_; }

private:
    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    std::size_t mask() const { return slots_.size() - 1; }

    void Rehash(std::size_t slotCount) {
        std::vector<std::uint32_t> old(slotCount, NoEntry);
        old.swap(slots_);
        size_ = 0;
        for (std::uint32_t value : old)
            if (value != NoEntry) Put(value);
    }

    KeyOf keyOf_;
    std::vector<std::uint32_t> slots_;
    std::size_t size_ = 0;
};

}  // namespace orvane
