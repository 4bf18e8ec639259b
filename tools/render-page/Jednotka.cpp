/*
 * Sets up the unit the render tool draws over, prints one step the way the print-all run does, and
 * takes the drawing's global services away at the end. PripravKresleni writes the demo when no
 * data folder is given and keeps its root in gKorenUkazky. The TUklidKresleni destructor passes
 * that root to a TBehVUkazce, so what the drawing wrote becomes part of the demo.
 */
#include "tools/render-page/Jednotka.h"

#include "app/Formulare.h"
#include "app/VypocetCelku.h"
#include "forest_base/Startup.h"
#include "forest_unit/Startup.h"
#include "framework/Startup.h"
#include "model/Startup.h"
#include "platform/Paths.h"
#include "platform/Startup.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/Canvas.h"
#include "platform/paint/PainterCanvas.h"
#include "rules/Startup.h"
#include "script/Startup.h"
#include "sources/Startup.h"
#include "storage/Startup.h"
#include "tools/compute-unit/UkazkovyCelek.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// The folder of the demo the drawing runs in; empty over a data folder.
QString gKorenUkazky;

}  // namespace

// Closes the forms before the printer and the page-picture factory are removed.
TUklidKresleni::~TUklidKresleni()
{
    ZavriVsechnyFormulare();
    lhp::SetPrinter(nullptr);
    lhp::SetPagePictureFactory(nullptr);
    // The run in the demo's folder ends: what it wrote there is the demo's.
    lhp::demo::TBehVUkazce beh;
    // std::exchange empties the global, so a second cleanup records nothing; over a data folder it
    // stays empty, and TBehVUkazce records nothing.
    beh.koren = std::exchange(gKorenUkazky, QString());
}

int ChybaKresleni(const QString& text)
{
    std::fprintf(stderr, "render-page: %s\n", text.toUtf8().constData());
    return 1;
}

bool PripravKresleni(QString slozkaDat, const QString& vystup)
{
    lhp::InstallUserInteraction(lhp::NewConsoleUserInteraction());
    lhp::StartupPlatform();
    if (slozkaDat.isEmpty()) {
        // ZapisUkazku throws an Exception for a refused root, and that exception passes out of
        // this function uncaught.
        const QString koren = vystup.isEmpty() ? QDir(QDir::tempPath()).filePath(QStringLiteral("lhp-render-demo")) : vystup;
        const lhp::fixtures::StoreEnvironment env = lhp::demo::ZapisUkazku(QStringLiteral(":/demo"), koren, false);
        // Set only after the write succeeds, so a refused root is never recorded.
        gKorenUkazky = koren;
        slozkaDat = env.data;
        // The demo's program folder is set before any of the library start-ups below run.
        lhp::SetProgramFolder(QFileInfo(env.program).absoluteFilePath());
    }
    lhp::StartupFramework();
    lhp::CreateWorld();
    lhp::StartupScript();
    lhp::StartupForestBase();
    lhp::StartupModel();
    lhp::StartupRules();
    lhp::StartupStorage();
    lhp::StartupSources();
    lhp::StartupForestUnit();
    const TNacteniCelku nacteni = NactiCelek(slozkaDat);
    if (!nacteni.ok) {
        ChybaKresleni(nacteni.chyba.isEmpty() ? QString::fromUtf8("Celek nebyl načten.") : nacteni.chyba);
        return false;
    }
    const TVypocetCelku vypocet = SpoctiCelek();
    if (!vypocet.ok) {
        ChybaKresleni(vypocet.chyba.isEmpty() ? QString::fromUtf8("Výpočet nebyl dokončen.") : vypocet.chyba);
        return false;
    }
    // The registry and the page pictures are installed only after loading and computing succeed.
    InstalujRegistrFormularu();
    lhp::SetPagePictureFactory(std::make_shared<lhp::ImagePagePictureFactory>());
    return true;
}

int TiskniJakoTiskVse(lhp::PdfPrinter& tiskarna, const std::function<void(bool&)>& krok)
{
    tiskarna.SetOrientation(lhp::PageOrientation::Portrait);
    tiskarna.BeginDoc();
    bool pokracovat = true;
    krok(pokracovat);
    // A step that clears pokracovat aborts the document rather than ending it.
    if (!pokracovat) {
        tiskarna.Abort();
        return ChybaKresleni(QString::fromUtf8("Dosud nebyl proveden výpočet !!!"));
    }
    tiskarna.EndDoc();
    return 0;
}
