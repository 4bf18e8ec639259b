// A unit "Demo" computed into its work folder, as the portrait table tests
// (tables 2 and 3) start from: "Quib.ini" naming it for a key prefix, the
// database alias on the folder, recording page pictures and user
// interaction; forms, printer and settings are put back afterwards.
#pragma once

#include "app/Formulare.h"
#include "app/Uquibglo.h"
#include "platform/DatabaseSession.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"
#include "reports/CtiIni.h"

#include "tests/reports/RecordedPage.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

class ComputedUnit : public ::testing::Test {
public:
    // A row of a work table by field name (unnamed fields are 0 or blank).
    using Radek = std::map<QString, QVariant>;

protected:
    TFQuibGlo& glo = QuibGlo();
    lhp::test::TempDir dir;
    lhp::test::ScopedProgramFolder program{dir.MakeDir(QStringLiteral("program"))};
    lhp::ScopedRecordingUI ui;
    lhp::test::ScopedValue<QString> pracovni{glo.AdresarPracovni,
                                             dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/')};
    lhp::test::ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    lhp::test::ScopedValue<QString> nazev{glo.NazevLHC, QStringLiteral("Demo")};
    lhp::test::ScopedValue<QString> od{glo.RokOd, QStringLiteral("2021")};
    lhp::test::ScopedValue<QString> rokDo{glo.RokDo, QStringLiteral("2030")};
    lhp::test::ScopedValue<bool> nemecky{glo.NemeckeTexty, false};
    lhp::test::ScopedValue<bool> vyberny{glo.VybernyLes, false};
    lhp::test::ScopedValue<int> radku{PocetRadkuNaStranceA3, 38};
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
    }

    // "Quib.ini" names the unit for the keys of `predpona` ("A2_").
    void Spocteno(const char* predpona, bool vybernyLes = false)
    {
        lhp::IniFile ini(glo.AdresarPracovni + QStringLiteral("Quib.ini"));
        const QString p = QLatin1String(predpona);
        for (const auto& [klic, hodnota] :
             {std::pair{"LHC_KOD", "999"}, {"LHC_NAZ", "Demo"}, {"LHC_OD", "2021"}, {"LHC_DO", "2030"}})
            ini.WriteString(QStringLiteral("Vypoctene LHC"), p + QLatin1String(klic), QLatin1String(hodnota));
        ini.WriteString(QStringLiteral("Vypoctene LHC"), QStringLiteral("Vyberny_Les"),
                        vybernyLes ? QStringLiteral("Ano") : QStringLiteral("Ne"));
    }
    void ZapisIni(const QString& sekce, const QString& klic, const QString& hodnota)
    {
        lhp::IniFile(glo.AdresarPracovni + QStringLiteral("Quib.ini")).WriteString(sekce, klic, hodnota);
    }

    // A work table: `sloupce` in the fixture notation.
    void Tabulka(const QString& jmeno, const QString& sloupce, const std::vector<Radek>& radky)
    {
        lhp::test::ParadoxFixture t{sloupce, 0, 1250, QString(), {}};
        QStringList jmena;
        for (const QString& s : sloupce.split(QLatin1Char(',')))
            jmena << s.section(QLatin1Char(':'), 0, 0).trimmed();
        for (const Radek& r : radky) {
            QVariantList hodnoty;
            for (const QString& j : jmena) {
                const auto it = r.find(j);
                const bool text = sloupce.contains(j + QStringLiteral(":A"));
                hodnoty << (it != r.end() ? it->second : text ? QVariant(QString()) : QVariant(0.0));
            }
            t.rows.push_back(hodnoty);
        }
        lhp::test::WriteParadoxFixture(glo.AdresarPracovni + jmeno, t);
    }

    const lhp::RecordingCanvas& Obrazek(size_t i)
    {
        EXPECT_GT(obrazky->Pictures().size(), i);
        return *obrazky->Pictures().at(i).canvas;
    }
};

// The lines drawn from (x1, y1) to (x2, y2), each by its pen width.
inline std::vector<int> Cary(const lhp::RecordingCanvas& c, int x1, int y1, int x2, int y2)
{
    std::vector<int> out;
    for (const lhp::DrawnItem& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Line && i.x == x1 && i.y == y1 && i.x2 == x2 && i.y2 == y2)
            out.push_back(i.pen.width);
    return out;
}
