// The computation run: preparation, the two walks over the unit, the step
// between them and the finish, with the authority and region tables, the
// keys of "Quib.ini" and the diagnostic outputs.
#include "app/UVypoc.h"

#include "app/KancelarskeVystupy.h"
#include "app/PrubehVypoctu.h"
#include "app/SpustVypocet.h"
#include "app/TiskoveSluzby.h"
#include "app/UTRekap.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"

#include "forest_base/TKSekvenFind.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// The section of "Quib.ini" that holds the keys naming the computed unit, "DatetimeName" and the
// "Etat_..." options.
const QString kVypocteneLHC = QStringLiteral("Vypoctene LHC");
// The base progress text; the phases append " - 1. fáze" and " - 2. fáze" to it.
const QString kZakladText = QString::fromUtf8("Probíhá výpočet");

// The groups of keys that name the unit a table was computed for, in the
// order a complete run writes them; "A1_" is followed by the data origin
// and the authority and region texts, "A3_" by the selection-forest flag.
constexpr const char* kSkupinyKlicu[] = {"A1_", "A2_", "A3_", "A4_", "A5_", "A6_", "PlT_", "VYCH_"};
// Appended to each group prefix, so "A2_" gives "A2_LHC_KOD" and so on; `ZapisPopisVypoctu` pairs
// these by index with code, name, first year and last year, so the order must stay the same.
constexpr const char* kPriponyKlicu[] = {"LHC_KOD", "LHC_NAZ", "LHC_OD", "LHC_DO"};
// `ZapisPopisVypoctu` pairs these by index with VypLES_URAD, VypLES_OBL, VypLES_URAD1, VypLES_OBL1
// and VypLES_URAD2, so this order and that array's order must match.
constexpr const char* kKlicePlochA1[] = {"A1_LES_URAD", "A1_LES_OBL", "A1_LES_URAD1", "A1_LES_OBL1", "A1_LES_URAD2"};

// The run going now, if any.
TFVypoc*& Bezici()
{
    // A function-local static, so there is one pointer for the process. It does not own the run:
    // `SpustVypocet` sets it and the run's destructor clears it.
    static TFVypoc* bezici = nullptr;
    return bezici;
}

// An empty folder means the current directory. An existing entry is matched regardless of letter
// case, so a file named "QUIB.INI" is reused rather than a second file being made; with no match
// the given name is used as it stands.
QString SouborVeSlozce(const QString& slozka, const QString& jmeno)
{
    const QString kde = slozka.isEmpty() ? lhp::CurrentDir() : slozka;
    const QString nalezeny = lhp::FindEntryNoCase(kde, jmeno);
    return QDir(kde).filePath(nalezeny.isEmpty() ? jmeno : nalezeny);
}

// Builds a new `IniFile` on each call, so each group of writes works on its own object.
lhp::IniFile QuibIni()
{
    return lhp::IniFile(SouborVeSlozce(QuibGlo().AdresarPracovni, QStringLiteral("Quib.ini")));
}

// A write of "Quib.ini" that failed ends the run; so does a file that is
// there but cannot be read, which no write replaces.
void Zapsano(bool ok, const lhp::IniFile& quib)
{
    // Unreadability is checked first, so a file that is there but cannot be read is reported as a
    // read failure, whatever the write returned.
    if (quib.Unreadable())
        throw EInOutError(QString::fromUtf8("Nelze přečíst soubor ") + quib.FileName());
    if (!ok)
        throw EInOutError(QString::fromUtf8("Nelze zapsat do souboru ") + quib.FileName());
}

// The date and time as the user's settings write them: the short date, and
// the time unless it is midnight.
QString DatumACas(const QDateTime& t)
{
    // The user's format settings, not fixed patterns, so the text follows the machine's locale.
    const lhp::FormatSettings& f = lhp::GlobalFormatSettings();
    QString s = t.date().toString(f.ShortDateFormat);
    // Only a time of exactly 00:00:00.000 is left out; any other time is appended after a blank.
    if (t.time() != QTime(0, 0))
        s += QLatin1Char(' ') + t.time().toString(f.LongTimeFormat);
    return s;
}

// A whole number of a text; a text that is no number counts 0.
int CeleCislo(const QString& text)
{
    bool ok = false;
    // For example "2030" gives 2030, while "" or "20x0" fails the conversion and gives 0.
    const int n = text.toInt(&ok);
    return ok ? n : 0;
}

// Closes a table, whatever state an error left it in.
void ZavriTiseji(std::unique_ptr<lhp::Dataset>& t)
{
    // A table that was never made (null) needs no closing.
    if (!t)
        return;
    // A failing `Close` is swallowed so cleanup goes on; `reset` below runs in either case and
    // releases the object.
    try {
        if (t->Active())
            t->Close();
    } catch (...) {
    }
    t.reset();
}

}  // namespace

