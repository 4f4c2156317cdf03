#include "controls/tombol_tarvex/shapes/style_strokes.h"

namespace tombol_tarvex {

namespace {

void addBand(StrokePlan& plan, Stroke h2, const std::array<gdi::OleColor, 5>& colours) {
  plan.add(Stroke::H1, colours[0]);
  plan.add(h2, colours[1]);
  plan.add(Stroke::H3, colours[2]);
  plan.add(Stroke::H4, colours[3]);
  plan.add(Stroke::H5, colours[4]);
}

constexpr std::array<gdi::OleColor, 5> kHoverBand = {0x00109ADC, 0x0031B2F0, 0x0090D6F7, 0x00CEF3FF, 0x008CDBFF};
constexpr std::array<gdi::OleColor, 5> kFocusBand = {0x00D98D59, 0x00E2A981, 0x00F0D1B5, 0x00F7D7BD, 0x00FFE7CE};

}  // namespace

StrokePlan styleStrokes(const OutlineTarget& target) {
  const ButtonState& s = target.state;
  const bool focusWanted = target.focusRect && s.hasFocus;
  StrokePlan plan;
  switch (target.buttonStyle) {
    case 1:
      if (s.isDown) {
        plan.add(Stroke::A1, kDarkShadow);
        plan.add(Stroke::B, kShadow);
      } else {
        plan.add(Stroke::C, kShadow);
        plan.add(Stroke::D1, kHighlight);
      }
      break;
    case 2:
      plan.add(s.isDown ? Stroke::A : Stroke::D, s.isDown ? kDarkShadow : kHighlight);
      break;
    case 3:
      if (s.isDown)
        plan.add(Stroke::A, kDarkShadow);
      else if (s.over())
        plan.add(Stroke::D, kHighlight);
      break;
    case 4:
      if (target.enabled()) {
        plan.add(Stroke::E, kShadow);
        plan.add(Stroke::F, kHighlight);
      }
      break;
    case 6:
      // Pressed is tested before hovered, and hovered before focused.
      if (s.isDown)
        plan.add(Stroke::G, kHighlight);
      else if (s.over())
        addBand(plan, Stroke::H2Hover, kHoverBand);
      else if (focusWanted)
        addBand(plan, Stroke::H2Focus, kFocusBand);
      break;
    case 7:
      if (s.isDown) {
        plan.add(Stroke::I, 0x00CFB073);
      } else {
        plan.add(Stroke::I, 0x00FFFFFF);
        if (focusWanted) plan.add(Stroke::I, 0x00FECC04);
      }
      break;
    default:  // 0, 5, 8 and values outside the range draw no strokes
      break;
  }
  return plan;
}

bool wantsFocusOutline(const OutlineTarget& target) {
  const std::int32_t style = target.buttonStyle;
  return style != 4 && style != 6 && style != 7 && target.focusRect && target.state.hasFocus;
}

}  // namespace tombol_tarvex
