// Outputs checked as a user sees them: LibreOffice converts a written
// document, workbook or RTF file to PDF
// (soffice --headless --convert-to pdf --outdir DIR FILE...).
//
// Each conversion writes into a scratch folder of its own; the conversions of
// one test process run one at a time and share one LibreOffice user profile
// (two conversions at once on one profile refuse each other). Where soffice
// is not installed the check is skipped, except under CI=true, where a
// missing soffice fails the test.
//
// A run that crashed (ended by a signal, exited with a signal's code 129 to
// 192, or printed "Fatal exception: Signal") and left a file unconverted is
// run again, all its files, on a new profile (a crash may break the profile),
// up to 3 runs in all; a failure then gives every run's output. Any other run
// counts as it ended: one that exits on its own without the file, or that
// does not finish in time, fails at once.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace lhp::test {

// True when soffice can be run. False otherwise, and then under CI=true the
// running test fails.
bool LibreOfficeAvailable();

// Converts `file` to PDF in a new folder below `scratch`. Success when a PDF
// came out and, where poppler-utils' pdfinfo is installed, it has at least
// one page. `pageSizes` (when given) receives each page's size in points as
// pdfinfo gives it ("595.276 x 841.89"); it stays empty without pdfinfo.
::testing::AssertionResult ConvertsToPdf(const QString& file, const QString& scratch,
                                         QStringList* pageSizes = nullptr);

// Converts the files in one LibreOffice run (much faster than one run per
// file) into a new folder below `scratch`: the result for each file, as
// ConvertsToPdf gives it, in the order given. The files' names must differ
// without their folders and extensions.
std::vector<::testing::AssertionResult> ConvertAllToPdf(const QStringList& files, const QString& scratch,
                                                        std::vector<QStringList>* pageSizes = nullptr);

// ConvertAllToPdf, as one result: success when every file converted, else
// the failures, each naming its file.
::testing::AssertionResult AllConvertToPdf(const QStringList& files, const QString& scratch);

// The text (`pdftotext -layout`) of the PDF that the last conversion below
// `scratch` made of `file`; empty when there is none or poppler-utils'
// pdftotext is not installed.
QString PdfText(const QString& file, const QString& scratch);

// Converts `file` by LibreOffice into `format` ("xlsx") in a new folder below
// `scratch`; the converted file's path, or empty when none came out.
// `output` (when given) receives how soffice ended and what it printed.
QString ConvertByLibreOffice(const QString& file, const QString& scratch, const QString& format,
                             QString* output = nullptr);

}  // namespace lhp::test

// Skips the rest of the test where LibreOffice is not installed (see above).
#define LHP_SKIP_WITHOUT_LIBREOFFICE()                        \
    if (!::lhp::test::LibreOfficeAvailable())                 \
    GTEST_SKIP() << "soffice is not installed"
