#include "tests/support/picture_difference.h"

#include <QDir>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace test_support {

namespace {

std::string hexColour(std::uint32_t pixel) {
  char text[16];
  if (pixel >> 24) std::snprintf(text, sizeof text, "#%08X", unsigned(pixel));
  else std::snprintf(text, sizeof text, "#%06X", unsigned(pixel));
  return text;
}

// "Suite/Case.Name/3" -> "Suite_Case_Name_3": one file name.
std::string fileNameOf(const std::string& name) {
  std::string file = name;
  for (char& c : file)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  return file;
}

std::string runningTestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  if (!test) return "picture";
  return std::string(test->test_suite_name()) + "." + test->name();
}

// Differing pixels in red over a faded copy of the expected picture.
QImage differencePicture(const gdi::Surface& actual, const gdi::Surface& expected) {
  QImage out(expected.width(), expected.height(), QImage::Format_RGB32);
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const std::uint32_t e = expected.at(x, y);
      if (actual.at(x, y) != e) {
        out.setPixel(x, y, qRgb(255, 0, 0));
        continue;
      }
      const int grey = (int((e >> 16) & 0xFF) + int((e >> 8) & 0xFF) + int(e & 0xFF)) / 3;
      const int faded = 192 + grey / 4;
      out.setPixel(x, y, qRgb(faded, faded, faded));
    }
  return out;
}

// Writes the pictures of a failed comparison; the folder's path for the message,
// or "" when nothing could be written.
std::string writeForReview(const gdi::Surface& actual, const gdi::Surface& expected,
                           const PictureDifference& difference, const std::string& name) {
  const QString folder = QString::fromStdString(pictureReviewFolder());
  if (!QDir().mkpath(folder)) return {};
  const QString base = folder + QLatin1Char('/') + QString::fromStdString(fileNameOf(name));
  bool written = actual.toImage().save(base + QStringLiteral(".actual.png"));
  written = expected.toImage().save(base + QStringLiteral(".expected.png")) && written;
  if (!difference.sizesDiffer())
    written = differencePicture(actual, expected).save(base + QStringLiteral(".diff.png")) && written;
  return written ? base.toStdString() + ".*.png" : std::string();
}

}  // namespace

std::string PictureDifference::describe() const {
  std::ostringstream out;
  if (sizesDiffer()) {
    out << "size " << actualWidth << "x" << actualHeight << ", expected " << expectedWidth << "x"
        << expectedHeight;
  } else if (differing > 0) {
    out << differing << " of " << long(actualWidth) * actualHeight << " pixels differ, inside (" << bounds.left
        << "," << bounds.top << ")-(" << bounds.right << "," << bounds.bottom << "); first at (" << first.x << ","
        << first.y << "): actual " << hexColour(actualColour) << ", expected " << hexColour(expectedColour);
  }
  return out.str();
}

PictureDifference comparePictures(const gdi::Surface& actual, const gdi::Surface& expected) {
  PictureDifference d;
  d.actualWidth = actual.width();
  d.actualHeight = actual.height();
  d.expectedWidth = expected.width();
  d.expectedHeight = expected.height();
  if (d.sizesDiffer()) return d;
  for (int y = 0; y < actual.height(); ++y) {
    const std::uint32_t* a = actual.row(y);
    const std::uint32_t* e = expected.row(y);
    for (int x = 0; x < actual.width(); ++x) {
      if (a[x] == e[x]) continue;
      if (d.differing++ == 0) {
        d.first = {x, y};
        d.actualColour = a[x];
        d.expectedColour = e[x];
        d.bounds = {x, y, x + 1, y + 1};
      }
      d.bounds.left = std::min(d.bounds.left, x);
      d.bounds.right = std::max(d.bounds.right, x + 1);
      d.bounds.bottom = y + 1;
    }
  }
  return d;
}

testing::AssertionResult samePicture(const gdi::Surface& actual, const gdi::Surface& expected,
                                     const std::string& name) {
  const PictureDifference difference = comparePictures(actual, expected);
  if (difference.same()) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure() << difference.describe();
  const std::string written = writeForReview(actual, expected, difference, name.empty() ? runningTestName() : name);
  if (!written.empty()) failure << "\n  pictures for review: " << written;
  return failure;
}

testing::AssertionResult samePicture(const gdi::Surface& actual, const QImage& expected, const std::string& name) {
  if (expected.isNull()) return testing::AssertionFailure() << "no expected picture";
  return samePicture(actual, gdi::Surface::fromImage(expected), name);
}

std::string pictureReviewFolder() {
  if (const char* folder = std::getenv("TINTARO_PICTURE_REVIEW_DIR"); folder && *folder) return folder;
  return TINTARO_PICTURE_REVIEW_DIR;
}

}  // namespace test_support
