// What the tests of tables 4 and 5 and of the grid viewers share: the
// computed unit of the portrait table tests, named "Test" here and computed
// for every table in "Quib.ini".
#pragma once

#include "app/Mira.h"

#include "tests/reports/ComputedUnit.h"

class Tables45Unit : public ComputedUnit {
protected:
    lhp::test::ScopedValue<QString> nazevTestu{glo.NazevLHC, QStringLiteral("Test")};

    void SetUp() override
    {
        ComputedUnit::SetUp();
        Vypocteno(true);
    }

    // "Quib.ini" names the loaded unit for every table, or another unit.
    void Vypocteno(bool tentoCelek, bool vybernyLes = false)
    {
        lhp::IniFile ini(glo.AdresarPracovni + QStringLiteral("Quib.ini"));
        const QString sekce = QStringLiteral("Vypoctene LHC");
        for (const char* predpona : {"A4_", "A5_", "A6_", "VYCH_"}) {
            const QString p = QLatin1String(predpona);
            ini.WriteString(sekce, p + QStringLiteral("LHC_KOD"), QStringLiteral("999"));
            ini.WriteString(sekce, p + QStringLiteral("LHC_NAZ"), tentoCelek ? QStringLiteral("Test") : QStringLiteral("Jiný"));
            ini.WriteString(sekce, p + QStringLiteral("LHC_OD"), QStringLiteral("2021"));
            ini.WriteString(sekce, p + QStringLiteral("LHC_DO"), QStringLiteral("2030"));
        }
        ini.WriteString(sekce, QStringLiteral("Vyberny_Les"), vybernyLes ? QStringLiteral("Ano") : QStringLiteral("Ne"));
    }

    // A work table from its rows in field order.
    void Tabulka(const char* jmeno, const char* pole, std::vector<QVariantList> radky)
    {
        lhp::test::WriteParadoxFixture(glo.AdresarPracovni + QLatin1String(jmeno),
                                       {QLatin1String(pole), 0, 1250, QString(), std::move(radky)});
    }

    // The last page picture painted.
    const lhp::RecordingCanvas& Stranka()
    {
        EXPECT_FALSE(obrazky->Pictures().empty());
        return *obrazky->Pictures().back().canvas;
    }
};
