// Code lookups over the code-list datasets.
#include "forest_base/LesCisOr.h"

#include "forest_base/MzdRegulation.h"
#include "forest_base/PltSkupiny.h"
#include "forest_base/TKSekvenFind.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/Exception.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <exception>
#include <unordered_map>

namespace {

void Aktivuj(TMujTFDQueryTTable ds)
{
    if (!ds->Active())
        ds->Open();
}

// Lifts a lookup's range on every way out, so that the next reader of the
// shared table sees all of it.
class RozsahNaDobuHledani {
public:
    explicit RozsahNaDobuHledani(TMujTFDQueryTTable t) : t_(t) {}
    ~RozsahNaDobuHledani()
    {
        try {
            if (t_->Active())
                t_.CancelRange();
        } catch (const Exception&) {
        }
    }
    RozsahNaDobuHledani(const RozsahNaDobuHledani&) = delete;
    RozsahNaDobuHledani& operator=(const RozsahNaDobuHledani&) = delete;

private:
    TMujTFDQueryTTable t_;
};

bool Najdi(TKSekvenFind& hledac, const QString& kod, bool rozlisovat, TPorovnaniKodu porovnani)
{
    return porovnani == TPorovnaniKodu::BezKoncovychMezer ? hledac.FindTextBezKoncovychMezer(kod, rozlisovat)
                                                          : hledac.FindText(kod, rozlisovat);
}

// ---- remembered lookups ----
//
// What a name lookup found in a dataset's view, known by the view serial it
// was made under (which no other dataset, and no other state of this one,
// ever has), the key column, the code, the way of comparing and the result
// column: the row's place below the view's first row and the result read
// there, or that nothing was found. While the serial holds, neither the
// rows nor their values have changed, so the same lookup ends on the same
// row with the same result: the cursor is moved as the walk would have
// moved it and the result answered. A view that changed has a new serial
// and is walked again; a dataset without a serial, one that is not
// browsing (the walk would post or drop its edit first) and a lookup that
// raised are never remembered.
struct KlicHledani {
    uint64_t serial;
    QString pole;
    QString kod;
    QString vysledne;
    bool rozlisovat;
    TPorovnaniKodu porovnani;
};

// A lookup is asked by what the caller holds, without copies.
struct PohledKlice {
    uint64_t serial;
    const QString& pole;
    const QString& kod;
    const QString& vysledne;
    bool rozlisovat;
    TPorovnaniKodu porovnani;
};

// The field names of a list's lookups are few (the key and a result column
// or two): the code and the view tell the lookups apart, the names are only
// compared.
struct HashKlice {
    using is_transparent = void;
    static size_t Hash(uint64_t serial, const QString& kod, qsizetype pole, qsizetype vysledne, bool rozlisovat,
                       TPorovnaniKodu porovnani) noexcept
    {
        const size_t jine = size_t(pole) << 8 ^ size_t(vysledne) << 16 ^ size_t(rozlisovat) << 1 ^ size_t(porovnani);
        return qHash(kod, size_t(serial * 0x9E3779B97F4A7C15ull) ^ jine);
    }
    size_t operator()(const KlicHledani& k) const noexcept
    {
        return Hash(k.serial, k.kod, k.pole.size(), k.vysledne.size(), k.rozlisovat, k.porovnani);
    }
    size_t operator()(const PohledKlice& k) const noexcept
    {
        return Hash(k.serial, k.kod, k.pole.size(), k.vysledne.size(), k.rozlisovat, k.porovnani);
    }
};

struct StejnyKlic {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept
    {
        return a.serial == b.serial && a.rozlisovat == b.rozlisovat && a.porovnani == b.porovnani && a.kod == b.kod
               && a.pole == b.pole && a.vysledne == b.vysledne;
    }
};

constexpr int kNenalezen = -1;

struct Nalez {
    int misto = kNenalezen;  // rows below the view's first; kNenalezen for none
    QString vysledek;        // the result column there
};

// Entries of views gone by are never asked again; the memo is emptied when
// it grows past what the lists of one run could fill.
constexpr size_t kNejvyseHledani = 8192;

using TPametHledani = std::unordered_map<KlicHledani, Nalez, HashKlice, StejnyKlic>;

TPametHledani& Hledani()
{
    thread_local TPametHledani hledani;
    return hledani;
}

// Whether the dataset lets a lookup in it be remembered now: the serial of
// its view (0 when it keeps none). The key field is looked for only when
// nothing is remembered under the serial: the field objects belong to the
// view, so a lookup remembered under it found the field.
uint64_t SerialProPamet(lhp::Dataset& d, const QString& klicovePole)
{
    const uint64_t serial = d.ViewSerial();
    return serial != 0 && d.State() == lhp::DataSetState::Browse && !klicovePole.isEmpty() ? serial : 0;
}

// The cursor moves of a walk from the top that ended `misto` rows below the
// first (found) or found nothing (kNenalezen), without the comparisons: the
// same states, and the same notices to the dataset's details.
bool ZopakujHledani(lhp::Dataset& d, int misto)
{
    d.First();
    d.DisableControls();
    try {
        if (misto > 0)
            d.MoveBy(misto);
        else if (misto == kNenalezen && !d.Eof())
            d.GotoBookmark(d.GetBookmark());  // back on the first row, as the walk returns there
    } catch (...) {
        d.EnableControls();
        throw;
    }
    d.EnableControls();
    return misto != kNenalezen;
}

// Whether `cast` occurs in `text`; an empty text is contained in nothing.
bool Obsahuje(const QString& text, const QString& cast)
{
    return !cast.isEmpty() && text.contains(cast);
}

}  // namespace

