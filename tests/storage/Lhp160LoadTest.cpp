// Loading compartments and the unit header from LHP 160 sets: designations,
// owners and stands, stand groups and storeys, species rows with their
// measures, afforestation and damage, descriptions, the unit code list, the
// table form, and the merging of stand groups from the map-block table.
#include "framework/NumberRoutines.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/Dtb_les160.h"
#include "tests/storage/CompartmentDump.h"
#include "tests/support/Lhp160Fixture.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using lhp::test::Lhp160Record;

// One species row of stand group 1 of sub-compartment 12a, owner 1/51200.
Lhp160Record Vet(std::initializer_list<std::pair<const char*, const char*>> zmeny = {})
{
    // Base record: compartment " 12", sub-compartment "a", owner field D10 "105", stand group " 1
    // ", species "SM ", whole stock D32 "00150" and group area D17 "0040". With that stock and
    // area the species row reads 375 per ha (150 / 0.4).
    Lhp160Record r = {
        {"D1", "LESY "}, {"D2", "1"},    {"D3", "23"},    {"D4", "45"},   {"D5", "6"},    {"D6", "01"},
        {"D7", " 12"},   {"D8", "a"},    {"D9", "10"},    {"D10", "105"}, {"D13", "3"},   {"D14", "A"},
        {"D16", " 1 "},  {"D17", "0040"}, {"D18", "050"}, {"D19", "01 "}, {"D20", "10010"}, {"D21", "5K1"},
        {"D22", "10"},   {"D23", "SM "}, {"D24", "100"},  {"D25", "0040"}, {"D31", "012"}, {"D32", "00150"},
        {"D46", "1"},    {"D59", "1"},   {"D64", "02"},
    };
    // Overrides are applied after the base, so a field named in `zmeny` replaces its base value
    // and a new name adds a field. Names are read as Latin-1 and values as UTF-8.
    for (const auto& [pole, hodnota] : zmeny)
        r[QString::fromLatin1(pole)] = QString::fromUtf8(hodnota);
    return r;
}

// Fixture that writes a set into a fresh temporary folder, opens a reader on it and loads the
// first compartment. `dir` is declared first so it is destroyed last, after `odd` and the reader
// that holds its files.
struct Nacteni {
    lhp::test::TempDir dir;
    Owned<TUnivStareLHP> r{new TUnivStareLHP};
    Owned<TOddeleni> odd;

    explicit Nacteni(const std::vector<Lhp160Record>& vety, const std::vector<QStringList>& popisy = {})
    {
        // The set is named "123456.01V", so the loaded unit code is 123456. The description file
        // is the set name without its full stop plus ".tlh", written beside the set only when
        // descriptions are given.
        lhp::test::WriteLhp160Set(dir.File(QStringLiteral("123456.01V")), vety);
        if (!popisy.empty())
            lhp::test::WriteLhp160Description(dir.File(QStringLiteral("12345601.tlh")), popisy);
        r->FSoubor_LHP = dir.File(QStringLiteral("123456.01V"));
        // Open must run before `Dalsi`, which reads from the reader's current record.
        r->Open();
        Dalsi();
    }
    // Loads the compartment starting at the reader's current record into `odd`, replacing the
    // previous one. Afterwards the reader stands on the first record of the next compartment, or
    // at its end.
    void Dalsi() { NactiOddeleniZeStareVety(odd, *r, {}); }
    // The accessors cast collection items without bounds checks, so tests assert counts before
    // indexing deeper.
    TDilec* Dil(int i = 0) { return static_cast<TDilec*>(odd->GetDilecMN()->Get(i)); }
    TPorost* Por(int i = 0, int dil = 0) { return static_cast<TPorost*>(Dil(dil)->GetPorostMN()->Get(i)); }
    TPorostniSkupina* Psk(int i = 0, int por = 0)
    {
        return static_cast<TPorostniSkupina*>(Por(por)->GetPorostniSkupinaMN()->Get(i));
    }
    // Only the first storey of a stand group is reachable here; `Dr` always looks into storey 0 of
    // group 0 of stand 0 of sub-compartment 0.
    TEtaz* Etaz(int psk = 0, int por = 0) { return static_cast<TEtaz*>(Psk(psk, por)->GetEtazMN()->Get(0)); }
    TDrevina* Dr(int i = 0) { return static_cast<TDrevina*>(Etaz()->GetDrevinaMN()->Get(i)); }
};

