// render-control: draws one control off-screen and writes its image and window region.

#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "tools/render-control/control_factory.h"
#include "tools/render-control/control_render.h"
#include "tools/render-control/tool_site.h"
#include "platform/gdi/font.h"
#include "tools/ppm/ppm_file.h"

namespace {

// Exit code for bad arguments or unreadable input; write failures exit with 1 instead.
constexpr int kBadArguments = 2;

void printUsage(std::FILE* out) {
  std::fprintf(out,
               "Usage: render-control CONTROL --size WxH [--set Key=Value ...] [--down] [--over]\n"
               "                      [--focus] [--disabled] [--default] [--as-default]\n"
               "                      [--mask MASK.pgm] OUT.ppm\n"
               "\n"
               "Creates CONTROL (one of: %s) at W x H pixels, sets its properties by name,\n"
               "brings it into the asked interaction state, repaints it once and writes its image\n"
               "as a binary PPM. With --mask the window region is written as a PGM (255 inside).\n"
               "\n"
               "  --set Key=Value  a property; numbers are decimal or 0x-hex, True/False for\n"
               "                   booleans, anything else is a string (repeatable). The values are\n"
               "                   read from a property bag, as a window definition restores a control\n"
               "                   (no presets are applied), and the control is then shown. Tombol\n"
               "                   takes its property names or its short keys (ButtonType or BTYPE).\n"
               "                   Picture, MouseIcon, PictureNormal and PictureOver take an image file.\n"
               "  --down           pressed (left mouse button held on it)\n"
               "  --over           hovered (pointer over the control)\n"
               "  --focus          has the keyboard focus\n"
               "  --disabled       Enabled = False\n"
               "  --default        create it as a new instance (its creation values) and apply the\n"
               "                   --set values through the property setters in order, as a designer\n"
               "                   would (presets apply)\n"
               "  --as-default     the host shows it as its default button (Tombol)\n"
               "  --help           this text\n"
               "\n"
               "Tombol type 11 looks through to what lies behind it: here a plain area in the\n"
               "desktop's button-face colour.\n",
               knownControls().join(QStringLiteral(", ")).toLocal8Bit().constData());
}

struct Options {
  QString control;
  int width = 0;
  int height = 0;
  std::vector<std::pair<QString, QString>> settings;
  // fresh is set by --default.
  bool down = false, over = false, focus = false, disabled = false, fresh = false, asDefault = false;
  QString mask;
  QString out;
};

std::optional<Options> parse(const QStringList& args, QString& error) {
  Options o;
  // Starts at 1 to skip the program name.
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Consumes the following argument by advancing i, so an option's value is never taken as a
    // positional argument; nullopt when the option is last.
    auto next = [&]() -> std::optional<QString> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == QLatin1String("--size")) {
      const auto v = next();
      // "120x40" gives 120 and 40; the split is case-sensitive, so "120X40" is rejected.
      const QStringList wh = v ? v->split(u'x') : QStringList();
      bool okW = false, okH = false;
      if (wh.size() == 2) {
        o.width = wh[0].toInt(&okW);
        o.height = wh[1].toInt(&okH);
      }
      if (!okW || !okH || o.width <= 0 || o.height <= 0 || o.width > 4096 || o.height > 4096) {
        error = QStringLiteral("--size needs WxH with sides from 1 to 4096");
        return std::nullopt;
      }
    } else if (a == QLatin1String("--set")) {
      const auto v = next();
      const qsizetype eq = v ? v->indexOf(u'=') : -1;
      // -1 means no '=' and 0 an empty key ("=x"); only the first '=' splits, so the value may be
      // empty or contain more '=' signs.
      if (eq <= 0) {
        error = QStringLiteral("--set needs Key=Value");
        return std::nullopt;
      }
      o.settings.emplace_back(v->left(eq), v->mid(eq + 1));
    } else if (a == QLatin1String("--mask")) {
      const auto v = next();
      if (!v) {
        error = QStringLiteral("--mask needs a file name");
        return std::nullopt;
      }
      o.mask = *v;
    } else if (a == QLatin1String("--down")) {
      o.down = true;
    } else if (a == QLatin1String("--over")) {
      o.over = true;
    } else if (a == QLatin1String("--focus")) {
      o.focus = true;
    } else if (a == QLatin1String("--disabled")) {
      o.disabled = true;
    } else if (a == QLatin1String("--default")) {
      o.fresh = true;
    } else if (a == QLatin1String("--as-default")) {
      o.asDefault = true;
    } else if (a.startsWith(QLatin1String("--"))) {
      error = QStringLiteral("unknown option ") + a;
      return std::nullopt;
    } else if (o.control.isEmpty()) {
      o.control = a;
    } else if (o.out.isEmpty()) {
      o.out = a;
    } else {
      error = QStringLiteral("unexpected argument ") + a;
      return std::nullopt;
    }
  }
  // A width of 0 can only mean --size was never given, since parsing --size rejects 0.
  if (o.control.isEmpty() || o.out.isEmpty() || o.width == 0) {
    error = QStringLiteral("CONTROL, --size and OUT.ppm are required");
    return std::nullopt;
  }
  return o;
}