QString DejNazevZCiselniku(TMujTFDQueryTTable ds, const QString& klicovePole, const QString& kod,
                           const QString& vyslednePole, bool rozlisovat, TPorovnaniKodu porovnani)
{
    if (!ds)
        return QStringLiteral("*zz1*") + kod;
    // Every way out sets the answer.
    QString vysledek;
    // Opening is outside the guarded search: a list that cannot be opened
    // raises to the caller.
    Aktivuj(ds);
    QString znacka = QStringLiteral("i1");
    try {
        lhp::Dataset& d = *ds.DataSet();
        uint64_t serial = SerialProPamet(d, klicovePole);
        auto& hledani = Hledani();
        if (serial != 0) {
            const auto znamo = hledani.find(PohledKlice{serial, klicovePole, kod, vyslednePole, rozlisovat, porovnani});
            if (znamo != hledani.end()) {
                if (ZopakujHledani(d, znamo->second.misto))
                    return znamo->second.vysledek;
                return QStringLiteral("*zz2*") + kod;
            }
            if (!d.FindField(klicovePole))
                serial = 0;
        }
        lhp::DataSource zdroj(ds.DataSet());
        TKSekvenFind hledac;
        hledac.SetFindStyle(FromTop);
        hledac.SetDataSource(&zdroj);
        hledac.SetDataField(klicovePole);
        Nalez nalez;
        if (Najdi(hledac, kod, rozlisovat, porovnani)) {
            nalez.misto = d.RecNo() - 1;
            // A dataset that does not count its rows cannot be led back.
            if (nalez.misto < 0)
                serial = 0;
            znacka = QStringLiteral("i2");
            vysledek = ds->FieldByName(vyslednePole).AsString();
            nalez.vysledek = vysledek;
            znacka = QStringLiteral("i3");
        } else {
            znacka = QStringLiteral("i4");
            vysledek = QStringLiteral("*zz2*") + kod;
            znacka = QStringLiteral("i5");
        }
        // Remembered when the walk left the view as it found it.
        if (serial != 0 && d.ViewSerial() == serial) {
            if (hledani.size() >= kNejvyseHledani)
                hledani.clear();
            hledani.emplace(KlicHledani{serial, klicovePole, kod, vyslednePole, rozlisovat, porovnani},
                            std::move(nalez));
        }
    } catch (const Exception&) {
        vysledek = znacka + QStringLiteral("*zz3*") + kod;
    } catch (const std::exception&) {
        vysledek = znacka + QStringLiteral("*zz3*") + kod;
    }
    return vysledek;
}

bool JeKodVCiselniku(TMujTFDQueryTTable ds, const QString& pole, const QString& kod, bool rozlisovat,
                     bool vychozi, TPorovnaniKodu porovnani)
{
    // Without a list the code can be neither confirmed nor refused.
    if (kod.isEmpty() || !ds)
        return vychozi;
    Aktivuj(ds);
    lhp::DataSource zdroj(ds.DataSet());
    TKSekvenFind hledac;
    hledac.SetFindStyle(FromTop);
    hledac.SetDataSource(&zdroj);
    hledac.SetDataField(pole);
    return Najdi(hledac, kod, rozlisovat, porovnani);
}

