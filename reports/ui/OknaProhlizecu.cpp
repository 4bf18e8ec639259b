/*
 * Builds one window maker shared by the special-report viewers. It turns a TProhlizecZalozek form
 * into a notebook with one grid per page, each grid over its page's dataset with that page's
 * columns. Column widths are capped, and the page the form names is selected when the window
 * opens.
 */
#include "reports/ui/OknaProhlizecu.h"

#include "reports/ProhlizecZalozek.h"
#include "reports/ui/OknoFormulare.h"

#include <QHeaderView>
#include <algorithm>
#include <QTabWidget>
#include <QTableView>

namespace {

QWidget* OknoProhlizece(TFormular& formular)
{
    // The form must be a TProhlizecZalozek; dynamic_cast on a reference throws for any other form.
    auto& f = dynamic_cast<TProhlizecZalozek&>(formular);
    auto* w = new QTabWidget;
    w->setObjectName(QStringLiteral("TabbedNotebook1"));
    w->setUsesScrollButtons(false);
    for (const TProhlizecZalozek::TStranka& s : f.Stranky) {
        auto* tabulka = new QTableView(w);
        // A page without data gets an empty table.
        if (s.Data) {
            auto* model = new TMrizkaDat(*s.Data, TProhlizecZalozek::SloupceStranky(s), tabulka);
            tabulka->setModel(model);
            const int znak = tabulka->fontMetrics().averageCharWidth();
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->Sloupec(c).DisplayWidth > 0)
                    tabulka->setColumnWidth(c, std::min(model->Sloupec(c).DisplayWidth, 40) * znak + 8);
        }
        tabulka->verticalHeader()->setDefaultSectionSize(tabulka->fontMetrics().height() + 4);
        w->addTab(tabulka, s.Nazev);
    }
    w->setCurrentIndex(f.AktivniStranka);
    w->resize(900, 500);
    return w;
}

}  // namespace

void InstalujOknaProhlizecu()
{
    // All five viewer classes use the same maker.
    for (const char* trida : {"TFMelDrevD", "TFDuvTez", "TFDuvTez_N", "TFHolina", "TFGenKlas"})
        NastavOknoTridy(QLatin1String(trida), OknoProhlizece);
}
