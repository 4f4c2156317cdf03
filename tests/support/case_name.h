#pragma once
// Readable names for the cases of a parametrised test: the case as its PrintTo
// prints it, cut down to what a test name may hold (letters, digits, underscores).
//
//   INSTANTIATE_TEST_SUITE_P(Plates, Answers, testing::ValuesIn(kCases), test_support::PrintedName());

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace test_support {

// Words of letters and digits joined by underscores. When the text holds anything
// else (punctuation, quotes, runs of spaces), two texts could give the same words,
// so `index` is appended to keep the name unique.
std::string caseName(const std::string& text, std::size_t index);

struct PrintedName {
  template <class Param>
  std::string operator()(const testing::TestParamInfo<Param>& info) const {
    return caseName(testing::PrintToString(info.param), info.index);
  }
};

}  // namespace test_support
