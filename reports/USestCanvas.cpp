// The report engine: the window's logic, pagination, group boundaries, the
// preview of one page, printing a range, the handlers and the opener.
#include "reports/USestCanvas.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"
#include "reports/CtiIni.h"

#include <QSet>

namespace {

// Set while a preview is being painted; ZobrazStranku ignores calls that arrive in the meantime.
bool nahledSeKresli = false;

// Keys whose opener is running now.
QSet<QString>& OtevraneKlice()
{
    static QSet<QString> klice;
    return klice;
}

const QString kZaneprazdnena = QString::fromUtf8("Tiskárna je zaneprázdněna !");

void UkazChybu(const QString& text)
{
    lhp::UI().ShowMessage(text, lhp::MessageKind::Error);
}

}  // namespace

bool NahledSeKresli()
{
    return nahledSeKresli;
}

void NulujRekap(TRecRekap& r)
{
    r.plocha = r.zasoba = r.TV_Zas = r.TV_Plo = r.TO_Zas = r.TO_Plo = r.pror = 0;
    r.zal1 = r.zal2 = r.zal3 = r.zal4 = r.zal5 = r.zal6 = 0;
}

TPraceSestavy::TPraceSestavy(TFSestCanvas& f) : f_(f), prace_(f)
{
    // FormClose defers its clean-up while this count is above zero.
    ++f_.prace_;
}

TPraceSestavy::~TPraceSestavy()
{
    --f_.prace_;
}

TFSestCanvas::TFSestCanvas() : TFormular(QStringLiteral("TFSestCanvas")) {}

TFSestCanvas::~TFSestCanvas() = default;

void TFSestCanvas::FormCreate()
{
    lhp::UI().ProcessPendingMessages();
    prvniStranka = 1;
    OMira = std::make_unique<TOMira>();
    SkupPolozka.clear();
    // Query over the working data; reports set its SQL through OtevriDotaz.
    Query1 = lhp::NewQuery(kQuibPracovni);
    // The window's page picture, on which the pages are laid out before one
    // is previewed.
    NovyObrazekStranky(Image1, false);
}

void TFSestCanvas::FormClose()
{
    // A window at work keeps its query and scale until the running method
    // returns; the destructor then lets them go.
    if (prace_ > 0)
        return;
    if (Query1 && Query1->Active())
        Query1->Close();
    lhp::UI().ProcessPendingMessages();
    OMira.reset();
}

// Without a page picture, a recording canvas is used so that pagination can still run; it is made
// once and kept.
lhp::Canvas& TFSestCanvas::PlatnoObrazku()
{
    if (Image1)
        return Image1->PictureCanvas();
    if (!nahradniPlatno_)
        nahradniPlatno_ = std::make_unique<lhp::RecordingCanvas>();
    return *nahradniPlatno_;
}

// Header first, then the listing; both callbacks are optional. Pagination, preview and printing
// all paint through here.
void TFSestCanvas::Maluj(lhp::Canvas& Cv)
{
    if (SestHlavicka)
        SestHlavicka(Cv);
    if (SestVypis)
        SestVypis(Cv);
}

void TFSestCanvas::OtevriDotaz(const QStringList& sql)
{
    // The query is closed before its SQL text is replaced.
    if (Query1->Active())
        Query1->Close();
    Query1->SQL().clear();
    Query1->SQL() << sql;
    Query1->Open();
}

int TFSestCanvas::CisloZaznamu() const
{
    // At Eof one is added, so a page begun after the last record starts one past it; for example,
    // RecNo() 10 at Eof gives 11.
    return Query1->Eof() ? Query1->RecNo() + 1 : Query1->RecNo();
}

