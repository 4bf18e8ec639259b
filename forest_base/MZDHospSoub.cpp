// MZD rows by management set and forest type: the row and its set, and the
// building of the rows from the regulation table of minimum shares.
#include "forest_base/MZDHospSoub.h"

#include "forest_base/HospSoubPhs.h"
#include "forest_base/MzdRegulation.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

#include <array>

namespace {

// Rows 1 to 116 of the regulation table at the indexes 1 to 116.
using TRadkyMZD = std::array<strlt_MZD, kPocetRadkuMZD + 1>;

TRadkyMZD NactiRadkyMZD()
{
    TRadkyMZD radky;
    for (int i = 1; i <= kPocetRadkuMZD; ++i)
        radky[i] = DejRadekMZD(i);
    return radky;
}

// The items of a list cut at the separator one after another until nothing
// is left; an empty list still gives one empty item.
QStringList Polozky(const QString& seznam, const QString& oddelovac)
{
    QStringList vysledek;
    QString zbytek = seznam;
    do {
        QString prvni;
        RozdelText(zbytek, oddelovac, prvni, zbytek);
        vysledek.append(prvni);
    } while (!zbytek.isEmpty());
    return vysledek;
}

// The species of a table row: its list without the leading comma.
QStringList DrevinyRadku(const strlt_MZD& r)
{
    return Polozky(r.Dr.mid(1), QStringLiteral(","));
}

QStringList LesniTypyRadku(const strlt_MZD& r)
{
    return Polozky(r.LT, QStringLiteral(","));
}

TMZDHospSoub* NovyRadek(const QString& hs, int32_t mzd, const QString& drevina, const QString& lt)
{
    auto* r = new TMZDHospSoub;
    r->FCISLO_HS = hs;
    r->FMZD = mzd;
    r->FDR_ZKR = drevina;
    r->FLT_SLT = lt;
    return r;
}

// Rows for one management set from the base rows of the table; with
// `jenCilovyHS` only from those whose target set is the set's odd one.
void PridejRadkyHS(const TCisHs* h, const TRadkyMZD& radky, TMZDHospSoubMN* mzd, bool jenCilovyHS)
{
    const QString hlavicka = HlavickaDrevinyHS(h->FCISLO_HS);
    const int cilovy = CilovyHSLichyZHS(h->FCISLO_HS);
    for (int i = 1; i <= kPocetRadkuMZD; ++i) {
        const strlt_MZD& zaklad = radky[i];
        if (!zaklad.hdr.isEmpty() || (jenCilovyHS && zaklad.oHS != cilovy))
            continue;
        // The species variant of the base row lies within eight rows of it;
        // the table's last row is not looked at.
        int v = 0;
        if (!hlavicka.isEmpty())
            for (int j = -8; j <= 8; ++j) {
                const int k = i + j;
                if (k >= 1 && k <= kPocetRadkuMZD - 1 && radky[k].LT == zaklad.LT && radky[k].hdr == hlavicka)
                    v = j;
            }
        const strlt_MZD& varianta = radky[i + v];
        const QStringList drevinyVarianty = DrevinyRadku(varianta);
        for (const QString& lt : LesniTypyRadku(varianta))
            for (const QString& drevina : drevinyVarianty)
                mzd->AddElement(NovyRadek(h->FCISLO_HS, zaklad.p, drevina, lt));
    }
}

void DoplnZTabulky(TCisHsMN* cisHsMN, TMZDHospSoubMN* mzd, QObject* EdInfo, bool ukazovatPostup,
                   bool jenCilovyHS)
{
    if (!cisHsMN || !mzd)
        return;
    const TRadkyMZD radky = NactiRadkyMZD();
    for (int32_t n = 0; n < cisHsMN->GetCount(); ++n) {
        auto* h = dynamic_cast<TCisHs*>(cisHsMN->Get(n));
        if (!h)
            continue;
        if (ukazovatPostup)
            ZobrazPostup(QString::fromUtf8("Tvořím MZD dle HS a LT soubor: ") + h->FCISLO_HS, EdInfo);
        PridejRadkyHS(h, radky, mzd, jenCilovyHS);
    }
}

}  // namespace

