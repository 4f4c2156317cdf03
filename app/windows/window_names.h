#pragma once
// The names of the program's windows, as their definitions and the runtime know them.

#include <QString>
#include <QStringList>

namespace tintaro::windows {

inline const QString kMainMenu = QStringLiteral("Form1");
inline const QString kFullTest = QStringLiteral("Form2");
inline const QString kCatalogue = QStringLiteral("Form3");
inline const QString kShapesTest = QStringLiteral("Form4");
inline const QString kAbout = QStringLiteral("Form5");
inline const QString kShortTest = QStringLiteral("Form6");
inline const QString kTestimonials = QStringLiteral("Form7");
inline const QString kFullTestResult = QStringLiteral("Form8");

inline const QStringList kWindowNames = {kMainMenu, kFullTest, kCatalogue, kShapesTest,
                                          kAbout,    kShortTest, kTestimonials, kFullTestResult};

// The window's name as the program spells it, for a name given in any case ("form2");
// empty when there is no such window.
inline QString knownWindowName(const QString& name) {
  for (const QString& known : kWindowNames)
    if (known.compare(name, Qt::CaseInsensitive) == 0) return known;
  return {};
}

}  // namespace tintaro::windows