// Stand group designations of a stand, in collection order.
QStringList Skupiny(TPorost* por)
{
    QStringList s;
    for (int32_t i = 0; i < por->GetPorostniSkupinaMN()->GetCount(); ++i)
        s << static_cast<TPorostniSkupina*>(por->GetPorostniSkupinaMN()->Get(i))->FPSK;
    return s;
}

}  // namespace

TEST(Lhp160Load, CompartmentNumberAndOwner)
{
    // Each case varies the compartment designation D7, the owner field D10 and D31, and expects
    // the compartment number, owner kind and owner code.
    const struct {
        const char *d7, *d10, *d31;
        int32_t odd, majDruh;
        const char* majKod;
    } pripady[] = {
        {" 12", "105", "012", 12, 1, "51200"},
        {"12a", "200", "000", 12, 2, "00"},
        {"   ", "x1y", "   ", 0, 0, "10"},  // D10 "x1y" reads 1: kind 0, code "1" and "0"
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.d7);
        lhp::ScopedRecordingUI ui;
        // One record per case, so the reader is at its end once the compartment is loaded.
        Nacteni n({Vet({{"D7", p.d7}, {"D10", p.d10}, {"D31", p.d31}})});
        EXPECT_EQ(n.odd->FODD, p.odd);
        ASSERT_EQ(n.odd->GetDilecMN()->GetCount(), 1);
        EXPECT_EQ(n.Dil()->FDIL, QStringLiteral("a"));
        TPorost* por = n.Por();
        EXPECT_EQ(por->FPOR, QStringLiteral("a"));
        EXPECT_EQ(por->FMAJ_DRUH, p.majDruh);
        EXPECT_EQ(por->FDRUH_UZIV_ST, p.majDruh);
        EXPECT_EQ(por->FMAJ_KOD, QString::fromUtf8(p.majKod));
        EXPECT_EQ(por->FKATEG_ST, QStringLiteral("10"));
        EXPECT_EQ(por->FDRUH_POZ, QStringLiteral("10"));
        // Each stand gets organisational levels 1 and 2 in that order, and one category row.
        EXPECT_EQ(por->GetOrg_UrovenMN()->GetCount(), 2);
        EXPECT_EQ(static_cast<TOrg_Uroven*>(por->GetOrg_UrovenMN()->Get(0))->FORG_UROVEN, 1);
        EXPECT_EQ(static_cast<TOrg_Uroven*>(por->GetOrg_UrovenMN()->Get(1))->FORG_UROVEN, 2);
        EXPECT_EQ(por->GetKategorie1MN()->GetCount(), 1);
        EXPECT_TRUE(n.r->Eof1());
        EXPECT_EQ(ui->Messages(), QStringList());
    }
}

