// Query columns: the standard list that `NovyDotaz` builds from the record
// view's property kinds, the writers of the export flag and the kind name,
// a catalogue through an object file, and the start-up of the record view
// (registered column classes, the view's switches).
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/EKolDot.h"
#include "rules/LHCPrezCele.h"
#include "rules/Startup.h"
#include "tests/support/TempDir.h"

namespace {

// Resets the model session around each test. Switches written by one test, such as the start-up
// test, would otherwise reach the next.
class QueryColumns : public ::testing::Test {
protected:
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }
};

// Casts without a check, so the caller's set must hold query columns only.
TKolonkaDotazu* Kolonka(TLesniMnozina* mn, int32_t i)
{
    return static_cast<TKolonkaDotazu*>(mn->Get(i));
}

// The standard columns' kinds in list order: I Integer, S String, F Float,
// E Enumeration.
constexpr const char* kDruhy =
    "ISSFFSSSISSSISSSSSSISSSISSSSSSSSSSSSSSSSSSSIIFFSSSSSISSSSSIISSSSSSSSSSSSSSSSISSS"
    "SSSSSSSSSSSSIISSSSSSIIISSSSSISFFFSSSSSSISIISSSIIIIISSIIISSFFIIIIIIIIIISSFSIFSIFS"
    "SSSSFSIIIIISFIIIIIIIIIIISIIIIISFFSIISSSSIIIIIIIIIFSISSFSIISIIIFIIIIIIEFESFSIIIII"
    "IFFFSSISIISSSSSISIIIIISSIIIISFFFSSSISIISSSIIIIISSIIIISSSISSSSS";

}  // namespace

TEST_F(QueryColumns, NovyDotazGivesTheStandardColumnsWithTheViewsKinds)
{
    // Owned deletes the catalogue and its columns at the end of the test.
    Owned<TKolonkaDotazuMN> dotaz(new TKolonkaDotazuMN);
    // Columns held before are replaced.
    dotaz->pridej(QStringLiteral("XYZ"), QStringLiteral("Porost"), QStringLiteral("ODD>1"), tkFloat, 5,
                  QStringLiteral("ano"));
    // NovyDotaz drops the XYZ column added above and appends the standard list; 302 is that list's
    // length.
    dotaz->NovyDotaz();
    ASSERT_EQ(dotaz->GetCount(), 302);
    // The current element is left on the last column appended.
    EXPECT_EQ(dotaz->GetAktualniPrvek(), dotaz->Get(301));

    // The view is used only to look up properties by name and to read their kinds.
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    const QString druhy = QString::fromLatin1(kDruhy);
    // The kind string needs one letter per standard column; otherwise the indexing in the loop
    // would run past its end.
    ASSERT_EQ(druhy.size(), 302);
    QStringList exportovane;
    for (int32_t i = 0; i < 302; ++i) {
        TKolonkaDotazu* k = Kolonka(dotaz.get(), i);
        const std::string jmeno = k->FKolonka.toStdString();
        EXPECT_EQ(k->GetName(), "KOL_DOT ") << jmeno;
        EXPECT_TRUE(k->FPodminka.isEmpty()) << jmeno;
        // Every column is a property of the view and bears its kind.
        const QString vzor = k->FKolonka == QLatin1String("ZVL_STAT") ? QStringLiteral("ZVL_STATUT") : k->FKolonka;
        const int32_t p = PropertyIndexOf(pohled.get(), vzor);
        ASSERT_GE(p, 0) << jmeno;
        EXPECT_EQ(k->FTypeKind, PropertyTypeKindAt(pohled.get(), p)) << jmeno;
        // Any letter other than I, S or F reads as Enumeration.
        const char* nazev = druhy[i] == 'I' ? "Integer" : druhy[i] == 'S' ? "String"
                          : druhy[i] == 'F' ? "Float" : "Enumeration";
        EXPECT_EQ(k->GetTypeKind_nazev(), QString::fromLatin1(nazev)) << jmeno << " column " << i + 1;
        if (k->FExportovat == QLatin1String("ANO"))
            exportovane << k->FKolonka;
        else
            EXPECT_EQ(k->FExportovat, "NE") << jmeno;
    }
    // Only these four columns carry ANO; every other column must hold NE.
    EXPECT_EQ(exportovane, (QStringList{"ODD", "DIL", "POR", "PSK"}));

    // Spot checks at fixed positions: the column name, its owning object, its text length and its
    // kind name.
    struct Case {
        int32_t i;
        const char* kolonka;
        const char* objekt;
        int32_t delka;
        const char* druh;
    } cases[] = {
        {0, "ODD", "Oddeleni", 4, "Integer"},     {1, "DIL", "Dilec", 1, "String"},
        {3, "POR_P", "Porost", 10, "Float"},      {75, "KATEGORIE", "KATEGORIE", 4, "String"},
        {77, "ZVL_STAT", "ZVLASTNISTATUT", 10, "String"}, {79, "ZVL_ST_Zkr", "ZVLASTNISTATUT", 20, "String"},
        {229, "Jehlicnaty", "Drevina", 2, "Enumeration"}, {231, "Jehlicnaty_ZAL", "Zalesneni", 2, "Enumeration"},
        {183, "CisloDokladu", "Evidence", 5, "Integer"},  {301, "LHO_DO", "Oddeleni", 15, "String"},
    };
    for (const Case& c : cases) {
        TKolonkaDotazu* k = Kolonka(dotaz.get(), c.i);
        EXPECT_EQ(k->FKolonka, c.kolonka) << c.i;
        EXPECT_EQ(k->FObjekt, c.objekt) << c.i;
        EXPECT_EQ(k->FDelkaFtString, c.delka) << c.i;
        EXPECT_EQ(k->GetTypeKind_nazev(), c.druh) << c.i;
    }
}

