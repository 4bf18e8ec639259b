// The catalogue of forest units: the scan of the drives, the reading and
// writing of the auxiliary folders, the similarity of items, the identity
// lookup and the rectangles that overlap a given extent.
#include "sources/ESeznCelk.h"

#include "sources/PodobnostPolozek.h"

#include "framework/FileElements.h"
#include "framework/TLesniStringListElement.h"
#include "framework/ValueLists.h"
#include "graphics/G_elems.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "script/T_select.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The installed unit reader lives in a function-local static, so it exists before any scan and
// stays empty until NastavCtenarNalezeneJednotky is called; an empty reader makes the scan skip
// every found file.
TCtenarNalezeneJednotky& CtenarJednotky()
{
    static TCtenarNalezeneJednotky ctenar;
    return ctenar;
}

// Both lists come from the same "qmv.ini" in the program folder, and ResolveCase is applied to the
// whole path before it is used.
QString QmvIni()
{
    return lhp::ResolveCase(lhp::ProgramFolder() + QStringLiteral("/qmv.ini"));
}

// The list has an entry of that name (letter case aside).
bool MaPolozku(TLesniStringListElement* seznam, const QString& jmeno)
{
    // A missing list, or one without its inner string list, counts as having no entry, so a
    // missing formats list takes no unit kind.
    TStringListElement* s = seznam ? seznam->FStringListElement.get() : nullptr;
    return s && s->GetStringElementByName(jmeno);
}

}  // namespace

void NastavCtenarNalezeneJednotky(TCtenarNalezeneJednotky ctenar)
{
    // The reader is moved in and replaces any earlier one; it must be installed before
    // nactiZPocitace runs for the scan to find anything.
    CtenarJednotky() = std::move(ctenar);
}

void TpolozkaSeznamuCelkuMN::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TpolozkaSeznamuCelkuMN;
    // Both lists are read-only properties marked not stored, so they come from "qmv.ini" rather
    // than from the stored catalogue, and reading the property is what triggers the lazy load.
    p.AddClass<TLesniStringListElement>("ProhledavaneDisky").Read<&M::GetProhledavaneDisky>().NotStored();
    p.AddClass<TLesniStringListElement>("NacitaneFormaty").Read<&M::GetNacitaneFormaty>().NotStored();
    p.Add("AdresarPomDatu", TypeInfos::String).Field<&M::FAdresarPomDatu>();
    p.Add("MistoRozhodnutiDokumenty", TypeInfos::Boolean).Field<&M::FMistoRozhodnutiDokumenty>();
    p.Add("TriditLHC", TypeInfos::String).Field<&M::FTriditLHC>();
    p.Add("AdresaMojeMapSQL", TypeInfos::String).Field<&M::FAdresaMojeMapSQL>();
}

LHP_IMPLEMENT_CLASS(TpolozkaSeznamuCelkuMN, TLesniMnozina, "ESeznCelk", &TpolozkaSeznamuCelkuMN::DeclareProperties)

TpolozkaSeznamuCelkuMN::TpolozkaSeznamuCelkuMN()
    : TLesniMnozina(TpolozkaSeznamuCelku::StaticClass(), QStringLiteral("POL_LHC"))
{
}

TpolozkaSeznamuCelku* TpolozkaSeznamuCelkuMN::GetI(int32_t i)
{
    // Gives null for an element that is not an item, so every caller in this file checks the
    // result.
    return dynamic_cast<TpolozkaSeznamuCelku*>(Get(i));
}

TLesniStringListElement* TpolozkaSeznamuCelkuMN::GetProhledavaneDisky()
{
    // The list is read only while the owned pointer is empty; when the reader leaves it null, the
    // next call reads the ini again.
    if (!FProhledavaneDisky) {
        TLesniStringListElement* seznam = nullptr;
        NactiSeznamZIni(seznam, QmvIni(), QStringLiteral("ProhledavaneDisky"));
        FProhledavaneDisky.reset(seznam);
    }
    return FProhledavaneDisky.get();
}

