// The viewers of the special-report work tables: a window of tabbed pages,
// each page a grid over one dataset, editable in place, without a
// navigator.
//
// Rules the callers rely on:
// - A viewer opens the datasets it shows in `FormCreate` (its opener calls
//   it right after making the form) and closes them when it closes; an
//   error while opening is shown with its own message by the opener, which
//   then closes the viewer again.
// - The caption is the design caption, " - " and the computed unit's name
//   as the last gate or computation left it, set anew (never appended)
//   each time the viewer is opened.
// - A page without listed columns shows every column of its dataset, in
//   the table's order.
#pragma once

#include "app/Formulare.h"
#include "reports/MrizkaDat.h"

#include <vector>

class TProhlizecZalozek : public TFormular {
public:
    struct TStranka {
        QString Nazev;
        lhp::Dataset* Data = nullptr;  // not owned
        std::vector<TSloupecDat> Sloupce;
    };

    TProhlizecZalozek(const QString& trida, const char* titulek);

    // Opens what the pages show.
    virtual void FormCreate() = 0;

    // The design caption.
    const QString& Titulek() const { return titulek_; }
    // Caption := design caption + " - " + the computed unit's name.
    void NastavTitulek();

    // The columns a page shows (every column of its open dataset when
    // none are listed).
    static std::vector<TSloupecDat> SloupceStranky(const TStranka& stranka);

    std::vector<TStranka> Stranky;
    int AktivniStranka = 0;

private:
    QString titulek_;
};

// Points a table at the work folder under its file name and opens it.
void OtevriVPracovnim(lhp::Dataset& tabulka, const QString& jmeno, bool vyhradne);
// Points a query at the work folder and opens it.
void OtevriDotazVPracovnim(lhp::Dataset& dotaz);
