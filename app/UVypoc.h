// The computation run: it walks the loaded forest unit twice and has the
// work tables of every output table written into the work folder.
//
// Rules the callers rely on:
// - One run at a time: the settings' busy flag `VypocetBezi` makes a second
//   start (a menu command processed while the run lets pending messages
//   run) return at once.
// - The order is fixed: preparation (lists, work tables, the first
//   compartment, the texts of the computed unit), phase 1 (recapitulation
//   and stocking accumulator), the step between (recapitulation closed,
//   stocking averages), phase 2 (the accumulators of the statutory tables
//   and the per-compartment tables), the finish (authority and region
//   tables, "DatetimeName", the final writers with table 1 last, the office
//   outputs, the computed-unit keys of "Quib.ini").
// - Each phase reads every compartment of the unit's list and ends with
//   "done := KonecOddeleni; nactiOddeleni", so one more load follows the
//   last compartment. The gauge counts the compartments of the current
//   phase; the diagnostic compartment list only keeps the stands of the
//   compartments it does not name from being processed.
// - The abort flag (`PrerusitVypocet`, set by "Zruš" of the progress window)
//   is read between stands and sub-compartments, between compartments in
//   phase 2 and at the office outputs. An aborted run still reads the rest
//   of the unit in phase 1, skips phase 2, creates and closes every table,
//   writes "DatetimeName" and the chosen RTF reports, and writes no key that
//   names the computed unit.
// - At its start every run removes the keys of "Quib.ini" that name the
//   computed unit (the groups "A1_" ... "VYCH_", "A1_TypDat", the
//   "A1_LES_..." texts, "Vyberny_Les"); only a complete run writes them
//   again. The options recorded there ("Etat_...", [Sestavy] "jazyk",
//   [Program]) are kept until a complete run rewrites them. So the views
//   never take the partly filled tables of an aborted or failed run for a
//   computed unit.
// - A write of "Quib.ini" that fails (that removal, "DatetimeName", the
//   keys at the end) fails the run with "Nelze zapsat do souboru " and the
//   file; a "Quib.ini" that is there but cannot be read, which no write
//   replaces, with "Nelze přečíst soubor " and the file. The removal comes
//   before any work table is touched, so a run that cannot make it leaves
//   the work folder as it was.
// - A work table whose old files cannot all be removed (an index that
//   cannot be deleted) fails the run with "Soubor ... nelze odstranit"
//   before its new table is written, so that no old index is left beside a
//   new table.
// - Whether a run is complete is the run's own answer (`Vypocet`,
//   `SpustVypocet`), never a key of "Quib.ini", which an earlier run may
//   have left.
// - An exception escaping the run (a store, a table) is caught at its top:
//   the tables are closed, the progress window is closed, the busy flag is
//   cleared, the exception's message is shown, and no computed-unit key is
//   written.
// - The writers and rules of the statutory and special tables are the
//   virtual steps below; each is called at its place in the run and does
//   nothing until its table is built.
// - A stand group "Neu" (`JeSkupinaNeu`) counts in none of the statutory
//   tables, area tables, tending, ameliorating-species or recapitulation
//   tables; the felling-deviation, afforestation and phenotype tables list
//   it.
// - The diagnostic outputs "CasVyp.txt" and "PROBPROC.DB" are written only
//   when the folder "prumzakm" exists in the program folder.
#pragma once

#include "app/SeznamyVypoctu.h"
#include "app/THSDrevPrIntVek.h"
#include "app/UPlochTab.h"
#include "app/TSeznPlo.h"
#include "app/ZaznamyVypoctu.h"

#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;
class TLesniCelek;
class TOddeleni;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;
struct TStavPravidel;

namespace lhp {
class Dataset;
}

// A window's rectangle on the screen.
struct TObdelnikOkna {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TFVypoc : public TSeznamyVypoctu {
public:
    TFVypoc();
    virtual ~TFVypoc();
    TFVypoc(const TFVypoc&) = delete;
    TFVypoc& operator=(const TFVypoc&) = delete;

    // The run. Reports to the user by messages and the progress window.
    // True only when this run went to its end, not aborted, and recorded
    // the computed unit; false after an error, an abort, or a start while a
    // run is going.
    bool Vypocet();
    // Copies the compartment count into the gauge and repaints the window;
    // the run's timer calls it every 2,000 ms while it runs.
    void Timer1Timer();

