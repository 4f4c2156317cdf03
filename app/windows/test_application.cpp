/*
 * Builds the application. prepareRuntime registers the window definitions, control kinds, picture
 * provider, title and icon on the runtime. TestApplication then constructs one object per window,
 * and each wires its window's handlers in its constructor. Shared pieces (the picture catalogue,
 * the test recorder and the result window) are built first and passed by reference to the windows
 * that use them.
 */
#include "app/windows/test_application.h"

#include <QFile>

#include "app/logic/maker_texts.h"
#include "plates/store/app_pictures.h"
#include "app/windows/definition_translation.h"
#include "app/windows/program_pictures.h"
#include "app/windows/window_names.h"
#include "controls/tombol_tarvex/tombol_tarvex.h"
#include "controls/xpframe/xp_frame.h"
#include "platform/forms/runtime/runtime.h"
#include "platform/forms/window/window.h"

// The window definitions are compiled into the library as a Qt resource; a static
// library has to ask for its resources to be registered.
static void registerWindowDefinitions() { Q_INIT_RESOURCE(window_definitions); }

namespace tintaro::windows {

void prepareRuntime(forms::Runtime& runtime) {
  registerWindowDefinitions();
  // The definitions in the language the program speaks (translation.h chooses it).
  runtime.definitions().setSource([](const QString& name) {
    // A window with no definition resource gives an empty string rather than an error.
    QFile file(QStringLiteral(":/windows/%1.window").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return translatedDefinition(name, QString::fromUtf8(file.readAll()));
  });
  runtime.controlKinds().add(QStringLiteral("XPFrame"), [] { return std::make_unique<xpframe::XPFrame>(); });
  runtime.controlKinds().add(QStringLiteral("TombolTarvex"),
                              [] { return std::make_unique<tombol_tarvex::TombolTarvex>(); });
  runtime.pictures().setProvider(programPicture);
  runtime.program().setTitle(maker::applicationTitle());
  runtime.program().setIcon(programIcon());
}

TestApplication::TestApplication(forms::Runtime& runtime)
    : runtime_((prepareRuntime(runtime), runtime)),
      catalogue_(runtime),
      recorder_(runtime),
      menu_(runtime),
      result_(runtime),
      fullTest_(runtime, catalogue_, result_, recorder_),
      shapesTest_(runtime, catalogue_, recorder_),
      shortTest_(runtime, catalogue_),
      about_(runtime),
      testimonials_(runtime),
      escapeAsKeluar_(runtime, {kFullTest, kShapesTest, kAbout, kShortTest, kTestimonials, kFullTestResult}),
      screenReaderNames_(runtime) {}

void TestApplication::start() { menu_.window().show(); }

}  // namespace tintaro::windows