TFVypoc::TFVypoc() = default;

// Clears the registration only if it still names this run, so a later run's registration is not
// erased.
TFVypoc::~TFVypoc()
{
    if (Bezici() == this)
        Bezici() = nullptr;
}

void TFVypoc::Timer1Timer()
{
    // `CisRec` counts the compartments started in the current phase, against the maximum
    // `PocetOddeleni` set on the gauge.
    PrubehVypoctu().NastavPostup(CisRec);
    PrubehVypoctu().Prekresli();
}

bool TFVypoc::Vypocet()
{
    // The busy flag stops a nested start, for example a menu command handled while the run
    // processes messages. That start returns false and leaves all state untouched.
    TFQuibGlo& glo = QuibGlo();
    if (glo.VypocetBezi)
        return false;
    // Cleared again by `Dokonceni` on the normal path, or by `Uklid` after an exception.
    glo.VypocetBezi = true;
    // Any step that throws skips all the later steps. Both exception kinds lead to `Uklid` and
    // then to a message, and the run answers false.
    try {
        return Proved();
    } catch (const Exception& e) {
        Uklid();
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
    } catch (const std::exception& e) {
        Uklid();
        lhp::UI().ShowMessage(QString::fromLocal8Bit(e.what()), lhp::MessageKind::Error);
    }
    return false;
}

// The fixed order of the run: each step relies on the state that the one before it leaves.
bool TFVypoc::Proved()
{
    Priprava();
    Faze1();
    MeziFazemi();
    Faze2();
    return Dokonceni();
}

// ---- preparation ----

void TFVypoc::Priprava()
{
    // Borrowed from the settings, not owned. With no unit loaded the run fails here, before
    // "Quib.ini" or any table is touched.
    TFQuibGlo& glo = QuibGlo();
    lc_ = glo.LesniCelek.get();
    if (!lc_)
        throw Exception(QString::fromUtf8("Není načten žádný lesní celek."));

    // Nothing of an earlier run may vouch for the tables this run rewrites:
    // a run that cannot remove its keys touches no table.
    {
        // The removals go out as one write: 8 groups × 4 suffixes = 32 keys, plus "A1_TypDat",
        // five area texts and "Vyberny_Les", 39 keys in all. If that write fails, `Zapsano` throws
        // before any table is touched.
        lhp::IniFile quib = QuibIni();
        Zapsano(quib.WriteTogether([&] {
            for (const char* skupina : kSkupinyKlicu)
                for (const char* pripona : kPriponyKlicu)
                    quib.DeleteKey(kVypocteneLHC, QLatin1String(skupina) + QLatin1String(pripona));
            quib.DeleteKey(kVypocteneLHC, QStringLiteral("A1_TypDat"));
            for (const char* klic : kKlicePlochA1)
                quib.DeleteKey(kVypocteneLHC, QLatin1String(klic));
            quib.DeleteKey(kVypocteneLHC, QStringLiteral("Vyberny_Les"));
        }), quib);
    }

    // If the form named "TFQuib1D" exists, the print services close its table before the work
    // tables are created again.
    if (ExistujeFormular(QStringLiteral("TFQuib1D")))
        TiskoveSluzby().ZavriTab1D();
    // The flag chooses which list of special states the run treats as inductive.
    glo.ZvlStInduktivni = glo.JeVerzeProSkalovec ? QList<int>{10} : QList<int>{2, 6, 10, 11};

    TPrubehVypoctu& prubeh = PrubehVypoctu();
    // The progress window is set up here but shown only after the compartment count is known.
    prubeh.NastavSKurou(VolbyVypoctu().SKurou);
    prubeh.NastavPostup(0);
    prubeh.NastavText(kZakladText);

    // The folder name is resolved regardless of letter case. If it is no directory,
    // `slozkaLadeni_` stays empty, and that turns off "CasVyp.txt" and "PROBPROC.DB".
    const QString ladeni =
        lhp::ResolveCase(lhp::ProgramFolder() + lhp::kPathSeparator + QStringLiteral("prumzakm"));
    slozkaLadeni_ = QFileInfo(ladeni).isDir() ? ladeni : QString();

    NaplnSeznamDrevin({.VyclenitSouse = VolbyVypoctu().VyclenitSouse, .NemeckeTexty = glo.NemeckeTexty},
                      ZkratkyDrevin);
    // Work tables are created in this order, then the recapitulation database is opened along with
    // its list and tending data.
    VytvorSeznamKatastru();
    ZalozTabVychova();
    ZalozPlochovouTabulku();
    ZalozTabMelDr();
    ZalozTabDuvTO();
    ZalozTabZalesneni();
    ZalozTabGenKl();
    FTRekap().ZalozDB();
    FTRekap().OtevriTRekap();
    FTRekap().ZalozSeznamAVychovu();

    // The count comes before the first load: kinds whose list that load
    // fills count none.
    const QStringList* seznam = lc_->GetSeznamOddeleni();
    // A missing list counts as 0, which keeps both phase loops from running.
    PocetOddeleni = seznam ? int(seznam->size()) : 0;
    // The first load fills the unit record, so the code, name and data origin can only be copied
    // after it.
    lc_->nactiPrvniOddeleni();
    TLHC* lhc = lc_->GetLHC();
    glo.VypTypDat = lhc->FPUVOD_DAT;
    // The unit code is stored as decimal text, the form in which the keys and the stocking table
    // take it.
    glo.VypLHC_KOD = QString::number(lhc->FLHC_KOD);
    glo.VypLHC_NAZ = lhc->FLHC_NAZ;
    FTRekap().NastavLHC(lhc->FLHC_KOD, lhc->FLHC_NAZ);
    glo.VypLHC_OD = glo.RokOd;
    glo.VypLHC_DO = glo.RokDo;

    // For example "2021" to "2030" gives 10. Two empty years give 0 - 0 + 1 = 1. A first year of
    // "2030" with an empty last year gives -2029, which falls back to 10.
    DelkaPlanu = CeleCislo(glo.VypLHC_DO) - CeleCislo(glo.VypLHC_OD) + 1;
    if (DelkaPlanu < 1)
        DelkaPlanu = 10;

    prubeh.NastavMaximum(PocetOddeleni);
    prubeh.Zobraz();
    CisRec = 0;

    // Each accumulator starts empty, so nothing from an earlier run is counted twice.
    Okresy.Clear();
    LesOblasti.Clear();
    HSDrevPrIntVek = std::make_unique<THSDrevPrIntVek>();
    SumTab = TSumTab5{};
    ZalozAkumulatory();

    prubeh.NastavText(kZakladText + QString::fromUtf8(" - 1. fáze"));
    // Lets the progress window paint before the long loops start.
    lhp::UI().ProcessPendingMessages();
    // The timer is made only when a Qt application object exists. It fires through the event loop,
    // which the run reaches only through its calls that process messages.
    if (QCoreApplication::instance()) {
        Timer1 = std::make_unique<QTimer>();
        Timer1->setInterval(2000);
        QObject::connect(Timer1.get(), &QTimer::timeout, [this] { Timer1Timer(); });
        Timer1->start();
    }
    // `true` truncates "CasVyp.txt", so the start line begins a fresh file.
    if (!slozkaLadeni_.isEmpty())
        PridejCasVyp(QStringLiteral(" Start : "), true);
    // Reset so that a value left by an earlier run is not written as "Vyberny_Les".
    glo.VybernyLes = false;
}

