#include <gtest/gtest.h>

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

#ifdef __GLIBC__
// The C library's strtold rounds correctly to the 64-bit significand of long double on x86; the
// cast to float then rounds once more, as the reader must. Random texts, and texts at and right
// beside the points halfway between two floats, where the two roundings matter.
class FloatReaderReferenceTest : public testing::Test {
protected:
    std::mt19937_64 random{20261215};

    std::string RandomDigits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
        return digits;
    }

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
        ExpectSameAsReference(RandomDigits(static_cast<int>(random() % (shortText ? 10 : 15)) + 1) + "." + zeros +
                              RandomDigits(static_cast<int>(random() % (shortText ? 9 : 40)) + 1));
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
