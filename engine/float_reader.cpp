#include "engine/float_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ascii.h"
#include "engine/big_unsigned.h"

namespace orvane {
namespace {

using ascii::IsDigit;

// Digits kept: more than any number halfway between two neighbouring 64-bit significands has
// within the range below, so the digits dropped after them only tell that the number is larger.
constexpr std::size_t KeptDigits = 200;
// Below 10^-50 a number reads as zero, far under half the smallest float whatever the 64-bit
// rounding does; from 10^39 on it is beyond the largest float.
constexpr long long LowestPoint = -50;
constexpr long long HighestPoint = 39;

// The significant digits of a number: its value is 0.digits x 10^point.
struct Significant {
    std::string digits;  // no leading or trailing zeros; empty for zero
    long long point = 0;
    bool dropped = false;  // non-zero digits beyond the kept ones
};

Significant SignificantDigits(std::string_view whole, std::string_view fraction) {
    Significant s;
    std::size_t first = whole.find_first_not_of('0');
    if (first != std::string_view::npos) {
        s.point = static_cast<long long>(whole.size() - first);
        whole.remove_prefix(first);
    } else {
        first = fraction.find_first_not_of('0');
        if (first == std::string_view::npos) return s;
        s.point = -static_cast<long long>(first);
        whole = {};
        fraction.remove_prefix(first);
    }
    for (std::string_view part : {whole, fraction}) {
        std::string_view kept = part.substr(0, KeptDigits - s.digits.size());
        s.digits += kept;
        if (part.substr(kept.size()).find_first_not_of('0') != std::string_view::npos) s.dropped = true;
    }
    s.digits.erase(s.digits.find_last_not_of('0') + 1);
    return s;
}

// The 64-bit significand that `significand` and the next bit round to, to nearest, ties to even;
// `below` tells that something non-zero follows the round bit.
Extended RoundHalfEven(std::uint64_t significand, bool roundBit, bool below, int exponent) {
    Extended result{significand, exponent};
    if (roundBit && (below || (significand & 1)) && ++result.significand == 0) {
        result.significand = std::uint64_t{1} << 63;
        ++result.exponent;
    }
    return result;
}

// numerator / denominator rounded to a 64-bit significand, in 64-bit words: the whole part, then
// one bit of the fraction at a time, until 65 significant bits are known.
Extended DivideSmall(std::uint64_t numerator, std::uint64_t denominator) {
    std::uint64_t significand = numerator / denominator, rest = numerator % denominator;
    int bits = std::bit_width(significand), fractionBits = 0;
    bool roundBit = false;
    while (bits < 65) {
        bool carry = rest >> 63;  // rest < denominator, so twice it may need a 65th bit
        rest <<= 1;
        bool bit = carry || rest >= denominator;
        if (bit) rest -= denominator;
        ++fractionBits;
        if (bits == 0 && !bit) continue;  // a leading zero of a number below one
        if (bits < 64) {
            significand = (significand << 1) | std::uint64_t{bit};
        } else {
            roundBit = bit;
        }
        ++bits;
    }
    return RoundHalfEven(significand, roundBit, rest != 0, 1 - fractionBits);
}

// The same for any number of digits: the quotient of the digits and a power of ten is scaled to
// 65 bits, the last of which, with what remains, decides the rounding.
Extended DivideLarge(const Significant& s, long long exponent10) {
    BigUnsigned numerator, denominator(1);
    for (char c : s.digits) numerator.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    if (exponent10 >= 0) {
        numerator.MultiplyByPowerOfTen(static_cast<int>(exponent10));
    } else {
        denominator.MultiplyByPowerOfTen(static_cast<int>(-exponent10));
    }

    int shift = 65 - (numerator.BitLength() - denominator.BitLength());  // quotient: 65 or 66 bits
    if (shift >= 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    BigUnsigned limit = denominator;
    limit.ShiftLeft(65);
    if (!(numerator < limit)) {
        denominator.ShiftLeft(1);
        --shift;
    }

    std::uint64_t significand = 0;
    bool roundBit = false;
    for (int bit = 64; bit >= 0; --bit) {
        BigUnsigned part = denominator;
        part.ShiftLeft(bit);
        bool one = !(numerator < part);
        if (one) numerator.Subtract(part);
        if (bit > 0) {
            significand |= std::uint64_t{one} << (bit - 1);
        } else {
            roundBit = one;
        }
    }
    return RoundHalfEven(significand, roundBit, !numerator.IsZero() || s.dropped, 1 - shift);
}

// The exact value of the digits rounded to a 64-bit significand. Typed values nearly always fit
// 64-bit words (19 digits over a power of ten up to 10^19), which spares the large arithmetic.
Extended RoundToExtended(const Significant& s) {
    constexpr int WordDigits = 19;
    long long exponent10 = s.point - static_cast<long long>(s.digits.size());
    if (s.digits.size() <= WordDigits && exponent10 >= -WordDigits && exponent10 <= 0) {
        std::uint64_t numerator = 0, denominator = 1;
        for (char c : s.digits) numerator = numerator * 10 + static_cast<std::uint64_t>(c - '0');
        for (long long i = exponent10; i < 0; ++i) denominator *= 10;
        return DivideSmall(numerator, denominator);
    }
    return DivideLarge(s, exponent10);
}

// Rounds to the nearest float, ties to even: 24 bits, or fewer where the float is subnormal.
float RoundToFloat(Extended x) {
    constexpr int SmallestFloatExponent = -149;  // of the smallest subnormal float's one bit
    int dropped = std::max(64 - std::numeric_limits<float>::digits, SmallestFloatExponent - x.exponent);
    if (dropped > 64) return 0.0f;  // below half the smallest float
    std::uint64_t kept = dropped == 64 ? 0 : x.significand >> dropped;
    std::uint64_t rest = dropped == 64 ? x.significand : x.significand & ((std::uint64_t{1} << dropped) - 1);
    std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (kept & 1))) ++kept;
    return std::ldexp(static_cast<float>(kept), x.exponent + dropped);
}

float ReadMagnitude(std::string_view whole, std::string_view fraction) {
    if (std::optional<Extended> x = RoundShortNumber(whole, fraction)) return RoundToFloat(*x);
    Significant s = SignificantDigits(whole, fraction);
    if (s.digits.empty() || s.point < LowestPoint) return 0.0f;
    if (s.point > HighestPoint) return std::numeric_limits<float>::infinity();
    return RoundToFloat(RoundToExtended(s));
}

std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

}  // namespace