bool TFVypoc::ZpracovatOddeleni(TOddeleni* odd) const
{
    const QStringList& ladici = QuibGlo().LadiciSeznamOddeleni;
    // A null compartment is never processed. An empty diagnostic list lets every compartment
    // through. Otherwise the compartment number as decimal text must be in the list: with
    // {"3","7"}, compartment 7 is processed and 5 is not.
    return odd && (ladici.isEmpty() || ladici.contains(QString::number(odd->FODD)));
}

// ---- phase 1: recapitulation and stocking accumulator ----

void TFVypoc::Faze1()
{
    TFQuibGlo& glo = QuibGlo();
    // With no compartments the loop body never runs.
    bool hotovo = PocetOddeleni < 1;
    while (!hotovo) {
        TOddeleni* odd = lc_->GetLHC()->GetOddeleni();
        const bool zpracovat = ZpracovatOddeleni(odd);
        // Counted even for a compartment that is skipped, so the gauge still reaches
        // `PocetOddeleni`.
        ++CisRec;
        if (zpracovat) {
            TDilecMN* dilce = odd->GetDilecMN();
            for (int d = 0; d < dilce->GetCount() && !glo.PrerusitVypocet; ++d) {
                TDilec* dilec = odd->GetIDilec(d);
                TPorostMN* porosty = dilec->GetPorostMN();
                for (int p = 0; p < porosty->GetCount(); ++p) {
                    if (glo.PrerusitVypocet)
                        break;
                    // Lets "Zruš" and the timer run; that is why the abort flag is checked both
                    // before and after.
                    lhp::UI().ProcessPendingMessagesInLoop();
                    // A click on "Zruš" met while messages ran stops here.
                    if (glo.PrerusitVypocet)
                        break;
                    Faze1Porost(d, p, dilec->GetIPorost(p));
                }
            }
        }
        // Called for every compartment, including skipped ones and the ones after an abort, so the
        // recapitulation moves through the whole unit.
        FTRekap().ZpracujODD();
        // "Done" is read before the next load, so one more load follows the last compartment.
        hotovo = lc_->KonecOddeleni();
        lc_->nactiOddeleni(false);
    }
}

