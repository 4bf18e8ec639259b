// The Paradox code-list holder, the SQLite holder, the facade that chooses
// between them, and the ORP lookup of a cadastral area.
#include <gtest/gtest.h>

#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "framework/TDatabaseClass.h"
#include "forest_base/TDatabaseMel_DrevClass.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/forest_base/CodeListFixtures.h"
#include "tests/support/Scoped.h"

using namespace lhp;
using namespace lhp::test;

namespace {

// Names come in the order the class reports them. The tests cut off the base class's count, which
// assumes inherited properties come first.
QStringList PropertyNames(const TClass* cls)
{
    QStringList names;
    for (const PropertyDescriptor* d : cls->Properties())
        names << d->Name;
    return names;
}

// An in-memory query keyed on its first field, as the SQLite data module
// hands them over.
std::unique_ptr<Dataset> Dotaz(const CiselnikFixture& c)
{
    // Unlike Sloupce, this maps only A to String (sized by its digits) and N to Float. Everything
    // else, $ included, becomes Integer.
    auto q = NewMemoryDataset(DatasetKind::Query);
    q->SetName(QStringLiteral("FD_") + c.tabulka);
    QStringList klic;
    for (const QString& part : c.obsah.fields.split(QLatin1Char(','))) {
        const QStringList nt = part.trimmed().split(QLatin1Char(':'));
        const QChar t = nt.value(1).at(0);
        const FieldType typ = t == QLatin1Char('A') ? FieldType::String
                              : t == QLatin1Char('N') ? FieldType::Float
                                                      : FieldType::Integer;
        // String fields get their width from the type, so "KOD:A4" gives 4; other types get 0.
        q->GetFieldDefs().Add(nt[0], typ, typ == FieldType::String ? nt[1].mid(1).toInt() : 0);
        if (klic.size() < c.obsah.keyFields)
            klic << nt[0];
    }
    q->CreateTable();
    // The index is set before the rows are appended, so the records come in key order.
    q->SetIndexFieldNames(klic.join(QLatin1Char(';')));
    for (const QVariantList& row : c.obsah.rows) {
        q->Append();
        // Cells are set by position, and fields past a short row stay unset.
        for (int i = 0; i < row.size(); ++i)
            q->Fields(i).SetValue(row[i]);
        q->Post();
    }
    // The cursor goes back to the first record, where an opened query would stand.
    q->First();
    return q;
}

}  // namespace

TEST(CodeListHolder, PropertyTablesListTheListsInDeclaredOrder)
{
    const QStringList tb = PropertyNames(tciselnik_TB::StaticClass());
    const QStringList own = tb.mid(PropertyNames(TOwnerEntity::StaticClass()).size());
    // The 80 list properties come first, then 45 descriptor properties.
    ASSERT_EQ(own.size(), 80 + 45);  // the tables, then the descriptors
    EXPECT_EQ(own.first(), "Tb_PorPO");
    EXPECT_EQ(own[12], "TB_CisSCHU");
    EXPECT_EQ(own[57], "Tb_RustTab");
    EXPECT_EQ(own[79], "TB_ODVOZ_TEZ");
    EXPECT_EQ(own[80], "Tb_LTClass");
    EXPECT_EQ(own.last(), "TB_ODVOZ_TEZClass");
    int samy = 0;
    // Counts the entries of kSeznamyTB whose file name is non-empty.
    for (const TPopisSeznamuTB& s : kSeznamyTB)
        samy += s.soubor[0] != '\0';
    EXPECT_EQ(samy, 56);

    const QStringList fasada = PropertyNames(tciselnik::StaticClass());
    const QStringList vlastni = fasada.mid(PropertyNames(TOwnerEntity::StaticClass()).size());
    ASSERT_EQ(vlastni.size(), 79);
    EXPECT_EQ(vlastni.first(), "TB_PorPO");
    EXPECT_EQ(vlastni[50], "TB_KU6a");
    EXPECT_EQ(vlastni.last(), "TB_CisSchu");

    const QStringList vcl = PropertyNames(tciselnikVCL::StaticClass());
    EXPECT_EQ(vcl.size() - PropertyNames(TOwnerEntity::StaticClass()).size(), 86);
    EXPECT_TRUE(vcl.contains("FD_KU6"));
    EXPECT_TRUE(vcl.contains("fd9_6Win"));
    EXPECT_TRUE(vcl.contains("FD_KU"));

    // The lists are no framework objects: they have no text form.
    const PropertyDescriptor* d = tciselnik::StaticClass()->Properties()[size_t(fasada.indexOf("TB_LT"))];
    EXPECT_EQ(d->Kind(), tkClass);
    EXPECT_EQ(d->PropertyClass()->ClassName(), "TMujTFDQueryTTable");
    EXPECT_TRUE(d->HasReader());
    EXPECT_TRUE(d->HasWriter());
}

