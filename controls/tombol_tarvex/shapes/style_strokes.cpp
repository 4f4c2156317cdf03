/*
 * Builds the ordered strokes and colours that an outline renderer draws for the target's style and
 * pressed, hover and focus state, and decides whether a separate focus outline is wanted.
 * styleStrokes fills a StrokePlan of at most five steps, and the renderers draw it in order, so a
 * later step paints over an earlier one where their figures meet.
 */
#include "controls/tombol_tarvex/shapes/style_strokes.h"

namespace tombol_tarvex {

namespace {

// Appends h1 to h5 in order, five steps that use the plan's whole room. Only h2 differs between
// the hover and the focus band, so the caller chooses it.
void addBand(StrokePlan& plan, Stroke band2, const std::array<gdi::OleColor, 5>& colours) {
  plan.add(Stroke::Band1, colours[0]);
  plan.add(band2, colours[1]);
  plan.add(Stroke::Band3, colours[2]);
  plan.add(Stroke::Band4, colours[3]);
  plan.add(Stroke::Band5, colours[4]);
}

constexpr std::array<gdi::OleColor, 5> kHoverBand = {0x00109ADC, 0x0031B2F0, 0x0090D6F7, 0x00CEF3FF, 0x008CDBFF};
constexpr std::array<gdi::OleColor, 5> kFocusBand = {0x00D98D59, 0x00E2A981, 0x00F0D1B5, 0x00F7D7BD, 0x00FFE7CE};

}  // namespace

StrokePlan styleStrokes(const OutlineTarget& target, RestingBevelOrder order) {
  const ButtonState& s = target.state;
  // focusWanted needs both the FocusRect property and the focus. It selects the Flat style's focus
  // band and the Ringed style's second ring.
  const bool focusWanted = target.focusRect && s.hasFocus;
  StrokePlan plan;
  switch (target.buttonStyle) {
    case ButtonStyle::Bevel:
      if (s.isDown) {
        plan.add(Stroke::SunkenEdgeBevel, kDarkShadow);
        plan.add(Stroke::SunkenInner, kShadow);
      } else if (order == RestingBevelOrder::ShadowFirst) {
        plan.add(Stroke::RaisedShadow, kShadow);
        plan.add(Stroke::RaisedEdgeBevel, kHighlight);
      } else {
        plan.add(Stroke::RaisedEdgeBevel, kHighlight);
        plan.add(Stroke::RaisedShadow, kShadow);
      }
      break;
    case ButtonStyle::LightEdge:
      if (s.isDown)
        plan.add(Stroke::SunkenEdge, kDarkShadow);
      else
        plan.add(Stroke::RaisedEdge, kHighlight);
      break;
    case ButtonStyle::HoverEdge:
      if (s.isDown)
        plan.add(Stroke::SunkenEdge, kDarkShadow);
      else if (s.over())
        plan.add(Stroke::RaisedEdge, kHighlight);
      break;
    case ButtonStyle::Etched:
      if (target.enabled()) {
        plan.add(Stroke::FlatShadow, kShadow);
        plan.add(Stroke::FlatHighlight, kHighlight);
      }
      break;
    case ButtonStyle::Flat:
      // Pressed is tested before hovered, and hovered before focused.
      if (s.isDown)
        plan.add(Stroke::PressedHighlight, kHighlight);
      else if (s.over())
        addBand(plan, Stroke::Band2Hover, kHoverBand);
      else if (focusWanted)
        addBand(plan, Stroke::Band2Focus, kFocusBand);
      break;
    case ButtonStyle::Ringed:
      if (s.isDown) {
        plan.add(Stroke::InnerRing, 0x00CFB073);
      } else {
        plan.add(Stroke::InnerRing, 0x00FFFFFF);
        // The second InnerRing step draws the same figures again, so a focused ring ends in this
        // colour and the white one is covered.
        if (focusWanted) plan.add(Stroke::InnerRing, 0x00FECC04);
      }
      break;
    default:  // None, Shaded, Tinted and values without a name draw no strokes
      break;
  }
  return plan;
}

bool wantsFocusOutline(const OutlineTarget& target) {
  const ButtonStyle style = target.buttonStyle;
  return style != ButtonStyle::Etched && style != ButtonStyle::Flat && style != ButtonStyle::Ringed &&
         target.focusRect && target.state.hasFocus;
}

}  // namespace tombol_tarvex
