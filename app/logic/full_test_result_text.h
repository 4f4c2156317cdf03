#pragma once
// The text of the result window: the verdict's explanation, then the paragraph of
// the kind of deficiency the answers suggest.

#include <QString>

#include "app/logic/deficiency_kind.h"
#include "app/logic/full_test_verdict.h"

namespace tintaro {

// The explanation's paragraphs and the kind's paragraph, joined by CR LF alike,
// with no line break after the last.
QString fullTestResultText(FullTestVerdict verdict, DeficiencyKind kind);

}  // namespace tintaro