TEST(CodeListHolder, OpensAListOnFirstReadFromTheProgramsCodeListFolder)
{
    ProgramSCiselniky p;
    p.Zapis(LesniTypy());
    tciselnik_TB* tb = GlobCiselnik_TB;
    // The first read opens the file from the "ciselnik" folder under the program folder. TableName
    // reports the requested "Cis_LT.db" even though the file on disk is CIS_LT.DB.
    Dataset* lt = tb->GetTb_LT();
    ASSERT_NE(lt, nullptr);
    EXPECT_TRUE(lt->Active());
    EXPECT_EQ(lt->TableName(), AdresarProgramu() + "ciselnik/Cis_LT.db");
    EXPECT_EQ(lt->RecordCount(), 5);
    // The second read touches no disk: the file may go.
    QFile::remove(p.Ciselnik() + "/CIS_LT.DB");
    EXPECT_EQ(tb->GetTb_LT(), lt);
}

TEST(CodeListHolder, AListThatFailedOnceStaysNoneUntilATableIsHandedIn)
{
    ProgramSCiselniky p;
    tciselnik_TB* tb = GlobCiselnik_TB;
    // The first read finds no file and returns null.
    EXPECT_EQ(tb->GetTb_LT(), nullptr);
    p.Zapis(LesniTypy());
    EXPECT_EQ(tb->GetTb_LT(), nullptr);  // tried once: final for the run

    // The table is created but never opened, and the holder does not open it either.
    auto predana = NewTable(p.Ciselnik() + "/CIS_LT.DB");
    tb->SetTb_LT(predana.get());
    EXPECT_EQ(tb->GetTb_LT(), predana.get());  // handed out unchecked, not opened
    EXPECT_FALSE(predana->Active());
}

TEST(CodeListHolder, AHandedInTableWinsOverTheFile)
{
    ProgramSCiselniky p;
    p.Zapis(LesniTypy());
    p.Zapis(RustovaTabulka());
    tciselnik_TB* tb = GlobCiselnik_TB;
    auto predana = NewMemoryDataset();
    tb->SetTb_LT(predana.get());
    // Setting null leaves RustTab to be opened from its file on the next read.
    tb->SetTb_RustTab(nullptr);  // storing none leaves the list to its file
    EXPECT_EQ(tb->GetTb_LT(), predana.get());
    ASSERT_NE(tb->GetTb_RustTab(), nullptr);

    // A handed-in list never opens a file, even one of a fitting name.
    p.Zapis({QStringLiteral("KATEGPOR.DB"), QString(), LesniTypy().obsah});
    EXPECT_EQ(tb->GetTb_PorKtg1(), nullptr);
    auto ktg = NewMemoryDataset();
    tb->SetTb_PorKtg1(ktg.get());
    EXPECT_EQ(tb->GetTb_PorKtg1(), ktg.get());
}

