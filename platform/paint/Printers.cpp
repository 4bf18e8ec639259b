// The printers on a QPrinter: on paper and to a PDF file.
#include "platform/paint/PainterCanvas.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>

#include "platform/Exception.h"

namespace lhp {

PainterPrinter::PainterPrinter(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer))
    , canvas_(*printer_)
{
    canvas_.SetPrinterCanvas(true);
}

PainterPrinter::~PainterPrinter()
{
    // A document still open when the printer goes is not completed.
    if (printing_)
        Abort();
}

PageOrientation PainterPrinter::Orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                          : PageOrientation::Portrait;
}

void PainterPrinter::SetOrientation(PageOrientation orientation)
{
    if (printing_)
        return;
    printer_->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
}

int PainterPrinter::PageWidth() const
{
    return printer_->width();
}

int PainterPrinter::PageHeight() const
{
    return printer_->height();
}

void PainterPrinter::BeginDoc()
{
    if (printing_)
        return;
    printer_->setDocName(title_);
    if (!painter_.begin(printer_.get()))
        throw EInOutError(CannotBeginMessage());
    canvas_.font = CanvasFont{};
    canvas_.pen = CanvasPen{};
    canvas_.brush = CanvasBrush{};
    canvas_.MoveTo(0, 0);
    canvas_.SetPainter(&painter_);
    printing_ = true;
    page_ = 1;
}

void PainterPrinter::NewPage()
{
    if (!printing_)
        return;
    printer_->newPage();
    ++page_;
}

void PainterPrinter::EndDoc()
{
    if (!printing_)
        return;
    canvas_.SetPainter(nullptr);
    painter_.end();
    printing_ = false;
}

void PainterPrinter::Abort()
{
    if (!printing_)
        return;
    canvas_.SetPainter(nullptr);
    printer_->abort();
    painter_.end();
    printing_ = false;
    DiscardAborted();
}

PaperPrinter::PaperPrinter()
    : PainterPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

QString PaperPrinter::CannotBeginMessage() const
{
    return QStringLiteral("Tisk na tiskárnu \"%1\" nelze zahájit.").arg(Device().printerName());
}

namespace {

std::unique_ptr<QPrinter> NewPdfPrinter(const QString& file)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setResolution(PdfPrinter::kPpi);
    printer->setFullPage(false);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    return printer;
}

}  // namespace

PdfPrinter::PdfPrinter(const QString& file)
    : PainterPrinter(NewPdfPrinter(file))
    , file_(file)
{
}

QString PdfPrinter::CannotBeginMessage() const
{
    return QStringLiteral("Soubor \"%1\" nelze vytvořit.").arg(QDir::toNativeSeparators(file_));
}

void PdfPrinter::DiscardAborted()
{
    QFile::remove(file_);
}

}  // namespace lhp
