/*
 * Checks the arithmetic below the command level: converting a value by two factors, formatting the
 * result, and raising the right error. Numbers enter as text and are read twice, once as a float
 * and once exactly. The float decides the special cases, such as zero, infinity and errors, while
 * the exact form supplies the digits of an ordinary result. The tables therefore pair inputs that
 * a float cannot tell apart, or sees as zero or infinite, with the text or error expected.
 */
#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/factor_reader.h"
#include "engine/number_format.h"

namespace orvane {
namespace {

// A number as the unit table or the value reader gives it: its float and its exact text.
Number Read(const char* text) {
    // ReadFactor's result is dereferenced directly, so the text has to be a number that it can
    // read.
    return {*ReadFactor(text), ReadExactNumber(text)};
}

// Computes value x from / to and returns the printed text: 10, 0.3048 and 0.0254 give 3.048 /
// 0.0254, printed as "120.0000".
std::string Converted(const char* value, const char* from, const char* to) {
    return FormatValue(Convert(Read(value), Read(from), Read(to)));
}

struct ExactCase {
    const char* name;
    const char* value;
    const char* from;
    const char* to;
    const char* printed;
};

class ExactConversionTest : public testing::TestWithParam<ExactCase> {};

// The expected texts are the true answers, worked out by hand.
TEST_P(ExactConversionTest, PrintsTheTrueAnswer) {
    const ExactCase& c = GetParam();
    EXPECT_EQ(Converted(c.value, c.from, c.to), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Results, ExactConversionTest,
    testing::Values(
        ExactCase{"MetreToMillimetres", "1", "1", "0.001", "1000.0000"},
        ExactCase{"LitreToMillilitres", "1", "0.001", "0.000001", "1000.0000"},
        ExactCase{"SquareMileToAcres", "1", "2589988.110336", "4046.8564224", "640.0000"},
        ExactCase{"FeetToInches", "10", "0.3048", "0.0254", "120.0000"},
        ExactCase{"LightYearToKilometres", "1", "9460730472580800", "1000", "9460730472580.8000"},
        ExactCase{"OneThird", "1", "1", "3", "0.3333"}, ExactCase{"TwoThirds", "2", "1", "3", "0.6667"},
        ExactCase{"NegativeTwoThirds", "-2", "1", "3", "-0.6667"},
        ExactCase{"ExactHalfAtFifthDecimal", "1", "1", "32", "0.0313"},
        ExactCase{"NegativeExactHalfAtFifthDecimal", "-1", "1", "32", "-0.0313"},
        ExactCase{"TenFractionDigits", "0.1234567891", "1000", "1", "123.4568"},
        ExactCase{"NegativeFactors", "3", "-0.5", "-2", "0.7500"},
        // 1234567890123.000049999 has 18 significant digits up to ...00005, which then round up.
        ExactCase{"RoundedToEighteenDigitsFirst", "1", "1234567890123.000049999", "1", "1234567890123.0001"},
        // Ties at the 18th digit go to even.
        ExactCase{"EighteenDigitTieToEvenDown", "1", "123456789012345678.5", "1", "123456789012345678.0000"},
        ExactCase{"EighteenDigitTieToEvenUp", "1", "123456789012345677.5", "1", "123456789012345678.0000"},
        ExactCase{"ScientificDecidedAfterRounding", "1", "999999999999999999.5", "1", "1E18"},
        ExactCase{"BelowTenToTheEighteen", "1", "999999999999999999.4", "1", "999999999999999999.0000"},
        ExactCase{"Scientific", "2", "9460730472580800", "1e-6", "1.89214609451616E22"},
        // Long digit strings: beyond 64-bit integers.
        ExactCase{"LongFactors", "3", "0.333333333333333333333333333333", "0.111111111111111111111111111111", "9.0000"},
        ExactCase{"LongValueAndFactors", "2147483647.2147483647", "1.0000000000000000000000000001",
                  "1.0000000000000000000000000001", "2147483647.2147"},
        // Tiny factors, subnormal as floats, still convert with their exact values.
        ExactCase{"SubnormalToFactor", "1", "1e-10", "1e-45", "1E35"},
        ExactCase{"SubnormalFromFactor", "1", "1e-45", "1", "0.0000"},
        // 2 x (2^127 - 2^102) = 2^128 - 2^103 - 2 does not reach the overflow edge.
        ExactCase{"JustBelowOverflowEdge", "2", "170141178389866830818769697729071284223", "1", "3.40282356779734E38"},
        // The floats decide zero and infinite factors and typed values.
        ExactCase{"ZeroValue", "0", "1000", "1", "0.0000"},
        ExactCase{"ValueWhoseFloatIsZero", "0.000000000000000000000000000000000000000000000001", "1", "1e-45",
                  "0.0000"},
        ExactCase{"InfiniteFromFactor", "2", "1e39", "1", "INF"},
        ExactCase{"InfiniteToFactor", "2", "1", "1e39", "0.0000"},
        ExactCase{"ZeroFromFactor", "2", "1e-50", "1", "0.0000"}),
    testing_support::CaseName());

// A typed value is echoed from its text, not from its float: 2147483647 would turn into 2147483648
// as a float. The four-decimal rounding is the same as for results, so -0.00005 is a tie that goes
// away from zero to -0.0001.
TEST(ExactValueTest, EchoesTypedValuesExactly) {
    EXPECT_EQ(FormatValue(ExactValue(Read("123456789"))), "123456789.0000");
    EXPECT_EQ(FormatValue(ExactValue(Read("2147483647"))), "2147483647.0000");
    EXPECT_EQ(FormatValue(ExactValue(Read("-0.00005"))), "-0.0001");
    EXPECT_EQ(FormatValue(ExactValue(Read("2147483647.2147483647"))), "2147483647.2147");
    EXPECT_EQ(FormatValue(ExactValue(Read("0.0000000000000000000000000000000000000000000000001"))), "0.0000");
}

// One failing conversion with the kind of error and the message it must carry.
struct ErrorCase {
    const char* name;
    const char *value, *from, *to;
    FloatError::Kind kind;
    const char* message;
};

class ConvertErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ConvertErrorTest, RaisesFloatErrors) {
    const ErrorCase& c = GetParam();
    try {
        Convert(Read(c.value), Read(c.from), Read(c.to));
        // Reached only if Convert returns normally. FAIL records the failure and returns; it
        // throws nothing that the handler below could catch.
        FAIL() << "no error";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.kind(), c.kind);
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(error.what(), c.message);
    }
}

// The texts that what() must return, character for character, so a change of wording in the engine
// has to be repeated here.
constexpr const char* DivByZero = "0 による浮動小数点数除算";
constexpr const char* Invalid = "不正な浮動小数点数演算命令";
constexpr const char* Overflow = "浮動小数点数のオーバーフロー";

// The factors count here as their floats: 1e-50 becomes 0 and so divides by zero, while 1e39
// becomes infinite. Zero by zero, zero times infinity and infinity by infinity are invalid, but an
// infinite product divided by zero is a division by zero. Overflow needs finite operands with a
// result that is too large, such as 2 x 3e38 = 6e38, or 10^10 x 10^10 / 10^-20 = 10^40.
INSTANTIATE_TEST_SUITE_P(
    Errors, ConvertErrorTest,
    testing::Values(ErrorCase{"ZeroToFactor", "10", "1000", "0", FloatError::Kind::DivisionByZero, DivByZero},
                    ErrorCase{"NegativeZeroToFactor", "-1", "1", "-0", FloatError::Kind::DivisionByZero, DivByZero},
                    ErrorCase{"TinyToFactorIsZero", "1", "1", "1e-50", FloatError::Kind::DivisionByZero, DivByZero},
                    ErrorCase{"InfiniteProductByZero", "1", "1e39", "0", FloatError::Kind::DivisionByZero, DivByZero},
                    ErrorCase{"ZeroByZero", "0", "5", "0", FloatError::Kind::InvalidOperation, Invalid},
                    ErrorCase{"ZeroFactorByZero", "5", "0", "0", FloatError::Kind::InvalidOperation, Invalid},
                    ErrorCase{"ZeroTimesInfinity", "0", "1e39", "1", FloatError::Kind::InvalidOperation, Invalid},
                    ErrorCase{"InfinityByInfinity", "1", "1e39", "-1e40", FloatError::Kind::InvalidOperation, Invalid},
                    ErrorCase{"BeyondFloatMax", "2", "3e38", "1", FloatError::Kind::Overflow, Overflow},
                    // 2 x (2^127 - 2^102) = 2^128 - 2^103: the largest float plus half its last place, which
                    // rounds to even, beyond the largest float.
                    ErrorCase{"AtOverflowEdge", "2", "170141178389866830818769697729071284224", "1",
                              FloatError::Kind::Overflow, Overflow},
                    ErrorCase{"SubnormalToFactor", "1", "1", "1e-45", FloatError::Kind::Overflow, Overflow},
                    ErrorCase{"TinyToFactor", "10000000000", "10000000000", "1e-20", FloatError::Kind::Overflow,
                              Overflow}),
    testing_support::CaseName());

}  // namespace
}  // namespace orvane
