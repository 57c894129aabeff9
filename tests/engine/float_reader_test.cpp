#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/float_reader.h"
#include "tests/support/case_name.h"

namespace orvane {
namespace {

struct FormCase {
    const char* name;
    std::string text;
    std::optional<float> value;  // nothing: refused
};

class FloatReaderFormTest : public testing::TestWithParam<FormCase> {};

TEST_P(FloatReaderFormTest, ReadsOrRefuses) {
    const FormCase& c = GetParam();
    std::optional<float> read = ReadFloat(c.text);
    ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (read) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(*c.value)) << *read;
    }
}

constexpr float Infinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Forms, FloatReaderFormTest,
    testing::Values(FormCase{"Spaces", "  -2.5  ", -2.5f}, FormCase{"Plus", "+0.125", 0.125f},
                    FormCase{"Zero", "000.000", 0.0f}, FormCase{"NegativeZero", "-0", -0.0f},
                    FormCase{"BeyondTheFloats", "1" + std::string(40, '0'), Infinity},
                    FormCase{"BeyondTheFloatsNegative", "-" + std::string(39, '9') + ".5", -Infinity},
                    FormCase{"BeyondTheFloatsShort", "1234567890123456789" + std::string(21, '0'), Infinity},
                    FormCase{"LargestFloat", "340282346638528859811704183484516925440", 3.40282347e38f},
                    // The 64-bit significand is all ones and rounds up into the next power of two.
                    FormCase{"SignificandCarry", "18446744073709551615.5", 18446744073709551616.0f},
                    FormCase{"Empty", "", std::nullopt}, FormCase{"Blank", "   ", std::nullopt},
                    FormCase{"LoneSign", "-", std::nullopt}, FormCase{"EmptyWhole", ".5", std::nullopt},
                    FormCase{"EmptyFraction", "5.", std::nullopt}, FormCase{"Exponent", "1e5", std::nullopt},
                    FormCase{"Comma", "1,5", std::nullopt}, FormCase{"Hex", "0x10", std::nullopt},
                    FormCase{"SignAfterPoint", "2.-5", std::nullopt}, FormCase{"SpaceInside", "2. 5", std::nullopt},
                    FormCase{"TwoSigns", "--1", std::nullopt}),
    testing_support::CaseName());

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// The short way of rounding must agree bit for bit with the exact way wherever it applies.
class FloatReaderShortTest : public testing::Test {
protected:
    std::mt19937_64 random{20261215};

    void ExpectSameAsExact(const std::string& whole, const std::string& fraction) {
        std::optional<Extended> exact = RoundNumberExactly(whole, fraction);
        std::optional<Extended> shortWay = RoundShortNumber(whole, fraction);
        ASSERT_TRUE(exact) << whole << '.' << fraction;
        ASSERT_TRUE(shortWay) << whole << '.' << fraction;
        ASSERT_EQ(shortWay->significand, exact->significand) << whole << '.' << fraction;
        ASSERT_EQ(shortWay->exponent, exact->exponent) << whole << '.' << fraction;
    }
};

#ifdef __SIZEOF_INT128__
// Up to 19 significant digits split anywhere around the full stop, with leading zeros and up
// to 27 places, or whole numbers with trailing zeros up to 10^27 beyond the digits.
TEST_F(FloatReaderShortTest, RandomNumbersAgreeWithTheExactWay) {
    for (int i = 0; i < 200000; ++i) {
        std::string digits = std::to_string(random() % 9 + 1) + RandomDigits(random, static_cast<int>(random() % 19));
        std::string whole, fraction;
        if (random() % 3 == 0) {
            // Up to 27 zeros in all, below 10^39.
            std::size_t ownZeros = digits.size() - 1 - digits.find_last_not_of('0');
            whole = digits + std::string(random() % std::min(28 - ownZeros, 40 - digits.size()), '0');
            fraction = std::string(random() % 3, '0');
        } else {
            std::size_t places = random() % std::min<std::size_t>(28, digits.size() + 1);
            whole = digits.substr(0, digits.size() - places);
            fraction = digits.substr(digits.size() - places) + std::string(random() % 4, '0');
            if (whole.empty()) {
                whole = std::string(random() % 3 + 1, '0');
                fraction.insert(0, std::string(random() % (28 - places), '0'));
            }
        }
        ExpectSameAsExact(whole, fraction);
    }
}

