#pragma once

// The picture files compiled into the program at build time.

#include <cstddef>
#include <span>
#include <string_view>

namespace tintaro {

struct EmbeddedFile {
  const char* name;  // file name: "plate01.jpg", "banner.png", ...
  const unsigned char* data;
  std::size_t size;
};

std::span<const EmbeddedFile> embeddedFiles();

// The file of this name; throws std::out_of_range when there is none.
const EmbeddedFile& embeddedFile(std::string_view name);

}  // namespace tintaro