// Stands are the runs of one owner; an owner met again goes on in its
// stand; "01 " and " 1 " are one stand group.
TEST(Lhp160Load, StandsByOwnerAndGroups)
{
    {
        // Another owner's group of the same designation is another stand's,
        // not a further species row of the first owner's group.
        Nacteni n({Vet(), Vet({{"D10", "200"}, {"D23", "BK "}})});
        // Owner 105 gives stand "a" and owner 200 gives stand "b", each with its own one-species
        // group " 1 ".
        ASSERT_EQ(n.Dil()->GetPorostMN()->GetCount(), 2);
        EXPECT_EQ(n.Etaz(0, 0)->GetDrevinaMN()->GetCount(), 1);
        EXPECT_EQ(n.Etaz(0, 1)->GetDrevinaMN()->GetCount(), 1);
        EXPECT_EQ(n.Por(1)->FMAJ_DRUH, 2);
    }

    lhp::ScopedRecordingUI ui;
    // Records: 12a groups "01 " and " 1 " (one group, two species), owner 200 group 2 (stand b),
    // owner 105 again with group 3 (back into stand a), 12b, then compartment 13, which stops the
    // load.
    Nacteni n({
        Vet({{"D16", "01 "}}),
        Vet({{"D16", " 1 "}, {"D23", "BK "}}),
        Vet({{"D10", "200"}, {"D16", " 2 "}}),
        Vet({{"D16", " 3 "}}),
        Vet({{"D8", "b"}, {"D16", " 1 "}}),
        Vet({{"D7", " 13"}}),
    });
    ASSERT_EQ(n.odd->GetDilecMN()->GetCount(), 2);
    ASSERT_EQ(n.Dil()->GetPorostMN()->GetCount(), 2);
    EXPECT_EQ(n.Por(0)->FPOR, QStringLiteral("a"));
    EXPECT_EQ(n.Por(1)->FPOR, QStringLiteral("b"));
    EXPECT_EQ(n.Por(1)->FMAJ_DRUH, 2);
    // Stand a holds groups 1 and 3, and stand b holds group 2.
    EXPECT_EQ(Skupiny(n.Por(0)).size(), 2);
    EXPECT_EQ(Skupiny(n.Por(1)).size(), 1);
    EXPECT_EQ(n.Etaz(0, 0)->GetDrevinaMN()->GetCount(), 2);  // "01 " and " 1 "
    // The storey takes the designation of its stand group.
    EXPECT_EQ(n.Etaz(0, 0)->FETAZ, n.Psk(0, 0)->FPSK);
    EXPECT_EQ(n.Dil(1)->GetPorostMN()->GetCount(), 1);
    // The reader waits on compartment 13.
    EXPECT_FALSE(n.r->Eof1());
    EXPECT_EQ(n.r->D(7), QStringLiteral(" 13"));
    // A second load picks up compartment 13 where the reader waits.
    n.Dalsi();
    EXPECT_EQ(n.odd->FODD, 13);
    EXPECT_TRUE(n.r->Eof1());
    EXPECT_EQ(ui->Messages(), QStringList());
}

