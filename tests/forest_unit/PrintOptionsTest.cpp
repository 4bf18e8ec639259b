// The print options of the management book read from "PHS.ini" of the
// management-set folder, and the exchange-standard item lists read from
// "UnivExp.ini", a "qrd.ini" or the unit's standard ini file.
#include "forest_unit/TLesniCelek.h"

#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "forest_base/KodPopis.h"
#include "framework/TLesniStringListElement.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

using lhp::test::TempDir;

namespace {

// Reported when more than one of the five page-side options is ANO.
const QString kJedenZPeti = QString::fromUtf8(
    "Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\",\"Oboustranne\","
    "\"Jednostr_jako_prave\"  může mít ANO jen jeden.");

// A unit whose management-set folder is the temporary folder.
Owned<TLesniCelek> CelekSPhs(const TempDir& t, const QByteArray& phsIni)
{
    // The unit is marked as loaded "LITE", and its common-data folder is the temporary folder
    // holding phs.INI.
    t.Write(QStringLiteral("phs.INI"), phsIni);
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetJakBylNacten(QStringLiteral("LITE"));
    c->SetadresarObecnychDatLHP(t.Path());
    return c;
}

}  // namespace

TEST(PrintOptions, ReadFromTheManagementSetFolder)
{
    struct Pripad {
        const char* nazev;
        const char* ini;
        int levaPrava;
        TJazyk jazyk;
        QStringList zpravy;
    } const pripady[] = {
        {"empty file", "", 0, cesky, {}},
        {"only right pages", "[Hosp_Kniha]\nJednostr_jako_leve=NE\nJen_prave_stranky=ANO\n", 2, cesky, {}},
        {"two sides and one-sided as right", "[Hosp_Kniha]\nJednostr_jako_leve=NE\nOboustranne=ANO\nJednostr_jako_prave=ANO\n",
         4, cesky, {kJedenZPeti}},
        {"two sides over the default", "[Hosp_Kniha]\nOboustranne=ANO\n", 3, cesky, {kJedenZPeti}},
        {"no side at all", "[Hosp_Kniha]\nJednostr_jako_leve=NE\n", 4, cesky, {}},
        {"German", "[Hosp_Kniha]\nJazyk=nemecky\n", 0, nemecky, {}},
        {"unknown language", "[Hosp_Kniha]\nJazyk=Latina\n", 0, cesky,
         {QString::fromUtf8("String \"LATINA\" není názvem jazyka.")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TempDir t;
        lhp::ScopedRecordingUI ui;
        auto c = CelekSPhs(t, p.ini);
        TObsahPhsIni* o = c->GetObsahPhsIni();
        // Only right pages gives 2. Oboustranne alone gives 3 and a conflict message, so it
        // clashes with the default of one-sided-as-left. Turning one-sided-as-left off with no
        // other side set gives 4.
        EXPECT_EQ(o->FlevaPrava, p.levaPrava);
        EXPECT_EQ(o->jazyk, p.jazyk);
        // An unknown language is reported in capitals ("LATINA") and falls back to Czech.
        EXPECT_EQ(ui->Messages(), p.zpravy);
        // The second call returns the same object and adds no messages, so the file is read only
        // once.
        EXPECT_EQ(c->GetObsahPhsIni(), o);  // read once
        EXPECT_EQ(ui->Messages(), p.zpravy);
    }
}

TEST(PrintOptions, DefaultsAndValues)
{
    TempDir t;
    lhp::ScopedRecordingUI ui;
    auto prazdny = CelekSPhs(t, "");
    TObsahPhsIni* o = prazdny->GetObsahPhsIni();
    EXPECT_EQ(o->FStrana1, 0);
    EXPECT_TRUE(o->FTisknoutMajitele);
    EXPECT_FALSE(o->FmistoDilcePorost);
    EXPECT_FALSE(o->Fvymeru);
    EXPECT_TRUE(o->Ft0vimisich);  // the default "AN0" counts as yes
    EXPECT_TRUE(o->FnasobneZasahy);

    // Overwrites phs.INI in the same folder. The first unit's options were already read, so they
    // keep their defaults.
    auto c = CelekSPhs(t, "[Hosp_Kniha]\nCislovat_od_strany= 1 2a\nTisk_Majitele=ne\nTisk_Vymera=TRUE\n"
                          "Tisk_Nasobnost_Zasahu=NE\nTloustkaSilneCary=x\n");
    o = c->GetObsahPhsIni();
    EXPECT_EQ(o->FStrana1, 12);  // the digits of the value
    // A thickness of "x" is not a number and gives 0 without a message.
    EXPECT_EQ(o->FPenWidth3, 0);
    EXPECT_FALSE(o->FTisknoutMajitele);  // only "A" or "T" first is yes
    EXPECT_TRUE(o->Fvymeru);
    EXPECT_FALSE(o->FnasobneZasahy);
    EXPECT_FALSE(o->Ft0vimisich);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

namespace {

// "PolozkyStandardu_ExportDoStandardu" and "PolozkyStandarduPP_FST" with one
// item naming the file.
QByteArray Seznamy(const char* odkud)
{
    return QByteArray("[PolozkyStandardu_ExportDoStandardu]\nODD=") + odkud
           + "\n[PolozkyStandarduPP_FST]\nDIL=" + odkud + "\n";
}

QString PrvniHodnota(TLesniStringListElement* seznam)
{
    // Returns "-" when the list or its inner list is missing, so a missing list shows up as a
    // mismatch rather than a null dereference.
    return seznam && seznam->FStringListElement ? seznam->FStringListElement->GetString(0) : QStringLiteral("-");
}

}  // namespace

TEST(ExportLists, ComeFromUnivExpOrTheQrdIni)
{
    struct Pripad {
        const char* nazev;
        bool univExp;
        const char* export_;
        const char* pp;
    } const pripady[] = {
        {"UnivExp.ini beside the program", true, "univ", "qrd"},
        {"a qrd.ini standard file", false, "qrd", "qrd"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TempDir t;
        lhp::ScopedRecordingUI ui;
        lhp::test::ScopedProgramFolder program(t.MakeDir(QStringLiteral("program")));
        // UnivExp.ini in the program folder takes precedence for the export list only. The PP list
        // comes from qrd.ini in both cases.
        if (p.univExp)
            t.Write(QStringLiteral("program/UnivExp.ini"), Seznamy("univ"));
        t.Write(QStringLiteral("std/qrd.ini"), Seznamy("qrd"));
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetJakBylNacten(QStringLiteral("Dir98-Paradox"));
        c->SetAdrStandardIniFile(t.File(QStringLiteral("std/qrd.ini")));
        TLesniStringListElement* seznam = c->GetSeznamExportStandard();
        EXPECT_EQ(PrvniHodnota(seznam), QLatin1String(p.export_));
        EXPECT_EQ(seznam->GetName(), QStringLiteral("SeznamExportStandard"));
        EXPECT_EQ(c->GetSeznamExportStandard(), seznam);
        TLesniStringListElement* pp = c->GetSeznamStandardPP_FST();
        EXPECT_EQ(PrvniHodnota(pp), QLatin1String(p.pp));
        // The PP list is kept as a named child of the unit.
        EXPECT_EQ(c->FindElementName(QStringLiteral("SeznamStandardPP_FST")), pp);
        EXPECT_EQ(c->GetAdrStandardIniFile(), t.File(QStringLiteral("std/qrd.ini")));  // letter case kept
        EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join('\n').toStdString();
    }
}

TEST(ExportLists, NoneForAUnitNotLoadedFromParadox)
{
    lhp::ScopedRecordingUI ui;
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetJakBylNacten(QStringLiteral("LITE"));
    const QString nevim = QString::fromUtf8("Nevím jak byl načten lesní celek.");
    struct Pripad {
        const char* nazev;
        // Each case calls one list getter through a member pointer on the same LITE unit.
        TLesniStringListElement* (TLesniCelek::*getter)();
        bool hlasi;
    } const pripady[] = {
        {"export", &TLesniCelek::GetSeznamExportStandard, true},
        {"PP", &TLesniCelek::GetSeznamStandardPP_FST, true},
        {"JP", &TLesniCelek::GetSeznamStandardJP_FST, true},
        {"OST", &TLesniCelek::GetSeznamStandardOST_FST, true},
        {"LHC", &TLesniCelek::GetSeznamStandardLHC_FST, true},
        {"BZL", &TLesniCelek::GetSeznamStandardBZL_FST, false},
        {"CPP", &TLesniCelek::GetSeznamStandardCPP_FST, false},
        {"CPB", &TLesniCelek::GetSeznamStandardCPB_FST, false},
        {"CPJ", &TLesniCelek::GetSeznamStandardCPJ_FST, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Messages are cleared per case, so each getter's report is checked alone.
        ui->Clear();
        EXPECT_EQ((c.get()->*p.getter)(), nullptr);
        // The first five getters report that the load kind is unknown. The last four return null
        // silently.
        EXPECT_EQ(ui->Messages(), p.hlasi ? QStringList{nevim} : QStringList());
    }
}
