/*
 * Checks the reading of one word as a float by IsNumber, which can end in three ways: it returns
 * true and writes the value, returns false and leaves the output alone, or throws ConversionError.
 * One parameterised test covers all three, and the tables of cases below are grouped by the
 * outcome they expect. Two short tests at the end check the text of the error and how IsInteger
 * treats spaces.
 */
#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/errors.h"
#include "engine/value_reader.h"

namespace orvane {
namespace {

enum class Outcome { Value, NoValue, Error };

struct ReadCase {
    const char* name;
    std::string word;
    Outcome outcome;
    float value = 0;  // for Outcome::Value
};

// Cuts the word at 60 characters, as some cases are more than 5000 characters long and would flood
// the test output.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.word.substr(0, 60) << (c.word.size() > 60 ? "..." : "") << '"';
}

class IsNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(IsNumberTest, ReadsOrRefuses) {
    const ReadCase& c = GetParam();
    // A start value that no case expects, so that the NoValue branch can tell whether the output
    // was written.
    float value = -12345.0f;
    switch (c.outcome) {
        case Outcome::Value:
            ASSERT_TRUE(IsNumber(c.word, value));
            // Compares bits, because -0.0f == 0.0f holds and the cases "-0" and NegativeUnderflow
            // would pass with the wrong sign.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(c.value))
                << "read " << value << ", expected " << c.value;
            break;
        case Outcome::NoValue:
            EXPECT_FALSE(IsNumber(c.word, value));
            EXPECT_EQ(value, -12345.0f) << "the output is written only for a value";
            break;
        case Outcome::Error:
            EXPECT_THROW(IsNumber(c.word, value), ConversionError);
            break;
    }
}

// Whole numbers reach from -2147483648 to 2147483647, and the digits after the point are held to
// the same upper limit: "1.2147483647" is just accepted. Leading zeros do not count towards it, so
// 5000 zeros and a 1 still pass. In the rounding cases 16777217 lies halfway between the floats
// 16777216 and 16777218. With 64 bits the step at that size is about 1.8e-12, so an extra 1e-10
// survives and rounds up, while 1e-13 is lost and leaves a tie. With 53 bits the step is about
// 3.7e-9.
INSTANTIATE_TEST_SUITE_P(
    Values, IsNumberTest,
    testing::Values(ReadCase{"Integer", "10", Outcome::Value, 10.0f}, ReadCase{"Negative", "-3", Outcome::Value, -3.0f},
                    ReadCase{"Plus", "+7", Outcome::Value, 7.0f}, ReadCase{"LeadingZeros", "007", Outcome::Value, 7.0f},
                    ReadCase{"ManyLeadingZeros", "0000000000012", Outcome::Value, 12.0f},
                    ReadCase{"Fraction", "2.5", Outcome::Value, 2.5f},
                    ReadCase{"NegativeFraction", "-0.5", Outcome::Value, -0.5f},
                    ReadCase{"PlusFraction", "+1.25", Outcome::Value, 1.25f},
                    ReadCase{"SmallFraction", "3.0001", Outcome::Value, 3.0001f},
                    ReadCase{"NegativeZero", "-0", Outcome::Value, -0.0f},
                    ReadCase{"Int32Max", "2147483647", Outcome::Value, 2147483648.0f},
                    ReadCase{"Int32Min", "-2147483648", Outcome::Value, -2147483648.0f},
                    ReadCase{"BeyondFloatPrecision", "123456789", Outcome::Value, 123456792.0f},
                    // Read with a 64-bit significand first, then rounded to float: the tie
                    // goes to even, not up as a single correct rounding would.
                    ReadCase{"DoubleRounding", "16777217.0000000000001", Outcome::Value, 16777216.0f},
                    // Within 64 bits the fraction keeps the value above the tie; 53 bits would lose it.
                    ReadCase{"KeptBy64Bits", "16777217.0000000001", Outcome::Value, 16777218.0f},
                    ReadCase{"SmallestFloat", "0." + std::string(44, '0') + "1", Outcome::Value,
                             std::numeric_limits<float>::denorm_min()},
                    ReadCase{"BelowHalfTheSmallestFloat", "0." + std::string(45, '0') + "7", Outcome::Value, 0.0f},
                    // Too small even for the 64-bit reader: a tiny number, not a refusal.
                    ReadCase{"Underflow", "0." + std::string(5000, '0') + "1", Outcome::Value, 0.0f},
                    ReadCase{"NegativeUnderflow", "-0." + std::string(5000, '0') + "1", Outcome::Value, -0.0f},
                    ReadCase{"TinyFractionOfAWhole", "3." + std::string(5000, '0') + "1", Outcome::Value, 3.0f},
                    ReadCase{"FractionAtInt32Max", "1.2147483647", Outcome::Value, 1.2147483647f}),
    testing_support::CaseName());

// Exponents are refused here, though UnitTable accepts them in factors. Hex words are refused when
// the prefix has no digits, when a sign comes before it, or when the value needs more than 32
// bits: "$100000000" is one more than "0XFFFFFFFF", which throws instead.
INSTANTIATE_TEST_SUITE_P(
    NoValues, IsNumberTest,
    testing::Values(ReadCase{"Empty", "", Outcome::NoValue}, ReadCase{"Letters", "abc", Outcome::NoValue},
                    ReadCase{"Exponent", "1e5", Outcome::NoValue},
                    ReadCase{"FractionExponent", "2.5e3", Outcome::NoValue},
                    ReadCase{"EmptyFraction", "5.", Outcome::NoValue}, ReadCase{"EmptyWhole", ".5", Outcome::NoValue},
                    ReadCase{"LonePoint", ".", Outcome::NoValue}, ReadCase{"TwoPoints", "1.2.3", Outcome::NoValue},
                    ReadCase{"WholeBeyondInt32", "2147483648", Outcome::NoValue},
                    ReadCase{"BelowInt32", "-2147483649", Outcome::NoValue},
                    ReadCase{"FractionBeyondInt32", "1.12345678901", Outcome::NoValue},
                    ReadCase{"LoneSign", "-", Outcome::NoValue}, ReadCase{"SpaceAfterSign", "- 5", Outcome::NoValue},
                    ReadCase{"TrailingLetter", "10x", Outcome::NoValue}, ReadCase{"LonePrefix", "$", Outcome::NoValue},
                    ReadCase{"LoneHexPrefix", "0x", Outcome::NoValue}, ReadCase{"SignedHex", "-$10", Outcome::NoValue},
                    ReadCase{"HexBeyond32Bits", "$100000000", Outcome::NoValue},
                    ReadCase{"Infinity", "inf", Outcome::NoValue}),
    testing_support::CaseName());

// These words throw where a caller might expect a plain refusal: complete hex numbers of up to 32
// bits with any of the prefixes $, 0x or x, and words with a hex number or a signed number right
// after the point. Compare "$" and "2.5e3" above, which only return false.
INSTANTIATE_TEST_SUITE_P(
    ConversionErrors, IsNumberTest,
    testing::Values(ReadCase{"Dollar", "$10", Outcome::Error}, ReadCase{"ZeroX", "0x1F", Outcome::Error},
                    ReadCase{"X", "x10", Outcome::Error}, ReadCase{"UpperX", "X1f", Outcome::Error},
                    ReadCase{"HexMax", "0XFFFFFFFF", Outcome::Error}, ReadCase{"HexAfterPoint", "1.$8", Outcome::Error},
                    ReadCase{"MinusAfterPoint", "2.-5", Outcome::Error},
                    ReadCase{"PlusAfterPoint", "2.+5", Outcome::Error}),
    testing_support::CaseName());

TEST(ConversionErrorTest, MessageQuotesTheWord) {
    float value = 0;
    try {
        IsNumber("$10", value);
        // Reached only when nothing was thrown. FAIL returns from the test and does not throw, so
        // the handler below is not involved.
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        // The complete message is compared, so any change to its wording has to be made here as
        // well.
        EXPECT_STREQ(error.what(), "'$10' は浮動小数点数ではありません");
    }
}

// A word of spaces alone is no integer: the leading spaces are passed over, but digits must
// follow.
TEST(IsIntegerTest, AcceptsLeadingSpacesOnly) {
    EXPECT_TRUE(IsInteger("  12"));
    EXPECT_FALSE(IsInteger("12 "));
    EXPECT_FALSE(IsInteger("   "));
}

}  // namespace
}  // namespace orvane