TLesniStringListElement* TpolozkaSeznamuCelkuMN::GetNacitaneFormaty()
{
    if (!FNacitaneFormaty) {
        TLesniStringListElement* seznam = nullptr;
        NactiSeznamZIni(seznam, QmvIni(), QStringLiteral("NacitaneFormaty"));
        FNacitaneFormaty.reset(seznam);
    }
    return FNacitaneFormaty.get();
}

QString TpolozkaSeznamuCelkuMN::SlozkaPomDat()
{
    // Only the blank test trims: "   " gives the program folder, while " D:/pom " is returned
    // untrimmed, spaces included.
    if (!FAdresarPomDatu.trimmed().isEmpty())
        return FAdresarPomDatu;
    return lhp::ProgramFolder();
}

// ---- the scan of the drives ----

void TpolozkaSeznamuCelkuMN::nactiZPocitace()
{
    TLesniStringListElement* disky = GetProhledavaneDisky();
    // Without the drives list and its inner list the scan returns at once and adds no item.
    if (!disky || !disky->FStringListElement)
        return;
    TLesniStringListElement* formaty = GetNacitaneFormaty();
    // A unit's kind is taken only when the formats list has an entry of that name, letter case
    // aside.
    const auto bereSe = [formaty](const QString& typ) { return MaPolozku(formaty, typ); };
    const TCtenarNalezeneJednotky& ctenar = CtenarJednotky();

    // The drives in the computer's order; a folder that several letters
    // reach is scanned once.
    QSet<QString> prohledane;
    // The letters are tried from A to Z; a letter is scanned only when the drives list names it,
    // for example with the entry "C", and its root is a folder.
    for (char16_t znak = u'A'; znak <= u'Z'; ++znak) {
        const QChar pismeno(znak);
        if (!MaPolozku(disky, QString(pismeno)))
            continue;
        const QFileInfo koren(lhp::DriveFolder(pismeno));
        if (!koren.isDir())
            continue;
        // Roots are compared by canonical path: if D: and E: reach the same folder, only D: is
        // scanned, because the letters go in order.
        const QString kanonicky = koren.canonicalFilePath();
        if (prohledane.contains(kanonicky))
            continue;
        prohledane.insert(kanonicky);

        // The bar starts at a range of 1000 and moves to 200 while the drive is searched; its
        // maximum is then reset to the number of found files.
        lhp::UI().ProgressStart(QStringLiteral("Načítám LHP z disku ") + pismeno + QLatin1Char(':'), 1000);
        lhp::UI().ProgressMove(200, 200);
        Owned<TLogicalDriveElement> disk(new TLogicalDriveElement);
        disk->FRootName = QString(pismeno);
        disk->SetName(disk->FRootName);
        disk->SetActive(true);
        Owned<TAllSelector> selektor(new TAllSelector);
        // The selector collects the files named LHC.DB or PP.FST on the drive; each found file's
        // path is handed to the reader.
        selektor->FCond = QStringLiteral("(Name='LHC.DB') or (Name='PP.FST')");
        selektor->SetInput(disk.get());
        selektor->DoIt();
        auto* nalezene = dynamic_cast<TEntity*>(selektor->GetOutput());
        const int32_t pocet = nalezene ? nalezene->GetCount() : 0;
        lhp::UI().ProgressSetMaximum(pocet);
        for (int32_t i = 0; i < pocet; ++i) {
            lhp::UI().ProgressStep(i, QString());
            auto* soubor = dynamic_cast<TFileElement*>(nalezene->Get(i));
            // Without an installed reader every found file is skipped here.
            if (!soubor || !ctenar)
                continue;
            TNalezenaJednotka j;
            if (!ctenar(soubor->GetFilePath(), bereSe, j))
                continue;
            // The new item is named by the current count, so with three items it is named "3".
            SetNovyPrvek(QString::number(GetCount()));
            auto* polozka = dynamic_cast<TpolozkaSeznamuCelku*>(GetAktualniPrvek());
            if (!polozka) {
                // An item of that name is there already (an earlier one was
                // taken out): the unit still gets its own.
                SetNovyPrvekVzdy(FPredponaName + QLatin1Char(' ') + QString::number(GetCount()));
                polozka = dynamic_cast<TpolozkaSeznamuCelku*>(GetAktualniPrvek());
            }
            if (!polozka)
                continue;
            // The text fields are trimmed, the kind name is kept as the reader gave it, and each
            // found unit becomes visible.
            polozka->FLHC_KOD_Sc = j.LHC_KOD;
            polozka->FLHC_KOD_ID_Sc = j.LHC_KOD_ID;
            polozka->FLHC_NAZ_Sc = j.LHC_NAZ.trimmed();
            polozka->FLHP_OD_Sc = j.LHP_OD.trimmed();
            polozka->FLHP_DO_Sc = j.LHP_DO.trimmed();
            polozka->FadresarObecnychDat_Sc = j.adresarObecnychDatLHP.trimmed();
            polozka->FAdresarMapy_SC = j.AdresarMapy.trimmed();
            polozka->FTypDatLHP_St_SC = j.TypDatLHP_nazev;
            polozka->FViditelny = true;
        }
        // The selector is freed before the drive element it takes as input, so it never outlives
        // that input.
        selektor.reset();
        disk.reset();
        lhp::UI().ProgressEnd();
    }
}

