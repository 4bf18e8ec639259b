#include "tools/render-page/Jednotka.h"

#include "app/VypocetCelku.h"
#include "forest_base/Startup.h"
#include "forest_unit/Startup.h"
#include "framework/Startup.h"
#include "model/Startup.h"
#include "platform/Paths.h"
#include "rules/Startup.h"
#include "script/Startup.h"
#include "sources/Startup.h"
#include "storage/Startup.h"
#include "tools/compute-unit/UkazkovyCelek.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

void Chyba(const QString& text)
{
    std::fprintf(stderr, "render-page: %s\n", text.toUtf8().constData());
}

}  // namespace

bool NactiASpoctiJednotku(QString slozkaDat, const QString& vystup)
{
    if (slozkaDat.isEmpty()) {
        const QString koren = vystup.isEmpty() ? QDir(QDir::tempPath()).filePath(QStringLiteral("lhp-render-demo")) : vystup;
        const lhp::fixtures::StoreEnvironment env = lhp::demo::ZapisUkazku(QStringLiteral(":/demo"), koren, false);
        slozkaDat = env.data;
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
        Chyba(nacteni.chyba.isEmpty() ? QString::fromUtf8("Celek nebyl načten.") : nacteni.chyba);
        return false;
    }
    const TVypocetCelku vypocet = SpoctiCelek();
    if (!vypocet.ok) {
        Chyba(vypocet.chyba.isEmpty() ? QString::fromUtf8("Výpočet nebyl dokončen.") : vypocet.chyba);
        return false;
    }
    return true;
}
