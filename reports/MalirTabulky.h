// Drawing helpers of the portrait table painters (tables 2 and 3): texts,
// lines and pens placed in the character cells and text rows of a form's
// page scale.
//
// Rules the callers rely on:
// - Texts stand with their top-left corner at the point; a right-aligned
//   text ends at the column's device x.
// - Three pens: the base pen of PPI / 125 pixels (PPI of the canvas font),
//   the medium pen of Rx(0.2) − Rx(0) and the heavy pen of Rx(0.4) − Rx(0)
//   pixels, every width rounded halves to even; table 3 adds borders of
//   exactly 2 device pixels. All pens are solid.
// - Fonts carry the central European character set 238.
#pragma once

#include "platform/canvas/Canvas.h"
#include "reports/MeritkoFormulare.h"

#include <QString>

#include <cmath>
#include <vector>

class TMalirTabulky {
public:
    TMalirTabulky(TMeritkoFormulare& meritko, lhp::Canvas& canvas, bool nemecky)
        : m_(meritko), c_(canvas), nemecky_(nemecky)
    {
    }

    lhp::Canvas& Platno() { return c_; }
    bool Nemecky() const { return nemecky_; }
    // The text of the language of the captions.
    QString Jazyk(const char* cesky, const char* nemecky) const
    {
        return QString::fromUtf8(nemecky_ ? nemecky : cesky);
    }

    void Pismo(const char* jmeno, int velikost, bool tucne)
    {
        c_.font.name = QLatin1String(jmeno);
        c_.font.size = velikost;
        c_.font.bold = tucne;
        c_.font.italic = false;
        c_.font.underline = false;
        c_.font.strikeOut = false;
        c_.font.charset = 238;
    }
    void Arial(int velikost, bool tucne) { Pismo("Arial", velikost, tucne); }

    void Text(double x, double y, const QString& text) { c_.TextOut(m_.Rx(x), m_.Ry(y), text); }
    void TextVpravo(double x, double y, const QString& text)
    {
        c_.TextOut(m_.Rx(x) - c_.TextWidth(text), m_.Ry(y), text);
    }
    // Reads upwards.
    void TextOtoceny(double x, double y, const QString& text) { c_.TextOutTurned(m_.Rx(x), m_.Ry(y), text, 900); }

    void Cara(double x1, double y1, double x2, double y2)
    {
        c_.MoveTo(m_.Rx(x1), m_.Ry(y1));
        c_.LineTo(m_.Rx(x2), m_.Ry(y2));
    }
    void Vodorovne(double od, double po, double y) { Cara(od, y, po, y); }
    void Svisle(double x, double od, double po) { Cara(x, od, x, po); }
    void Lomena(std::initializer_list<std::pair<double, double>> body)
    {
        std::vector<QPoint> p;
        for (const auto& [x, y] : body)
            p.emplace_back(m_.Rx(x), m_.Ry(y));
        c_.Polyline(p);
    }

    void PeroZakladni() { Pero(int(std::nearbyint(m_.Mira.PPI / 125.0))); }
    void PeroStredni() { Pero(m_.Rx(0.2) - m_.Rx(0)); }
    void PeroSilne() { Pero(m_.Rx(0.4) - m_.Rx(0)); }
    void PeroOkraje() { Pero(2); }

private:
    void Pero(int sirka)
    {
        c_.pen.width = sirka;
        c_.pen.style = lhp::PenStyle::Solid;
    }

    TMeritkoFormulare& m_;
    lhp::Canvas& c_;
    bool nemecky_;
};
