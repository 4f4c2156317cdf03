// The short test through its real window: paging both ways with the real buttons.

#include <gtest/gtest.h>

#include <vector>

#include "app/logic/short_test_viewer.h"
#include "plates/store/plate_store.h"
#include "tests/app/app_driver.h"

using app_test::AppDriver;
using tintaro::ShortTestViewer;

namespace {

// What Form6 shows at one moment, read back from its controls.
struct Screen {
  int plateNumber;  // 0: a picture that is no plate
  QString caption;
  QString indonesian;
  QString english;
  bool previousEnabled;
  bool nextEnabled;
};

Screen screenOf(AppDriver& d) {
  forms::Window& w = d.window("Form6");
  Screen s{0, d.caption("Form6"), w.label("Label1").caption(), w.label("Label2").caption(),
           w.control("TombolTarvex1").enabled(), w.control("TombolTarvex2").enabled()};
  const qint64 shown = w.image("kuik").picture().cacheKey();
  // Each store plate's cache key is compared with the "kuik" image's; if none matches, plateNumber
  // stays 0.
  for (int i = 0; i < tintaro::PlateStore::kPlateCount; ++i)
    if (tintaro::PlateStore::instance().plate(i).cacheKey() == shown) s.plateNumber = i + 1;
  return s;
}

// Expected values come from ShortTestViewer::step. Previous is enabled only above step 1, and next
// only below step 8.
void expectStep(AppDriver& d, int step) {
  const Screen s = screenOf(d);
  const auto* content = ShortTestViewer::step(std::int16_t(step));
  EXPECT_EQ(s.caption, QStringLiteral("Tes Singkat Buta Warna - %1 of 8 plates").arg(step));
  EXPECT_EQ(s.plateNumber, content->plateIndex + 1);
  EXPECT_EQ(s.indonesian, content->indonesian);
  EXPECT_EQ(s.english, content->english);
  EXPECT_EQ(s.previousEnabled, step > 1) << "step " << step;
  EXPECT_EQ(s.nextEnabled, step < 8) << "step " << step;
}

}  // namespace

TEST(ShortTestFlow, PagesForwardThroughTheTourAndBack) {
  AppDriver d;
  d.click("Form1", "TombolTarvex3");
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form6"}));
  expectStep(d, 1);

  std::vector<int> plates{screenOf(d).plateNumber};
  for (int step = 2; step <= 8; ++step) {
    d.click("Form6", "TombolTarvex2");
    expectStep(d, step);
    plates.push_back(screenOf(d).plateNumber);
  }
  // The tour's plate order, the same order short_test_viewer_test checks on the viewer alone.
  EXPECT_EQ(plates, (std::vector<int>{1, 6, 2, 14, 22, 35, 32, 38}));

  d.click("Form6", "TombolTarvex2");  // disabled at step 8: nothing happens
  expectStep(d, 8);

  for (int step = 7; step >= 1; --step) {
    d.click("Form6", "TombolTarvex1");
    expectStep(d, step);
  }
  d.click("Form6", "TombolTarvex1");  // disabled at step 1
  expectStep(d, 1);
}

TEST(ShortTestFlow, LeavingMidwayAndReopeningStartsAtStepOne) {
  AppDriver d;
  d.click("Form1", "TombolTarvex3");
  // Four turns forward from step 1 land on step 5.
  for (int i = 0; i < 4; ++i) d.click("Form6", "TombolTarvex2");
  expectStep(d, 5);
  // TombolTarvex3 returns to the menu and unloads Form6, so reopening starts from a fresh step 1.
  d.click("Form6", "TombolTarvex3");
  EXPECT_EQ(d.visibleWindows(), QStringList({"Form1"}));
  EXPECT_FALSE(d.isLoaded("Form6"));

  d.click("Form1", "TombolTarvex3");
  expectStep(d, 1);
}
