// What a printed table and a Word document show, read back as texts: for
// the tests that compare the outputs' figures.
#pragma once

#include "app/Formulare.h"
#include "platform/office/WordDocument.h"

#include "tests/reports/RecordedPage.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <memory>

namespace lhp::test {

// Every text a print-all step puts on paper, trimmed; the step must not
// stop the run. The printer is taken away and every form closed afterwards.
inline QStringList TextyTisku(const std::function<void(bool&)>& krok)
{
    auto tiskarna = std::make_shared<Tiskarna96>();
    lhp::SetPrinter(tiskarna);
    tiskarna->BeginDoc();
    bool pokracovat = true;
    krok(pokracovat);
    tiskarna->EndDoc();
    EXPECT_TRUE(pokracovat);
    QStringList texty;
    for (const lhp::DrawnItem& i : tiskarna->platno_.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text)
            texty << i.text.trimmed();
    lhp::SetPrinter(nullptr);
    ZavriVsechnyFormulare();
    return texty;
}

// Every cell text of the tables of a Word document, trimmed.
inline QStringList TextyWordu(const QString& soubor)
{
    QStringList texty;
    auto d = lhp::office::WordDocument::Open(soubor);
    if (!d) {
        ADD_FAILURE() << "no document " << soubor.toStdString();
        return texty;
    }
    for (int t = 1; t <= d->Tables().Count(); ++t) {
        const lhp::office::WordTable tab = d->Tables().Item(t);
        for (int r = 1; r <= tab.RowsCount(); ++r)
            for (int c = 1; c <= tab.CellsCount(r); ++c) {
                QString s = tab.Cell(r, c).Text();
                if (s.endsWith(QStringLiteral("\r\x07")))
                    s.chop(2);
                texty << s.trimmed();
            }
    }
    return texty;
}

}  // namespace lhp::test
