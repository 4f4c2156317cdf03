// The header frame's icon loader on an arbitrary bitmap resource: the input becomes
// the program's bitmap resource "FUZZICON", the loader reads it into an icon surface,
// and a loaded icon is blended onto a small picture the way the header draws it.
// The loader must refuse what it cannot hold and never read past the resource.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/xpframe/icon_surface.h"
#include "fuzz/fuzz_check.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "platform/resources/program_module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString name = QStringLiteral("FUZZICON");
  resources::programResources().add(name, resources::kTypeBitmap, std::vector<std::uint8_t>(data, data + size));

  xpframe::IconSurface icon;
  if (xpframe::loadIconBitmap(icon, QVariant(name))) {
    FUZZ_CHECK(icon.hasIcon());
    const std::size_t pixelBytes = std::size_t(icon.width()) * 4 * std::size_t(icon.height());
    FUZZ_CHECK(size >= resources::BitmapInfoHeader::kSize + pixelBytes);
    auto target = gdi::Surface::create(40, 30, 0x00FFFFFF);
    FUZZ_CHECK(target.has_value());
    gdi::DC dc(*target);
    icon.blendOnto(dc, 5, 2);
    icon.blendOnto(dc, -3, -7);
  } else {
    FUZZ_CHECK(!icon.hasIcon() || size >= resources::BitmapInfoHeader::kSize);
  }
  resources::programResources().remove(name, resources::kTypeBitmap);
  return 0;
}
