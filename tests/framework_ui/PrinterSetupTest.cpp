// The printer set-up dialog of the on-screen service, answered OK or Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QTimer>

#include "framework/ui/QtUserInteraction.h"
#include "platform/paint/PainterCanvas.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

// Answers the printer set-up dialog with Cancel and then OK, using a PDF printer writing to a
// temporary file.
TEST(PrinterSetup, DialogOnTheProgramsPrinterAnswersOkOrCancel)
{
    lhp::test::TempDir dir;
    auto previous = lhp::InstallUserInteraction(std::make_shared<QtUserInteraction>());
    // Also clears the program's printer, so later tests do not see the PDF printer.
    lhp::test::AtScopeExit restore([&previous] {
        lhp::InstallUserInteraction(previous);
        lhp::SetPrinter(nullptr);
    });
    const QString file = dir.File(QStringLiteral("tisk.pdf"));
    auto printer = std::make_shared<lhp::PdfPrinter>(file);
    lhp::SetPrinter(printer);

    for (bool ok : {false, true}) {
        bool shown = false;
        // Runs inside the dialog's loop and accepts or rejects each visible print dialog, noting
        // that one was shown.
        QTimer::singleShot(0, [ok, &shown] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) {
                    shown = true;
                    ok ? d->accept() : d->reject();
                }
        });
        // AskPrinterSetup is expected to return whether the dialog was accepted.
        EXPECT_EQ(lhp::UI().AskPrinterSetup(), ok);
        EXPECT_TRUE(shown) << ok;
        // The dialog prints nothing itself.
        EXPECT_FALSE(printer->Printing());
        // No PDF file appears, so the dialog alone starts no print job.
        EXPECT_FALSE(QFile::exists(file));
    }
}
