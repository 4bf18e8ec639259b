// Lines of exchange files carried into the plan tree by the import tool:
// where each line lands, the values and conversions it writes, the
// multi-valued fields, the afforestation areas and the damage rows, and the
// bad values that stop a line or are reported.
#include "sources/I_lhcstd.h"

#include "sources/PrenasecZeStandardu.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/fixtures/exchange/ExchangeSet.h"
#include "tests/support/TempDir.h"

#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using lhp::fixtures::PlanFixture;
using lhp::test::TempDir;

namespace {

// A unit stand-in (the plan root under an owner of the given store kind)
// and the tool's passes over every line of one file.
struct Mapovani {
    explicit Mapovani(TTypDatLHP typ = IsHvozd99a) : plan(typ) { plan.Drzitel()->SetTypDatLHP(typ); }

    // Maps every data line of the file (header first, values joined by ";")
    // with the set pass, then the read pass, as the unit's reading does.
    void Mapuj(const QString& soubor, const QStringList& radky)
    {
        const QString cesta =
            dir.Write(soubor + QString::number(++souboru) + QStringLiteral("/") + soubor,
                      lhp::fixtures::ExchangeSetDataFile({radky, std::nullopt}));
        Owned<TPrenasecZeStandarduData> r(TPrenasecZeStandarduData::Create(cesta));
        Owned<TImportStandardPP_FST> n(new TImportStandardPP_FST);
        n->LesniCelek = plan.Drzitel();
        n->FOddelovac = r->OddelovacMeziNasobnymiHodnotami;
        n->FJmenoTextFile = soubor;
        n->FPUVOD_DAT_PP = QStringLiteral("IS 98");
        n->SetInput(r.get());
        for (;;) {
            r->NactiRadek();
            if (r->Konec())
                break;
            n->FNastavuj = true;
            n->DoIt();
            n->FNastavuj = false;
            n->DoIt();
        }
    }

    TLHC* Lhc() const { return plan.Lhc(); }
    TOddeleni* Odd() const { return Lhc()->GetOddeleni(); }
    TPorost* Por() const { return Lhc()->GetPorostkdyzJe(); }
    TPorostniSkupina* Psk() const { return Lhc()->GetPorostniSkupinakdyzJe(); }
    TEtaz* Etaz() const { return Lhc()->GetEtazkdyzJe(); }

    PlanFixture plan;
    TempDir dir;
    lhp::ScopedRecordingUI ui;
    int souboru = 0;
};

// The values of a property over the rows of a set, joined by ",".
QString Sloupec(TLesniMnozina* m, const char* vlastnost)
{
    QStringList hodnoty;
    for (int32_t i = 0; i < m->GetCount(); ++i)
        hodnoty << m->Get(i)->GetPropertyStringByName(QLatin1String(vlastnost));
    return hodnoty.join(QLatin1Char(','));
}

QString Cislo(double x) { return QString::number(x, 'f', 3); }

}  // namespace

