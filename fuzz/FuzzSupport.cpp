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

#include <algorithm>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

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

// libFuzzer calls this before it reads its arguments. The first input moves
// the process into the work folder (Start), after which libFuzzer still reads
// and writes the inputs, corpus folders and artifacts it was given: relative
// ones are made absolute here, against the folder the fuzzer was started in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    char buffer[4096];
    if (!getcwd(buffer, sizeof buffer))
        return 0;
    const std::string cwd = buffer;
    const auto absolute = [&cwd](const std::string& path) {
        return path.empty() || path[0] == '/' ? path : cwd + '/' + path;
    };
    static const char* const pathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                            "-merge_control_file=", "-features_dir=", "-seed_inputs=",
                                            "-stop_file=", "-mutation_graph_file=", "-data_flow_trace="};
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    args.clear();
    for (int i = 0; i < *argc; ++i) {
        std::string a = (*argv)[i];
        if (i > 0 && !a.empty() && a[0] != '-') {
            a = absolute(a);
        } else {
            for (const char* flag : pathFlags) {
                const std::string f = flag;
                if (a.compare(0, f.size(), f) != 0)
                    continue;
                std::string value = a.substr(f.size());
                if (f == "-seed_inputs=" && !value.empty() && value[0] == '@') {
                    value = '@' + absolute(value.substr(1));
                } else if (f == "-seed_inputs=") {
                    std::string list;
                    size_t from = 0;
                    while (from <= value.size()) {
                        const size_t comma = std::min(value.find(',', from), value.size());
                        list += (list.empty() ? "" : ",") + absolute(value.substr(from, comma - from));
                        from = comma + 1;
                    }
                    value = list;
                } else {
                    value = absolute(value);
                }
                a = f + value;
            }
        }
        args.push_back(a);
    }
    pointers.clear();
    for (std::string& a : args)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();
    return 0;
}
