// Drawing a computed table: the unit is loaded and computed as the
// headless computation tool does, then the table's own routines paint it,
// on the print form's page picture or through the PDF printer.
#include "tools/render-page/Tabulky.h"

#include "app/Formulare.h"
#include "app/HromadnyTisk.h"
#include "app/TiskoveSluzby.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/Startup.h"
#include "platform/UserInteraction.h"
#include "platform/paint/PainterCanvas.h"
#include "tools/render-page/Jednotka.h"
#include "reports/UQuib0.h"
#include "reports/Uquib1.h"
#include "reports/SluzbySestav.h"
#include "reports/Uquib2.h"
#include "reports/Uquib3.h"
#include "reports/Uquibet.h"
#include "reports/Uquib4.h"
#include "reports/Uquib5.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <functional>

namespace {

// One drawable table. trida is the class name that NajdiFormular uses to find the print form once
// it is open, tiskni casts that form to its class and presses its print button, and every entry
// sets all four actions.
struct TTabulka {
    const char* nazev;
    const char* trida;  // the print form
    std::function<void()> zobraz;
    std::function<void(TFormular&)> tiskni;  // the "Tisk" button
    std::function<void(bool&)> tiskniVse;   // the print-all step
};

// Table 3's species list (--detail) and the notebook page of tables 2
// and 3 (--page), as the command line asks.
TVolbyTabulky gVolby;

// Builds the three table-7 entries from the two flags, which every lambda captures by value.
TTabulka Tab7(const char* nazev, bool bezRezervaci, bool bezNpr)
{
    return {nazev, "TFQuibEt", [=] { ZobrazEtat(bezRezervaci, bezNpr); },
            [](TFormular& f) { dynamic_cast<TFQuibEt&>(f).TiskClick(); },
            [=](bool& pokracovat) { TiskniEtat(bezRezervaci, bezNpr, pokracovat); }};
}

const std::vector<TTabulka>& Tabulky()
{
    // Built once on the first call: nine entries, in the order NazvyTabulek lists them.
    static const std::vector<TTabulka> t = {
        {"tab0", "TFQuib0", ZobrazTab0, [](TFormular& f) { dynamic_cast<TFQuib0&>(f).BBTiskClick(); }, TiskniTab0},
        {"tab1", "TFQuib1", ZobrazTab1, [](TFormular& f) { dynamic_cast<TFQuib1&>(f).BTiskClick(); }, TiskniTab1},
        {"tab4", "TFQuib4", ZobrazTab4, [](TFormular& f) { dynamic_cast<TFQuib4&>(f).TiskClick(); }, TiskniTab4},
        {"tab5", "TFQuib5", ZobrazTab5, [](TFormular& f) { dynamic_cast<TFQuib5&>(f).BitBtn1Click(); }, TiskniTab5},
        // Table 7 in its three variants: basic, without reserves and first
        // zones, without national nature reserves.
        // Tables 2 and 3: the notebook page --page, shown or printed by
        // "Tisk"; the print-all step prints all of them.
        {"tab2", "TFQuib2", ZobrazTab2,
         [](TFormular& f) {
             auto& t = dynamic_cast<TFQuib2&>(f);
             // gVolby is read when this runs, not when the list is built, so KresliTabulku must
             // assign it first. The 1-based --page becomes the notebook's 0-based PageIndex.
             t.PageIndex = gVolby.stranka - 1;
             t.Button4Click();
         },
         TiskniTab2},
        {"tab3", "TFQuib3", [] { ZobrazTab3(gVolby.detail); },
         [](TFormular& f) {
             // Table 3 works the same way, and its opener and print-all step also read
             // gVolby.detail at call time.
             auto& t = dynamic_cast<TFQuib3&>(f);
             t.PageIndex = gVolby.stranka - 1;
             t.TiskClick();
         },
         [](bool& pokracovat) { TiskniTab3(gVolby.detail, pokracovat); }},
        Tab7("tab7", false, false),
        Tab7("tab7rz", true, false),
        Tab7("tab7npr", false, true),
    };
    return t;
}

// The page picture of a print form: the forms keep it as `Image1`.
const lhp::ImagePagePicture* Obrazek(TFormular& f)
{
    // Only tables 2 and 3 use the page, and only indexes 0 to 3 are accepted; any other index
    // gives null. The remaining forms always return Image1.
    const int stranka = gVolby.stranka - 1;
    if (auto* t2 = dynamic_cast<TFQuib2*>(&f))
        return stranka >= 0 && stranka < 4 ? dynamic_cast<const lhp::ImagePagePicture*>(t2->Obrazek(stranka).get())
                                           : nullptr;
    if (auto* t3 = dynamic_cast<TFQuib3*>(&f)) {
        // The four notebook pages of table 3, so --page 3 gives Image3 and --page 4 gives
        // ImageVyb.
        const lhp::PagePicture* const obrazky[4] = {t3->Image1.get(), t3->Image2.get(), t3->Image3.get(),
                                                    t3->ImageVyb.get()};
        return stranka >= 0 && stranka < 4 ? dynamic_cast<const lhp::ImagePagePicture*>(obrazky[stranka]) : nullptr;
    }
    if (auto* t1 = dynamic_cast<TFQuib1*>(&f))
        return dynamic_cast<const lhp::ImagePagePicture*>(t1->Image1.get());
    if (auto* t0 = dynamic_cast<TFQuib0*>(&f))
        return dynamic_cast<const lhp::ImagePagePicture*>(t0->Image1.get());
    if (auto* t7 = dynamic_cast<TFQuibEt*>(&f))
        return dynamic_cast<const lhp::ImagePagePicture*>(t7->Image1.get());
    if (auto* t4 = dynamic_cast<TFQuib4*>(&f))
        return dynamic_cast<const lhp::ImagePagePicture*>(t4->Image1.get());
    if (auto* t5 = dynamic_cast<TFQuib5*>(&f))
        return dynamic_cast<const lhp::ImagePagePicture*>(t5->Image1.get());
    // Any other form class yields null, which the caller reports as "the table was not drawn".
    return nullptr;
}

}  // namespace