// This lays out two folders: one with only the full list, and one with the abbreviation file as
// well.
TEST(CodeListHolder, SpecialStatusAbbreviationsFallBackOnTheFullList)
{
    const CiselnikFixture zvl{QStringLiteral("ZVL_STAT.DB"), QString(),
                              {QStringLiteral("KOD:A3, POPIS:A40"), 1, 1250, QString(), {{"11", "NP"}, {"21", "CHKO"}}}};
    {
        ProgramSCiselniky p;
        p.Zapis(zvl);
        tciselnik_TB* tb = GlobCiselnik_TB;
        // With no ZVL_St_Zkr.DB, the abbreviation list opens ZVL_STAT.DB.
        Dataset* zkr = tb->Gettb_ZVL_StatZkr();
        ASSERT_NE(zkr, nullptr);
        EXPECT_EQ(zkr->TableName(), AdresarProgramu() + "ciselnik/ZVL_STAT.DB");
        Dataset* plna = tb->Gettb_ZVL_Stat();
        ASSERT_NE(plna, nullptr);
        EXPECT_NE(plna, zkr);  // the full list is a table of its own
    }
    ProgramSCiselniky p;
    p.Zapis(zvl);
    // Once the abbreviation file exists, it is used instead of the full list's file.
    p.Zapis({QStringLiteral("ZVL_St_Zkr.DB"), QString(), zvl.obsah});
    Dataset* zkr = GlobCiselnik_TB->Gettb_ZVL_StatZkr();
    ASSERT_NE(zkr, nullptr);
    EXPECT_EQ(zkr->TableName(), AdresarProgramu() + "ciselnik/ZVL_St_Zkr.DB");
}

TEST(CodeListHolder, TheTwoCadastralListsOpenEachOnItsOwn)
{
    ProgramSCiselniky p;
    p.Zapis(Katastry());
    p.Zapis({QStringLiteral("KU6.DB"), QString(), Katastry().obsah});
    tciselnik_TB* tb = GlobCiselnik_TB;
    // KU6a comes from KU6.DB. KU.DB is removed before KU6b is ever read.
    Dataset* a = tb->Gettb_KU6a();
    ASSERT_NE(a, nullptr);
    QFile::remove(p.Ciselnik() + "/KU.DB");
    EXPECT_EQ(tb->Gettb_KU6b(), nullptr);  // not opened along with KU6.DB
    EXPECT_EQ(tb->Gettb_KU6a(), a);
}

TEST(CodeListHolder, DescriptorsPresentAListAsAFrameworkClass)
{
    ProgramSCiselniky p;
    p.Zapis(LesniTypy());
    p.Zapis(RustovaTabulka());
    tciselnik_TB* tb = GlobCiselnik_TB;
    Dataset* lt = tb->GetTb_LT();
    ASSERT_NE(lt, nullptr);

    // The descriptor is made from the list that was just opened, so it reports a table source with
    // the same file name.
    TDatabaseClass* c = tb->GetTb_LTClass();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(tb->GetTb_LTClass(), c);  // made once
    EXPECT_EQ(c->GetName(), "LT");
    EXPECT_EQ(c->FDSType, dstTable);
    EXPECT_EQ(c->FDataSource, lt->TableName());
    EXPECT_EQ(c->FAdresField, "KOD");
    EXPECT_EQ(c->FNameField, "KOD");
    EXPECT_EQ(tb->FindElementName("LT"), c);  // reachable by name
    EXPECT_EQ(c->GetCount(), 5);
    // The key is passed with a trailing semicolon, "3K2;".
    EXPECT_EQ(c->GetPropertyValueN("POPIS", "3K2;"), "Kyselá bučina s třtinou");
    // Through the holder's property table, as a framework object.
    EXPECT_EQ(tb->GetPropertyStringByName("Tb_LTClass"), QString::number(ObjectHandle(c)));

    // A self-opened list not read yet: its file, without opening the list.
    TDatabaseClass* r = tb->GetTb_RustTabClass();
    EXPECT_EQ(r->FDataSource, AdresarProgramu() + "ciselnik/RustTab.DB");
    EXPECT_EQ(r->FAdresField, "");
    EXPECT_EQ(r->GetName(), "TDatabaseClass");  // the framework's default name
    EXPECT_EQ(r->GetCount(), 5);
    EXPECT_NE(tb->GetTb_RustTab(), nullptr);  // still opens on its own first read
    // A handed-in list never handed in: no source, no records.
    TDatabaseClass* hs = tb->GetTb_HSClass();
    EXPECT_EQ(hs->FAdresField, "CISLO_HS");
    EXPECT_EQ(hs->FDataSource, "");
    EXPECT_EQ(hs->GetCount(), 0);
    EXPECT_EQ(tb->GetTb_DrevCisClass()->FAdresField, "");
    EXPECT_EQ(tb->GetTb_DrevCisClass()->FNameField, "CKOD");
    EXPECT_EQ(tb->FMel_DrevClass, nullptr);
}

