/*
 * Loads a reference picture from base.png through QImage, else from base.ppm through the PPM
 * reader; whichever of the two files exists first decides the outcome.
 */
#include "tests/support/reference_picture.h"

#include <QImage>
#include <QString>

#include <filesystem>

#include "tools/ppm/ppm_file.h"

namespace test_support {

std::optional<gdi::Surface> readReferencePicture(const std::string& base, std::string* error) {
  const std::string png = base + ".png";
  if (std::filesystem::exists(png)) {
    const QImage image(QString::fromStdString(png));
    if (!image.isNull()) return gdi::Surface::fromImage(image);
    // A PNG that exists but will not load ends the search here; a PPM beside it is not tried.
    if (error) *error = png + ": not a readable PNG";
    return std::nullopt;
  }
  const std::string ppm = base + ".ppm";
  if (std::filesystem::exists(ppm)) return ppm::readPpm(ppm, error);
  // The reason names the bare base path, since neither file was found.
  if (error) *error = base + ": no reference picture (.png or .ppm)";
  return std::nullopt;
}

}  // namespace test_support
