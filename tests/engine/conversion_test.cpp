#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/conversion.h"
#include "engine/errors.h"

namespace orvane {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float FloatMax = std::numeric_limits<float>::max();

struct ConvertCase {
    const char* name;
    float value, from, to;
    float result;
};

class ConvertTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertTest, ComputesValueTimesFromOverTo) {
    const ConvertCase& c = GetParam();
    float result = Convert(c.value, c.from, c.to);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(result), std::bit_cast<std::uint32_t>(c.result))
        << "got " << result << ", expected " << c.result;
}

INSTANTIATE_TEST_SUITE_P(
    Results, ConvertTest,
    testing::Values(ConvertCase{"KilometresToMetres", 10, 1000, 1, 10000},
                    ConvertCase{"FeetToInches", 10, 0.3048f, 0.0254f, 120},
                    ConvertCase{"ExactHalfAtFifthDecimal", 1, 1, 32, 0.03125f},
                    ConvertCase{"SameUnit", 10, 0.3048f, 0.3048f, 10},
                    ConvertCase{"InfiniteFromFactor", 2, Inf, 1, Inf},
                    ConvertCase{"InfiniteToFactor", 2, 1, Inf, 0},
                    ConvertCase{"ZeroValueFiniteFactors", 0, 5, 0.5f, 0},
                    // The product of two floats is exact: FloatMax * 4 / 8 does not overflow.
                    ConvertCase{"ExactProductBeyondFloatRange", FloatMax, 4, 8, FloatMax / 2},
                    // Underflow is silent: the result becomes subnormal or zero.
                    ConvertCase{"UnderflowToSubnormal", 1e-30f, 1e-10f, 1e5f, 1.0000000e-45f},
                    ConvertCase{"UnderflowToZero", 1e-30f, 1e-30f, 1e30f, 0}),
    testing_support::CaseName());

struct ErrorCase {
    const char* name;
    float value, from, to;
    FloatError::Kind kind;
    const char* message;
};

class ConvertErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ConvertErrorTest, RaisesFloatErrors) {
    const ErrorCase& c = GetParam();
    try {
        Convert(c.value, c.from, c.to);
        FAIL() << "no error";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.kind(), c.kind);
        EXPECT_STREQ(error.what(), c.message);
    }
}

constexpr const char* DivByZero = "0 による浮動小数点数除算";
constexpr const char* Invalid = "不正な浮動小数点数演算命令";
constexpr const char* Overflow = "浮動小数点数のオーバーフロー";

INSTANTIATE_TEST_SUITE_P(
    Errors, ConvertErrorTest,
    testing::Values(
        ErrorCase{"ZeroToFactor", 10, 1000, 0, FloatError::Kind::DivisionByZero, DivByZero},
        ErrorCase{"NegativeZeroToFactor", -1, 1, -0.0f, FloatError::Kind::DivisionByZero, DivByZero},
        ErrorCase{"InfiniteProductByZero", 1, Inf, 0, FloatError::Kind::DivisionByZero, DivByZero},
        ErrorCase{"ZeroByZero", 0, 5, 0, FloatError::Kind::InvalidOperation, Invalid},
        ErrorCase{"ZeroFactorByZero", 5, 0, 0, FloatError::Kind::InvalidOperation, Invalid},
        ErrorCase{"ZeroTimesInfinity", 0, Inf, 1, FloatError::Kind::InvalidOperation, Invalid},
        ErrorCase{"InfinityByInfinity", 1, Inf, Inf, FloatError::Kind::InvalidOperation, Invalid},
        ErrorCase{"BeyondFloatMax", FloatMax, 2, 1, FloatError::Kind::Overflow, Overflow},
        ErrorCase{"TinyToFactor", 1e10f, 1e10f, 1e-20f, FloatError::Kind::Overflow, Overflow}),
    testing_support::CaseName());

}  // namespace
}  // namespace orvane