int32_t KategorieNaCislo(const QString& kod)
{
    const QString k = kod.toUpper();
    int32_t cislo = TextNaCislo(k.left(2)) * 10;
    if (k.length() == 3)
        cislo += k.at(2).unicode() - 64;
    return cislo;
}

// ---- PLT by forest type ----

QString DejPLTdleLT(const QString& LT, const QString& oblast, const QString& podoblast,
                    TMujTFDQueryTTable tabulka)
{
    const QString lt = OdstranMezery(LT.toUpper()).left(3);
    const QString obl = OdstranMezery(oblast);
    const QString pod = OdstranMezery(podoblast).toLower();
    if (lt.isEmpty() || !tabulka)
        return QString();
    try {
        Aktivuj(tabulka);
    } catch (const Exception&) {
        return QString();
    }

    RozsahNaDobuHledani rozsah(tabulka);
    tabulka.SetRangeStart();
    tabulka->FieldByName(QStringLiteral("LT")).SetAsString(lt);
    tabulka->FieldByName(QStringLiteral("PLO")).SetAsString(QString());
    tabulka.SetRangeEnd();
    tabulka->FieldByName(QStringLiteral("LT")).SetAsString(lt + QLatin1Char('z'));
    tabulka->FieldByName(QStringLiteral("PLO")).SetAsString(QStringLiteral("999"));
    tabulka.ApplyRange();

    // The best record wins: exact type and sub-region (rank 6) over exact
    // type and region (5), a type containing the wanted one with the
    // sub-region (4) or the region (3), then partial region matches.
    QString vysledek;
    int d = 0;
    lhp::Field& fLT = tabulka->FieldByName(QStringLiteral("LT"));
    lhp::Field& fPLO = tabulka->FieldByName(QStringLiteral("PLO"));
    lhp::Field& fPLT = tabulka->FieldByName(QStringLiteral("PLT"));
    for (tabulka->First(); !tabulka->Eof(); tabulka->Next()) {
        const QString surLT = fLT.AsString();
        const QString L = OdstranMezery(surLT);
        const QString P = OdstranMezery(fPLO.AsString());
        auto ber = [&](int rad) {
            vysledek = fPLT.AsString();
            d = rad;
        };
        if (L == lt && P == pod)
            ber(6);
        if (L == lt && P == obl && d < 6)
            ber(5);
        if (Obsahuje(surLT, lt) && P == pod && d < 5)
            ber(4);
        if (Obsahuje(surLT, lt) && P == obl && d < 4)
            ber(3);
        if (L == lt && Obsahuje(P, obl) && d < 3)
            ber(2);
        if (Obsahuje(surLT, lt) && Obsahuje(P, obl) && d < 2)
            ber(1);
        if (Obsahuje(surLT, lt) && d == 0)
            ber(1);
    }

    if (d == 0)
        vysledek = lt.length() < 3 ? QStringLiteral("3K-") : lt.left(2) + QLatin1Char('-');
    return vysledek;
}

QString DejPLTdleLTNormalizovane(const QString& LT, const QString& oblast, const QString& podoblast,
                                 TMujTFDQueryTTable tabulka)
{
    QString plt = DejPLTdleLT(LT, oblast, podoblast, tabulka);
    if (plt.isEmpty())
        plt = LT.left(2) + QLatin1Char('-');
    plt = plt.left(3);
    const bool skupina = std::any_of(std::begin(kPLTzaSkupinu), std::end(kPLTzaSkupinu),
                                     [&](const char* k) { return plt == QLatin1String(k); });
    return skupina ? plt.left(2) + QLatin1Char('-') : plt;
}

int CilovyHSdleLT(const QString& LT, int LVS)
{
    QString dr;
    int p = 0;
    int oHS = 0;
    DejMZDDleVyhlasky(LT, QString(), LVS, dr, p, oHS);
    return oHS;
}

// ---- stand-level categories table ----

