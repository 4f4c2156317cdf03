#pragma once
// The recording site as the skinned button's tests use it: the host names the
// button "TombolTarvex1".

#include "tests/support/recording_site.h"

class RecordingSite : public test_support::RecordingSite {
 public:
  RecordingSite() { displayName = QStringLiteral("TombolTarvex1"); }
};
