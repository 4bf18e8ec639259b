// The records that accompany a forest unit outside its plan store, kept in
// the catalogue item's common auxiliary folder: the decisions
// ("Rozhodnu.KRU"), the management register ("LHEvidence.KRU" with its
// activity code table "CisEvid.DB") and the owner transformation
// ("TransMaj.KRU"), with the correction of the owners' stand lists by the
// transformation.
#include "forest_unit/ERozhod.h"
#include "forest_unit/TLesniCelek.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELHEvidence.h"
#include "forest_base/Majetky.h"
#include "framework/NumberRoutines.h"
#include "framework/T_loader.h"
#include "framework/T_saver.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

namespace {

const QString kRozhodnuti = QStringLiteral("Rozhodnu.KRU");
const QString kEvidence = QStringLiteral("LHEvidence.KRU");
const QString kTransformace = QStringLiteral("TransMaj.KRU");
const QString kCisEvid = QStringLiteral("CisEvid.DB");
// Passed to every UlozDoKruuPodleAdresy call in this file.
const int32_t kZalohy = 3;

// Resolves the path's letter case and returns it only when it names a regular file. Callers treat
// the empty result as a missing file.
QString ExistujiciSoubor(const QString& cesta)
{
    const QString skutecna = lhp::ResolveCase(cesta);
    return QFileInfo(skutecna).isFile() ? skutecna : QString();
}

// The stand row (ODD, DIL, POR) of any owner, with its owner; the first
// found in the owners' order.
TMajPoPorostech* NajdiPorost(TmajetkyMN* majetky, int32_t odd, const QString& dil, const QString& por,
                             Tmajetky*& majetek)
{
    // Reset first, so the caller sees null when no stand row matches.
    majetek = nullptr;
    for (int32_t i = 0; majetky && i < majetky->GetCount(); ++i) {
        auto* m = dynamic_cast<Tmajetky*>(majetky->Get(i));
        if (!m)
            continue;
        TMajPoPorostechMN* porosty = m->MajPoPorostechMN();
        for (int32_t j = 0; j < porosty->GetCount(); ++j)
            if (auto* r = dynamic_cast<TMajPoPorostech*>(porosty->Get(j));
                r && r->FODD == odd && r->FDIL == dil && r->FPOR == por) {
                majetek = m;
                return r;
            }
    }
    return nullptr;
}

// True only for an owner whose code matches kod, with both trimmed. Null or any other element type
// gives false.
bool MaKod(TElement* e, const QString& kod)
{
    auto* m = dynamic_cast<Tmajetky*>(e);
    return m && m->GetMAJ_KOD_C().trimmed() == kod.trimmed();
}

// Keeps each owner at most once in the affected-owners set.
void PridejKdyzNeni(TmajetkyMN* mn, Tmajetky* m)
{
    if (!mn->PrvekJeVMnozine(m))
        mn->AddElement(m);
}

const QString kMAJ_KOD_C = QStringLiteral("MAJ_KOD_C");

// A new set of a shared object file checks the file's sharing record, so
// that its first save claims the record for this computer: the shared-set
// loader opens a file whose record names no computer read-only, and a set
// saved without a claim could never be written again.
void NovaSdilenaMnozina(TLesniMnozina* mn, const QString& cesta)
{
    mn->FAdresaKruu = cesta;
    mn->FKontrolovatSdileni = true;
}

}  // namespace

// ---- object files ----

TLesniMnozina* TLesniCelek::NactiMnozinuSouboru(const QString& cesta, const TClass* trida, bool sdilena)
{
    // Returns null when the file is missing, when a non-shared load throws (the message is shown)
    // or when the loaded object is not of the requested class. A wrong-class object is freed
    // before returning.
    const QString soubor = ExistujiciSoubor(cesta);
    if (soubor.isEmpty())
        return nullptr;
    TElement* nacteny = nullptr;
    if (sdilena) {
        nacteny = NactiMnozinuZKruu(soubor);
    } else {
        try {
            Owned<TLoad> loader(TLoad::CreateAll(soubor));
            loader->DoIt();
            nacteny = loader->GetOutput();
        } catch (const Exception& e) {
            lhp::UI().ShowMessage(e.Message);
            return nullptr;
        }
    }
    if (nacteny && !nacteny->InheritsFrom(trida)) {
        FreeObject(nacteny);
        return nullptr;
    }
    return static_cast<TLesniMnozina*>(nacteny);
}

