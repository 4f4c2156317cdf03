// The picture store's JPEG decoding on arbitrary bytes: a picture or a null image,
// never a crash, a hang or an allocation out of proportion to the picture.
#include <cstddef>
#include <cstdint>

#include "plates/store/jpeg_decoder.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QImage image = tintaro::decodeJpeg(data, size);
  if (!image.isNull()) {
    FUZZ_CHECK(image.width() > 0 && image.height() > 0);
    FUZZ_CHECK(image.format() == QImage::Format_RGB32);
  }
  return 0;
}
