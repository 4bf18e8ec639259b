// The gatherers of the area tables: stand line groups, sums by territory,
// owner and category, and their totals.
#include "app/UPlochTab.h"

#include "platform/Collation.h"

#include <algorithm>

namespace {

QString ZRada(int delka)
{
    return QString(delka, QLatin1Char('z'));
}

// Appends the number as printf's "%N.Nd" gives it: at least `cislic`
// digits, filled with zeros, after a minus sign for a negative one. Keys
// are made for every stand, and asprintf took longer than the rest of
// filing a stand.
void PridejCislo(QString& cil, int32_t n, int cislic)
{
    char znaky[16];
    int i = sizeof znaky;
    qint64 zbytek = n < 0 ? -qint64(n) : qint64(n);
    do {
        znaky[--i] = char('0' + zbytek % 10);
        zbytek /= 10;
    } while (zbytek > 0);
    while (int(sizeof znaky) - i < cislic)
        znaky[--i] = '0';
    if (n < 0)
        znaky[--i] = '-';
    cil.append(QLatin1String(znaky + i, qsizetype(sizeof znaky) - i));
}

QString Cislo(int32_t n, int cislic)
{
    QString s;
    PridejCislo(s, n, cislic);
    return s;
}

// Appends the territory and owner parts of a key (see KlicKatVl).
void PridejKatVl(QString& cil, int32_t katastr, int32_t vlastnik)
{
    if (katastr < 0)
        cil.append(QLatin1String("zzzzzzzzz"));
    else
        PridejCislo(cil, katastr, 9);
    if (vlastnik < 0)
        cil.append(QLatin1String("zzzzzzzzzzz"));
    else
        PridejCislo(cil, vlastnik, 11);
}

bool PredKlicem(const QString& a, const QString& b)
{
    return lhp::CzechCompare(a, b, lhp::CzechCase::Ignore) < 0;
}

std::unique_ptr<TPTPlochy> Plochy(int32_t kultura, const QString& KatPoz, const QString& poznamka, double vymera,
                                  double plocha)
{
    auto p = std::make_unique<TPTPlochy>();
    p->plovym = {plocha, vymera};
    p->kultura = kultura;
    p->KatPoz = KatPoz;
    p->poznamka = poznamka;
    return p;
}

void PrictiPloVym(TPloVym& cil, const TPloVym& z)
{
    cil.plocha += z.plocha;
    cil.vymera += z.vymera;
}

}  // namespace

// ---- keys ----

QString KlicKatastru(int32_t katastr)
{
    return katastr < 0 ? ZRada(9) : Cislo(katastr, 9);
}

QString KlicVlastnika(int32_t vlastnik)
{
    return vlastnik < 0 ? ZRada(11) : Cislo(vlastnik, 11);
}

QString KlicKatVl(int32_t katastr, int32_t vlastnik)
{
    QString klic;
    klic.reserve(9 + 11 + 2);
    PridejKatVl(klic, katastr, vlastnik);
    return klic;
}

QString KlicPorostu(const TPTKodPorostu& kod, int32_t katastr, int32_t vlastnik)
{
    // The designations are filled with blanks to their five characters, so
    // that sub-compartment "1" with stand "12" and "11" with "2" differ.
    // Made in one text: a key is made for every stand.
    QString klic;
    klic.reserve(3 + 5 + 5 + 9 + 11 + 8);
    PridejCislo(klic, kod.KodOdd, 3);
    for (const QString* oznaceni : {&kod.KodDil, &kod.KodPor}) {
        klic.append(*oznaceni);
        for (qsizetype i = oznaceni->size(); i < 5; ++i)
            klic.append(QLatin1Char(' '));
    }
    PridejKatVl(klic, katastr, vlastnik);
    return klic;
}


// ---- a stand line group ----

void TPTPorost::AddKategorie(const QString& kod)
{
    if (!Kategorie.contains(kod, Qt::CaseInsensitive))
        Kategorie << kod;
}

void TPTPorost::ZaznamPor(double vymera, double plocha)
{
    Porost.plovym.plocha += plocha;
    Porost.plovym.vymera += vymera;
}

void TPTPorost::zaznamBezl(const QString& kod, const QString& poznamka, double vymera, double plocha)
{
    Bezlesi.push_back({kod, Plochy(0, QString(), poznamka, vymera, plocha)});
}