void TFVypoc::Faze1Porost(int d, int p, TPorost* porost)
{
    TFTRekap& rekap = FTRekap();
    rekap.ZpracujPorost(d, p);
    KategoriePorostuFaze1(porost);
    TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
    for (int s = 0; s < skupiny->GetCount(); ++s) {
        TPorostniSkupina* psk = porost->GetIPorostniSkupina(s);
        // A "Neu" group gets no recapitulation and no derived etat, and none of its storeys or
        // species are visited.
        if (JeSkupinaNeu(psk))
            continue;
        rekap.ZpracujPSK(d, p, s);
        OdvozenyEtatSkupinyFaze1(psk);
        TEtazMN* etaze = psk->GetEtazMN();
        for (int e = 0; e < etaze->GetCount(); ++e) {
            TEtaz* etaz = psk->GetIEtaz(e);
            rekap.ZpracujEtaz(d, p, e, s);
            // The storey-level derived etat is worked out only when the setting `OdvozTezzHS` is
            // on.
            if (QuibGlo().OdvozTezzHS)
                OdvozenyEtatEtazeFaze1(etaz);
            TDrevinaMN* dreviny = etaz->GetDrevinaMN();
            for (int r = 0; r < dreviny->GetCount(); ++r) {
                rekap.ZpracujDrevina(d, p, r, e, s);
                ZaznamDoHS(etaz->GetIDrevina(r));
            }
            TZalesneniMN* zalesneni = etaz->GetZalesneniMN();
            // Afforestation rows go only to the recapitulation; they are not recorded into the
            // stocking accumulator.
            for (int z = 0; z < zalesneni->GetCount(); ++z)
                rekap.ZpracujDrevZales(d, p, z, e, s);
        }
    }
}

// ---- between the phases ----

void TFVypoc::MeziFazemi()
{
    TFQuibGlo& glo = QuibGlo();
    TPrubehVypoctu& prubeh = PrubehVypoctu();
    // The recapitulation database is finished before the optional Excel export reads it.
    FTRekap().KonecDB();
    prubeh.NastavText(QStringLiteral("Rekapitulace a výchova - export do excelu"));
    // The export runs only when it is chosen and the run was not aborted. The gauge timer is
    // stopped while it runs and started again afterwards.
    if (VolbyVypoctu().CBDoExceku && !glo.PrerusitVypocet) {
        if (Timer1)
            Timer1->stop();
        FTRekap().NaplnExcel();
        if (Timer1)
            Timer1->start();
    }
    // The gauge and the counter restart for phase 2.
    prubeh.NastavMaximum(PocetOddeleni);
    FTRekap().UvolniSeznamAVychovu();
    CisRec = 0;
    lhp::UI().ProcessPendingMessages();
    // After an abort the stocking accumulator is not stored in its table.
    if (!glo.PrerusitVypocet)
        HSDrevPrIntVek->UlozDoTabulky(SeznDrev, glo.VypLHC_KOD);
    prubeh.NastavText(kZakladText + QString::fromUtf8(" - 2. fáze"));
    lhp::UI().ProcessPendingMessages();
    if (!slozkaLadeni_.isEmpty()) {
        ZalozProbProc();
        PridejCasVyp(QStringLiteral(" Po 1. fazi : "), false);
    }
    // Keyed on "CKOD" so that `FindKey` in `NaDrevinuVCiselniku` can look up an abbreviation
    // directly.
    TabCisDrev = lhp::NewTable(QStringLiteral("Cis_drev.DB"), kQuibCiselnik);
    TabCisDrev->SetIndexFieldNames(QStringLiteral("CKOD"));
    TabCisDrev->SetReadOnly(true);  // the program folder's code list is only read
    TabCisDrev->Open();
}

bool TFVypoc::NaDrevinuVCiselniku(const QString& zkratka)
{
    // With the list missing or closed there is nothing to look in.
    if (!TabCisDrev || !TabCisDrev->Active())
        return false;
    // First an exact key lookup.
    if (TabCisDrev->FindKey({zkratka}))
        return true;
    // A list written with keys padded to the field's width ("SM ").
    lhp::DataSource zdroj(TabCisDrev.get());
    // The fallback scans from the top of "CKOD" and compares without trailing blanks, so "SM"
    // finds a row stored as "SM ".
    TKSekvenFind hledac;
    hledac.SetFindStyle(FromTop);
    hledac.SetDataSource(&zdroj);
    hledac.SetDataField(QStringLiteral("CKOD"));
    return hledac.FindTextBezKoncovychMezer(zkratka, true);
}

// ---- phase 2: the accumulators and the per-compartment tables ----

