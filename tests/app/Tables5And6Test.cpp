// Tables 5 (storey areas and growing stock by category group and forest
// form, selection forest apart) and 6 (areas by cadastral territory) of
// the computation run: whole runs over small units of the in-memory store.
#include "tests/app/AreaRunEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plochy_test;
using lhp::test::ScopedValue;

namespace {

// The rows of table 5 holding a value other than 0, as "group form values".
QStringList NenuloveRadky(const Tabulka& t)
{
    QStringList r;
    for (const QStringList& radek : t.radky) {
        bool nenulovy = false;
        for (int i = 2; i < radek.size(); ++i)
            nenulovy = nenulovy || radek[i] != QLatin1String("0");
        if (nenulovy)
            r << radek.join(QLatin1Char(' '));
    }
    return r;
}

void Plocha(TLesniPlosnyPrvek* p, double plocha, int32_t katastr)
{
    p->FPlocha = plocha;
    p->FVymera = plocha;
    p->FKU_KOD = katastr;
}

// The rows of one category group and forest form with the values given,
// and of their totals ("Cel" and "C"; a selection-forest row only "C").
QStringList Radky(const char* skupina, const char* tvar, const char* hodnoty)
{
    QStringList r;
    for (const char* s : {skupina, "C"})
        for (const char* t : {tvar, QLatin1String(tvar) == QLatin1String("Vyb") ? nullptr : "Cel"})
            if (t)
                r << QStringLiteral("%1 %2 %3").arg(QLatin1String(s), QLatin1String(t), QLatin1String(hodnoty));
    return r;
}

class PreruseniVeFazi2 : public TFVypoc {
public:
    void PravidlaPorostuFaze2(TPorost* porost) override
    {
        TFVypoc::PravidlaPorostuFaze2(porost);
        QuibGlo().PrerusitVypocet = true;
    }
};

}  // namespace

// Plan A: 2 ha (1.8 ha actual) of commercial high forest with 500 m3 of
// spruce under bark, in territory 123456.
TEST(Tables5And6, PlanAGivesTheWorkedRows)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); }, {kPlanA});
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();

    const Tabulka t5 = p.Tab("TABULKA5.DB");
    EXPECT_EQ(t5.sloupce, (QStringList{"Kategorie", "Tvar_Zp", "Por_Plo", "Skut_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"}));
    ASSERT_EQ(t5.Pocet(), 20);
    QStringList popisy;
    for (const QStringList& r : t5.radky)
        popisy << r[0] + r[1];
    EXPECT_EQ(popisy, (QStringList{"1Vys", "1Niz", "1Str", "1Cel", "2Vys", "2Niz", "2Str", "2Cel", "3Vys", "3Niz",
                                   "3Str", "3Cel", "CVys", "CNiz", "CStr", "CCel", "1Vyb", "2Vyb", "3Vyb", "CVyb"}));
    EXPECT_EQ(NenuloveRadky(t5), Radky("1", "Vys", "2 1.8 500 0 500"));

    EXPECT_EQ(p.Tab("TABULKA6.DB").Radky(),
              (QStringList{QString::fromUtf8("Nazev=Horní Lhota Kod=123456 Porostni=2 Bezlesi=0 Jine_poz=0 "
                                             "Porostni_v=2 Bezlesi_v=0 Jine_poz_v=0")}));
    EXPECT_EQ(p.Excel(), (QStringList{"ExcelTab5 2", "ExcelTab6 1"}));
}

// Where a storey of plan A counts in table 5 (stock with bark: 550 m3).
TEST(Tables5And6, Table5ByCategoryGroupForestFormAndSpecies)
{
    const struct {
        const char* nazev;
        std::function<void(TOddeleni*)> uprav;  // after plan A's values
        QStringList radky;
    } pripady[] = {
        {"plan A", {}, Radky("1", "Vys", "2 1.8 550 0 550")},
        {"a main category beginning 4 counts in group 3",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIKategorie1(0)->FKATEGORIE = "41"; },
         Radky("3", "Vys", "2 1.8 550 0 550")},
        {"one beginning 0 in group 1",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIKategorie1(0)->FKATEGORIE = "05"; },
         Radky("1", "Vys", "2 1.8 550 0 550")},
        {"one beginning with no digit in group 1",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIKategorie1(0)->FKATEGORIE = "x2"; },
         Radky("1", "Vys", "2 1.8 550 0 550")},
        {"protective forest in group 2",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIKategorie1(0)->FKATEGORIE = "21a"; },
         Radky("2", "Vys", "2 1.8 550 0 550")},
        {"low forest in lower case after blanks",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->GetIEtaz(0)->FHOSP_TV = " n"; },
         Radky("1", "Niz", "2 1.8 550 0 550")},
        {"coppice with standards",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->GetIEtaz(0)->FHOSP_TV = "S"; },
         Radky("1", "Str", "2 1.8 550 0 550")},
        {"no forest form is high forest",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->GetIEtaz(0)->FHOSP_TV = ""; },
         Radky("1", "Vys", "2 1.8 550 0 550")},
        {"a selection-forest stand only in the selection-forest rows",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->FVyb_Les = "A"; },
         Radky("1", "Vyb", "2 1.8 550 0 550")},
        {"a group of management method 4 likewise",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->FHOSP_ZP = 4; },
         Radky("1", "Vyb", "2 1.8 550 0 550")},
        {"JRO is broadleaf whatever its code",
         [](TOddeleni* odd) {
             odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->GetIEtaz(0)->GetIDrevina(0)->FDR_ZKR = "JRO";
         },
         Radky("1", "Vys", "2 1.8 0 550 550")},
        {"code 99 is broadleaf",
         [](TOddeleni* odd) {
             odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->GetIEtaz(0)->GetIDrevina(0)->FDR_ZKR = "OL";
         },
         Radky("1", "Vys", "2 1.8 0 550 550")},
        {"a stand group \"Neu\" counts nowhere",
         [](TOddeleni* odd) { odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->FPSK = "Neu"; }, {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p(
            [&c](TOddeleni* odd) {
                HodnotyPlanuA(odd);
                if (c.uprav)
                    c.uprav(odd);
            },
            {kPlanA});
        ScopedValue<bool> kura(PocitatOdkorneneZasoby, false);
        p.Spust();
        EXPECT_EQ(NenuloveRadky(p.Tab("TABULKA5.DB")), c.radky);
    }
}

