#include "plates/store/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace tintaro {

namespace {

// libjpeg reports fatal errors through a callback that must not return; it
// jumps back to the decoder, which then gives up on the picture.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void onFatalError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr) {}


// Both steps run under an error trap. The picture is made between them, so
// nothing that owns memory changes between a setjmp and a possible longjmp.
bool readHeader(jpeg_decompress_struct& info, ErrorTrap& trap, const std::uint8_t* bytes, std::size_t size) {
  if (setjmp(trap.jump)) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  // The size comes from the bytes; nothing is set aside before it is found sensible.
  if (std::uint64_t(info.image_width) * info.image_height > kMaxJpegPixels) return false;
  // Blue, green, red and an opaque fourth byte: the very layout of an RGB32 picture,
  // so the rows land in the picture as they are decoded, with no conversion after.
  info.out_color_space = JCS_EXT_BGRA;
  info.dct_method = JDCT_ISLOW;
  jpeg_start_decompress(&info);
  return info.output_components == 4;
}

bool readPixels(jpeg_decompress_struct& info, ErrorTrap& trap, unsigned char* pixels, std::size_t stride) {
  if (setjmp(trap.jump)) return false;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

QImage decodeJpeg(const std::uint8_t* bytes, std::size_t size) {
  jpeg_decompress_struct info{};
  ErrorTrap trap{};
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = onFatalError;
  trap.manager.output_message = ignoreMessage;

  QImage image;
  if (readHeader(info, trap, bytes, size)) {
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    if (image.isNull() || !readPixels(info, trap, image.bits(), static_cast<std::size_t>(image.bytesPerLine())))
      image = QImage();
  }
  jpeg_destroy_decompress(&info);
  return image;
}

}  // namespace tintaro