void TFVypoc::Faze2()
{
    TFQuibGlo& glo = QuibGlo();
    bool hotovo = PocetOddeleni < 1;
    // Reloads the first compartment, because phase 1 ended one load past the last.
    lc_->nactiPrvniOddeleni();
    // An aborted run skips phase 2 completely; the finish still runs.
    if (glo.PrerusitVypocet)
        return;
    while (!hotovo) {
        ++CisRec;
        TOddeleni* odd = lc_->GetLHC()->GetOddeleni();
        if (odd) {
            // With a null compartment the codes keep the values of the compartment before it.
            KodPorostu.KodOdd = odd->FODD;
            PomKodOdd = odd->FODD;
        }
        if (ZpracovatOddeleni(odd)) {
            TDilecMN* dilce = odd->GetDilecMN();
            for (int d = 0; d < dilce->GetCount(); ++d) {
                TDilec* dilec = odd->GetIDilec(d);
                // Only the first five characters of the designation are kept.
                KodPorostu.KodDil = dilec->FDIL.left(5);
                TPorostMN* porosty = dilec->GetPorostMN();
                for (int p = 0; p < porosty->GetCount(); ++p) {
                    TPorost* porost = dilec->GetIPorost(p);
                    KodPorostu.KodPor = porost->FPOR.left(5);
                    // `continue`, not `break`: the remaining stands only have their codes set and
                    // are not processed; the check after the sub-compartment then leaves the loop.
                    if (glo.PrerusitVypocet)
                        continue;
                    lhp::UI().ProcessPendingMessagesInLoop();
                    if (glo.PrerusitVypocet)
                        continue;
                    PravidlaPorostuFaze2(porost);
                }
                if (glo.PrerusitVypocet)
                    break;
            }
        }
        // The per-compartment writers run for skipped compartments too, and for the compartment in
        // which the abort came, before the loop ends.
        NaplnPlochovouTabulku();
        PripoctiZasobyOddeleni();
        PripoctiKatastryOddeleni();
        NaplnTabVychova();
        NaplnTabMelDr();
        NaplnTabDuvTO();
        NaplnTabZalesneni();
        NaplnTabGenKl();
        hotovo = lc_->KonecOddeleni();
        lc_->nactiOddeleni(false);
        if (glo.PrerusitVypocet)
            break;
    }
}

// ---- the finish ----

bool TFVypoc::Dokonceni()
{
    TFQuibGlo& glo = QuibGlo();
    TPrubehVypoctu& prubeh = PrubehVypoctu();
    if (Timer1)
        Timer1->stop();
    // The code list is only needed in phase 2.
    ZavriTiseji(TabCisDrev);
    prubeh.NastavPostup(CisRec);
    prubeh.Prekresli();
    // "PROBPROC.DB" exists only when the diagnostic folder does.
    if (TabPrumZakm) {
        TabPrumZakm->Close();
        TabPrumZakm.reset();
    }
    prubeh.NastavText(QString::fromUtf8("Dokončují se finální sestavy RTF"));
    lhp::UI().ProcessPendingMessages();

    // Sorted before writing. The texts are cleared so that `UlozPlochy` appends to empty strings.
    Okresy.SortPlo();
    glo.VypLES_URAD.clear();
    glo.VypLES_URAD1.clear();
    glo.VypLES_URAD2.clear();
    UlozPlochy(Okresy, QStringLiteral("TabOkresy.DB"), TabOkresy,
               {&glo.VypLES_URAD, &glo.VypLES_URAD1, &glo.VypLES_URAD2});
    LesOblasti.SortPlo();
    glo.VypLES_OBL.clear();
    glo.VypLES_OBL1.clear();
    UlozPlochy(LesOblasti, QStringLiteral("TabOblasti.DB"), TabOblasti, {&glo.VypLES_OBL, &glo.VypLES_OBL1});

    if (!slozkaLadeni_.isEmpty())
        PridejCasVyp(QStringLiteral(" Po 2. fazi : "), false);

    const QDateTime ted = Ted();
    // Four digits for the year, then two each for month, day and hour, ten characters in all;
    // month 3 and hour 9 come out as "03" and "09".
    glo.DatetimeName = QString::asprintf("%4.4d%2.2d%2.2d%2.2d", ted.date().year(), ted.date().month(),
                                         ted.date().day(), ted.time().hour());
    {
        lhp::IniFile quib = QuibIni();
        // Written even for an aborted run; a failed write ends the run.
        Zapsano(quib.WriteString(kVypocteneLHC, QStringLiteral("DatetimeName"), glo.DatetimeName), quib);
    }

    // The writers run in this fixed order, with table 1 last.
    UlozTabulku2();
    UlozTabulku3();
    UlozTabulku4();
    UlozTabulku5();
    UlozTabulku6();
    ZalozSumarPlochoveTabulky();
    ZavriTabVychova();
    IndexujTabMelDr();
    IndexujTabDuvTO();
    ProcentaTabZalesneni();
    ZavriTabGenKl();
    UlozTabulku1AEtat();

    if (VolbyVypoctu().CBDoExceku && !glo.PrerusitVypocet) {
        prubeh.NastavText(QString::fromUtf8("Dokončují se sestavy do excelu"));
        lhp::UI().ProcessPendingMessages();
        KancelarskeVystupy().ExcelPripravSesity();
    }
    // The RTF reports are made even after an abort. Each report is built and saved into the work
    // folder before the next one; afforestation gets one report for each of its four kinds.
    if (VolbyVypoctu().CBDoRTF) {
        TKancelarskeVystupy& rtf = KancelarskeVystupy();
        const QString slozka = glo.AdresarPracovni;
        rtf.MelDRTF();
        rtf.UlozRTF(slozka);
        rtf.DuvTORTF(false);
        rtf.UlozRTF(slozka);
        rtf.DuvTORTF(true);
        rtf.UlozRTF(slozka);
        for (TDruhZal druh : {cel, hol, vyl, tez}) {
            rtf.Zalesneni(druh);
            rtf.UlozRTF(slozka);
        }
        rtf.ZalDrevin();
        rtf.UlozRTF(slozka);
        rtf.GenKl();
        rtf.UlozRTF(slozka);
        rtf.NazevLHC = glo.VypLHC_NAZ;
        // For example "2021" and "2030" give "2021-2030"; these are set just before the tending
        // report that uses them.
        rtf.PlatnostLHP = glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO;
        rtf.vychova();
        rtf.UlozRTF(slozka);
    }
    // Only a run that was not aborted records the computed unit; the run's answer is this same
    // value.
    const bool uplny = !glo.PrerusitVypocet;
    if (uplny)
        ZapisVypocteneLHC();

    // The three named databases hold nothing open between uses.
    HSDrevPrIntVek.reset();
    // The run's lists are released so that nothing carries over into the next run.
    SeznDrev.clear();
    UvolniAkumulatory();
    SeznamUO.clear();
    Normalita = nullptr;
    Dreviny.clear();
    // The busy flag is cleared on the normal path; after an exception `Uklid` clears it.
    glo.VypocetBezi = false;
    prubeh.Zavri();
    return uplny;
}

