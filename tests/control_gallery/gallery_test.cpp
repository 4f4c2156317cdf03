// The control gallery loads, every control in it paints, and input on the window
// reaches the buttons and their events reach the log.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <set>

#include "controls/tombol/tombol.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "platform/forms/forms.h"
#include "tools/control-gallery/control_gallery.h"
#include "tools/control-gallery/gallery_definition.h"

namespace {

int distinctColours(const gdi::Surface& image) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.at(x, y));
  return int(colours.size());
}

class Gallery : public testing::Test {
 protected:
  forms::Runtime runtime;
  gallery::ControlGallery gallery{runtime};
};

// A screen reader names each button by what it shows: never a key mark, never the
// bare shape number the skinned buttons show.
TEST_F(Gallery, EveryButtonHasANameAScreenReaderCanSay) {
  gallery.show();
  std::set<QString> names;
  for (forms::Control* c : gallery.window().controls()) {
    auto* host = dynamic_cast<forms::UserControlHost*>(c);
    if (!host || host->kind() == QLatin1String("XPFrame")) continue;
    const QString name = QAccessible::queryAccessibleInterface(host->widget())->text(QAccessible::Name);
    SCOPED_TRACE(c->displayName().toStdString() + " is read as \"" + name.toStdString() + "\"");
    EXPECT_FALSE(name.contains(QLatin1Char('&')));
    bool number = false;
    name.toInt(&number);
    EXPECT_FALSE(name.trimmed().isEmpty() || number);
    if (host->kind() == QLatin1String("TombolTarvex")) {
      EXPECT_TRUE(names.insert(name).second) << "named twice";
    }
  }
}

TEST_F(Gallery, LoadsAndEveryControlPaints) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("gallery.png"));
  ASSERT_EQ(gallery.screenshot(path), QString());
  const QImage shot(path);
  EXPECT_EQ(shot.size(), gallery.window().widget()->size());

  int tarvex = 0, tombol = 0;
  for (forms::Control* c : gallery.window().controls()) {
    auto* host = dynamic_cast<forms::UserControlHost*>(c);
    if (!host) continue;
    const forms::ControlSurface& s = host->control().surface();
    SCOPED_TRACE(c->displayName().toStdString());
    EXPECT_EQ(QSize(s.image().width(), s.image().height()), host->widget()->size());
    if (auto* b = host->as<tombol::Tombol>()) {
      ++tombol;
      // Drawn since it was shown, with its own caption, at its size.
      EXPECT_TRUE(b->state().canRedraw);
      EXPECT_EQ(b->state().lastCaption, b->caption());
      EXPECT_EQ(b->layout().height, s.image().height());
      if (b->buttonType() != 10) {  // type 10 shows no caption
        EXPECT_GE(distinctColours(s.image()), 2);
      }
    } else if (host->as<tombol_tarvex::TombolTarvex>()) {
      ++tarvex;
      EXPECT_GE(distinctColours(s.image()), 2);
    }
  }
  EXPECT_EQ(tarvex, gallery::kTarvexShapes * gallery::kTarvexStyles);
  EXPECT_EQ(tombol, gallery::kTombolTypes * gallery::kTombolSchemes + gallery::kTombolExtraCount);
}

TEST_F(Gallery, ClicksAndKeysReachTheLog) {
  gallery.show();
  QCoreApplication::processEvents();
  QWidget* first = gallery.window().userControl(QString::fromLatin1(gallery::kTombolButtons), 0).widget();
  QWidget* second = gallery.window().userControl(QString::fromLatin1(gallery::kTombolButtons), 1).widget();
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(gallery.log().contains(QStringLiteral("Tombol(0): Click"))) << gallery.log().join(u'\n').toStdString();

  // The right arrow moves the focus on to the next button without a click.
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Right);
  EXPECT_TRUE(second->hasFocus());
  EXPECT_EQ(gallery.log().count(QStringLiteral("Tombol(0): Click")), 1);
  // Space clicks the button that has the focus.
  QTest::keyClick(second, Qt::Key_Space);
  EXPECT_TRUE(gallery.log().contains(QStringLiteral("Tombol(1): Click")));
}

// The hover timer notices within a few milliseconds that the mouse has gone on to the
// neighbouring button, though no move reaches the first one again.
TEST_F(Gallery, HoverEndsWhenTheMouseMovesToTheNeighbour) {
  gallery.show();
  QCoreApplication::processEvents();
  QWidget* first = gallery.window().userControl(QString::fromLatin1(gallery::kTombolButtons), 0).widget();
  QWidget* second = gallery.window().userControl(QString::fromLatin1(gallery::kTombolButtons), 1).widget();
  QTest::mouseMove(first, QPoint(10, 10));
  QCoreApplication::processEvents();
  ASSERT_TRUE(gallery.log().contains(QStringLiteral("Tombol(0): MouseOver"))) << gallery.log().join(u'\n').toStdString();
  QTest::mouseMove(second, QPoint(10, 10));
  QElapsedTimer clock;
  clock.start();
  while (!gallery.log().contains(QStringLiteral("Tombol(0): MouseOut")) && clock.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  EXPECT_TRUE(gallery.log().contains(QStringLiteral("Tombol(0): MouseOut"))) << gallery.log().join(u'\n').toStdString();
  EXPECT_TRUE(gallery.log().contains(QStringLiteral("Tombol(1): MouseOver")));
}

TEST_F(Gallery, DoubleClickOnTombolIsTwoClicks) {
  gallery.show();
  QCoreApplication::processEvents();
  QWidget* button = gallery.window().userControl(QString::fromLatin1(gallery::kTombolButtons), 2).widget();
  // As the platform delivers a double click: press, release, double click, release.
  const QPoint at(10, 10);
  QTest::mousePress(button, Qt::LeftButton, {}, at);
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), button->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(button, &twice);
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  EXPECT_EQ(gallery.log().count(QStringLiteral("Tombol(2): Click")), 2) << gallery.log().join(u'\n').toStdString();
  // The mouse is free again: the next button gets its own click.
  EXPECT_EQ(runtime.mouse().captureHolder(), nullptr);
  QWidget* next = gallery.window().userControl(QString::fromLatin1(gallery::kTombolButtons), 3).widget();
  QTest::mouseClick(next, Qt::LeftButton, {}, at);
  EXPECT_TRUE(gallery.log().contains(QStringLiteral("Tombol(3): Click")));
}

TEST_F(Gallery, AccessKeyClicksTheButtonWithAlt) {
  gallery.show();
  QCoreApplication::processEvents();
  auto& host = gallery.window().userControl(QString::fromLatin1(gallery::kTombolExtras), 0);
  host.as<tombol::Tombol>()->setCaption(QStringLiteral("&Gambar kiri"));
  QWidget* top = gallery.window().widget();
  top->activateWindow();
  QTest::keyClick(top, Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(gallery.log().contains(QStringLiteral("Extra(0): Click"))) << gallery.log().join(u'\n').toStdString();
}

TEST_F(Gallery, CheckBoxExtraTogglesOnEachClick) {
  gallery.show();
  QCoreApplication::processEvents();
  auto& host = gallery.window().userControl(QString::fromLatin1(gallery::kTombolExtras), 4);
  auto* box = host.as<tombol::Tombol>();
  ASSERT_TRUE(box && box->checkBoxBehaviour());
  QTest::mouseClick(host.widget(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_TRUE(box->value());
  EXPECT_EQ(box->state().lastState, tombol::kStatePressed);
  QTest::mouseClick(host.widget(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(box->value());
}

}  // namespace
