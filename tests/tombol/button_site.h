#pragma once
// The recording site as the button's tests use it: the host names the button
// "Tombol1" and its container has colours of its own, so that a test sees where the
// button draws in its parent's colours.

#include "tests/support/recording_site.h"

class ButtonSite : public test_support::RecordingSite {
 public:
  ButtonSite() {
    displayName = QStringLiteral("Tombol1");
    container = forms::ContainerColours{0x00336699, 0x00112233};
  }
};
