// Tables 2, 3 and 4 of the run: "TABULKA2.DB" (category groups by age
// class), "TABULKA3.DB" and "TABDETA3.DB" (species groups and single
// species by age class, with the normal age structure) and "TABULKA4.DB"
// (category groups by rotation).
//
// - Each writer completes the sums the second walk left (class and unit
//   totals, species totals, the normal areas) and writes its table anew in
//   the work folder, rows in the order the views read them.
// - A quotient is written only when its divisor is above 0; table 3 leaves
//   the cell empty otherwise, table 2 writes 0.
// - Conifers are the species codes below 40 and the code 99 in table 2, the
//   codes below 40 alone in table 4: the walk sorted them so.
// - The office outputs get the completed sums, table 4's before its table
//   is written; none when the run was aborted or the option is off.
#include "app/UVypoc.h"

#include "app/KancelarskeVystupy.h"
#include "app/ObnovaAProbirky.h"
#include "app/PrubehVypoctu.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"

#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

struct Sloupec {
    QString jmeno;
    lhp::FieldType typ;
    int delka = 0;
};

// Deletes the table in the work folder whole (its .DB, its .PX and any other
// file of it) and creates it with the columns, opened for exclusive use.
void ZalozTabulku(std::unique_ptr<lhp::Dataset>& tab, const QString& jmeno, const std::vector<Sloupec>& sloupce)
{
    lhp::RemoveParadoxTableOrFail(lhp::SessionTablePath(jmeno + QStringLiteral(".DB"), kQuibPracovni, QStringLiteral(".DB")));
    tab = lhp::NewTable(jmeno + QStringLiteral(".DB"), kQuibPracovni);
    lhp::FieldDefs& pole = tab->GetFieldDefs();
    pole.Clear();
    for (const Sloupec& s : sloupce)
        pole.Add(s.jmeno, s.typ, s.delka);
    tab->CreateTable();
    tab->SetExclusive(true);
    tab->Open();
}

void ZavriTabulku(std::unique_ptr<lhp::Dataset>& tab)
{
    tab->Close();
    tab->SetExclusive(false);
    tab.reset();
}

// The office output of a table, when chosen and the run goes on.
bool DoExcelu(const char* tabulka)
{
    if (!VolbyVypoctu().CBDoExceku || QuibGlo().PrerusitVypocet)
        return false;
    PrubehVypoctu().NastavText(QStringLiteral("Tabulka %1 - export do excelu").arg(QLatin1String(tabulka)));
    lhp::UI().ProcessPendingMessages();
    return true;
}

// ---- table 2 ----

// The float columns of a class row, by the index of their sum.
constexpr const char* kSloupceTab2[] = {"Zas_Jehl",     "TO_Jehl",       "TV_Jehl",  "Plo_Por_Jehl", "Plo_Skut_Jehl",
                                        "Zas_List",     "TO_List",       "TV_List",  "Plo_Por_List", "Plo_Skut_List",
                                        "Plo_Tez"};
constexpr int kRadkyTridTab2 = 18;  // classes 1 to 17 and their total

// ---- table 3 ----

// The normal distribution of one rotation and regeneration period: the per
// cent of the area not yet regenerated at the start of each age decade,
// from decade 1 (100 %) to the first decade with nothing left, which counts
// as 0; at most 50 decades.
struct TNormalniRozdeleni {
    double D[52] = {};  // D[1] .. D[51]
    double S = 0;       // their sum, the closing 0 included
    int n = 50;         // the last decade with area
};

TNormalniRozdeleni NormalniRozdeleni(int u, int o)
{
    TNormalniRozdeleni r;
    r.D[1] = 100;
    r.S = 100;
    const int desetileti = int(std::trunc((u + 9) / 10.0));  // the rotation's decade, for the period 99
    for (int k = 1; k <= 50; ++k) {
        double d = o == 99 ? (1 - double(k) / desetileti) * 100 : (1 - PodilObnovy(u, o, k) / 100) * r.D[k];
        if (!(d > 0))
            d = 0;
        r.D[k + 1] = d;
        r.S += d;
        if (d == 0) {
            r.n = k;
            break;
        }
    }
    return r;
}

