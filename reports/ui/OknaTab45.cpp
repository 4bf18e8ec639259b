/*
 * Registers the window makers for the print forms and grid viewers of tables 4 and 5. TFQuib4 and
 * TFQuib5 get OknoStranky page windows over their Image1. Four viewer classes get a centred grid
 * on the form's Table1 through NastavOknoTridy.
 */
#include "reports/ui/OknaTab45.h"

#include "reports/Uquib4.h"
#include "reports/Uquib4d.h"
#include "reports/Uquib5.h"
#include "reports/ui/MrizkaDatQt.h"
#include "reports/ui/OknoFormulare.h"

namespace {

QWidget* OknoMrizky(TFormular& formular)
{
    // Every class given OknoMrizky must be a TFQuib4D or derive from it; otherwise this reference
    // cast throws std::bad_cast.
    auto& f = dynamic_cast<TFQuib4D&>(formular);
    auto* w = new TMrizkaDatQt(*f.Table1, f.SloupceMrizky());
    VycentrujNaObrazovce(w);
    return w;
}

}  // namespace

void InstalujOknaTab45()
{
    NastavVyrobceOkna(QStringLiteral("TFQuib4"), [](TFormular& formular) {
        auto& f = dynamic_cast<TFQuib4&>(formular);
        return OknoStranky(f, [&f] { return f.Image1.get(); },
                           {{"Tisk", "Tisk", [&f] { f.TiskClick(); }}, {"", "Návrat", [&f] { f.Close(); }}});
    });
    NastavVyrobceOkna(QStringLiteral("TFQuib5"), [](TFormular& formular) {
        auto& f = dynamic_cast<TFQuib5&>(formular);
        return OknoStranky(f, [&f] { return f.Image1.get(); },
                           {{"BitBtn1", "Tisk", [&f] { f.BitBtn1Click(); }}, {"", "Návrat", [&f] { f.Close(); }}});
    });
    for (const char* trida : {"TFQuib4D", "TFQuib5D", "TFQuib6D", "TFTVychod"})
        NastavOknoTridy(QLatin1String(trida), OknoMrizky);
}