// Products and quotients that land on, or right beside, a point halfway between two 64-bit
// significands: a small odd number times a power of two, scaled by a power of ten.
TEST_F(FloatReaderShortTest, NumbersNearHalfwaysAgreeWithTheExactWay) {
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t odd = (random() % 4096) * 2 + 1;
        std::uint64_t number = odd << (random() % (64 - std::bit_width(odd)));
        number += static_cast<std::uint64_t>(static_cast<int>(random() % 3) - 1);
        if (number == 0) continue;
        std::string digits = std::to_string(number);
        if (digits.size() > 19) continue;
        int power = static_cast<int>(random() % 28);
        if (random() % 2 == 0) {
            int ownZeros = static_cast<int>(digits.size() - 1 - digits.find_last_not_of('0'));
            power = std::min({power, 27 - ownZeros, 39 - static_cast<int>(digits.size())});  // below 10^39
            ExpectSameAsExact(digits + std::string(static_cast<std::size_t>(power), '0'), "");
        } else {
            std::string padded = std::string(static_cast<std::size_t>(power), '0') + digits;
            ExpectSameAsExact(padded.substr(0, padded.size() - static_cast<std::size_t>(power)),
                              padded.substr(padded.size() - static_cast<std::size_t>(power)));
        }
    }
}
#endif

// Beyond 19 significant digits or 27 places the short way steps aside for the exact one.
TEST(FloatReaderShortBoundsTest, LongerNumbersTakeTheExactWay) {
    EXPECT_FALSE(RoundShortNumber("12345678901234567891", ""));
    EXPECT_FALSE(RoundShortNumber("0", "00012345678901234567891"));
    EXPECT_FALSE(RoundShortNumber("1000000000", "0000000001"));
    EXPECT_FALSE(RoundShortNumber("0", std::string(27, '0') + "1"));
    EXPECT_FALSE(RoundShortNumber("1" + std::string(28, '0'), ""));
    EXPECT_FALSE(RoundShortNumber("0", "000"));
}

#ifdef __GLIBC__
// The C library's strtold rounds correctly to the 64-bit significand of long double on x86; the
// cast to float then rounds once more, as the reader must. Random texts, and texts at and right
// beside the points halfway between two floats, where the two roundings matter.
class FloatReaderReferenceTest : public testing::Test {
protected:
    std::mt19937_64 random{20261215};

    // A decimal text of a number halfway between two floats, exact to the last digit.
    std::string HalfwayText() {
        int exponent = static_cast<int>(random() % 200) - 170;             // from subnormal floats to about 10^9
        std::uint64_t odd = (1u << 24) + (random() % (1u << 23)) * 2 + 1;  // 25 bits, the last one set
        char text[400];
        std::snprintf(text, sizeof text, "%.250Lf", std::ldexp(static_cast<long double>(odd), exponent - 25));
        std::string s = text;
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s += '0';
        return s;
    }

    void ExpectSameAsReference(const std::string& text) {
        float expected = static_cast<float>(std::strtold(text.c_str(), nullptr));
        std::optional<float> read = ReadFloat(text);
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(expected))
            << text << ": read " << *read << ", expected " << expected;
    }
};

TEST_F(FloatReaderReferenceTest, RandomNumbers) {
    for (int i = 0; i < 20000; ++i) {
        // Half of them short, as typed values mostly are; half with many digits, far from one.
        bool shortText = i % 2 == 0;
        std::string zeros(random() % (shortText ? 4 : 60), '0');
        ExpectSameAsReference(RandomDigits(random, static_cast<int>(random() % (shortText ? 10 : 15)) + 1) + "." +
                              zeros + RandomDigits(random, static_cast<int>(random() % (shortText ? 9 : 40)) + 1));
    }
}

TEST_F(FloatReaderReferenceTest, AtAndBesideHalfways) {
    for (int i = 0; i < 5000; ++i) {
        std::string halfway = HalfwayText();
        ExpectSameAsReference(halfway);                                          // a tie: to even
        ExpectSameAsReference(halfway + std::string(random() % 30, '0') + "1");  // just above
        std::string below = halfway.substr(0, halfway.size() - 1 - random() % 3);
        if (below.back() == '.') below.pop_back();
        ExpectSameAsReference(below);  // just below
    }
}
#endif

}  // namespace
}  // namespace orvane