TEST(CodeListHolder, SoilImprovingSpeciesTextsOfTheCurrentRecord)
{
    TempDir dir;
    // The first row has LT "3K1  3K2 ," and species BK, DB, JD in columns 1, 3 and 10. The second
    // row is shorter, with only Mel_DR2 set.
    WriteParadoxFixture(dir.File("MELDR.DB"),
                        {"LT:A30, Mel_DR1:A3, Mel_DR2:A3, Mel_DR3:A3, Mel_DR4:A3, Mel_DR5:A3, Mel_DR6:A3, "
                         "Mel_DR7:A3, Mel_DR8:A3, Mel_DR9:A3, Mel_DR10:A3",
                         1, 1250, QString(),
                         {{"3K1  3K2 ,", "BK", QVariant(), "DB", QVariant(), QVariant(), QVariant(), QVariant(),
                           QVariant(), QVariant(), "JD"},
                          {"5S ,", QVariant(), "LP"}}});
    Owned<TDatabaseMel_DrevClass> m(new TDatabaseMel_DrevClass);
    m->FDataSource = dir.File("MELDR.DB");
    // The empty species columns are left out of the join, so BK, DB, JD become "BK&DB&JD". Spaces
    // and the comma separate the LT codes, giving "3K1&3K2".
    EXPECT_EQ(m->GetPropertyStringByName("DR_ZKR"), "BK&DB&JD");
    EXPECT_EQ(m->GetPropertyStringByName("LT_SLT"), "3K1&3K2");
    m->DataSet()->Next();
    EXPECT_EQ(m->GetDR_ZKR(), "&LP");  // the first is taken even when empty
    EXPECT_EQ(m->GetLT_SLT(), "5S");
}

TEST(CodeListHolder, AskingForTheParadoxHolderUnderSqliteWarns)
{
    ScopedRecordingUI ui;
    ProgramSCiselniky p;
    EXPECT_EQ(cislenikP(), GlobCiselnik_TB);
    EXPECT_TRUE(ui->Messages().isEmpty());
    ScopedTypDat lite(DBlite);
    // Under DBlite, cislenikP still returns the Paradox holder but records one warning.
    EXPECT_EQ(cislenikP(), GlobCiselnik_TB);
    EXPECT_EQ(ui->Messages(), QStringList{"Je-li dbLite nesmí se volat cislenikP"});
}

// ---- the facade ----

TEST(CodeListFacade, AnswersFromTheFormTheProgramWideKindSelects)
{
    ScopedRecordingUI ui;
    ProgramSCiselniky p;
    p.Zapis(LesniTypy());
    p.Zapis(Katastry());
    p.Zapis({QStringLiteral("KU6.DB"), QString(), Katastry().obsah});
    tciselnik* f = GlobCiselnik;
    ASSERT_NE(f, nullptr);

    Owned<tciselnikVCL> vcl(new tciselnikVCL);
    auto lt = Dotaz(LesniTypy());
    auto ku = Dotaz(Katastry());
    vcl->fd_LT = lt.get();
    vcl->FD_KU6 = ku.get();
    // The SQLite holder is installed for every kind, but only DBlite reads it.
    ScopedValue<tciselnikVCL*> lite(GlobCiselnikVCL, vcl.get());

    // Every kind except DBlite answers from the Paradox holder.
    for (TTypDatLHP kind : {NeniLHP, dir98, rid97, LHP160, OraQRD}) {
        ScopedTypDat k(kind);
        ASSERT_TRUE(f->GetTB_LT());
        EXPECT_EQ(f->GetTB_LT().DataSet(), GlobCiselnik_TB->GetTb_LT());
        EXPECT_EQ(f->GetTB_KU6a().TableName(), AdresarProgramu() + "ciselnik/KU6.DB");
        EXPECT_EQ(f->GetTB_KU6b().TableName(), AdresarProgramu() + "ciselnik/KU.DB");
        EXPECT_FALSE(f->GetTB_PorKtg1());  // handed-in list before any loader
    }
    {
        ScopedTypDat k(DBlite);
        EXPECT_EQ(f->GetTB_LT().DataSet(), lt.get());
        EXPECT_EQ(f->GetTB_KU6a().DataSet(), ku.get());
        // Under DBlite, both cadastral lists answer from the one FD_KU6 query.
        EXPECT_EQ(f->GetTB_KU6b().DataSet(), ku.get());
        // Dotaz named the query "FD_" plus "KU".
        EXPECT_EQ(f->GetTB_KU6a().TableName(), "FD_KU");  // a query answers with its name
        EXPECT_FALSE(f->GetTB_SLT());
    }
    // The kind is read at every access, not remembered.
    EXPECT_EQ(f->GetTB_LT().DataSet(), GlobCiselnik_TB->GetTb_LT());
    EXPECT_TRUE(ui->Messages().isEmpty());  // the facade never asks for the wrong holder
}