// ---- decisions ----

TRadekRozhodnutiMN* TLesniCelek::GetRadekRozhodnutiMN()
{
    // The first call loads from the file and clears the set's current element.
    if (!FRadekRozhodnuti1MN) {
        NactiRadekRozhodnuti();
        if (FRadekRozhodnuti1MN)
            FRadekRozhodnuti1MN->SetAktualniPrvek(nullptr);
    }
    // Without a loaded set, an empty one is made. It gets the shared file's path only when the
    // unit has a catalogue item, and UlozRadekRozhodnuti saves only sets with a path.
    if (!FRadekRozhodnuti1MN) {
        FRadekRozhodnuti1MN = new TRadekRozhodnutiMN;
        if (FPolozkaSeznamuCelkuOdkudPochazi)
            NovaSdilenaMnozina(FRadekRozhodnuti1MN, AdresarSpolecnychPomDat() + lhp::kPathSeparator + kRozhodnuti);
        AddElement(FRadekRozhodnuti1MN);
        FRadekRozhodnuti1MN->SetAktualniPrvek(nullptr);
    }
    return FRadekRozhodnuti1MN;
}

void TLesniCelek::NactiRadekRozhodnuti()
{
    // The previous set is dropped before loading. A failed load then leaves none, and
    // GetRadekRozhodnutiMN creates an empty one.
    if (FRadekRozhodnuti1MN) {
        FreeElement(FRadekRozhodnuti1MN);
        FRadekRozhodnuti1MN = nullptr;
    }
    if (!FPolozkaSeznamuCelkuOdkudPochazi)
        return;
    auto* mn = static_cast<TRadekRozhodnutiMN*>(NactiMnozinuSouboru(
        AdresarSpolecnychPomDat() + lhp::kPathSeparator + kRozhodnuti, TRadekRozhodnutiMN::StaticClass(), true));
    if (!mn)
        return;
    FRadekRozhodnuti1MN = mn;
    AddElement(mn);
}

void TLesniCelek::UlozRadekRozhodnuti()
{
    // A set with an empty path is not saved.
    if (FRadekRozhodnuti1MN && !FRadekRozhodnuti1MN->FAdresaKruu.isEmpty())
        FRadekRozhodnuti1MN->UlozDoKruuPodleAdresy(kZalohy);
}

// ---- management register ----

TRadekLHEvidenceMN* TLesniCelek::GetRadekLHEvidenceMN()
{
    // The register set is held by the LHC object, not by the unit. Without it, a message is shown
    // and null is returned.
    if (!FLhc) {
        lhp::UI().ShowMessage(QStringLiteral("V GetRadekLHEvidenceMN je FLhc=nil"));
        return nullptr;
    }
    if (!FLhc->GetRadekLHEvidenceMN()) {
        NactiRadekLHEvidence();
        if (TRadekLHEvidenceMN* mn = FLhc->GetRadekLHEvidenceMN())
            mn->SetAktualniPrvek(nullptr);
    }
    TRadekLHEvidenceMN* mn = FLhc->GetRadekLHEvidenceMN();
    if (!mn) {
        mn = new TRadekLHEvidenceMN;
        if (FPolozkaSeznamuCelkuOdkudPochazi)
            NovaSdilenaMnozina(mn, AdresarSpolecnychPomDat() + lhp::kPathSeparator + kEvidence);
        FLhc->AddElement(mn);
        FLhc->SetRadekLHEvidenceMN(mn);
        mn->SetAktualniPrvek(nullptr);
    }
    // The activity table is attached to any set that lacks it, including a newly made one.
    if (!mn->ciselVykonPodVykon)
        OtevriCiselVykonu(mn);
    return mn;
}

void TLesniCelek::SetRadekLHEvidenceMN(TRadekLHEvidenceMN* v)
{
    if (!FLhc) {
        lhp::UI().ShowMessage(QStringLiteral("V GetRadekLHEvidenceMN je FLhc=nil"));
        return;
    }
    FLhc->SetRadekLHEvidenceMN(v);
}

