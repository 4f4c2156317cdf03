/*
 * Finds an embedded file or decoded picture by scanning the build-time tables for an exact name
 * match, returning the first match and throwing std::out_of_range when none matches.
 */
#include "plates/store/embedded_pictures.h"

#include <stdexcept>
#include <string>

namespace tintaro {

const EmbeddedFile& embeddedFile(std::string_view name) {
  for (const EmbeddedFile& file : embeddedFiles())
    if (name == file.name) return file;
  throw std::out_of_range("no embedded picture named " + std::string(name));
}

const EmbeddedImage& embeddedImage(std::string_view name) {
  for (const EmbeddedImage& image : embeddedImages())
    if (name == image.name) return image;
  throw std::out_of_range("no embedded picture named " + std::string(name));
}

}  // namespace tintaro
