// The report engine: a report window holds a query over one work table, a
// page-header and a page-body painter, and a page table of where every page
// begins. Opening a report runs both painters over the whole query once
// (`Strankuj`); the preview then paints one page at a time on a new page
// picture (`ZobrazStranku`) and `Tiskni` prints a range of pages.
//
// Rules the painters and callers rely on:
// - Painters draw through `OMira`: x in inches (`Px`), y in text rows of
//   Arial 10 (`Ry`); every header calls `OMira.NastavMiru` with Arial 10
//   regular, character set 238, on the canvas it paints on.
// - Running sums grow only while `StrankaSePlni` is true, i.e. while the
//   page table is built; `ZobrazStranku` and `Tiskni` clear it, so no print
//   or preview counts a row twice. Each window keeps its own running
//   records: a window opened earlier never paints a later one's totals.
// - Moving past the last record leaves the cursor on it with Eof set, so a
//   totals-only page (`recfirst` = record count + 1) paints no row.
// - One program-wide guard keeps `ZobrazStranku` from being re-entered; it
//   is released on every exit, also after a painting error.
// - Openers, painters and `Tiskni` let pending messages run, during which
//   the window may be closed (by the user or by the computation command's
//   close-all). A window at work is then only marked closed: its query and
//   scale stay until the running method returns, and the form is freed
//   afterwards. A closed window paginates no further and is never shown.
// - An opener called for a key whose opener is still running returns at
//   once; an opener that fails after creating its window closes it, so the
//   key is free again, and shows the error's message.
#pragma once

#include "app/Formulare.h"
#include "app/Mira.h"
#include "app/ZaznamyVypoctu.h"
#include "platform/Dataset.h"
#include "platform/canvas/Canvas.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// The report keys: at most one window per key is open.
inline constexpr const char* kSCQuib6 = "SCQuib6";
inline constexpr const char* kSCZalDre = "SCZalDre";
inline constexpr const char* kSCZales = "SCZales";
inline constexpr const char* kSCZalesHol = "SCZalesHol";
inline constexpr const char* kSCZalesVyl = "SCZalesVyl";
inline constexpr const char* kSCZalesTez = "SCZalesTez";
inline constexpr std::array<const char*, 6> kSCZales1az6 = {"SCZales1", "SCZales2", "SCZales3",
                                                            "SCZales4", "SCZales5", "SCZales6"};
inline constexpr const char* kSCGenKl = "SCGenKl";
inline constexpr const char* kSCMelDrN = "SCMelDrN";
inline constexpr const char* kSCMelDrP = "SCMelDrP";
inline constexpr const char* kSCDuvTO = "SCDuvTO";
inline constexpr const char* kSCDuvTON = "SCDuvTON";
inline constexpr const char* kSCVych = "SCVych";
inline constexpr const char* kSCRekap = "SCRekap";
inline constexpr const char* kSCRekVych = "SCRekVych";
inline constexpr const char* kSCPloTabLeva = "SCPloTabLeva";
inline constexpr const char* kSCPloTabPrava = "SCPloTabPrava";
inline constexpr const char* kSCPloTabSum = "SCPloTabSum";
inline constexpr const char* kSCPloTabSirka = "SCPloTabSirka";

// Pen widths of the report rules, in inches (0.3, 0.9 and 0.6 mm).
inline constexpr double kPeroTenke = 0.011811023622047244;
inline constexpr double kPeroSilne = 0.03543307086614173;
inline constexpr double kPeroMezisouctu = 0.023622047244094488;
// The page-full row limit of the painters without one of their own.
inline constexpr double kMezStranky = 74;

// One entry of the page table; record numbers count from 1 in query order.
struct TRecStr {
    int cisloStranky = 0;
    int recfirst = 0;     // painting of the page starts here
    int recOutfirst = 0;  // first record whose row is drawn
    int reclast = 0;      // last record of the group that holds recOutlast
    int recOutlast = 0;   // last record whose row is drawn
};

// Painters of a report window: they take the canvas to paint on.
using TSestHlavicka = std::function<void(lhp::Canvas&)>;
using TSestVypis = std::function<void(lhp::Canvas&)>;