// The columns of table 3 and of the species detail table.
std::vector<Sloupec> SloupceTab3()
{
    using lhp::FieldType;
    std::vector<Sloupec> s = {{QStringLiteral("CDr"), FieldType::SmallInt},
                              {QStringLiteral("Drevina"), FieldType::String, 30},
                              {QStringLiteral("Holina"), FieldType::Float},
                              {QStringLiteral("HolinaSkut"), FieldType::Float}};
    for (const char* pripona : {"", "Skut"}) {
        for (int k = 1; k <= 17; ++k)
            s.push_back({QStringLiteral("VS%1%2").arg(k, 2, 10, QLatin1Char('0')).arg(QLatin1String(pripona)),
                         FieldType::Float});
        s.push_back({QStringLiteral("Celk") + QLatin1String(pripona), FieldType::Float});
    }
    for (const char* jmeno : {"Bonita", "Bonitr", "BonitaSkut", "BonitrSkut", "Zasoba", "PloProc", "PloSkutProc",
                              "ZasProc", "Holina_vyb", "HolinaSkut_vyb", "Plocha_vyb", "PlochaSkut_vyb", "Bonita_vyb",
                              "BonitaSkut_vyb", "Bonitr_vyb", "BonitrSkut_vyb", "Zasoba_vyb", "PloProc_vyb",
                              "ZasProc_vyb"})
        s.push_back({QLatin1String(jmeno), FieldType::Float});
    return s;
}

void ZapisFloat(lhp::Dataset& tab, const char* sloupec, double hodnota)
{
    tab.FieldByName(QLatin1String(sloupec)).SetAsFloat(hodnota);
}

// A quotient, written only when its divisor is above 0.
void ZapisPodil(lhp::Dataset& tab, const char* sloupec, double citatel, double jmenovatel, double nasobek = 1)
{
    if (jmenovatel > 0)
        ZapisFloat(tab, sloupec, citatel / jmenovatel * nasobek);
}

// The age classes of a row: `VS01` ... `VS17` and `Celk`, with the suffix.
void ZapisTridy(lhp::Dataset& tab, const Uquibglo::TVekoveStupne& v, const QString& pripona)
{
    for (int k = 0; k < 17; ++k)
        tab.FieldByName(QStringLiteral("VS%1").arg(k + 1, 2, 10, QLatin1Char('0')) + pripona).SetAsFloat(v[size_t(k)]);
    tab.FieldByName(QStringLiteral("Celk") + pripona).SetAsFloat(v[17]);
}

void ZapisHolinu(lhp::Dataset& tab, const TUdaje& u)
{
    tab.Append();
    tab.FieldByName(QStringLiteral("CDr")).SetAsInteger(0);
    ZapisFloat(tab, "Holina", u.Holina);
    ZapisFloat(tab, "HolinaSkut", u.HolinaSkut);
    ZapisFloat(tab, "Holina_vyb", u.HolinaVyb);
    ZapisFloat(tab, "HolinaSkut_vyb", u.HolinaSkutVyb);
    tab.Post();
}