void TLesniCelek::NactiRadekLHEvidence()
{
    if (!FLhc) {
        lhp::UI().ShowMessage(QStringLiteral("V NactiRadekLHEvidence je FLhc=nil"));
        return;
    }
    if (TRadekLHEvidenceMN* stary = FLhc->GetRadekLHEvidenceMN()) {
        FLhc->SetRadekLHEvidenceMN(nullptr);
        FLhc->FreeElement(stary);
    }
    if (!FPolozkaSeznamuCelkuOdkudPochazi)
        return;
    const QString cesta = AdresarSpolecnychPomDat() + lhp::kPathSeparator + kEvidence;
    auto* mn = static_cast<TRadekLHEvidenceMN*>(
        NactiMnozinuSouboru(cesta, TRadekLHEvidenceMN::StaticClass(), true));
    // Unlike the decisions, a missing file yields an empty shared set here. After this call with a
    // catalogue item, the LHC always has a register set.
    if (!mn) {
        mn = new TRadekLHEvidenceMN;
        NovaSdilenaMnozina(mn, cesta);
    }
    FLhc->AddElement(mn);
    FLhc->SetRadekLHEvidenceMN(mn);
    OtevriCiselVykonu(mn);
}

void TLesniCelek::OtevriCiselVykonu(TRadekLHEvidenceMN* mn)
{
    // The table is opened once per unit and shared by every register set through
    // FCiselVykonPodVykon.
    if (!FCiselVykonPodVykon) {
        QString soubor;
        // The catalogue item's common folder is searched first, then the program's "ciselnik"
        // folder.
        if (FPolozkaSeznamuCelkuOdkudPochazi)
            soubor = ExistujiciSoubor(AdresarSpolecnychPomDat() + lhp::kPathSeparator + kCisEvid);
        if (soubor.isEmpty())
            soubor = ExistujiciSoubor(lhp::ProgramFolder() + QStringLiteral("/ciselnik/") + kCisEvid);
        // Without the table the register goes on without activity names.
        if (soubor.isEmpty())
            return;
        std::unique_ptr<lhp::Dataset> tabulka = lhp::NewTable(soubor);
        try {
            // Only looked up: opened read-only, so that neither folder has to
            // be writable and opening never rewrites the table's files.
            tabulka->SetReadOnly(true);
            tabulka->Open();
        } catch (const Exception& e) {
            lhp::UI().ShowMessage(e.Message);
            return;
        }
        FCiselVykonPodVykon = tabulka.release();
    }
    mn->ciselVykonPodVykon = FCiselVykonPodVykon;
}

void TLesniCelek::UlozRadekLHEvidence()
{
    // Goes through the getter, so a set is loaded or created before saving.
    TRadekLHEvidenceMN* mn = GetRadekLHEvidenceMN();
    if (mn && !mn->FAdresaKruu.isEmpty())
        mn->UlozDoKruuPodleAdresy(kZalohy);
}

// ---- owner transformation ----

TTransforDleMajiteleMN* TLesniCelek::GetTransforDleMajiteleMN()
{
    // The transformation file is loaded non-shared. When there is none, a placeholder set is made
    // and remembered in FTransforBezSouboru. It is never added as an element.
    if (!FTransforDleMajiteleMN)
        NactiTransforDleMajitele();
    if (!FTransforDleMajiteleMN) {
        FTransforBezSouboru = new TTransforDleMajiteleMN;
        FTransforDleMajiteleMN = FTransforBezSouboru;
    }
    return FTransforDleMajiteleMN;
}

void TLesniCelek::NactiTransforDleMajitele()
{
    // The placeholder is freed as a plain object because it was never added. A loaded set is
    // removed with FreeElement.
    if (FTransforDleMajiteleMN == FTransforBezSouboru) {
        FreeObject(FTransforBezSouboru);
        FTransforBezSouboru = nullptr;
    } else if (FTransforDleMajiteleMN) {
        FreeElement(FTransforDleMajiteleMN);
    }
    FTransforDleMajiteleMN = nullptr;
    if (!FPolozkaSeznamuCelkuOdkudPochazi)
        return;
    auto* mn = static_cast<TTransforDleMajiteleMN*>(
        NactiMnozinuSouboru(AdresarSpolecnychPomDat() + lhp::kPathSeparator + kTransformace,
                            TTransforDleMajiteleMN::StaticClass(), false));
    if (!mn)
        return;
    FTransforDleMajiteleMN = mn;
    AddElement(mn);
    // Duplicate stand rows are removed right after every load.
    vyhazZTransformceStejne();
}

