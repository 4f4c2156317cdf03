/*
 * Turns a drawing script into a picture. replayScript splits each line into words and hands the
 * first word, with an Arguments cursor over the rest, to Replayer::run, which parses values
 * through parseNumber and calls the matching gdi::DC method. Replayer owns the canvas, the DC
 * drawn on it and the map of named regions. A size command replaces all three, and every other
 * command needs a size before it. A malformed line throws ScriptError, which replayScript turns
 * into the result's line number and message, stopping at the first fault; otherwise the canvas is
 * moved into the result once the last line is done.
 */
#include "tools/gdi-replay/script_replayer.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/gdi/dc.h"

namespace gdiscript {

namespace {

// A rejected line; caught by the replay loop, which adds the line number.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A decimal or 0x-hex number with an optional sign, within [low, high].
std::int64_t parseNumber(const std::string& text, std::int64_t low, std::int64_t high) {
  // The sign is stripped first so from_chars can parse an unsigned magnitude, and '+' is accepted
  // and ignored; '-0x1F' ends with base 16, magnitude 31 and value -31.
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  int base = 10;
  // More than two characters are required, so a bare '0x' stays decimal: from_chars reads only the
  // '0' and the leftover 'x' makes it a bad number.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  // No digits, a leading non-digit or trailing characters such as '12px' all count as a bad
  // number; out of range is tested separately so that its message differs.
  if (digits.empty() || error == std::errc::invalid_argument || end != digits.data() + digits.size())
    throw ScriptError("bad number '" + text + "'");
  // Capping the magnitude at 2^40 keeps it far inside int64, so the cast and the negation below
  // cannot overflow before the caller's range is checked.
  if (error == std::errc::result_out_of_range || magnitude > (std::uint64_t(1) << 40))
    throw ScriptError("number out of range '" + text + "'");
  const std::int64_t value = negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
  if (value < low || value > high) throw ScriptError("number out of range '" + text + "'");
  return value;
}

// Colours may take any 32-bit value.
constexpr std::int64_t kMaxColor = 0xFFFFFFFFll;

// The words of one line after the command, consumed from the front.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  // next_ indexes the first word not yet consumed; the list is empty once it reaches the end.
  bool empty() const { return next_ == words_.size(); }

  std::string word() {
    if (empty()) throw ScriptError("missing argument");
    return words_[next_++];
  }

  std::int64_t number(std::int64_t low, std::int64_t high) { return parseNumber(word(), low, high); }