#ifdef __SIZEOF_INT128__
namespace {

__extension__ typedef unsigned __int128 Wide;  // a GCC and Clang extension

constexpr int MostShortDigits = 19;  // 10^19 - 1 < 2^64
constexpr int MostShortPlaces = 27;  // 5^27 < 2^63

constexpr std::uint64_t PowerOfFive(int k) {
    return k == 0 ? 1 : 5 * PowerOfFive(k - 1);
}

constexpr auto PowersOfFive = [] {
    std::array<std::uint64_t, MostShortPlaces + 1> powers{};
    for (int k = 0; k <= MostShortPlaces; ++k) powers[static_cast<std::size_t>(k)] = PowerOfFive(k);
    return powers;
}();
// A 64-bit number times the largest power, or shifted to a 65-bit quotient by it, fits 128 bits.
static_assert(std::bit_width(PowersOfFive[MostShortPlaces]) == 63);

int BitWidth(Wide x) {
    auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

// Rounds (x + a fraction below one, non-zero when `inexact`) x 2^exponent to a 64-bit
// significand, to nearest, ties to even. x is not zero, and has over 64 bits when `inexact`.
Extended RoundWide(Wide x, int exponent, bool inexact) {
    int width = BitWidth(x);
    if (width <= 64) return {static_cast<std::uint64_t>(x) << (64 - width), exponent - (64 - width)};
    int dropped = width - 64;
    Wide below = x & ((Wide{1} << (dropped - 1)) - 1);
    return RoundHalfEven(static_cast<std::uint64_t>(x >> dropped), ((x >> (dropped - 1)) & 1) != 0,
                         below != 0 || inexact, exponent + dropped);
}

}  // namespace

std::optional<Extended> RoundShortNumber(std::string_view whole, std::string_view fraction) {
    fraction.remove_suffix(fraction.size() - (fraction.find_last_not_of('0') + 1));
    // Zeros after the first non-zero digit wait until a further non-zero digit shows them to be
    // among the significant ones; those left at the end close the whole part.
    std::uint64_t digits = 0;
    int count = 0, zeros = 0;
    for (std::string_view part : {whole, fraction}) {
        for (char c : part) {
            if (c == '0') {
                if (digits != 0 && ++zeros > MostShortPlaces) return std::nullopt;
                continue;
            }
            count += zeros + 1;
            if (count > MostShortDigits) return std::nullopt;
            for (; zeros > 0; --zeros) digits *= 10;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (digits == 0 || fraction.size() > MostShortPlaces) return std::nullopt;

    int places = static_cast<int>(fraction.size());
    if (places == 0) {
        // digits x 10^zeros = digits x 5^zeros x 2^zeros, exactly in 127 bits.
        return RoundWide(Wide{digits} * PowersOfFive[static_cast<std::size_t>(zeros)], zeros, false);
    }
    // digits / 10^places: a quotient of 65 or 66 bits, and whether a remainder was left.
    std::uint64_t divisor = PowersOfFive[static_cast<std::size_t>(places)];
    int shift = 65 + std::bit_width(divisor) - std::bit_width(digits);
    Wide numerator = Wide{digits} << shift;
    return RoundWide(numerator / divisor, -shift - places, numerator % divisor != 0);
}
#else
std::optional<Extended> RoundShortNumber(std::string_view, std::string_view) {
    return std::nullopt;
}
#endif

std::optional<Extended> RoundNumberExactly(std::string_view whole, std::string_view fraction) {
    Significant s = SignificantDigits(whole, fraction);
    if (s.digits.empty() || s.point < LowestPoint || s.point > HighestPoint) return std::nullopt;
    return DivideLarge(s, s.point - static_cast<long long>(s.digits.size()));
}

std::optional<float> ReadFloat(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::string_view whole = TakeDigits(text), fraction;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        fraction = TakeDigits(text);
        if (fraction.empty()) return std::nullopt;
    }
    if (whole.empty() || !text.empty()) return std::nullopt;
    float magnitude = ReadMagnitude(whole, fraction);
    return negative ? -magnitude : magnitude;
}

}  // namespace orvane
