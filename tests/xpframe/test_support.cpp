/*
 * Creates one GUI application and registers the program's fonts for the whole test run, then loads
 * reference pictures and compares a rendered surface with one. The environment is registered with
 * googletest during static initialisation, so its SetUp runs before any test does.
 * referencePicture and pictureDifference are independent calls that tests combine.
 */
#include "test_support.h"

#include <QFile>
#include <QApplication>

#include <gtest/gtest.h>

#include <sstream>

#include "platform/gdi/font.h"

namespace xpframe_test {

namespace {

// Text needs an application and the program's fonts, and windows need widgets; one
// application is made for the whole run.
class GuiEnvironment : public ::testing::Environment {
 public:
  // argc and argv are static because QApplication keeps references to them for its whole lifetime;
  // an application that already exists is reused rather than replaced.
  void SetUp() override {
    static int argc = 1;
    static char name[] = "xpframe_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) app_ = new QApplication(argc, argv);
    gdi::registerFonts();
  }

 private:
  QApplication* app_ = nullptr;
};

// Only the registration's side effect matters; googletest takes ownership of the environment
// object.
[[maybe_unused]] ::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

QString fixturePath(const QString& file) {
  return QStringLiteral(TINTARO_SOURCE_DIR "/tests/xpframe/fixtures/") + file;
}

// Only the low 24 bits are printed, without zero padding; for example 0xFF00A0B0 becomes "0xA0B0".
std::string hex(std::uint32_t v) {
  std::ostringstream s;
  s << "0x" << std::hex << std::uppercase << (v & 0xFFFFFF);
  return s.str();
}

}  // namespace

QImage referencePicture(const QString& name) {
  // The .ppm is tried before the .png, and the first that exists wins; converting to RGB32 makes
  // pixel() comparable with the surface's values.
  for (const char* ext : {".ppm", ".png"}) {
    const QString path = fixturePath(name + QLatin1String(ext));
    if (QFile::exists(path)) return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  // The test is marked failed but keeps running; the empty image is 0x0, so a later comparison
  // reports a size mismatch.
  ADD_FAILURE() << "no reference picture " << name.toStdString();
  return {};
}

std::string pictureDifference(const gdi::Surface& actual, const QImage& expected) {
  std::ostringstream out;
  // Sizes are checked first, so the pixel loop never reads outside either picture.
  if (actual.width() != expected.width() || actual.height() != expected.height()) {
    out << "size " << actual.width() << "x" << actual.height() << ", expected " << expected.width() << "x"
        << expected.height();
    return out.str();
  }
  int wrong = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      // Both sides are masked to RGB, so the top byte of either picture is ignored.
      const std::uint32_t got = actual.at(x, y) & 0xFFFFFF;
      const std::uint32_t want = expected.pixel(x, y) & 0xFFFFFF;
      if (got == want) continue;
      // Only the first eight differences are described, but every one is counted.
      if (wrong < 8) out << "(" << x << "," << y << ") RGB " << hex(got) << " expected " << hex(want) << "; ";
      ++wrong;
    }
  if (wrong > 0) out << wrong << " pixels differ";
  return out.str();
}

}  // namespace xpframe_test
