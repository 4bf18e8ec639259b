// Field colours and their store codes, the blue mark, and the grid column
// settings built from an element class.
#include <gtest/gtest.h>

#include "platform/UserInteraction.h"
#include "tests/forest_base/ForestSamples.h"

namespace {

// kCerna is zero. KodNaBarvu returns it for any code it does not know, which is why the second
// table pairs it with codes 3, 4 and 99.
constexpr TBarvaPole kCerna = 0;
// This colour has no store code, so BarvaNaKod gives -1 for it, and the colour checks below report
// it as strange.
constexpr TBarvaPole kCervena = 0x000000FF;

// An element class with exactly three properties after "LastIndex".
class TTriPole : public TOwnerEntity {
    LHP_CLASS(TTriPole, TOwnerEntity)
public:
    // These properties come after everything the base class publishes. The grid test therefore
    // expects them from PropertyIndexOf("LastIndex") + 1 onward, in this order.
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        p.Add("PRVNI", TypeInfos::Integer).Field<&TTriPole::a>();
        p.Add("DRUHE", TypeInfos::String).Field<&TTriPole::b>();
        p.Add("TRETI", TypeInfos::Integer).Field<&TTriPole::c>();
    }
    int32_t a = 0;
    QString b;
    int32_t c = 0;
};

// Registering the class with its property table lets TTriPole::StaticClass() be passed to
// CreatePodle.
LHP_IMPLEMENT_CLASS(TTriPole, TOwnerEntity, "Test", &TTriPole::DeclareProperties)

}  // namespace

TEST(FieldColours, ConvertToAndFromTheStoresCodes)
{
    struct Case {
        TBarvaPole barva;
        int32_t kod;
    };
    // Colour -> code.
    for (const Case& c : {Case{BarvaInfoPozadi, 0}, Case{BarvaBila, 1}, Case{BarvaZluta, 2},
                          Case{BarvaModra, 5}, Case{BarvaBezZnacky, -1}, Case{kCerna, -1},
                          Case{kCervena, -1}})
        EXPECT_EQ(BarvaNaKod(c.barva), c.kod) << std::hex << c.barva;
    // Code -> colour; unknown codes give black, so the two are not inverses.
    for (const Case& c : {Case{BarvaInfoPozadi, 0}, Case{BarvaBila, 1}, Case{BarvaZluta, 2},
                          Case{BarvaModra, 5}, Case{BarvaBezZnacky, -1}, Case{kCerna, 3},
                          Case{kCerna, 4}, Case{kCerna, 99}})
        EXPECT_EQ(KodNaBarvu(c.kod), c.barva) << c.kod;

    // A field without marks: 3D light, code -1, and back again.
    Owned<TRadekTest> r(new TRadekTest);
    EXPECT_EQ(r->GetBarva("TEXT"), static_cast<TBarvaPole>(0xFF000016u));
    // The round trip holds only because the colour above has code -1, and -1 converts to
    // BarvaBezZnacky.
    EXPECT_EQ(KodNaBarvu(BarvaNaKod(r->GetBarva("TEXT"))), BarvaBezZnacky);

    // The mark publishes its code.
    r->VlastnostiMNCreate();
    // This must come after VlastnostiMNCreate, because without marks SetBarva does nothing.
    r->SetBarva("TEXT", BarvaZluta);
    TElement* mark = r->VlastnostiMN()->prvekDleJmena("TEXT");
    ASSERT_NE(mark, nullptr);
    // BarvaZluta has code 2 in the table above, and the mark for "TEXT" shows it as the text of
    // "barva_cis".
    EXPECT_EQ(mark->GetPropertyStringByName("barva_cis"), "2");
}

TEST(FieldColours, BlueAndReplaceableAndStrangeColours)
{
    // The recorder collects the messages shown to the user, so the warnings can be compared as a
    // list.
    lhp::ScopedRecordingUI ui;
    struct Case {
        TBarvaPole barva;
        bool modra, prepsat, divna;
    };
    for (const Case& c : {Case{BarvaModra, true, false, false}, Case{BarvaZluta, false, true, false},
                          Case{BarvaBila, false, true, false}, Case{BarvaInfoPozadi, false, true, false},
                          Case{BarvaBezZnacky, false, false, false}, Case{kCervena, false, false, true}}) {
        // Clearing on each pass limits the expectation to the messages of the current case.
        ui->Clear();
        EXPECT_EQ(JeModraBarva(c.barva), c.modra) << std::hex << c.barva;
        EXPECT_EQ(LzePrepsatDleBarvy(c.barva), c.prepsat) << std::hex << c.barva;
        // A strange colour is reported once by JeModraBarva and once by LzePrepsatDleBarvy, giving
        // two identical messages. A known colour gives none.
        const QStringList expected = c.divna ? QStringList{"To je ale divná barva políčka.",
                                                           "To je ale divná barva políčka."}
                                             : QStringList{};
        EXPECT_EQ(ui->Messages(), expected);
    }
    // A field of an element without marks may not be replaced.
    Owned<TRadekTest> r(new TRadekTest);
    // Without marks GetBarva returns its fixed colour, and LzePrepsatDleBarvy does not allow that
    // colour to be replaced.
    EXPECT_FALSE(LzePrepsatDleBarvy(r->GetBarva("TEXT")));
}

