/*
 * Checks FormatValue, which writes a float with four decimals, in scientific form when it is
 * large, or as INF for either infinity. A table holds ties, carries, zeros and the ends of the
 * ranges, and separate tests cover the decimal separator and compare many magnitudes with long
 * double arithmetic.
 */
#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/number_format.h"

namespace orvane {
namespace {

struct FormatCase {
    const char* name;
    float value;
    std::string text;
};

class FormatValueTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatValueTest, PrintsFourDecimalsOrScientific) {
    EXPECT_EQ(FormatValue(GetParam().value), GetParam().text);
}

constexpr float Inf = std::numeric_limits<float>::infinity();

// 0.03125 is exact in binary, so it is a true tie: 312.5 ten-thousandths become 313, and the
// negative one rounds away from zero too. Whatever rounds to zero loses its minus sign. The
// scientific form keeps at most 15 significant digits and drops trailing zeros, so
// 1342177280000000000 becomes 1.34217728E18.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatValueTest,
    testing::Values(FormatCase{"Integer", 10.0f, "10.0000"}, FormatCase{"Thousands", 10000.0f, "10000.0000"},
                    FormatCase{"BelowOne", 0.9144f, "0.9144"}, FormatCase{"Negative", -2.5f, "-2.5000"},
                    FormatCase{"HalfRoundsUp", 0.03125f, "0.0313"},
                    FormatCase{"NegativeHalfRoundsAway", -0.03125f, "-0.0313"}, FormatCase{"Zero", 0.0f, "0.0000"},
                    FormatCase{"NegativeZero", -0.0f, "0.0000"}, FormatCase{"TinyNegative", -0.00004f, "0.0000"},
                    FormatCase{"TinyPositiveRoundsUp", 0.00006f, "0.0001"},
                    FormatCase{"JustBelowHalfDigit", 0.00004999f, "0.0000"},
                    FormatCase{"Subnormal", std::numeric_limits<float>::denorm_min(), "0.0000"},
                    FormatCase{"FloatOfTypedValue", 123456789.0f, "123456792.0000"},
                    FormatCase{"Int32Max", 2147483647.0f, "2147483648.0000"},
                    // 0.1f is 0.100000001490116...: 18 digits then four decimals.
                    FormatCase{"InexactTenth", 0.1f, "0.1000"}, FormatCase{"CarryIntoWholePart", 9.99995f, "10.0000"},
                    FormatCase{"CarryThroughNines", 99.999954f, "100.0000"},
                    FormatCase{"LargestFixed", 999999984306749440.0f, "999999984306749440.0000"},
                    FormatCase{"TwoToThe64", 18446744073709551616.0f, "1.84467440737096E19"},
                    FormatCase{"TrailingZerosDropped", 1342177280000000000.0f, "1.34217728E18"},
                    FormatCase{"NegativeScientific", -1e20f, "-1.00000002004088E20"},
                    FormatCase{"FloatMax", std::numeric_limits<float>::max(), "3.40282346638529E38"},
                    FormatCase{"Infinity", Inf, "INF"}, FormatCase{"NegativeInfinity", -Inf, "INF"}),
    testing_support::CaseName());

TEST(FormatValueTest, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(FormatValue(2.5f, ","), "2,5000");
    EXPECT_EQ(FormatValue(0.0f, ","), "0,0000");
    EXPECT_EQ(FormatValue(18446744073709551616.0f, ","), "1,84467440737096E19");
    // The expected literal is split because a hex escape takes in every hex digit after it, and
    // "5000" would become part of \xab.
    EXPECT_EQ(FormatValue(-2.5f, "\xd9\xab"),
              "-2\xd9\xab"
              "5000")
        << "a separator of several bytes";
}

// The fixed form is the exact value rounded at the fourth decimal, half away from zero, so
// it must agree with a plain long double computation wherever the fifth decimal is no tie.
TEST(FormatValueTest, AgreesWithExactRoundingAcrossMagnitudes) {
    // The bit patterns run from 2^-11, about 0.000488, up to just below 2^59, all of them in the
    // range of the fixed form.
    for (std::uint32_t bits = 0x3a000000; bits < 0x5d000000; bits += 0x00012345) {
        float value = std::bit_cast<float>(bits);
        // Exact: a 24-bit significand times 10000 needs at most 38 bits.
        long double scaled = static_cast<long double>(value) * 10000.0L;
        long double fraction = scaled - std::floor(scaled);
        if (std::fabs(fraction - 0.5L) < 1e-6L) continue;  // ties are the table's business
        long double rounded = std::floor(scaled + 0.5L);
        char expected[80];
        std::snprintf(expected, sizeof expected, "%.0Lf", rounded);
        // At least five digits leave one before the point: 2^-11 scales to 4.88, rounds to 5, is
        // padded to 00005 and becomes 0.0005.
        std::string digits = expected;
        while (digits.size() < 5) digits.insert(digits.begin(), '0');
        digits.insert(digits.end() - 4, '.');
        ASSERT_EQ(FormatValue(value), digits) << "bits " << std::hex << bits;
    }
}

}  // namespace
}  // namespace orvane
