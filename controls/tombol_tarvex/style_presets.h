#pragma once
// The colour presets that the ButtonStyle and ButtonTheme setters apply after
// storing and announcing the new value. Values outside the preset tables change
// nothing.

#include <cstdint>

#include "controls/tombol_tarvex/button_properties.h"

namespace tombol_tarvex {

void applyStylePreset(ButtonProperties& props, ButtonStyle style);
void applyThemePreset(ButtonProperties& props, std::int32_t theme);

}  // namespace tombol_tarvex