// Every field the tool maps names a property that its target element has,
// so that no value is dropped without a word; a line holding every field
// maps without a message.
TEST(ExchangeMapping, EveryMappedFieldLandsInAProperty)
{
    Mapovani m;
    QStringList hlavicka;
    QStringList hodnoty;
    for (const TImportStandardPP_FST::PopisPole& p : TImportStandardPP_FST::PopisPoli()) {
        hlavicka << p.pole;
        if (p.pole == QLatin1String("DR_ZKR"))
            hodnoty << QStringLiteral("SM");
        else if (p.pole == QLatin1String("DIL"))
            hodnoty << QStringLiteral("a");
        else
            hodnoty << QStringLiteral("2");
    }
    ASSERT_NO_THROW(m.Mapuj(QStringLiteral("PP.FST"), {hlavicka.join(';'), hodnoty.join(';')}));
    EXPECT_TRUE(m.ui->Messages().isEmpty()) << m.ui->Messages().join('\n').toStdString();

    TEtaz* etaz = m.Etaz();
    ASSERT_NE(etaz, nullptr);
    TDrevina* dr = etaz->GetDrevina();
    ASSERT_NE(dr, nullptr);
    const std::map<QString, TElement*> prvky = {
        {"TLHC", m.Lhc()},
        {"TOddeleni", m.Odd()},
        {"TDilec", m.Lhc()->GetDileckdyzJe()},
        {"TPorost", m.Por()},
        {"TPorostniSkupina", m.Psk()},
        {"TEtaz", etaz},
        {"TDrevina", dr},
        {"TBezlesi", m.Por()->GetBezlesiMN()->Get(0)},
        {"TJinyPozemek", m.Por()->GetJinyPozemekMN()->Get(0)},
        {"TKategorie1", m.Por()->GetKategorie1MN()->Get(0)},
        {"TOrg_Uroven", m.Por()->GetOrg_UrovenMN()->Get(0)},
        {"TZalesneni", etaz->GetZalesneniMN()->Get(0)},
        {"TPoskozeni", dr->GetPoskozeniMN()->Get(0)},
    };
    for (const TImportStandardPP_FST::PopisPole& p : TImportStandardPP_FST::PopisPoli()) {
        if (p.vlastnost.isEmpty())
            continue;
        SCOPED_TRACE(p.pole.toStdString());
        const auto it = prvky.find(p.trida);
        ASSERT_NE(it, prvky.end()) << p.trida.toStdString();
        ASSERT_NE(it->second, nullptr) << p.trida.toStdString();
        EXPECT_TRUE(it->second->HasPropertyByName(p.vlastnost)) << p.vlastnost.toStdString();
    }
    EXPECT_EQ(m.Lhc()->FTEZ_PROC, 2);
    EXPECT_EQ(etaz->FVEK, 2);
    EXPECT_EQ(dr->FZAST, 2);
    EXPECT_EQ(m.Por()->GetPOR_TEXT(), QStringList{QStringLiteral("2")});
}

// Where the lines land: the designation fields in header order, each below
// the current element of the level above.
TEST(ExchangeMapping, DesignationPlacesEachLine)
{
    struct Pripad {
        const char* nazev;
        const char* soubor;
        QStringList radky;
        std::function<void(Mapovani&)> over;
    };
    const Pripad pripady[] = {
        {"an empty species code writes the storey and no species or damage", "PP.FST",
         {"ODD;DIL;POR;PSK;ETAZ;DR_ZKR;VEK;ZAST;POSKOZ_D;POSKOZ_R", "1;a;1;1;1;;80;5;12;3"},
         [](Mapovani& m) {
             ASSERT_NE(m.Etaz(), nullptr);
             EXPECT_EQ(m.Etaz()->FVEK, 80);
             EXPECT_EQ(m.Etaz()->GetDrevinaMN()->GetCount(), 0);
             EXPECT_TRUE(m.ui->Messages().isEmpty());
         }},
        {"two lines of one storey with SM and BK give two species rows", "PP.FST",
         {"ODD;DIL;POR;PSK;ETAZ;DR_ZKR;ZAST", "1;a;1;1;1;SM;60", "1;a;1;1;1;BK;40"},
         [](Mapovani& m) {
             EXPECT_EQ(m.Por()->GetPorostniSkupinaMN()->GetCount(), 1);
             EXPECT_EQ(m.Psk()->GetEtazMN()->GetCount(), 1);
             EXPECT_EQ(Sloupec(m.Etaz()->GetDrevinaMN(), "DR_ZKR"), "SM,BK");
             EXPECT_EQ(Sloupec(m.Etaz()->GetDrevinaMN(), "ZAST"), "60,40");
         }},
        {"two non-stocked lines with the same number give two rows", "BZL.FST",
         {"ODD;DIL;POR;BZL;BZL_P", "1;a;1;3;0.5", "1;a;1;3;0.25"},
         [](Mapovani& m) {
             EXPECT_EQ(Sloupec(m.Por()->GetBezlesiMN(), "BZL"), "3,3");
             EXPECT_EQ(Sloupec(m.Por()->GetBezlesiMN(), "Plocha"), "0,5,0,25");
         }},
        {"other land without a stand goes under stand - of sub-compartment -", "JP.FST",
         {"ODD;JP;JP_P", "4;5;1.25"},
         [](Mapovani& m) {
             ASSERT_NE(m.Por(), nullptr);
             EXPECT_EQ(m.Por()->FPOR, "-");
             EXPECT_EQ(m.Lhc()->GetDileckdyzJe()->FDIL, "-");
             EXPECT_EQ(Sloupec(m.Por()->GetJinyPozemekMN(), "JP"), "5");
             EXPECT_EQ(m.Odd()->FODD, 4);
         }},
        {"a later line of another stand group finds or creates its own", "PP.FST",
         {"ODD;DIL;POR;PSK;ETAZ;DR_ZKR", "1;a;1;1;1;SM", "1;a;1;2;1;SM", "1;a;1;1;2;JD"},
         [](Mapovani& m) {
             EXPECT_EQ(Sloupec(m.Por()->GetPorostniSkupinaMN(), "PSK"), " 1 , 2 ");
             auto* prvni = static_cast<TPorostniSkupina*>(m.Por()->GetPorostniSkupinaMN()->Get(0));
             EXPECT_EQ(Sloupec(prvni->GetEtazMN(), "ETAZ"), " 1 , 2 ");
         }},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Mapovani m;
        m.Mapuj(QLatin1String(c.soubor), c.radky);
        c.over(m);
    }
}

