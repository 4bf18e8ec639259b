// What the painting tests share: the fonts they need and a look at the
// pixels drawn.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "platform/paint/PainterCanvas.h"

namespace lhp::test {

// Painting tests fail, not skip, without the faces the program's fonts map to.
class WithMappedFonts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MissingMappedFonts().isEmpty())
            << "fonts not installed: " << MissingMappedFonts().join(QStringLiteral(", ")).toStdString()
            << " (package fonts-liberation, installed by scripts/setup)";
    }
};

inline bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The smallest rectangle holding every dark pixel of `area`; null when none.
inline QRect DarkBounds(const QImage& image, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (IsDark(image.pixel(x, y)))
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

}  // namespace lhp::test
