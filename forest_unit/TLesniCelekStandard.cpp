// The forest unit read from exchange-standard files: asking for their
// folder, preparing the readers and import tools, the index of where each
// compartment starts in each data file with its object-file cache, the
// first compartment with the unit header, the jump to a compartment by its
// number, the merged reading of the next compartment from "PP.FST",
// "BZL.FST" and "JP.FST", and the header items alone for the catalogue.
#include "forest_unit/TLesniCelek.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/Majetky.h"
#include "framework/LetterRoutines.h"
#include "framework/NumberRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "sources/ESeznCelk.h"
#include "sources/I_lhcstd.h"
#include "sources/NacteniZeStandardu.h"
#include "sources/PrenasecZeStandardu.h"
#include "sources/ZnamaPoleStandardu.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

// When FAdresarStandardu holds exactly this text, pripravNacteniZeStandardu first asks the user
// for the folder through NajdiAdresarStandardu.
const QString kVyberSiSam = QStringLiteral("Vyber si sam.");
const QString kUvozovka = QStringLiteral("\"");
// A reader at its end counts as this number in the merge.
constexpr int32_t kKonecCtenare = 30000;

// The folder is turned native and joined with the file name by the platform separator, and
// ResolveCase then receives the whole path.
QString SouborVeSlozce(const QString& slozka, const QString& jmeno)
{
    return lhp::ResolveCase(lhp::NativePath(slozka) + lhp::kPathSeparator + jmeno);
}

// A reader that was never created counts as ended, so the merge and the end test treat a missing
// file like a finished one.
bool NaKonci(TPrenasecZeStandarduData* r)
{
    return !r || r->Konec();
}

// An ended reader reports kKonecCtenare, so the minimum taken over the three readers only picks
// readers still on a line. For example, PP ended, BZL at 12 and JP at 15 give 12. Compartment
// numbers are taken to stay below that value.
int32_t CisloCtenare(TPrenasecZeStandarduData* r)
{
    return NaKonci(r) ? kKonecCtenare : r->CisloOddeleni();
}

// The start position of a key in an index list; -1 when it has none.
int32_t PoziceKlice(const std::optional<QStringList>& index, const QString& klic)
{
    if (!index)
        return -1;
    // The "=" suffix keeps a key from matching a longer one: for key "1" the text searched for is
    // "1=", so an entry "12=40" is passed over.
    const QString hledany = klic + QLatin1Char('=');
    for (const QString& polozka : *index)
        if (polozka.startsWith(hledany)) {
            bool ok = false;
            // The first matching entry decides. For "7=1520" the result is 1520, and a value that
            // is not a number gives -1.
            const int32_t pozice = polozka.mid(hledany.size()).toInt(&ok);
            return ok ? pozice : -1;
        }
    return -1;
}

// The keys of an index list, in its order.
QStringList KliceIndexu(const std::optional<QStringList>& index)
{
    // Each key is the text before the first "="; with no index the list is empty.
    QStringList klice;
    if (index)
        for (const QString& polozka : *index)
            klice << polozka.section(QLatin1Char('='), 0, 0);
    return klice;
}

