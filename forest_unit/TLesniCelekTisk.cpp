// Settings that hang on the forest unit and are read from ini files on
// first use: the print options of the management book ("PHS.ini", section
// "Hosp_Kniha") and the lists of exchange-standard items to export or to
// read per exchange file.
#include "forest_unit/TLesniCelek.h"

#include "forest_base/KodPopis.h"
#include "framework/TLesniStringListElement.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

namespace {

// The message shown when the unit's load kind is neither of the two Paradox layouts, that is, when
// FJakBylNacten is neither "Rid97-Paradox" nor "Dir98-Paradox".
const QString kNevim = QString::fromUtf8("Nevím jak byl načten lesní celek.");

}  // namespace

// The PHS.ini in the folder from GetPHSNazev is read only on the first call, into the object kept
// in FObsahPhsIni; every later call returns that same object, so later edits to the file are not
// seen.
TObsahPhsIni* TLesniCelek::GetObsahPhsIni()
{
    if (!FObsahPhsIni) {
        FObsahPhsIni = new TObsahPhsIni;
        FObsahPhsIni->NactiSeZIni(lhp::ResolveCase(GetPHSNazev() + QStringLiteral("/PHS.ini")));
    }
    return FObsahPhsIni;
}

TLesniStringListElement* TLesniCelek::GetSeznamExportStandard()
{
    if (FSeznamExportStandard)
        return FSeznamExportStandard;
    // A unit of any other load kind gets the message and nullptr; nothing is cached, so each later
    // call checks the kind and shows the message again.
    if (FJakBylNacten != QLatin1String("Rid97-Paradox") && FJakBylNacten != QLatin1String("Dir98-Paradox")) {
        lhp::UI().ShowMessage(kNevim);
        return nullptr;
    }
    QString soubor = lhp::ResolveCase(lhp::ProgramFolder() + QStringLiteral("/UnivExp.ini"));
    // The file is chosen in order: UnivExp.ini in the program folder if it exists; else the
    // standard ini file if its path contains "/QRD.INI"; else PHS.INI in the PHS folder.
    if (!QFileInfo(soubor).isFile()) {
        // The path keeps its letter case; only the test ignores it.
        if (FAdrStandardIniFile.toUpper().contains(QStringLiteral("/QRD.INI")))
            soubor = lhp::ResolveCase(FAdrStandardIniFile);
        else
            soubor = lhp::ResolveCase(GetPHSNazev() + QStringLiteral("/PHS.INI"));
    }
    NactiSeznamZIni(FSeznamExportStandard, soubor, QStringLiteral("PolozkyStandardu_ExportDoStandardu"));
    // The element name matches the property name, and AddElement hangs the list under the unit;
    // the field stays the cache that the early return tests.
    FSeznamExportStandard->SetName(QStringLiteral("SeznamExportStandard"));
    AddElement(FSeznamExportStandard);
    return FSeznamExportStandard;
}

// The per-file lists share this loader: pole is the caller's cache field, taken by reference so it
// can be filled here; vlastnost names the element and sekce the ini section. hlasit decides
// whether a wrong load kind is reported. Unlike the export list, there is no fallback file: the
// standard ini file is always read.
TLesniStringListElement* TLesniCelek::SeznamStandardu(TLesniStringListElement*& pole, const char* vlastnost,
                                                      const char* sekce, bool hlasit)
{
    if (pole)
        return pole;
    if (FJakBylNacten != QLatin1String("Rid97-Paradox") && FJakBylNacten != QLatin1String("Dir98-Paradox")) {
        if (hlasit)
            lhp::UI().ShowMessage(kNevim);
        return nullptr;
    }
    NactiSeznamZIni(pole, lhp::ResolveCase(FAdrStandardIniFile), QLatin1String(sekce));
    pole->SetName(QLatin1String(vlastnost));
    AddElement(pole);
    return pole;
}

// clang-format off
TLesniStringListElement* TLesniCelek::GetSeznamStandardPP_FST() { return SeznamStandardu(FSeznamStandardPP_FST, "SeznamStandardPP_FST", "PolozkyStandarduPP_FST", true); }
// BZL, and CPP, CPB and CPJ below, pass false, so on a wrong load kind they return nullptr
// quietly; PP, JP, OST and LHC show the message.
TLesniStringListElement* TLesniCelek::GetSeznamStandardBZL_FST() { return SeznamStandardu(FSeznamStandardBZL_FST, "SeznamStandardBZL_FST", "PolozkyStandarduBZL_FST", false); }
TLesniStringListElement* TLesniCelek::GetSeznamStandardJP_FST() { return SeznamStandardu(FSeznamStandardJP_FST, "SeznamStandardJP_FST", "PolozkyStandarduJP_FST", true); }
TLesniStringListElement* TLesniCelek::GetSeznamStandardOST_FST() { return SeznamStandardu(FSeznamStandardOST_FST, "SeznamStandardOST_FST", "PolozkyStandarduOST_FST", true); }
TLesniStringListElement* TLesniCelek::GetSeznamStandardLHC_FST() { return SeznamStandardu(FSeznamStandardLHC_FST, "SeznamStandardLHC_FST", "PolozkyStandarduLHC_FST", true); }
TLesniStringListElement* TLesniCelek::GetSeznamStandardCPP_FST() { return SeznamStandardu(FSeznamStandardCPP_FST, "SeznamStandardCPP_FST", "PolozkyStandarduCPP_FST", false); }
TLesniStringListElement* TLesniCelek::GetSeznamStandardCPB_FST() { return SeznamStandardu(FSeznamStandardCPB_FST, "SeznamStandardCPB_FST", "PolozkyStandarduCPB_FST", false); }
TLesniStringListElement* TLesniCelek::GetSeznamStandardCPJ_FST() { return SeznamStandardu(FSeznamStandardCPJ_FST, "SeznamStandardCPJ_FST", "PolozkyStandarduCPJ_FST", false); }
// clang-format on
