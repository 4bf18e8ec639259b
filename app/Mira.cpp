// The page measure, the turned page, the text and pen helpers.
#include "app/Mira.h"

#include <cmath>
#include <numbers>

#include "platform/NumberFormat.h"

namespace {

// Halves go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
int Round(long double v)
{
    return static_cast<int>(lhp::RoundHalfEven(v));
}

// The page picture's size uses this fixed resolution whatever the device.
constexpr int kScreenPpi = 96;

}  // namespace

void TMira::NastavMiru(lhp::Canvas& canvas)
{
    KoefSirky = canvas.TextWidth(QStringLiteral("0"));
    // Absolute value, so a font height given as negative still yields a positive row height.
    KoefVysky = std::abs(canvas.FontPixelHeight());
    PPI = canvas.PixelsPerInch();
    AbsCastSirky = 0;
    AbsCastVysky = 0;
}

void TMira::NastavOkraj(lhp::Canvas&, double levy, double horni)
{
    // Inches times the device's resolution: PPI 600 and 0.5 inch give 300 px.
    LOkraj = Round(static_cast<long double>(PPI) * levy);
    HOkraj = Round(static_cast<long double>(PPI) * horni);
}

int TMira::Px(double x) const
{
    // Rounded once, after the offset and margin are added: PPI 96, x 1.25 and a 48 px margin give
    // 120 + 48 = 168.
    return Round(static_cast<long double>(PPI) * x + AbsCastSirky + LOkraj);
}

int TMira::Py(double y) const
{
    return Round(static_cast<long double>(PPI) * y + AbsCastVysky + HOkraj);
}

int TMira::Rx(double x) const
{
    // Columns times the width of "0": 3 columns of 7.5 px with no offset or margin give 22.5,
    // rounded to 22.
    return Round(static_cast<long double>(x) * KoefSirky + AbsCastSirky + LOkraj);
}

int TMira::Ry(double y) const
{
    return Round(static_cast<long double>(y) * KoefVysky + AbsCastVysky + HOkraj);
}

int TMira::MPx(double delka) const
{
    // Lengths leave out the offset and margin, so widths do not move with them.
    return Round(static_cast<long double>(PPI) * delka);
}

int TMira::MPy(double delka) const
{
    return Round(static_cast<long double>(PPI) * delka);
}

int TMira::MRx(double delka) const
{
    return Round(static_cast<long double>(delka) * KoefSirky);
}

int TMira::MRy(double delka) const
{
    return Round(static_cast<long double>(delka) * KoefVysky);
}

TPrepinaceMeritka& PrepinaceMeritka()
{
    static TPrepinaceMeritka prepinace;
    return prepinace;
}

void TOMira::Meritko(lhp::Canvas& canvas)
{
    const TPrepinaceMeritka& p = PrepinaceMeritka();
    if (!p.Meritko)
        return;
    // Only the pen's width and style are put back at the end.
    const lhp::CanvasPen saved = canvas.pen;
    canvas.pen.width = 1;
    canvas.pen.style = lhp::PenStyle::Solid;
    // The grid starts at the page corner, and the margins stay zero after it.
    NastavOkraj(canvas, 0, 0);
    auto line = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    if (!p.CBZnaky) {
        // Solid inch grid, 9 inches wide and 12 high.
        for (int i = 0; i <= 9; ++i)
            line(Px(i), Py(0), Px(i), Py(12));
        for (int i = 0; i <= 12; ++i)
            line(Px(0), Py(i), Px(9), Py(i));
        if (p.CBPalce) {
            canvas.pen.style = lhp::PenStyle::Dot;
            // Dotted lines at each tenth of an inch between the whole-inch lines.
            for (int i = 0; i <= 9; ++i)
                for (int k = 1; k <= 9; ++k)
                    line(Px(i + k / 10.0), Py(0), Px(i + k / 10.0), Py(12));
            for (int i = 0; i <= 12; ++i)
                for (int k = 1; k <= 9; ++k)
                    line(Px(0), Py(i + k / 10.0), Px(12), Py(i + k / 10.0));
            canvas.pen.style = lhp::PenStyle::Solid;
        }
    } else {
        // A grid of 120 by 120 character cells, with every tenth line solid and the rest dotted.
        for (int i = 0; i <= 120; ++i) {
            canvas.pen.style = i % 10 == 0 ? lhp::PenStyle::Solid : lhp::PenStyle::Dot;
            line(Rx(i), Ry(0), Rx(i), Ry(120));
        }
        for (int i = 1; i <= 120; ++i) {
            canvas.pen.style = i % 10 == 0 ? lhp::PenStyle::Solid : lhp::PenStyle::Dot;
            line(Rx(0), Ry(i), Rx(120), Ry(i));
        }
    }
    canvas.pen.style = lhp::PenStyle::Solid;
    // Column digits 1 to 100 along the top row, each the last digit of its column number.
    for (int i = 1; i <= 100; ++i)
        canvas.TextOut(Rx(i), Ry(0), QString::number(i % 10));
    QString pravitko;
    for (int n = 1; n <= 10; ++n)
        pravitko += QStringLiteral("%1").arg(n, 10);
    pravitko.replace(QLatin1Char(' '), QLatin1Char('_'));
    canvas.TextOut(Rx(1), Ry(1), pravitko);
    // Row numbers 0 to 79 down the left edge.
    for (int i = 0; i <= 79; ++i)
        canvas.TextOut(Rx(0), Ry(i), QString::number(i));
    canvas.pen.width = saved.width;
    canvas.pen.style = saved.style;
}

