// Stem volume tables: reading the files of the folder "ObjULT", the lookup
// and its bilinear interpolation.
#include "forest_base/UObjemULT.h"

#include "framework/KruvoUtils.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <numbers>

std::vector<std::unique_ptr<TDrevinaULT>> TabulkyULT;
QStringList DrevinyULT;

namespace {

constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kUvozovka = QLatin1Char('"');

// Files that could not be read during the current load, for the one message.
QStringList chybejiciSoubory;

// The lines of a text as the platform's string list splits them: at CR, LF
// or CR LF; a final line break adds no empty line.
QStringList RozdelNaRadky(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line.append(c);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

// The lines of a file of the table folder; false (and the file noted as
// missing) when it does not exist or cannot be read.
bool NactiSoubor(const QString& jmeno, QStringList& radky)
{
    radky.clear();
    const QString cesta = lhp::NativePath(AdresarULT() + jmeno);
    QFile f(cesta);
    if (!QFileInfo(cesta).isFile() || !f.open(QIODevice::ReadOnly)) {
        chybejiciSoubory.append(jmeno);
        return false;
    }
    radky = RozdelNaRadky(lhp::DecodeTextFile(f.readAll(), lhp::Codepage::Windows1250).text);
    return true;
}

// A whole number of a cell; `nejde` when the cell is no number.
int32_t CeleCislo(const QString& bunka, int32_t nejde)
{
    bool ok = false;
    const int32_t v = ScanWholeNumber(bunka.trimmed(), ok);
    return ok ? v : nejde;
}

bool Prazdna(const QString& bunka)
{
    return bunka.trimmed().isEmpty();
}

// Height headings: the cells after the first of the heading line; a heading
// that is no number reads as -1.
std::vector<double> Zahlavi(const QString& radek)
{
    const QStringList bunky = radek.split(kTab);
    std::vector<double> h;
    for (qsizetype k = 1; k < bunky.size(); ++k)
        h.push_back(CeleCislo(bunky.at(k), -1));
    return h;
}

// Heading k; -1 (a heading that is no number) beyond the heading line.
double Nadpis(const std::vector<double>& h, qsizetype k)
{
    return k >= 0 && k < qsizetype(h.size()) ? h[size_t(k)] : -1.0;
}

// Distance from heading k to the next one; 0 when no next heading exists.
double RozdilNadpisu(const std::vector<double>& h, qsizetype k)
{
    return k + 1 < qsizetype(h.size()) ? h[size_t(k + 1)] - h[size_t(k)] : 0.0;
}

// Rounded to the nearest whole number, halves to even, in extended precision.
long double Zaokrouhli(long double x)
{
    return std::nearbyint(x);
}

// The value at a column index, kept inside the row (a row shorter than the
// heading line, or a lookup past a ragged row, reads its nearest cell); 0 for
// a row without cells.
double BunkaRadku(const std::vector<double>& v, long double j)
{
    if (v.empty())
        return 0;
    if (!(j > 0))
        return v.front();
    if (j >= static_cast<long double>(v.size() - 1))
        return v.back();
    return v[static_cast<size_t>(j)];
}

}  // namespace

// ---- TDrevinaULT ----

void TDrevinaULT::ClearTl()
{
    Tloustky.clear();
}

void TDrevinaULT::NaplnTab(const QStringList& Vstup)
{
    ClearTl();
    QStringList radky;
    for (const QString& r : Vstup)
        if (!r.trimmed().isEmpty())
            radky.append(r);
    if (radky.isEmpty())
        return;
    const std::vector<double> h = Zahlavi(radky.first());

    for (qsizetype n = 1; n < radky.size(); ++n) {
        const QStringList bunky = radky.at(n).split(kTab);
        TTloustka t;
        t.d = CeleCislo(bunky.first(), 0);
        bool prvni = true;
        for (qsizetype k = 1; k < bunky.size(); ++k) {
            if (Prazdna(bunky.at(k))) {
                t.v.push_back(prvni ? -1.0 : -2.0);
                continue;
            }
            t.v.push_back(CeleCislo(bunky.at(k), 0) / 100.0);
            if (prvni) {
                t.hmin = Nadpis(h, k - 1);
                t.hdif = RozdilNadpisu(h, k - 1);
                t.ihmin = int32_t(k - 1);
                prvni = false;
            }
            t.hmax = Nadpis(h, k - 1);
            t.ihmax = int32_t(k - 1);
        }
        Tloustky.push_back(std::move(t));
    }
    if (Tloustky.empty())
        return;
    dmin = Tloustky.front().d;
    ddif = Tloustky.size() > 1 ? Tloustky[1].d - dmin : 0.0;
    dmax = Tloustky.back().d;
    dr_hmin = Tloustky.front().hmin;
    dr_hdif = Tloustky.front().hdif;
    dr_hmax = Tloustky.back().hmax;
}

// ---- loading ----

QString AdresarULT()
{
    return AdresarProgramu() + QStringLiteral("ObjULT") + lhp::kPathSeparator;
}

void UvolniTabulkyULT()
{
    TabulkyULT.clear();
}

int32_t IndexTabulkyULT(const QString& name)
{
    for (size_t i = 0; i < TabulkyULT.size(); ++i)
        if (TabulkyULT[i]->drevina == name)
            return int32_t(i);
    return -1;
}

void NactiSeznamTabulekULT()
{
    UvolniTabulkyULT();
    DrevinyULT.clear();
    NactiSoubor(QStringLiteral("ULT_Dreviny.txt"), DrevinyULT);

    QStringList radky;
    NactiSoubor(QStringLiteral("HT_VV.txt"), radky);
    for (qsizetype n = 1; n < radky.size(); ++n) {
        const QString jmeno = radky.at(n).section(kTab, 0, 0);
        if (jmeno.trimmed().isEmpty())
            continue;  // a stray empty line names no table
        auto t = std::make_unique<TDrevinaULT>();
        t->drevina = jmeno;
        t->tmin = 0;
        t->tmax = 2147483647;
        if (jmeno == QLatin1String("JD_41")) {
            t->tmax = 80;
        } else if (jmeno == QLatin1String("JD_81")) {
            t->tmin = 81;
            t->tmax = 120;
        } else if (jmeno == QLatin1String("JD_121")) {
            t->tmin = 121;
        } else if (jmeno == QLatin1String("BO_41")) {
            t->tmax = 80;
        } else if (jmeno == QLatin1String("BO_81")) {
            t->tmin = 81;
        }
        t->fname = QStringLiteral("HT_") + jmeno + QStringLiteral(".txt");
        TabulkyULT.push_back(std::move(t));
    }
}

void NactiVytvarnicoveVyskyULT()
{
    QStringList radky;
    if (!NactiSoubor(QStringLiteral("HT_VV.txt"), radky) || radky.isEmpty())
        return;
    const std::vector<double> h = Zahlavi(radky.first());
    for (qsizetype n = 1; n < radky.size(); ++n) {
        const QStringList bunky = radky.at(n).split(kTab);
        const int32_t i = IndexTabulkyULT(bunky.first());
        if (i < 0)
            continue;
        TTloustka& vv = TabulkyULT[size_t(i)]->VytV;
        vv = TTloustka{};
        for (qsizetype k = 1; k < bunky.size(); ++k) {
            if (Prazdna(bunky.at(k)))
                continue;
            if (vv.v.empty()) {
                vv.hmin = Nadpis(h, k - 1);
                vv.hdif = RozdilNadpisu(h, k - 1);
                vv.ihmin = 0;
            }
            vv.v.push_back(CeleCislo(bunky.at(k), 0) / 100.0);
            vv.hmax = Nadpis(h, k - 1);
            vv.ihmax = int32_t(vv.v.size() - 1);
        }
        if (vv.v.empty())
            vv.v.push_back(0);
    }
}

void NactiTabulkyULT()
{
    chybejiciSoubory.clear();
    const QString adresar = lhp::NativePath(AdresarULT());
    if (!QFileInfo(adresar).isDir()) {
        UvolniTabulkyULT();
        DrevinyULT.clear();
        lhp::UI().ShowMessage(QStringLiteral("Složka ") + kUvozovka + adresar + kUvozovka
                                  + QStringLiteral(" s tabulkami objemů kmene (ULT) neexistuje,"
                                                   " objemy podle tabulek ULT budou 0."),
                              lhp::MessageKind::Warning);
        return;
    }
    NactiSeznamTabulekULT();
    NactiVytvarnicoveVyskyULT();
    // HT_VV.txt is read twice; name it once.
    chybejiciSoubory.removeDuplicates();
    for (auto& t : TabulkyULT) {
        QStringList radky;
        if (NactiSoubor(t->fname, radky))
            t->NaplnTab(radky);
    }
    if (!chybejiciSoubory.isEmpty())
        lhp::UI().ShowMessage(QStringLiteral("Ve složce ") + kUvozovka + adresar + kUvozovka
                                  + QStringLiteral(" chybí nebo nejdou přečíst soubory tabulek objemů"
                                                   " kmene (ULT): ")
                                  + chybejiciSoubory.join(QStringLiteral(", "))
                                  + QStringLiteral(". Objemy podle nich budou 0."),
                              lhp::MessageKind::Warning);
    chybejiciSoubory.clear();
}

// ---- lookup ----

double HodnotaBunkyULT(const TDrevinaULT& T, double dd, double hh)
{
    if (T.Tloustky.empty())
        return 0;
    const auto posledni = static_cast<long double>(T.Tloustky.size() - 1);

    // Row: with a single row there is no spacing and the row is row 0.
    long double i = T.ddif != 0 ? Zaokrouhli((static_cast<long double>(dd) - T.dmin) / T.ddif) : 0;
    double d = dd;
    bool zaTabulkou = false;
    if (dd < T.dmin) {
        i = 0;
        d = T.dmin;
    } else if (dd > T.dmax) {
        i = posledni;
        d = T.dmax;
        zaTabulkou = true;
    }
    if (!(i > 0))
        i = 0;
    else if (i > posledni)
        i = posledni;
    const TTloustka& r = T.Tloustky[static_cast<size_t>(i)];

    // Column: with a single column the row's one filled cell.
    long double j = T.dr_hdif != 0 ? Zaokrouhli((static_cast<long double>(hh) - T.dr_hmin) / T.dr_hdif)
                                   : r.ihmin;
    double h = hh;
    if (hh < r.hmin) {
        j = r.ihmin;
        h = r.hmin;
    } else if (hh > r.hmax) {
        j = r.ihmax;
        h = r.hmax;
    }
    double q = d * h != 0 ? BunkaRadku(r.v, j) / h / d / d * 10000 : 0;

    if (zaTabulkou) {
        const TTloustka& vv = T.VytV;
        long double k = vv.ihmin;
        double h2 = hh;
        if (vv.hdif == 0) {
            // A single form height, known at its own heading only.
            h2 = vv.hmin;
        } else {
            k = Zaokrouhli((static_cast<long double>(hh) - vv.hmin) / vv.hdif);
        }
        if (k < vv.ihmin) {
            k = vv.ihmin;
            h2 = vv.hmin;
        } else if (k > vv.ihmax) {
            k = vv.ihmax;
            h2 = vv.hmax;
        }
        q = h2 != 0 ? std::numbers::pi * BunkaRadku(vv.v, k) / 4 / h2 : 0;
    }
    return q;
}

double InterpolaceULT(const QString& name, int32_t& stav, double D, double H)
{
    stav = -1;
    const int32_t index = IndexTabulkyULT(name);
    if (index < 0)
        return 0;
    const TDrevinaULT& T = *TabulkyULT[size_t(index)];
    // A table whose file was missing or empty has no rows to look up.
    if (T.Tloustky.empty())
        return 0;
    if (!(D > 0) || !(H > 0))
        return 0;
    stav = 0;

    // With a single row or column the axis has no spacing: the query's own
    // diameter or height is the one grid point, taken with full weight.
    double h0 = H;
    double h1 = H;
    if (T.dr_hdif != 0) {
        h0 = double(std::floor((static_cast<long double>(H) - T.dr_hmin) / T.dr_hdif) * T.dr_hdif
                    + T.dr_hmin);
        h1 = h0 + T.dr_hdif;
    }
    double d0 = D;
    double d1 = D;
    if (T.ddif != 0) {
        d0 = double(std::floor((static_cast<long double>(D) - T.dmin) / T.ddif) * T.ddif + T.dmin);
        d1 = d0 + T.ddif;
    }
    const double q00 = HodnotaBunkyULT(T, d0, h0);
    const double q01 = HodnotaBunkyULT(T, d0, h1);
    const double q10 = HodnotaBunkyULT(T, d1, h0);
    const double q11 = HodnotaBunkyULT(T, d1, h1);

    if (T.ddif == 0 && T.dr_hdif == 0)
        return q00;
    if (T.ddif == 0)
        return ((h1 - H) * q00 + (H - h0) * q01) / (h1 - h0);
    if (T.dr_hdif == 0)
        return ((d1 - D) * q00 + (D - d0) * q10) / (d1 - d0);
    const double A = (d1 - d0) * (h1 - h0);
    if (A == 0)
        return 0;
    return ((d1 - D) * (h1 - H) * q00 + (d1 - D) * (H - h0) * q01 + (D - d0) * (h1 - H) * q10
            + (D - d0) * (H - h0) * q11)
           / A;
}

double ObjemZTabulkyULT(const QString& name, int32_t& stav, double D, double H)
{
    const double q = InterpolaceULT(name, stav, D, H);
    // A failed lookup is 0 whatever the arguments were (0 times NaN is no 0).
    return stav == 0 ? q * D * D * H / 10000 : 0;
}

double ObjemDleULT(const QString& drevina, int32_t vek, int32_t& stav, double D, double H)
{
    // The species map: the value of the first line whose name matches without
    // regard to case or trailing blanks (plan rows keep their codes padded to
    // three characters, "SM ").
    const auto bezMezerVpravo = [](QStringView t) {
        while (!t.isEmpty() && t.back() == QLatin1Char(' '))
            t.chop(1);
        return t;
    };
    const QStringView hledana = bezMezerVpravo(drevina);
    QString jmeno;
    for (const QString& radek : DrevinyULT) {
        const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
        if (rovnitko >= 0
            && bezMezerVpravo(QStringView(radek).left(rovnitko)).compare(hledana, Qt::CaseInsensitive) == 0) {
            jmeno = radek.mid(rovnitko + 1);
            break;
        }
    }
    if (jmeno == QLatin1String("JD")) {
        if (vek >= 0 && vek <= 80)
            jmeno += QStringLiteral("_41");
        else if (vek >= 81 && vek <= 120)
            jmeno += QStringLiteral("_81");
        else
            jmeno += QStringLiteral("_121");
    } else if (jmeno == QLatin1String("BO")) {
        jmeno += vek >= 0 && vek <= 80 ? QStringLiteral("_41") : QStringLiteral("_81");
    }
    return ObjemZTabulkyULT(jmeno, stav, D, H);
}
