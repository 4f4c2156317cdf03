/*
 * Checks that the buffer holds exactly three bytes for each pixel, sets libjpeg up to compress
 * into memory with fixed settings, feeds it one row at a time and returns a copy of the encoded
 * bytes.
 */
#include "plates/generator/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace tintaro::plategen {

std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int quality) {
  // Checked before any libjpeg state exists, so nothing needs releasing when this throws.
  if (rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
    throw std::invalid_argument("pixel buffer does not match the picture size");

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows this buffer itself while writing; it is released with std::free
  // once its bytes have been copied out.
  jpeg_mem_dest(&info, &buffer, &size);

  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Defaults depend on in_color_space, so it must be set first, and every change below must come
  // after, since this call resets them.
  jpeg_set_defaults(&info);
  // TRUE forces baseline quantisation tables, keeping every entry within 1 to 255.
  jpeg_set_quality(&info, quality, TRUE);
  info.write_JFIF_header = TRUE;
  info.density_unit = 1;  // dots per inch
  info.X_density = 96;
  info.Y_density = 96;
  info.dct_method = JDCT_ISLOW;
  info.optimize_coding = FALSE;
  // One-to-one sampling in all three components means no chroma subsampling (4:4:4).
  for (int c = 0; c < 3; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }

  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg takes a non-const row but only reads from it.
    JSAMPROW row = const_cast<JSAMPROW>(&rgb[static_cast<std::size_t>(info.next_scanline) * width * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

}  // namespace tintaro::plategen