TRCanvas::TRCanvas(lhp::Canvas& canvas, double angle, TRPoint centerIn, TRPoint centerOut)
    : FAngleRotatePage(angle)
    , FCenterRotatePageIn(centerIn)
    , FCenterRotatePageOut(centerOut)
    , FCanvas(&canvas)
{
}

TRCanvas::TRCanvas(lhp::Canvas& canvas)
    : TRCanvas(canvas, 0, TRPoint{}, TRPoint{})
{
}

void TRCanvas::OtocBod(TRPoint in, TRPoint& out) const
{
    // Turns about the input centre and moves to the output centre; with both centres at 0 and
    // angle π/2, the point (1, 0) lands at (0, -1).
    const double a = FAngleRotatePage;
    const double dx = in.x - FCenterRotatePageIn.x;
    const double dy = in.y - FCenterRotatePageIn.y;
    out.x = dx * std::cos(a) + dy * std::sin(a) + FCenterRotatePageOut.x;
    out.y = -dx * std::sin(a) + dy * std::cos(a) + FCenterRotatePageOut.y;
}

QPoint TRCanvas::Turned(int x, int y) const
{
    TRPoint out;
    OtocBod(TRPoint{static_cast<double>(x), static_cast<double>(y)}, out);
    return QPoint(Round(out.x), Round(out.y));
}

void TRCanvas::MoveTo(int x, int y)
{
    const QPoint p = Turned(x, y);
    FCanvas->MoveTo(p.x(), p.y());
}

void TRCanvas::LineTo(int x, int y)
{
    const QPoint p = Turned(x, y);
    FCanvas->LineTo(p.x(), p.y());
}

void TRCanvas::PolyLine(const std::vector<QPoint>& points)
{
    std::vector<QPoint> turned;
    turned.reserve(points.size());
    for (const QPoint& p : points)
        turned.push_back(Turned(p.x(), p.y()));
    // All points are turned first, then drawn in one call.
    FCanvas->Polyline(turned);
}

void TRCanvas::TextOut(int x, int y, const QString& text)
{
    const QPoint p = Turned(x, y);
    TextOutOtoceny(*FCanvas, p.x(), p.y(), text, EscapementOfAngle(FAngleRotatePage));
}

int EscapementOfAngle(double angle)
{
    // In double: a page turned by a whole 2π (as a double) is not turned.
    const double turns = angle / (2 * std::numbers::pi);
    // Fractional part of the turn, moved into [0, 1): angle -π/2 gives -0.25, then 0.75, which is
    // escapement 2700.
    double f = turns - std::trunc(turns);
    if (f < 0)
        f += 1;
    // A fraction just under 1 rounds to 3600, the top of the range.
    return Round(static_cast<long double>(f) * 3600);
}

namespace {

// Width, precision and left-justification of a mask such as "8.2" or "-5".
struct Maska {
    bool vlevo = false;
    int sirka = 0;
    int presnost = -1;
};

// Reads an optional '-', the width digits, then '.' and precision digits; the rest is ignored. For
// example, "8.2" gives width 8 and precision 2, and "-5" gives left-justified, width 5 and
// precision -1 (none).
Maska CtiMasku(const QString& mask)
{
    Maska m;
    int i = 0;
    if (i < mask.size() && mask[i] == QLatin1Char('-')) {
        m.vlevo = true;
        ++i;
    }
    while (i < mask.size() && mask[i].isDigit())
        m.sirka = m.sirka * 10 + mask[i++].digitValue();
    if (i < mask.size() && mask[i] == QLatin1Char('.')) {
        ++i;
        m.presnost = 0;
        while (i < mask.size() && mask[i].isDigit())
            m.presnost = m.presnost * 10 + mask[i++].digitValue();
    }
    return m;
}

QString Zarovnej(const Maska& m, const QString& text)
{
    // Text wider than the mask is left whole, never cut.
    if (text.size() >= m.sirka)
        return text;
    const QString mezery(m.sirka - text.size(), QLatin1Char(' '));
    return m.vlevo ? text + mezery : mezery + text;
}

}  // namespace

