#pragma once

#include <QImage>

#include <array>
#include <optional>

namespace tintaro {

// The catalogue of test pictures: the 38 colour plates of the full test and the
// 4 pictures of the shapes test. The pictures are compiled into the program; each
// one is decoded the first time it is asked for and then kept, so every caller
// shares the same implicitly shared QImage.
class PlateStore {
 public:
  static PlateStore& instance();              // created on first use, lives until the program ends
  static constexpr int kPlateCount = 38;      // gambar: index = plate number - 1
  static constexpr int kShapeCount = 4;       // bangun
  const QImage& plate(int index) const;       // gambar(index); throws std::out_of_range outside 0..37
  const QImage& shape(int index) const;       // bangun(index); throws std::out_of_range outside 0..3

  PlateStore(const PlateStore&) = delete;
  PlateStore& operator=(const PlateStore&) = delete;

 private:
  PlateStore() = default;

  mutable std::array<std::optional<QImage>, kPlateCount> plates_;
  mutable std::array<std::optional<QImage>, kShapeCount> shapes_;
};

}  // namespace tintaro
