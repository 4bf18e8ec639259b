// The reports' tests read RTF through the platform's reader.
#pragma once

#include "platform/office/RtfReader.h"

namespace lhp::test {

using lhp::office::ReadRtf;
using lhp::office::ReadRtfFile;
using lhp::office::RtfContent;
using lhp::office::RtfFont;

}  // namespace lhp::test
