/* Draws drawing scripts with the Win32 GDI it runs on and writes each picture as a
 * binary PPM (P6). Built for Windows with mingw-w64 and run under Wine, whose GDI is
 * the reference the project's own drawing layer is compared with.
 *
 *     draw_scripts.exe LIST
 *
 * LIST names one job a line: "SCRIPT OUTPUT" (two paths without spaces). Every
 * script is drawn twice: first in list order, then in reverse order, each on a fresh
 * canvas. Some degenerate figures read memory the GDI never wrote, so their pixels
 * depend on what was drawn before; a picture whose two drawings differ is no
 * reference. Its output is not written, and "indeterminate SCRIPT" goes to stdout.
 *
 * A script that cannot be drawn prints "SCRIPT:LINE: reason" on stderr and writes
 * nothing. The exit status is 0 when every picture was written, 1 when some were
 * indeterminate or failed, 2 when the list itself is unusable.
 */
#include <windows.h>

#include <errno.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kMaxTokens = 4096, kMaxRegions = 64, kMaxNameLength = 31, kMaxSide = 8192 };

/* ---- reading files ---------------------------------------------------------- */

/* The whole file with a terminating NUL, or NULL (errno tells why). */
static char *read_whole_file(const char *path, size_t *length) {
  FILE *f = fopen(path, "rb");
  if (!f) return NULL;
  size_t capacity = 1 << 16, used = 0;
  char *data = malloc(capacity);
  while (data) {
    used += fread(data + used, 1, capacity - used - 1, f);
    if (used < capacity - 1) break;
    char *bigger = realloc(data, capacity * 2);
    if (!bigger) {
      free(data);
      data = NULL;
      break;
    }
    data = bigger;
    capacity *= 2;
  }
  int failed = ferror(f);
  fclose(f);
  if (!data) {
    errno = ENOMEM;
    return NULL;
  }
  if (failed) {
    free(data);
    errno = EIO;
    return NULL;
  }
  data[used] = '\0';
  if (length) *length = used;
  return data;
}

/* Splits a line in place into words; a '#' ends the line. Returns the word count,
 * or -1 when the line has more words than fit. */
static int split_words(char *line, char **words, int max_words) {
  int n = 0;
  for (char *p = line; *p;) {
    while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
    if (!*p || *p == '#') break;
    if (n == max_words) return -1;
    words[n++] = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '#') ++p;
    if (*p == '#') {
      *p = '\0';
      break;
    }
    if (*p) *p++ = '\0';
  }
  return n;
}

/* ---- one script's drawing state -------------------------------------------- */

typedef struct {
  char name[kMaxNameLength + 1];
  HRGN handle;
} NamedRegion;

typedef struct {
  const char *script;
  int line;
  char error[160];

  HDC dc;
  HBITMAP bitmap, old_bitmap;
  uint32_t *pixels; /* top-down 0x00RRGGBB words of the DIB section */
  int width, height;
  HPEN pen;     /* our own pen, selected; NULL while the stock one is */
  HBRUSH brush; /* our own brush, selected; NULL while the null brush is */
  NamedRegion regions[kMaxRegions];
  int region_count;
} Canvas;

static int fail(Canvas *c, const char *reason) {
  snprintf(c->error, sizeof c->error, "%s", reason);
  return 0;
}

/* Decimal or 0x-hex, optionally negative, that fits an int (COLORREFs are read with
 * read_colour). */
static int read_number(Canvas *c, const char *word, long long low, long long high, long long *out) {
  const char *p = word;
  int negative = 0;
  if (*p == '-') {
    negative = 1;
    ++p;
  }
  int base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  if (!*p) return fail(c, "a number is expected");
  long long value = 0;
  for (; *p; ++p) {
    int digit;
    if (*p >= '0' && *p <= '9')
      digit = *p - '0';
    else if (base == 16 && *p >= 'a' && *p <= 'f')
      digit = *p - 'a' + 10;
    else if (base == 16 && *p >= 'A' && *p <= 'F')
      digit = *p - 'A' + 10;
    else {
      snprintf(c->error, sizeof c->error, "'%s' is not a number", word);
      return 0;
    }
    value = value * base + digit;
    if (value > 0xFFFFFFFFLL) {
      snprintf(c->error, sizeof c->error, "'%s' is out of range", word);
      return 0;
    }
  }
  if (negative) value = -value;
  if (value < low || value > high) {
    snprintf(c->error, sizeof c->error, "'%s' is out of range", word);
    return 0;
  }
  *out = value;
  return 1;
}