void TPTPorost::zaznamJine(const QString& kod, int32_t kultura, const QString& KatPoz, const QString& poznamka,
                           double vymera, double plocha)
{
    Jine.push_back({kod, Plochy(kultura, KatPoz, poznamka, vymera, plocha)});
}

void TPTPorost::ZaznamOstatni(const QString& kod, int32_t kultura, const QString& poznamka, double vymera,
                              double plocha)
{
    Ostatni.push_back({kod, Plochy(kultura, QString(), poznamka, vymera, plocha)});
}

// ---- the stand line groups of a compartment ----

TPTPorost* TPTOddeleni::NajdiPorost(int32_t Odd, const QString& Dil, int32_t Katastr, int32_t Vlastnik,
                                    const QString& Por) const
{
    const auto it = podleKodu_.find(KodSkupiny{Odd, Katastr, Vlastnik, Dil, Por});
    return it == podleKodu_.end() ? nullptr : it->second;
}

TPTPorost* TPTOddeleni::PridejPorost(std::unique_ptr<TPTPorost> porost)
{
    QString klic = KlicPorostu(porost->KodPorostu, porost->KodKatVl.Katastr, porost->KodKatVl.Vlastnik);
    // Stands come mostly in their key order: a key not before the last one
    // goes to the end without a search.
    auto kde = polozky_.end();
    if (!polozky_.empty() && PredKlicem(klic, polozky_.back().klic))
        kde = std::upper_bound(polozky_.begin(), polozky_.end(), klic,
                               [](const QString& k, const Polozka& p) { return PredKlicem(k, p.klic); });
    TPTPorost* vysledek = porost.get();
    const KodSkupiny kod{vysledek->KodPorostu.KodOdd, vysledek->KodKatVl.Katastr, vysledek->KodKatVl.Vlastnik,
                         vysledek->KodPorostu.KodDil, vysledek->KodPorostu.KodPor};
    polozky_.insert(kde, Polozka{std::move(klic), std::move(porost)});
    // Equal values make equal keys, so a later group of the same values
    // stands after the earlier one, which a walk of the list would find.
    podleKodu_.emplace(kod, vysledek);
    return vysledek;
}

// ---- sums by category ----

TPTSoucty::TPTSoucty()
{
    AKateg.push_back({QStringLiteral(" "), {}, {}, {}, {}});
}

int TPTSoucty::IndexKateg(const QString& kod) const
{
    for (size_t i = 0; i < AKateg.size(); ++i)
        if (AKateg[i].Kategorie == kod)
            return int(i);
    return -1;
}

void TPTSoucty::SortKateg()
{
    if (AKateg.size() > 2)
        std::stable_sort(AKateg.begin() + 1, AKateg.end(), [](const TPTSouctyKateg& a, const TPTSouctyKateg& b) {
            return QString::compare(a.Kategorie, b.Kategorie, Qt::CaseSensitive) < 0;
        });
}

// ---- sums by territory and owner ----

int TPTSumar::najdiIndex(int32_t vlastnik, int32_t katastr) const
{
    for (size_t i = 0; i < polozky_.size(); ++i) {
        const TPTKodKatVl& k = polozky_[i].soucty->KatVl;
        if (k.Vlastnik == vlastnik && k.Katastr == katastr)
            return int(i);
    }
    return -1;
}

int TPTSumar::PridejSoucty(const TPTKodKatVl& katvl)
{
    const int i = najdiIndex(katvl.Vlastnik, katvl.Katastr);
    if (i >= 0)
        return i;
    auto s = std::make_unique<TPTSoucty>();
    s->KatVl = katvl;
    polozky_.push_back({KlicKatVl(katvl.Katastr, katvl.Vlastnik), std::move(s)});
    return Count() - 1;
}

int TPTSumar::AddKateg(int index, const QString& kod)
{
    if (index < 0 || index >= Count())
        return -1;
    TPTSoucty& s = *Objects(index);
    const int ik = s.IndexKateg(kod);
    if (ik >= 0)
        return ik;
    s.AKateg.push_back({kod, {}, {}, {}, {}});
    return int(s.AKateg.size()) - 1;
}

void TPTSumar::Pricti(int index, int ik, TPloVym TPTSouctyKateg::*pole, double vymera, double plocha)
{
    if (index < 0 || index >= Count())
        return;
    TPTSoucty& s = *Objects(index);
    if (ik < 0 || ik >= int(s.AKateg.size()))
        return;
    TPloVym& cil = s.AKateg[size_t(ik)].*pole;
    cil.plocha += plocha;
    cil.vymera += vymera;
}