void TLesniCelek::UlozTransforDleMajitele()
{
    // Nothing is saved without a catalogue item or a set. Save errors are shown, not thrown.
    if (!FPolozkaSeznamuCelkuOdkudPochazi || !FTransforDleMajiteleMN)
        return;
    try {
        Owned<TSave> saver(TSave::CreateAll(
            lhp::ResolveCase(AdresarSpolecnychPomDat() + lhp::kPathSeparator + kTransformace)));
        saver->SetInput(FTransforDleMajiteleMN);
        saver->DoIt();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message);
    }
}

void TLesniCelek::vyhazZTransformceStejne()
{
    TTransforDleMajiteleMN* mn = FTransforDleMajiteleMN;
    if (!mn || mn->GetCount() < 2)
        return;
    // Sorting by stand puts rows of the same ODD, DIL and POR next to each other.
    mn->setridPodlePropertyString(QStringLiteral("OddDilPor"), true);
    TmajetkyMN* majetky = GetCiselKruvo()->majetkyMN();
    const auto radek = [mn](int32_t i) { return static_cast<TTransforDleMajitele*>(mn->Get(i)); };
    int32_t i = 0;
    // After a removal, i stays put, so the remaining row is compared with its new neighbour. For
    // example, three rows for stand 5,A,1 end as one.
    while (i <= mn->GetCount() - 2) {
        TTransforDleMajitele* a = radek(i);
        TTransforDleMajitele* b = radek(i + 1);
        if (a->FODD != b->FODD || a->FDIL != b->FDIL || a->FPOR != b->FPOR) {
            ++i;
            continue;
        }
        Tmajetky* majetek = nullptr;
        // When the stand's present owner in the owners list has row a's kind and code, a is kept
        // and b is freed. Otherwise a is freed. A stand absent from the owners list also frees a.
        if (NajdiPorost(majetky, a->FODD, a->FDIL, a->FPOR, majetek)
            && a->FMAJ_DRUH == TextNaCislo(majetek->GetMAJ_DRUH_C())
            && a->FMAJ_KOD.trimmed() == majetek->GetMAJ_KOD_C().trimmed())
            mn->FreeElement(b);
        else
            mn->FreeElement(a);
    }
}

