// plategen OUTDIR: draws every picture the program carries (plates, shape
// pictures, banner and icons) with their figure masks, an index of what each
// viewer is meant to see, and a contact sheet of them all.

#include "plates/generator/app_art.h"
#include "plates/generator/contact_sheet.h"
#include "plates/generator/jpeg_writer.h"
#include "plates/generator/picture_plan_catalogue.h"
#include "plates/generator/picture_files.h"
#include "plates/generator/picture_painter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

using namespace tintaro::plategen;

namespace {

// Passed to encodeJpeg for every plate and shape picture.
constexpr int kJpegQuality = 92;

std::string seenWord(bool seen) { return seen ? "seen" : "hidden"; }

// One part gives "<name>-figure.png"; several parts give one mask per part, named after the part,
// e.g. plan "plate05" with parts "left" and "right" gives "plate05-left.png" and
// "plate05-right.png".
std::string maskName(const PicturePlan& plan, std::size_t part) {
  if (plan.parts.size() == 1) return plan.name + "-figure.png";
  return plan.name + "-" + plan.parts[part].name + ".png";
}

int run(const std::filesystem::path& outDir) {
  std::filesystem::create_directories(outDir);
  // The header names four viewer columns, so each part's seenBy entries line up with them only
  // when there are four, in the order normal, protan, deutan, mono.
  std::string index = "picture\tpart\tmask\tnormal\tprotan\tdeutan\tmono\n";
  std::vector<SheetEntry> sheet;
  for (const PicturePlan& plan : buildCatalogue()) {
    const PaintedPicture picture = paintPicture(plan);
    // Keeps the name from its first digit on, e.g. "plate07" gives the sheet label "07"; a name
    // with no digit makes find_first_of return npos, and substr then throws std::out_of_range,
    // which main reports.
    const std::string number = plan.name.substr(plan.name.find_first_of("0123456789"));
    sheet.push_back({number, rgbBytesToImage(picture.srgb, picture.width, picture.height)});
    writeBytes(outDir / (plan.name + ".jpg"), encodeJpeg(picture.srgb, picture.width, picture.height, kJpegQuality));
    writeMaskPng(outDir / (plan.name + "-ground.png"), picture.groundMask);
    for (std::size_t p = 0; p < plan.parts.size(); ++p) {
      const FigurePart& part = plan.parts[p];
      writeMaskPng(outDir / maskName(plan, p), picture.partMasks[p]);
      index += plan.name + ".jpg\t" + part.name + "\t" + maskName(plan, p);
      for (bool seen : part.seenBy) index += "\t" + seenWord(seen);
      index += "\n";
    }
  }
  writeText(outDir / "index.tsv", index);

  const struct {
    const char* file;
    QImage picture;
  } art[] = {{"banner.png", drawBanner()},
             {"program-icon.png", drawProgramIcon()},
             {"full-test-icon.png", drawFullTestIcon()},
             {"short-test-icon.png", drawShortTestIcon()},
             {"shapes-test-icon.png", drawShapesTestIcon()}};
  // The banner and icons follow all the plates on the sheet, with empty labels.
  for (const auto& [file, picture] : art) {
    writePng(outDir / file, picture);
    sheet.push_back({"", picture});
  }
  writePng(outDir / "contact-sheet.png", contactSheet(sheet, 8));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument "--help" prints the usage and exits 0; any other count of arguments
  // prints it and exits 2.
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr,
                 "usage: plategen OUTDIR\n"
                 "Writes plate01.jpg..plate38.jpg, shape1.jpg..shape4.jpg, their figure and ground masks,\n"
                 "index.tsv, the banner, the icons and contact-sheet.png into OUTDIR.\n");
    return argc == 2 ? 0 : 2;
  }
  // Any std::exception from run, such as a filesystem_error from create_directories, is printed
  // and gives exit status 1.
  try {
    return run(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "plategen: %s\n", error.what());
    return 1;
  }
}