static int read_int(Canvas *c, const char *word, int *out) {
  long long v;
  if (!read_number(c, word, INT_MIN, INT_MAX, &v)) return 0;
  *out = (int)v;
  return 1;
}

static int read_ints(Canvas *c, char **words, int count, int *out) {
  for (int i = 0; i < count; ++i)
    if (!read_int(c, words[i], &out[i])) return 0;
  return 1;
}

static int read_colour(Canvas *c, const char *word, COLORREF *out) {
  long long v;
  if (!read_number(c, word, 0, 0x00FFFFFF, &v)) return 0;
  *out = (COLORREF)v;
  return 1;
}

static int expect_words(Canvas *c, int n, int wanted) {
  if (n == wanted) return 1;
  snprintf(c->error, sizeof c->error, "expected %d values, got %d", wanted - 1, n - 1);
  return 0;
}

/* ---- canvas ----------------------------------------------------------------- */

static void release_drawing_objects(Canvas *c) {
  if (c->dc) {
    SelectObject(c->dc, GetStockObject(BLACK_PEN));
    SelectObject(c->dc, GetStockObject(NULL_BRUSH));
  }
  if (c->pen) DeleteObject(c->pen);
  if (c->brush) DeleteObject(c->brush);
  c->pen = NULL;
  c->brush = NULL;
  for (int i = 0; i < c->region_count; ++i) DeleteObject(c->regions[i].handle);
  c->region_count = 0;
}

static void release_canvas(Canvas *c) {
  release_drawing_objects(c);
  if (c->dc) {
    if (c->old_bitmap) SelectObject(c->dc, c->old_bitmap);
    DeleteDC(c->dc);
  }
  if (c->bitmap) DeleteObject(c->bitmap);
  c->dc = NULL;
  c->bitmap = c->old_bitmap = NULL;
  c->pixels = NULL;
}