void TPTSumar::SumPlocha(int index, int ik, double vymera, double plocha)
{
    Pricti(index, ik, &TPTSouctyKateg::SumPorost, vymera, plocha);
}

void TPTSumar::SumBezl(int index, int ik, double vymera, double plocha)
{
    Pricti(index, ik, &TPTSouctyKateg::SumBezlesi, vymera, plocha);
}

void TPTSumar::SumOstatni(int index, int ik, double vymera, double plocha)
{
    Pricti(index, ik, &TPTSouctyKateg::SumOstatni, vymera, plocha);
}

void TPTSumar::SumJine(int index, int ik, double vymera, double plocha)
{
    Pricti(index, ik, &TPTSouctyKateg::SumJinePoz, vymera, plocha);
}

void TPTSumar::Sumarizace()
{
    if (polozky_.empty())
        return;
    // Earlier totals go; the territories and owners of the rest are
    // remembered with their names, each once, in the order met.
    struct Jmeno {
        int32_t kod;
        QString nazev;
    };
    std::vector<Jmeno> katastry, vlastnici;
    const auto zapamatuj = [](std::vector<Jmeno>& seznam, int32_t kod, const QString& nazev) {
        if (std::none_of(seznam.begin(), seznam.end(), [kod](const Jmeno& j) { return j.kod == kod; }))
            seznam.push_back({kod, nazev});
    };
    for (int i = Count() - 1; i >= 0; --i) {
        TPTSoucty& s = *Objects(i);
        if (s.KatVl.Vlastnik < 0 || s.KatVl.Katastr < 0) {
            polozky_.erase(polozky_.begin() + i);
            continue;
        }
        s.SortKateg();
        zapamatuj(katastry, s.KatVl.Katastr, s.KatVl.KatastrJmeno);
        zapamatuj(vlastnici, s.KatVl.Vlastnik, s.KatVl.VlastnikJmeno);
    }
    const int n = Count();

    // A total takes its territory and owner as remembered: a territory
    // code of ten digits does not fit the key's nine and would not read
    // back from it.
    const auto pridejSoucet = [this](int32_t katastr, int32_t vlastnik, const QString& katastrJmeno,
                                     const QString& vlastnikJmeno) {
        auto s = std::make_unique<TPTSoucty>();
        s->KatVl = {vlastnik, vlastnikJmeno, katastr, katastrJmeno};
        TPTSoucty* vysledek = s.get();
        polozky_.push_back({KlicKatVl(katastr, vlastnik), std::move(s)});
        return vysledek;
    };
    for (const Jmeno& k : katastry)
        pridejSoucet(k.kod, -1, k.nazev, QString());
    for (const Jmeno& v : vlastnici)
        pridejSoucet(-1, v.kod, QString(), v.nazev);
    TPTSoucty* celek = pridejSoucet(-1, -1, QString(), QString());

    const auto soucet = [this](int i) { return i >= 0 ? Objects(i) : nullptr; };
    for (int i = 0; i < n; ++i) {
        const TPTSoucty& e = *Objects(i);
        TPTSoucty* cile[] = {soucet(najdiIndex(-1, e.KatVl.Katastr)), soucet(najdiIndex(e.KatVl.Vlastnik, -1)), celek};
        for (TPTSoucty* cil : cile)
            for (const TPTSouctyKateg& k : e.AKateg) {
                if (!cil)
                    break;
                int ik = cil->IndexKateg(k.Kategorie);
                if (ik < 0) {
                    cil->AKateg.push_back({k.Kategorie, {}, {}, {}, {}});
                    ik = int(cil->AKateg.size()) - 1;
                }
                TPTSouctyKateg& c = cil->AKateg[size_t(ik)];
                PrictiPloVym(c.SumPorost, k.SumPorost);
                PrictiPloVym(c.SumBezlesi, k.SumBezlesi);
                PrictiPloVym(c.SumOstatni, k.SumOstatni);
                PrictiPloVym(c.SumJinePoz, k.SumJinePoz);
            }
    }

    for (Polozka& p : polozky_)
        p.soucty->SortKateg();
    std::stable_sort(polozky_.begin(), polozky_.end(),
                     [](const Polozka& a, const Polozka& b) { return PredKlicem(a.klic, b.klic); });
}
