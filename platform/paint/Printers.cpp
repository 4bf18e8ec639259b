// The printers on a QPrinter: on paper and to a PDF file.
#include "platform/paint/PainterCanvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>

#include "platform/Exception.h"

namespace lhp {

// The canvas is built on the QPrinter, so text can be measured at the printer's resolution even
// when no document is open.
PainterPrinter::PainterPrinter(std::unique_ptr<QPrinter> printer, bool spool)
    : printer_(std::move(printer))
    , canvas_(*printer_)
    , spool_(spool)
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
    // The orientation cannot change while a document is open.
    if (printing_)
        return;
    printer_->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
}

int PainterPrinter::PageWidth() const
{
    // The width is in device pixels; it covers the printable area unless the printer is set to
    // full page.
    return printer_->width();
}

int PainterPrinter::PageHeight() const
{
    return printer_->height();
}

// What can be known before the device is opened: a file's folder must take
// the file, a printer must exist.
void PainterPrinter::CheckDeviceReady() const
{
    // An empty output file name means the job goes to a real printer.
    const QString file = printer_->outputFileName();
    const bool ready = file.isEmpty() ? printer_->isValid() : QFileInfo(QFileInfo(file).absolutePath()).isWritable();
    if (!ready)
        throw EInOutError(CannotBeginMessage());
}

void PainterPrinter::StartRecordedPage()
{
    pages_.push_back(std::make_unique<QPicture>());
    painter_.begin(pages_.back().get());
}

void PainterPrinter::BeginDoc()
{
    if (printing_)
        return;
    printer_->setDocName(title_);
    if (spool_) {
        // The check runs before any state changes, so a failure leaves the printer not printing.
        CheckDeviceReady();
        pages_.clear();
        StartRecordedPage();
    } else if (!painter_.begin(printer_.get())) {
        throw EInOutError(CannotBeginMessage());
    }
    // Every document starts with the default font, pen and brush, with the pen at the origin,
    // whatever the previous document left.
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
    if (spool_) {
        // The canvas is detached while the painter moves to the new recording, so no drawing
        // reaches an ended painter.
        canvas_.SetPainter(nullptr);
        painter_.end();
        StartRecordedPage();
        canvas_.SetPainter(&painter_);
    } else {
        printer_->newPage();
    }
    ++page_;
}

void PainterPrinter::EndDoc()
{
    if (!printing_)
        return;
    // Without spooling, ending the painter on the device closes the job there.
    canvas_.SetPainter(nullptr);
    painter_.end();
    printing_ = false;
    if (!spool_)
        return;
    // The whole document to the device, page by page as recorded.
    std::vector<std::unique_ptr<QPicture>> pages = std::move(pages_);
    // The member is left empty whatever the moved-from vector holds.
    pages_.clear();
    QPainter device;
    // printing_ is already false, so if the device cannot be opened the recordings are dropped and
    // the error is raised.
    if (!device.begin(printer_.get()))
        throw EInOutError(CannotBeginMessage());
    // Playing a picture scales it from the toolkit's default resolution
    // (a plain picture's) to the device's; the pages are at the device's.
    const QPicture standard;
    // If a plain picture reports 96 and the device 1200, the scale is 0.08, which cancels the
    // factor of 12.5 applied when the picture is played.
    device.scale(qreal(standard.logicalDpiX()) / printer_->logicalDpiX(),
                 qreal(standard.logicalDpiY()) / printer_->logicalDpiY());
    for (size_t i = 0; i < pages.size(); ++i) {
        // A new page comes before every recorded page except the first.
        if (i > 0)
            printer_->newPage();
        device.drawPicture(0, 0, *pages[i]);
    }
    device.end();
}

void PainterPrinter::Abort()
{
    if (!printing_)
        return;
    canvas_.SetPainter(nullptr);
    // A direct job is aborted on the device before its painter ends; a spooled job never opened
    // the device.
    if (!spool_)
        printer_->abort();
    painter_.end();
    pages_.clear();
    printing_ = false;
    DiscardAborted();
}

PaperPrinter::PaperPrinter()
    : PainterPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution), true)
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
    // The explicit resolution replaces the one that high resolution chose.
    printer->setResolution(PdfPrinter::kPpi);
    // With the printable area inside the 0.25 in margins, the page is about 7.77 × 11.19 in, which
    // is about 4661 × 6716 pixels at 600 ppi.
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
    // An aborted document's file is removed, so no partial PDF is left.
    QFile::remove(file_);
}

}  // namespace lhp