static int make_canvas(Canvas *c, int w, int h, COLORREF background) {
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return fail(c, "canvas size out of range");
  BITMAPINFO info;
  memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h; /* top-down rows */
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  c->dc = CreateCompatibleDC(NULL);
  void *bits = NULL;
  c->bitmap = c->dc ? CreateDIBSection(c->dc, &info, DIB_RGB_COLORS, &bits, NULL, 0) : NULL;
  if (!c->bitmap || !bits) return fail(c, "the canvas cannot be created");
  c->old_bitmap = SelectObject(c->dc, c->bitmap);
  c->pixels = bits;
  c->width = w;
  c->height = h;
  /* A DIB word holds blue in its low byte; a COLORREF holds red there. */
  const uint32_t word = (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
  for (size_t i = 0; i < (size_t)w * h; ++i) c->pixels[i] = word;
  SelectObject(c->dc, GetStockObject(BLACK_PEN));
  SelectObject(c->dc, GetStockObject(NULL_BRUSH));
  return 1;
}

/* ---- regions ---------------------------------------------------------------- */

static NamedRegion *find_region(Canvas *c, const char *name) {
  for (int i = 0; i < c->region_count; ++i)
    if (strcmp(c->regions[i].name, name) == 0) return &c->regions[i];
  return NULL;
}

static HRGN region_named(Canvas *c, const char *name) {
  NamedRegion *r = find_region(c, name);
  if (!r) snprintf(c->error, sizeof c->error, "no region named '%s'", name);
  return r ? r->handle : NULL;
}

/* Keeps `handle` under `name`, replacing a region of that name. */
static int keep_region(Canvas *c, const char *name, HRGN handle) {
  if (!handle) return fail(c, "the region cannot be created");
  NamedRegion *r = find_region(c, name);
  if (r) {
    DeleteObject(r->handle);
    r->handle = handle;
    return 1;
  }
  if (strlen(name) > kMaxNameLength) {
    DeleteObject(handle);
    return fail(c, "region name too long");
  }
  if (c->region_count == kMaxRegions) {
    DeleteObject(handle);
    return fail(c, "too many regions");
  }
  r = &c->regions[c->region_count++];
  strcpy(r->name, name);
  r->handle = handle;
  return 1;
}

static int read_fill_mode(Canvas *c, const char *word, int *mode) {
  if (strcmp(word, "winding") == 0)
    *mode = WINDING;
  else if (strcmp(word, "alternate") == 0)
    *mode = ALTERNATE;
  else
    return fail(c, "fill mode must be winding or alternate");
  return 1;
}

/* Points from words X1 Y1 X2 Y2 ...; the caller frees them. */
static POINT *read_points(Canvas *c, char **words, int count, int *points) {
  if (count < 2 || count % 2) {
    fail(c, "points must come as pairs, at least one");
    return NULL;
  }
  POINT *pts = malloc(sizeof(POINT) * (size_t)(count / 2));
  if (!pts) {
    fail(c, "out of memory");
    return NULL;
  }
  for (int i = 0; i < count / 2; ++i) {
    int xy[2];
    if (!read_ints(c, words + 2 * i, 2, xy)) {
      free(pts);
      return NULL;
    }
    pts[i].x = xy[0];
    pts[i].y = xy[1];
  }
  *points = count / 2;
  return pts;
}

static int command_rgn(Canvas *c, char **w, int n) {
  if (n < 3) return fail(c, "rgn needs a name and a kind");
  const char *kind = w[2];
  int v[6];
  if (strcmp(kind, "rect") == 0) {
    if (!expect_words(c, n - 2, 5) || !read_ints(c, w + 3, 4, v)) return 0;
    return keep_region(c, w[1], CreateRectRgn(v[0], v[1], v[2], v[3]));
  }
  if (strcmp(kind, "roundrect") == 0) {
    if (!expect_words(c, n - 2, 7) || !read_ints(c, w + 3, 6, v)) return 0;
    return keep_region(c, w[1], CreateRoundRectRgn(v[0], v[1], v[2], v[3], v[4], v[5]));
  }
  if (strcmp(kind, "ellipse") == 0) {
    if (!expect_words(c, n - 2, 5) || !read_ints(c, w + 3, 4, v)) return 0;
    return keep_region(c, w[1], CreateEllipticRgn(v[0], v[1], v[2], v[3]));
  }
  if (strcmp(kind, "polygon") == 0) {
    int mode, count;
    if (n < 4 || !read_fill_mode(c, w[3], &mode)) return n < 4 ? fail(c, "polygon region needs a fill mode") : 0;
    POINT *pts = read_points(c, w + 4, n - 4, &count);
    if (!pts) return 0;
    HRGN r = CreatePolygonRgn(pts, count, mode);
    free(pts);
    return keep_region(c, w[1], r);
  }
  return fail(c, "region kind must be rect, roundrect, ellipse or polygon");
}

static int command_combine(Canvas *c, char **w, int n) {
  if (!expect_words(c, n, 5)) return 0;
  static const struct {
    const char *word;
    int mode;
  } kModes[] = {{"and", RGN_AND}, {"or", RGN_OR}, {"xor", RGN_XOR}, {"diff", RGN_DIFF}, {"copy", RGN_COPY}};
  int mode = -1;
  for (size_t i = 0; i < sizeof kModes / sizeof kModes[0]; ++i)
    if (strcmp(w[4], kModes[i].word) == 0) mode = kModes[i].mode;
  if (mode < 0) return fail(c, "combine mode must be and, or, xor, diff or copy");
  HRGN a = region_named(c, w[2]);
  HRGN b = a ? region_named(c, w[3]) : NULL;
  if (!a || !b) return 0;
  /* A destination seen for the first time starts empty. */
  if (!find_region(c, w[1]) && !keep_region(c, w[1], CreateRectRgn(0, 0, 0, 0))) return 0;
  if (CombineRgn(find_region(c, w[1])->handle, a, b, mode) == ERROR) return fail(c, "CombineRgn failed");
  return 1;
}

/* ---- drawing commands ------------------------------------------------------- */

static int with_solid_brush(Canvas *c, COLORREF colour, HBRUSH *brush) {
  *brush = CreateSolidBrush(colour);
  return *brush ? 1 : fail(c, "the brush cannot be created");
}

static int command_pen(Canvas *c, char **w, int n) {
  if (n != 2 && n != 3) return fail(c, "pen takes a colour and an optional width");
  COLORREF colour;
  int width = 1;
  if (!read_colour(c, w[1], &colour) || (n == 3 && !read_int(c, w[2], &width))) return 0;
  if (width < 0 || width > 1000) return fail(c, "pen width out of range");
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  if (!pen) return fail(c, "the pen cannot be created");
  SelectObject(c->dc, pen);
  if (c->pen) DeleteObject(c->pen);
  c->pen = pen;
  return 1;
}

static int command_brush(Canvas *c, char **w, int n) {
  if (!expect_words(c, n, 2)) return 0;
  HBRUSH brush = NULL;
  if (strcmp(w[1], "null") == 0) {
    SelectObject(c->dc, GetStockObject(NULL_BRUSH));
  } else {
    COLORREF colour;
    if (!read_colour(c, w[1], &colour) || !with_solid_brush(c, colour, &brush)) return 0;
    SelectObject(c->dc, brush);
  }
  if (c->brush) DeleteObject(c->brush);
  c->brush = brush;
  return 1;
}

/* A brush of one colour for a call that takes its brush as an argument. */
static int command_rect_with_colour(Canvas *c, char **w, int n, int frame) {
  int v[4];
  COLORREF colour;
  HBRUSH brush;
  if (!expect_words(c, n, 6) || !read_ints(c, w + 1, 4, v) || !read_colour(c, w[5], &colour)) return 0;
  if (!with_solid_brush(c, colour, &brush)) return 0;
  RECT r = {v[0], v[1], v[2], v[3]};
  if (frame)
    FrameRect(c->dc, &r, brush);
  else
    FillRect(c->dc, &r, brush);
  DeleteObject(brush);
  return 1;
}

static COLOR16 channel16(BYTE value) { return (COLOR16)(value << 8); }

static int command_gradient(Canvas *c, char **w, int n) {
  if (!expect_words(c, n, 8)) return 0;
  ULONG mode;
  if (strcmp(w[1], "h") == 0)
    mode = GRADIENT_FILL_RECT_H;
  else if (strcmp(w[1], "v") == 0)
    mode = GRADIENT_FILL_RECT_V;
  else
    return fail(c, "gradient direction must be h or v");
  int p[4];
  COLORREF c0, c1;
  if (!read_ints(c, w + 2, 2, p) || !read_colour(c, w[4], &c0) || !read_ints(c, w + 5, 2, p + 2) ||
      !read_colour(c, w[7], &c1))
    return 0;
  TRIVERTEX v[2];
  const COLORREF colours[2] = {c0, c1};
  for (int i = 0; i < 2; ++i) {
    v[i].x = p[2 * i];
    v[i].y = p[2 * i + 1];
    v[i].Red = channel16(GetRValue(colours[i]));
    v[i].Green = channel16(GetGValue(colours[i]));
    v[i].Blue = channel16(GetBValue(colours[i]));
    v[i].Alpha = 0;
  }
  /* The rectangle runs from vertex 1 to vertex 0: which corner holds which colour
   * decides the direction of the blend. */
  GRADIENT_RECT rect = {1, 0};
  GdiGradientFill(c->dc, v, 2, &rect, 1, mode);
  return 1;
}

static int command_polygon(Canvas *c, char **w, int n) {
  int count;
  POINT *pts = read_points(c, w + 1, n - 1, &count);
  if (!pts) return 0;
  Polygon(c->dc, pts, count);
  free(pts);
  return 1;
}

static int command_fillrgn(Canvas *c, char **w, int n) {
  COLORREF colour;
  HBRUSH brush;
  if (!expect_words(c, n, 3)) return 0;
  HRGN r = region_named(c, w[1]);
  if (!r || !read_colour(c, w[2], &colour) || !with_solid_brush(c, colour, &brush)) return 0;
  FillRgn(c->dc, r, brush);
  DeleteObject(brush);
  return 1;
}

/* Draws one command line; 0 with c->error set when it cannot. */
static int draw_command(Canvas *c, char **w, int n) {
  const char *op = w[0];
  int v[8];
  if (strcmp(op, "pen") == 0) return command_pen(c, w, n);
  if (strcmp(op, "brush") == 0) return command_brush(c, w, n);
  if (strcmp(op, "moveto") == 0) {
    if (!expect_words(c, n, 3) || !read_ints(c, w + 1, 2, v)) return 0;
    MoveToEx(c->dc, v[0], v[1], NULL);
    return 1;
  }
  if (strcmp(op, "lineto") == 0) {
    if (!expect_words(c, n, 3) || !read_ints(c, w + 1, 2, v)) return 0;
    LineTo(c->dc, v[0], v[1]);
    return 1;
  }
  if (strcmp(op, "arc") == 0) {
    if (!expect_words(c, n, 9) || !read_ints(c, w + 1, 8, v)) return 0;
    Arc(c->dc, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    return 1;
  }
  if (strcmp(op, "roundrect") == 0) {
    if (!expect_words(c, n, 7) || !read_ints(c, w + 1, 6, v)) return 0;
    RoundRect(c->dc, v[0], v[1], v[2], v[3], v[4], v[5]);
    return 1;
  }
  if (strcmp(op, "ellipse") == 0) {
    if (!expect_words(c, n, 5) || !read_ints(c, w + 1, 4, v)) return 0;
    Ellipse(c->dc, v[0], v[1], v[2], v[3]);
    return 1;
  }
  if (strcmp(op, "rectangle") == 0) {
    if (!expect_words(c, n, 5) || !read_ints(c, w + 1, 4, v)) return 0;
    Rectangle(c->dc, v[0], v[1], v[2], v[3]);
    return 1;
  }
  if (strcmp(op, "polygon") == 0) return command_polygon(c, w, n);
  if (strcmp(op, "polyfillmode") == 0) {
    int mode;
    if (!expect_words(c, n, 2) || !read_fill_mode(c, w[1], &mode)) return 0;
    SetPolyFillMode(c->dc, mode);
    return 1;
  }
  if (strcmp(op, "setpixel") == 0) {
    COLORREF colour;
    if (!expect_words(c, n, 4) || !read_ints(c, w + 1, 2, v) || !read_colour(c, w[3], &colour)) return 0;
    SetPixel(c->dc, v[0], v[1], colour);
    return 1;
  }
  if (strcmp(op, "fillrect") == 0) return command_rect_with_colour(c, w, n, 0);
  if (strcmp(op, "framerect") == 0) return command_rect_with_colour(c, w, n, 1);
  if (strcmp(op, "focusrect") == 0) {
    if (!expect_words(c, n, 5) || !read_ints(c, w + 1, 4, v)) return 0;
    RECT r = {v[0], v[1], v[2], v[3]};
    DrawFocusRect(c->dc, &r);
    return 1;
  }
  if (strcmp(op, "gradient") == 0) return command_gradient(c, w, n);
  if (strcmp(op, "rgn") == 0) return command_rgn(c, w, n);
  if (strcmp(op, "combine") == 0) return command_combine(c, w, n);
  if (strcmp(op, "fillrgn") == 0) return command_fillrgn(c, w, n);
  if (strcmp(op, "size") == 0) return fail(c, "size may only come first");
  snprintf(c->error, sizeof c->error, "unknown command '%s'", op);
  return 0;
}

/* Draws the script's text on a new canvas; 0 with c->line and c->error on failure.
 * The text is split in place, so the caller passes a copy. */
static int draw_script(Canvas *c, char *text) {
  char *words[kMaxTokens];
  int have_canvas = 0;
  c->line = 0;
  for (char *line = text; line;) {
    char *next = strchr(line, '\n');
    if (next) *next++ = '\0';
    ++c->line;
    const int n = split_words(line, words, kMaxTokens);
    line = next;
    if (n < 0) return fail(c, "line has too many values");
    if (n == 0) continue;
    if (!have_canvas) {
      int wh[2];
      COLORREF background = 0x00FFFFFF;
      if (strcmp(words[0], "size") != 0) return fail(c, "the script must start with size");
      if (n != 3 && n != 4) return fail(c, "size takes a width, a height and an optional colour");
      if (!read_ints(c, words + 1, 2, wh) || (n == 4 && !read_colour(c, words[3], &background))) return 0;
      if (!make_canvas(c, wh[0], wh[1], background)) return 0;
      have_canvas = 1;
      continue;
    }
    if (!draw_command(c, words, n)) return 0;
  }
  if (!have_canvas) return fail(c, "the script draws nothing (no size)");
  GdiFlush();
  return 1;
}

/* ---- pictures --------------------------------------------------------------- */

static uint64_t picture_digest(const Canvas *c) {
  uint64_t h = 1469598103934665603ULL; /* FNV-1a over the size and the pixels */
  const uint32_t words[2] = {(uint32_t)c->width, (uint32_t)c->height};
  const unsigned char *parts[2] = {(const unsigned char *)words, (const unsigned char *)c->pixels};
  const size_t lengths[2] = {sizeof words, (size_t)c->width * c->height * 4};
  for (int p = 0; p < 2; ++p)
    for (size_t i = 0; i < lengths[p]; ++i) {
      /* The fourth byte of a DIB word is not part of the colour. */
      if (p == 1 && i % 4 == 3) continue;
      h = (h ^ parts[p][i]) * 1099511628211ULL;
    }
  return h;
}

static int write_ppm(const Canvas *c, const char *path) {
  FILE *f = fopen(path, "wb");
  if (!f) return 0;
  fprintf(f, "P6\n%d %d\n255\n", c->width, c->height);
  unsigned char *row = malloc((size_t)c->width * 3);
  int ok = row != NULL;
  for (int y = 0; ok && y < c->height; ++y) {
    const uint32_t *src = c->pixels + (size_t)y * c->width;
    for (int x = 0; x < c->width; ++x) {
      row[3 * x] = (unsigned char)(src[x] >> 16);
      row[3 * x + 1] = (unsigned char)(src[x] >> 8);
      row[3 * x + 2] = (unsigned char)src[x];
    }
    ok = fwrite(row, 3, (size_t)c->width, f) == (size_t)c->width;
  }
  free(row);
  return fclose(f) == 0 && ok;
}

typedef struct {
  char *script;
  char *output;
  char *text;
  uint64_t first_digest;
  int failed;
} Job;

/* Draws job j; on the first pass writes its picture and keeps its digest, on the
 * second compares. Returns 0 when the job is dropped. */
static int run_job(Job *j, int second_pass) {
  Canvas c;
  memset(&c, 0, sizeof c);
  c.script = j->script;
  char *copy = strdup(j->text);
  int ok = copy && draw_script(&c, copy);
  free(copy);
  if (!ok) {
    if (!second_pass) fprintf(stderr, "%s:%d: %s\n", j->script, c.line, c.error);
  } else if (!second_pass) {
    j->first_digest = picture_digest(&c);
    if (!write_ppm(&c, j->output)) {
      fprintf(stderr, "%s: cannot write %s\n", j->script, j->output);
      ok = 0;
    }
  } else if (picture_digest(&c) != j->first_digest) {
    printf("indeterminate %s\n", j->script);
    remove(j->output);
    ok = 0;
  }
  release_canvas(&c);
  return ok;
}

static int read_jobs(const char *list_path, Job **jobs, int *count) {
  char *list = read_whole_file(list_path, NULL);
  if (!list) {
    fprintf(stderr, "%s: cannot read: %s\n", list_path, strerror(errno));
    return 0;
  }
  int capacity = 0, n = 0, line_number = 0;
  Job *all = NULL;
  for (char *line = list; line;) {
    char *next = strchr(line, '\n');
    if (next) *next++ = '\0';
    ++line_number;
    char *words[3];
    const int w = split_words(line, words, 3);
    line = next;
    if (w == 0) continue;
    if (w != 2) {
      fprintf(stderr, "%s:%d: expected SCRIPT OUTPUT\n", list_path, line_number);
      return 0;
    }
    if (n == capacity) {
      capacity = capacity ? capacity * 2 : 256;
      Job *bigger = realloc(all, sizeof(Job) * (size_t)capacity);
      if (!bigger) {
        fprintf(stderr, "%s: out of memory\n", list_path);
        return 0;
      }
      all = bigger;
    }
    memset(&all[n], 0, sizeof(Job));
    all[n].script = words[0];
    all[n].output = words[1];
    all[n].text = read_whole_file(words[0], NULL);
    if (!all[n].text) {
      fprintf(stderr, "%s: cannot read: %s\n", words[0], strerror(errno));
      all[n].failed = 1;
    }
    ++n;
  }
  *jobs = all;
  *count = n;
  return 1; /* the list's text stays alive: the jobs point into it */
}

int main(int argc, char **argv) {
  if (argc != 2 || strcmp(argv[1], "--help") == 0) {
    fprintf(stderr, "usage: draw_scripts.exe LIST   (one 'SCRIPT OUTPUT.ppm' a line)\n");
    return 2;
  }
  Job *jobs = NULL;
  int count = 0;
  if (!read_jobs(argv[1], &jobs, &count)) return 2;
  int dropped = 0;
  for (int i = 0; i < count; ++i)
    if (!jobs[i].failed && !run_job(&jobs[i], 0)) jobs[i].failed = 1;
  /* The second pass runs backwards so every picture follows other pictures. */
  for (int i = count - 1; i >= 0; --i)
    if (!jobs[i].failed && !run_job(&jobs[i], 1)) jobs[i].failed = 1;
  for (int i = 0; i < count; ++i) dropped += jobs[i].failed;
  return dropped ? 1 : 0;
}
