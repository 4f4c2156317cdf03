#include "tests/support/case_name.h"

#include <cctype>

namespace test_support {

std::string caseName(const std::string& text, std::size_t index) {
  std::string name;
  bool gap = false;
  bool lossless = true;  // only words and single spaces between them
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
      continue;
    }
    const bool singleSpace = c == ' ' && !name.empty() && !gap && i + 1 < text.size();
    if (!singleSpace) lossless = false;
    gap = true;
  }
  if (name.empty()) return "case_" + std::to_string(index);
  if (!lossless) name += "_" + std::to_string(index);
  return name;
}

}  // namespace test_support