QStringList NazvyTabulek()
{
    QStringList n;
    for (const TTabulka& t : Tabulky())
        n << QLatin1String(t.nazev);
    return n;
}

int KresliTabulku(const QString& nazev, const TVolbyTabulky& volby)
{
    const TTabulka* tabulka = nullptr;
    for (const TTabulka& t : Tabulky())
        if (nazev == QLatin1String(t.nazev))
            tabulka = &t;
    if (!tabulka)
        return ChybaKresleni(QStringLiteral("no table %1").arg(nazev));
    TUklidKresleni uklid;
    // Copied before the try block, so every entry's lambda sees this run's page and detail flag;
    // the copy stays set after the call returns.
    gVolby = volby;
    try {
        if (!PripravKresleni(volby.slozkaDat, volby.vystup))
            return 1;
        // The --png path installs no printer: it opens the table, finds the form by class name and
        // saves its page picture.
        if (!volby.png.isEmpty()) {
            tabulka->zobraz();
            TFormular* f = NajdiFormular(QLatin1String(tabulka->trida));
            const lhp::ImagePagePicture* obrazek = f ? Obrazek(*f) : nullptr;
            if (!obrazek)
                return ChybaKresleni(QStringLiteral("the table was not drawn"));
            if (!obrazek->Image().save(volby.png, "PNG"))
                return ChybaKresleni(QStringLiteral("cannot write %1").arg(volby.png));
            return 0;
        }
        // The --pdf path creates and installs the printer before either print-all or opening the
        // form.
        auto tiskarna = std::make_shared<lhp::PdfPrinter>(volby.pdf);
        lhp::SetPrinter(tiskarna);
        tiskarna->SetTitle(nazev);
        if (volby.tiskVse) {
            return TiskniJakoTiskVse(*tiskarna, tabulka->tiskniVse);
        }
        tabulka->zobraz();
        TFormular* f = NajdiFormular(QLatin1String(tabulka->trida));
        if (!f)
            return ChybaKresleni(QStringLiteral("the table was not drawn"));
        // Presses the form's print button; the run counts as done only if the PDF file then
        // exists.
        tabulka->tiskni(*f);
        return QFileInfo(volby.pdf).isFile() ? 0 : ChybaKresleni(QStringLiteral("no PDF written"));
    } catch (const Exception& e) {
        return ChybaKresleni(e.Message);
    }
}

int TiskniVsechnyTabulky(const TVolbyTabulky& volby)
{
    TUklidKresleni uklid;
    // Declared outside the try block, so the catch can also put back the print services that were
    // in place before.
    std::shared_ptr<TTiskoveSluzby> predtim;
    try {
        if (!PripravKresleni(volby.slozkaDat, volby.vystup))
            return 1;
        // TSluzbySestav serves as the print services only while TiskVsechSestav runs, and the
        // previous services are set back right after it.
        predtim = NastavTiskoveSluzby(std::make_shared<TSluzbySestav>());
        auto tiskarna = std::make_shared<lhp::PdfPrinter>(volby.pdf);
        lhp::SetPrinter(tiskarna);
        tiskarna->SetTitle(QString::fromUtf8("Tisk všech sestav"));
        TiskVsechSestav(false);
        NastavTiskoveSluzby(predtim);
        // An aborted job leaves no file; the run has said why.
        return QFileInfo(volby.pdf).isFile() ? 0 : ChybaKresleni(QStringLiteral("no PDF written"));
    } catch (const Exception& e) {
        NastavTiskoveSluzby(predtim);
        return ChybaKresleni(e.Message);
    }
}