// ---- auxiliary folders ----

void TpolozkaSeznamuCelkuMN::NactizAdresaruPomDat(bool INeviditelne)
{
    // Every current item is freed first, so the set ends with only the items of the folders found
    // now.
    SmazVsechnyPrvkyVMnozine();
    const QString slozka = SlozkaPomDat();
    QDir dir(lhp::ResolveCase(slozka));
    // Both folders and files named "*.pom", hidden ones included, are taken, sorted by name with
    // letter case ignored; items are named by count in that order.
    const QStringList jmena = dir.entryList({QStringLiteral("*.pom")},
                                            QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                            QDir::Name | QDir::IgnoreCase);
    for (const QString& jmeno : jmena) {
        auto* polozka = new TpolozkaSeznamuCelku;
        polozka->SetName(QString::number(GetCount()));
        AddElement(polozka);
        // The path joins the unresolved folder text with the entry name, and the item reads its
        // settings and rectangles from there.
        polozka->FAdresarPomDat_SC = slozka + lhp::kPathSeparator + jmeno;
        polozka->NactizAdresarePomDat();
        if (!polozka->FViditelny) {
            if (INeviditelne)
                polozka->FViditelny = true;
            else
                FreeElementIndex(IndexOf(polozka));
        }
    }
}

void TpolozkaSeznamuCelkuMN::UlozAdresarePomDat()
{
    // Items are written in set order, each with its folder; elements that are not items are
    // skipped.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (TpolozkaSeznamuCelku* polozka = GetI(i))
            polozka->UlozDoPomDatVcetneAdresare();
}

// ---- similarity and identity ----

TPodobnostPolozkyCelku PodobnostPolozek(TpolozkaSeznamuCelku* X, TpolozkaSeznamuCelku* P)
{
    using namespace lhp::seznam;
    // The seven facts must stay in the same order as the condition columns that the loop below
    // builds from each row.
    const bool hodnoty[] = {
        X->FLHC_KOD_Sc == P->FLHC_KOD_Sc,
        X->FLHC_NAZ_Sc == P->FLHC_NAZ_Sc,
        X->FTypDatLHP_St_SC == P->FTypDatLHP_St_SC,
        X->FadresarObecnychDat_Sc == P->FadresarObecnychDat_Sc,
        X->FLHC_KOD_ID_Sc == P->FLHC_KOD_ID_Sc,
        X->FLHP_OD_Sc == P->FLHP_OD_Sc && X->FLHP_DO_Sc == P->FLHP_DO_Sc,
        X->FTypDatLHP_St_SC == QLatin1String("OraQPX"),
    };
    // The rows are tried in order and the first row whose every condition holds gives the grade:
    // Jedno accepts either value, Ano needs the fact true, and any other condition needs it false.
    for (const RadekPodobnosti& r : kPodobnost) {
        const Podminka podminky[] = {r.kod, r.nazev, r.typ, r.adresar, r.kodId, r.data, r.oracle};
        bool plati = true;
        for (size_t i = 0; i < std::size(podminky) && plati; ++i)
            plati = podminky[i] == Podminka::Jedno || (podminky[i] == Podminka::Ano) == hodnoty[i];
        if (plati)
            return r.stupen;
    }
    // When no row matches, the items count as wholly different.
    return LisiSeUplne;
}

