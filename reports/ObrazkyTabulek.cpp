/*
 * Sizes page pictures from the form's font on a fixed 96 ppi screen, and gives each freshly made
 * picture that bold Courier New font.
 */
#include "reports/ObrazkyTabulek.h"

#include "platform/canvas/Canvas.h"

#include <cmath>

namespace {

constexpr int kObrazovkaPpi = 96;
constexpr int kVelikostPisma = 10;

}  // namespace

TPismoFormulare PismoFormulare()
{
    // 10 points at 96 ppi: 10 × 96 / 72 = 13.33, rounded to 13 pixels.
    return {kObrazovkaPpi, int(std::nearbyint(kVelikostPisma * kObrazovkaPpi / 72.0))};
}

void PripravObrazekTabulky(std::unique_ptr<lhp::PagePicture>& obrazek, int sirka, int vyska)
{
    // Reset first, so a missing factory or a failed `NewPicture` leaves null rather than the
    // previous picture.
    obrazek.reset();
    if (lhp::PagePictureFactory* tovarna = lhp::CurrentPagePictureFactory())
        obrazek = tovarna->NewPicture(sirka, vyska);
    if (!obrazek)
        return;
    lhp::CanvasFont& pismo = obrazek->PictureCanvas().font;
    pismo.name = QStringLiteral("Courier New");
    pismo.size = kVelikostPisma;
    pismo.bold = true;
    pismo.charset = 238;
}
