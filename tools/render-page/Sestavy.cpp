// Drawing a report: the unit is loaded and computed as the headless
// computation tool does, then the report's opener builds its window, whose
// previewed page is saved, or whose "Tisk" prints the page through the PDF
// printer.
#include "tools/render-page/Sestavy.h"

#include "app/Formulare.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/Startup.h"
#include "platform/UserInteraction.h"
#include "platform/paint/PainterCanvas.h"
#include "tools/render-page/Jednotka.h"
#include "reports/USestCanvas.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

int Chyba(const QString& text)
{
    std::fprintf(stderr, "render-page: %s\n", text.toUtf8().constData());
    return 1;
}

struct TSestava {
    const char* klic;
    std::function<void()> zobraz;          // the opener of the preview
    std::function<void(bool&)> tiskniVse;  // the print-all step, if any
};

const std::vector<TSestava>& Sestavy()
{
    static const std::vector<TSestava> s = {
        {kSCQuib6, ZobrazSestavuTab6, TiskniSestavuTab6},
    };
    return s;
}

bool NactiASpocti(const TVolbySestavy& volby)
{
    return NactiASpoctiJednotku(volby.slozkaDat, volby.vystup);
}

}  // namespace

QStringList KliceSestav()
{
    QStringList k;
    for (const TSestava& s : Sestavy())
        k << QLatin1String(s.klic);
    return k;
}

int KresliSestavu(const QString& klic, const TVolbySestavy& volby)
{
    const TSestava* sestava = nullptr;
    for (const TSestava& s : Sestavy())
        if (klic == QLatin1String(s.klic))
            sestava = &s;
    if (!sestava)
        return Chyba(QStringLiteral("no report %1").arg(klic));
    lhp::InstallUserInteraction(lhp::NewConsoleUserInteraction());
    struct Uklid {
        ~Uklid()
        {
            ZavriVsechnyFormulare();
            lhp::SetPrinter(nullptr);
            lhp::SetPagePictureFactory(nullptr);
        }
    } uklid;
    try {
        lhp::StartupPlatform();
        if (!NactiASpocti(volby))
            return 1;
        InstalujRegistrFormularu();
        lhp::SetPagePictureFactory(std::make_shared<lhp::ImagePagePictureFactory>());
        std::shared_ptr<lhp::PdfPrinter> tiskarna;
        if (!volby.pdf.isEmpty()) {
            tiskarna = std::make_shared<lhp::PdfPrinter>(volby.pdf);
            tiskarna->SetTitle(klic);
            lhp::SetPrinter(tiskarna);
        }
        if (volby.tiskVse) {
            if (!tiskarna)
                return Chyba(QStringLiteral("--print-all prints through --pdf"));
            // As the print-all run: portrait, one document, the step on its page.
            tiskarna->SetOrientation(lhp::PageOrientation::Portrait);
            tiskarna->BeginDoc();
            bool pokracovat = true;
            sestava->tiskniVse(pokracovat);
            if (!pokracovat) {
                tiskarna->Abort();
                return Chyba(QString::fromUtf8("Dosud nebyl proveden výpočet !!!"));
            }
            tiskarna->EndDoc();
            return 0;
        }
        sestava->zobraz();
        TFSestCanvas* f = nullptr;
        for (TFormular* o : OtevreneFormulare())
            if (o->JmenoSestavy() == klic)
                f = dynamic_cast<TFSestCanvas*>(o);
        if (!f)
            return Chyba(QStringLiteral("the report was not opened"));
        const int pocet = int(f->CBStranka.Items.size());
        if (volby.stranka < 1 || volby.stranka > std::max(pocet, 1))
            return Chyba(QStringLiteral("the report has %1 page(s)").arg(std::max(pocet, 1)));
        if (pocet > 0) {
            f->CBStranka.ItemIndex = volby.stranka - 1;
            f->CBStrankaChange();
        }
        if (!volby.png.isEmpty()) {
            const auto* obrazek = dynamic_cast<const lhp::ImagePagePicture*>(f->Image1.get());
            if (!obrazek)
                return Chyba(QStringLiteral("the report was not drawn"));
            if (!obrazek->Image().save(volby.png, "PNG"))
                return Chyba(QStringLiteral("cannot write %1").arg(volby.png));
            return 0;
        }
        // "Tisk" with the page as the range.
        f->CBTiskOd.ItemIndex = volby.stranka - 1;
        f->CBTiskDo.ItemIndex = volby.stranka - 1;
        f->Tiskni();
        return QFileInfo(volby.pdf).isFile() ? 0 : Chyba(QStringLiteral("no PDF written"));
    } catch (const Exception& e) {
        return Chyba(e.Message);
    }
}