TpolozkaSeznamuCelku* TpolozkaSeznamuCelkuMN::PodobnaPolozka(TpolozkaSeznamuCelku* Pol1,
                                                             TPodobnostPolozkyCelku& podobnost)
{
    // The grade is set before the null check, so a null probe yields LisiSeUplne and no item.
    podobnost = LisiSeUplne;
    TpolozkaSeznamuCelku* nejlepsi = nullptr;
    if (!Pol1)
        return nullptr;
    // The loop stops at the first Shodna item, and the strict comparison keeps the earlier of
    // equal grades: with grades ShodnyLHC_KOD, LisiSeAdresar and LisiSeAdresar, the second item is
    // returned.
    for (int32_t i = 0; i < GetCount() && podobnost > Shodna; ++i) {
        TpolozkaSeznamuCelku* polozka = GetI(i);
        if (!polozka)
            continue;
        const TPodobnostPolozkyCelku p = PodobnostPolozek(polozka, Pol1);
        if (p < podobnost) {
            podobnost = p;
            nejlepsi = polozka;
        }
    }
    return nejlepsi;
}

TpolozkaSeznamuCelku* TpolozkaSeznamuCelkuMN::VyhovujiciPolozka(int32_t VLHC_KOD, int32_t VLHC_KOD_ID,
                                                                const QString& VAdresarObecnychDat,
                                                                const QString& VLHP_OD)
{
    TpolozkaSeznamuCelku* vysledek = nullptr;
    // A later match overwrites an earlier one, so the last matching item wins; texts are compared
    // exactly.
    for (int32_t i = 0; i < GetCount(); ++i) {
        TpolozkaSeznamuCelku* p = GetI(i);
        if (p && p->FLHC_KOD_Sc == VLHC_KOD && p->FLHC_KOD_ID_Sc == VLHC_KOD_ID
            && p->FadresarObecnychDat_Sc == VAdresarObecnychDat && p->FLHP_OD_Sc == VLHP_OD)
            vysledek = p;
    }
    return vysledek;
}

// ---- rectangles ----

TObdelnikyMN* TpolozkaSeznamuCelkuMN::PrekryvajiciSeObdelniky(TObdelniky* VObdelnik, bool rozlisovatSouvisleZobrazeni)
{
    // Every overlapping rectangle is added to the new set while staying in its item's own set as
    // well.
    auto* vysledek = new TObdelnikyMN;
    for (int32_t i = 0; i < GetCount(); ++i) {
        TpolozkaSeznamuCelku* polozka = GetI(i);
        TObdelnikyMN* obdelniky = polozka ? polozka->GetObdelnikyMN() : nullptr;
        // Items without a rectangle set are skipped; when the flag is set, only items with
        // continuous display are searched.
        if (!obdelniky || (rozlisovatSouvisleZobrazeni && !polozka->FSouvisleZobrazeni_SC))
            continue;
        for (int32_t k = 0; k < obdelniky->GetCount(); ++k)
            if (TObdelniky* o = obdelniky->GetI(k); o && PrekryvajiSe(VObdelnik, o))
                vysledek->AddElement(o);
    }
    return vysledek;
}

void RegisterSeznamCelkuClasses()
{
    // All six classes declared for the catalogue are registered: the items and their set, the
    // rectangles and their set, and the raster folders and their set.
    RegisterKruvoClass(TObdelniky::StaticClass());
    RegisterKruvoClass(TObdelnikyMN::StaticClass());
    RegisterKruvoClass(TpolozkaSeznamuCelkuMN::StaticClass());
    RegisterKruvoClass(TpolozkaSeznamuCelku::StaticClass());
    RegisterKruvoClass(TAdresarRastru::StaticClass());
    RegisterKruvoClass(TAdresarRastruMN::StaticClass());
}
