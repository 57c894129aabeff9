#include "engine/exact_arithmetic.h"

#include <algorithm>
#include <string_view>

#include "engine/big_unsigned.h"

namespace orvane {
namespace {

// The significand as a big integer: read again from the text when it is too long for 64 bits.
BigUnsigned Significand(const ExactNumber& n) {
    if (n.IsShort()) return BigUnsigned(n.significand);
    BigUnsigned value;
    std::string_view text = n.text.substr(n.text.find_first_of("123456789"));
    std::size_t taken = 0;
    std::uint32_t chunk = 0, scale = 1;
    for (char c : text) {
        if (taken == n.digitCount) break;
        if (c == '.') continue;
        chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
        scale *= 10;
        ++taken;
        if (scale == 1'000'000'000) {
            value.MultiplyAdd(scale, chunk);
            chunk = 0;
            scale = 1;
        }
    }
    if (scale > 1) value.MultiplyAdd(scale, chunk);
    return value;
}

// The first `count` digits of numerator / denominator, whose first digit is at most
// `digitsAbove` places above the units: one long division, a digit at a time.
LeadingDigits BigQuotientDigits(BigUnsigned numerator, BigUnsigned denominator, std::int64_t digitsAbove,
                                std::size_t count) {
    // Scale so that 1 <= numerator / denominator < 10; `exponent` keeps the scaling.
    std::int64_t exponent = digitsAbove;
    if (exponent > 0) {
        denominator.MultiplyByPowerOfTen(exponent);
    } else {
        numerator.MultiplyByPowerOfTen(-exponent);
    }
    while (numerator < denominator) {
        numerator.MultiplyAdd(10, 0);
        --exponent;
    }
    LeadingDigits result{std::string(count, '0'), exponent, false};
    for (char& digit : result.digits) {
        while (!(numerator < denominator)) {
            numerator.Subtract(denominator);
            ++digit;
        }
        numerator.MultiplyAdd(10, 0);
    }
    result.more = !numerator.IsZero();
    return result;
}

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide;  // a GCC and Clang extension

constexpr std::uint64_t TenToThe19 = 10'000'000'000'000'000'000u;

std::string DecimalText(Wide x) {
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + static_cast<int>(x % 10));
        x /= 10;
    } while (x != 0);
    return std::string(p, end);
}

// The same with a numerator of up to 128 bits and a denominator of up to 64: the whole part, then
// the fraction 19 digits at a time.
LeadingDigits ShortQuotientDigits(Wide numerator, std::uint64_t denominator, std::size_t count) {
    Wide whole = numerator / denominator;
    auto rest = static_cast<std::uint64_t>(numerator % denominator);
    LeadingDigits result{{}, -1, false};
    if (whole != 0) {
        result.digits = DecimalText(whole);
        result.exponent = static_cast<std::int64_t>(result.digits.size()) - 1;
    }
    std::int64_t nextPower = -1;  // of the next fraction digit
    while (result.digits.size() < count) {
        Wide scaled = Wide{rest} * TenToThe19;
        auto chunk = static_cast<std::uint64_t>(scaled / denominator);
        rest = static_cast<std::uint64_t>(scaled % denominator);
        std::string part = DecimalText(chunk);
        part.insert(0, 19 - part.size(), '0');
        if (result.digits.empty()) {
            std::size_t first = part.find_first_not_of('0');
            if (first != std::string::npos) {
                result.exponent = nextPower - static_cast<std::int64_t>(first);
                result.digits = part.substr(first);
            }
        } else {
            result.digits += part;
        }
        nextPower -= 19;
    }
    result.more = rest != 0 || result.digits.find_first_not_of('0', count) != std::string::npos;
    result.digits.resize(count);
    return result;
}
#endif

}  // namespace

LeadingDigits ProductQuotientDigits(const ExactNumber& a, const ExactNumber& b, const ExactNumber& c,
                                    std::size_t count) {
    std::int64_t scale = a.exponent + b.exponent - c.exponent;
    LeadingDigits result;
#ifdef __SIZEOF_INT128__
    if (a.IsShort() && b.IsShort() && c.IsShort()) {
        result = ShortQuotientDigits(Wide{a.significand} * b.significand, c.significand, count);
        result.exponent += scale;
        return result;
    }
#endif
    BigUnsigned numerator = Significand(a);
    numerator.Multiply(Significand(b));
    auto digitsAbove = static_cast<std::int64_t>(a.digitCount + b.digitCount) - static_cast<std::int64_t>(c.digitCount);
    result = BigQuotientDigits(std::move(numerator), Significand(c), digitsAbove, count);
    result.exponent += scale;
    return result;
}

bool OverflowsFloat(const ExactNumber& a, const ExactNumber& b, const ExactNumber& c) {
    // 2^128 - 2^103 has 39 digits, the first at 10^38.
    constexpr std::string_view Limit = "340282356779733661637539395458142568448";
    LeadingDigits first = ProductQuotientDigits(a, b, c, 1);
    if (first.exponent != 38) return first.exponent > 38;
    return ProductQuotientDigits(a, b, c, Limit.size()).digits >= Limit;
}

}  // namespace orvane
