// What drawing a table or a report shares: the unit it is drawn over (the
// unit of a data folder, or the bundled demo unit written into a folder,
// loaded and computed as the headless computation tool does), the services
// the forms draw through, and the print-all step.
#pragma once

#include <QString>

#include <functional>

namespace lhp {
class PdfPrinter;
}

// Closes every form and takes the printer and the page pictures away when
// the drawing ends, however it ends.
struct TUklidKresleni {
    TUklidKresleni() = default;
    TUklidKresleni(const TUklidKresleni&) = delete;
    TUklidKresleni& operator=(const TUklidKresleni&) = delete;
    ~TUklidKresleni();
};

// Writes `text` after "render-page: " on standard error; answers 1.
int ChybaKresleni(const QString& text);

// The console service and the start-ups, then the unit of `slozkaDat` (with
// none, the demo unit written into `vystup` or a temporary folder) loaded and
// computed, then the form registry and the page pictures of the screen's
// measure. Says why on standard error and answers false when the unit cannot
// be loaded or computed.
bool PripravKresleni(QString slozkaDat, const QString& vystup);

// As the print-all run prints one step: portrait, one document, the step on
// its page; a step that stops the run aborts the document. Answers the
// tool's exit code.
int TiskniJakoTiskVse(lhp::PdfPrinter& tiskarna, const std::function<void(bool&)>& krok);
