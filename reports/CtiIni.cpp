// The seven computed-unit gates as one routine over a table of what each
// reads and which files it needs.
#include "reports/CtiIni.h"

#include "app/Uquibglo.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <array>

// Starts at 38 and holds until the table-3 gate runs. Each run of that gate overwrites it, again
// with 38 when the key is missing or is not an integer.
int PocetRadkuNaStranceA3 = 38;

namespace {

// One row per gate: the prefix of its four unit keys, which extra values it reads, and which work
// tables must exist. `CtiIni` uses only the row that `Popis` finds.
struct TPopisBrany {
    TBranaTabulky brana;
    const char* predpona;             // of the four unit keys
    bool udajeCelku;                  // data kind, office and region lines ("A1_")
    bool vybernyLes;                  // reads "Vyberny_Les"
    bool radkyA3;                     // reads the rows per sheet of table 3
    // A gate with one work table puts `nullptr` in the second slot. The check loop skips null
    // entries.
    std::array<const char*, 2> soubory;  // work tables that must exist
};

// Needs one entry per `TBranaTabulky` value. A value without an entry silently gets table 1's row
// from `Popis`.
constexpr TPopisBrany kBrany[] = {
    {TBranaTabulky::Tab1, "A1_", true, true, false, {"TABULKA1.DB", nullptr}},
    {TBranaTabulky::Tab2, "A2_", false, true, false, {"TABULKA2.DB", nullptr}},
    {TBranaTabulky::Tab3, "A3_", false, true, true, {"TABULKA3.DB", "TABDETA3.DB"}},
    {TBranaTabulky::Tab4, "A4_", false, true, false, {"TABULKA4.DB", nullptr}},
    {TBranaTabulky::Tab5, "A5_", false, false, false, {"TABULKA5.DB", nullptr}},
    {TBranaTabulky::Tab6, "A6_", false, false, false, {"TABULKA6.DB", nullptr}},
    {TBranaTabulky::Vychova, "VYCH_", false, false, false, {"TABVYCHO.DB", nullptr}},
};

// The further texts of the unit that the table-1 gate reads: key, text.
struct TKlicCelku {
    const char* klic;
    // A pointer to a member of the settings, so the loop in `CtiIni` can store each text through
    // `glo.*k.text`.
    QString TFQuibGlo::*text;
};
// Read only by gates whose row has `udajeCelku` set, which here is table 1 alone.
const TKlicCelku kUdajeCelku[] = {
    {"A1_TypDat", &TFQuibGlo::VypTypDat},       {"A1_LES_URAD", &TFQuibGlo::VypLES_URAD},
    {"A1_LES_OBL", &TFQuibGlo::VypLES_OBL},     {"A1_LES_URAD1", &TFQuibGlo::VypLES_URAD1},
    {"A1_LES_OBL1", &TFQuibGlo::VypLES_OBL1},   {"A1_LES_URAD2", &TFQuibGlo::VypLES_URAD2},
};

const QString kVypocteneLHC = QStringLiteral("Vypoctene LHC");

// Linear search over the seven rows. An unmatched value falls back to the first row (table 1).
const TPopisBrany& Popis(TBranaTabulky brana)
{
    for (const TPopisBrany& p : kBrany)
        if (p.brana == brana)
            return p;
    return kBrany[0];
}

}  // namespace

QString SouborPracovni(const QString& jmeno)
{
    // An empty work folder means the current folder.
    const QString slozka = QuibGlo().AdresarPracovni.isEmpty() ? lhp::CurrentDir() : QuibGlo().AdresarPracovni;
    // The case-insensitive lookup gives the name as stored on disk. When nothing is found, the
    // plain name is joined instead, so the caller still gets a path; for a missing file, `isFile`
    // then reports false.
    const QString nalezeny = lhp::FindEntryNoCase(slozka, jmeno);
    return QDir(slozka).filePath(nalezeny.isEmpty() ? jmeno : nalezeny);
}

bool ExistujeSouborPracovni(const QString& jmeno)
{
    return QFileInfo(SouborPracovni(jmeno)).isFile();
}

bool CtiIni(TBranaTabulky brana)
{
    const TPopisBrany& p = Popis(brana);
    TFQuibGlo& glo = QuibGlo();
    {
        const lhp::IniFile ini(SouborPracovni(QStringLiteral("Quib.ini")));
        if (p.radkyA3) {
            bool cislo = false;
            const int radku = ini.ReadString(QStringLiteral("Sestavy"), QStringLiteral("PocetRadkuNaStranceA3"), QString())
                                  .trimmed()
                                  .toInt(&cislo);
            // For example, " 45 " trims to "45" and gives 45. Empty text or "abc" fails `toInt`
            // and gives 38.
            PocetRadkuNaStranceA3 = cislo ? radku : 38;
        }
        const QString predpona = QLatin1String(p.predpona);
        // A missing section or key reads as an empty string.
        const auto cti = [&](const QString& klic) { return ini.ReadString(kVypocteneLHC, klic, QString()); };
        // For example, prefix "A3_" reads key "A3_LHC_KOD" of section "Vypoctene LHC".
        glo.VypLHC_KOD = cti(predpona + QStringLiteral("LHC_KOD"));
        glo.VypLHC_NAZ = cti(predpona + QStringLiteral("LHC_NAZ"));
        glo.VypLHC_OD = cti(predpona + QStringLiteral("LHC_OD"));
        glo.VypLHC_DO = cti(predpona + QStringLiteral("LHC_DO"));
        if (p.udajeCelku)
            for (const TKlicCelku& k : kUdajeCelku)
                glo.*k.text = cti(QLatin1String(k.klic));
        // Gates of tables 5, 6 and tending leave `VybernyLes` as the previous gate set it. Any
        // text other than exactly "Ano", such as "ano", gives false.
        if (p.vybernyLes)
            glo.VybernyLes = cti(QStringLiteral("Vyberny_Les")) == QLatin1String("Ano");
    }
    // The settings were already written above, so a missing work table returns false but leaves
    // the new texts in place.
    for (const char* soubor : p.soubory)
        if (soubor && !ExistujeSouborPracovni(QLatin1String(soubor)))
            return false;
    // Only the loaded values are trimmed. A loaded code " 123" matches an ini "123", but an ini
    // value "123 " never matches.
    return glo.KodLHC.trimmed() == glo.VypLHC_KOD && glo.NazevLHC.trimmed() == glo.VypLHC_NAZ
           && glo.RokOd.trimmed() == glo.VypLHC_OD && glo.RokDo.trimmed() == glo.VypLHC_DO;
}

// Named wrappers, one per row of the gate table.
bool CtiIniTab1() { return CtiIni(TBranaTabulky::Tab1); }
bool CtiIniTab2() { return CtiIni(TBranaTabulky::Tab2); }
bool CtiIniTab3() { return CtiIni(TBranaTabulky::Tab3); }
bool CtiIniTab4() { return CtiIni(TBranaTabulky::Tab4); }
bool CtiIniTab5() { return CtiIni(TBranaTabulky::Tab5); }
bool CtiIniTab6() { return CtiIni(TBranaTabulky::Tab6); }
bool CtiIniVychova() { return CtiIni(TBranaTabulky::Vychova); }
