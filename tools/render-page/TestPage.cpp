// The built-in test page: Arial 8 to 18, Courier New 10 with a row of
// character cells, a turned caption in a header frame, a caption across a
// rule, rules of 0.3, 0.6 and 0.9 mm and a dotted 1-pixel rule, all inside a
// frame that fits the preview page and the PDF printer's printable area.
#include "tools/render-page/TestPage.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Canvas.h"

namespace {

class Layout {
public:
    explicit Layout(lhp::Canvas& canvas) : ppi_(canvas.PixelsPerInch()) {}
    int In(double inches) const { return static_cast<int>(std::lround(inches * ppi_)); }
    int Mm(double mm) const { return std::max(1, static_cast<int>(std::lround(mm / 25.4 * ppi_))); }

private:
    int ppi_;
};

void SetFont(lhp::Canvas& canvas, const char* name, int size, bool bold = false)
{
    canvas.font = lhp::CanvasFont{};
    canvas.font.name = QLatin1String(name);
    canvas.font.size = size;
    canvas.font.bold = bold;
    canvas.font.charset = 238;
}

void Line(lhp::Canvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

}  // namespace

void PaintTestPage(lhp::Canvas& canvas)
{
    const Layout at(canvas);
    const QString sample = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy 0123456789");

    canvas.pen = lhp::CanvasPen{};
    canvas.brush = lhp::CanvasBrush{};
    canvas.brush.clear = true;
    canvas.Rectangle(QRect(QPoint(at.In(0.3), at.In(0.3)), QPoint(at.In(7.5), at.In(10.9))));
    canvas.brush.clear = false;

    SetFont(canvas, "Arial", 14, true);
    canvas.TextOut(at.In(0.5), at.In(0.45), QString::fromUtf8("Zkušební stránka"));

    double y = 1.0;
    for (int size : {8, 10, 12, 14, 18}) {
        SetFont(canvas, "Arial", size);
        canvas.TextOut(at.In(0.5), at.In(y), QStringLiteral("Arial %1: ").arg(size) + sample);
        y += size / 72.0 * 1.6;
    }

    // Courier New 10, the tables' font, over a row of its character cells.
    y += 0.2;
    SetFont(canvas, "Courier New", 10);
    const QString cells = QString::fromUtf8("Courier New 10: ŽŠČŘĎŤŇ žščřďťň 0123456789");
    const int x0 = at.In(0.5);
    const int cell = canvas.TextWidth(QStringLiteral("0"));
    canvas.TextOut(x0, at.In(y), cells);
    for (int i = 0; i <= cells.size(); ++i)
        Line(canvas, x0 + i * cell, at.In(y) - at.In(0.05), x0 + i * cell, at.In(y));

    // A header frame with a turned caption reading upwards, and a caption
    // written across a rule (its cell hides the rule between the glyphs).
    y += 0.5;
    const QRect frame(QPoint(at.In(0.5), at.In(y)), QPoint(at.In(1.0), at.In(y + 1.6)));
    canvas.Rectangle(frame);
    SetFont(canvas, "Arial", 10);
    canvas.TextOutTurned(frame.left() + at.In(0.1), frame.bottom() - at.In(0.1), QStringLiteral("Kategorie"), 900);
    const int ruleY = at.In(y + 0.8);
    Line(canvas, at.In(1.5), ruleY, at.In(6.5), ruleY);
    canvas.TextOut(at.In(2.0), ruleY - canvas.TextHeight(QStringLiteral("P")) / 2,
                   QString::fromUtf8("Popisek přes čáru"));

    // Rules of the tables' widths and the dotted 1-pixel rule.
    y += 2.0;
    SetFont(canvas, "Arial", 10);
    struct Rule {
        const char* label;
        double mm;
        lhp::PenStyle style;
    };
    const Rule rules[] = {
        {"0,3 mm", 0.3, lhp::PenStyle::Solid},
        {"0,6 mm", 0.6, lhp::PenStyle::Solid},
        {"0,9 mm", 0.9, lhp::PenStyle::Solid},
        {"1 bod, tečkovaná", 0.0, lhp::PenStyle::Dot},
    };
    for (const Rule& rule : rules) {
        canvas.TextOut(at.In(0.5), at.In(y), QString::fromUtf8(rule.label));
        canvas.pen.width = rule.mm > 0 ? at.Mm(rule.mm) : 1;
        canvas.pen.style = rule.style;
        const int middle = at.In(y) + canvas.TextHeight(QStringLiteral("0")) / 2;
        Line(canvas, at.In(2.0), middle, at.In(6.5), middle);
        canvas.pen = lhp::CanvasPen{};
        y += 0.4;
    }

    // A polyline and a filled, outlined box.
    y += 0.2;
    canvas.pen.width = at.Mm(0.3);
    canvas.Polyline({QPoint(at.In(0.5), at.In(y + 0.8)), QPoint(at.In(1.5), at.In(y)), QPoint(at.In(2.5), at.In(y + 0.8)),
                     QPoint(at.In(3.5), at.In(y))});
    canvas.pen = lhp::CanvasPen{};
    canvas.brush.color = 0xD0D0D0;
    canvas.Rectangle(QRect(QPoint(at.In(4.5), at.In(y)), QPoint(at.In(6.5), at.In(y + 0.8))));
    canvas.TextOut(at.In(4.7), at.In(y + 0.3), QString::fromUtf8("Šedá výplň"));
    canvas.brush = lhp::CanvasBrush{};
}
