// Page geometry of the printed and previewed tables: the page measure that
// turns inches and character cells into device pixels of whatever canvas is
// drawn on (preview picture or printer), drawing on a turned page, text
// helpers for right-aligned, centred and turned text and formatted numbers,
// and the pen widths of table rules.
//
// Every conversion returns whole device pixels rounded to the nearest
// integer, halves to even. A measure is set for a canvas with its final font
// (`NastavMiru`), then its margins (`NastavOkraj`); the drawing code is the
// same for the screen and the printer, only the measure differs.
#pragma once

#include <QString>

#include <vector>

#include "platform/canvas/Canvas.h"

namespace lhp {
class PagePicture;
}

// The page measure of one canvas (as kept inside each table form).
struct TMira {
    double KoefSirky = 0;     // width of one character column in pixels
    double AbsCastSirky = 0;  // extra horizontal offset added to every x
    double KoefVysky = 0;     // height of one text row in pixels
    double AbsCastVysky = 0;  // extra vertical offset added to every y
    int PPI = 0;
    int LOkraj = 0;  // left margin in pixels
    int HOkraj = 0;  // top margin in pixels

    // Column width := width of "0", row height := the font's pixel height,
    // PPI := the canvas's; offsets 0; margins stay.
    void NastavMiru(lhp::Canvas& canvas);
    void NastavOkraj(lhp::Canvas& canvas, double levy, double horni);
    int Px(double x) const;  // inches
    int Py(double y) const;
    int Rx(double x) const;  // character columns
    int Ry(double y) const;  // text rows
    int MPx(double delka) const;  // lengths, without offset or margin
    int MPy(double delka) const;
    int MRx(double delka) const;
    int MRy(double delka) const;
};

// The same measure as an object, with the calibration grid.
class TOMira : public TMira {
public:
    // Draws the calibration grid when the hidden switch `Meritko` is on.
    void Meritko(lhp::Canvas& canvas);
};

// The hidden switches of the calibration grid, in the fixed states of the
// never-shown settings form: the grid itself is off.
struct TPrepinaceMeritka {
    bool Meritko = false;
    bool CBZnaky = false;  // "rastr - znaky": a grid of character cells
    bool CBPalce = true;   // "rastr - palce": dotted tenths of an inch
};
TPrepinaceMeritka& PrepinaceMeritka();

struct TRPoint {
    double x = 0;
    double y = 0;
};

// Drawing on a turned page: every point is turned by the page angle about
// the centre in the unturned page and lands about the centre on the device.
class TRCanvas {
public:
    TRCanvas(lhp::Canvas& canvas, double angle, TRPoint centerIn, TRPoint centerOut);
    explicit TRCanvas(lhp::Canvas& canvas);  // drawing passes through unchanged

    void OtocBod(TRPoint in, TRPoint& out) const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void PolyLine(const std::vector<QPoint>& points);
    void TextOut(int x, int y, const QString& text);

    double FAngleRotatePage = 0;
    TRPoint FCenterRotatePageIn;
    TRPoint FCenterRotatePageOut;
    lhp::Canvas* FCanvas;  // not owned

private:
    QPoint Turned(int x, int y) const;
};

// Escapement in tenths of a degree (0 to 3600) of a page angle in radians.
int EscapementOfAngle(double angle);

// Format("%" + mask + "d", value) and Format("%" + mask + "f", value): the
// mask is the width and precision part ("8.2", "6", "-5").
QString FormatMaskD(const QString& mask, int value);
QString FormatMaskF(const QString& mask, double value);

void TextOutVpravo(lhp::Canvas& canvas, int x, int y, const QString& text);
void TextOutCeleVpravo(lhp::Canvas& canvas, int x, int y, const QString& mask, int value);
void TextOutRealVpravo(lhp::Canvas& canvas, int x, int y, const QString& mask, double value);
void TextOutNaStred(lhp::Canvas& canvas, int x, int y, const QString& text);
void TextOutCeleNaStred(lhp::Canvas& canvas, int x, int y, const QString& mask, int value);
void TextOutRealNaStred(lhp::Canvas& canvas, int x, int y, const QString& mask, double value);
// The text at (x, y) turned by `angle` tenths of a degree; the canvas font
// is unchanged afterwards.
void TextOutOtoceny(lhp::Canvas& canvas, int x, int y, const QString& text, int angle);
void TextOutOtocenyRC(TRCanvas& rc, int x, int y, const QString& text, int angle);

// The base line width in device pixels: the table-1 painter stores a tenth
// of a character cell of its device into it before drawing (1 px on the
// 96-ppi page picture); the other painters' pens read what it left.
double& ZakladniSirkaCary();
void NastavPeroTenke(lhp::CanvasPen& pen);
void NastavPeroZakladni(lhp::CanvasPen& pen);
void NastavPeroSilne(lhp::CanvasPen& pen);
void NastavPeroNejsilnejsi(lhp::CanvasPen& pen);

// Replaces the picture by a blank page of 8.5 × 12 inches at the screen's
// fixed 96 pixels per inch (816 × 1152, swapped in landscape), made by the
// program's page-picture factory; null without a factory.
void NovyObrazekStranky(std::unique_ptr<lhp::PagePicture>& obrazek, bool naSirku);