TEST(Lhp160Load, SpeciesRowsAndMeasures)
{
    const struct {
        const char* nazev;
        std::initializer_list<std::pair<const char*, const char*>> pole;
        int32_t zasHa, objemTV;
        double tvP;
        const char* tvNal;
        int32_t tvPoc;
    } pripady[] = {
        {"stock per ha", {{"D43", "25"}}, 375, 94, 0, "", 0},
        {"half to even", {{"D32", "00001"}, {"D17", "0008"}, {"D43", "50"}}, 12, 6, 0, "", 0},
        {"no group area", {{"D17", "0000"}}, 0, 0, 0, "", 0},
        {"thinning of urgency 3", {{"D42", "0150"}, {"D46", "3"}}, 375, 0, 1.5, "1", 2},
        {"thinning of urgency 2", {{"D42", "0150"}, {"D46", "2"}}, 375, 0, 1.5, "2", 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Lhp160Record v = Vet();
        for (const auto& [pole, hodnota] : p.pole)
            v[QString::fromLatin1(pole)] = QString::fromUtf8(hodnota);
        Nacteni n({v});
        ASSERT_EQ(n.Etaz()->GetDrevinaMN()->GetCount(), 1);
        TDrevina* dr = n.Dr();
        EXPECT_EQ(dr->FDR_ZKR, QStringLiteral("SM "));
        // The whole stock is taken straight from D32 as a number.
        EXPECT_EQ(dr->FDR_ZAS_CEL, TextNaCislo(v[QStringLiteral("D32")]));
        EXPECT_EQ(dr->FDR_ZAS_HA, p.zasHa);
        EXPECT_EQ(dr->FN_ObjemHaTV, p.objemTV);
        EXPECT_DOUBLE_EQ(n.Etaz()->FTV_P, p.tvP);
        EXPECT_EQ(n.Etaz()->FTV_NAL, QString::fromUtf8(p.tvNal));
        EXPECT_EQ(n.Etaz()->FTV_POC, p.tvPoc);
    }

    // The storey and the rest of the species row.
    Nacteni n({Vet({{"D39", "0050"}, {"D33", "05"}, {"D34", "03"}, {"D48", "01"}, {"D49", "2"}, {"D50", "0100"},
                    {"D51", "07"}, {"D52", "3"}, {"D53", "0020"}})});
    TEtaz* etaz = n.Etaz();
    EXPECT_EQ(etaz->FVEK, 50);
    // Expected storey values for this record; the storey and group areas both read 0.4 from the
    // base record.
    EXPECT_EQ(etaz->FHS, QStringLiteral("101 "));
    EXPECT_EQ(etaz->FOBMYTI, 100);
    EXPECT_EQ(etaz->FOBN_DOBA, 10);
    EXPECT_DOUBLE_EQ(etaz->FETAZ_PS, 0.4);
    EXPECT_DOUBLE_EQ(etaz->FTO_P, 0.5);
    EXPECT_EQ(etaz->FTO_NAL, QStringLiteral("1"));
    EXPECT_EQ(etaz->FTO_DUVOD, QStringLiteral("1"));
    EXPECT_EQ(etaz->FZAL_DRUH, QStringLiteral("3"));  // the last slot's kind
    ASSERT_EQ(etaz->GetZalesneniMN()->GetCount(), 2);
    auto* zal = static_cast<TZalesneni*>(etaz->GetZalesneniMN()->Get(1));
    // Species number 7 maps to a blank abbreviation, as in the species-number table test.
    EXPECT_EQ(zal->FZAL_DR, QStringLiteral("   "));  // 7 is no species number
    EXPECT_DOUBLE_EQ(zal->FZAL_P, 0.2);
    EXPECT_DOUBLE_EQ(n.Psk()->FPlocha0, 0.4);
    EXPECT_EQ(n.Psk()->FLT, QStringLiteral("5K1"));
    EXPECT_EQ(n.Psk()->FSLT, QStringLiteral("5K"));
    // D33 "05" and D34 "03" give one damage row of 5 and 30.
    ASSERT_EQ(n.Dr()->GetPoskozeniMN()->GetCount(), 1);
    auto* posk = static_cast<TPoskozeni*>(n.Dr()->GetPoskozeniMN()->Get(0));
    EXPECT_EQ(posk->FPOSKOZ_D, 5);
    EXPECT_EQ(posk->FPOSKOZ_R, 30);
}

// A storey without age makes no species rows: its records bring cleaning
// areas and afforestation.
TEST(Lhp160Load, StoreyWithoutAge)
{
    lhp::ScopedRecordingUI ui;
    // The first two records of group 1 have age "000", so they make no species rows. Their
    // cleaning areas 0120 and 0030 are summed to 1.5. Only the second, with species number 10,
    // gives an afforestation slot. Group 2 has age and one species.
    Nacteni n({
        Vet({{"D18", "000"}, {"D47", "0120"}, {"D46", "3"}, {"D48", "00"}}),
        Vet({{"D18", "000"}, {"D47", "0030"}, {"D48", "10"}, {"D49", "1"}, {"D50", "0040"}}),
        Vet({{"D16", " 2 "}}),
    });
    TEtaz* etaz = n.Etaz(0);
    EXPECT_EQ(etaz->GetDrevinaMN()->GetCount(), 0);
    EXPECT_DOUBLE_EQ(etaz->FPRO_P, 1.5);
    EXPECT_EQ(etaz->FPRO_NAL, QStringLiteral("1"));
    ASSERT_EQ(etaz->GetZalesneniMN()->GetCount(), 1);
    EXPECT_EQ(static_cast<TZalesneni*>(etaz->GetZalesneniMN()->Get(0))->FZAL_DR, QStringLiteral("JD "));
    EXPECT_EQ(static_cast<TZalesneni*>(etaz->GetZalesneniMN()->Get(0))->FZAL_DR_P, 100);
    EXPECT_EQ(n.Etaz(1)->GetDrevinaMN()->GetCount(), 1);
    EXPECT_EQ(ui->Messages(), QStringList());
}

TEST(Lhp160Load, StandDescriptions)
{
    // Stands a and b of 12a and sub-compartment 12b; without a description file no stand gets
    // text.
    const std::vector<Lhp160Record> vety = {Vet(), Vet({{"D10", "200"}, {"D16", " 2 "}}), Vet({{"D8", "b"}})};
    {
        Nacteni n(vety);
        EXPECT_EQ(n.Por(0)->GetPOR_TEXT(), QStringList());
    }
    QStringList popis12a, popis12b;
    for (int i = 1; i <= 9; ++i) {
        popis12a << QStringLiteral("radek %1 a").arg(i);
        popis12b << QStringLiteral("radek %1 b").arg(i);
    }
    Nacteni n(vety, {popis12a, popis12b});
    const QString mezery(22, QLatin1Char(' '));
    const QStringList ocekavany = {
        QStringLiteral("Popis porostu: radek 2 a"),      mezery + QStringLiteral("radek 3 a"),
        mezery + QStringLiteral("radek 4 a"),            QStringLiteral("Zdravotní stav: radek 5 a"),
        QStringLiteral("Plán hosp.opatření: radek 6 a"), mezery + QStringLiteral("radek 7 a"),
        QStringLiteral("Perspektivní záměr: radek 8 a"), mezery + QStringLiteral("radek 9 a"),
    };
    EXPECT_EQ(n.Por(0)->GetPOR_TEXT(), ocekavany);
    // Both stands of 12a share the description record of 12a, and 12b takes the second record.
    EXPECT_EQ(n.Por(1)->GetPOR_TEXT(), ocekavany);
    EXPECT_EQ(n.Por(0, 1)->GetPOR_TEXT().value(0), QStringLiteral("Popis porostu: radek 2 b"));
}

// A sub-compartment met again in its compartment is reported once and its
// records are skipped; the walk ends.
TEST(Lhp160Load, SubCompartmentMetTwice)
{
    lhp::ScopedRecordingUI ui;
    // Records: 12a, 12b, 12a again (species BK), 12a (JD), then 13. The repeated 12a is reported
    // once and both its records are skipped, so 12a keeps its one species and the reader stops at
    // 13.
    Nacteni n({Vet(), Vet({{"D8", "b"}}), Vet({{"D23", "BK "}}), Vet({{"D23", "JD "}}), Vet({{"D7", " 13"}})});
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("nelze přidat stejný dílec")});
    ASSERT_EQ(n.odd->GetDilecMN()->GetCount(), 2);
    EXPECT_EQ(n.Etaz()->GetDrevinaMN()->GetCount(), 1);
    EXPECT_EQ(n.r->D(7), QStringLiteral(" 13"));
}

