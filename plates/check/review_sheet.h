#pragma once

// A picture for a person to review the plates with: every picture as the
// normal, protan, deutan and mono viewer sees it, side by side, one row per
// picture, each labelled with the picture's name and, under every view, what
// the check found for each part (intent, ratio of signal to spread).

#include "plates/check/figure_check.h"
#include "plates/colour/vision.h"

#include <QImage>

#include <vector>

namespace tintaro::platecheck {

struct SheetRow {
  QImage picture;
  PictureResult result;
};

// The picture as a viewer sees it, pixel by pixel.
QImage simulatedView(const QImage& picture, colour::Viewer viewer);

// Needs a running QGuiApplication for its labels.
QImage reviewSheet(const std::vector<SheetRow>& rows);

}  // namespace tintaro::platecheck
