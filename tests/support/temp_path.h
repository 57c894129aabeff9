#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#define ORVANE_GETPID _getpid
#else
#include <unistd.h>
#define ORVANE_GETPID getpid
#endif

namespace orvane::testing_support {

// A path in the temporary folder that no other test uses, also when CTest runs several test
// programs at once: named after the process, a counter and the running test.
inline std::filesystem::path UniqueTempPath(const std::string& stem) {
    static std::atomic<int> counter{0};
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "setup";
    for (char& c : name)
        if (c == '/') c = '_';
    return std::filesystem::temp_directory_path() /
           (stem + "-" + std::to_string(ORVANE_GETPID()) + "-" + std::to_string(counter++) + "-" + name);
}

}  // namespace orvane::testing_support
