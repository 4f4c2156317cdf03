// Window definitions from arbitrary text. The reader either accepts a definition or
// rejects it with a DefinitionError; whatever it accepts, the writer must put back
// into text that the reader accepts again and that writes out the same way.
#include <QString>

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "platform/forms/definition/definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString window = QStringLiteral("Form1");
  forms::WindowDefinition definition;
  try {
    definition = forms::parseWindowDefinition(window, text);
  } catch (const forms::DefinitionError&) {
    return 0;
  }

  QString written;
  try {
    written = forms::writeWindowDefinition(definition);
  } catch (const forms::DefinitionError& e) {
    FUZZ_CHECK(!"an accepted definition cannot be written back");
  }
  try {
    const forms::WindowDefinition again = forms::parseWindowDefinition(window, written);
    FUZZ_CHECK(forms::writeWindowDefinition(again) == written);
    FUZZ_CHECK(again.controls.size() == definition.controls.size());
  } catch (const forms::DefinitionError& e) {
    std::fprintf(stderr, "%s\n--- written ---\n%s\n", e.what(), written.toUtf8().constData());
    FUZZ_CHECK(!"the written definition is not read back");
  }
  return 0;
}
