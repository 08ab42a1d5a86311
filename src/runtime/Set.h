/*
 * Keeps a small set of enumeration values in one 32-bit word, where value n is bit n, so queries
 * and changes come down to mask operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

/// A set of the values of an enumeration that counts from 0 to at most 31.
template <class Enum>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<Enum> elements) {
        for (Enum element : elements)
            Include(element);
    }

    constexpr bool Contains(Enum element) const { return (bits_ & Bit(element)) != 0; }
    constexpr bool ContainsAny(TSet other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }

    constexpr void Include(Enum element) { bits_ |= Bit(element); }
    constexpr void Exclude(Enum element) { bits_ &= ~Bit(element); }
    constexpr void Put(Enum element, bool present) { present ? Include(element) : Exclude(element); }

    // The set is taken by value, so the caller's operand stays as it was.
    friend constexpr TSet operator+(TSet set, Enum element) {
        set.Include(element);
        return set;
    }
    friend constexpr TSet operator-(TSet set, Enum element) {
        set.Exclude(element);
        return set;
    }
    constexpr bool operator==(const TSet&) const = default;

private:
    // Elements 0 and 3 together give 1 | 8 = 9. A value of 32 or more would shift past the word,
    // which is undefined.
    static constexpr std::uint32_t Bit(Enum element) { return std::uint32_t{1} << static_cast<unsigned>(element); }

    std::uint32_t bits_ = 0;
};
