// When the button repaints: the skip rule, what forbids drawing, the check-box look,
// the resize steps, the background capture of type 11 and where scheme 4 takes its
// colours from. A repaint shows itself through the site's refresh count.

#include <gtest/gtest.h>

#include "tests/tombol/button_site.h"
#include "controls/tombol/tombol.h"

using tombol::Tombol;

namespace {

// The forced first call repaints, the same state unforced is skipped, and a new state repaints and
// is recorded; the recorded caption is Tombol1, the name ButtonSite gives the host.
TEST(RedrawSkip, SameStateAndCaptionIsSkippedUnlessForced) {
  Button t;
  t.b.redraw(tombol::kStateNormal, true);
  EXPECT_EQ(t.repaints(), 1);
  t.b.redraw(tombol::kStateNormal, false);
  EXPECT_EQ(t.repaints(), 1);
  t.b.redraw(tombol::kStatePressed, false);
  EXPECT_EQ(t.repaints(), 2);
  EXPECT_EQ(t.b.state().lastState, tombol::kStatePressed);
  EXPECT_EQ(t.b.state().lastCaption, QStringLiteral("Tombol1"));
}

TEST(RedrawSkip, ZeroHeightDrawsNothing) {
  Button t;
  t.b.surface().setSizePixels(83, 0);
  // The resize repaints on its own, so the record is cleared before the forced redraw is tried.
  t.site.clear();
  t.b.redraw(tombol::kStatePressed, true);
  EXPECT_EQ(t.repaints(), 0);
  // Nothing was drawn, so the recorded state stays normal rather than pressed.
  EXPECT_EQ(t.b.state().lastState, tombol::kStateNormal);
}

TEST(RedrawSkip, DisableRefreshHoldsDrawingUntilRefresh) {
  Button t;
  t.b.DisableRefresh();
  t.b.setCaption(QStringLiteral("Satu"));
  t.b.setButtonType(4);
  EXPECT_EQ(t.repaints(), 0);
  EXPECT_NE(t.b.state().lastCaption, QStringLiteral("Satu"));
  // Refresh draws once for both held changes, and only then is the new caption recorded.
  t.b.Refresh();
  EXPECT_EQ(t.repaints(), 1);
  EXPECT_EQ(t.b.state().lastCaption, QStringLiteral("Satu"));
}

TEST(RedrawSkip, HiddenButtonDrawsAgainWhenShown) {
  Button t;
  t.b.hidden();
  t.b.setCaption(QStringLiteral("Dua"));
  EXPECT_EQ(t.repaints(), 0);
  t.b.shown();
  EXPECT_EQ(t.repaints(), 1);
}

TEST(RedrawSkip, CheckBoxThatIsOnAlwaysDrawsPressed) {
  Button t;
  t.b.setCheckBoxBehaviour(true);
  t.b.setValue(true);
  // Turning the value on redraws pressed, and even a forced normal redraw keeps the pressed look
  // while the value is on.
  EXPECT_EQ(t.b.state().lastState, tombol::kStatePressed);
  t.b.redraw(tombol::kStateNormal, true);
  EXPECT_EQ(t.b.state().lastState, tombol::kStatePressed);
  t.b.setValue(false);
  EXPECT_EQ(t.b.state().lastState, tombol::kStateNormal);
}

TEST(RedrawSkip, ValueWithoutCheckBoxBehaviourDoesNotRedraw) {
  Button t;
  t.b.setValue(true);
  EXPECT_EQ(t.repaints(), 0);
}

TEST(Redraw, ClearsTheImageBeforeDrawing) {
  Button t;
  t.b.setButtonType(10);
  // A stray pixel on the surface; after the redraw it holds the background tone, so drawing starts
  // from a cleared image.
  t.b.surface().hdc().setPixel(40, 10, 0x000000FF);
  t.b.redraw(tombol::kStateNormal, true);
  EXPECT_EQ(t.b.surface().hdc().getPixel(40, 10), t.b.tones().BackTone);
}

TEST(ResizeSteps, NewSizeLaysOutAndRedraws) {
  Button t;
  t.b.surface().setSizePixels(120, 40);
  EXPECT_EQ(t.b.layout().width, 120);
  EXPECT_EQ(t.b.layout().height, 40);
  // The focus box is inset 4 pixels from each edge of the new 120 x 40 client area, and the region
  // is the whole rectangle.
  EXPECT_EQ(t.b.layout().focusBox, (gdi::Rect{4, 4, 116, 36}));
  EXPECT_EQ(*t.b.surface().windowRegion(), gdi::Region::rect(0, 0, 120, 40));
  EXPECT_EQ(t.repaints(), 1);
}

// Type 11 looks through to its container: on show the container draws the area
// while the button is zero-high, and the button keeps that copy.
TEST(BackgroundCapture, ShowingTypeElevenCopiesTheContainerWithoutTheButton) {
  Button t;
  t.b.setButtonType(11);
  t.site.behind = gdi::Surface::create(83, 28, 0x00224466);
  t.site.behind->at(5, 6) = 0x00ABCDEF;
  t.site.watched = &t.b.surface();
  // Clearing here starts the grab count from zero just before the show.
  t.site.clear();
  t.b.shown();
  EXPECT_EQ(t.site.containerGrabs, 1);
  // 0 shows the container was asked for its pixels while the button was zero-high, so the copy
  // holds none of the button; 28 afterwards shows the height came back.
  EXPECT_EQ(t.site.heightWhileGrabbed, 0);
  EXPECT_EQ(t.b.surface().image().height(), 28);
  ASSERT_TRUE(t.b.backgroundCopy());
  EXPECT_EQ(t.b.backgroundCopy()->at(5, 6), 0x00ABCDEFu);
  EXPECT_EQ(t.b.state().lastState, tombol::kStateNormal);
  EXPECT_FALSE(t.b.state().capturingBackground);
  EXPECT_EQ(t.b.layout().height, 28);  // the capture's own size changes left the layout alone
}

TEST(BackgroundCapture, BecomingTypeElevenAfterShowCapturesToo) {
  Button t;
  t.site.behind = gdi::Surface::create(83, 28, 0x00224466);
  t.b.shown();
  EXPECT_EQ(t.site.containerGrabs, 0);
  t.b.setButtonType(11);
  // Switching to type 11 on a shown button grabs at once, Refresh grabs again, and terminated
  // drops the copy.
  EXPECT_EQ(t.site.containerGrabs, 1);
  ASSERT_TRUE(t.b.backgroundCopy());
  EXPECT_EQ(gdi::fromPixel(t.b.backgroundCopy()->at(0, 0)), 0x00224466u);
  t.b.Refresh();
  EXPECT_EQ(t.site.containerGrabs, 2);
  t.b.terminated();
  EXPECT_FALSE(t.b.backgroundCopy());
}

TEST(Tones, ParentSchemeTakesTheContainersColours) {
  Button t;
  t.site.container = {0x00406080, 0x00102030};
  // The parent scheme takes its back and fore tones from the container's first and second colours.
  t.b.setColorScheme(tombol::kSchemeParent);
  EXPECT_EQ(t.b.tones().BackTone, 0x00406080u);
  EXPECT_EQ(t.b.tones().ForeTone, 0x00102030u);
  // an ambient change makes them afresh
  t.site.container = {0x00FFFFFF, 0};
  t.b.ambientChanged();
  EXPECT_EQ(t.b.tones().BackTone, 0x00FFFFFFu);
}

}  // namespace
