// The program's entry: the start-ups of the libraries in link order, the
// on-screen user-interaction service, the application's forms in their
// order of creation, and the loop until the main window closes. No
// command-line parameter is read.
#include "app/Formulare.h"
#include "app/Uquibglo.h"
#include "app/PrubehVypoctu.h"
#include "app/TiskoveSluzby.h"
#include "app/SpustVypocet.h"
#include "app/ui/PrekladyQt.h"
#include "app/ui/QuibUserInteraction.h"
#include "app/ui/TFHlaska1.h"
#include "app/ui/UNastVyp.h"
#include "app/ui/Uquibmn.h"
#include "app/ui/Utabver.h"
#include "export/ZvlastniSestavyWord.h"
#include "export/ZapisTabulekWord.h"
#include "export/ui/OknoWordOle.h"
#include "forest_base/Startup.h"
#include "forest_unit/Startup.h"
#include "framework/Startup.h"
#include "graphics/Startup.h"
#include "graphics/ui/F_stdtxt.h"
#include "model/Startup.h"
#include "platform/Startup.h"
#include "platform/UserAction.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/Canvas.h"
#include "platform/paint/PainterCanvas.h"
#include "reports/SluzbySestav.h"
#include "reports/ui/OknaTab1.h"
#include "reports/ui/OknaTab23.h"
#include "reports/ui/OknoSestavy.h"
#include "reports/ui/OknaTab7.h"
#include "reports/ui/OknaTab45.h"
#include "reports/ui/OknaProhlizecu.h"
#include "rules/Startup.h"
#include "script/Startup.h"
#include "sources/Startup.h"
#include "sources/ui/Startup.h"
#include "storage/Startup.h"
#include "storage/ui/Startup.h"

#include <QApplication>

#include <memory>

namespace {

// The net under the actions' own boundaries: an exception that still reaches
// the event loop is shown as its message instead of ending the process.
class TAplikace : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* prijemce, QEvent* udalost) override
    {
        bool vysledek = false;
        lhp::RunUserAction([&] { vysledek = QApplication::notify(prijemce, udalost); });
        return vysledek;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    TAplikace aplikace(argc, argv);
    aplikace.setApplicationName(QStringLiteral("Quib"));
    // The toolkit's dialogs in Czech, when the system has its translations.
    NactiPrekladyQt(aplikace);
    // The service first, so that what the start-ups report is shown.
    lhp::InstallUserInteraction(std::make_shared<QtQuibUserInteraction>());

    lhp::StartupPlatform();
    lhp::StartupFramework();
    lhp::CreateWorld();
    lhp::StartupScript();
    lhp::StartupGraphics();
    // Memo devices of scripts and renderers write into text windows.
    InstallTextWindow();
    lhp::StartupForestBase();
    lhp::StartupModel();
    lhp::StartupRules();
    lhp::StartupStorage();
    lhp::StartupSources();
    lhp::StartupForestUnit();
    lhp::StartupStorageUi();
    lhp::StartupSourcesUi();
    // Pages are drawn on pictures of the screen's fixed measure and printed
    // on the system's printer.
    lhp::SetPagePictureFactory(std::make_shared<lhp::ImagePagePictureFactory>());
    lhp::SetPrinter(std::make_shared<lhp::PaperPrinter>());
    // The map devices' tile bitmaps.
    lhp::SetBitmapMaker(&lhp::ImageBitmap::Make);
    // The forms of the views answer the settings' questions about open
    // windows; the views and print runs go through the reports' service.
    InstalujRegistrFormularu();
    NastavTiskoveSluzby(std::make_shared<TSluzbySestav>());
    InstalujOknaTab1();
    InstalujOknaTab2();
    InstalujOknaTab3();
    InstalujOknaTab45();
    InstalujOknaProhlizecu();
    InstalujOknoSestavy();
    // The spreadsheet workbooks of the run (the recapitulation's "TRekap.xlsx")
    // and the Word export with its settings dialog.
    NastavKancelarskeVystupy(std::make_shared<TKancelarskeVystupyOkna>());
    ZaregistrujZvlastniSestavyWord(ZapisovaceWord());
    InstalujZapisovaceTabulek(ZapisovaceWord());
    InstalujOknaTab7();

    int vysledek = 0;
    {
        TFQuibMn hlavniOkno;
        QuibGlo().FormCreate();
        InstalujVypocet(&hlavniOkno);
        TFTabVer tabVer;
        FTabVer = &tabVer;
        TFNastVyp nastVyp;
        FNastVyp = &nastVyp;

        // Showing the main window runs the start-up sequence; an end request
        // made there ends the program before the loop shows anything more.
        hlavniOkno.show();
        if (!lhp::UI().EndRequested())
            vysledek = aplikace.exec();
        else
            vysledek = hlavniOkno.KodKonce;
        hlavniOkno.hide();
        ZavriVsechnyFormulare();
        QuibGlo().FormDestroy();
        NastavSpustVypocet({});
        NastavPrubehVypoctu(nullptr);
        FNastVyp = nullptr;
        FTabVer = nullptr;
    }
    NastavTiskoveSluzby(nullptr);
    lhp::SetBitmapMaker(nullptr);
    lhp::SetPrinter(nullptr);
    lhp::SetPagePictureFactory(nullptr);
    lhp::InstallUserInteraction(nullptr);
    return vysledek;
}