void TFVypoc::UlozPlochy(TSeznPlo& seznam, const QString& tabulka, std::unique_ptr<lhp::Dataset>& tab,
                         const std::vector<QString*>& texty)
{
    // The old table files are removed first. If they cannot be, the run fails before a new table
    // exists.
    lhp::RemoveParadoxTableOrFail(lhp::SessionTablePath(tabulka, kQuibPracovni, QStringLiteral(".DB")));
    tab = lhp::NewTable(tabulka, kQuibPracovni);
    lhp::FieldDefs& pole = tab->GetFieldDefs();
    pole.Clear();
    pole.Add(QStringLiteral("Kod"), lhp::FieldType::String, 10);
    pole.Add(QStringLiteral("Nazev"), lhp::FieldType::String, 80);
    tab->CreateTable();
    // The table is held exclusively while it is filled, then released and closed.
    tab->SetExclusive(true);
    tab->Open();
    for (int i = 0; i < seznam.Count(); ++i) {
        tab->Append();
        // Truncated to the field widths, 10 and 80.
        tab->FieldByName(QStringLiteral("Kod")).SetAsString(seznam.Strings(i).left(10));
        tab->FieldByName(QStringLiteral("Nazev")).SetAsString(seznam.Objects(i)->Onazev.trimmed().left(80));
        tab->Post();
    }
    tab->Close();
    tab->SetExclusive(false);
    tab.reset();

    // Names go into the texts four at a time: items 0–3 into the first text, 4–7 into the second,
    // and so on. With three texts, items after the twelfth are left out. ", " follows every item
    // except the list's last, so six items give "a, b, c, d, " and "e, f".
    if (!QuibGlo().PrerusitVypocet)
        for (int i = 0; i < seznam.Count() && i / 4 < int(texty.size()); ++i) {
            QString& text = *texty[size_t(i / 4)];
            text += seznam.Objects(i)->Onazev.trimmed();
            if (i + 1 < seznam.Count())
                text += QStringLiteral(", ");
        }
    // The list is emptied once it is stored.
    seznam.Clear();
}

