// The forest-unit context: construction, the lazy getters of the plan root,
// code lists and data modules, the names of folders and data kinds, the
// published properties and the class registration.
#include "forest_unit/TLesniCelek.h"
#include "forest_unit/EOddBlok.h"
#include "forest_unit/PripojeniMajitele.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELHEvidence.h"
#include "forest_base/KodPopis.h"
#include "forest_base/Lescisel.h"
#include "forest_base/Majetky.h"
#include "framework/E_Class.h"
#include "framework/TLesniStringListElement.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "storage/Dtb_les160.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"

#include <QDir>

namespace {

// The folder of a database's first parameter line "PATH=<folder>".
QString SlozkaDatabaze(const TDatabaze98& db)
{
    // Reads the folder from the first parameter line: "PATH=C:/data" gives "C:/data". When the
    // line has no '=', indexOf answers -1, so mid(0) answers the whole line.
    const QString p = db.Params.value(0);
    return p.mid(p.indexOf(QLatin1Char('=')) + 1);
}

// The module creators and setters record one of these three names in FJakBylNacten. GetZdrojNazev
// and GetPHSNazev compare against them to choose whose database parameters to read.
const QString kRid97 = QStringLiteral("Rid97-Paradox");
const QString kDir98 = QStringLiteral("Dir98-Paradox");
const QString kLite = QStringLiteral("LITE");

}  // namespace

// Each overload deletes the complete module type, so the module's own destructor runs even where
// the header only sees the forward declaration.
void TZrusModul::operator()(TOvr* m) const
{
    delete m;
}

void TZrusModul::operator()(TOvr98* m) const
{
    delete m;
}

void TZrusModul::operator()(TFOVR98VCL* m) const
{
    delete m;
}

// Properties marked NotStored are derived or built by their getters. Those with a Write accessor
// can also be set through the property table.
void TLesniCelek::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TLesniCelek;
    // Reading LHC goes through GetLHC, so reading the property makes the plan root when there is
    // none yet.
    p.AddClass<TLHC>("LHC").Read<&P::GetLHC>().Write<&P::SetLHC>();
    p.AddClass<tciselnik>("Ciselnik").Read<&P::GetCiselnik>().NotStored();
    p.AddClass<tciselnik_TB>("Ciselnik_TB").Read<&P::GetCiselnik_TB>().NotStored();
    p.Add("JakBylNacten", TypeInfos::String).Read<&P::GetJakBylNacten>().Write<&P::SetJakBylNacten>();
    p.Add("adresarObecnychDatLHP", TypeInfos::String)
        .Read<&P::GetadresarObecnychDatLHP>()
        .Write<&P::SetadresarObecnychDatLHP>();
    p.Add("AdresarStandardu", TypeInfos::String).Read<&P::GetAdresarStandardu>().Write<&P::SetAdresarStandardu>();
    p.Add("AdresarIshvozdu", TypeInfos::String).Read<&P::GetAdresarIshvozdu>().NotStored();
    p.Add("AdrStandardIniFile", TypeInfos::String)
        .Read<&P::GetAdrStandardIniFile>()
        .Write<&P::SetAdrStandardIniFile>();
    p.Add("AdresarTabulky_TBSepMaj", TypeInfos::String).Read<&P::GetAdresarTabulky_TBSepMaj>().NotStored();
    p.Add("ZdrojNazev", TypeInfos::String).Read<&P::GetZdrojNazev>().NotStored();
    p.Add("PHSNazev", TypeInfos::String).Read<&P::GetPHSNazev>().NotStored();
    p.AddClass<TTransforDleMajiteleMN>("TransforDleMajiteleMN").Read<&P::GetTransforDleMajiteleMN>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamExportStandard").Read<&P::GetSeznamExportStandard>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamStandardPP_FST").Read<&P::GetSeznamStandardPP_FST>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamStandardCPP_FST").Read<&P::GetSeznamStandardCPP_FST>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamStandardCPJ_FST").Read<&P::GetSeznamStandardCPJ_FST>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamStandardCPB_FST").Read<&P::GetSeznamStandardCPB_FST>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamStandardBZL_FST").Read<&P::GetSeznamStandardBZL_FST>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamStandardJP_FST").Read<&P::GetSeznamStandardJP_FST>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamStandardOST_FST").Read<&P::GetSeznamStandardOST_FST>().NotStored();
    p.AddClass<TLesniStringListElement>("SeznamStandardLHC_FST").Read<&P::GetSeznamStandardLHC_FST>().NotStored();
    p.Add("AdresarMapy", TypeInfos::String).Read<&P::GetAdresarMapy>().Write<&P::SetAdresarMapy>();
    p.AddClass<TOddDilPorSkABlokMapyMN>("OddDilPorSkABlokMapy").Read<&P::GetOddDilPorSkABlokMapy>().NotStored();
    // Answers -1 when there is no plan root or the old element name is not a whole number.
    p.Add("stareOddeleni", TypeInfos::Integer).Read<&P::GetstareOddeleni>().NotStored();
}

LHP_IMPLEMENT_CLASS(TLesniCelek, TObecnyLesniPrvek, "ELesCelek", &TLesniCelek::DeclareProperties)

