#pragma once

// Writing the generated pictures: JPEG plates, PNG masks and art, and the index.

#include "plates/generator/canvas.h"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tintaro::plategen {

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
void writeText(const std::filesystem::path& file, const std::string& text);
void writeMaskPng(const std::filesystem::path& file, const Mask& mask);
void writePng(const std::filesystem::path& file, const QImage& image);

QImage rgbBytesToImage(const std::vector<std::uint8_t>& rgb, int width, int height);

}  // namespace tintaro::plategen