// Sets where the newly added page starts its output and returns the count carried over from the
// previous page, then zeroes that count. With no pages, nothing is set and 0 is returned.
int TFSestCanvas::ZacniStranku()
{
    const size_t n = AStranky.size();
    int neseno = 0;
    if (n == 1) {
        AStranky.back().recOutfirst = Query1->RecNo();
    } else if (n > 1) {
        // A later page starts right after the previous page's last output record; for example,
        // recOutlast 40 gives 41.
        AStranky.back().recOutfirst = AStranky[n - 2].recOutlast + 1;
        neseno = nStrRecSum;
    }
    nStrRecSum = 0;
    return neseno;
}

// Common body of a listing callback. While paginating, it lays out further records with `strankuj`
// unless the data is used up; otherwise it draws one page with `kresli`.
void TFSestCanvas::VypisPolohovane(const lhp::Canvas& Cv, const std::function<void()>& strankuj,
                                   const std::function<void(size_t)>& kresli)
{
    if (Closed() || Query1->IsEmpty() || AStranky.empty())
        return;
    if (StrankaSePlni) {
        if (!Query1->Eof())
            strankuj();
        return;
    }
    // The printer counts pages from 1 with cisloStr, the preview from 0 with indexStr; a page out
    // of range draws nothing.
    const size_t p = size_t(Cv.IsPrinter() ? cisloStr - 1 : indexStr);
    if (p < AStranky.size())
        kresli(p);
}

void TFSestCanvas::NactiVypoctenyCelek(const char* predpona)
{
    const lhp::IniFile ini(SouborPracovni(QStringLiteral("Quib.ini")));
    const QString sekce = QStringLiteral("Vypoctene LHC");
    const auto cti = [&](const char* klic) {
        // Keys carry the given prefix; a missing key gives empty text, so a missing validity reads
        // "-".
        return ini.ReadString(sekce, QLatin1String(predpona) + QLatin1String(klic), QString());
    };
    LHC_Nazev = cti("LHC_NAZ");
    LHC_Kod = cti("LHC_KOD");
    platnost = cti("LHC_OD") + QLatin1Char('-') + cti("LHC_DO");
}

// Paginates by painting onto the page picture with StrankaSePlni set. Each pass appends a page and
// notes its first record, until the painter sets KonecSestavy or the window closes.
void TFSestCanvas::Strankuj()
{
    TPraceSestavy prace(*this);
    CBStranka = TSeznamVolby{};
    KonecSestavy = false;
    Image1Visible = false;
    Query1->First();
    AStranky.clear();
    // Empty data gives no pages and empty page lists.
    if (!Query1->Eof()) {
        while (!KonecSestavy && !Closed()) {
            TRecStr zaznam;
            zaznam.cisloStranky = int(AStranky.size()) + 1;
            AStranky.push_back(zaznam);
            StrankaSePlni = true;
            AStranky.back().recfirst = CisloZaznamu();
            Maluj(PlatnoObrazku());
        }
    }
    // Page list "1".."n"; for example, 3 pages give "1", "2" and "3".
    for (size_t i = 1; i <= AStranky.size(); ++i)
        CBStranka.Items << QString::number(i);
    cisloStr = 1;
    // Runs after all pages exist, because it needs each page's first and last output record.
    HraniceSkupin(SkupPolozka);
    if (!CBStranka.Items.isEmpty())
        CBStranka.ItemIndex = 0;
    CBTiskOd = TSeznamVolby{CBStranka.Items, CBStranka.Items.isEmpty() ? -1 : 0};
    // The print range defaults to all pages; with no pages both indexes are -1.
    CBTiskDo = TSeznamVolby{CBStranka.Items, int(CBStranka.Items.size()) - 1};
    Obnov();
}