  // The range is that of int32, so the cast to int keeps the value.
  int coordinate() {
    return int(number(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  }
  gdi::ColorRef color() { return gdi::ColorRef(number(0, kMaxColor)); }

  // Pairs of coordinates up to the end of the line.
  std::vector<gdi::Point> points() {
    std::vector<gdi::Point> result;
    while (!empty()) {
      const int x = coordinate();
      // Tested after reading X so that a lone trailing X is reported as an odd count; a line with
      // no words at all gives an empty list.
      if (empty()) throw ScriptError("odd number of coordinates");
      result.push_back({x, coordinate()});
    }
    return result;
  }

  // Called after a command has read all it needs, so extra words such as the 9 in 'pen 0 2 9' are
  // rejected.
  void expectEnd() {
    if (!empty()) throw ScriptError("unexpected argument '" + words_[next_] + "'");
  }

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

gdi::FillMode fillModeNamed(const std::string& name) {
  if (name == "winding") return gdi::FillMode::Winding;
  if (name == "alternate") return gdi::FillMode::Alternate;
  throw ScriptError("unknown fill mode '" + name + "'");
}

gdi::CombineMode combineModeNamed(const std::string& name) {
  static const std::map<std::string, gdi::CombineMode> kModes = {
      {"and", gdi::CombineMode::And},   {"or", gdi::CombineMode::Or},
      {"xor", gdi::CombineMode::Xor},   {"diff", gdi::CombineMode::Diff},
      {"copy", gdi::CombineMode::Copy},
  };
  auto it = kModes.find(name);
  if (it == kModes.end()) throw ScriptError("unknown combine mode '" + name + "'");
  return it->second;
}

// Reads X Y COLOR and moves each 8-bit channel into the high byte of the 16-bit vertex channel, so
// a red of 0xAB becomes 0xAB00.
gdi::TriVertex vertex(Arguments& args) {
  gdi::TriVertex v;
  v.x = args.coordinate();
  v.y = args.coordinate();
  const gdi::ColorRef c = args.color();
  v.red = std::uint16_t(gdi::redOf(c) << 8);
  v.green = std::uint16_t(gdi::greenOf(c) << 8);
  v.blue = std::uint16_t(gdi::blueOf(c) << 8);
  return v;
}

// The canvas, its device context and the named regions of one script.
class Replayer {
 public:
  explicit Replayer(const ReplayLimits& limits) : limits_(limits) {}

  // size is handled before the DC check because it is what creates the canvas. Each other branch
  // reads its arguments in script order, and expectEnd runs only after a known command has
  // succeeded.
  void run(const std::string& command, Arguments& args) {
    if (command == "size") return newCanvas(args);
    if (!dc_) throw ScriptError("the first command must be size");
    gdi::DC& dc = *dc_;
    if (command == "pen") {
      const gdi::ColorRef c = args.color();
      // The width is 1 when omitted and must lie in 0..2^20.
      const int width = args.empty() ? 1 : int(args.number(0, 1 << 20));
      dc.selectPen(gdi::Pen{c, width, false});
    } else if (command == "brush") {
      // The word 'null' selects an empty brush; any other word must parse as a colour.
      const std::string what = args.word();
      dc.selectBrush(what == "null" ? gdi::Brush{}
                                    : gdi::Brush::solid(gdi::ColorRef(parseNumber(what, 0, kMaxColor))));
    } else if (command == "moveto") {
      // X is read into a variable first because the order in which function arguments are
      // evaluated is unspecified, so two coordinate() calls in one argument list could swap X and
      // Y; the same holds for lineto, setpixel and roundrect regions.
      const int x = args.coordinate();
      dc.moveTo(x, args.coordinate());
    } else if (command == "lineto") {
      const int x = args.coordinate();
      dc.lineTo(x, args.coordinate());
    } else if (command == "arc") {
      // The range-for reads L T R B XS YS XE YE from left to right.
      int a[8];
      for (int& v : a) v = args.coordinate();
      dc.arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    } else if (command == "roundrect") {
      int a[6];
      for (int& v : a) v = args.coordinate();
      dc.roundRect(a[0], a[1], a[2], a[3], a[4], a[5]);
    } else if (command == "ellipse") {
      const gdi::Rect r = rect(args);
      dc.ellipse(r.left, r.top, r.right, r.bottom);
    } else if (command == "rectangle") {
      const gdi::Rect r = rect(args);
      dc.rectangle(r.left, r.top, r.right, r.bottom);
    } else if (command == "polygon") {
      dc.polygon(args.points());
    } else if (command == "polyfillmode") {
      dc.setPolyFillMode(fillModeNamed(args.word()));
    } else if (command == "setpixel") {
      const int x = args.coordinate();
      const int y = args.coordinate();
      dc.setPixel(x, y, args.color());
    } else if (command == "fillrect") {
      const gdi::Rect r = rect(args);
      dc.fillRect(r, args.color());
    } else if (command == "framerect") {
      const gdi::Rect r = rect(args);
      dc.frameRect(r, args.color());
    } else if (command == "focusrect") {
      dc.drawFocusRect(rect(args));
    } else if (command == "gradient") {
      gradient(args);
    } else if (command == "rgn") {
      const std::string name = args.word();
      regions_[name] = region(args);
    } else if (command == "combine") {
      // DEST may name A or B: the combination is built before it replaces the map entry, and map
      // references stay valid across an insertion.
      const std::string dest = args.word();
      const gdi::Region& a = namedRegion(args.word());
      const gdi::Region& b = namedRegion(args.word());
      regions_[dest] = gdi::Region::combine(a, b, combineModeNamed(args.word()));
    } else if (command == "fillrgn") {
      const gdi::Region& r = namedRegion(args.word());
      dc.fillRgn(r, args.color());
    } else {
      throw ScriptError("unknown command '" + command + "'");
    }
    args.expectEnd();
  }

  // The DC was built on the surface, so it is dropped before the surface is moved out;
  // replayScript calls this once, after the last line.
  std::optional<gdi::Surface> takeSurface() {
    dc_.reset();
    return std::move(surface_);
  }

 private:
  void newCanvas(Arguments& args) {
    // A width or height of 0 passes here; whether such a canvas exists is up to Surface::create,
    // and its failure becomes a script error.
    const int width = int(args.number(0, std::numeric_limits<std::int32_t>::max()));
    const int height = int(args.number(0, std::numeric_limits<std::int32_t>::max()));
    const gdi::ColorRef background = args.empty() ? 0x00FFFFFF : args.color();
    args.expectEnd();
    // The product is taken in 64 bits: 100000 by 100000 is 10^10, which would overflow int.
    if (std::int64_t(width) * height > limits_.maxCanvasPixels)
      throw ScriptError("the canvas cannot be allocated: more than " + std::to_string(limits_.maxCanvasPixels) +
                        " pixels");
    // The old canvas goes first, so that two large canvases never live at once.
    dc_.reset();
    surface_.reset();
    surface_ = gdi::Surface::create(width, height, background);
    if (!surface_) throw ScriptError("the canvas cannot be allocated");
    dc_ = std::make_unique<gdi::DC>(*surface_);
    // The regions were clipped to the old canvas, so they go with it.
    regions_.clear();
  }

  static gdi::Rect rect(Arguments& args) {
    gdi::Rect r;
    r.left = args.coordinate();
    r.top = args.coordinate();
    r.right = args.coordinate();
    r.bottom = args.coordinate();
    return r;
  }

  // The single rectangle names vertex 1 as upper-left and vertex 0 as lower-right, so the script's
  // second vertex is the upper-left corner.
  void gradient(Arguments& args) {
    const std::string mode = args.word();
    if (mode != "h" && mode != "v") throw ScriptError("gradient mode must be h or v");
    // A braced list is evaluated left to right, so the first X Y COLOR on the line form vertex 0.
    const gdi::TriVertex vertices[2] = {vertex(args), vertex(args)};
    const gdi::GradientRect rects[1] = {{1, 0}};
    dc_->gradientFill(vertices, rects, mode == "h" ? gdi::GradientMode::Horizontal : gdi::GradientMode::Vertical);
  }

  // A script's regions are only ever painted on its canvas, so each holds only
  // its part on the canvas: combining parts gives the part of the combination.
  gdi::Region region(Arguments& args) const {
    // Every region is clipped to this rectangle; a surface exists here because run rejects every
    // command but size until one has been made.
    const gdi::Rect canvas{0, 0, surface_->width(), surface_->height()};
    const std::string kind = args.word();
    if (kind == "rect" || kind == "ellipse") {
      const gdi::Rect r = rect(args);
      return kind == "rect" ? gdi::Region::rect(r.left, r.top, r.right, r.bottom, canvas)
                            : gdi::Region::ellipse(r.left, r.top, r.right, r.bottom, canvas);
    }
    if (kind == "roundrect") {
      const gdi::Rect r = rect(args);
      const int ew = args.coordinate();
      return gdi::Region::roundRect(r.left, r.top, r.right, r.bottom, ew, args.coordinate(), canvas);
    }
    if (kind == "polygon") {
      const gdi::FillMode mode = fillModeNamed(args.word());
      return gdi::Region::polygon(args.points(), mode, canvas);
    }
    throw ScriptError("unknown region kind '" + kind + "'");
  }

  // The reference points into regions_ and stays valid until that entry is replaced or the canvas
  // is recreated.
  const gdi::Region& namedRegion(const std::string& name) const {
    auto it = regions_.find(name);
    if (it == regions_.end()) throw ScriptError("unknown region '" + name + "'");
    return it->second;
  }

  ReplayLimits limits_;
  std::optional<gdi::Surface> surface_;
  std::unique_ptr<gdi::DC> dc_;
  std::map<std::string, gdi::Region> regions_;
};

// Everything from the first '#' is dropped (npos keeps the whole line) and the rest is split on
// whitespace, so a blank or comment-only line yields no words.
std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

ReplayResult replayScript(std::istream& script, const ReplayLimits& limits) {
  ReplayResult result;
  Replayer replayer(limits);
  int lineNumber = 0;
  // lineNumber counts every line, the skipped blank ones too, so reported lines match the file.
  for (std::string line; std::getline(script, line);) {
    ++lineNumber;
    std::vector<std::string> words = wordsOf(line);
    if (words.empty()) continue;
    const std::string command = words.front();
    Arguments args(std::vector<std::string>(words.begin() + 1, words.end()));
    try {
      replayer.run(command, args);
    } catch (const ScriptError& e) {
      // Replay stops at the first failing line; the result then has no surface, so ok() is false.
      result.errorLine = lineNumber;
      result.error = e.what();
      return result;
    }
  }
  result.surface = replayer.takeSurface();
  // A script without size leaves the surface empty, and errorLine stays 0, meaning the script as a
  // whole.
  if (!result.surface) result.error = "the script has no size command";
  return result;
}

ReplayResult replayScriptFile(const std::string& path, const ReplayLimits& limits) {
  std::ifstream in(path);
  // An unreadable file is reported with errorLine 0, since no line was read.
  if (!in) {
    ReplayResult result;
    result.error = "cannot read " + path;
    return result;
  }
  return replayScript(in, limits);
}

}  // namespace gdiscript
