/*
 * Renders a ReportDocument to an A4 PDF. PageFlow walks the document's blocks from top to bottom,
 * keeping a y position and starting a new page when a block will not fit. It runs twice: first
 * into a scratch buffer with no painter, only to count pages, and then with a painter, so every
 * footer can give the total. Both passes measure through identically set-up writers, so they break
 * pages at the same places. The file goes through QSaveFile and is committed only after drawing
 * has finished.
 */
#include "app/report/report_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "plates/store/app_pictures.h"

namespace tintaro::report {

namespace {

// All layout is in device pixels at this resolution; mm() converts, so mm(25.4) is 300 pixels and
// mm(10) about 118.
constexpr int kDpi = 300;
double mm(double millimetres) { return millimetres * kDpi / 25.4; }

const QColor kAccent(0x0C, 0x65, 0x26);  // the program's dark green
const QColor kAccentPale(0xE8, 0xF3, 0xEA);
const QColor kStripe(0xF5, 0xF8, 0xF5);
const QColor kRule(0xB5, 0xC9, 0xBA);
const QColor kInk(0x1C, 0x1C, 0x1C);
const QColor kMuted(0x5E, 0x66, 0x60);
const QColor kGood(0x1B, 0x7A, 0x35);
const QColor kBad(0xB3, 0x26, 0x1E);

// Pictures are printed small; a copy of this size keeps the file small and is still
// sharp at 300 dots per inch.
constexpr int kThumbnailPixels = 160;

QFont reportFont(double points, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Lays the document out from top to bottom, page by page. Run once without a painter
// to count the pages, then again to draw them.
class PageFlow {
 public:
  PageFlow(QPdfWriter& writer, QPainter* painter, const ReportDocument& document, int pageCount)
      : writer_(writer), painter_(painter), document_(document), pageCount_(pageCount) {
    // paintRectPixels is the area inside the margins, so x and y are 0 at the top-left margin.
    const QRect paint = writer.pageLayout().paintRectPixels(kDpi);
    width_ = paint.width();
    // Blocks stop 11 mm above the foot of the paint area, and footer() draws its rule 4 mm below
    // that line.
    bottom_ = paint.height() - mm(11);  // room for the footer
  }

  // page_ starts at 1 and grows at each break, so after run() it holds the number of pages.
  int pageCount() const { return page_; }

  // Each block reads and advances y_, so the order sets where pages break; the closing footer()
  // serves the last page, while earlier pages get theirs from need().
  void run() {
    firstPageHeader();
    titleBlock();
    factsBox();
    verdictSection();
    kindSection();
    table();
    closingNote();
    footer();
  }

 private:
  // --- measuring and the page break ---------------------------------------------
  double textHeight(const QFont& font, double width, const QString& text, int flags = Qt::TextWordWrap) const {
    // Measured against the writer, not the painter, so the counting pass gets the same heights;
    // the very tall box lets wrapped text grow without a limit.
    return QFontMetricsF(font, &writer_).boundingRect(QRectF(0, 0, width, 1e7), flags, text).height();
  }

  // Moves a whole block to the next page rather than splitting it: if the height does not fit
  // between y_ and bottom_, this page gets its footer, a new page starts, and the continuation
  // header resets y_.
  void need(double height) {
    if (y_ + height <= bottom_) return;
    footer();
    // In the counting pass no page is added, but page_ still counts one.
    if (painter_) writer_.newPage();
    ++page_;
    y_ = 0;
    continuationHeader();
  }

  void text(const QRectF& box, const QFont& font, const QColor& colour, int flags, const QString& text) {
    // Without a painter, text, fill and rule draw nothing while the layout goes on unchanged.
    if (!painter_) return;
    painter_->setFont(font);
    painter_->setPen(colour);
    painter_->drawText(box, flags, text);
  }

  void fill(const QRectF& box, const QColor& colour) {
    if (painter_) painter_->fillRect(box, colour);
  }

  // A rule is a thin filled rectangle across the full width.
  void rule(double y, const QColor& colour, double thickness = mm(0.3)) { fill(QRectF(0, y, width_, thickness), colour); }

  // --- page furniture -----------------------------------------------------------
  void firstPageHeader() {
    // Called only at the top of the first page, so it places without asking need() for room.
    const double height = mm(20);
    if (painter_) {
      painter_->setRenderHint(QPainter::Antialiasing);
      painter_->setPen(Qt::NoPen);
      painter_->setBrush(kAccent);
      painter_->drawRoundedRect(QRectF(0, 0, width_, height), mm(2.5), mm(2.5));
      painter_->setRenderHint(QPainter::SmoothPixmapTransform);
      painter_->drawImage(QRectF(mm(4), mm(3), mm(14), mm(14)), programIcon());
    }
    text(QRectF(mm(22), mm(3.2), width_ / 2, mm(8)), reportFont(17, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Tintaro"));
    text(QRectF(mm(22), mm(11), width_ / 2, mm(6)), reportFont(9), QColor(0xD4, 0xF0, 0xDA),
         Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("Report", "Tes Penglihatan Warna"));
    text(QRectF(width_ / 2, mm(3.2), width_ / 2 - mm(5), mm(8)), reportFont(10, true), Qt::white,
         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("TarvexLab Software"));
    text(QRectF(width_ / 2, mm(11), width_ / 2 - mm(5), mm(6)), reportFont(8.5), QColor(0xD4, 0xF0, 0xDA),
         Qt::AlignRight | Qt::AlignVCenter, document_.testName);
    // Content starts 7 mm below the header band.
    y_ = height + mm(7);
  }

  // Drawn at the top of each later page, with the title on the left and the test name on the right
  // of the same line.
  void continuationHeader() {
    text(QRectF(0, 0, width_, mm(5)), reportFont(8, true), kAccent, Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("Tintaro  \u00b7  ") + document_.title);
    text(QRectF(0, 0, width_, mm(5)), reportFont(8), kMuted, Qt::AlignRight | Qt::AlignVCenter,
         document_.testName);
    rule(mm(6), kAccent, mm(0.4));
    y_ = mm(10);
  }

  void footer() {
    // Always at the same height, in the space kept free below bottom_.
    const double top = bottom_ + mm(4);
    rule(top, kRule);
    const QRectF line(0, top + mm(1.2), width_, mm(5));
    text(line, reportFont(7.5), kMuted, Qt::AlignLeft | Qt::AlignVCenter, document_.footer);
    // pageCount_ is 0 in the counting pass, but nothing is drawn then, so that total never shows.
    text(line, reportFont(7.5), kMuted, Qt::AlignRight | Qt::AlignVCenter,
         QCoreApplication::translate("Report", "Halaman %1 dari %2").arg(page_).arg(pageCount_));
  }

  // --- blocks -------------------------------------------------------------------
  void titleBlock() {
    const QFont font = reportFont(14, true);
    // The title may wrap, and its measured height sets how far y_ moves.
    const double height = textHeight(font, width_, document_.title);
    text(QRectF(0, y_, width_, height), font, kInk, Qt::AlignHCenter | Qt::TextWordWrap, document_.title);
    y_ += height + mm(5);
  }

  void factsBox() {
    // Facts sit two to a row, so 4 facts make 2 rows and the box is 2 × 10.5 + 6 = 27 mm high; 5
    // facts would make 3 rows.
    const int rows = int((document_.facts.size() + 1) / 2);
    const double rowHeight = mm(10.5);
    const double padding = mm(3);
    const double height = rows * rowHeight + 2 * padding;
    fill(QRectF(0, y_, width_, height), kAccentPale);
    fill(QRectF(0, y_, mm(1.2), height), kAccent);
    const double column = (width_ - mm(8)) / 2;
    for (int i = 0; i < document_.facts.size(); ++i) {
      // Even indexes go in the left column and odd ones in the right, so fact 2 starts the second
      // row on the left.
      const double left = mm(6) + (i % 2) * column;
      const double top = y_ + padding + (i / 2) * rowHeight;
      text(QRectF(left, top, column - mm(4), mm(4)), reportFont(7.5, true), kMuted, Qt::AlignLeft | Qt::AlignTop,
           document_.facts[i].label.toUpper());
      text(QRectF(left, top + mm(4), column - mm(4), mm(5.5)), reportFont(10.5), kInk, Qt::AlignLeft | Qt::AlignTop,
           document_.facts[i].value);
    }
    y_ += height + mm(7);
  }

  void sectionHeading(const QString& heading, double keepWith) {
    const QFont font = reportFont(11, true);
    // keepWith reserves room for what follows, so a heading is never left alone at the foot of a
    // page: the verdict heading asks for 9 + 30 mm.
    need(mm(9) + keepWith);
    text(QRectF(0, y_, width_, mm(6)), font, kAccent, Qt::AlignLeft | Qt::AlignVCenter, heading);
    rule(y_ + mm(6.8), kAccent, mm(0.4));
    y_ += mm(9.5);
  }

  void paragraphs(const QStringList& paragraphs, const QFont& font, const QColor& colour) {
    const int flags = Qt::TextWordWrap | Qt::AlignJustify;
    for (const QString& paragraph : paragraphs) {
      // Measured at full width with the same flags used to draw it, so the height that decides the
      // page break matches the drawn text.
      const double height = textHeight(font, width_, paragraph, flags);
      need(height);
      text(QRectF(0, y_, width_, height), font, colour, flags, paragraph);
      y_ += height + mm(2.2);
    }
  }

  void emphasised(const QString& line, double points) {
    const QFont font = reportFont(points, true);
    // The text is 8 mm narrower than the band (5 mm left, 3 mm right), and the band is 5 mm taller
    // than the text.
    const double height = textHeight(font, width_ - mm(8), line) + mm(5);
    need(height);
    fill(QRectF(0, y_, width_, height), kAccentPale);
    fill(QRectF(0, y_, mm(1.2), height), kAccent);
    text(QRectF(mm(5), y_, width_ - mm(8), height), font, kAccent, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
         line);
    y_ += height + mm(3);
  }

  void verdictSection() {
    sectionHeading(QCoreApplication::translate("Report", "Hasil Tes"), mm(30));
    emphasised(document_.verdictHeading, 15);
    paragraphs(document_.explanation, reportFont(9.5), kInk);
    y_ += mm(4);
  }

  void kindSection() {
    // The whole section is left out when the record suggested no kind.
    if (document_.kindHeading.isEmpty()) return;
    sectionHeading(QCoreApplication::translate("Report", "Jenis Gangguan yang Disarankan"), mm(25));
    emphasised(document_.kindHeading, 11.5);
    paragraphs(document_.kindParagraphs, reportFont(9.5), kInk);
    y_ += mm(4);
  }

  // --- the table ----------------------------------------------------------------
  static constexpr double kNumberWidth = 11;   // mm
  static constexpr double kPictureWidth = 17;  // mm
  static constexpr double kRowHeight = 14.5;   // mm
  static constexpr double kPictureSize = 12.5; // mm

  QList<double> columnLefts() const {
    // The last column (the judgement) gets more room than the answers.
    const int count = int(document_.columns.size());
    // The width after the number and picture columns is shared out in units, with 1.7 units for
    // the last column: 178 mm of page leaves 150 mm, and 5 columns give 150 / 5.7 ≈ 26.3 mm each
    // and about 44.7 mm for the judgement.
    const double rest = width_ - mm(kNumberWidth + kPictureWidth);
    const double unit = rest / (count - 1 + 1.7);
    QList<double> lefts;
    double left = mm(kNumberWidth + kPictureWidth);
    for (int i = 0; i < count; ++i) {
      lefts << left;
      left += unit;
    }
    // lefts ends with the page width, so it has count + 1 entries and column i spans lefts[i] to
    // lefts[i + 1].
    lefts << width_;
    return lefts;
  }

  void tableHeader(const QList<double>& lefts) {
    const double height = mm(8);
    fill(QRectF(0, y_, width_, height), kAccent);
    const QFont font = reportFont(8.5, true);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    text(QRectF(0, y_, mm(kNumberWidth), height), font, Qt::white, flags, QCoreApplication::translate("Report", "No."));
    text(QRectF(mm(kNumberWidth), y_, mm(kPictureWidth), height), font, Qt::white, flags,
         QCoreApplication::translate("Report", "Gambar"));
    for (int i = 0; i < document_.columns.size(); ++i)
      text(QRectF(lefts[i], y_, lefts[i + 1] - lefts[i], height), font, Qt::white, flags, document_.columns[i]);
    y_ += height;
  }

  void tableRow(const ReportRow& row, int index, const QList<double>& lefts) {
    const double height = mm(kRowHeight);
    // Every second row, starting with the second, is striped.
    if (index % 2 == 1) fill(QRectF(0, y_, width_, height), kStripe);
    text(QRectF(0, y_, mm(kNumberWidth), height), reportFont(9.5, true), kInk, Qt::AlignCenter, row.number);
    // Pictures are drawn only in the drawing pass, and a null image leaves the cell empty.
    if (painter_ && !row.picture.isNull()) {
      const double side = mm(kPictureSize);
      // First shrunk to at most 160 pixels, then fitted into a 12.5 mm square (about 148 pixels at
      // 300 dpi) and centred in the picture column.
      const QImage small = row.picture.scaled(kThumbnailPixels, kThumbnailPixels, Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation);
      const QSizeF size = QSizeF(small.size()).scaled(side, side, Qt::KeepAspectRatio);
      const QPointF corner(mm(kNumberWidth) + (mm(kPictureWidth) - size.width()) / 2, y_ + (height - size.height()) / 2);
      painter_->drawImage(QRectF(corner, size), small);
    }
    // Cells beyond the column count are ignored, and missing cells leave their columns blank.
    for (int i = 0; i < row.cells.size() && i < document_.columns.size(); ++i) {
      // Only the last column shows the mark: a tick in kGood, a cross in kBad, or muted text when
      // unmarked.
      const bool judgement = i == document_.columns.size() - 1;
      QColor colour = kInk;
      QString cell = row.cells[i];
      if (judgement && row.mark == RowMark::Good) colour = kGood, cell = QStringLiteral("\u2713 ") + cell;
      if (judgement && row.mark == RowMark::Bad) colour = kBad, cell = QStringLiteral("\u2717 ") + cell;
      if (judgement && row.mark == RowMark::None) colour = kMuted;
      // The first column, the answer given, is larger and bold.
      const QFont font = reportFont(i == 0 ? 10 : 9, i == 0);
      text(QRectF(lefts[i] + mm(1), y_, lefts[i + 1] - lefts[i] - mm(2), height), font, colour,
           Qt::AlignCenter | Qt::TextWordWrap, cell);
    }
    // The rule sits inside the row's lower edge, so rows stay exactly kRowHeight apart.
    rule(y_ + height - mm(0.15), kRule, mm(0.15));
    y_ += height;
  }

  void table() {
    if (document_.rows.isEmpty()) return;
    // Keeps the heading with room for the table header and three rows: 9 + 8 + 3 × 14.5 = 60.5 mm.
    sectionHeading(document_.tableTitle, mm(8 + 3 * kRowHeight));
    const QList<double> lefts = columnLefts();
    tableHeader(lefts);
    for (int i = 0; i < document_.rows.size(); ++i) {
      // Checked here rather than through need(), so that the break can be followed by the table
      // header again.
      if (y_ + mm(kRowHeight) > bottom_) {
        // Asking for a whole page's height never fits once y_ is past 0, so this always breaks the
        // page.
        need(bottom_);  // a new page, with the table's header again
        tableHeader(lefts);
      }
      tableRow(document_.rows[i], i, lefts);
    }
    y_ += mm(6);
  }

  void closingNote() {
    // The note is italic and muted, and like any paragraph it moves whole to the next page if it
    // does not fit.
    if (!document_.note.isEmpty()) paragraphs({document_.note}, reportFont(8.5, false, true), kMuted);
    // Room for the examiner to sign, as on a paper form.
    need(mm(26));
    y_ += mm(8);
    const double column = width_ / 2;
    // Two signature blocks side by side, each line inset 10 mm from both sides of its half.
    for (int i = 0; i < 2; ++i) {
      const double left = i * column + mm(10);
      const double lineWidth = column - mm(20);
      fill(QRectF(left, y_ + mm(12), lineWidth, mm(0.25)), kInk);
      text(QRectF(left, y_ + mm(13), lineWidth, mm(5)), reportFont(8.5), kMuted, Qt::AlignHCenter,
           i == 0 ? QCoreApplication::translate("Report", "Peserta tes")
                  : QCoreApplication::translate("Report", "Pemeriksa"));
    }
    y_ += mm(18);
  }

  QPdfWriter& writer_;
  QPainter* painter_;
  const ReportDocument& document_;
  int pageCount_;
  double width_ = 0;
  double bottom_ = 0;
  double y_ = 0;
  // Pages count from 1, as the footer numbers them.
  int page_ = 1;
};

void setUpWriter(QPdfWriter& writer, const ReportDocument& document) {
  writer.setResolution(kDpi);
  // Margins are 16 mm left, 14 mm top, 16 mm right and 12 mm bottom, which leaves a paint area 178
  // mm wide.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(16, 14, 16, 12),
                                   QPageLayout::Millimeter));
  writer.setTitle(document.title);
  writer.setCreator(QStringLiteral("Tintaro"));
}

// Pages are counted in a first pass that draws nothing, so that every footer can say
// "Halaman 1 dari 3".
int countPages(const ReportDocument& document) {
  // The buffer receives a throwaway PDF, and only the page count is kept.
  QBuffer scratch;
  scratch.open(QIODevice::WriteOnly);
  QPdfWriter measure(&scratch);
  setUpWriter(measure, document);
  PageFlow flow(measure, nullptr, document, 0);
  flow.run();
  return flow.pageCount();
}

}  // namespace

QString writeReportPdf(const ReportDocument& document, const QString& path) {
  // Counted before the target is opened, so the counting pass never touches it.
  const int pageCount = countPages(document);
  // Written beside the target and put in its place at the end, so a failed report
  // never leaves half a file where an earlier one was.
  QSaveFile file(path);
  // If opening fails, the function returns at once and nothing at path changes.
  if (!file.open(QIODevice::WriteOnly))
    return QCoreApplication::translate("Report", "%1: cannot be written (%2)").arg(path, file.errorString());
  {
    QPdfWriter writer(&file);
    setUpWriter(writer, document);
    QPainter painter;
    // Returning here drops the uncommitted QSaveFile, which leaves any earlier file at path
    // untouched.
    if (!painter.begin(&writer))
      return QCoreApplication::translate("Report", "%1: cannot be written (the PDF writer did not start)").arg(path);
    PageFlow(writer, &painter, document, pageCount).run();
    painter.end();
  }
  // Only now does the new file replace the target; an empty return means success.
  if (!file.commit())
    return QCoreApplication::translate("Report", "%1: cannot be written (%2)").arg(path, file.errorString());
  return {};
}

}  // namespace tintaro::report