TLesniCelek::TLesniCelek()
{
    // Neither value is owned here; both start empty and uncoloured for every new unit.
    Rastryshovane = nullptr;
    VcetneBarev = BezBarvy1;
}

void TLesniCelek::Destroy()
{
    // The data modules go first, before the child elements they may read from are torn down.
    FLOvr.reset();
    FLOvr98.reset();
    FLOvr98VCL.reset();
    FreeObject(FUnivStareLHP);
    FUnivStareLHP = nullptr;
    ZrusPrenaseceStandardu();
    // These two forms are cleared without being freed; the unit does not own them.
    FLU_DTB_LES = nullptr;
    FLOraQRD = nullptr;
    // The program-wide Paradox holder goes with its last unit.
    if (FCiselnik_TB && FCiselnik_TB == GlobCiselnik_TB && FCiselnik_TB->GetOwnersCount() <= 1)
        GlobCiselnik_TB = nullptr;
    FreeObject(FObsahPhsIni);
    FObsahPhsIni = nullptr;
    // The owner transformation may be the file-less set made here. Clearing the pointer first
    // keeps it from dangling once that set is freed below.
    if (FTransforDleMajiteleMN == FTransforBezSouboru)
        FTransforDleMajiteleMN = nullptr;
    FreeObject(FTransforBezSouboru);
    FTransforBezSouboru = nullptr;
    // The base teardown frees the child elements, including every lazily added code list and the
    // plan root.
    inherited::Destroy();
    // The register rows of the plan hold the activity table; it goes after
    // them.
    delete FCiselVykonPodVykon;
    FCiselVykonPodVykon = nullptr;
}

// ---- plan root and code lists ----

TLHC* TLesniCelek::GetLHC()
{
    // Lazily made and added as a child, so the pointer stays valid for the unit's lifetime and is
    // freed with it.
    if (!FLhc) {
        FLhc = new TLHC;
        AddElement(FLhc);
    }
    return FLhc;
}

tciselnik* TLesniCelek::GetCiselnik()
{
    if (!FCiselnik) {
        // Made through the class registry rather than new, so a registered subclass of tciselnik
        // can stand in.
        FCiselnik = dynamic_cast<tciselnik*>(tciselnik::StaticClass()->Create());
        AddElement(FCiselnik);
    }
    return FCiselnik;
}

tciselnik_TB* TLesniCelek::GetCiselnik_TB()
{
    if (!FCiselnik_TB) {
        // The program-wide holder is made only when absent. cislenikP then supplies the holder
        // this unit keeps, which is added as a child only when it is not none.
        if (!GlobCiselnik_TB)
            GlobCiselnik_TB = new tciselnik_TB;
        FCiselnik_TB = cislenikP();
        if (FCiselnik_TB)
            AddElement(FCiselnik_TB);
    }
    return FCiselnik_TB;
}

TCiselKruvo* TLesniCelek::GetCiselKruvo()
{
    if (!FciselKruvo) {
        FciselKruvo = new TCiselKruvo;
        FciselKruvo->SetName(QStringLiteral("CiselKruvo"));
        AddElement(FciselKruvo);
    }
    return FciselKruvo;
}

TOwnerEntity* TLesniCelek::GetciselKruvoOwnEnt()
{
    // Goes through GetCiselKruvo, so asking for the owner entity also creates the container.
    return GetCiselKruvo();
}

TPoznNmdDto* TLesniCelek::GetPoznNmdDto()
{
    if (!FPoznNmdDto) {
        FPoznNmdDto = new TPoznNmdDto;
        FPoznNmdDto->SetName(QStringLiteral("PoznNmdDto"));
        AddElement(FPoznNmdDto);
    }
    return FPoznNmdDto;
}

// ---- data modules ----

TOvr* TLesniCelek::GetLOvr()
{
    // Made on the unit's own folder. A later VytvorLOvr with another folder replaces it.
    if (!FLOvr)
        VytvorLOvr(FAdresarObecnychDatLHP);
    return FLOvr.get();
}

TOvr* TLesniCelek::VytvorLOvr(const QString& slozka)
{
    // The old module is freed before the new one is created, so two modules never coexist. If
    // FormCreate raises, the local pointer frees the new module, FLOvr stays empty and
    // FJakBylNacten keeps its old value.
    FLOvr.reset();
    std::unique_ptr<TOvr, TZrusModul> modul(new TOvr);
    // The folder settled here, not whatever "qmv.ini" names.
    modul->SlozkaJednotky = slozka;
    modul->FormCreate();
    FLOvr = std::move(modul);
    FJakBylNacten = kRid97;
    return FLOvr.get();
}

void TLesniCelek::SetLOvr(TOvr* v)
{
    // Without this guard, setting the module already held would make reset delete it and keep a
    // dangling pointer.
    if (FLOvr.get() != v)
        FLOvr.reset(v);
    FJakBylNacten = kRid97;
}