TEST(FieldColours, BlueMarkFoundOverAllMarksAndCleared)
{
    lhp::ScopedRecordingUI ui;
    Owned<TRadekTest> r(new TRadekTest);
    EXPECT_FALSE(r->MaModrouBarvu());  // no marks
    r->VlastnostiMNCreate();
    EXPECT_FALSE(r->MaModrouBarvu());

    // Every mark is examined: two strange colours are reported twice, and
    // an aqua mark among them still counts.
    r->SetBarva("KOD", kCervena);
    // kCerna has code -1 and counts as strange just as kCervena does, which gives the two messages
    // below.
    r->SetBarva("TEXT", kCerna);
    r->SetBarva("PSK", BarvaModra);
    EXPECT_TRUE(r->MaModrouBarvu());
    EXPECT_EQ(ui->Messages(), QStringList({"To je ale divná barva políčka.", "To je ale divná barva políčka."}));

    r->SetBarva("CISLO", BarvaZluta);
    r->SetBarva("PSK_XML", BarvaBila);
    // Every mark goes back to BarvaInfoPozadi, not only the blue one, as the loop checks for all
    // five fields.
    r->smazModrouBarvu();
    for (const char* pole : {"KOD", "TEXT", "PSK", "CISLO", "PSK_XML"})
        EXPECT_EQ(r->GetBarva(pole), BarvaInfoPozadi) << pole;
    ui->Clear();
    // After the reset no mark is strange, so the search prints nothing.
    EXPECT_FALSE(r->MaModrouBarvu());
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(GridColumns, OneColumnPerPropertyAndVisibleOnesNumbered)
{
    // The columns come from the class alone. The sample object below is used only to count
    // properties.
    Owned<TVlastnostiSloupcuMN> sloupce(TVlastnostiSloupcuMN::CreatePodle(TTriPole::StaticClass()));
    Owned<TTriPole> vzor(new TTriPole);
    // Column k must point at property prvni + k. With three own properties, they are prvni, prvni
    // + 1 and prvni + 2.
    const int32_t prvni = PropertyIndexOf(vzor.get(), "LastIndex") + 1;
    ASSERT_EQ(PropertyCountOf(vzor.get()) - prvni, 3);
    ASSERT_EQ(sloupce->GetCount(), 3);
    const QStringList jmena{"PRVNI", "DRUHE", "TRETI"};
    using S = TVlastnostiSloupcu;
    for (int32_t k = 0; k < 3; ++k) {
        auto* s = dynamic_cast<S*>(sloupce->Get(k));
        ASSERT_NE(s, nullptr);
        // The column's own name puts "SLOUP " before the property name, while the caption and the
        // property name stay bare.
        EXPECT_EQ(s->GetName(), "SLOUP " + jmena[k]);
        EXPECT_EQ(S::GetNadpis(s), jmena[k]);
        EXPECT_EQ(S::GetNazevProperty(s), jmena[k]);
        EXPECT_EQ(S::GetIndexVGridu(s), k);
        EXPECT_EQ(S::GetIndexPropertyVElementu(s), prvni + k);
        // A new column is 80 wide, visible and left-aligned.
        EXPECT_EQ(S::GetSirka(s), 80);
        EXPECT_TRUE(S::Getviditelny(s));
        EXPECT_EQ(s->FPoziceTisku, naLevo);
    }

    // Hiding a column does not renumber the grid. IndexujSe must follow to recount the visible
    // columns and give the hidden one -1.
    S::Setviditelny(dynamic_cast<S*>(sloupce->Get(1)), false);
    sloupce->IndexujSe();
    EXPECT_EQ(sloupce->pocetViditelnychPolozek, 2);
    EXPECT_EQ(S::GetIndexVGridu(dynamic_cast<S*>(sloupce->Get(0))), 0);
    EXPECT_EQ(S::GetIndexVGridu(dynamic_cast<S*>(sloupce->Get(1))), -1);
    // Visible columns are numbered in list order, skipping hidden ones, so columns 0 and 2 get
    // grid indexes 0 and 1.
    EXPECT_EQ(S::GetIndexVGridu(dynamic_cast<S*>(sloupce->Get(2))), 1);

    // A missing column reads as "neni", -1 and false; writing it does nothing.
    S* zadny = nullptr;
    // The accessors are static and take the column as a pointer, so a null column is accepted. Its
    // width then still reads as -1.
    S::SetSirka(zadny, 10);
    EXPECT_EQ(S::GetNadpis(zadny), "neni");
    EXPECT_EQ(S::GetNazevProperty(zadny), "neni");
    EXPECT_EQ(S::GetIndexVGridu(zadny), -1);
    EXPECT_EQ(S::GetIndexPropertyVElementu(zadny), -1);
    EXPECT_EQ(S::GetSirka(zadny), -1);
    EXPECT_FALSE(S::Getviditelny(zadny));
}