TEST(CodeListFacade, WritersHandListsToTheSelectedHolder)
{
    ProgramSCiselniky p;
    Owned<tciselnik> f(new tciselnik);
    Owned<tciselnikVCL> vcl(new tciselnikVCL);
    ScopedValue<tciselnikVCL*> lite(GlobCiselnikVCL, vcl.get());
    auto kategpor = NewMemoryDataset(), cisSchu = NewMemoryDataset(), dotaz = NewMemoryDataset(DatasetKind::Query);

    f->SetTB_PorKtg1(kategpor.get());
    f->SetTB_CisSchu(cisSchu.get());
    EXPECT_EQ(GlobCiselnik_TB->GetTb_PorKtg1(), kategpor.get());
    EXPECT_EQ(GlobCiselnik_TB->GetTB_CisSCHU(), cisSchu.get());
    EXPECT_EQ(GlobCiselnik->GetTB_PorKtg1().DataSet(), kategpor.get());
    // Under a Paradox kind, the writer leaves the SQLite holder untouched.
    EXPECT_EQ(vcl->fd_PorKtg1, nullptr);
    {
        ScopedTypDat k(DBlite);
        f->SetTB_CisSchu(dotaz.get());
        f->SetTb9_6Win(dotaz.get());
        EXPECT_EQ(vcl->FD_CisSchu, dotaz.get());
        EXPECT_EQ(vcl->fd9_6Win, dotaz.get());
        EXPECT_EQ(f->GetTB_CisSchu().DataSet(), dotaz.get());
    }
    // The DBlite write changed only the SQLite holder.
    EXPECT_EQ(GlobCiselnik_TB->GetTB_CisSCHU(), cisSchu.get());
}

TEST(CodeListFacade, WithoutAHolderEveryListIsNone)
{
    ProgramSCiselniky p;
    p.Zapis(LesniTypy());
    // With no Paradox holder, the facade has nothing to read from or write to.
    ScopedValue<tciselnik_TB*> bez(GlobCiselnik_TB, nullptr);
    EXPECT_FALSE(GlobCiselnik->GetTB_LT());
    auto t = NewMemoryDataset();
    GlobCiselnik->SetTB_LT(t.get());  // nowhere to keep it
    int orp = 7;
    EXPECT_FALSE(GlobCiselnik->VypORP(600016, orp));
    // A failed lookup leaves orp as it was.
    EXPECT_EQ(orp, 7);
    ScopedTypDat k(DBlite);
    EXPECT_FALSE(GlobCiselnik->GetTB_LT());
    EXPECT_FALSE(GlobCiselnik->VypORP(600016, orp));
}

