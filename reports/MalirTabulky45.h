// Drawing in character cells and text rows for the one-page painters of
// tables 4 and 5: text at a cell, right-aligned to a column, turned
// upwards, rules and polylines, and their two pens (the base pen of the
// device's pixels per inch ÷ 125, the thick pen of 0.4 of a cell).
#pragma once

#include "app/Mira.h"
#include "app/Uquibglo.h"
#include "platform/NumberFormat.h"
#include "reports/MeritkoFormulare.h"

#include <initializer_list>
#include <utility>
#include <vector>

class TMalirTabulky45 {
public:
    TMalirTabulky45(TMeritkoFormulare& f, lhp::Canvas& c) : f_(f), c_(c), nemecky_(QuibGlo().NemeckeTexty) {}

    lhp::Canvas& Platno() { return c_; }
    bool Nemecky() const { return nemecky_; }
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
    void Text(double x, double y, const QString& t) { c_.TextOut(f_.Rx(x), f_.Ry(y), t); }
    // Ends at column x.
    void TextVpravo(double x, double y, const QString& t) { TextOutVpravo(c_, f_.Rx(x), f_.Ry(y), t); }
    // Reads upwards from (x, y).
    void TextOtoceny(double x, double y, const QString& t) { TextOutOtoceny(c_, f_.Rx(x), f_.Ry(y), t, 900); }
    void Cara(double x1, double y1, double x2, double y2)
    {
        c_.MoveTo(f_.Rx(x1), f_.Ry(y1));
        c_.LineTo(f_.Rx(x2), f_.Ry(y2));
    }
    void Svisla(double x, double od, double po) { Cara(x, od, x, po); }
    void Vodorovna(double y, double od, double po) { Cara(od, y, po, y); }
    void Cesta(std::initializer_list<std::pair<double, double>> body)
    {
        std::vector<QPoint> p;
        for (const auto& [x, y] : body)
            p.emplace_back(f_.Rx(x), f_.Ry(y));
        c_.Polyline(p);
    }

    // The base pen from the device's resolution; set before the pen is used.
    void UrciZakladniPero(int ppi) { zakladni_ = int(lhp::RoundHalfEven(static_cast<long double>(ppi) / 125)); }
    void Zakladni() { NastavSirku(zakladni_); }
    void Silne() { NastavSirku(f_.Rx(0.4) - f_.Rx(0)); }

private:
    void NastavSirku(int sirka)
    {
        c_.pen.width = sirka;
        c_.pen.style = lhp::PenStyle::Solid;
    }

    TMeritkoFormulare& f_;
    lhp::Canvas& c_;
    bool nemecky_;
    int zakladni_ = 1;
};