// The list order: the keys' UTF-16 code units, blanks before digits.
void PridejSerazene(QStringList& seznam, const QString& klic)
{
    // lower_bound needs the list already in this order. The key is inserted only when it is not
    // there yet, so the list stays sorted and holds no duplicates.
    auto it = std::lower_bound(seznam.begin(), seznam.end(), klic,
                               [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    if (it == seznam.end() || *it != klic)
        seznam.insert(it, klic);
}

// A file that lacks the compartment wanted by a jump stands at the next
// compartment it holds (by number), so that the merged reading after the
// jump still meets that file's later compartments; at its end when there is
// none.
int32_t PoziceDalsihoOddeleni(const std::optional<QStringList>& index, int32_t cislo)
{
    if (!index)
        return -1;
    // All entries are scanned, keeping the smallest number above cislo, with the number taken by
    // CisloZKlice. For entries "3=0", "8=900" and "5=400" with cislo 4, the result is 400. Entries
    // whose position is not a number are skipped.
    int32_t nejblizsi = -1;
    int32_t pozice = -1;
    for (const QString& polozka : *index) {
        const int32_t c = CisloZKlice(polozka.section(QLatin1Char('='), 0, 0));
        if (c > cislo && (nejblizsi < 0 || c < nejblizsi)) {
            bool ok = false;
            const int32_t p = polozka.section(QLatin1Char('='), 1).toInt(&ok);
            if (ok) {
                nejblizsi = c;
                pozice = p;
            }
        }
    }
    return pozice;
}

// The progress-line values of a data line, joined by ",".
QString Hodnoty(TPrenasecZeStandarduData* r, std::initializer_list<int32_t> pole)
{
    // For a line of compartment 12, part 3 and order 1, asked for those three fields, the result
    // would be "12,3,1".
    QStringList casti;
    for (int32_t i : pole)
        casti << r->GetStringPodleHodnotyVListu(i);
    return casti.join(QLatin1Char(','));
}

}  // namespace

// ---- asking for the folder ----

void NajdiAdresarStandardu(QString& folder)
{
    lhp::IniFile qmv(lhp::ProgramFolder() + QStringLiteral("/qmv.ini"));
    const QString sekce = QStringLiteral("DATABASE");
    QString start = qmv.ReadString(sekce, QStringLiteral("IS_HVOZD"), QStringLiteral("C:\\"));
    if (!QFileInfo(lhp::NativePath(start)).isDir())
        start = QStringLiteral("C:\\");
    lhp::SourcePickerRequest r;
    r.caption = QString::fromUtf8("Vyhledej adresář IS HVOZD .");
    r.startFolder = lhp::NativePath(start);
    r.mask = QStringLiteral("*.FST");
    const QString vybrany = lhp::UI().PickSource(r);
    // An empty answer, the nothing-chosen value and the source alias all give kNicSeNevybralo, and
    // the stored folder stays unchanged.
    if (vybrany.isEmpty() || vybrany == lhp::kNicSeNevybralo || vybrany == lhp::kAliasZdroje) {
        folder = lhp::kNicSeNevybralo;
        return;
    }
    folder = vybrany;
    qmv.WriteString(sekce, QStringLiteral("IS_HVOZD"), vybrany);
}

// ---- preparation ----

void TLesniCelek::ZrusPrenaseceStandardu()
{
    // The tools refer to the readers: they go first.
    for (TImportStandardPP_FST** n : {&FImpStandPP, &FImpStandBZL, &FImpStandJP, &FImpStandLHC}) {
        // Each pointer is nulled after freeing, so the function can run again and the null checks
        // in the reading methods see no reader.
        FreeObject(*n);
        *n = nullptr;
    }
    for (TPrenasecZeStandarduData** r : {&FprenasecPP, &FprenasecBZL, &FprenasecJP, &FprenasecLHC}) {
        FreeObject(*r);
        *r = nullptr;
    }
}

// The 98 variant passes false and the 99 variant passes true. Only true loads the code lists and
// owners and prepares LHC.FST.
bool TLesniCelek::pripravNacteniZeStandardu98() { return pripravNacteniZeStandardu(false); }
bool TLesniCelek::pripravNacteniZeStandardu99() { return pripravNacteniZeStandardu(true); }

bool TLesniCelek::pripravNacteniZeStandardu(bool verze99)
{
    if (FAdresarStandardu == kVyberSiSam)
        NajdiAdresarStandardu(FAdresarStandardu);
    // A cancelled pick leaves kNicSeNevybralo in the folder field, which fails this test and is
    // reported like a missing folder.
    if (!QFileInfo(lhp::NativePath(FAdresarStandardu)).isDir()) {
        lhp::UI().ShowMessage(QString::fromUtf8("Adresář ISHVOZD ") + kUvozovka + FAdresarStandardu + kUvozovka
                              + QString::fromUtf8(" neexistuje."));
        return false;
    }
    // The exchange code lists and owners fill what is still empty. A
    // damaged list is reported and the plan is read all the same.
    if (verze99) {
        try {
            NactiCiselKruvoKvuliKatastru(false);
            const QString majitele = SouborVeSlozce(FAdresarStandardu, QStringLiteral("Maj.FST"));
            TmajetkyMN* majetky = GetCiselKruvo()->majetkyMN();
            // Owners are read from Maj.FST only when the owner set exists, is still empty and the
            // file is present.
            if (majetky && majetky->GetCount() == 0 && QFileInfo(majitele).isFile())
                NactiMajetkyZeStandardu(majitele, majetky);
        } catch (const Exception& e) {
            lhp::UI().ShowMessage(e.Message);
        }
    }

    // Earlier readers and tools are dropped first, so a repeated preparation starts every file
    // from its beginning.
    ZrusPrenaseceStandardu();
    GetLHC();
    // The origin label is "IS 97" for the 98 variant and "IS 98" for the 99 one, while LHC.FST
    // always gets "IS 98".
    const QString puvod = verze99 ? QStringLiteral("IS 98") : QStringLiteral("IS 97");
    const auto priprav = [&](TPrenasecZeStandarduData*& r, TImportStandardPP_FST*& n, const QString& jmeno,
                             const QString& puvodDat) {
        // Each tool takes the reader's separator for multiple values, the file name and the origin
        // label, and SetInput binds it to the reader. That binding is why ZrusPrenaseceStandardu
        // frees the tools before the readers.
        r = TPrenasecZeStandarduData::Create(SouborVeSlozce(FAdresarStandardu, jmeno));
        n = new TImportStandardPP_FST;
        n->LesniCelek = this;
        n->FOddelovac = r->OddelovacMeziNasobnymiHodnotami;
        n->FJmenoTextFile = jmeno;
        n->FPUVOD_DAT_PP = puvodDat;
        n->SetInput(r);
    };
    priprav(FprenasecPP, FImpStandPP, QStringLiteral("PP.FST"), puvod);
    priprav(FprenasecBZL, FImpStandBZL, QStringLiteral("BZL.FST"), puvod);
    priprav(FprenasecJP, FImpStandJP, QStringLiteral("JP.FST"), puvod);
    if (verze99)
        priprav(FprenasecLHC, FImpStandLHC, QStringLiteral("LHC.FST"), QStringLiteral("IS 98"));
    return true;
}

// ---- the index caches ----

QString TLesniCelek::CestaPomDat(const QString& jmeno)
{
    // The path lies in the auxiliary data folder of the catalogue item this unit came from.
    return FPolozkaSeznamuCelkuOdkudPochazi->GetAdresarPomDat_SC() + lhp::kPathSeparator + jmeno;
}

void TLesniCelek::nactiCoMuzes()
{
    // Without a catalogue item there is nowhere to load from, so the lists keep what they hold.
    if (!FPolozkaSeznamuCelkuOdkudPochazi)
        return;
    // Four lists are loaded from their .KRU files: the compartment list and one start index for
    // each of PP, BZL and JP.
    NactiSeznamJakoOdd(FSeznamOddeleni, CestaPomDat(QStringLiteral("OddSezn.KRU")), true);
    NactiSeznamJakoOdd(FSeznamPPFST, CestaPomDat(QStringLiteral("PPFST.KRU")), true);
    NactiSeznamJakoOdd(FSeznamBZLFST, CestaPomDat(QStringLiteral("BZLFST.KRU")), true);
    NactiSeznamJakoOdd(FSeznamJPFST, CestaPomDat(QStringLiteral("JPFST.KRU")), true);
}

void TLesniCelek::ulozCoMuzes()
{
    if (!FPolozkaSeznamuCelkuOdkudPochazi)
        return;
    // The same four lists are written, each back to the file it is loaded from.
    UlozSeznam(FSeznamOddeleni, CestaPomDat(QStringLiteral("OddSezn.KRU")));
    UlozSeznam(FSeznamBZLFST, CestaPomDat(QStringLiteral("BZLFST.KRU")));
    UlozSeznam(FSeznamJPFST, CestaPomDat(QStringLiteral("JPFST.KRU")));
    UlozSeznam(FSeznamPPFST, CestaPomDat(QStringLiteral("PPFST.KRU")));
}

// ---- the index pass ----

void TLesniCelek::NactiIndexyStandardu98_99()
{
    // When all four cached lists load, the files are not walked at all.
    nactiCoMuzes();
    if (FSeznamOddeleni && FSeznamPPFST && FSeznamBZLFST && FSeznamJPFST) {
        // A list emptied by a rebuild since the first load (a second walk
        // of a unit opened directly) is refilled from the indexes, so that
        // every walk reads the same compartments.
        if (FSeznamOddeleni->isEmpty())
            for (const auto* index : {&FSeznamPPFST, &FSeznamJPFST, &FSeznamBZLFST})
                for (const QString& klic : KliceIndexu(*index))
                    PridejSerazene(*FSeznamOddeleni, klic);
        return;
    }
    if (!FprenasecPP || !FprenasecBZL || !FprenasecJP)
        return;

    // Fresh empty lists replace any that loaded only in part.
    FSeznamPPFST = QStringList();
    FSeznamBZLFST = QStringList();
    FSeznamJPFST = QStringList();
    // Only PP drives the progress: its line count is the range, and a step is shown on every 50th
    // line it reads.
    lhp::UI().ProgressStart(QString::fromUtf8("Načítám seznam oddělení v ISHVOZD"), FprenasecPP->PocetDatovychRadku);

    // For each file this holds its reader, the index being built, the keys already indexed, and
    // the number of the last line read, which marks where a run of one compartment begins.
    struct Soubor {
        TPrenasecZeStandarduData* ctenar;
        QStringList* index;
        QSet<QString> klice;
        int32_t posledni = -1;
    };
    // The pointers point into the optionals that were just filled with empty lists.
    std::array<Soubor, 3> soubory = {Soubor{FprenasecPP, &*FSeznamPPFST, {}},
                                     Soubor{FprenasecBZL, &*FSeznamBZLFST, {}},
                                     Soubor{FprenasecJP, &*FSeznamJPFST, {}}};
    for (Soubor& s : soubory) {
        // These two reader flags stay set only for this pass and are cleared after it.
        s.ctenar->konecJenDleRadku = true;
        s.ctenar->cistJenPoODD = true;
        s.ctenar->NactiRadek();
    }
    // Each round advances every live reader by one line. The loop stops after a round in which all
    // three readers were at their end.
    for (;;) {
        bool neco = false;
        for (size_t i = 0; i < soubory.size(); ++i) {
            Soubor& s = soubory[i];
            if (s.ctenar->Konec())
                continue;
            neco = true;
            const int32_t cislo = s.ctenar->CisloOddeleni();
            // When a new run begins, SeekRadku is taken while the reader stands on the run's first
            // line. For PP lines numbered 5, 5, 7, 5 the index gets "5=…" and "7=…", and the
            // second run of 5 is ignored.
            if (cislo != s.posledni) {
                s.posledni = cislo;
                const QString klic = KlicOddeleni(cislo);
                // Only the first run of a compartment is indexed.
                if (!s.klice.contains(klic)) {
                    s.klice.insert(klic);
                    s.index->append(klic + QLatin1Char('=') + QString::number(s.ctenar->SeekRadku));
                }
            }
            s.ctenar->NactiRadek();
            if (i == 0 && s.ctenar->CisloNactenehoRadku % 50 == 0)
                lhp::UI().ProgressStep(s.ctenar->CisloNactenehoRadku, QString());
        }
        if (!neco)
            break;
    }

    for (Soubor& s : soubory) {
        s.ctenar->konecJenDleRadku = false;
        s.ctenar->cistJenPoODD = false;
    }
    // The compartment list is rebuilt as the sorted union of the keys in all three indexes. A
    // compartment found only in BZL.FST is listed too.
    FSeznamOddeleni = QStringList();
    lhp::UI().ProgressEnd();
    for (const auto* index : {&FSeznamPPFST, &FSeznamJPFST, &FSeznamBZLFST})
        for (const QString& klic : KliceIndexu(*index))
            PridejSerazene(*FSeznamOddeleni, klic);
    // The new lists are stored so that the next opening can skip this pass.
    ulozCoMuzes();
}

// ---- the first compartment and the jump ----

void TLesniCelek::NactiZeStandardu98JenJednoOddeleni() { NactiZeStandarduJenJednoOddeleni(false); }
void TLesniCelek::NactiZeStandardu99JenJednoOddeleni() { NactiZeStandarduJenJednoOddeleni(true); }

void TLesniCelek::NactiZeStandarduJenJednoOddeleni(bool verze99)
{
    if (!pripravNacteniZeStandardu(verze99))
        return;
    NactiIndexyStandardu98_99();
    // The LHC reader is put on its first line before the jump maps the header from it.
    if (verze99)
        FprenasecLHC->NactiRadek();
    // With no compartment listed, the unit stays without one.
    if (!FSeznamOddeleni || FSeznamOddeleni->isEmpty())
        return;
    Owned<TOddeleni> odd;
    // The first key in the list's order is the one read. It goes to the unit's compartment set
    // only when a compartment came back.
    NactiOddeleniZeStandardu_DleCisla(CisloZKlice(FSeznamOddeleni->first()), odd, verze99);
    if (odd)
        GetLHC()->GetOddeleniMN()->AddElement(odd.release());
}

void TLesniCelek::NactiOddeleniZeStandardu98_DleCisla(int32_t CisloOdd, Owned<TOddeleni>& VOdd)
{
    NactiOddeleniZeStandardu_DleCisla(CisloOdd, VOdd, false);
}

void TLesniCelek::NactiOddeleniZeStandardu99_DleCisla(int32_t CisloOdd, Owned<TOddeleni>& VOdd)
{
    NactiOddeleniZeStandardu_DleCisla(CisloOdd, VOdd, true);
}

void TLesniCelek::NactiOddeleniZeStandardu_DleCisla(int32_t CisloOdd, Owned<TOddeleni>& VOdd, bool verze99)
{
    if (!FprenasecPP || !FprenasecBZL || !FprenasecJP)
        return;
    const QString klic = KlicOddeleni(CisloOdd);
    const std::array<std::pair<TPrenasecZeStandarduData*, const std::optional<QStringList>*>, 3> soubory = {
        std::pair{FprenasecPP, &FSeznamPPFST}, std::pair{FprenasecBZL, &FSeznamBZLFST},
        std::pair{FprenasecJP, &FSeznamJPFST}};
    bool nekdeJe = false;
    // A file holding the compartment is set at its run. A file lacking it is set at the next
    // compartment it holds. A file with neither is set at its length, so NactiRadek leaves it at
    // its end.
    for (const auto& [ctenar, index] : soubory) {
        int32_t pozice = PoziceKlice(*index, klic);
        if (pozice >= 0)
            nekdeJe = true;
        else
            pozice = PoziceDalsihoOddeleni(*index, CisloOdd);
        if (pozice >= 0) {
            ctenar->NastavPozici(pozice);
            // The line counter is reset after the seek, so progress counts from the jump.
            ctenar->CisloNactenehoRadku = 0;
        } else {
            ctenar->NastavPozici(ctenar->DelkaSouboru());
        }
        ctenar->NactiRadek();
    }
    // In the 99 variant, the header line is mapped with a single pass that has FNastavuj set.
    if (verze99 && FImpStandLHC) {
        FImpStandLHC->FNastavuj = true;
        FImpStandLHC->DoIt();
    }
    // When no file holds the number, or every reader is at its end, VOdd is left untouched.
    if (nekdeJe && !KonecOddeleniStandardu())
        NactiOddeleniZeStandardu(VOdd, true, verze99);
}

// ---- the merged reading ----

int32_t TLesniCelek::DalsiCisloOddeleniStandardu()
{
    // For PP at 7, BZL at 5 and JP at its end, the next number is 5.
    return std::min({CisloCtenare(FprenasecPP), CisloCtenare(FprenasecBZL), CisloCtenare(FprenasecJP)});
}

bool TLesniCelek::KonecOddeleniStandardu()
{
    return NaKonci(FprenasecPP) && NaKonci(FprenasecBZL) && NaKonci(FprenasecJP);
}

void TLesniCelek::NactiOddeleniZeStandardu98(Owned<TOddeleni>& VOdd, bool GaugeVisible)
{
    NactiOddeleniZeStandardu(VOdd, GaugeVisible, false);
}

void TLesniCelek::NactiOddeleniZeStandardu99(Owned<TOddeleni>& VOdd, bool GaugeVisible)
{
    NactiOddeleniZeStandardu(VOdd, GaugeVisible, true);
}

void TLesniCelek::NactiOddeleniZeStandardu(Owned<TOddeleni>& VOdd, bool GaugeVisible, bool verze99)
{
    if (!FprenasecPP || !FprenasecBZL || !FprenasecJP)
        return;
    using namespace lhp::standard;
    TOddeleniMN* oddeleni = GetLHC()->GetOddeleniMN();

    // 1. The current compartment leaves the set for the time of the read.
    TOddeleni* stare = oddeleni->GetCount() > 0 ? static_cast<TOddeleni*>(oddeleni->Get(oddeleni->GetCount() - 1))
                                                : nullptr;
    if (stare)
        oddeleni->RemoveElement(stare);
    oddeleni->SetAktualniPrvek(nullptr);
    // The tools are told not to create compartments, so they map into the current one set up
    // below.
    for (TImportStandardPP_FST* n : {FImpStandPP, FImpStandBZL, FImpStandJP})
        n->FNevytvaretNoveOddeleni = true;

    // 2. The new compartment, current while its lines are mapped.
    const int32_t n = DalsiCisloOddeleniStandardu();
    // The new element, named by the lowest number the readers stand on, becomes the current one.
    oddeleni->SetNovyPrvekVzdy(QString::number(n));
    auto* novy = static_cast<TOddeleni*>(oddeleni->GetAktualniPrvek());
    bool okno = false;

    // Puts the old compartment back as current and closes the window.
    const auto vrat = [&]() {
        // The new compartment is taken out if it is still in the set, and the old one is restored
        // as current. Resetting okno keeps the progress window from being closed twice.
        if (novy && oddeleni->IndexOf(novy) >= 0)
            oddeleni->RemoveElement(novy);
        if (stare) {
            oddeleni->AddElement(stare);
            oddeleni->SetAktualniPrvek(stare);
        }
        if (okno)
            lhp::UI().ProgressEnd();
        okno = false;
    };

    try {
        if (novy)
            novy->SetPropertyStringByName(QStringLiteral("ODD"), QString::number(n));

        // 3.
        if (GaugeVisible) {
            lhp::UI().ProgressStart(QString::fromUtf8("Načítám  z ISHVOZD98 oddělení ") + QString::number(n), 1000);
            lhp::UI().ProgressMove(200, 200);
            okno = true;
        }

        // Maps the current line of a reader with both passes, then reads on.
        const auto mapuj = [&](TPrenasecZeStandarduData* r, TImportStandardPP_FST* nastroj, const QString& nastavuju,
                               const QString& nacitam, const QString& popis) {
            // Every line goes through two DoIt passes, the first with FNastavuj set and the second
            // without it, and only then does the reader move on.
            ZobrazPostup(nastavuju + popis);
            nastroj->FNastavuj = true;
            nastroj->DoIt();
            ZobrazPostup(nacitam + popis);
            nastroj->FNastavuj = false;
            nastroj->DoIt();
            r->NactiRadek();
        };

        TPrenasecZeStandarduData* pp = FprenasecPP;
        TPrenasecZeStandarduData* bzl = FprenasecBZL;
        TPrenasecZeStandarduData* jp = FprenasecJP;

        // 4. The stand-group lines.
        if (!pp->Konec() && (bzl->Konec() || bzl->CisloOddeleni() >= pp->CisloOddeleni())
            && (jp->Konec() || jp->CisloOddeleni() >= pp->CisloOddeleni())) {
            ZobrazPostup(QString::fromUtf8("Z IS HVOZD načítám oddělení ") + QString::number(pp->CisloOddeleni()));
            do {
                const QString popis = kUvozovka + Hodnoty(pp, {kODD, kDIL, kPOR, kPSK, kETAZ, kDR_ZKR}) + kUvozovka;
                mapuj(pp, FImpStandPP, QString::fromUtf8("Z IS HVOZD nastavuju PP "),
                      QString::fromUtf8("Z IS HVOZD načítám PP "), popis);
                // Progress is shown on every 10th PP line, and only when the window was opened.
                if (okno && pp->CisloNactenehoRadku % 10 == 0) {
                    try {
                        lhp::UI().ProgressStep(pp->CisloNactenehoRadku, QString());
                    } catch (const Exception&) {
                        // In the 99 variant a failing progress step is reported and the reading
                        // goes on. In the 98 variant it ends the read through the outer handler.
                        if (!verze99)
                            throw;
                        lhp::UI().ShowMessage(QStringLiteral(" bacha Bacha"));
                    }
                }
            } while (pp->CisloOddeleni() == n && !pp->Konec());
        }

        // 5, 7. The later files join the compartment only when it was
        // stored or when they stand at its number.
        const auto brana = [&](TPrenasecZeStandarduData* r) {
            // The gate is open when the new compartment is marked stored or when no compartment is
            // current. Otherwise it is open only for a reader standing at n.
            TOddeleni* aktualni = GetLHC()->GetOddeleni();
            if ((novy && novy->FUlozeno) || !aktualni)
                return true;
            return r->CisloOddeleni() == n;
        };

        // 6. The non-stocked lines.
        if (!bzl->Konec() && (pp->Konec() || bzl->CisloOddeleni() < pp->CisloOddeleni())
            && (jp->Konec() || jp->CisloOddeleni() >= bzl->CisloOddeleni()) && brana(bzl)) {
            do {
                const QString popis = kUvozovka + Hodnoty(bzl, {kODD, kDIL, kPOR}) + QStringLiteral(",Bezlesi ")
                                      + kUvozovka + bzl->GetStringPodleHodnotyVListu(kBZL) + kUvozovka;
                mapuj(bzl, FImpStandBZL, QString::fromUtf8("Z IS HVOZD nastavuju BZL"),
                      QString::fromUtf8("Z IS HVOZD načítám BZL"), popis);
            } while (bzl->CisloOddeleni() == n && !bzl->Konec());
        }

        // 8. The other-land lines.
        if (!jp->Konec() && (pp->Konec() || jp->CisloOddeleni() < pp->CisloOddeleni())
            && (bzl->Konec() || jp->CisloOddeleni() < bzl->CisloOddeleni()) && brana(jp)) {
            do {
                const QString popis = kUvozovka + Hodnoty(jp, {kODD, kDIL, kPOR}) + QStringLiteral(",JINY ")
                                      + kUvozovka + jp->GetStringPodleHodnotyVListu(kJP) + kUvozovka;
                mapuj(jp, FImpStandJP, QString::fromUtf8("Z IS HVOZD nastavuju JINY POZ "),
                      QString::fromUtf8("Z IS HVOZD načítám JINY POZ "), popis);
            } while (jp->CisloOddeleni() == n && !jp->Konec());
        }
    } catch (...) {
        // The half-read compartment goes; the unit is left as it was.
        vrat();
        // vrat has already taken the new compartment out of the set, so this owner deletes it by
        // itself before the exception is passed on.
        Owned<TOddeleni> zahodit(novy);
        throw;
    }

    // 9. The new compartment goes to the caller, the old one back.
    vrat();
    // The caller now owns the new compartment, and vrat has left it outside the unit's set.
    VOdd.reset(novy);
    if (VOdd)
        VOdd->nastavAktualniNaPrvni();
}

// ---- the header items alone ----

void TLesniCelek::NactiRychlePolozkyLHC()
{
    TLHC* lhc = GetLHC();
    switch (GetTypDatLHP()) {
    case rid97:
    case dir98:
        // The table is opened read-only, and each item is taken from its field only when the table
        // has that field.
        try {
            const QString cesta = SouborVeSlozce(FAdresarObecnychDatLHP, QStringLiteral("LHC.DB"));
            std::unique_ptr<lhp::Dataset> t = lhp::NewTable(cesta);
            t->SetReadOnly(true);
            t->Open();
            if (lhp::Field* f = t->FindField(QStringLiteral("LHC_KOD")))
                lhc->FLHC_KOD = f->AsInteger();
            if (lhp::Field* f = t->FindField(QStringLiteral("LHC_NAZ")))
                lhc->FLHC_NAZ = f->AsString();
            if (lhp::Field* f = t->FindField(QStringLiteral("LHP_OD")))
                lhc->FLHP_OD = f->AsString();
            if (lhp::Field* f = t->FindField(QStringLiteral("LHP_DO")))
                lhc->FLHP_DO = f->AsString();
            t->Close();
        } catch (const std::exception&) {
            // The catalogue goes on with the items as they were.
        }
        break;
    case IsHvozd98:
    case IsHvozd99a:
    case isHvozd2000: {
        // The files are tried in this order, and the first one that exists, has data lines and
        // yields a first line supplies the items; the loop then stops.
        for (const char* jmeno : {"LHC.FST", "PP.FST", "JP.FST", "BZL.FST"}) {
            const QString cesta = SouborVeSlozce(FAdresarObecnychDatLHP, QLatin1String(jmeno));
            if (!QFileInfo(cesta).isFile())
                continue;
            Owned<TPrenasecZeStandarduData> r(TPrenasecZeStandarduData::Create(cesta));
            // A file without data lines is skipped before any line is read.
            if (r->PocetDatovychRadku < 1)
                continue;
            r->NactiRadek();
            if (r->Konec())
                continue;
            using namespace lhp::standard;
            // A header without the field leaves the item as it was.
            if (r->PoradiHodnotyVListu(0) >= 0)
                lhc->FLHC_KOD = TextNaCislo(r->GetStringPodleHodnotyVListu(0));
            if (r->PoradiHodnotyVListu(1) >= 0)
                lhc->FLHC_NAZ = PrevedZ852(r->GetStringPodleHodnotyVListu(1));
            if (r->PoradiHodnotyVListu(2) >= 0)
                lhc->FLHP_OD = r->GetStringPodleHodnotyVListu(2);
            if (r->PoradiHodnotyVListu(3) >= 0)
                lhc->FLHP_DO = r->GetStringPodleHodnotyVListu(3);
            break;
        }
        break;
    }
    default:
        break;
    }
}