// A storey without species rows adds its areas but no stock; two storeys
// of one group count each by its own forest form.
TEST(Tables5And6, Table5StoreysWithoutSpeciesAndOfTwoForms)
{
    Prostredi p(
        [](TOddeleni* odd) {
            TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
            NastavKategorie(por, {"10"});
            TPorostniSkupina* psk = por->GetIPorostniSkupina(0);
            for (int e = 0; e < 2; ++e) {
                TEtaz* et = psk->GetIEtaz(e);
                et->FETAZ_PP = e + 1;
                et->FETAZ_PS = e + 1;
                et->FHOSP_TV = e == 0 ? QStringLiteral("V") : QStringLiteral("N");
            }
        },
        {QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2")});
    p.Spust();
    EXPECT_EQ(NenuloveRadky(p.Tab("TABULKA5.DB")),
              (QStringList{"1 Vys 1 1 0 0 0", "1 Niz 2 2 0 0 0", "1 Cel 3 3 0 0 0", "C Vys 1 1 0 0 0",
                           "C Niz 2 2 0 0 0", "C Cel 3 3 0 0 0"}));
}

// Two computations one after the other give the same table 5.
TEST(Tables5And6, SecondRunGivesTheSameTable5)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); }, {kPlanA});
    p.Spust();
    const QStringList prvni = p.Tab("TABULKA5.DB").Radky();
    p.Spust();
    EXPECT_EQ(p.Tab("TABULKA5.DB").Radky(), prvni);
    EXPECT_EQ(NenuloveRadky(p.Tab("TABULKA5.DB")), Radky("1", "Vys", "2 1.8 500 0 500"));
}

// Table 6: stand groups, non-stocked and other land by territory in code
// order, names cut to 20 characters; other areas and stand groups "Neu"
// count nowhere, a territory of non-stocked land alone gets its row.
TEST(Tables5And6, Table6ByTerritory)
{
    Prostredi p(
        [](TOddeleni* odd) {
            HodnotyPlanuA(odd);
            TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
            TPorostniSkupina* neu = por->GetIPorostniSkupina(1);
            Plocha(neu, 3, 777);
            neu->FPSK = QStringLiteral("Neu");
            Plocha(por->GetIBezlesi(0), 0.5, 654321);
            por->GetIBezlesi(0)->FVymera = 0.625;
            Plocha(por->GetIJinyPozemek(0), 1.5, 111);
            Plocha(por->GetIOstatni(0), 0.75, 123456);
        },
        {kPlanA + QStringLiteral("; PSK 2; BZL 1; JP 1; OST 1")});
    p.Spust();
    EXPECT_EQ(p.Tab("TABULKA6.DB").Radky(),
              (QStringList{
                  QString::fromUtf8("Nazev=Velké Meziříčí u Vys Kod=111 Porostni=0 Bezlesi=0 Jine_poz=1.5 "
                                    "Porostni_v=0 Bezlesi_v=0 Jine_poz_v=1.5"),
                  QString::fromUtf8("Nazev=Horní Lhota Kod=123456 Porostni=2 Bezlesi=0 Jine_poz=0 Porostni_v=2 "
                                    "Bezlesi_v=0 Jine_poz_v=0"),
                  QString::fromUtf8("Nazev=Dolní Lhota Kod=654321 Porostni=0 Bezlesi=0.5 Jine_poz=0 Porostni_v=0 "
                                    "Bezlesi_v=0.625 Jine_poz_v=0"),
              }));
}

// A run aborted in the second walk writes every table from what was
// gathered before (the compartment in progress only its sum line) and no
// spreadsheet.
TEST(Tables5And6, AbortedRunWritesTheTablesWithoutSpreadsheets)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); }, {kPlanA});
    p.Spust(std::make_unique<PreruseniVeFazi2>());
    const Tabulka t5 = p.Tab("TABULKA5.DB");
    EXPECT_EQ(t5.Pocet(), 20);
    EXPECT_EQ(NenuloveRadky(t5), QStringList());
    EXPECT_EQ(p.Tab("TABULKA6.DB").Pocet(), 0);
    EXPECT_EQ(p.Tab("TABPLOCH.DB").Radky(),
              (QStringList{QString::fromUtf8("Podtrz=0 TOdd=1 Vlastnik=oddělení Katastr=Součet Odd=1")}));
    EXPECT_EQ(p.Tab("TABPLOSU.DB").Pocet(), 0);
    EXPECT_EQ(p.Tab("TABPLOCHA.DB").Pocet(), 1);
    EXPECT_EQ(p.Excel(), QStringList());
}
