#pragma once

#include <cstdlib>
#include <iostream>

// Ends the fuzz run with a message when an invariant does not hold; libFuzzer keeps the input.
#define ORVANE_FUZZ_CHECK(condition, message)                                         \
    do {                                                                              \
        if (!(condition)) {                                                           \
            std::cerr << __FILE__ << ":" << __LINE__ << ": " << message << std::endl; \
            std::abort();                                                             \
        }                                                                             \
    } while (false)