// A compartment line mapped on its own (not inside the unit's reading)
// finds a compartment of its number that the unit holds without a cursor
// and makes it current; another number takes the compartment's place.
TEST(ExchangeMapping, CompartmentLineOutsideTheUnitReading)
{
    Mapovani m;
    m.plan.Pridej(QStringLiteral("ODD 1; DIL a"));
    TOddeleni* odd = m.Odd();
    ASSERT_NE(odd, nullptr);
    m.Lhc()->GetOddeleniMN()->SetAktualniPrvek(nullptr);
    m.Mapuj(QStringLiteral("PP.FST"), {"ODD;DIL;POR", "1;b;1"});
    ASSERT_EQ(m.Lhc()->GetOddeleniMN()->GetCount(), 1);
    EXPECT_EQ(m.Odd(), odd);
    EXPECT_EQ(Sloupec(odd->GetDilecMN(), "DIL"), "a,b");

    m.Mapuj(QStringLiteral("PP.FST"), {"ODD;DIL;POR", "2;c;1"});
    ASSERT_EQ(m.Lhc()->GetOddeleniMN()->GetCount(), 1);
    EXPECT_EQ(m.Odd()->FODD, 2);
    EXPECT_EQ(Sloupec(m.Odd()->GetDilecMN(), "DIL"), "c");
}

