#include "fuzz/FuzzSupport.h"

#include "forest_base/Startup.h"
#include "framework/Startup.h"
#include "graphics/Startup.h"
#include "platform/AppMessages.h"
#include "platform/Dataset.h"
#include "platform/Paths.h"
#include "platform/Startup.h"
#include "platform/UserInteraction.h"
#include "script/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace lhp::fuzz {

namespace {

std::shared_ptr<RecordingUserInteraction> g_ui;

QTemporaryDir& Folder()
{
    // Kept for the process's life; removed at its normal end.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/lhp-fuzz-XXXXXX"));
    return dir;
}

}  // namespace

void Start()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    static int argc = 1;
    static char name[] = "lhp-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QCoreApplication(argc, argv);  // lives to the end of the process
    StartupPlatform();
    // Messages of the start-up (missing tables) and of every input are
    // recorded, never shown; the program folder is the work folder, so that
    // nothing written from an input lands elsewhere.
    g_ui = std::make_shared<RecordingUserInteraction>();
    g_ui->SetDefaultAnswer(Answer::No);
    InstallUserInteraction(g_ui);
    SetProgramFolder(WorkFolder());
    // Relative names written from an input (file elements, string lists,
    // ini tools) resolve in the work folder too, never in the folder the
    // fuzzer was started from.
    QDir::setCurrent(WorkFolder());
    StartupFramework();
    StartupScript();
    StartupGraphics();
    StartupForestBase();
    CreateWorld();
    g_ui->Clear();
}

QString WorkFolder()
{
    return Folder().path();
}

QString WriteWorkFile(const QString& name, const QByteArray& bytes)
{
    const QString path = WorkFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("fuzz: cannot write %s", qPrintable(path));
    return path;
}

void ReadEveryRow(Dataset& table)
{
    table.Open();
    for (table.First(); !table.Eof(); table.Next())
        for (int i = 0; i < table.FieldCount(); ++i)
            (void)table.Fields(i).AsString();
    table.Close();
}

void AfterInput()
{
    // No event loop runs: deliver the queue's wake-up events by hand so they
    // do not pile up, then release what is still queued.
    QCoreApplication::sendPostedEvents();
    AppMessageQueue::Instance().Drain();
    if (g_ui)
        g_ui->Clear();
}

}  // namespace lhp::fuzz
