// Code lookups over code-list tables: names of codes, listed codes,
// category numbers, PLT by forest type, stand-level categories, the target
// management set and the growth table over its code list.
#include <gtest/gtest.h>

#include "forest_base/GrowthTableCodeList.h"
#include "forest_base/LesCisOr.h"
#include "platform/Exception.h"
#include "platform/DatasetFactory.h"
#include "platform/SqliteDatabase.h"
#include "tests/forest_base/CodeListFixtures.h"

#include <functional>

using namespace lhp;
using namespace lhp::test;

namespace {

// One Paradox table in a temporary folder, open.
struct Tabulka {
    explicit Tabulka(const ParadoxFixture& f, const QString& jmeno = QStringLiteral("T.DB"))
        : table(NewTable(WriteParadoxFixture(dir.File(jmeno), f)))
    {
        table->Open();
    }
    TempDir dir;
    std::unique_ptr<Dataset> table;
};

// The same list as a Paradox table and as an SQLite query ordered on its key,
// so that a lookup can be checked over both forms.
struct ObeFormy {
    explicit ObeFormy(const ParadoxFixture& f) : paradox(f)
    {
        const QString soubor = paradox.dir.File("ciselniky.s3db");
        ZapisSqlite(soubor, {{QString(), QStringLiteral("T"), f}});
        spojeni.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + soubor;
        dotaz->SetSQL(QStringLiteral("Select * from T"));
        QStringList klic;
        for (const QString& part : f.fields.split(QLatin1Char(',')))
            if (klic.size() < f.keyFields)
                klic << part.trimmed().split(QLatin1Char(':'))[0];
        dotaz->SetIndexFieldNames(klic.join(QLatin1Char(';')));
        dotaz->Open();
    }
    std::vector<std::pair<const char*, Dataset*>> Formy() { return {{"Paradox", paradox.table.get()}, {"SQLite", dotaz.get()}}; }

    Tabulka paradox;
    SqliteConnection spojeni;
    std::unique_ptr<Dataset> dotaz = NewQuery(&spojeni);
};

ParadoxFixture PltDleLt()
{
    return {QStringLiteral("LT:A6, PLO:A4, PLT:A4"), 2, 1250, QString(),
            {{"3K1", "10", "3K"},
             {"3K1", "10a", "3Kp"},
             {"3K2", "10", "3Ks"},
             {"3K2", "16", "3K-"},
             {"3K3", "20", "4Bx"},
             {"3K3 4", "21", "3Ki"}}};
}

// Stand-level categories: unit rows (compartment "0"), compartment 5 with
// rows of its own, of sub-compartment A and of stand A1.
ParadoxFixture KategPor(bool sJednotkou = true)
{
    ParadoxFixture f{QStringLiteral("ODD:A4, DIL:A1, POR:A1, ID:I, Kategorie:A14, Poznamka:A60, Org_Uroven2:A4"),
                     4, 1250, QString(),
                     {{"5", QVariant(), QVariant(), 1, "21c", "Oddělení 5", QVariant()},
                      {"5", "A", QVariant(), 2, "32b", "Dílec 5A;", "6"},
                      {"5", "A", "1", 3, "32a", "Porost", "3"},
                      {"5", "A", "1", 4, "0", QVariant(), "0"},
                      {"5", "A", "1", 5, " 32a", "Smrk;", "3"},
                      {"8", "B", "2", 1, "31b", QVariant(), "4"}}};
    if (sJednotkou)
        f.rows.insert(f.rows.begin(), {"0", QVariant(), QVariant(), 1, "10", "Celý LHC", "0"});
    return f;
}

}  // namespace