// The writer is reached through the property name, so the read-back shows how the text is
// normalised. In these cases, spaces around the text are ignored and text whose first letter is a
// or A becomes ANO. Anything else, including empty or blank text, becomes NE.
TEST_F(QueryColumns, TheExportFlagIsAlwaysAnoOrNe)
{
    struct Case {
        const char* zapis;
        const char* hodnota;
    } cases[] = {
        {" ano ", "ANO"}, {"ANO", "ANO"}, {"a", "ANO"}, {"Ano všem", "ANO"},
        {"Ne", "NE"},     {"x", "NE"},    {"", "NE"},   {"   ", "NE"},
    };
    Owned<TKolonkaDotazu> k(new TKolonkaDotazu);
    for (const Case& c : cases) {
        SetPropertyStringOf(k.get(), QStringLiteral("Exportovat"), QString::fromUtf8(c.zapis));
        EXPECT_EQ(PropertyStringOf(k.get(), QStringLiteral("Exportovat")), c.hodnota) << c.zapis;
    }
}

// A known name sets the kind and is matched without regard to case, so "integer" gives Integer. An
// unknown or empty name leaves the kind as it was. Writing "String" stores the plain string kind,
// while a Unicode string kind already held still reads back as "String". A class-reference kind
// reads as "DivnyTyp".
TEST_F(QueryColumns, TheKindNameWriterKnowsTheNamesOfKindsUpTo17)
{
    struct Case {
        TTypeKind pred;
        const char* zapis;
        TTypeKind po;
        const char* cteni;
    } cases[] = {
        {tkInteger, "Float", tkFloat, "Float"},
        {tkInteger, "integer", tkInteger, "Integer"},
        {tkFloat, "DivnyTyp", tkFloat, "Float"},
        {tkFloat, "", tkFloat, "Float"},
        {tkUString, "String", tkString, "String"},
        {tkInteger, "DynArray", tkDynArray, "DynArray"},
        {tkInteger, "Unknown", tkUnknown, "Unknown"},
        {tkInteger, "Enumeration", tkEnumeration, "Enumeration"},
        {tkClassRef, "Nothing", tkClassRef, "DivnyTyp"},
        {tkUString, "UString", tkUString, "String"},
    };
    Owned<TKolonkaDotazu> k(new TKolonkaDotazu);
    for (const Case& c : cases) {
        // The kind is set first, so the cases that change nothing show the earlier value
        // surviving.
        k->FTypeKind = c.pred;
        SetPropertyStringOf(k.get(), QStringLiteral("TypeKind_nazev"), QString::fromLatin1(c.zapis));
        EXPECT_EQ(k->FTypeKind, c.po) << c.zapis;
        EXPECT_EQ(PropertyStringOf(k.get(), QStringLiteral("TypeKind_nazev")), c.cteni) << c.zapis;
    }
}

