/*
 * Handles the shared display and print work of the table forms. It paints a form's pictures and
 * then shows or refreshes it, sets the printer font, and sends a table to the printer either as a
 * job of its own or as one step of the print-all run. The display and print routines take the
 * table's painter as a callback, so they own the error handling, the job's begin and end and the
 * printer orientation, while the callers only draw. `TiskniTabulku` sets and reads the shared
 * `PokracovatTisk` flag around the painter, which may clear it.
 */
#include "reports/TiskFormulare.h"

#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"

// Painting comes first; only a successful paint gives the form its caption and shows it, so a
// failed paint never brings up a half-drawn form.
bool ZobrazNamalovanyFormular(TFormular& f, bool novy, const std::function<void()>& kresli)
{
    try {
        kresli();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
        // Only a form made for this call is closed; a form that was already open stays open.
        if (novy)
            f.Close();
        return false;
    }
    f.SetCaption(QuibGlo().VypLHC_NAZ);
    f.Show();
    f.Obnov();
    return true;
}

void PrekresliFormular(TFormular& f, const std::function<void()>& kresli)
{
    try {
        kresli();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
    }
    f.Obnov();
}

void NastavTiskovePismo(lhp::Canvas& canvas)
{
    canvas.font.name = QStringLiteral("Courier New");
    canvas.font.size = 10;
    // Character set 238 is the central European one, needed for the Czech letters.
    canvas.font.charset = 238;
}

void TiskniTabulku(const TVolbyTisku& volby, const std::function<void(lhp::Canvas&)>& kresli)
{
    lhp::Printer* tiskarna = lhp::CurrentPrinter();
    if (!tiskarna)
        return;
    // A job that is already running is left alone and not joined.
    if (tiskarna->Printing()) {
        lhp::UI().ShowMessage(QString::fromUtf8("Tiskárna je zaneprázdněna !"));
        return;
    }
    if (!lhp::UI().AskPrinterSetup())
        return;
    lhp::UI().ShowPrintNotice();
    if (volby.zpracovatZpravy)
        lhp::UI().ProcessPendingMessages();
    // Saved so that the orientation is put back after the job, whether it succeeded or failed.
    const lhp::PageOrientation puvodni = tiskarna->Orientation();
    tiskarna->SetOrientation(volby.orientace);
    // Aborts a job that is still open before showing the error, so a failed paint does not leave a
    // document half sent.
    const auto zprava = [tiskarna](const QString& text) {
        if (tiskarna->Printing())
            tiskarna->Abort();
        lhp::UI().ShowMessage(text);
    };
    try {
        // Set before BeginDoc so that the painter can clear it while it runs; a cleared flag
        // aborts the job instead of ending it.
        if (volby.pokracovatTisk)
            PokracovatTisk = true;
        tiskarna->BeginDoc();
        NastavTiskovePismo(tiskarna->PrinterCanvas());
        kresli(tiskarna->PrinterCanvas());
        if (!volby.pokracovatTisk || PokracovatTisk)
            tiskarna->EndDoc();
        else
            tiskarna->Abort();
    } catch (const Exception& e) {
        zprava(e.Message);
    } catch (const std::exception& e) {
        zprava(QString::fromUtf8(e.what()));
    }
    lhp::UI().ClosePrintNotice();
    tiskarna->SetOrientation(puvodni);
    // Shown only after the notice has closed and the orientation is restored.
    if (volby.pokracovatTisk && !PokracovatTisk)
        HlaskaDosudNebylVypocet();
}

void KrokHromadnehoTisku(bool& pokracovat, const std::function<bool()>& brana, const QString& trida,
                         const std::function<TFormular&()>& vytvor,
                         const std::function<void(TFormular&, lhp::Canvas&)>& kresli)
{
    // Clearing the caller's flag stops all later steps of the print-all run.
    if (!brana()) {
        pokracovat = false;
        return;
    }
    lhp::Printer* tiskarna = lhp::CurrentPrinter();
    // With no printer the step is skipped, but the run goes on.
    if (!tiskarna)
        return;
    TFormular* otevreny = NajdiFormular(trida);
    TFormular& formular = otevreny ? *otevreny : vytvor();
    // The guard outlives the close, so a form closed meanwhile (while the
    // painter let messages run) is freed only after both.
    TPraceFormulare prace(formular);
    // Closes a form made for this step on every exit, also when `kresli` throws. Because it is
    // declared after `prace`, it is destroyed before `prace`.
    struct Uklid {
        TFormular& f;
        bool zavrit;
        ~Uklid()
        {
            if (zavrit)
                f.Close();
        }
    } uklid{formular, otevreny == nullptr};
    lhp::Canvas& platno = tiskarna->PrinterCanvas();
    NastavTiskovePismo(platno);
    // Only paints; beginning the job, ending it and turning the page are left to the print-all
    // run.
    kresli(formular, platno);
}