namespace {

void ZapisPopisVypoctu(lhp::IniFile& quib, const TFQuibGlo& glo)
{
    const QString hodnoty[] = {glo.VypLHC_KOD, glo.VypLHC_NAZ, glo.VypLHC_OD, glo.VypLHC_DO};
    // Writes the four values of the unit under one prefix.
    const auto skupina = [&](const char* predpona) {
        for (int i = 0; i < 4; ++i)
            quib.WriteString(kVypocteneLHC, QLatin1String(predpona) + QLatin1String(kPriponyKlicu[i]), hodnoty[i]);
    };
    // The order of the writes follows `kSkupinyKlicu`: "A1_" carries the data origin and the area
    // texts, "A3_" carries "Vyberny_Les".
    skupina("A1_");
    quib.WriteString(kVypocteneLHC, QStringLiteral("A1_TypDat"), glo.VypTypDat);
    const QString plochy[] = {glo.VypLES_URAD, glo.VypLES_OBL, glo.VypLES_URAD1, glo.VypLES_OBL1, glo.VypLES_URAD2};
    for (int i = 0; i < 5; ++i)
        quib.WriteString(kVypocteneLHC, QLatin1String(kKlicePlochA1[i]), plochy[i]);
    skupina("A2_");
    skupina("A3_");
    quib.WriteString(kVypocteneLHC, QStringLiteral("Vyberny_Les"),
                     glo.VybernyLes ? QStringLiteral("Ano") : QStringLiteral("Ne"));
    for (const char* predpona : {"A4_", "A5_", "A6_", "PlT_", "VYCH_"})
        skupina(predpona);
    // Written as "jazyk" under [Sestavy]; the starter reads "Jazyk" from "qmv.ini".
    quib.WriteString(QStringLiteral("Sestavy"), QStringLiteral("jazyk"),
                     glo.NemeckeTexty ? QStringLiteral("nemecky") : QStringLiteral("cesky"));
    // A checked option writes "induktivni"; an unchecked one writes an empty value.
    const auto induktivni = [](bool zaskrtnuto) { return zaskrtnuto ? QStringLiteral("induktivni") : QString(); };
    quib.WriteString(kVypocteneLHC, QStringLiteral("Etat_32e"), induktivni(glo.VolbyEtatu.CB32eInd));
    quib.WriteString(kVypocteneLHC, QStringLiteral("Etat_32g"), induktivni(glo.VolbyEtatu.CB32gInd));
    quib.WriteString(kVypocteneLHC, QStringLiteral("Etat_PtO"), induktivni(glo.VolbyEtatu.CBPtOInd));
    // Only the file name of the program, without its folder.
    quib.WriteString(QStringLiteral("Program"), QStringLiteral("Jmeno"), QFileInfo(glo.SouborProgramu).fileName());
    quib.WriteString(QStringLiteral("Program"), QStringLiteral("Verze"), lhp::ProgramVersionText());
}

}  // namespace

void TFVypoc::ZapisVypocteneLHC()
{
    TFQuibGlo& glo = QuibGlo();
    lhp::IniFile quib = QuibIni();
    // The run's description goes to disk as one file.
    Zapsano(quib.WriteTogether([&] { ZapisPopisVypoctu(quib, glo); }), quib);
}

// ---- diagnostic outputs ----

void TFVypoc::PridejCasVyp(const QString& radek, bool novy)
{
    // With `novy` the file is truncated, otherwise the line is appended. If the file cannot be
    // opened the line is dropped silently. Each line ends in CR LF and is written as Latin-1.
    QFile f(SouborVeSlozce(slozkaLadeni_, QStringLiteral("CasVyp.txt")));
    if (!f.open(novy ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append)))
        return;
    f.write((radek + DatumACas(Ted()) + QStringLiteral("\r\n")).toLatin1());
}

void TFVypoc::ZalozProbProc()
{
    // The path is joined directly, with no lookup that ignores letter case.
    const QString cesta = slozkaLadeni_ + lhp::kPathSeparator + QStringLiteral("PROBPROC.DB");
    lhp::RemoveParadoxTableOrFail(cesta);
    TabPrumZakm = lhp::NewTable(cesta);
    lhp::FieldDefs& pole = TabPrumZakm->GetFieldDefs();
    pole.Clear();
    // Zero is the length given to fields that are not strings.
    const struct {
        const char* jmeno;
        lhp::FieldType typ;
        int delka;
    } sloupce[] = {
        {"LHC_KOD", lhp::FieldType::String, 6},   {"ODD", lhp::FieldType::Integer, 0},
        {"DIL", lhp::FieldType::String, 1},       {"POR", lhp::FieldType::String, 1},
        {"PSK", lhp::FieldType::String, 15},      {"ETAZ", lhp::FieldType::String, 3},
        {"Kat", lhp::FieldType::String, 3},       {"ZvlSt", lhp::FieldType::Integer, 0},
        {"EtKat", lhp::FieldType::String, 6},     {"OdvEtatu", lhp::FieldType::String, 4},
        {"HS", lhp::FieldType::String, 10},       {"U", lhp::FieldType::Integer, 0},
        {"O", lhp::FieldType::Integer, 0},        {"VEK", lhp::FieldType::Integer, 0},
        {"VEK_ST", lhp::FieldType::Integer, 0},   {"ETAZ_PP", lhp::FieldType::Float, 0},
        {"DR_ZKR", lhp::FieldType::String, 3},    {"DR_SPOL", lhp::FieldType::String, 3},
        {"BONITA", lhp::FieldType::Integer, 0},   {"PRUM_ZAKM", lhp::FieldType::Float, 0},
        {"PRUM_ZAK_E", lhp::FieldType::Float, 0}, {"ETAZ_ZAKM", lhp::FieldType::Float, 0},
        {"PSK_ZAKM", lhp::FieldType::Float, 0},   {"DR_ZAS_CEL", lhp::FieldType::Float, 0},
        {"DR_TO", lhp::FieldType::Float, 0},      {"PROB_PROC", lhp::FieldType::Float, 0},
        {"VYSLEDEK", lhp::FieldType::Float, 0},
    };
    for (const auto& s : sloupce)
        pole.Add(QLatin1String(s.jmeno), s.typ, s.delka);
    TabPrumZakm->CreateTable();
    // Left open and exclusive for the writes of phase 2 and closed by `Dokonceni`.
    TabPrumZakm->SetExclusive(true);
    TabPrumZakm->Open();
}

