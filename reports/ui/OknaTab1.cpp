/*
 * Registers the two windows of table 1. The print form gets a page window with "Tisk" and "Návrat"
 * buttons, and the grid viewer gets a navigator grid over its query, centred on the screen.
 */
#include "reports/ui/OknaTab1.h"

#include "reports/Uquib1.h"
#include "reports/Uquib1d.h"
#include "reports/ui/MrizkaDatQt.h"
#include "reports/ui/OknoFormulare.h"

namespace {

std::unique_ptr<TOknoFormulare> OknoTab1(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib1&>(formular);
    // The picture is fetched through a function each time, so a repaint that replaces Image1 still
    // shows.
    return OknoStranky(f, [&f] { return f.Image1.get(); },
                       {{"BTisk", "Tisk", [&f] { f.BTiskClick(); }}, {"BitBtn1", "Návrat", [&f] { f.Close(); }}});
}

QWidget* OknoTab1D(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib1D&>(formular);
    auto* w = new TMrizkaDatQt(*f.Query1, TFQuib1D::Sloupce());
    VycentrujNaObrazovce(w);
    return w;
}

}  // namespace

void InstalujOknaTab1()
{
    // The print form is registered as a window object; the grid viewer only needs a widget.
    NastavVyrobceOkna(QStringLiteral("TFQuib1"), OknoTab1);
    NastavOknoTridy(QStringLiteral("TFQuib1D"), OknoTab1D);
}