// Widens each page's record range to whole groups of equal field value. recfirst moves back from
// the first output record while the value repeats, and reclast moves forward from the last one.
// For example, output records 11..20, where record 10 has the same value as record 11, give
// recfirst 10.
void TFSestCanvas::HraniceSkupin(const QString& pole)
{
    Query1->First();
    // Without data, pages or a field name, and also with an unknown field, the bounds stay as the
    // painter set them.
    if (Query1->IsEmpty() || AStranky.empty() || pole.isEmpty())
        return;
    lhp::Field* f = Query1->FindField(pole);
    if (!f)
        return;
    for (TRecStr& s : AStranky) {
        Query1->First();
        // Moving from the first record by recOutfirst-1 reaches record number recOutfirst.
        Query1->MoveBy(s.recOutfirst - 1);
        QVariant v = f->Value();
        s.recfirst = Query1->RecNo();
        for (;;) {
            Query1->Prior();
            const QVariant w = f->Value();
            if (w == v)
                s.recfirst = Query1->RecNo();
            // Stops at the first differing value or at the start of the data.
            if (Query1->Bof() || w != v)
                break;
        }
        Query1->First();
        Query1->MoveBy(s.recOutlast - 1);
        v = f->Value();
        s.reclast = Query1->RecNo();
        for (;;) {
            Query1->Next();
            const QVariant w = f->Value();
            if (w == v)
                s.reclast = Query1->RecNo();
            // Stops at the first differing value or at the end of the data.
            if (Query1->Eof() || w != v)
                break;
        }
    }
}

// Previews page indexStr: the query moves to that page's recfirst, and one paint runs with
// StrankaSePlni clear into a fresh picture in the report's orientation.
void TFSestCanvas::ZobrazStranku()
{
    if (nahledSeKresli)
        return;
    nahledSeKresli = true;
    // Clears the flag on every exit, also when painting throws.
    struct Uvolni {
        ~Uvolni() { nahledSeKresli = false; }
    } uvolni;
    TPraceSestavy prace(*this);
    KonecSestavy = false;
    Query1->First();
    // An index out of range paints from the first record.
    if (!AStranky.empty() && indexStr >= 0 && indexStr < int(AStranky.size()))
        Query1->MoveBy(AStranky[size_t(indexStr)].recfirst - 1);
    NovyObrazekStranky(Image1, orientation == lhp::PageOrientation::Landscape);
    StrankaSePlni = false;
    Maluj(PlatnoObrazku());
    Image1Visible = true;
    Obnov();
}

// Prints pages CBTiskOd..CBTiskDo by running the report from its start. Pages before the range are
// painted onto a scratch canvas so that the query reaches the records of the first printed page.
void TFSestCanvas::Tiskni()
{
    TPraceSestavy prace(*this);
    std::unique_ptr<lhp::PagePicture> bitmapa;
    if (lhp::PagePictureFactory* tovarna = lhp::CurrentPagePictureFactory())
        bitmapa = tovarna->NewPicture(1, 1);
    lhp::RecordingCanvas nahradni;
    // A 1x1 picture, or a recording canvas when there is no picture factory.
    lhp::Canvas& pomocne = bitmapa ? bitmapa->PictureCanvas() : static_cast<lhp::Canvas&>(nahradni);
    StrankaSePlni = false;
    KonecSestavy = false;
    lhp::Printer* tiskarna = lhp::CurrentPrinter();
    if (!tiskarna)
        return;
    if (tiskarna->Printing()) {
        lhp::UI().ShowMessage(kZaneprazdnena);
        return;
    }
    // Combo indexes start at 0 and page numbers at 1; for example, items 2 and 4 print pages 3 to
    // 5.
    const int prvni = CBTiskOd.ItemIndex + 1;
    const int posledni = CBTiskDo.ItemIndex + 1;
    lhp::UI().ShowPrintNotice();
    lhp::UI().ProcessPendingMessages();
    const lhp::PageOrientation puvodni = tiskarna->Orientation();
    tiskarna->SetOrientation(orientation);
    try {
        Query1->First();
        cisloStr = prvniStranka;
        bool tisknuto = false;
        do {
            // A page break comes only after a printed page, so skipped pages leave no blank
            // sheets.
            if (tisknuto)
                tiskarna->NewPage();
            tisknuto = prvni <= cisloStr && cisloStr <= posledni;
            // The job begins at the first page in the range, so a range past the report's end
            // prints nothing.
            if (tisknuto && !tiskarna->Printing())
                tiskarna->BeginDoc();
            Maluj(tisknuto ? tiskarna->PrinterCanvas() : pomocne);
            ++cisloStr;
        } while (!KonecSestavy && cisloStr <= posledni);
        if (tiskarna->Printing())
            tiskarna->EndDoc();
    } catch (const Exception& e) {
        if (tiskarna->Printing())
            tiskarna->Abort();
        UkazChybu(e.Message);
    } catch (const std::exception& e) {
        if (tiskarna->Printing())
            tiskarna->Abort();
        UkazChybu(QString::fromUtf8(e.what()));
    }
    // Restored both after success and after an error.
    tiskarna->SetOrientation(puvodni);
    lhp::UI().ClosePrintNotice();
}