QString FormatMaskD(const QString& mask, int value)
{
    const Maska m = CtiMasku(mask);
    // Widened before `abs`, so the smallest int still has a positive magnitude.
    QString digits = QString::number(std::abs(static_cast<long long>(value)));
    // Precision is the least number of digits, with the sign outside the zeros: mask "5.3" and -7
    // give " -007".
    if (m.presnost > digits.size())
        digits = QString(m.presnost - digits.size(), QLatin1Char('0')) + digits;
    return Zarovnej(m, value < 0 ? QLatin1Char('-') + digits : digits);
}

QString FormatMaskF(const QString& mask, double value)
{
    const Maska m = CtiMasku(mask);
    // Two decimals when the mask has no precision: "8" and 3.14159 give "    3.14".
    return Zarovnej(m, lhp::FormatFixed(value, m.presnost < 0 ? 2 : m.presnost));
}

void TextOutVpravo(lhp::Canvas& canvas, int x, int y, const QString& text)
{
    // The text ends at x.
    canvas.TextOut(x - canvas.TextWidth(text), y, text);
}

void TextOutCeleVpravo(lhp::Canvas& canvas, int x, int y, const QString& mask, int value)
{
    TextOutVpravo(canvas, x, y, FormatMaskD(mask, value));
}

void TextOutRealVpravo(lhp::Canvas& canvas, int x, int y, const QString& mask, double value)
{
    TextOutVpravo(canvas, x, y, FormatMaskF(mask, value));
}

void TextOutNaStred(lhp::Canvas& canvas, int x, int y, const QString& text)
{
    // Trimmed before measuring, so padding from a mask does not shift the centre.
    const QString t = text.trimmed();
    canvas.TextOut(x - canvas.TextWidth(t) / 2, y, t);
}

void TextOutCeleNaStred(lhp::Canvas& canvas, int x, int y, const QString& mask, int value)
{
    TextOutNaStred(canvas, x, y, FormatMaskD(mask, value));
}

void TextOutRealNaStred(lhp::Canvas& canvas, int x, int y, const QString& mask, double value)
{
    TextOutNaStred(canvas, x, y, FormatMaskF(mask, value));
}

void TextOutOtoceny(lhp::Canvas& canvas, int x, int y, const QString& text, int angle)
{
    canvas.TextOutTurned(x, y, text, angle);
}

void TextOutOtocenyRC(TRCanvas& rc, int x, int y, const QString& text, int angle)
{
    const QPoint p = [&] {
        TRPoint out;
        rc.OtocBod(TRPoint{static_cast<double>(x), static_cast<double>(y)}, out);
        return QPoint(Round(out.x), Round(out.y));
    }();
    // The page angle is turned into tenths of a degree (π/2 adds 900) without wrapping into 0 to
    // 3600, unlike `TRCanvas::TextOut`: -π/2 adds -900.
    TextOutOtoceny(*rc.FCanvas, p.x(), p.y(), text,
                   angle + Round(static_cast<long double>(rc.FAngleRotatePage) / std::numbers::pi_v<long double> * 1800));
}

double& ZakladniSirkaCary()
{
    // Zero until a painter stores a width, so until then the base pen is 0 wide.
    static double sirka = 0;
    return sirka;
}

void NastavPeroTenke(lhp::CanvasPen& pen)
{
    pen.width = 1;
}

void NastavPeroZakladni(lhp::CanvasPen& pen)
{
    pen.width = Round(ZakladniSirkaCary());
}

void NastavPeroSilne(lhp::CanvasPen& pen)
{
    // Doubled before rounding: a base of 1.25 gives 2.5, rounded to 2.
    pen.width = Round(2 * static_cast<long double>(ZakladniSirkaCary()));
}

void NastavPeroNejsilnejsi(lhp::CanvasPen& pen)
{
    pen.width = Round(4 * static_cast<long double>(ZakladniSirkaCary()));
}

void NovyObrazekStranky(std::unique_ptr<lhp::PagePicture>& obrazek, bool naSirku)
{
    // Freed first, so without a factory the result is null.
    obrazek.reset();
    lhp::PagePictureFactory* factory = lhp::CurrentPagePictureFactory();
    if (!factory)
        return;
    // 816 × 1152 pixels in portrait.
    int sirka = Round(8.5L * kScreenPpi);
    int vyska = Round(12.0L * kScreenPpi);
    if (naSirku)
        std::swap(sirka, vyska);
    obrazek = factory->NewPicture(sirka, vyska);
}