// ---- an error ended the run ----

void TFVypoc::Uklid()
{
    if (Timer1)
        Timer1->stop();
    // Each table is closed on its own, so one that fails does not keep the others open.
    for (std::unique_ptr<lhp::Dataset>* t :
         {&PracTab, &TabCisDrev, &TabPloch, &TabSumLHC, &TabVych, &TabMelDr, &TabDuvTO, &TabZalDrev, &TabHolina,
          &TabGenKl, &TabPlocha, &TabDuvTO_N, &TabPHSMelDr, &TabPrumZakm, &TabOblasti, &TabOkresy})
        ZavriTiseji(*t);
    // Failures here are swallowed, so the busy flag and the progress window are still reset.
    try {
        FTRekap().Zavri();
        UvolniAkumulatory();
    } catch (...) {
    }
    HSDrevPrIntVek.reset();
    QuibGlo().VypocetBezi = false;
    PrubehVypoctu().Zavri();
}

// ---- starting a run ----

bool SpustVypocet(const TObdelnikOkna& hlavniOkno, std::unique_ptr<TFVypoc> vypocet)
{
    TFQuibGlo& glo = QuibGlo();
    std::unique_ptr<TFVypoc> vlastni;
    TFVypoc* beh = Bezici();
    // Only when no run is registered: the given run, or a new one, becomes the registered run, and
    // `vlastni` owns it for this call.
    if (!beh) {
        vlastni = vypocet ? std::move(vypocet) : std::make_unique<TFVypoc>();
        beh = vlastni.get();
        Bezici() = beh;
        // The language and the window's place belong to a run that starts;
        // a second start while one is going changes nothing.
        glo.NemeckeTexty = false;
        const lhp::IniFile qmv(SouborVeSlozce(lhp::ProgramFolder(), QStringLiteral("qmv.ini")));
        // Compared in lower case with blanks trimmed, so " Nemecky " selects German.
        if (qmv.ReadString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk"), QString()).toLower().trimmed()
            == QLatin1String("nemecky"))
            glo.NemeckeTexty = true;
        // The progress window goes 20 to the right of the main window's left edge and 10 below its
        // bottom.
        PrubehVypoctu().Umisti(hlavniOkno.Left + 20, hlavniOkno.Top + hlavniOkno.Height + 10);
    }
    // For a run already going, the busy flag makes this return false, and any run passed in is
    // dropped unused.
    const bool uplny = beh->Vypocet();
    // Destroys the run owned by this call; its destructor clears the registration.
    vlastni.reset();
    lhp::UI().ProcessPendingMessages();
    return uplny;
}

void InstalujSpusteniVypoctu(std::function<TObdelnikOkna()> hlavniOkno)
{
    NastavSpustVypocet([hlavniOkno = std::move(hlavniOkno)] {
        // With no function given, the rectangle is all zeros. The run's answer is discarded.
        SpustVypocet(hlavniOkno ? hlavniOkno() : TObdelnikOkna{});
    });
}

bool JeSkupinaNeu(const TPorostniSkupina* psk)
{
    // Null gives false; " neu " gives true.
    return psk && psk->FPSK.trimmed().compare(QLatin1String("Neu"), Qt::CaseInsensitive) == 0;
}

QString VelkaPismenaKromePosledniho(const QString& text)
{
    if (text.isEmpty())
        return text;
    // For example "abc" gives "ABc", and a single character comes back as it was.
    return text.left(text.size() - 1).toUpper() + text.back();
}