// Picture properties name an image file; an empty name is no picture.
std::optional<QVariant> pictureValue(const QString& key, const QString& text) {
  bool picture = false;
  // Both long property names and Tombol's short keys count, compared without case.
  for (const char* name : {"Picture", "MouseIcon", "PictureNormal", "PictureOver", "PICN", "PICH", "MICON"})
    picture = picture || key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
  if (!picture) return std::nullopt;
  if (text.isEmpty()) return QVariant::fromValue(gdi::Picture());
  const QImage image(text);
  // An invalid QVariant marks an unreadable image; main reports it and stops.
  if (image.isNull()) return QVariant();
  return QVariant::fromValue(gdi::Picture(std::make_shared<const gdi::Surface>(gdi::Surface::fromImage(image))));
}

// Tried in order: picture keys, exactly "True" or "False" (so "true" stays a string), a decimal or
// 0x number, else the text. "0x1F" gives 31, "-5" gives -5, and "0x" stays a string;
// "0xFFFFFFFFFFFFFFFF" becomes -1 through the qlonglong cast.
QVariant settingValue(const QString& key, const QString& text) {
  if (auto picture = pictureValue(key, text)) return *picture;
  if (text == QLatin1String("True")) return true;
  if (text == QLatin1String("False")) return false;
  bool ok = false;
  const qlonglong number = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                               ? qlonglong(text.mid(2).toULongLong(&ok, 16))
                               : text.toLongLong(&ok, 10);
  if (ok) return number;
  return text;
}

// The window region as grey levels: 255 inside (everywhere without a region).
std::vector<std::uint8_t> regionMask(const forms::ControlSurface& s) {
  const int w = s.image().width(), h = s.image().height();
  const auto& region = s.windowRegion();
  std::vector<std::uint8_t> levels(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      levels[std::size_t(y) * std::size_t(w) + std::size_t(x)] = !region || region->contains(x, y) ? 255 : 0;
  return levels;
}

}  // namespace

int main(int argc, char** argv) {
  // The tool draws off-screen and needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Checked on the raw arguments before parsing, so help is printed even alongside otherwise
  // invalid arguments.
  if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
    printUsage(stdout);
    return 0;
  }
  QString error;
  const std::optional<Options> o = parse(args, error);
  if (!o) {
    std::fprintf(stderr, "render-control: %s\n\n", error.toLocal8Bit().constData());
    printUsage(stderr);
    return kBadArguments;
  }
  std::unique_ptr<forms::UserControl> control = createControl(o->control);
  if (!control) {
    std::fprintf(stderr, "render-control: unknown control %s\n\n", o->control.toLocal8Bit().constData());
    printUsage(stderr);
    return kBadArguments;
  }
  gdi::registerFonts();

  ToolSite site;
  // For example "Tombol1"; the control reads it through the site's ambient properties.
  site.displayName = control->className() + QStringLiteral("1");
  site.displayAsDefault = o->asDefault;
  // The site is attached before created(), so the control has it from creation on.
  control->setSite(&site);
  control->created();
  std::vector<std::pair<QString, QVariant>> values;
  // Every value is converted before any is applied, so an unreadable picture stops the run before
  // properties are touched.
  for (const auto& [key, text] : o->settings) {
    values.emplace_back(key, settingValue(key, text));
    if (!values.back().second.isValid()) {
      std::fprintf(stderr, "render-control: cannot read the picture %s\n", text.toLocal8Bit().constData());
      return kBadArguments;
    }
  }
  // The new-instance path: creation values first, then the size, then each --set through the
  // setters in command-line order; a refused setter or a ControlError ends the run with code 2.
  if (o->fresh) {
    control->initProperties();
    control->surface().setSizePixels(o->width, o->height);
    for (const auto& [key, value] : values) {
      try {
        if (!control->setProperty(key, value)) {
          std::fprintf(stderr, "render-control: cannot set %s\n", key.toLocal8Bit().constData());
          return kBadArguments;
        }
      } catch (const forms::ControlError& e) {
        std::fprintf(stderr, "render-control: %s: error %d: %s\n", key.toLocal8Bit().constData(), e.number(),
                     e.description().toLocal8Bit().constData());
        return kBadArguments;
      }
    }
  } else {
    // The restore path: keys are translated by persistenceKey into one bag, read in one call, and
    // the size is set only after the properties, unlike the new-instance path.
    forms::PropertyBag bag;
    for (const auto& [key, value] : values) bag.set(persistenceKey(*control, key), value);
    control->readProperties(bag);
    control->surface().setSizePixels(o->width, o->height);
  }
  ControlStates states;
  states.down = o->down;
  states.over = o->over;
  states.focus = o->focus;
  states.disabled = o->disabled;
  // State flags are copied one to one from the options.
  showInStates(*control, site, states);

  // The image is written before the mask; either write failing exits with 1.
  if (!ppm::writePpm(control->surface().image(), o->out.toStdString())) {
    std::fprintf(stderr, "render-control: cannot write %s\n", o->out.toLocal8Bit().constData());
    return 1;
  }
  const gdi::Surface& image = control->surface().image();
  // The mask takes its sides from the drawn image, so the two files always match in size.
  if (!o->mask.isEmpty() &&
      !ppm::writePgm(regionMask(control->surface()), image.width(), image.height(), o->mask.toStdString())) {
    std::fprintf(stderr, "render-control: cannot write %s\n", o->mask.toLocal8Bit().constData());
    return 1;
  }
  // Reached only when both files were written; the early exits return without it.
  control->terminated();
  return 0;
}