// The values of a line: the conversions, the multi-valued fields, the
// first description line, the text of the storey, the owner code and the
// rows that the file describes.
TEST(ExchangeMapping, ValuesAndConversions)
{
    struct Pripad {
        const char* nazev;
        TTypDatLHP typ;
        const char* soubor;
        QStringList radky;
        std::function<void(Mapovani&)> over;
    };
    const Pripad pripady[] = {
        {"categories 10|21 give two category rows", IsHvozd99a, "PP.FST",
         {"ODD;DIL;POR;KATEGORIE;ORG_UROVEN", "1;a;1;10|21;5|6|7"},
         [](Mapovani& m) {
             EXPECT_EQ(Sloupec(m.Por()->GetKategorie1MN(), "KATEGORIE"), "10,21");
             EXPECT_EQ(Sloupec(m.Por()->GetOrg_UrovenMN(), "ORG_UROVEN"), "5,6,7");
         }},
        {"the first description line wins", IsHvozd99a, "PP.FST",
         {"ODD;DIL;POR;PSK;POR_TEXT", "1;a;1;1;prvni", "1;a;1;2;druhy"},
         [](Mapovani& m) { EXPECT_EQ(m.Por()->GetPOR_TEXT(), QStringList{QStringLiteral("prvni")}); }},
        {"the storey text follows the stand-group text", IsHvozd99a, "PP.FST",
         {"ODD;DIL;POR;PSK;PSK_TEXT;ETAZ_TEXT", "1;a;1;1;a;b"},
         [](Mapovani& m) { EXPECT_EQ(m.Psk()->FPSK_TEXT, QString::fromUtf8("a ETÁŽ: b")); }},
        {"an owner code with blanks in the non-stocked file", IsHvozd99a, "BZL.FST",
         {"ODD;DIL;POR;BZL;MAJ_KOD;MAJ_DRUH", "1;a;1;2;1 2 3;4"},
         [](Mapovani& m) {
             EXPECT_EQ(m.Por()->FMAJ_KOD, "123");
             EXPECT_EQ(m.Por()->FMAJ_DRUH, 4);
         }},
        {"the other-land file gives no owner past version 98", IsHvozd99a, "JP.FST",
         {"ODD;DIL;POR;JP;MAJ_KOD;DRUH_POZ", "1;a;1;2;55;X"},
         [](Mapovani& m) {
             EXPECT_EQ(m.Por()->FMAJ_KOD, "");
             EXPECT_EQ(Sloupec(m.Por()->GetJinyPozemekMN(), "DRUH_POZ"), "X");
         }},
        {"the other-land file gives the owner in version 98", IsHvozd98, "JP.FST",
         {"ODD;DIL;POR;JP;MAJ_KOD", "1;a;1;2;55"},
         [](Mapovani& m) { EXPECT_EQ(m.Por()->FMAJ_KOD, "55"); }},
        {"kind of other land only from the other-land file", IsHvozd99a, "BZL.FST",
         {"ODD;DIL;POR;JP;DRUH_POZ", "1;a;1;2;X"},
         [](Mapovani& m) { EXPECT_EQ(Sloupec(m.Por()->GetJinyPozemekMN(), "DRUH_POZ"), ""); }},
        {"a share written 1.5 keeps its digits", IsHvozd99a, "PP.FST",
         {"ODD;DIL;POR;PSK;ETAZ;DR_ZKR;ZAST;VYSKA", "1;a;1;1;1;SM;1.5;2 5"},
         [](Mapovani& m) {
             EXPECT_EQ(m.Etaz()->GetDrevina()->FZAST, 15);
             EXPECT_EQ(m.Etaz()->GetDrevina()->FVYSKA, 25);
         }},
        {"decimals with a full stop or a comma", IsHvozd99a, "PP.FST",
         {"ODD;DIL;POR;PSK;PSK_P;PSK_V;ETAZ;ETAZ_PP", "1;a;1;1;2.5;2,75;1;abc"},
         [](Mapovani& m) {
             EXPECT_EQ(Cislo(m.Psk()->GetPlocha()), "2.500");
             EXPECT_EQ(Cislo(m.Psk()->FVymera), "2.750");
             EXPECT_EQ(Cislo(m.Etaz()->FETAZ_PP), "0.000");
         }},
        {"a lower-case header acts as its field; the origin comes with the code", IsHvozd99a, "PP.FST",
         {"lhc_kod;lhc_naz;ETAT_TV", "12 3;Les;1x5"},
         [](Mapovani& m) {
             EXPECT_EQ(m.Lhc()->FLHC_KOD, 123);
             EXPECT_EQ(m.Lhc()->FPUVOD_DAT, "IS 98");
             EXPECT_EQ(m.Lhc()->FLHC_NAZ, "Les");
             EXPECT_EQ(m.Lhc()->FETAT_TV, 15);
         }},
        {"cadastral fields go to the row the file describes", IsHvozd99a, "BZL.FST",
         {"ODD;DIL;POR;BZL;KU_KOD;KVAL_P", "1;a;1;2;654;1.5"},
         [](Mapovani& m) {
             EXPECT_EQ(Sloupec(m.Por()->GetBezlesiMN(), "KU_KOD"), "654");
             EXPECT_EQ(Sloupec(m.Por()->GetBezlesiMN(), "KVAL_P"), "15");
             EXPECT_EQ(m.Por()->GetPorostniSkupinaMN()->GetCount(), 0);
         }},
        {"damage rows of the species row", IsHvozd99a, "PP.FST",
         {"ODD;DIL;POR;PSK;ETAZ;DR_ZKR;POSKOZ_D;POSKOZ_R", "1;a;1;1;1;SM;12|40;3|5"},
         [](Mapovani& m) {
             TPoskozeniMN* p = m.Etaz()->GetDrevina()->GetPoskozeniMN();
             EXPECT_EQ(Sloupec(p, "POSKOZ_D"), "12,40");
             EXPECT_EQ(Sloupec(p, "POSKOZ_R"), "30,50");
         }},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Mapovani m(c.typ);
        m.Mapuj(QLatin1String(c.soubor), c.radky);
        c.over(m);
    }
}

