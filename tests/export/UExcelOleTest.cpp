// The spreadsheet automation routines: references, the application's state,
// sheets found, added, moved and deleted, and cells written as the table
// workbooks write them, read back through the office layer.
#include <gtest/gtest.h>

#include "export/UExcelOle.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"

using lhp::office::XlsxCellKind;
using lhp::office::XlsxWorkbook;

// The routines are called qualified: the application's helpers of the same
// names are found by argument-dependent lookup.
namespace UExcelOle {
namespace {

QStringList Names(const TExcelVariant& sesit)
{
    QStringList names;
    const XlsxWorkbook& kniha = *Sesit(sesit).Kniha;
    for (int i = 1; i <= kniha.SheetCount(); ++i)
        names << kniha.Sheet(i)->Name();
    return names;
}

struct Excel {
    TExcelVariant app, sesit;
    Excel()
    {
        UExcelOle::ExcelVytvor(app);
        UExcelOle::ExcelPridejSesit(app, sesit);
    }
};

TEST(UExcelOleTest, ReferencesAndTheApplication)
{
    lhp::ScopedRecordingUI ui;
    TExcelVariant app;
    EXPECT_FALSE(UExcelOle::ExcelJePrirazen(app));
    UExcelOle::ExcelVytvor(app);
    ASSERT_TRUE(UExcelOle::ExcelJePrirazen(app));
    EXPECT_EQ(Aplikace(app).Version, QStringLiteral("16.0"));
    EXPECT_FALSE(Aplikace(app).Visible);

    // Closing one of two open workbooks leaves Visible; closing the last hides.
    TExcelVariant a, b;
    UExcelOle::ExcelPridejSesit(app, a);
    UExcelOle::ExcelPridejSesit(app, b);
    Aplikace(app).Visible = true;
    UExcelOle::ExcelZavriSesit(app, a);
    EXPECT_FALSE(UExcelOle::ExcelJePrirazen(a));
    EXPECT_TRUE(Aplikace(app).Visible);
    UExcelOle::ExcelZavriSesit(app, b);
    EXPECT_FALSE(Aplikace(app).Visible);
    EXPECT_TRUE(ui->Messages().isEmpty());

    // A missing file: the message, an empty workbook, the next call raises.
    lhp::test::TempDir dir;
    TExcelVariant chybi;
    UExcelOle::ExcelOtevriSesit(app, dir.File(QStringLiteral("chybí.xlsx")), chybi);
    EXPECT_FALSE(UExcelOle::ExcelJePrirazen(chybi));
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].contains(QStringLiteral("chybí.xlsx")));
    TExcelVariant list;
    EXPECT_THROW(UExcelOle::ExcelNajdiList(chybi, QStringLiteral("List1"), list), EVariantInvalidOpError);

    // Every routine on an empty or wrong reference raises.
    TExcelVariant prazdny;
    const std::vector<std::function<void()>> calls{
        [&] { UExcelOle::ExcelPridejSesit(prazdny, list); },
        [&] { UExcelOle::ExcelUlozSesit(prazdny); },
        [&] { UExcelOle::ExcelZapisReal(prazdny, 1, 1, 1.0); },
        [&] { UExcelOle::ExcelZapisText(app, 1, 1, QStringLiteral("x")); },
        [&] { UExcelOle::ExcelVymazList(prazdny); },
        [&] { UExcelOle::ExcelSmazList(prazdny); },
        [&] { UExcelOle::ExcelPresunListNaKonec(prazdny, list); },
    };
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_THROW(calls[i](), EVariantInvalidOpError) << i;

    // A failing start shows the reason and leaves the reference empty.
    NastavSelhaniVytvoreni(true);
    TExcelVariant neni;
    UExcelOle::ExcelVytvor(neni);
    NastavSelhaniVytvoreni(false);
    EXPECT_FALSE(UExcelOle::ExcelJePrirazen(neni));
    EXPECT_EQ(ui->Messages().size(), 2);
}

