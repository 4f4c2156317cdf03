#pragma once
// The verdict of the full test and the texts that present it: the heading and
// explanation of the result window and the one-line message.

#include <QString>

#include <cstdint>

namespace tintaro {

enum class FullTestVerdict { Total, Partial, Normal };

// Tested in this order: a plate 1 that was not read means total colour blindness
// whatever the count; then 16 or fewer correct scored plates is partial, 17 or more
// (at most three mistakes out of twenty) is normal.
FullTestVerdict decideFullTestVerdict(bool firstPlateRead, std::int16_t correctCount);

// The highest count that is still partial.
inline constexpr std::int16_t kHighestPartialCount = 16;

QString fullTestHeading(FullTestVerdict verdict);
QString fullTestMessage(FullTestVerdict verdict);
// The explanation's paragraphs joined by CR LF, with no line break after the last.
QString fullTestExplanation(FullTestVerdict verdict);

}  // namespace tintaro