// ---- running records of the report types ----
// Table 6: official stocked, non-stocked, other land; actual the same.
using TSoucetTab6 = std::array<double, 6>;
// Afforestation by species: rows all species, conifers, broadleaves;
// columns PlochHol, PlochVyl, PlochTez, PlochCel, ProcPloCel.
using TSoucetZalDre = std::array<std::array<double, 5>, 3>;
struct TRecVych {
    QString Odd, Dil, Por, Psk, Etaz;
    double psk_p = 0, tv_p = 0, pror = 0;
    int naleh = 0, pocet = 0;
};
struct TRecRekap {
    QString Odd, Dil, Por;
    double plocha = 0, zasoba = 0, TV_Zas = 0, TV_Plo = 0, TO_Zas = 0, TO_Plo = 0, pror = 0;
    double zal1 = 0, zal2 = 0, zal3 = 0, zal4 = 0, zal5 = 0, zal6 = 0;
};
// Clears the 13 numbers, keeps the three designations.
void NulujRekap(TRecRekap& r);

// A drop-down list of the window as the logic sees it.
struct TSeznamVolby {
    QStringList Items;
    int ItemIndex = -1;
    QString Text() const { return ItemIndex >= 0 && ItemIndex < Items.size() ? Items[ItemIndex] : QString(); }
};

enum class TTlacitkoStranky { SBFirst, SBPrior, SBNext, SBLast };

class TFSestCanvas : public TFormular {
public:
    TFSestCanvas();
    ~TFSestCanvas() override;

    QString JmenoSestavy() const override { return jmenoSestavy_; }
    void SetJmenoSestavy(const QString& klic) { jmenoSestavy_ = klic; }

    // The start of a page being laid out by a positioned body: its first
    // record is the query's current one on the first page and the one after
    // the previous page's last otherwise. Answers the rows the previous
    // page carried over (0 on the first page) and clears that count.
    int ZacniStranku();

    // The body of a positioned report on `Cv`: while the pages are being
    // laid out (`StrankaSePlni`) it lays out the next one by `strankuj`
    // unless the query is at its end; otherwise `kresli` paints the preview's
    // page, or on the printer the page being printed. Nothing for a closed
    // window, an empty query or no pages.
    void VypisPolohovane(const lhp::Canvas& Cv, const std::function<void()>& strankuj,
                         const std::function<void(size_t)>& kresli);

    // The unit's name, code and validity of the work tables from "Quib.ini"
    // ("Vypoctene LHC", keys `predpona` + "LHC_NAZ", "LHC_KOD", "LHC_OD" and
    // "LHC_DO").
    void NactiVypoctenyCelek(const char* predpona);

    // ---- fields, in the window's order ----
    std::unique_ptr<TOMira> OMira;
    int indexStr = 0;
    int cisloStr = 0;
    int iDetailLine = 0;
    int prvniStranka = 0;
    std::array<double, 21> ppol{};  // 1 to 20: column positions in inches
    std::array<int, 21> wpol{};     // 1 to 20: heading widths in pixels
    lhp::PageOrientation orientation = lhp::PageOrientation::Portrait;
    bool KonecSestavy = false;
    std::vector<TRecStr> AStranky;
    int nStrRecSum = 0;
    double rowHeight = 0;
    int maxRadStr = 0;
    TSestHlavicka SestHlavicka;
    TSestVypis SestVypis;
    bool StrankaSePlni = false;
    QString SkupPolozka;
    TSpecOfArea ptSpecOfArea = soaPlocha;
    QString LHC_Nazev, LHC_Kod, platnost;

    // ---- components ----
    std::unique_ptr<lhp::Dataset> Query1;  // on the work folder's database
    std::unique_ptr<lhp::PagePicture> Image1;
    bool Image1Visible = true;
    TSeznamVolby CBStranka, CBTiskOd, CBTiskDo;
    // The print-range labels and lists (shown by the area tables only).
    bool TiskRozsahVisible = false;

