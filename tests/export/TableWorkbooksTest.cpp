// The workbooks of the computed tables as a whole run leaves them in the work
// folder: both written, the seven sheets in their order, the unit's code and
// name from the run, foreign sheets removed, a renamed program sheet kept, a
// damaged workbook skipped with one message while the run goes on.
#include "tests/app/RunEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>

#include "export/ExcelVystupy.h"
#include "export/UTabExc.h"
#include "platform/IniFile.h"
#include "platform/office/XlsxWorkbook.h"
#include "tests/support/LibreOffice.h"

namespace {

using lhp::office::XlsxCellKind;
using lhp::office::XlsxWorkbook;
using lhp::test::ScopedValue;
using lhp::test::vypocet::HodnotyPlanuA;
using lhp::test::vypocet::Prostredi;

const QStringList kPoradi = {"Tezebni ukazatele", "Tabulka_1", "Tabulka_2", "Tabulka_3",
                             "Tabulka_4",         "Tabulka_5", "Tabulka_6"};

QStringList Listy(const XlsxWorkbook& kniha)
{
    QStringList nazvy;
    for (int i = 1; i <= kniha.SheetCount(); ++i)
        nazvy << kniha.Sheet(i)->Name();
    return nazvy;
}

// Plan A's run with the table workbooks written, after a gate had read
// another unit's keys.
struct Beh {
    Prostredi p{[](TOddeleni* odd) { HodnotyPlanuA(odd); }};
    ScopedValue<QString> kod{QuibGlo().VypLHC_KOD, QStringLiteral("4711")};
    ScopedValue<QString> nazev{QuibGlo().VypLHC_NAZ, QStringLiteral("Jiný celek")};

    Beh()
    {
        NastavKancelarskeVystupy(std::make_shared<TExcelVystupy>());  // the environment puts its own back
        VolbyVypoctu().CBDoExceku = true;
    }
    QString Soubor(const QString& nazev) const { return QDir(p.PracovniSlozka()).filePath(nazev); }
    // The run recorded plan A's unit as computed.
    QString Zaznamenany() const
    {
        return lhp::IniFile(Soubor(QStringLiteral("Quib.ini")))
            .ReadString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_KOD"), QString());
    }
};

TEST(TableWorkbooks, EmptyWorkFolderGetsBothWorkbooksWithTheSevenSheets)
{
    Beh b;
    b.p.Spust();
    EXPECT_TRUE(b.p.Zpravy().isEmpty()) << b.p.Zpravy().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.Zaznamenany(), QStringLiteral("999"));
    for (const QString& nazev : {UTabExc::kSesitPorostni, UTabExc::kSesitSkutecna}) {
        SCOPED_TRACE(nazev.toStdString());
        const QString soubor = b.Soubor(nazev);
        ASSERT_TRUE(QFileInfo::exists(soubor));
        const XlsxWorkbook kniha(soubor);
        EXPECT_EQ(Listy(kniha), kPoradi);  // "List1" of the new workbook is gone
        for (int i = 1; i <= kniha.SheetCount(); ++i) {
            const auto list = kniha.Sheet(i);
            SCOPED_TRACE(list->Name().toStdString());
            EXPECT_EQ(list->Cell(1, 1).kind, XlsxCellKind::Number);
            EXPECT_EQ(list->Cell(1, 1).number, 999);
            EXPECT_EQ(list->Cell(1, 2).text, QStringLiteral("Test"));
            EXPECT_EQ(list->FontName(1, 1), QStringLiteral("Arial"));
        }
        if (lhp::test::LibreOfficeAvailable()) {
            EXPECT_TRUE(lhp::test::ConvertsToPdf(soubor, b.p.PracovniSlozka()));
        }
    }
    // Plan A's areas: the stand area in the first workbook, the actual area
    // in the second (total block, age class 5, "Plocha" of the total rows).
    EXPECT_EQ(XlsxWorkbook(b.Soubor(UTabExc::kSesitPorostni)).SheetByName("Tabulka_2")->Cell(75, 6).number, 2.0);
    EXPECT_EQ(XlsxWorkbook(b.Soubor(UTabExc::kSesitSkutecna)).SheetByName("Tabulka_2")->Cell(75, 6).number, 1.8);
}

