// What the tests of tables 4 and 5 and of the grid viewers share: a unit
// "Test" computed into a work folder whose "Quib.ini" names it for every
// table, recorded page pictures, and clean-up of forms and services.
#pragma once

#include "app/Formulare.h"
#include "app/Mira.h"
#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"

#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

class Tables45Unit : public ::testing::Test {
protected:
    TFQuibGlo& glo = QuibGlo();
    lhp::test::TempDir dir;
    lhp::test::ScopedProgramFolder program{dir.MakeDir(QStringLiteral("program"))};
    lhp::ScopedRecordingUI ui;
    lhp::test::ScopedValue<QString> pracovni{glo.AdresarPracovni,
                                             dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/')};
    lhp::test::ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    lhp::test::ScopedValue<QString> nazev{glo.NazevLHC, QStringLiteral("Test")};
    lhp::test::ScopedValue<QString> od{glo.RokOd, QStringLiteral("2021")};
    lhp::test::ScopedValue<QString> rokDo{glo.RokDo, QStringLiteral("2030")};
    lhp::test::ScopedValue<bool> nemecky{glo.NemeckeTexty, false};
    lhp::test::ScopedValue<bool> vyberny{glo.VybernyLes, false};
    lhp::test::ScopedValue<QString> v1{glo.VypLHC_KOD, QString()}, v2{glo.VypLHC_NAZ, QString()},
        v3{glo.VypLHC_OD, QString()}, v4{glo.VypLHC_DO, QString()};
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();
    lhp::test::AtScopeExit uklid{[] {
        ZavriVsechnyFormulare();
        lhp::SetPagePictureFactory(nullptr);
        lhp::SetPrinter(nullptr);
        lhp::Session().Reset();
    }};

    void SetUp() override
    {
        InstalujRegistrFormularu();
        lhp::Session().SetDatabaseFolder(kQuibPracovni, glo.AdresarPracovni);
        lhp::SetPagePictureFactory(obrazky);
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
