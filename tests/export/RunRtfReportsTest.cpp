// The run's RTF reports through the office outputs: plan A's run with the
// RTF option writes the ten files into the work folder and then records the
// unit; a report that cannot be written ends the run before the unit is
// recorded, and the files written before it stay.
#include "tests/app/RunEnvironment.h"

#include <gtest/gtest.h>

#include "export/ExcelVystupy.h"
#include "platform/IniFile.h"
#include "tests/support/RtfReader.h"

namespace {

using lhp::test::vypocet::HodnotyPlanuA;
using lhp::test::vypocet::Prostredi;

const QStringList kZpravy = {"SMelDr.rtf",  "SDuvTO.rtf",  "SDuvTO_N.rtf", "SZales.rtf", "SHolina.rtf",
                             "SVyleps.rtf", "SZTezby.rtf", "SZalDr.rtf",   "SGenKl.rtf", "SVychova.rtf"};

QString ZaznamCelku(const Prostredi& p)
{
    lhp::IniFile q(QDir(p.PracovniSlozka()).filePath(QStringLiteral("Quib.ini")));
    return q.ReadString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_KOD"), QString());
}

TEST(RunRtfReports, PlanAWritesTheTenReports)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
    NastavKancelarskeVystupy(std::make_shared<TExcelVystupy>());  // the environment puts its own back
    VolbyVypoctu().CBDoRTF = true;
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();
    const QDir prac(p.PracovniSlozka());
    for (const QString& z : kZpravy)
        EXPECT_TRUE(QFileInfo::exists(prac.filePath(z))) << z.toStdString();
    const auto vychova = lhp::test::ReadRtfFile(prac.filePath(QStringLiteral("SVychova.rtf")));
    ASSERT_FALSE(vychova.paragraphs.empty());
    EXPECT_TRUE(vychova.Text(0).endsWith(QStringLiteral("\t\tPlatnost: 2021-2030"))) << vychova.Text(0).toStdString();
    EXPECT_FALSE(ZaznamCelku(p).isEmpty());
}

TEST(RunRtfReports, UnwritableReportEndsTheRunUnrecorded)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
    NastavKancelarskeVystupy(std::make_shared<TExcelVystupy>());
    VolbyVypoctu().CBDoRTF = true;
    const QDir prac(p.PracovniSlozka());
    ASSERT_TRUE(prac.mkdir(QStringLiteral("SZalDr.rtf")));  // a folder where the file should go
    p.Spust();
    ASSERT_EQ(p.Zpravy().size(), 1) << p.Zpravy().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(p.Zpravy()[0].contains(QStringLiteral("SZalDr.rtf"))) << p.Zpravy()[0].toStdString();
    for (const QString& z : kZpravy.mid(0, 7))
        EXPECT_TRUE(QFileInfo::exists(prac.filePath(z))) << z.toStdString();
    EXPECT_FALSE(QFileInfo::exists(prac.filePath(QStringLiteral("SGenKl.rtf"))));
    EXPECT_TRUE(ZaznamCelku(p).isEmpty());
}

}  // namespace
