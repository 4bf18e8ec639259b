/*
 * Prints the tables as one printer job. After the busy check and the printer setup dialog, it
 * opens the services' window (`ZobrazHlTisk`), begins the document and runs each table's printer
 * in a fixed order, each on a new page. Every step gets the shared go-on flag `PokracovatTisk` by
 * reference. Once a step clears it, the later steps and page breaks are skipped, and the job is
 * aborted instead of ended.
 */
#include "app/HromadnyTisk.h"

#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/Canvas.h"

#include <functional>
#include <vector>

void TiskVsechSestav(bool detail)
{
    // Without a printer there is nothing to print on.
    lhp::Printer* tiskarna = lhp::CurrentPrinter();
    if (!tiskarna)
        return;
    if (tiskarna->Printing()) {
        lhp::UI().ShowMessage(QString::fromUtf8("Tiskárna je zaneprázdněna !"));
        return;
    }
    if (!lhp::UI().AskPrinterSetup())
        return;

    TTiskoveSluzby& sluzby = TiskoveSluzby();
    bool& pokracovat = PokracovatTisk;
    try {
        // Reset on each run, since a previous run may have left it false.
        pokracovat = true;
        sluzby.ZobrazHlTisk();
        lhp::UI().ProcessPendingMessages();
        tiskarna->SetOrientation(lhp::PageOrientation::Portrait);
        tiskarna->BeginDoc();
        const std::vector<std::function<void()>> kroky = {
            [&] { sluzby.TiskniTab0(pokracovat); },
            [&] { sluzby.TiskniTab1(pokracovat); },
            [&] { sluzby.TiskniTab2(pokracovat); },
            [&] { sluzby.TiskniTab3(detail, pokracovat); },
            [&] { sluzby.TiskniTab4(pokracovat); },
            [&] { sluzby.TiskniTab5(pokracovat); },
            [&] { sluzby.TiskniSestavuTab6(pokracovat); },
            [&] { sluzby.TiskniEtat(false, false, pokracovat); },
        };
        for (size_t i = 0; i < kroky.size(); ++i) {
            if (i > 0 && pokracovat)
                tiskarna->NewPage();
            if (pokracovat)
                kroky[i]();
        }
        if (pokracovat)
            tiskarna->EndDoc();
        else
            tiskarna->Abort();
    } catch (const Exception& e) {
        // Only an open job is aborted; a failure before `BeginDoc` leaves none to abort.
        if (tiskarna->Printing())
            tiskarna->Abort();
        lhp::UI().ShowMessage(e.Message);
    } catch (const std::exception& e) {
        if (tiskarna->Printing())
            tiskarna->Abort();
        lhp::UI().ShowMessage(QString::fromUtf8(e.what()));
    }
    // Reached on every path, errors included.
    sluzby.ZavriHlTisk();
    if (!pokracovat)
        HlaskaDosudNebylVypocet();
}