TOvr98* TLesniCelek::GetLOvr98()
{
    // For a DBlite unit no DB98 module is ever made here, even when FLOvr98 is empty.
    if (GetTypDatLHP() == DBlite) {
        lhp::UI().ShowMessage(QStringLiteral("volání LOvr98 nemá nastat"));
        return nullptr;
    }
    // GetLOvr98 and GetFLOvr98SManagerem share FLOvr98, so whichever runs first decides how the
    // module was made. The other then returns that module as it is.
    if (!FLOvr98) {
        AdresarDatUrcen = true;
        std::unique_ptr<TOvr98, TZrusModul> modul(new TOvr98);
        // The unit's own folder, not whatever "qmv.ini" names.
        modul->SlozkaJednotky = FAdresarObecnychDatLHP;
        modul->PHSJenProCteni = true;
        modul->FormCreate();
        FLOvr98 = std::move(modul);
        FJakBylNacten = kDir98;
    }
    return FLOvr98.get();
}

TOvr98* TLesniCelek::GetFLOvr98SManagerem()
{
    if (!FLOvr98) {
        // Unlike GetLOvr98, this path sets neither the unit folder nor read-only PHS, and marks
        // the data folder as not settled.
        AdresarDatUrcen = false;
        std::unique_ptr<TOvr98, TZrusModul> modul(new TOvr98);
        modul->FormCreate();
        FLOvr98 = std::move(modul);
        FJakBylNacten = kDir98;
    }
    return FLOvr98.get();
}

TFOVR98VCL* TLesniCelek::GetLOvr98VCL()
{
    if (!FLOvr98VCL) {
        AdresarDatUrcen = true;
        std::unique_ptr<TFOVR98VCL, TZrusModul> modul(
            new TFOVR98VCL(FAdresarObecnychDatLHP + QLatin1Char('/') + FjmenoLite));
        modul->FormCreate();
        FLOvr98VCL = std::move(modul);
        FJakBylNacten = kLite;
    }
    return FLOvr98VCL.get();
}

void TLesniCelek::SetFFOvr98(TOvr98* v)
{
    if (FLOvr98.get() != v)
        FLOvr98.reset(v);
}

void TLesniCelek::SetLOvr98(TOvr98* v)
{
    // Through SetFFOvr98, so the same-pointer guard applies here too.
    SetFFOvr98(v);
    FJakBylNacten = kDir98;
}

void TLesniCelek::SetLOvr98VCL(TFOVR98VCL* v)
{
    if (FLOvr98VCL.get() != v)
        FLOvr98VCL.reset(v);
    FJakBylNacten = kLite;
}

// ---- names ----

QString TLesniCelek::GetZdrojNazev()
{
    // Answers the fixed placeholder text when the recorded loading has no matching module,
    // including every Lite unit.
    QString result = QStringLiteral("Pěkná blbost");
    if (FJakBylNacten == kRid97 && FLOvr)
        result = SlozkaDatabaze(FLOvr->DB_zr);
    else if (FJakBylNacten == kDir98 && FLOvr98)
        result = SlozkaDatabaze(FLOvr98->DB_zr98);
    return result;
}

QString TLesniCelek::GetPHSNazev()
{
    QString result;
    // A Lite unit has no PHS database, so its own folder stands in. Other kinds read it from the
    // module's DB_ph parameters, or answer empty without a module.
    if (FJakBylNacten == kLite)
        result = FAdresarObecnychDatLHP;
    else if (FJakBylNacten == kRid97 && FLOvr)
        result = SlozkaDatabaze(FLOvr->DB_ph);
    else if (FJakBylNacten == kDir98 && FLOvr98)
        result = SlozkaDatabaze(FLOvr98->DB_ph98);
    return result;
}

QString TLesniCelek::GetAdresarIshvozdu()
{
    const QString sep = QDir::separator();
    // Example: a standard ini path containing "\QRD.INI" with standard folder "D:\std" gives
    // "D:\std\ISHVOZDQRD" on Windows. Any other path gives "D:\std\ISHVOZD".
    if (FAdrStandardIniFile.contains(sep + QStringLiteral("QRD.INI")))
        return FAdresarStandardu + sep + QStringLiteral("ISHVOZDQRD");
    return FAdresarStandardu + sep + QStringLiteral("ISHVOZD");
}

int32_t TLesniCelek::GetstareOddeleni()
{
    if (!FLhc)
        return -1;
    bool ok = false;
    // The name is trimmed before conversion, so " 12 " gives 12.
    const int32_t n = FLhc->GetOddeleniMN()->GetJmenoStarehoPrvku().trimmed().toInt(&ok);
    return ok ? n : -1;
}

QString TLesniCelek::GetTypDatLHP_nazev()
{
    // The data kind indexes kNazvyTypuDatLHP. A value past the table, or an entry of "", answers
    // an empty name.
    const auto typ = static_cast<size_t>(GetTypDatLHP());
    return typ < std::size(kNazvyTypuDatLHP) ? QString::fromLatin1(kNazvyTypuDatLHP[typ]) : QString();
}

void RegisterLesniCelekClasses()
{
    // Both the unit and its owner connection must be registered before either can be created by
    // class name.
    RegisterKruvoClass(TLesniCelek::StaticClass());
    RegisterKruvoClass(TPripojeniMajitele::StaticClass());
}