namespace {

// Narrows the table to the rows of (compartment, sub-compartment, stand)
// with any ID and moves to the first; true when the range holds a row.
// Upper bounds of "DIL" and "POR" may be given apart (the compartment test
// spans every sub-compartment and stand).
bool Zuz(TMujTFDQueryTTable t, const QString& odd, const QString& dilOd, const QString& porOd,
         const QString& dilDo, const QString& porDo)
{
    auto klic = [&](const QString& dil, const QString& por, const QString& id) {
        t->FieldByName(QStringLiteral("ODD")).SetAsString(odd);
        t->FieldByName(QStringLiteral("DIL")).SetAsString(dil);
        t->FieldByName(QStringLiteral("POR")).SetAsString(por);
        t->FieldByName(QStringLiteral("ID")).SetAsString(id);
    };
    t.SetRangeStart();
    klic(dilOd, porOd, QStringLiteral("-1"));
    t.SetRangeEnd();
    klic(dilDo, porDo, QStringLiteral("99999"));
    t.ApplyRange();
    t->First();
    return !t->Eof();
}

bool Zuz(TMujTFDQueryTTable t, const QString& odd, const QString& dil, const QString& por)
{
    return Zuz(t, odd, dil, por, dil, por);
}

// The rows that apply to a stand: its own, else its sub-compartment's, else
// its compartment's; a compartment without any row, or with none of these,
// falls back on the unit rows. True with the cursor on the first of them.
bool NajdiRadkyPorostu(TMujTFDQueryTTable t, const QString& odd, const QString& dil, const QString& por)
{
    const QString nic;
    if (Zuz(t, odd, nic, nic, QStringLiteral("Z"), QStringLiteral("z"))) {
        if (Zuz(t, odd, dil, por) || Zuz(t, odd, dil, nic) || Zuz(t, odd, nic, nic))
            return true;
    }
    return Zuz(t, QStringLiteral("0"), nic, nic);
}

enum class Sber { Kategorie, Texty, ZvlSt };

// Collects one field of the rows from the current one to the end of the
// range.
QString SesbirejProPorost(TMujTFDQueryTTable t, const QString& odd, const QString& dil, const QString& por,
                          Sber sber)
{
    if (!t)
        return QString();
    Aktivuj(t);
    RozsahNaDobuHledani rozsah(t);
    QString s;
    if (NajdiRadkyPorostu(t, odd, dil, por)) {
        bool prvni = true;
        switch (sber) {
        case Sber::Kategorie: {
            lhp::Field& f = t->FieldByName(QStringLiteral("Kategorie"));
            for (; !t->Eof(); t->Next()) {
                if (!prvni)
                    s += QLatin1Char('/');
                prvni = false;
                const QString v = OdstranMezery(f.AsString());
                if (!v.isEmpty() && v != QLatin1String("0"))
                    s += v;
            }
            break;
        }
        case Sber::Texty: {
            lhp::Field* f = t->FindField(QStringLiteral("Poznamka"));
            if (!f)
                break;
            for (; !t->Eof(); t->Next()) {
                s += f->AsString();
                if (!s.isEmpty() && !s.endsWith(QLatin1Char(';')))
                    s += QLatin1Char(';');
            }
            break;
        }
        case Sber::ZvlSt: {
            lhp::Field& f = t->FieldByName(QStringLiteral("Org_Uroven2"));
            for (; !t->Eof(); t->Next()) {
                const QString v = OdstranMezery(f.AsString());
                if (v.isEmpty() || v == QLatin1String("0"))
                    continue;
                if (!s.isEmpty())
                    s += QLatin1Char('/');
                s += v;
            }
            break;
        }
        }
    }
    return s;
}

}  // namespace

QString KategorieDlePorostniTabulky(const QString& odd, const QString& dil, const QString& por,
                                    TMujTFDQueryTTable tabulka)
{
    QString s = OdstranDuplicity(QLatin1Char('/'),
                                 SesbirejProPorost(tabulka, odd, dil, por, Sber::Kategorie));
    if (OdstranMezery(s).isEmpty())
        s = QStringLiteral("10");
    return s;
}

QString TextyDlePorostniTabulky(const QString& odd, const QString& dil, const QString& por,
                                TMujTFDQueryTTable tabulka)
{
    return SesbirejProPorost(tabulka, odd, dil, por, Sber::Texty);
}

QString ZvlStDlePorostniTabulky(const QString& odd, const QString& dil, const QString& por,
                                TMujTFDQueryTTable tabulka)
{
    QString s = SesbirejProPorost(tabulka, odd, dil, por, Sber::ZvlSt);
    if (OdstranMezery(s) == QLatin1String("0"))
        s.clear();
    return OdstranDuplicity(QLatin1Char('/'), s);
}