// A species or species-group row; shares against the total `c`.
void ZapisDrevinu(lhp::Dataset& tab, int cdr, const QString& nazev, const Uquibglo::TDrevina& d,
                  const Uquibglo::TDrevina& c)
{
    tab.Append();
    tab.FieldByName(QStringLiteral("CDr")).SetAsInteger(cdr);
    tab.FieldByName(QStringLiteral("Drevina")).SetAsString(nazev.left(30));
    ZapisTridy(tab, d.Plochy, QString());
    ZapisTridy(tab, d.PlochySkut, QStringLiteral("Skut"));
    ZapisPodil(tab, "Bonita", d.BonPloA, d.PloKBonA);
    ZapisPodil(tab, "Bonitr", d.BonPloR, d.PloKBonR);
    ZapisPodil(tab, "BonitaSkut", d.BonPloSkutA, d.PloSkutKBonA);
    ZapisPodil(tab, "BonitrSkut", d.BonPloSkutR, d.PloSkutKBonR);
    ZapisFloat(tab, "Zasoba", d.Zasoba);
    ZapisPodil(tab, "PloProc", d.Plochy[17], c.Plochy[17], 100);
    ZapisPodil(tab, "PloSkutProc", d.PlochySkut[17], c.PlochySkut[17], 100);
    ZapisPodil(tab, "ZasProc", d.Zasoba, c.Zasoba, 100);
    ZapisFloat(tab, "Plocha_vyb", d.PlochaVyb);
    ZapisFloat(tab, "PlochaSkut_vyb", d.PlochaSkutVyb);
    ZapisPodil(tab, "Bonita_vyb", d.BonPloVybA, d.PloVybKBonA);
    ZapisPodil(tab, "BonitaSkut_vyb", d.BonPloSkutVybA, d.PloSkutVybKBonA);
    ZapisPodil(tab, "Bonitr_vyb", d.BonPloVybR, d.PloVybKBonR);
    ZapisPodil(tab, "BonitrSkut_vyb", d.BonPloSkutVybR, d.PloSkutVybKBonR);
    ZapisFloat(tab, "Zasoba_vyb", d.ZasobaVyb);
    ZapisPodil(tab, "PloProc_vyb", d.PlochaVyb, c.PlochaVyb, 100);
    ZapisPodil(tab, "ZasProc_vyb", d.ZasobaVyb, c.ZasobaVyb, 100);
    tab.Post();
}

void ZapisNormalniPlochu(lhp::Dataset& tab, const QString& nazev, const TUdaje& u)
{
    tab.Append();
    tab.FieldByName(QStringLiteral("CDr")).SetAsInteger(99);
    tab.FieldByName(QStringLiteral("Drevina")).SetAsString(nazev);
    ZapisTridy(tab, u.NorPlo, QString());
    ZapisTridy(tab, u.NorPloSkut, QStringLiteral("Skut"));
    ZapisFloat(tab, "Plocha_vyb", u.DrevinaSLHP[27]->PlochaVyb);
    tab.Post();
}

// Makes the total element `celkem` of the array over the elements 1 to
// celkem - 1 that exist, and completes each item's class total. The total
// takes no site-index sums: its row shows none.
template <size_t N>
void Secti(std::array<std::unique_ptr<Uquibglo::TDrevina>, N>& pole, size_t celkem, const QString& nazev)
{
    pole[celkem] = std::make_unique<Uquibglo::TDrevina>();
    Uquibglo::TDrevina& c = *pole[celkem];
    c.Nazev = nazev;
    for (size_t i = 1; i < celkem; ++i) {
        if (!pole[i])
            continue;
        Uquibglo::TDrevina& d = *pole[i];
        for (size_t k = 0; k < 17; ++k) {
            d.Plochy[17] += d.Plochy[k];
            d.PlochySkut[17] += d.PlochySkut[k];
        }
        for (size_t k = 0; k < 18; ++k) {
            c.Plochy[k] += d.Plochy[k];
            c.PlochySkut[k] += d.PlochySkut[k];
        }
        c.Zasoba += d.Zasoba;
        c.PlochaVyb += d.PlochaVyb;
        c.PlochaSkutVyb += d.PlochaSkutVyb;
        c.ZasobaVyb += d.ZasobaVyb;
    }
}

}  // namespace