// Two passes over the transformation. Rows marked bylNoveZaveden move their stand row from its
// present owner to the owner with the row's code. Rows marked BudeSmazan1 remove the stand from
// that owner. Every owner touched goes into a newly allocated OvlivneneMajetky handed to the
// caller. VyslTransf turns false whenever an owner is not found.
void TLesniCelek::opravPorMajitelePodlePorTransformace(TmajetkyMN*& OvlivneneMajetky, bool& VyslTransf,
                                                       QStringList* Memo)
{
    VyslTransf = true;
    OvlivneneMajetky = new TmajetkyMN;
    TTransforDleMajiteleMN* transformace = GetTransforDleMajiteleMN();
    TmajetkyMN* majetky = GetCiselKruvo()->majetkyMN();
    // Shows the warning for an owner code and marks the result as failed.
    const auto pozor = [&](const QString& kod, const QString& konec) {
        lhp::UI().ShowMessage(QStringLiteral("Pozor majetek ") + kod
                              + QString::fromUtf8(" se nepodařilo nalézt v seznamu majitelů") + konec);
        VyslTransf = false;
    };

    for (int32_t i = 0; i < transformace->GetCount(); ++i) {
        auto* t = dynamic_cast<TTransforDleMajitele*>(transformace->Get(i));
        if (!t || t->Zmena != bylNoveZaveden)
            continue;
        Tmajetky* stary = nullptr;
        if (TMajPoPorostech* porost = NajdiPorost(majetky, t->FODD, t->FDIL, t->FPOR, stary)) {
            PridejKdyzNeni(OvlivneneMajetky, stary);
            stary->MajPoPorostechMN()->FreeElement(porost);
        } else if (!t->FPOR.isEmpty()) {
            lhp::UI().ShowMessage(QStringLiteral("Porost ") + QString::number(t->FODD) + QLatin1Char(',') + t->FDIL
                                  + QLatin1Char(',') + t->FPOR + QString::fromUtf8(" v seznamu majitelů."));
        }
        TElement* novy = majetky ? majetky->GetNejblizsiPrvekPodleSetridenePropertyString(kMAJ_KOD_C, t->FMAJ_KOD)
                                 : nullptr;
        // When the sorted lookup lands on a different code, the list is searched from its end.
        if (!MaKod(novy, t->FMAJ_KOD))
            novy = majetky ? majetky->PrvekPodleHodnotyPropertyOdZadu(kMAJ_KOD_C, t->FMAJ_KOD) : nullptr;
        auto* majitel = dynamic_cast<Tmajetky*>(novy);
        // A missing new owner ends the whole method. Later rows and the whole deletion pass are
        // skipped.
        if (!majitel) {
            pozor(t->FMAJ_KOD, QString::fromUtf8(" ani na podruhé."));
            return;
        }
        // The found owner's trimmed code is compared with the row's code as stored, untrimmed.
        if (majitel->GetMAJ_KOD_C().trimmed() != t->FMAJ_KOD) {
            pozor(t->FMAJ_KOD, QStringLiteral(" 2."));
            return;
        }
        TMajPoPorostechMN* porosty = majitel->MajPoPorostechMN();
        // Adds a new stand row labelled with the stand. That row is then read back as the set's
        // current element and filled from the transformation row.
        porosty->SetNovyPrvekVzdy(QStringLiteral("OPR ") + QString::number(t->FODD) + QLatin1Char(',') + t->FDIL
                                  + QLatin1Char(',') + t->FPOR + QLatin1Char('.'));
        if (auto* r = dynamic_cast<TMajPoPorostech*>(porosty->GetAktualniPrvek())) {
            r->FMAJ_DRUH = t->FMAJ_DRUH;
            r->FMAJ_KOD = t->FMAJ_KOD;
            r->FODD = t->FODD;
            r->FDIL = t->FDIL;
            r->FPOR = t->FPOR;
            r->SetPSK(t->FPSK);
        }
        PridejKdyzNeni(OvlivneneMajetky, majitel);
    }

    for (int32_t i = 0; i < transformace->GetCount(); ++i) {
        auto* t = dynamic_cast<TTransforDleMajitele*>(transformace->Get(i));
        if (!t || t->Zmena != BudeSmazan1)
            continue;
        if (Memo)
            *Memo << t->GetceleOzn() + QStringLiteral(" bude smazan v opravPorMajitelePodlePorTrans");
        TElement* e = majetky ? majetky->GetNejblizsiPrvekPodleSetridenePropertyString(kMAJ_KOD_C, t->FMAJ_KOD)
                              : nullptr;
        // Lookup order: sorted by text, then sorted by number, then a plain search. Each later
        // step runs only when the earlier one missed the exact code. Unlike the first pass, a miss
        // here skips only that row.
        if (majetky && !MaKod(e, t->FMAJ_KOD))
            e = majetky->GetNejblizsiPrvekPodleSetridenePropertyLongInt(kMAJ_KOD_C, TextNaCislo(t->FMAJ_KOD));
        if (majetky && !MaKod(e, t->FMAJ_KOD))
            e = majetky->PrvekPodleHodnotyProperty(kMAJ_KOD_C, t->FMAJ_KOD);
        if (!MaKod(e, t->FMAJ_KOD)) {
            pozor(t->FMAJ_KOD, QStringLiteral(" 1."));
            continue;
        }
        auto* majitel = static_cast<Tmajetky*>(e);
        PridejKdyzNeni(OvlivneneMajetky, majitel);
        TMajPoPorostechMN* porosty = majitel->MajPoPorostechMN();
        // Scans from the end and removes only the last matching stand row.
        for (int32_t j = porosty->GetCount() - 1; j >= 0; --j)
            if (auto* r = dynamic_cast<TMajPoPorostech*>(porosty->Get(j));
                r && r->FODD == t->FODD && r->FDIL == t->FDIL && r->FPOR == t->FPOR) {
                porosty->FreeElement(r);
                break;
            }
    }
}

void TLesniCelek::opravPorMajitelePodlePorTransformaceN(TmajetkyMN*& OvlivneneMajetky, bool& VyslTransf,
                                                        QStringList* Memo)
{
    // Forwards to the same correction unchanged.
    opravPorMajitelePodlePorTransformace(OvlivneneMajetky, VyslTransf, Memo);
}
