#pragma once

// The index the generator writes beside the pictures: one row per figure part
// with its mask and, per viewer, whether the part is meant to be seen.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tintaro::platecheck {

struct IndexRow {
  std::string picture;  // "plate02.jpg"
  std::string part;     // "shared"
  std::string mask;     // "plate02-shared.png"
  std::array<bool, 4> seenBy{};  // normal, protan, deutan, mono
};

// Throws std::runtime_error on a missing file or a malformed row.
std::vector<IndexRow> readIndex(const std::filesystem::path& file);
std::vector<IndexRow> parseIndex(const std::string& text);

// The ground mask of a picture: "plate02.jpg" -> "plate02-ground.png".
std::string groundMaskName(const std::string& picture);

}  // namespace tintaro::platecheck