TEST(CodeLookup, NameOfACodeAndItsFailureMarkers)
{
    Tabulka t(LesniTypy().obsah);
    struct Case {
        const char* kod;
        const char* pole;
        bool rozlisovat;
        const char* vysledek;
    } cases[] = {
        {"3K1", "POPIS", false, "Kyselá bučina s bikou"},
        {"12", "POPIS", false, "*zz2*12"},
        {"abc", "POPIS", false, "Zkušební kód"},  // case ignored
        {"abc", "POPIS", true, "*zz2*abc"},
        {"3K2", "NAZEV", false, "i2*zz3*3K2"},  // the result field is missing
        {"3K1", "KOD", false, "3K1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DejNazevZCiselniku(t.table.get(), "KOD", c.kod, c.pole, c.rozlisovat), c.vysledek) << c.kod;
    EXPECT_EQ(DejNazevZCiselniku(nullptr, "KOD", "12", "POPIS", false), "*zz1*12");

    // The table is left on the record found.
    DejNazevZCiselniku(t.table.get(), "KOD", "5S1", "POPIS", false);
    EXPECT_EQ(t.table->FieldByName("KOD").AsString(), "5S1");

    // A table that cannot be opened raises to the caller.
    auto chybi = NewTable(t.dir.File("CHYBI.DB"));
    EXPECT_THROW(DejNazevZCiselniku(chybi.get(), "KOD", "3K1", "POPIS", false), Exception);
}

// A lookup asked again is answered from where the first one ended, as long
// as the list is unchanged: every change of its rows, their order, its range
// or its open state between two lookups gives the new answer, and two lists
// each keep their own.
TEST(CodeLookup, ARepeatedLookupSeesEveryChangeOfTheList)
{
    const ParadoxFixture obsah{QStringLiteral("KOD:A6, POPIS:A40"), 1, 1250, QString(),
                               {{"3K1", "bučina"}, {"5S1", "smrčina"}, {"ABC", "velkými"}, {"abc", "malými"}}};
    Tabulka t(obsah);
    Dataset& d = *t.table;
    const auto najdi = [&](Dataset& d, const char* kod) {
        d.First();
        for (; !d.Eof(); d.Next())
            if (d.FieldByName("KOD").AsString() == QLatin1String(kod))
                return;
        ADD_FAILURE() << kod;
    };
    const auto zapis = [&](const char* kod, const char* popis) {
        d.FieldByName("KOD").SetAsString(QString::fromUtf8(kod));
        d.FieldByName("POPIS").SetAsString(QString::fromUtf8(popis));
        d.Post();
    };
    struct Krok {
        const char* zmena;
        std::function<void()> proved;
        const char* kod;
        const char* nazev;
    } kroky[] = {
        {"none", [] {}, "3K1", "bučina"},
        {"a name edited", [&] { najdi(d, "3K1"); d.Edit(); zapis("3K1", "kyselá bučina"); }, "3K1", "kyselá bučina"},
        {"none", [] {}, "9Z9", "*zz2*9Z9"},
        {"a row added", [&] { d.Append(); zapis("9Z9", "přidaný"); }, "9Z9", "přidaný"},
        {"the row deleted", [&] { najdi(d, "9Z9"); d.Delete(); }, "9Z9", "*zz2*9Z9"},
        {"a code changed", [&] { najdi(d, "5S1"); d.Edit(); zapis("5S2", "smrčina"); }, "5S1", "*zz2*5S1"},
        {"a range applied", [&] { d.SetRange({QStringLiteral("5")}, {QStringLiteral("5z")}); }, "3K1", "*zz2*3K1"},
        {"the range cancelled", [&] { d.CancelRange(); }, "3K1", "kyselá bučina"},
        // Letter case ignored, the first of the two rows in the order wins.
        {"none", [] {}, "aBc", "velkými"},
        {"another order", [&] { d.SetIndexFieldNames(QStringLiteral("POPIS")); }, "aBc", "malými"},
        {"closed and opened", [&] { d.Close(); d.SetIndexFieldNames(QString()); d.Open(); }, "aBc", "velkými"},
        {"closed", [&] { d.Close(); }, "5S2", "smrčina"},  // opened by the lookup
    };
    for (const Krok& k : kroky) {
        k.proved();
        for (int kolikrat = 1; kolikrat <= 2; ++kolikrat)
            EXPECT_EQ(DejNazevZCiselniku(&d, "KOD", k.kod, "POPIS", false), QString::fromUtf8(k.nazev))
                << k.kod << " after " << k.zmena << ", asked " << kolikrat << "x";
    }

    // Two units' lists with the same code: each answers from its own rows,
    // asked in turn.
    Tabulka druhy(ParadoxFixture{QStringLiteral("KOD:A6, POPIS:A40"), 1, 1250, QString(), {{"3K1", "jiná bučina"}}},
                  QStringLiteral("D.DB"));
    for (int kolikrat = 1; kolikrat <= 2; ++kolikrat) {
        EXPECT_EQ(DejNazevZCiselniku(&d, "KOD", "3K1", "POPIS", false), "kyselá bučina");
        EXPECT_EQ(DejNazevZCiselniku(druhy.table.get(), "KOD", "3K1", "POPIS", false), "jiná bučina");
    }
}

// Lookups of one code in one list that differ in the key column, the
// result column (names of one length too) or the letter case rule are each
// remembered apart, asked in turn.
TEST(CodeLookup, RepeatedLookupsOfOneCodeInOtherColumnsKeepApart)
{
    Tabulka t(ParadoxFixture{QStringLiteral("KOD:A6, ZKR:A6, POPIS:A40, NAZEV:A40"), 1, 1250, QString(),
                             {{"3K1", "X1", "bučina", "Bučina kyselá"}, {"X1", "3K1", "jiná", "Jiná"}}});
    struct Case {
        const char* klic;
        const char* kod;
        const char* pole;
        bool rozlisovat;
        const char* vysledek;
    } cases[] = {
        {"KOD", "3K1", "POPIS", false, "bučina"},  {"KOD", "3K1", "NAZEV", false, "Bučina kyselá"},
        {"ZKR", "3K1", "POPIS", false, "jiná"},    {"ZKR", "3K1", "NAZEV", false, "Jiná"},
        {"KOD", "3k1", "POPIS", false, "bučina"},  {"KOD", "3k1", "POPIS", true, "*zz2*3k1"},
        {"KOD", "X1", "POPIS", false, "jiná"},     {"ZKR", "X1", "POPIS", false, "bučina"},
    };
    for (int kolikrat = 1; kolikrat <= 3; ++kolikrat)
        for (const Case& c : cases)
            EXPECT_EQ(DejNazevZCiselniku(t.table.get(), c.klic, c.kod, c.pole, c.rozlisovat),
                      QString::fromUtf8(c.vysledek))
                << c.klic << " " << c.kod << " " << c.pole << " " << c.rozlisovat << ", asked " << kolikrat << "x";
}

// A repeated lookup leaves the cursor where the walk left it (on the row
// found, or back on the first row when nothing was found), and a failing
// one fails alike every time.
TEST(CodeLookup, ARepeatedLookupEndsAndFailsAsTheFirst)
{
    Tabulka t(ParadoxFixture{QStringLiteral("KOD:A6, POPIS:A40"), 1, 1250, QString(),
                             {{"3K1", "bučina"}, {"5S1", "smrčina"}, {"7K1", "kosodřevina"}}});
    Tabulka prazdna(ParadoxFixture{QStringLiteral("KOD:A6, POPIS:A40"), 1, 1250, QString(), {}},
                    QStringLiteral("P.DB"));
    struct Case {
        Dataset* ds;
        const char* kod;
        const char* pole;
        const char* vysledek;
    } cases[] = {
        {t.table.get(), "3K1", "POPIS", "bučina"},  // the first row
        {t.table.get(), "7k1", "POPIS", "kosodřevina"},
        {t.table.get(), "9Z9", "POPIS", "*zz2*9Z9"},
        {t.table.get(), "5S1", "NAZEV", "i2*zz3*5S1"},  // no such result column
        {t.table.get(), "5S1", "", "i2*zz3*5S1"},
        {prazdna.table.get(), "3K1", "POPIS", "*zz2*3K1"},
        {nullptr, "3K1", "POPIS", "*zz1*3K1"},
    };
    for (const Case& c : cases) {
        struct Stav {
            QString vysledek;
            int recNo;
            bool bof, eof;
        };
        const auto zeptej = [&] {
            // The cursor is elsewhere before each lookup.
            if (c.ds) {
                c.ds->Last();
                c.ds->Next();
            }
            const QString v = DejNazevZCiselniku(c.ds, "KOD", c.kod, c.pole, false);
            return c.ds ? Stav{v, c.ds->RecNo(), c.ds->Bof(), c.ds->Eof()} : Stav{v, 0, false, false};
        };
        const Stav prvni = zeptej();
        EXPECT_EQ(prvni.vysledek, QString::fromUtf8(c.vysledek)) << c.kod;
        for (int kolikrat = 2; kolikrat <= 3; ++kolikrat) {
            const Stav dalsi = zeptej();
            EXPECT_EQ(dalsi.vysledek, prvni.vysledek) << c.kod << " " << kolikrat;
            EXPECT_EQ(dalsi.recNo, prvni.recNo) << c.kod << " " << kolikrat;
            EXPECT_EQ(dalsi.bof, prvni.bof) << c.kod << " " << kolikrat;
            EXPECT_EQ(dalsi.eof, prvni.eof) << c.kod << " " << kolikrat;
        }
    }
}

// Abbreviation codes leave out trailing blanks of the code and of the key,
// in the Paradox and the SQLite form of a list; a leading or inner blank
// still counts, and so does letter case where asked.
TEST(CodeLookup, AbbreviationCodesWithoutTrailingBlanks)
{
    ObeFormy f(ParadoxFixture{QStringLiteral("CKOD:A3, POPIS_CS:A30"), 1, 1250, QString(),
                              {{"BK ", "buk"}, {"S M", "zkouška"}, {"SM", "smrk"}}});
    struct Case {
        const char* kod;
        bool rozlisovat;
        const char* presne;  // the name where every blank counts
        const char* bezMezer;
    } cases[] = {
        {"SM", true, "smrk", "smrk"},
        {"SM ", true, "*zz2*SM ", "smrk"},
        {"BK", true, "*zz2*BK", "buk"},
        {"BK   ", true, "*zz2*BK   ", "buk"},
        {"bk", false, "*zz2*bk", "buk"},
        {"bk ", true, "*zz2*bk ", "*zz2*bk "},
        {" SM", true, "*zz2* SM", "*zz2* SM"},
        {"S M ", true, "*zz2*S M ", "zkouška"},
    };
    for (const auto& [forma, ds] : f.Formy())
        for (const Case& c : cases) {
            const std::string pripad = std::string(forma) + " '" + c.kod + "'";
            EXPECT_EQ(DejNazevZCiselniku(ds, "CKOD", c.kod, "POPIS_CS", c.rozlisovat), QString::fromUtf8(c.presne))
                << pripad;
            EXPECT_EQ(DejNazevZCiselniku(ds, "CKOD", c.kod, "POPIS_CS", c.rozlisovat, TPorovnaniKodu::BezKoncovychMezer),
                      QString::fromUtf8(c.bezMezer))
                << pripad;
            EXPECT_EQ(JeKodVCiselniku(ds, "CKOD", c.kod, c.rozlisovat, false, TPorovnaniKodu::BezKoncovychMezer),
                      !QString::fromUtf8(c.bezMezer).startsWith(QStringLiteral("*zz2*")))
                << pripad;
        }
}

TEST(CodeLookup, WhetherACodeIsListed)
{
    Tabulka t(LesniTypy().obsah);
    EXPECT_TRUE(JeKodVCiselniku(t.table.get(), "KOD", "3k2", false, false));
    EXPECT_FALSE(JeKodVCiselniku(t.table.get(), "KOD", "3k2", true, true));
    EXPECT_FALSE(JeKodVCiselniku(t.table.get(), "KOD", "9Z9", false, true));
    // An empty code gives the default without touching the table.
    auto chybi = NewTable(t.dir.File("CHYBI.DB"));
    EXPECT_TRUE(JeKodVCiselniku(chybi.get(), "KOD", "", false, true));
    EXPECT_FALSE(JeKodVCiselniku(chybi.get(), "KOD", "", false, false));
    // Without a list the default answers too.
    EXPECT_TRUE(JeKodVCiselniku(nullptr, "KOD", "3K1", false, true));
    EXPECT_FALSE(JeKodVCiselniku(nullptr, "KOD", "3K1", false, false));
}

TEST(CodeLookup, NumberOfAForestCategory)
{
    struct Case {
        const char* kod;
        int cislo;
    } cases[] = {{"10", 100}, {"10a", 101}, {"32B", 322}, {"21c", 213}, {"2", 20}, {"", 0}, {"32a1", 320}};
    for (const Case& c : cases)
        EXPECT_EQ(KategorieNaCislo(c.kod), c.cislo) << c.kod;
}

TEST(CodeLookup, TargetManagementSetOfAForestType)
{
    EXPECT_EQ(CilovyHSdleLT("3K2", 0), 43);
    EXPECT_EQ(CilovyHSdleLT("5N1", 5), 51);
    EXPECT_EQ(CilovyHSdleLT("9Q", 0), 0);
}

TEST(CodeLookup, PltOfAForestTypeByRegionTheBestRecordWinning)
{
    ObeFormy obe(PltDleLt());
    struct Case {
        const char* lt;
        const char* oblast;
        const char* podoblast;
        const char* plt;
        const char* normalizovane;
    } cases[] = {
        {"3K1", "10", "10a", "3Kp", "3K-"},  // type and sub-region beat type and region
        {"3K1", "10", "", "3K", "3K"},
        {"3k 1", " 10", "10 A", "3Kp", "3K-"},  // blanks removed, letter case put right
        {"3K2", "16", "", "3K-", "3K-"},
        {"3K2", "10", "", "3Ks", "3K-"},
        // A region contained in the records' regions; of two equal ranks
        // the later record wins.
        {"3K2", "1", "", "3K-", "3K-"},
        {"3K1", "99", "", "3K", "3K"},       // only the type matches
        {"3K3", "21", "", "3Ki", "3Ki"},     // a record whose type list contains it
        {"3K3", "20", "", "4Bx", "4Bx"},
        {"3K", "10", "", "3Ks", "3K-"},      // a group matches its types
        {"5S1", "10", "", "5S-", "5S-"},     // nothing: the type's group
        {"9", "10", "", "3K-", "3K-"},       // nothing, and shorter than three
        {"", "10", "", "", "-"},
    };
    for (auto [forma, ds] : obe.Formy()) {
        for (const Case& c : cases) {
            EXPECT_EQ(DejPLTdleLT(c.lt, c.oblast, c.podoblast, ds), c.plt) << forma << " " << c.lt << " " << c.oblast;
            EXPECT_EQ(DejPLTdleLTNormalizovane(c.lt, c.oblast, c.podoblast, ds), c.normalizovane)
                << forma << " " << c.lt << " " << c.oblast;
            // The shared table is left whole for its next reader.
            EXPECT_EQ(ds->RecordCount(), 6) << forma << " " << c.lt;
        }
    }
    // Without a table: empty, and the normalised form falls back on the group.
    EXPECT_EQ(DejPLTdleLT("3K1", "10", "", nullptr), "");
    EXPECT_EQ(DejPLTdleLTNormalizovane("3K1", "10", "", nullptr), "3K-");
    auto chybi = NewTable(obe.paradox.dir.File("CHYBI.DB"));
    EXPECT_EQ(DejPLTdleLT("3K1", "10", "", chybi.get()), "");
}

TEST(CodeLookup, StandLevelCategoriesTextsAndSpecialStatuses)
{
    ObeFormy obe(KategPor());
    ObeFormy bezJednotky(KategPor(false));
    struct Case {
        const char* what;
        ObeFormy* tab;
        const char *odd, *dil, *por;
        const char *kategorie, *texty, *zvlSt;
    } cases[] = {
        {"own rows", &obe, "5", "A", "1", "32a", "Porost;Smrk;", "3"},
        {"sub-compartment rows", &obe, "5", "A", "2", "32b", "Dílec 5A;", "6"},
        {"compartment rows", &obe, "5", "B", "1", "21c", "Oddělení 5;", ""},
        {"compartment without rows", &obe, "7", "A", "1", "10", "Celý LHC;", ""},
        // Compartment 8 has rows, but none of stand 8A1's levels: the unit's.
        {"no level of the stand", &obe, "8", "A", "1", "10", "Celý LHC;", ""},
        {"no unit rows either", &bezJednotky, "7", "A", "1", "10", "", ""},
    };
    for (const Case& c : cases) {
        for (auto [forma, ds] : c.tab->Formy()) {
            EXPECT_EQ(KategorieDlePorostniTabulky(c.odd, c.dil, c.por, ds), c.kategorie) << forma << " " << c.what;
            EXPECT_EQ(TextyDlePorostniTabulky(c.odd, c.dil, c.por, ds), c.texty) << forma << " " << c.what;
            EXPECT_EQ(ZvlStDlePorostniTabulky(c.odd, c.dil, c.por, ds), c.zvlSt) << forma << " " << c.what;
            EXPECT_EQ(ds->RecordCount(), int(c.tab == &obe ? 7 : 6)) << forma << " " << c.what << ": range lifted";
        }
    }
    // A table without notes gives no texts.
    auto bezPoznamek = NewMemoryDataset();
    for (const char* pole : {"ODD", "DIL", "POR"})
        bezPoznamek->GetFieldDefs().Add(pole, FieldType::String, 4);
    bezPoznamek->GetFieldDefs().Add("ID", FieldType::Integer);
    bezPoznamek->GetFieldDefs().Add("Kategorie", FieldType::String, 14);
    bezPoznamek->CreateTable();
    bezPoznamek->SetIndexFieldNames("ODD;DIL;POR;ID");
    bezPoznamek->Append();
    const QVariantList radek{"5", "A", "1", 1, "32a"};
    for (int i = 0; i < radek.size(); ++i)
        bezPoznamek->Fields(i).SetValue(radek[i]);
    bezPoznamek->Post();
    EXPECT_EQ(TextyDlePorostniTabulky("5", "A", "1", bezPoznamek.get()), "");
    EXPECT_EQ(KategorieDlePorostniTabulky("5", "A", "1", bezPoznamek.get()), "32a");
    EXPECT_EQ(KategorieDlePorostniTabulky("5", "A", "1", nullptr), "10");
}

TEST(CodeLookup, GrowthTableFromItsCodeList)
{
    ProgramSCiselniky p;
    p.Zapis(RustovaTabulka());
    TMujTFDQueryTTable rt = GlobCiselnik->GetTB_RustTab();
    ASSERT_TRUE(rt);
    struct Case {
        const char* dr;
        int vek;
        bool odkorneno;
        int bezny, prumerny, celkova;
    } cases[] = {
        // 1150 / 100 = 11.5 and 2250 / 100 = 22.5: halves to even.
        {"SM", 45, false, 12, 12, 22},
        {"BK", 47, false, 9, 10, 17},
        {"BK", 47, true, 8, 9, 15},
    };
    for (const Case& c : cases) {
        const THodnotyRustoveTabulky h = DejHodnotyRustoveTabulky(rt, c.dr, c.vek, 28, 100, c.odkorneno);
        EXPECT_EQ(h.beznyPrirust, c.bezny) << c.dr;
        EXPECT_EQ(h.prumernyPrirust, c.prumerny) << c.dr;
        EXPECT_EQ(h.celkovaProdukce, c.celkova) << c.dr;
    }
    const THodnotyRustoveTabulky nic = DejHodnotyRustoveTabulky(TMujTFDQueryTTable(), "SM", 45, 28, 100, false);
    EXPECT_EQ(nic.beznyPrirust + nic.prumernyPrirust + nic.celkovaProdukce, 0);
}