TEST_F(QueryColumns, ACatalogueComesBackFromAnObjectFileWithItsStoredProperties)
{
    // Records any messages raised by saving or loading instead of showing them.
    lhp::ScopedRecordingUI ui;
    Owned<TKolonkaDotazuMN> dotaz(new TKolonkaDotazuMN);
    // A name is set so that the check after loading shows it was not written to the file.
    dotaz->FNazev = QStringLiteral("Dotaz");
    dotaz->NovyDotaz();
    lhp::test::TempDir dir;
    const QString soubor = dir.File("dotaz.Kru");
    // The test stops here if the save reports failure.
    ASSERT_TRUE(dotaz->UlozSeDoKruu(soubor, 0));
    // The loaded element is owned here; the cast below checks that the file restored the catalogue
    // class.
    Owned<TElement> nacteny(NactiZKruu(soubor, true));
    auto* kopie = dynamic_cast<TKolonkaDotazuMN*>(nacteny.get());
    ASSERT_NE(kopie, nullptr);
    ASSERT_EQ(kopie->GetCount(), 302);
    // Not stored: the catalogue's name.
    EXPECT_TRUE(kopie->FNazev.isEmpty());
    for (int32_t i = 0; i < 302; ++i) {
        TKolonkaDotazu* a = Kolonka(dotaz.get(), i);
        TKolonkaDotazu* b = Kolonka(kopie, i);
        EXPECT_EQ(b->FKolonka, a->FKolonka) << i;
        EXPECT_EQ(b->FObjekt, a->FObjekt) << i;
        EXPECT_EQ(b->FExportovat, a->FExportovat) << i;
        EXPECT_EQ(b->FDelkaFtString, a->FDelkaFtString) << i;
        EXPECT_EQ(b->GetTypeKind_nazev(), a->GetTypeKind_nazev()) << i;
        // The Unicode string kind comes back as the string kind.
        EXPECT_EQ(b->FTypeKind, a->FTypeKind == tkUString ? tkString : a->FTypeKind) << i;
    }
}

// The column class is registered with a lower FID than the set class, and the view's own class is
// not registered at all.
TEST_F(QueryColumns, TheRecordViewStartUpRegistersTheColumnClassesAndSetsItsSwitches)
{
    TKruvoClass* kolonka = ProgramKruvoClasses()->GetKruvoClassByName(QStringLiteral("TKolonkaDotazu"));
    TKruvoClass* mnozina = ProgramKruvoClasses()->GetKruvoClassByName(QStringLiteral("TKolonkaDotazuMN"));
    ASSERT_NE(kolonka, nullptr);
    ASSERT_NE(mnozina, nullptr);
    EXPECT_LT(kolonka->FID, mnozina->FID);
    EXPECT_EQ(GetKruvoClass(QStringLiteral("TLHCPrezCele")), nullptr);

    auto& stav = lhp::ModelSession();
    // Each switch starts at the opposite of the value NastavPrepinacePohledu must leave, so every
    // assertion below proves that a write happened.
    stav.DoplnovatKtgZvlOchrZeSamostTabulek = true;
    stav.ProvadetDrevinaExit = 0;
    stav.ZobrazovatPoskozeni = 1;
    stav.NabizetZast100 = 1;
    stav.NezobrazovatNMD_DTO = true;
    // Writes the view's switches into the shared session. Two flags go off, species-row exits go
    // on, and damage display and offer-100 go to 0.
    lhp::NastavPrepinacePohledu();
    EXPECT_FALSE(stav.DoplnovatKtgZvlOchrZeSamostTabulek);
    EXPECT_EQ(stav.ProvadetDrevinaExit, 1);
    EXPECT_EQ(stav.ZobrazovatPoskozeni, 0);
    EXPECT_EQ(stav.NabizetZast100, 0);
    EXPECT_FALSE(stav.NezobrazovatNMD_DTO);
}
