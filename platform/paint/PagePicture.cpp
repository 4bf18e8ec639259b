// Page pictures on a QImage at a fixed resolution, and their factory.
#include "platform/paint/PainterCanvas.h"

#include <cmath>

namespace lhp {

ImagePagePicture::ImagePagePicture(int width, int height, int ppi)
    : image_(width, height, QImage::Format_RGB32)
    , canvas_(image_)
{
    // Dots per metre, so that the picture's logical DPI is `ppi` on any
    // screen (96 ppi: 3780).
    const int dotsPerMetre = static_cast<int>(std::lround(ppi / 0.0254));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);
    image_.fill(Qt::white);
    canvas_.font.name = QStringLiteral("Courier New");
    canvas_.font.size = 10;
    painter_.begin(&image_);
    canvas_.SetPainter(&painter_);
}

std::unique_ptr<PagePicture> ImagePagePictureFactory::NewPicture(int width, int height)
{
    return std::make_unique<ImagePagePicture>(width, height, ppi_);
}

}  // namespace lhp