TEST(CodeListFacade, NameOfAForestTypeFromTheCodeListFolder)
{
    ProgramSCiselniky p;
    auto nazev = [](const QString& kod) {
        return DejNazevZCiselniku(GlobCiselnik->GetTB_LT(), "KOD", kod, "POPIS", false);
    };
    {
        // Without the list: "*zz1*", and so on after the file appears.
        ProgramSCiselniky bez;
        EXPECT_EQ(nazev("3K1"), "*zz1*3K1");
        bez.Zapis(LesniTypy());
        EXPECT_EQ(nazev("3K1"), "*zz1*3K1");
    }
    // The outer holder never read LT, so writing the file now lets it open.
    p.Zapis(LesniTypy());
    EXPECT_EQ(nazev("3K1"), "Kyselá bučina s bikou");
    // The lower-case "5s1" still finds "5S1".
    EXPECT_EQ(nazev("5s1"), "Svěží smrková bučina");
    // A code that is missing gets the "*zz2*" prefix, while a missing list gave "*zz1*".
    EXPECT_EQ(nazev("9Z9"), "*zz2*9Z9");
}

// ---- ORP of a cadastral area ----

TEST(CodeListOrp, FromTheCadastralOrpListOrFromAreasAndMunicipalities)
{
    struct Case {
        const char* what;
        bool kuOrp, ku, obce;
        int32_t kod;
        bool found;
        int32_t orp;
    } cases[] = {
        {"listed with ORP 1234", true, true, true, 600016, true, 101234},
        {"listed, another", true, false, false, 600024, true, 105101},
        // A code missing from the list is "not found", never 100000 + "2" + code.
        {"not listed", true, true, true, 600099, false, -5},
        {"listed without ORP", true, false, false, 600032, false, -5},
        {"area and municipality", false, true, true, 600016, true, 203105},
        {"area and municipality, another", false, true, true, 600024, true, 203110},
        // Nearest key would land on a neighbouring area: not found.
        {"area missing", false, true, true, 600020, false, -5},
        {"area beyond the last", false, true, true, 700000, false, -5},
        {"municipality missing", false, true, true, 600040, false, -5},
        {"no municipality list", false, true, false, 600016, false, -5},
        {"no lists at all", false, false, false, 600016, false, -5},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder and holder, so lists never carry over between cases.
        ProgramSCiselniky p;
        if (c.kuOrp)
            p.Zapis(KatastryOrp());
        if (c.ku)
            p.Zapis(Katastry());
        if (c.obce)
            p.Zapis(Obce());
        int32_t orp = -5;
        EXPECT_EQ(GlobCiselnik->VypORP(c.kod, orp), c.found) << c.what;
        EXPECT_EQ(orp, c.orp) << c.what;
    }
}

TEST(CodeListOrp, UnderSqliteFromTheQueriesAndNotFoundWithoutThem)
{
    ProgramSCiselniky p;
    ScopedTypDat lite(DBlite);
    Owned<tciselnikVCL> vcl(new tciselnikVCL);
    ScopedValue<tciselnikVCL*> holder(GlobCiselnikVCL, vcl.get());
    auto kuOrp = Dotaz(KatastryOrp());
    auto ku = Dotaz(Katastry());
    auto obce = Dotaz(Obce());
    int32_t orp = -5;

    // The lookup is not found when no query is set, and also when only FD_KU6 is set.
    EXPECT_FALSE(GlobCiselnik->VypORP(600016, orp));  // no query at all: no crash
    vcl->FD_KU6 = ku.get();
    EXPECT_FALSE(GlobCiselnik->VypORP(600016, orp));  // municipalities missing
    EXPECT_EQ(orp, -5);
    vcl->fdObce6 = obce.get();
    EXPECT_TRUE(GlobCiselnik->VypORP(600024, orp));
    EXPECT_EQ(orp, 203110);
    // The lookup has to move the municipality query back to 535419 itself.
    obce->Last();  // the municipality list stands on another record
    EXPECT_TRUE(GlobCiselnik->VypORP(600016, orp));
    EXPECT_EQ(orp, 203105);
    EXPECT_TRUE(GlobCiselnik->VypORP(600016, orp));  // already there
    EXPECT_EQ(orp, 203105);

    // Once the ORP query is set, it wins: 600016 gives 101234 instead of 203105.
    vcl->fd_KuOrpKraj = kuOrp.get();
    EXPECT_TRUE(GlobCiselnik->VypORP(600016, orp));
    EXPECT_EQ(orp, 101234);
    orp = -5;
    // A code missing from the ORP list is not found even though the area and municipality queries
    // are still set.
    EXPECT_FALSE(GlobCiselnik->VypORP(600099, orp));
    EXPECT_EQ(orp, -5);
}