    // ---- fields ----
    std::unique_ptr<lhp::Dataset> PracTab;     // tables 1 to 4
    std::unique_ptr<lhp::Dataset> TabCisDrev;  // "Cis_drev.DB" of the code lists, phase 2
    // Moves TabCisDrev to the row of a species abbreviation, the key found
    // whether the list stores it padded with blanks or not; false when the
    // list is not open or has no such row.
    bool NaDrevinuVCiselniku(const QString& zkratka);
    std::unique_ptr<lhp::Dataset> TabPloch, TabSumLHC, TabVych, TabMelDr, TabDuvTO, TabZalDrev, TabHolina, TabGenKl,
        TabPlocha, TabDuvTO_N;
    std::unique_ptr<lhp::Dataset> TabPHSMelDr;  // "MEL_DREV.DB" of the management sets
    std::unique_ptr<lhp::Dataset> TabPrumZakm;  // "PROBPROC.DB" of the diagnostic folder, phase 2
    std::unique_ptr<lhp::Dataset> TabOblasti, TabOkresy;
    int CisRec = 0;                   // compartments counted in the current phase
    TSeznPlo Okresy, LesOblasti;      // areas by forest authority and by natural forest region
    std::unique_ptr<THSDrevPrIntVek> HSDrevPrIntVek;  // the stocking accumulator
    TPTKodPorostu KodPorostu;  // the stand the run is at in phase 2
    int32_t PomKodOdd = 0;
    TSumTab5 SumTab;
    // The area tables: the stand line groups and sums of the compartment in
    // progress, the unit's sums, the underline switch of the compartment's
    // lines (0 for the first compartment, then alternating), the cache of
    // territory names and the counters of the summary's total lines.
    std::unique_ptr<TPTOddeleni> DetOddeleni;
    std::unique_ptr<TPTSumar> SumarOdd, SumarLHC;
    int32_t Podtrz = 0;
    UPlochTab::TSeznamKatastru SeznamKatastru;
    // The run's cache of owner names by owner code and kind.
    QHash<QPair<QString, int32_t>, QString> NazvyVlastniku;
    int32_t PocVlast = 0, PocKat = 0;
    bool JeSumKat = false, JeSumVl = false;
    // The accumulators of tables 1 to 4 and the harvest indicators, made by
    // `ZalozAkumulatory`; the table-1 writer frees the category list, the
    // others go with `UvolniAkumulatory`, the etat groups stay.
    TZaznEtat ZaznEtat{};
    std::unique_ptr<TSeznamKategorii> SeznamKategorii;
    std::unique_ptr<TSumTab2> SumTab2;
    TSezKatU SezKatU;
    std::unique_ptr<TUdaje> Udaje;
    TZkratkyDrevin ZkratkyDrevin;
    double DelkaPlanu = 10;  // years of the plan's validity, for the normal cutting areas
    int PocetOddeleni = 0;   // compartments in the unit's list

    // The clock of the time stamps (tests set it).
    std::function<QDateTime()> Ted = &QDateTime::currentDateTime;

    // ---- the steps of the table writers and rules ----
    // Each does nothing until its table is built; the bodies live with the
    // writers (UVypocPravidla.cpp: classification and accumulators;
    // UVypocTabulka1.cpp: table 1 and the harvest indicators;
    // UVypocTabulky.cpp: tables 2 to 4; UVypocPlochy.cpp: area tables and
    // tables 5 and 6; UVypocSestavy.cpp: the special report tables).
    // The accumulators of the statutory tables: made at the start, freed at
    // the end.
    virtual void ZalozAkumulatory();
    virtual void UvolniAkumulatory();
    // Phase 1: the stand's category and category group, the derived-etat
    // flags of a stand group and (with `OdvozTezzHS`) of a storey, and the
    // record of a species row into the stocking accumulator.
    virtual void KategoriePorostuFaze1(TPorost* porost);
    virtual void OdvozenyEtatSkupinyFaze1(TPorostniSkupina* skupina);
    virtual void OdvozenyEtatEtazeFaze1(TEtaz* etaz);
    virtual void ZaznamDoHS(TDrevina* drevina);
    // Phase 2: every sum of the stand, its stand groups, storeys, species
    // and afforestation rows, its non-stocked and other land.
    virtual void PravidlaPorostuFaze2(TPorost* porost);

    // Created at the start of the run, in this order.
    virtual void ZalozTabVychova();
    virtual void ZalozPlochovouTabulku();
    virtual void ZalozTabMelDr();
    virtual void ZalozTabDuvTO();
    virtual void ZalozTabZalesneni();
    virtual void ZalozTabGenKl();
    // After each compartment of phase 2, in this order.
    virtual void NaplnPlochovouTabulku();
    virtual void PripoctiZasobyOddeleni();
    virtual void PripoctiKatastryOddeleni();
    virtual void NaplnTabVychova();
    virtual void NaplnTabMelDr();
    virtual void NaplnTabDuvTO();
    virtual void NaplnTabZalesneni();
    virtual void NaplnTabGenKl();
    // At the finish, in this order, table 1 last.
    virtual void UlozTabulku2();
    virtual void UlozTabulku3();
    virtual void UlozTabulku4();
    virtual void UlozTabulku5();
    virtual void UlozTabulku6();
    virtual void ZalozSumarPlochoveTabulky();
    // One line of "TABPLOSU.DB" for element `index` of the entry, or none.
    void NaplnSumarPlochoveTabulky(const TPTSoucty& soucty, int index, lhp::Dataset& tab);
    virtual void ZavriTabVychova();
    virtual void IndexujTabMelDr();
    virtual void IndexujTabDuvTO();
    virtual void ProcentaTabZalesneni();
    virtual void ZavriTabGenKl();
    virtual void UlozTabulku1AEtat();

private:
    bool Proved();  // true: complete
    void Priprava();
    void Faze1();
    void Faze1Porost(int d, int p, TPorost* porost);
    void MeziFazemi();
    void Faze2();
    bool Dokonceni();  // true: not aborted, the computed unit recorded
    void ZapisVypocteneLHC();
    void Uklid();