void TFVypoc::UlozTabulku2()
{
    if (!SumTab2)
        SumTab2 = std::make_unique<TSumTab2>();
    TSumTab2& sum = *SumTab2;

    for (size_t g = 1; g <= 3; ++g)
        for (int t = 0; t < 17; ++t)
            for (int i = 0; i < 15; ++i)
                sum[g].Tridy[17][i] += sum[g].Tridy[t][i];
    for (size_t g = 1; g <= 3; ++g) {
        sum[0].Hol[0] += sum[g].Hol[0];
        sum[0].Hol[1] += sum[g].Hol[1];
        for (int t = 0; t < kRadkyTridTab2; ++t)
            for (int i = 0; i < 15; ++i)
                sum[0].Tridy[t][i] += sum[g].Tridy[t][i];
    }

    std::vector<Sloupec> sloupce = {{QStringLiteral("Kateg"), lhp::FieldType::String, 1},
                                    {QStringLiteral("Vek_st"), lhp::FieldType::String, 3}};
    for (const char* jmeno : kSloupceTab2)
        sloupce.push_back({QLatin1String(jmeno), lhp::FieldType::Float});
    sloupce.push_back({QStringLiteral("Zakm"), lhp::FieldType::Float});
    sloupce.push_back({QStringLiteral("ZakmSkut"), lhp::FieldType::Float});
    ZalozTabulku(PracTab, QStringLiteral("TABULKA2"), sloupce);
    lhp::Dataset& tab = *PracTab;
    for (size_t g = 0; g <= 3; ++g) {
        const QString kateg = g == 0 ? QStringLiteral("C") : QString::number(g);
        tab.Append();
        tab.FieldByName(QStringLiteral("Kateg")).SetAsString(kateg);
        tab.FieldByName(QStringLiteral("Vek_st")).SetAsString(QStringLiteral("Hol"));
        ZapisFloat(tab, "Plo_Por_Jehl", sum[g].Hol[0]);
        ZapisFloat(tab, "Plo_Skut_Jehl", sum[g].Hol[1]);
        tab.Post();
        for (int t = 0; t < kRadkyTridTab2; ++t) {
            const double* r = sum[g].Tridy[t];
            tab.Append();
            tab.FieldByName(QStringLiteral("Kateg")).SetAsString(kateg);
            tab.FieldByName(QStringLiteral("Vek_st"))
                .SetAsString(t < 17 ? QString::number(t + 1) : QStringLiteral("Cel"));
            for (int i = 0; i <= st2PloTez; ++i)
                ZapisFloat(tab, kSloupceTab2[i], r[i]);
            ZapisFloat(tab, "Zakm", r[st2PloEt] > 0 ? r[st2PloZakm] / r[st2PloEt] : 0);
            ZapisFloat(tab, "ZakmSkut", r[st2PloSkutEt] > 0 ? r[st2PloSkutZakm] / r[st2PloSkutEt] : 0);
            tab.Post();
        }
    }
    ZavriTabulku(PracTab);

    if (DoExcelu("2"))
        KancelarskeVystupy().ExcelTab2(sum);
}

void TFVypoc::UlozTabulku3()
{
    if (!Udaje)
        Udaje = std::make_unique<TUdaje>();
    TUdaje& u = *Udaje;

    // The normal age structure: each rotation and regeneration period
    // spreads its area over the age classes; the records are done with.
    for (auto it = SeznamUO.begin(); it != SeznamUO.end();) {
        TNormalita& R = **it;
        if (R.o <= 0) {
            ++it;
            continue;
        }
        const TNormalniRozdeleni r = NormalniRozdeleni(R.u, R.o);
        for (int k = 1; k <= r.n; ++k) {
            R.Plocha[size_t(k)] = r.D[k] * R.Plocha[0] / r.S;
            R.PlochaSkut[size_t(k)] = r.D[k] * R.PlochaSkut[0] / r.S;
        }
        for (int k = 18; k <= r.n; ++k) {
            R.Plocha[17] += R.Plocha[size_t(k)];
            R.PlochaSkut[17] += R.PlochaSkut[size_t(k)];
        }
        for (size_t k = 1; k <= 17; ++k) {
            u.NorPlo[k - 1] += R.Plocha[k];
            u.NorPloSkut[k - 1] += R.PlochaSkut[k];
        }
        if (Normalita == &R)
            Normalita = nullptr;
        it = SeznamUO.erase(it);
    }
    for (size_t k = 0; k < 17; ++k) {
        u.NorPlo[17] += u.NorPlo[k];
        u.NorPloSkut[17] += u.NorPloSkut[k];
    }

    Secti(u.DrevinaSLHP, 27, Dreviny.value(Dreviny.size() - 2));
    Secti(u.DrevDet, 100, QStringLiteral("Celkem"));

    const bool nemecky = QuibGlo().NemeckeTexty;
    const QString normalni = nemecky ? QString::fromUtf8("Norm.Fläche") : QStringLiteral("Norm.pl.");
    // The species rows of `Dreviny` are all but its last two (the total and
    // the normal area). Without dry trees apart a species group past them
    // keeps the name the walk gave it, so no group row takes the total's
    // or the normal area's caption.
    const int drevinnychRadku = int(Dreviny.size()) - 2;

    ZalozTabulku(PracTab, QStringLiteral("TABULKA3"), SloupceTab3());
    ZapisHolinu(*PracTab, u);
    const Uquibglo::TDrevina& celkem = *u.DrevinaSLHP[27];
    for (size_t i = 1; i <= 27; ++i) {
        if (!u.DrevinaSLHP[i])
            continue;
        const QString nazev = i == 27 ? Dreviny.value(Dreviny.size() - 2)
                              : int(i) <= drevinnychRadku ? Dreviny.value(int(i) - 1)
                                                          : u.DrevinaSLHP[i]->Nazev;
        ZapisDrevinu(*PracTab, int(i), nazev, *u.DrevinaSLHP[i], celkem);
    }
    ZapisNormalniPlochu(*PracTab, normalni, u);
    ZavriTabulku(PracTab);

    ZalozTabulku(PracTab, QStringLiteral("TABDETA3"), SloupceTab3());
    ZapisHolinu(*PracTab, u);
    const Uquibglo::TDrevina& celkemDet = *u.DrevDet[100];
    for (size_t i = 1; i <= 100; ++i)
        if (u.DrevDet[i])
            ZapisDrevinu(*PracTab, int(i), u.DrevDet[i]->Nazev, *u.DrevDet[i], celkemDet);
    ZapisNormalniPlochu(*PracTab, normalni, u);
    ZavriTabulku(PracTab);

    if (DoExcelu("3"))
        KancelarskeVystupy().ExcelTab3(u);
}

