// The row table of composite elements, the multi-valued number rows and the
// raw description record.
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {
using SmallClasses = ModelTest;
}

TEST_F(SmallClasses, TheRowTableHasFortyRowsMadeOnFirstUse)
{
    PlanFixture plan("ODD 1; DIL a; POR 1");
    TPorost* por = plan.Porost();
    // The child count is taken before the first GetPole, because that first call adds the table as
    // one more child. A second call returns the same table and adds nothing.
    const int32_t deti = por->GetCount();
    TFPole* pole = por->GetPole();
    EXPECT_EQ(por->GetPole(), pole);
    EXPECT_EQ(por->GetCount(), deti + 1);
    EXPECT_EQ(pole->GetCount(), 40);
    // Radek is 1-based: row n is table entry n-1, so 0 and 41 fall outside the 40 rows and throw
    // EListError.
    EXPECT_EQ(por->Radek(1), pole->Get(0));
    EXPECT_EQ(por->Radek(40), pole->Get(39));
    EXPECT_THROW(por->Radek(41), EListError);
    EXPECT_THROW(por->Radek(0), EListError);

    // The current row number under the stand's and the composite's names.
    por->SetPropertyIntByName("PoradiAktualnihoKatastruZeSkupin", 3);
    // A value written under the stand's name reads back under the composite's name: 3 in gives 3
    // out.
    EXPECT_EQ(por->GetPropertyIntByName("PoradiAktualnihoVyuziti"), 3);
    // The sub-compartment publishes the composite's name as well.
    EXPECT_GE(PropertyIndexOf(plan.Dilec(), "PoradiAktualnihoVyuziti"), 0);
}

// The cases mark the edges: empty and exactly 30 characters are kept silently. A 31-character text
// and a 34-character text are each cut to their first 30 characters with one warning.
TEST_F(SmallClasses, AClassifierIsCutToThirtyCharactersWithAMessage)
{
    struct Pripad {
        QString zapsano;
        QString ulozeno;
        bool hlaska;
    } pripady[] = {
        {"", "", false},
        {QString(30, QLatin1Char('k')), QString(30, QLatin1Char('k')), false},
        {QString(31, QLatin1Char('k')), QString(30, QLatin1Char('k')), true},
        {QStringLiteral("ČÁSTEČNĚ ZALESNĚNÁ PLOCHA U POTOKA"), QStringLiteral("ČÁSTEČNĚ ZALESNĚNÁ PLOCHA U PO"), true},
    };
    PlanFixture plan("ODD 1");
    TRadekPole* radek = plan.Oddeleni()->Radek(2);
    for (const Pripad& p : pripady) {
        // A fresh recorder for each case, so messages from one case are not counted in the next.
        lhp::ScopedRecordingUI ui;
        radek->SetPropertyStringByName("Klasifikator", p.zapsano);
        EXPECT_EQ(radek->FKlasifikator, p.ulozeno);
        EXPECT_EQ(ui->Messages(), p.hlaska ? QStringList{"Pozor uřezávám Klasifikátor"} : QStringList{});
    }
    // The stored property is published as a long string, tkLString.
    EXPECT_EQ(PropertyTypeKindAt(radek, PropertyIndexOf(radek, "Klasifikator")), tkLString);
}

TEST_F(SmallClasses, MultiValuedRowsAreNamedAfterTheirValueInASet)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1");
    TNasobny_LongIntMN* evl = plan.Skupina()->GetEVL_KODmn();
    auto* kod = new TNasobny_LongInt;
    evl->AddElement(kod);
    kod->SetPropertyIntByName("CISLO_LongInt", 5);
    // The row's name is "NasLongInt " followed by its value, and it follows a value written after
    // the row joined its set.
    EXPECT_EQ(kod->GetName(), "NasLongInt 5");
    EXPECT_EQ(kod->FCISLO_LongInt, 5);

    auto* vlastnik = new TNasobny_Vlastnik;
    plan.Skupina()->GetNasobny_VlastnikMN()->AddElement(vlastnik);
    vlastnik->SetCISLO_TEL(42);
    EXPECT_EQ(vlastnik->GetName(), "NasVlast 42");

    // A row outside any set keeps the name it was given, even after CISLO_TEL is written.
    Owned<TNasobny_Vlastnik> sam(new TNasobny_Vlastnik);
    sam->SetName("beze jména");
    sam->SetCISLO_TEL(7);
    EXPECT_EQ(sam->GetName(), "beze jména");
    EXPECT_EQ(sam->GetCISLO_TEL(), 7);
}

TEST_F(SmallClasses, ADescriptionRecordNamesItsCompartmentAndSubCompartment)
{
    Owned<TOwPopisTextMN> texty(new TOwPopisTextMN);
    auto* popis = new TOwPopisText;
    popis->SPopis.NastavRadek(0, QStringLiteral("LHC 0001012b"));
    popis->SPopis.NastavRadek(1, QStringLiteral("Smrková tyčovina"));
    texty->AddElement(popis);
    // The test expects the record's first line to give compartment 12 and sub-compartment "b".
    EXPECT_EQ(texty->Get(0)->GetPropertyIntByName("ODD"), 12);
    EXPECT_EQ(texty->Get(0)->GetPropertyStringByName("PORDIL"), "b");
    EXPECT_EQ(popis->SPopis.Radek(1), QStringLiteral("Smrková tyčovina"));
    EXPECT_EQ(popis->SPopis.bajty[89], 16);  // the line's length byte
    EXPECT_EQ(sizeof(popis->SPopis.bajty), 801u);

    popis->SPopis.NastavRadek(8, QString(100, QLatin1Char('x')));
    EXPECT_EQ(popis->SPopis.Radek(8), QString(88, QLatin1Char('x')));
}
