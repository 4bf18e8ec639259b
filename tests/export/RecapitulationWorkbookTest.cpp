// The recapitulation's workbook written through the spreadsheet routines:
// plan A's run leaves "TRekap.xlsx" in the work folder, read back through the
// office layer and converted by LibreOffice.
#include "tests/app/RunEnvironment.h"

#include <gtest/gtest.h>

#include "export/ExcelVystupy.h"
#include "platform/office/XlsxWorkbook.h"
#include "tests/support/LibreOffice.h"

namespace {

using lhp::office::XlsxCellKind;
using lhp::office::XlsxWorkbook;
using lhp::test::vypocet::HodnotyPlanuA;
using lhp::test::vypocet::Prostredi;

TEST(RecapitulationWorkbook, PlanAWritesTRekapXlsx)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
    NastavKancelarskeVystupy(std::make_shared<TExcelVystupy>());  // the environment puts its own back
    VolbyVypoctu().CBDoExceku = true;
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();
    const QString soubor = QDir(p.PracovniSlozka()).filePath(QStringLiteral("TRekap.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(soubor));
    XlsxWorkbook kniha(soubor);
    ASSERT_EQ(kniha.SheetCount(), 2);
    auto rekap = kniha.Sheet(1);
    EXPECT_EQ(rekap->Name(), QStringLiteral("Rekapitulace"));
    EXPECT_EQ(kniha.Sheet(2)->Name(), QString::fromUtf8("Výchova"));
    EXPECT_EQ(rekap->Cell(1, 1).kind, XlsxCellKind::Number);
    EXPECT_EQ(rekap->Cell(1, 1).number, 999);
    EXPECT_EQ(rekap->Cell(1, 2).text, QStringLiteral("Test"));
    EXPECT_EQ(rekap->Cell(2, 1).text, QString::fromUtf8("REKAPITULACE HOSPODÁŘSKÉ KNIHY"));
    EXPECT_EQ(rekap->Cell(5, 4).number, 2);
    EXPECT_EQ(rekap->NumberFormat(5, 4), QStringLiteral("0.00"));
    EXPECT_EQ(rekap->FontName(1, 1), QStringLiteral("Arial"));
    if (lhp::test::LibreOfficeAvailable()) {
        EXPECT_TRUE(lhp::test::ConvertsToPdf(soubor, p.PracovniSlozka()));
    }
}

}  // namespace
