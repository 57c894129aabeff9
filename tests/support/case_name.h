#pragma once

#include <gtest/gtest.h>

#include <string>

namespace orvane::testing_support {

// Names each row of a parameterised suite after the row's `name` field.
struct CaseName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

}  // namespace orvane::testing_support
