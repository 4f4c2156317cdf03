// The three program controls drawn from arbitrary property values, sizes and
// states, the way render-control draws a control from a window definition: the
// values go into a property bag, the control reads them, gets its size, is shown,
// is brought into the interaction states through its own input handlers and
// paints once. Property values come from window definitions, which are data: any
// value of any kind under any key must give a picture, never a crash, a hang or a
// read outside memory.
//
// The input is read front to back: which control, its size, whether the host
// shows it as its default button, the states, then property settings until the
// bytes run out (each a key: one the control reads, or junk; and a value).
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/forms/definition/definition.h"
#include "platform/forms/definition/property_bag.h"
#include "platform/gdi/font.h"
#include "tools/render-control/control_factory.h"
#include "tools/render-control/control_render.h"

namespace {

// The bytes of one input, read front to back; past the end every read gives zero.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool atEnd() const { return pos_ >= size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint16_t u16() { return std::uint16_t(byte() | (byte() << 8)); }
  std::uint64_t u64() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t(byte()) << (8 * i);
    return v;
  }
  // Up to `limit` UTF-16 code units, any of them (lone surrogates included).
  QString text(int limit) {
    const int length = byte() % (limit + 1);
    QString s;
    for (int i = 0; i < length && !atEnd(); ++i) s += QChar(byte() < 0xC0 ? char16_t(data_[pos_ - 1]) : u16());
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Sides up to this many pixels: large enough for every layout, small enough that
// a run stays quick.
constexpr int kMaxSide = 600;

// The keys a control reads from its bag, with the defaults it reads them with,
// found by letting each control read an empty bag once.
struct ControlKeys {
  QString control;
  std::vector<std::pair<QString, QVariant>> keys;
};

const std::vector<ControlKeys>& controlKeys() {
  static const std::vector<ControlKeys> table = [] {
    std::vector<ControlKeys> all;
    for (const QString& name : {QStringLiteral("TombolTarvex"), QStringLiteral("XPFrame"), QStringLiteral("Tombol")}) {
      ControlKeys entry{name, {}};
      std::unique_ptr<forms::UserControl> control = createControl(name);
      FUZZ_CHECK(control != nullptr);
      ToolSite site;
      control->setSite(&site);
      control->created();
      forms::PropertyBag empty;
      empty.observeReads([&entry](const QString& key, const QVariant& value) { entry.keys.emplace_back(key, value); });
      control->readProperties(empty);
      control->terminated();
      control->setSite(nullptr);
      FUZZ_CHECK(!entry.keys.empty());
      all.push_back(std::move(entry));
    }
    return all;
  }();
  return table;
}

qlonglong integer(ByteReader& in) {
  static const qlonglong kEdges[] = {0, 1, -1, 2, 3, 7, 15, 16, 255, 256, 1000, 32767, -32768, 65535,
                                     std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                                     qlonglong(std::numeric_limits<unsigned>::max()), 0x80000000LL,
                                     0x8000000FLL, 0x00FFFFFF, 0x01000000, std::numeric_limits<qlonglong>::max(),
                                     std::numeric_limits<qlonglong>::min()};
  const std::uint8_t how = in.byte();
  if (how < 96) return kEdges[how % std::size(kEdges)];
  if (how < 192) return qlonglong(std::int16_t(in.u16()));
  return qlonglong(in.u64());
}

// An integer as a definition gives it: the narrowest of int, uint and qlonglong.
QVariant integerVariant(qlonglong v) {
  if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return int(v);
  if (v >= 0 && v <= qlonglong(std::numeric_limits<uint>::max())) return uint(v);
  return v;
}

double number(ByteReader& in) {
  static const double kEdges[] = {0.0, -0.0, 0.5, -1.5, 1e-300, 1e300, -1e300, 8.25, 72.0, 1e9,
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
  const std::uint8_t how = in.byte();
  if (how < 128) return kEdges[how % std::size(kEdges)];
  const std::uint64_t bits = in.u64();
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

QVariant font(ByteReader& in) {
  static const char* kFaces[] = {"Tahoma", "MS Sans Serif", "", "NoSuchFace", "Tahoma Bold"};
  gdi::Font f;
  const std::uint8_t face = in.byte();
  f.name = face < 200 ? QString::fromLatin1(kFaces[face % std::size(kFaces)]) : in.text(40);
  f.size = number(in);
  const std::uint8_t style = in.byte();
  f.bold = style & 1;
  f.italic = style & 2;
  f.underline = style & 4;
  f.strikeout = style & 8;
  return QVariant::fromValue(f);
}

// A small picture of any shape, opaque or with see-through pixels; or none.
QVariant picture(ByteReader& in) {
  const std::uint8_t how = in.byte();
  if (how % 4 == 0) return QVariant::fromValue(gdi::Picture());
  if (how % 4 == 1) return QVariant::fromValue(forms::PictureKey{in.text(12)});
  const int w = in.byte() % 49, h = in.byte() % 49;
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, (std::uint32_t(in.byte()) << 24) | (std::uint32_t(in.u16()) << 8) | in.byte());
  if (how % 4 == 2) return image;
  return QVariant::fromValue(gdi::Picture(std::make_shared<const gdi::Surface>(gdi::Surface::fromImageKeepingAlpha(image))));
}

// A value of the kind a definition can hold: mostly of the kind the control reads
// the key with, sometimes of another kind (the window reports those, after the
// control has read them).
QVariant valueFor(ByteReader& in, const QVariant& defaultValue) {
  std::uint8_t kind = in.byte();
  if (kind < 160) {
    switch (defaultValue.typeId()) {
      case QMetaType::Bool: kind = 0; break;
      case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
      case QMetaType::Short: case QMetaType::UShort: kind = 1; break;
      case QMetaType::Double: case QMetaType::Float: kind = 2; break;
      case QMetaType::QString: kind = 3; break;
      default:
        if (defaultValue.metaType() == QMetaType::fromType<gdi::Font>()) kind = 4;
        else kind = 5;
    }
  }
  switch (kind % 7) {
    case 0: return in.byte() % 2 == 1;
    case 1: return integerVariant(integer(in));
    case 2: return number(in);
    case 3: return in.text(300);
    case 4: return font(in);
    case 5: return picture(in);
    default: return QVariant::fromValue(forms::EnumWord{in.text(16)});
  }
}

// The controls need a GUI application for their fonts. It is made on the first
// input and never destroyed: the process ends with it, and tearing it down after
// the other static objects (fonts, caches) would run in the wrong order.
void ensureApplication() {
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_control_properties";
    static char* argv[] = {name, nullptr};
    auto* a = new QGuiApplication(argc, argv);
    gdi::registerFonts();
    return a;
  }();
  (void)app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ensureApplication();
  ByteReader in(data, size);
  const ControlKeys& kind = controlKeys()[in.byte() % controlKeys().size()];
  const int width = 1 + in.u16() % kMaxSide;
  const int height = 1 + in.u16() % kMaxSide;
  const std::uint8_t flags = in.byte();
  ControlStates states;
  states.down = flags & 1;
  states.over = flags & 2;
  states.focus = flags & 4;
  states.disabled = flags & 8;
  const bool asDefault = flags & 16;

  forms::PropertyBag bag;
  for (int settings = 0; !in.atEnd() && settings < 64; ++settings) {
    const std::uint8_t pick = in.byte();
    if (pick < 240) {
      const auto& [key, defaultValue] = kind.keys[pick % kind.keys.size()];
      bag.set(key, valueFor(in, defaultValue));
    } else {
      bag.set(in.text(20), valueFor(in, QVariant()));  // a key the control does not read
    }
  }

  std::unique_ptr<forms::UserControl> control = createControl(kind.control);
  FUZZ_CHECK(control != nullptr);
  ToolSite site;
  site.displayName = control->className() + QStringLiteral("1");
  site.displayAsDefault = asDefault;
  control->setSite(&site);
  control->created();
  control->readProperties(bag);
  control->surface().setSizePixels(width, height);
  showInStates(*control, site, states);
  control->terminated();
  control->setSite(nullptr);
  return 0;
}
