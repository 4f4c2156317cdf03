/*
 * Parses the tab-separated index into IndexRow values line by line, throwing std::runtime_error
 * that names the line on any malformed row; readIndex only loads the file into a string for
 * parseIndex.
 */
#include "plates/check/picture_index.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tintaro::platecheck {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // On the last field tab is npos, so the length wraps and substr takes the rest; "a\t\tb" gives
    // three fields, the middle one empty.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool seenWord(const std::string& word, int lineNumber) {
  if (word == "seen") return true;
  if (word == "hidden") return false;
  throw std::runtime_error("index line " + std::to_string(lineNumber) + ": expected seen or hidden, got '" + word + "'");
}

}  // namespace

std::vector<IndexRow> parseIndex(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::vector<IndexRow> rows;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (lineNumber == 1 || line.empty()) continue;  // header
    const auto fields = splitTabs(line);
    if (fields.size() != 7) throw std::runtime_error("index line " + std::to_string(lineNumber) + ": expected 7 fields");
    IndexRow row{fields[0], fields[1], fields[2], {}};
    // Fields 3 to 6 fill seenBy in the header's viewer order.
    for (std::size_t v = 0; v < 4; ++v) row.seenBy[v] = seenWord(fields[3 + v], lineNumber);
    rows.push_back(row);
  }
  return rows;
}

std::vector<IndexRow> readIndex(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return parseIndex(text.str());
}

std::string groundMaskName(const std::string& picture) {
  const std::size_t dot = picture.rfind('.');
  // A name without a dot keeps all of itself, since substr(0, npos) takes the whole string:
  // "plate02" becomes "plate02-ground.png".
  return picture.substr(0, dot) + "-ground.png";
}

}  // namespace tintaro::platecheck
