#pragma once
// The transient interaction state of the skinned button: never persisted, changed
// only by the input handlers (and by the repaint, which presses a toggle that is on).

#include <optional>

namespace tombol_tarvex {

struct ButtonState {
  bool isDown = false;
  // Unset until the first hover change; an unset value compares equal to false, so
  // the first move that lands outside the control changes nothing.
  std::optional<bool> isOver;
  bool hasFocus = false;

  bool over() const { return isOver.value_or(false); }
  // The three looks the drawing distinguishes: pressed wins over hovered.
  bool pressed() const { return isDown; }
  bool hovered() const { return !isDown && over(); }
  bool atRest() const { return !isDown && !over(); }
};

}  // namespace tombol_tarvex
