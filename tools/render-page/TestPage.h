// The render tool's built-in test page: every font, pen and text placement
// the tables and reports use, laid out in inches from the top-left corner
// of whatever canvas it is drawn on.
#pragma once

namespace lhp {
class Canvas;
}

void PaintTestPage(lhp::Canvas& canvas);
