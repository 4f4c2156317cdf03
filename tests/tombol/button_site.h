#pragma once
// The recording site as the button's tests use it: the host names the button
// "Tombol1" and its container has colours of its own, so that a test sees where the
// button draws in its parent's colours. And the button the tests start from.

#include "controls/tombol/tombol.h"
#include "tests/support/recording_site.h"

class ButtonSite : public test_support::RecordingSite {
 public:
  ButtonSite() {
    displayName = QStringLiteral("Tombol1");
    container = forms::ContainerColours{0x00336699, 0x00112233};
  }
};

// A button on its own recording site, created and (unless `fresh` is false, for a
// test that reads saved properties) given its defaults; what that announced is
// forgotten.
struct Button {
  ButtonSite site;
  tombol::Tombol b;
  explicit Button(bool fresh = true) {
    b.setSite(&site);
    b.created();
    if (fresh) b.initProperties();
    site.clear();
  }
  int repaints() const { return site.refreshes; }
};