// The table form gives the compartment of the text form (which then has no
// description file).
TEST(Lhp160Load, TableFormLikeTextForm)
{
    // Two species in group 1, a second owner with damage, a sub-compartment b without age, and a
    // following compartment 13.
    const std::vector<Lhp160Record> vety = {
        Vet(), Vet({{"D16", "01 "}, {"D23", "BK "}}), Vet({{"D10", "200"}, {"D33", "05"}, {"D34", "02"}}),
        Vet({{"D8", "b"}, {"D18", "000"}, {"D48", "01"}, {"D50", "0100"}}), Vet({{"D7", " 13"}}),
    };
    Nacteni text(vety);
    // The same records written in table form beside the text set.
    lhp::test::WriteLhp160Dbf(text.dir.File(QStringLiteral("SADA.DBF")), vety);
    Owned<TUnivStareLHP> r(new TUnivStareLHP);
    r->FSoubor_LHP = text.dir.File(QStringLiteral("SADA.DBF"));
    r->Open();
    // A table-form set reports no description file.
    EXPECT_FALSE(r->PopisFileExistuje);
    Owned<TOddeleni> odd;
    NactiOddeleniZeStareVety(odd, *r, {});
    // The dumps of the two loaded compartments must not differ.
    EXPECT_EQ(lhp::test::Rozdil(lhp::test::Vypis(text.odd.get()), lhp::test::Vypis(odd.get())), QString());
    EXPECT_EQ(r->D(7), QStringLiteral(" 13"));
    // Compartment 13 has one record, so a single Next reaches the end.
    r->Next();
    EXPECT_TRUE(r->Eof1());
}

