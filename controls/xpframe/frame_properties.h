#pragma once
// The persisted fields of the header frame. The member initialisers are the values a
// new frame starts with, which are also the defaults of persistence.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

#include "platform/gdi/color.h"
#include "platform/gdi/font.h"

namespace xpframe {

// A font held by reference: whoever shares the object sees the same font.
using FontObject = std::shared_ptr<gdi::Font>;

struct FrameProperties {
  std::int16_t headerAngle = 180;
  std::int16_t backAngle = 180;
  gdi::OleColor backDarkColor = 0x00FAE8DC;
  gdi::OleColor backLightColor = 0x00FCF4EF;
  gdi::OleColor borderColor = 0x00DCC1AD;
  QString caption = QStringLiteral("XPFrame");
  gdi::OleColor headerDarkColor = 0x00EDC5A7;
  gdi::OleColor headerLightColor = 0x00F7E0D3;
  // 0: header band, caption and icon are drawn; any other value: background and border only.
  std::int32_t style = 0;
  gdi::OleColor textColor = 0x007B2D02;
  std::int32_t headerHeight = 25;
  // The surface's own font object unless another is given.
  FontObject headerFont;
  // 0: left; 2: centred; any other value: right.
  std::int32_t captionAlignment = 0;
  // A number or a text naming a 32-bit bitmap resource of the program; 0 means no icon.
  QVariant iconResID = QVariant::fromValue(std::int16_t(0));
  std::int32_t curvature = 10;
};

}  // namespace xpframe