TEST(UExcelOleTest, SheetsFoundAddedMovedAndDeleted)
{
    Excel x;
    TExcelVariant list1, t1, konec, pred, nalezeny, vysledek;
    UExcelOle::ExcelNajdiList(x.sesit, QStringLiteral("list1"), list1);
    ASSERT_TRUE(UExcelOle::ExcelJePrirazen(list1));
    UExcelOle::ExcelPridejListNaKonec(x.sesit, QStringLiteral("TABULKA_1"), t1);
    UExcelOle::ExcelNajdiList(x.sesit, QStringLiteral("Tabulka_1"), nalezeny);
    ASSERT_TRUE(UExcelOle::ExcelJePrirazen(nalezeny));
    EXPECT_EQ(List(nalezeny).List->Name(), QStringLiteral("TABULKA_1"));
    UExcelOle::ExcelNajdiList(x.sesit, QStringLiteral("Tabulka_2"), nalezeny);
    EXPECT_FALSE(UExcelOle::ExcelJePrirazen(nalezeny));

    // TABULKA_1 is active now: a plain add goes in front of it, an add at
    // the end behind the last whichever is active.
    UExcelOle::ExcelPridejList(x.sesit, QStringLiteral("Před"), pred);
    EXPECT_EQ(Names(x.sesit), (QStringList{"List1", "Před", "TABULKA_1"}));
    UExcelOle::ExcelPridejListNaKonec(x.sesit, QStringLiteral("Konec"), konec);
    EXPECT_EQ(Names(x.sesit), (QStringList{"List1", "Před", "TABULKA_1", "Konec"}));

    UExcelOle::ExcelPresunListNaKonec(list1, vysledek);
    EXPECT_FALSE(UExcelOle::ExcelJePrirazen(vysledek));
    UExcelOle::ExcelPresunList(pred, konec, vysledek);
    EXPECT_EQ(Names(x.sesit), (QStringList{"TABULKA_1", "Konec", "Před", "List1"}));

    Aplikace(x.app).DisplayAlerts = true;
    for (TExcelVariant* l : {&list1, &pred, &t1})
        UExcelOle::ExcelSmazList(*l);
    EXPECT_FALSE(UExcelOle::ExcelJePrirazen(t1));
    EXPECT_TRUE(Aplikace(x.app).DisplayAlerts);
    EXPECT_EQ(Names(x.sesit), QStringList{QStringLiteral("Konec")});
    // The last sheet cannot go; the alerts stay off as the failed call left them.
    EXPECT_THROW(UExcelOle::ExcelSmazList(konec), EOleException);
    EXPECT_TRUE(UExcelOle::ExcelJePrirazen(konec));
    EXPECT_FALSE(Aplikace(x.app).DisplayAlerts);
}

TEST(UExcelOleTest, CellsAsTheWorkbooksWriteThem)
{
    lhp::ScopedDecimalSeparator czech(QLatin1Char(','));
    Excel x;
    TExcelVariant list;
    UExcelOle::ExcelNajdiList(x.sesit, QStringLiteral("List1"), list);
    PismoBunek(list, QStringLiteral("Arial"), 10);
    struct Case {
        const char* text;
        XlsxCellKind kind;
        double number;
    };
    const std::vector<Case> texts{{" 80", XlsxCellKind::Number, 80},  {"1", XlsxCellKind::Number, 1},
                                  {"2,5", XlsxCellKind::Number, 2.5}, {"Kód", XlsxCellKind::Text, 0},
                                  {"2.5", XlsxCellKind::Text, 0},     {"1 000", XlsxCellKind::Text, 0}};
    for (size_t i = 0; i < texts.size(); ++i)
        UExcelOle::ExcelZapisText(list, int(i) + 1, 1, QString::fromUtf8(texts[i].text));
    UExcelOle::ExcelZapisRealFormat(list, 1, 2, 2.5, QStringLiteral("0,00"));
    UExcelOle::ExcelZapisInt(list, 2, 2, 3);
    UExcelOle::ExcelZapisVzorec(list, 3, 2, QStringLiteral("=sum(B1:B2)"));
    UExcelOle::ExcelZapisReal(list, 4, 2, 0.125);
    VelikostPismaBunky(list, 1, 2, 8);
    PrizpusobSloupecRozsahu(list, 1, 4, 4);

    lhp::test::TempDir dir;
    const QString soubor = dir.File(QStringLiteral("b.xlsx"));
    UExcelOle::ExcelUlozSesitJako(x.sesit, soubor);
    UExcelOle::ExcelZavriSesit(x.app, x.sesit);

    TExcelVariant znovu, l;
    UExcelOle::ExcelOtevriSesit(x.app, soubor, znovu);
    UExcelOle::ExcelNajdiList(znovu, QStringLiteral("List1"), l);
    const lhp::office::XlsxSheet& s = *List(l).List;
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text);
        EXPECT_EQ(s.Cell(int(i) + 1, 1).kind, texts[i].kind);
        EXPECT_EQ(s.Cell(int(i) + 1, 1).number, texts[i].number);
        EXPECT_EQ(s.FontName(int(i) + 1, 1), QStringLiteral("Arial"));
    }
    EXPECT_EQ(s.Cell(1, 2).number, 2.5);
    EXPECT_EQ(s.NumberFormat(1, 2), QStringLiteral("0.00"));
    EXPECT_EQ(s.FontSize(1, 2), 8);
    EXPECT_EQ(s.FontSize(2, 2), 10);
    EXPECT_EQ(s.Cell(3, 2).formula, QStringLiteral("SUM(B1:B2)"));
    EXPECT_EQ(s.Cell(3, 2).number, 5.5);
    EXPECT_EQ(s.Cell(4, 2).number, 0.125);
    EXPECT_EQ(s.ColumnWidth(1), 5);  // "Kód"

    UExcelOle::ExcelVymazList(l);
    UExcelOle::ExcelUlozSesit(znovu);
    // A sheet of a closed workbook raises like an empty reference.
    UExcelOle::ExcelZavriSesit(x.app, znovu);
    EXPECT_THROW(UExcelOle::ExcelZapisInt(l, 1, 1, 1), EVariantInvalidOpError);
    XlsxWorkbook prazdny(soubor);
    EXPECT_EQ(prazdny.Sheet(1)->Cell(1, 1).kind, XlsxCellKind::Empty);
}

}  // namespace
}  // namespace UExcelOle