void TFVypoc::UlozTabulku4()
{
    TZaznam4 celkem;
    for (auto& [klic, z] : SezKatU) {
        z->ZasCel = z->ZasJehl + z->ZasList;
        celkem.Plocha += z->Plocha;
        celkem.PlochaSkut += z->PlochaSkut;
        celkem.ZasJehl += z->ZasJehl;
        celkem.ZasList += z->ZasList;
        celkem.ZasCel += z->ZasCel;
    }
    if (DoExcelu("4"))
        KancelarskeVystupy().ExcelTab4(SezKatU);

    ZalozTabulku(PracTab, QStringLiteral("TABULKA4"),
                 {{QStringLiteral("Kategorie"), lhp::FieldType::String, 1},
                  {QStringLiteral("Obmyti"), lhp::FieldType::String, 3},
                  {QStringLiteral("Por_Plo"), lhp::FieldType::Float},
                  {QStringLiteral("Skut_Plo"), lhp::FieldType::Float},
                  {QStringLiteral("Zas_Jehl"), lhp::FieldType::Float},
                  {QStringLiteral("Zas_List"), lhp::FieldType::Float},
                  {QStringLiteral("Zas_Cel"), lhp::FieldType::Float}});
    lhp::Dataset& tab = *PracTab;
    const auto zapis = [&tab](const QString& kategorie, const QString& obmyti, const TZaznam4& z) {
        tab.Append();
        tab.FieldByName(QStringLiteral("Kategorie")).SetAsString(kategorie);
        tab.FieldByName(QStringLiteral("Obmyti")).SetAsString(obmyti);
        ZapisFloat(tab, "Por_Plo", z.Plocha);
        ZapisFloat(tab, "Skut_Plo", z.PlochaSkut);
        ZapisFloat(tab, "Zas_Jehl", z.ZasJehl);
        ZapisFloat(tab, "Zas_List", z.ZasList);
        ZapisFloat(tab, "Zas_Cel", z.ZasCel);
        tab.Post();
    };
    // A record without stand area counts only in the total.
    for (const auto& [klic, z] : SezKatU)
        if (z->Plocha > 0)
            zapis(klic.left(1), klic.mid(1, 3), *z);
    zapis(QStringLiteral(" "), QStringLiteral("Cel"), celkem);
    ZavriTabulku(PracTab);
    SezKatU.clear();
}