// ---- TMZDHospSoub ----

void TMZDHospSoub::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TMZDHospSoub;
    p.Add("LHC_KOD", TypeInfos::Integer).Read<&P::GetLHC_KOD>().NotStored();
    p.Add("CISLO_HS", TypeInfos::String).Field<&P::FCISLO_HS>();
    p.Add("MZD", TypeInfos::Integer).Field<&P::FMZD>();
    p.Add("DR_ZKR", TypeInfos::String).Field<&P::FDR_ZKR>();
    p.Add("LT_SLT", TypeInfos::String).Field<&P::FLT_SLT>();
    p.Add("CISLOHS_LTSLT", TypeInfos::String).Read<&P::GetCISLOHS_LTSLT>();
}

LHP_IMPLEMENT_CLASS(TMZDHospSoub, TObecnyLesniPrvek, "MZDHospSoub", &TMZDHospSoub::DeclareProperties)

QString TMZDHospSoub::GetCISLOHS_LTSLT() const
{
    return DoplnZleva(FCISLO_HS, 8, QLatin1Char('0')) + DoplnZprava(FLT_SLT, 5, QLatin1Char(' '));
}

// ---- TMZDHospSoubMN ----

TMZDHospSoubMN::TMZDHospSoubMN() : TLesniMnozina(TMZDHospSoub::StaticClass(), QStringLiteral("MzdHS")) {}

LHP_IMPLEMENT_CLASS(TMZDHospSoubMN, TLesniMnozina, "MZDHospSoub", nullptr)

void TMZDHospSoubMN::TransformujSe1()
{
    lhp::UI().ProcessPendingMessages();
    // New rows go to the end, so the rows present at the start keep their
    // places below the one being replaced.
    for (int32_t i = GetCount() - 1; i >= 0; --i) {
        if (i >= GetCount())
            continue;  // a message handler shortened the set
        auto* r = dynamic_cast<TMZDHospSoub*>(Get(i));
        if (!r)
            continue;
        const QString jmeno = r->GetName();
        const QStringList lesniTypy = Polozky(r->FLT_SLT, QStringLiteral("$"));
        for (const QString& a : Polozky(r->FDR_ZKR, QStringLiteral("$")))
            for (const QString& b : lesniTypy) {
                TMZDHospSoub* novy = NovyRadek(r->FCISLO_HS, r->FMZD, a, b);
                novy->SetName(jmeno + QLatin1Char('_') + a + QLatin1Char('_') + b);
                AddElement(novy);
                lhp::UI().ProcessPendingMessages();
            }
        lhp::UI().ProcessPendingMessages();
        FreeElement(r);
        lhp::UI().ProcessPendingMessages();
    }
}

// ---- the container's operations ----

QString HlavickaDrevinyHS(const QString& hs)
{
    switch (HSBezPosledniCislice(hs)) {
    case 3: return QStringLiteral("BO");
    case 5: return QStringLiteral("DB");
    case 6: return QStringLiteral("BK");
    default: return QString();
    }
}

void DoplnMZDHospSoub1(TCisHsMN* cisHsMN, TMZDHospSoubMN* MZDHospSoubMN, QObject* EdInfo)
{
    DoplnZTabulky(cisHsMN, MZDHospSoubMN, EdInfo, true, false);
}

void DoplnMZDHospSoubPuv1(TCisHsMN* cisHsMN, TMZDHospSoubMN* MZDHospSoubMN)
{
    DoplnZTabulky(cisHsMN, MZDHospSoubMN, nullptr, false, true);
}

