/*
 * Joins the verdict's explanation and the deficiency paragraph with one CR LF, the same break used
 * inside each.
 */
#include "app/logic/full_test_result_text.h"

namespace tintaro {

QString fullTestResultText(FullTestVerdict verdict, DeficiencyKind kind) {
  return fullTestExplanation(verdict) + QStringLiteral("\r\n") + deficiencyParagraph(kind);
}

}  // namespace tintaro
