#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace tintaro::plategen {

struct SheetEntry {
  std::string label;  // digits only: the picture's number
  QImage picture;
};

// Every picture at half size in a grid, each with its number beneath it.
QImage contactSheet(const std::vector<SheetEntry>& entries, int columns);

}  // namespace tintaro::plategen