// A workbook of an earlier run: the user's sheet goes, a program sheet renamed
// only in letter case stays in its place and holds table 2, and nothing the
// earlier run wrote further down survives.
TEST(TableWorkbooks, ExistingWorkbookLosesForeignSheetsAndKeepsACaseRenamedOne)
{
    Beh b;
    {
        XlsxWorkbook kniha;
        kniha.Rename(*kniha.Sheet(1), QString::fromUtf8("Poznámky"));
        kniha.Sheet(1)->SetText(1, 1, QStringLiteral("moje"));
        auto tab2 = kniha.AddSheetAfter(*kniha.Sheet(1), QStringLiteral("TABULKA_2"));
        tab2->SetNumber(200, 1, 12345);
        kniha.SaveAs(b.Soubor(UTabExc::kSesitPorostni));
    }
    b.p.Spust();
    EXPECT_TRUE(b.p.Zpravy().isEmpty()) << b.p.Zpravy().join(QLatin1Char('|')).toStdString();
    const XlsxWorkbook kniha(b.Soubor(UTabExc::kSesitPorostni));
    QStringList cekane = kPoradi;
    cekane[2] = QStringLiteral("TABULKA_2");
    EXPECT_EQ(Listy(kniha), cekane);
    const auto tab2 = kniha.Sheet(3);
    EXPECT_EQ(tab2->Cell(2, 1).text, QString::fromUtf8("Věk. stupeň"));
    EXPECT_EQ(tab2->Cell(3, 1).text, QStringLiteral("Kategorie 1"));
    EXPECT_EQ(tab2->Cell(200, 1).kind, XlsxCellKind::Empty);
    EXPECT_EQ(Listy(XlsxWorkbook(b.Soubor(UTabExc::kSesitSkutecna))), kPoradi);
}

// A "Tabulky.xlsx" that is not a workbook: the layer says so once for the
// whole run, the second workbook is written, and the run records the unit.
TEST(TableWorkbooks, WorkbookThatIsNoWorkbookIsSkippedWithOneMessage)
{
    Beh b;
    {
        QFile f(b.Soubor(UTabExc::kSesitPorostni));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("toto není sešit");
    }
    b.p.Spust();
    ASSERT_EQ(b.p.Zpravy().size(), 1) << b.p.Zpravy().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.Zaznamenany(), QStringLiteral("999"));
    EXPECT_EQ(Listy(XlsxWorkbook(b.Soubor(UTabExc::kSesitSkutecna))), kPoradi);
    QFile f(b.Soubor(UTabExc::kSesitPorostni));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("toto není sešit"));  // left as it was

    // The next run tells the user again.
    b.p.Spust();
    EXPECT_EQ(b.p.Zpravy().size(), 2);
}

// Ordering and its keys: the seven names in any ASCII letter case keep their
// places, anything else is foreign.
TEST(TableWorkbooks, SheetOrderKeys)
{
    const struct {
        const char* nazev;
        int poradi;
    } pripady[] = {
        {"Tezebni ukazatele", 1}, {"Tabulka_1", 2}, {"TABULKA_2", 3}, {"tabulka_6", 7},
        {"Tabulka_7", 100},       {"List1", 100},   {"Tabulka 2", 100}, {"Těžební ukazatele", 100},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(UTabExc::PoradiListu(QString::fromUtf8(c.nazev)), c.poradi) << c.nazev;

    UTabExc::TARecSheet listy;
    for (int id : {7, 3, 1, 3, 2})
        listy.push_back({id, QString::number(listy.size()), {}});
    UTabExc::SeradBublinkou(listy);
    QStringList poradi;
    for (const auto& l : listy)
        poradi << QStringLiteral("%1:%2").arg(l.id).arg(l.name);
    EXPECT_EQ(poradi, QStringList({"1:2", "2:4", "3:1", "3:3", "7:0"}));
}

}  // namespace