// Afforestation areas of a storey: a small area writes nothing, one area
// over several rows is spread by their shares, several areas joined by the
// separator go row by row, and shares that follow spread the total anew.
TEST(ExchangeMapping, AfforestationAreas)
{
    struct Pripad {
        const char* hlavicka;
        const char* hodnoty;
        const char* plochy;
    };
    const Pripad pripady[] = {
        {"ZAL_DR;ZAL_P", "SM|BK;0,0005", "0.000,0.000"},
        {"ZAL_DR;ZAL_P", "SM|BK;0.0005", "0.000,0.000"},
        {"ZAL_DR;ZAL_DR_P;ZAL_P", "SM|BK;60|40;1.5", "0.900,0.600"},
        {"ZAL_DR;ZAL_P", "SM|BK;0.5|1.0", "0.500,1.000"},
        {"ZAL_DR;ZAL_P;ZAL_DR_P", "SM|BK;0.5|1.0;60|40", "0.900,0.600"},
        {"ZAL_DR;ZAL_P", "SM;1.5", "1.500"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(c.hlavicka, c.hodnoty).toStdString());
        Mapovani m;
        m.Mapuj(QStringLiteral("PP.FST"), {QStringLiteral("ODD;DIL;POR;PSK;ETAZ;") + QLatin1String(c.hlavicka),
                                           QStringLiteral("1;a;1;1;1;") + QLatin1String(c.hodnoty)});
        QStringList plochy;
        TZalesneniMN* radky = m.Etaz()->GetZalesneniMN();
        for (int32_t i = 0; i < radky->GetCount(); ++i)
            plochy << Cislo(static_cast<TZalesneni*>(radky->Get(i))->FZAL_P);
        EXPECT_EQ(plochy.join(','), QLatin1String(c.plochy));
    }
}

// Bad values: a whole-number field that holds none stops the line with a
// conversion error; a damage extent the rows refuse is reported and the
// line goes on.
TEST(ExchangeMapping, BadValues)
{
    {
        Mapovani m;
        EXPECT_THROW(m.Mapuj(QStringLiteral("PP.FST"), {"ODD;TEZ_PROC", "1;1a"}), EConvertError);
    }
    {
        Mapovani m;
        EXPECT_THROW(m.Mapuj(QStringLiteral("PP.FST"), {"ODD;DIL;POR;PSK;ETAZ;VEK", "1;a;1;1;1;osmdesát"}),
                     EConvertError);
    }
    {
        Mapovani m;
        m.Mapuj(QStringLiteral("PP.FST"),
                {"ODD;DIL;POR;PSK;ETAZ;DR_ZKR;POSKOZ_D;POSKOZ_R;ZAST", "1;a;1;1;1;SM;12;x;40"});
        EXPECT_EQ(m.ui->Messages(), QStringList{QString::fromUtf8("Chyba při načítání POSKOZ_R10.=\"x\"")});
        EXPECT_EQ(m.Etaz()->GetDrevina()->FZAST, 40);
    }
}