    // ---- running records (each window its own) ----
    TSoucetTab6 SoucetTab6{};
    TSoucetZalDre SoucetZalDre{};
    double SoucetZales = 0;
    TRecVych VychPamet, VychOdd, VychCelkem;
    TRecRekap RekapOdd, RekapCelkem;

    // ---- engine ----
    void Strankuj();
    void HraniceSkupin(const QString& pole);
    void ZobrazStranku();
    void Tiskni();

    // ---- handlers ----
    void BBTiskClick();
    void CBStrankaChange();
    void SBOnClick(TTlacitkoStranky tlacitko);

    // ---- table 6 ----
    void NactiTab6();
    void HlavickaTab6(lhp::Canvas& Cv);
    void VypisTab6(lhp::Canvas& Cv);

    // ---- ameliorating species and felling deviations ----
    // Whether the ameliorating-species pages print the reason line: the
    // state of "Vypisovat důvod" when the window was opened. Pagination and
    // every later painting use this one value, so the preview and the print
    // always agree with the page table.
    bool MelDrDuvod = true;
    void HlavickaMelDr(lhp::Canvas& Cv);
    void VypisMelDr(lhp::Canvas& Cv);
    void HlavickaDuvTO(lhp::Canvas& Cv);
    void VypisDuvTO(lhp::Canvas& Cv);

    // ---- phenotype classes ----
    void HlavickaGenKl(lhp::Canvas& Cv);
    void VypisGenKl(lhp::Canvas& Cv);

    // ---- tending up to 40 years ----
    void HlavickaVychova(lhp::Canvas& Cv);
    void VypisVychova(lhp::Canvas& Cv);

    // What the window does when it is made (lets pending messages run):
    // the scale, the query on the work folder, the page picture.
    void FormCreate();

    // The report's query (closed first when active) on the given lines.
    void OtevriDotaz(const QStringList& sql);
    // The page-table record number of the cursor (Eof: one past the last).
    int CisloZaznamu() const;

private:
    friend class TPraceSestavy;
    void FormClose() override;
    // The canvas of the page picture; a measuring canvas when the program
    // installed no page pictures.
    lhp::Canvas& PlatnoObrazku();
    void Maluj(lhp::Canvas& Cv);

    QString jmenoSestavy_;
    int prace_ = 0;
    std::unique_ptr<lhp::Canvas> nahradniPlatno_;
};

// A report window at work (its method lets pending messages run): closing
// it meanwhile only marks it closed; it is freed when the last guard ends.
class TPraceSestavy {
public:
    explicit TPraceSestavy(TFSestCanvas& f);
    ~TPraceSestavy();
    TPraceSestavy(const TPraceSestavy&) = delete;
    TPraceSestavy& operator=(const TPraceSestavy&) = delete;

private:
    TFSestCanvas& f_;
    TPraceFormulare prace_;
};

// The preview of some window is painting a page now (the program-wide guard).
bool NahledSeKresli();

// The opener pattern. `tabulka`: the work table's file; `klic`: the report
// key; `nacti` sets the report up on the new window (painters, caption,
// query, orientation, running record) and paginates. Then page 1 is shown
// and the window with it. Returns the window, or null when the opener
// stopped (table missing, key open or being opened, window closed while
// opening, an error, whose message is shown).
TFSestCanvas* OtevriSestavu(const QString& tabulka, const QString& klic,
                            const std::function<void(TFSestCanvas&)>& nacti);

// ---- table 6 ----
void ZobrazSestavuTab6();
// The print-all step: prints table 6 on the running job of the program's
// printer, from a window of its own that is never shown and always closed.
// A missing "TABULKA6.DB" clears the go-on flag.
void TiskniSestavuTab6(bool& pokracovat);

// ---- the special reports ----
// Ameliorating species: `prekrocen` lists the exceeded shares, else the
// shares not met.
void ZobrazSestavuMelDr(bool prekrocen);
// Felling deviations: `neumistene` includes the fellings not yet located.
void ZobrazSestavuDuvTO(bool neumistene);
void ZobrazSestavuGenKl();
void ZobrazSestavuVychova();