void TFSestCanvas::BBTiskClick()
{
    if (lhp::UI().AskPrinterSetup())
        Tiskni();
}

void TFSestCanvas::CBStrankaChange()
{
    if (AStranky.empty())
        return;
    bool cislo = false;
    // Non-numeric text gives -1, and then nothing is previewed; "3" previews index 2.
    int n = CBStranka.Text().toInt(&cislo);
    if (!cislo)
        n = -1;
    cisloStr = n;
    indexStr = n - 1;
    if (indexStr >= 0)
        ZobrazStranku();
}

// Moves the selection within 0..count-1, then previews it like a typed choice. With no items,
// CBStrankaChange returns at once.
void TFSestCanvas::SBOnClick(TTlacitkoStranky tlacitko)
{
    const int pocet = int(CBStranka.Items.size());
    if (pocet > 0) {
        int& i = CBStranka.ItemIndex;
        switch (tlacitko) {
        case TTlacitkoStranky::SBFirst: i = 0; break;
        case TTlacitkoStranky::SBPrior:
            if (i > 0)
                --i;
            break;
        case TTlacitkoStranky::SBNext:
            if (i < pocet - 1)
                ++i;
            break;
        case TTlacitkoStranky::SBLast: i = pocet - 1; break;
        }
    }
    CBStrankaChange();
}

// Opens the report window for `klic` only once. A missing working table gives the not-computed
// message; a window for the key that is open or still opening gives nullptr silently. After
// `nacti` loads the report, the first page is previewed and the window shown. Returns nullptr when
// the window closed on the way or an error occurred.
TFSestCanvas* OtevriSestavu(const QString& tabulka, const QString& klic,
                            const std::function<void(TFSestCanvas&)>& nacti)
{
    if (!ExistujeSouborPracovni(tabulka)) {
        HlaskaDosudNebylVypocet();
        return nullptr;
    }
    if (ExistujeSestavaCanvas(klic) || OtevraneKlice().contains(klic))
        return nullptr;
    // Marked before the window exists; Uvolni removes the mark on every return.
    OtevraneKlice().insert(klic);
    struct Uvolni {
        QString klic;
        ~Uvolni() { OtevraneKlice().remove(klic); }
    } uvolni{klic};

    TFSestCanvas& f = VytvorFormular<TFSestCanvas>();
    // Keeps the query and scale alive until the function returns, even when `nacti` closes the
    // window.
    TPraceSestavy prace(f);
    try {
        f.FormCreate();
        // Each step can close the window, so it is checked after each one.
        if (f.Closed())
            return nullptr;
        f.SetJmenoSestavy(klic);
        nacti(f);
        if (f.Closed())
            return nullptr;
        f.ZobrazStranku();
        if (f.Closed())
            return nullptr;
        f.Show();
        return &f;
    } catch (const Exception& e) {
        // A failed opening closes the window, shows the message and returns nullptr.
        f.Close();
        UkazChybu(e.Message);
    } catch (const std::exception& e) {
        f.Close();
        UkazChybu(QString::fromUtf8(e.what()));
    }
    return nullptr;
}