    bool ZpracovatOddeleni(TOddeleni* odd) const;
    void ZalozProbProc();
    void PridejCasVyp(const QString& radek, bool novy);
    // "TabOkresy.DB" or "TabOblasti.DB" from the sorted list; the names of
    // items from `od` in groups of four into the texts.
    void UlozPlochy(TSeznPlo& seznam, const QString& tabulka, std::unique_ptr<lhp::Dataset>& tab,
                    const std::vector<QString*>& texty);

    // ---- the rules of the accumulators (UVypocPravidla.cpp) ----
    // A storey as the second walk classified it.
    struct TEtazVypoctu {
        TEtaz* etaz = nullptr;
        TEtKat trida = HospL;   // etat group
        bool odvozeny = true;   // counts into the derived etat
        int u = 100, o = 0;     // rotation (100 for a wrong one) and regeneration period
        int trida17 = 1;        // age class 1..17
        int d20 = 0;            // age decade, at most 20
        int stredniVek = 0;     // the decade's mid-age
        int mytniStupen = 0;    // the decade from which the storey is mature
        TZaznam4* zaznam4 = nullptr;  // its row of table 4 (none in selection forest)
    };
    TStavPravidel& StavPravidel();
    // The species row's code in the code list (`GetDR_KOD`); each stored
    // abbreviation is looked up once a run, a failed look-up (-1, perhaps
    // with its message) every time.
    int KodZCiselniku(TDrevina* drevina);
    void TridaPorostu(TPorost* porost, bool faze2);
    void TridaSkupiny(TPorostniSkupina* psk, bool faze1);
    void PravidlaSkupiny(TPorost* porost, TPorostniSkupina* psk);
    // The etat group and, in protective forest, the protection sub-groups.
    std::vector<TEtKat> SkupinyEtatu(TEtKat etKat, bool sNpr) const;
    void PravidlaEtaze(TPorostniSkupina* psk, TEtaz* etaz);
    // The species group row of table 3; -1 for a group beyond the table,
    // -2 for a species the code list does not know (both reported once).
    int RadekSLHP(TDrevina* drevina, int kod, QString& popis);
    void PravidlaDreviny(TPorostniSkupina* psk, const TEtazVypoctu& et, TDrevina* drevina);
    void PravidlaVychovy(TPorostniSkupina* psk, TEtaz* etaz);
    void ZapisProbProc(TPorostniSkupina* psk, const TEtazVypoctu& et, TDrevina* drevina, int kod,
                       const QString& skupinaDreviny, double zakmEt, double obnova, double vychVEt);
    std::shared_ptr<TStavPravidel> stavPravidel_;

    // ---- the special report tables (UVypocSestavy.cpp) ----
    // The texts of the computed unit that every special table repeats.
    struct TTextySestav {
        QString kod, nazev, platnost;
    };
    TTextySestav TextySestav() const;
    TOddeleni* OddeleniSestav() const;
    // Closes the table and adds its primary index; a key that two rows
    // share is told to the user and leaves the table without the index.
    void IndexujSestavu(std::unique_ptr<lhp::Dataset>& tab, const QString& soubor, const QString& index,
                        const QString& pole);
    // The abbreviation in the report language, the numeric code and the
    // conifer mark of an afforestation species.
    void ZkratkaZalesneni(const QString& zalDr, QString& zkratka, int& kod, bool& jehl);
    QStringList nahlaseneDrevinyZalesneni_;  // species named as missing from the code list

    TLesniCelek* lc_ = nullptr;
    QString slozkaLadeni_;  // the folder "prumzakm"; empty when missing
    std::unique_ptr<QTimer> Timer1;
};

// Starts a run: the language of the outputs from "qmv.ini", the progress
// window placed below the main window, the run, then pending messages.
// With a run object given it is used (once), otherwise a new `TFVypoc`
// is made; a run already going is used instead of either. The answer is
// the run's (`TFVypoc::Vypocet`).
bool SpustVypocet(const TObdelnikOkna& hlavniOkno, std::unique_ptr<TFVypoc> vypocet = nullptr);
// Installs the run as the starter of the main menu's computation command,
// with the main window's rectangle asked at each start.
void InstalujSpusteniVypoctu(std::function<TObdelnikOkna()> hlavniOkno);

// The text in upper case but its last character, which keeps its case.
QString VelkaPismenaKromePosledniho(const QString& text);

// Whether the stand group is one marked "Neu", which the run leaves out of
// tables 1 to 6, the area tables, tending, the ameliorating species and the
// recapitulation. The designation's writer stores it in lower case and a
// store may keep it padded, so letter case and surrounding blanks do not
// count.
bool JeSkupinaNeu(const TPorostniSkupina* psk);