TEST(Lhp160Load, UnitHeader)
{
    lhp::test::TempDir program;
    // The program folder points at an empty temporary folder, so at first no unit codebook can be
    // found there.
    lhp::test::ScopedProgramFolder slozka(program.Path());
    Nacteni n({Vet()});
    const QString dnes = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    {
        lhp::ScopedRecordingUI ui;
        Owned<TLHC> lhc(new TLHC);
        // Without a codebook, the name is built from the unit code and D1, the plan start is
        // today's date, and one message is shown.
        NactiLHCZeStareVety(lhc.get(), *n.r);
        EXPECT_EQ(lhc->FLHC_KOD, 123456);
        EXPECT_EQ(lhc->FLHC_NAZ, QStringLiteral("Ze staré věty :123456  LESY "));
        EXPECT_EQ(lhc->FLHP_OD, dnes);
        EXPECT_EQ(lhc->FLHP_DO, QString());
        EXPECT_EQ(lhc->FPUVOD_DAT, QStringLiteral("LHP 160"));
        EXPECT_EQ(ui->Messages(),
                  QStringList{QStringLiteral("Nebudou načteny položky LHP_OD,LHP_DO,LHC_NAZ z číselníku LHC")});
    }
    // A codebook with two units; only the row with code 123456 must supply the name and plan
    // dates.
    program.MakeDir(QStringLiteral("ciselnik"));
    lhp::test::WriteParadoxFixture(program.File(QStringLiteral("ciselnik/SEZLHC00.DB")),
                                   {.fields = QStringLiteral("LHC_KOD:I, A:A1, LHC_NAZ:A40, LHP_OD:A10, LHP_DO:A10"),
                                    .keyFields = 2,
                                    .rows = {{123455, QVariant(), QStringLiteral("Jiný"), QStringLiteral("2010"),
                                              QStringLiteral("2019")},
                                             {123456, QVariant(), QStringLiteral("Lesy Lhota"),
                                              QStringLiteral("1.1.2021"), QStringLiteral("31.12.2030")}}});
    lhp::ScopedRecordingUI ui;
    Owned<TLHC> lhc(new TLHC);
    NactiLHCZeStareVety(lhc.get(), *n.r);
    EXPECT_EQ(lhc->FLHC_NAZ, QStringLiteral("Lesy Lhota"));
    EXPECT_EQ(lhc->FLHP_OD, QStringLiteral("1.1.2021"));
    EXPECT_EQ(lhc->FLHP_DO, QStringLiteral("31.12.2030"));
    EXPECT_EQ(ui->Messages(), QStringList());
    // Loading the header leaves the reader on the record it was on.
    EXPECT_EQ(n.r->D(7), QStringLiteral(" 12"));  // the reader did not move
}

// Stand groups merged as the map-block table lists them: by POROST, and by
// DILEC when no row names the sub-compartment by POROST; the table's path
// goes into the statement as a literal, whatever its folder is called.
TEST(Lhp160Load, StandGroupsFromTheMapBlockTable)
{
    const struct {
        const char* nazev;
        const char* porost;
        const char* dilec;
        const char* slozka;
    } pripady[] = {
        {"by POROST", "a", "x", "."},
        {"by DILEC", "x", "a", "."},
        {"in a folder with an apostrophe", "a", "x", "O'Brien"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Compartment 12 loads with stand a holding groups 1, 2 and 3.
        Nacteni n({Vet(), Vet({{"D16", " 2 "}}), Vet({{"D16", " 3 "}})});
        n.dir.MakeDir(QString::fromUtf8(p.slozka));
        const QString tabulka = lhp::test::WriteDbfFixture(
            n.dir.File(QString::fromUtf8(p.slozka) + QStringLiteral("/P0110.DBF")),
            {.fields = QStringLiteral("ODDELENI:N5, DILEC:C3, POROST:C3, SKUPINA:C20"),
             .rows = {{12, QString::fromUtf8(p.dilec), QString::fromUtf8(p.porost), QStringLiteral("1/2")},
                      {13, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("1/3")}}});
        DoplnSkupinyDilcu(tabulka, n.odd.get());
        // Groups 1 and 2 are merged into one group with two storeys, and group 3 stays with one.
        ASSERT_EQ(Skupiny(n.Por()).size(), 2);
        EXPECT_EQ(n.Psk(0)->GetEtazMN()->GetCount(), 2);
        EXPECT_EQ(n.Psk(1)->GetEtazMN()->GetCount(), 1);
    }
}