namespace {

// The last table row whose forest types contain the text; 0 when none.
int PosledniRadekSLT(const TRadkyMZD& radky, const QString& hledany)
{
    int c = 0;
    for (int i = 1; i <= kPocetRadkuMZD; ++i)
        if (radky[i].LT.contains(hledany))
            c = i;
    return c;
}

}  // namespace

void RozvinMZDHospSoub1(TOwnerEntity* kontejner, TMZDHospSoubMN*& MZDHospSoubMN)
{
    const TRadkyMZD radky = NactiRadkyMZD();
    auto* novy = new TMZDHospSoubMN;
    QString zapamatovanyKlic;
    int zapamatovanyRadek = 0;
    TMZDHospSoubMN* stary = MZDHospSoubMN;
    const int32_t pocet = stary ? stary->GetCount() : 0;
    for (int32_t n = 0; n < pocet && n < stary->GetCount(); ++n) {
        auto* r = dynamic_cast<TMZDHospSoub*>(stary->Get(n));
        if (!r)
            continue;
        // 1. The table row of the forest type, or of its first two characters.
        int c = PosledniRadekSLT(radky, r->FLT_SLT + QLatin1Char(','));
        QString t = r->FLT_SLT;
        if (c == 0) {
            const QString k = r->FLT_SLT.left(2) + QLatin1Char(',');
            if (k == zapamatovanyKlic) {
                c = zapamatovanyRadek;
            } else {
                c = PosledniRadekSLT(radky, k);
                zapamatovanyKlic = k;
                zapamatovanyRadek = c;
            }
            t = r->FLT_SLT.left(2);
        }
        if (c == 0)
            continue;
        // 2.-3. The species variant near row c, else its base row.
        QString hlavicka = HlavickaDrevinyHS(r->FCISLO_HS);
        QString stopa;
        int nalezeny = 0;
        for (int pruchod = 0; pruchod < 2 && nalezeny == 0; ++pruchod) {
            if (pruchod == 1) {
                if (hlavicka.isEmpty())
                    break;
                hlavicka.clear();
            }
            for (int j = c - 8; j <= c + 8; ++j) {
                if (j < 1 || j > kPocetRadkuMZD)
                    continue;
                const bool shoda = radky[j].LT == radky[c].LT && radky[j].hdr == hlavicka;
                stopa += QStringLiteral("<<") + radky[j].LT + QLatin1Char('=') + radky[c].LT
                         + QStringLiteral(":::") + radky[j].hdr + QLatin1Char('=') + hlavicka
                         + QStringLiteral(">>");
                if (shoda) {
                    stopa += QStringLiteral("NNAA");
                    nalezeny = j;
                }
            }
        }
        if (nalezeny == 0) {
            lhp::UI().ShowMessage(QString::fromUtf8(
                "Často proto, že LT nejsou (ale musí) být stejné pro různé dreviny a jeden ridHS"));
            lhp::UI().ShowMessage(QStringLiteral(" pro hlRozvin=") + QString::number(c)
                                  + QStringLiteral("  LT=") + radky[c].LT + QStringLiteral("  ssHDR=")
                                  + QLatin1Char('"') + hlavicka + QLatin1Char('"')
                                  + QStringLiteral(" nebylo nalezeno ir :") + stopa);
            continue;
        }
        // 4. One row per species of the row found.
        const strlt_MZD& radek = radky[nalezeny];
        QString zbyva = radek.Dr.mid(1);
        do {
            QString drevina;
            RozdelText(zbyva, QStringLiteral(","), drevina, zbyva);
            try {
                novy->AddElement(NovyRadek(r->FCISLO_HS, radek.p, drevina, t));
            } catch (const std::exception&) {
                lhp::UI().ShowMessage(QStringLiteral("chyba v RozvinMZDHospSoub ss_DR=") + zbyva);
            }
        } while (!zbyva.isEmpty());
    }
    if (stary)
        stary->FreeAll();
    MZDHospSoubMN = novy;
    if (kontejner)
        kontejner->AddElement(novy);
}