// ---- the SQLite form, as the SQLite data module fills it ----

namespace {

// Each setter stores its query in one field of the holder. The lambdas capture nothing, so they
// convert to Nastav.
std::vector<SqliteCiselniky::Seznam> SqliteSeznamy()
{
    return {
        {LesniTypy(), [](tciselnikVCL& v, Dataset* q) { v.fd_LT = q; }},
        {KatastryOrp(), [](tciselnikVCL& v, Dataset* q) { v.fd_KuOrpKraj = q; }},
        {Katastry(), [](tciselnikVCL& v, Dataset* q) { v.FD_KU6 = q; }},
        {Obce(), [](tciselnikVCL& v, Dataset* q) { v.fdObce6 = q; }},
    };
}

}  // namespace

TEST(CodeListSqlite, TheSameLookupAnswersFromTheSqliteCodeListFile)
{
    ProgramSCiselniky p;  // no Paradox lists at all
    // The file lies in a subfolder of the test folder. The holder is installed, but the kind is
    // still dir98.
    SqliteCiselniky lite(p.Dir().File("CiselLITE/ciselniky.s3db"), SqliteSeznamy());
    auto nazev = [](const QString& kod) {
        return DejNazevZCiselniku(GlobCiselnik->GetTB_LT(), "KOD", kod, "POPIS", false);
    };
    {
        ScopedTypDat k(DBlite);
        EXPECT_EQ(nazev("3K1"), "Kyselá bučina s bikou");
        EXPECT_EQ(nazev("5s1"), "Svěží smrková bučina");
        EXPECT_EQ(nazev("9Z9"), "*zz2*9Z9");
        // SqliteCiselniky named the query "FD_" plus the table "CisLT".
        EXPECT_EQ(GlobCiselnik->GetTB_LT().TableName(), "FD_CisLT");
        EXPECT_FALSE(GlobCiselnik->GetTB_SLT());  // a query the module did not set
        // A list that is null gives "*zz1*" plus the code.
        EXPECT_EQ(DejNazevZCiselniku(GlobCiselnik->GetTB_SLT(), "KOD", "1", "POPIS", false), "*zz1*1");
    }
    // Back on the Paradox side, whose folder has no forest types.
    EXPECT_EQ(nazev("3K1"), "*zz1*3K1");
}

TEST(CodeListSqlite, OrpFromTheSqliteQueries)
{
    ProgramSCiselniky p;
    ScopedTypDat k(DBlite);
    {
        SqliteCiselniky lite(p.Dir().File("CiselLITE/ciselniky.s3db"), SqliteSeznamy());
        int32_t orp = -5;
        EXPECT_TRUE(GlobCiselnik->VypORP(600024, orp));
        EXPECT_EQ(orp, 105101);
        EXPECT_FALSE(GlobCiselnik->VypORP(600099, orp));
        // The failed lookup keeps the earlier 105101.
        EXPECT_EQ(orp, 105101);
        // Without the ORP query, the lookup falls back on areas and municipalities: 600024 gives
        // 203110.
        lite.Holder()->fd_KuOrpKraj = nullptr;
        EXPECT_TRUE(GlobCiselnik->VypORP(600024, orp));
        EXPECT_EQ(orp, 203110);
        EXPECT_FALSE(GlobCiselnik->VypORP(600040, orp));
        lite.Holder()->fdObce6 = nullptr;
        EXPECT_FALSE(GlobCiselnik->VypORP(600024, orp));
        EXPECT_EQ(orp, 203110);
    }
    int32_t orp = -5;
    // The destructor restored the null SQLite holder that ProgramSCiselniky had set, while the
    // kind is still DBlite.
    EXPECT_FALSE(GlobCiselnik->VypORP(600024, orp));  // no SQLite holder
}
