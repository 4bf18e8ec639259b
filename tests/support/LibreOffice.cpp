// Conversion of outputs to PDF through LibreOffice, with pdfinfo's count of
// pages where it is installed.
#include "tests/support/LibreOffice.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace lhp::test {

namespace {

// A run may take this long, and a run of several files this much more for
// each file after the first.
constexpr int ConversionTimeoutMs = 180000;
constexpr int FurtherFileTimeoutMs = 20000;

struct Run {
    bool finished = false;
    // Ended by a signal rather than by exiting (a run that did not finish is
    // killed, and is not counted as crashed).
    bool crashed = false;
    int exitCode = -1;
    QString output;
};

Run RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = ConversionTimeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.crashed = run.finished && process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// The LibreOffice user profile of this process: made by the first conversion
// and reused by the rest, which start much faster on a profile that is
// already set up. Conversions run one at a time, so they never share it at
// once; another test process has a profile of its own. A crashed run may
// leave it broken: RenewProfile moves this process on to a new one.
QTemporaryDir& ProfileFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/lhp-libreoffice-XXXXXX"));
    return folder;
}
int profileNumber = 1;

QString Profile()
{
    return ProfileFolder().filePath(QStringLiteral("profile-%1").arg(profileNumber));
}

void RenewProfile()
{
    ++profileNumber;
}

QStringList ConversionArguments(const QString& format, const QString& out, const QStringList& files)
{
    return QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                       QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(Profile()).toString(),
                       QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), out}
        + files;
}

// The file LibreOffice writes of `file` into `out` when it converts it to
// `format` ("pdf", "xlsx").
QString Converted(const QString& file, const QString& out, const QString& format)
{
    return QDir(out).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') +
                              format.section(QLatin1Char(':'), 0, 0));
}

bool IsConverted(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

// Whether soffice crashed: it was ended by a signal; or it exited with the
// code a shell gives a program that a signal ended (128 + the signal's number,
// as soffice's launcher passes on the abort of LibreOffice itself); or it
// printed LibreOffice's own report of a fatal signal. A run that failed on
// its own terms (exit code 0 to 128, or above 128 + 64, the highest signal's
// number, without that report) and a run that did not finish are no crash.
bool Crashed(const Run& run)
{
    if (!run.finished)
        return false;
    return run.crashed || (run.exitCode > 128 && run.exitCode <= 128 + 64) ||
           run.output.contains(QLatin1String("Fatal exception: Signal"));
}

QString HowItEnded(const Run& run)
{
    if (!run.finished)
        return QStringLiteral("killed when its time ran out");
    if (run.crashed)
        return QStringLiteral("ended by a signal");
    return QStringLiteral("exit code %1").arg(run.exitCode);
}

// One conversion by soffice, tried again (with a fresh profile) while it
// crashed without writing every file, up to ConversionTries runs.
struct Conversion {
    bool finished = false;
    int tries = 0;
    // How the last try ended, and the output of that try alone after one
    // try, else of every try, each headed by its number and how it ended.
    QString ended;
    QString output;
};

constexpr int ConversionTries = 3;

// Converts `files` into `format` in the folder `out` (made afresh for each
// try, so that what it holds at the end is the last try's).
Conversion Convert(const QStringList& files, const QString& out, const QString& format, int timeoutMs)
{
    Conversion conversion;
    QStringList outputs;
    for (;;) {
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        const Run run = RunProgram(QStringLiteral("soffice"), ConversionArguments(format, out, files), timeoutMs);
        ++conversion.tries;
        conversion.finished = run.finished;
        conversion.ended = HowItEnded(run);
        outputs << QStringLiteral("try %1 (%2): %3").arg(conversion.tries).arg(conversion.ended, run.output);
        const bool everyFile = std::all_of(files.begin(), files.end(), [&](const QString& file) {
            return IsConverted(Converted(file, out, format));
        });
        if (conversion.tries == 1)
            conversion.output = run.output;
        else
            conversion.output = outputs.join(QLatin1Char('\n'));
        if (everyFile || !Crashed(run) || conversion.tries == ConversionTries)
            return conversion;
        RenewProfile();
    }
}

// How a conversion ended, for a failure's message: "exit code 1", or after
// several tries "exit code 134, after 3 tries".
std::string Ending(const Conversion& conversion)
{
    if (conversion.tries == 1)
        return conversion.ended.toStdString();
    return QStringLiteral("%1, after %2 tries").arg(conversion.ended).arg(conversion.tries).toStdString();
}

}  // namespace

bool LibreOfficeAvailable()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        return true;
    if (qEnvironmentVariable("CI") == QLatin1String("true"))
        ADD_FAILURE() << "soffice is not installed, and CI=true asks for the LibreOffice check";
    return false;
}

std::vector<::testing::AssertionResult> ConvertAllToPdf(const QStringList& files, const QString& scratch,
                                                        std::vector<QStringList>* pageSizes)
{
    if (pageSizes)
        pageSizes->assign(size_t(files.size()), QStringList());
    static int conversions = 0;
    const QString out = QDir(scratch).filePath(QStringLiteral("libreoffice-%1/pdf").arg(++conversions));
    const Conversion conversion =
        Convert(files, out, QStringLiteral("pdf"),
                ConversionTimeoutMs + FurtherFileTimeoutMs * int(std::max<qsizetype>(files.size() - 1, 0)));
    const bool withInfo = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
    std::vector<::testing::AssertionResult> results;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        const QString pdf = Converted(file, out, QStringLiteral("pdf"));
        if (!conversion.finished) {
            results.push_back(::testing::AssertionFailure()
                              << "soffice did not finish converting " << file.toStdString() << " ("
                              << Ending(conversion) << "): " << conversion.output.toStdString());
            continue;
        }
        if (!IsConverted(pdf)) {
            results.push_back(::testing::AssertionFailure()
                              << "soffice made no PDF of " << file.toStdString() << " (" << Ending(conversion)
                              << "): " << conversion.output.toStdString());
            continue;
        }
        if (!withInfo) {
            results.push_back(::testing::AssertionSuccess());
            continue;
        }
        const Run info = RunProgram(QStringLiteral("pdfinfo"),
                                    {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                     QStringLiteral("100000"), pdf});
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                .match(info.output);
        if (info.exitCode != 0 || !pages.hasMatch() || pages.captured(1).toInt() < 1) {
            results.push_back(::testing::AssertionFailure() << "pdfinfo finds no page in the PDF of "
                                                            << file.toStdString() << ": " << info.output.toStdString());
            continue;
        }
        if (pageSizes) {
            QRegularExpressionMatchIterator sizes =
                QRegularExpression(QStringLiteral("^Page\\s+\\d+ size:\\s+(\\S+ x \\S+)"),
                                   QRegularExpression::MultilineOption)
                    .globalMatch(info.output);
            while (sizes.hasNext())
                (*pageSizes)[size_t(i)] << sizes.next().captured(1);
        }
        results.push_back(::testing::AssertionSuccess());
    }
    return results;
}

QString PdfText(const QString& file, const QString& scratch)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QString();
    // The conversions below `scratch` are numbered folders "libreoffice-N".
    const QString name = QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
    QString pdf;
    int last = 0;
    for (const QString& folder : QDir(scratch).entryList({QStringLiteral("libreoffice-*")}, QDir::Dirs)) {
        const int n = folder.section(QLatin1Char('-'), 1).toInt();
        const QString candidate = QDir(scratch).filePath(folder + QStringLiteral("/pdf/") + name);
        if (n > last && QFileInfo(candidate).isFile()) {
            last = n;
            pdf = candidate;
        }
    }
    if (pdf.isEmpty())
        return QString();
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(ConversionTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

::testing::AssertionResult ConvertsToPdf(const QString& file, const QString& scratch, QStringList* pageSizes)
{
    std::vector<QStringList> sizes;
    ::testing::AssertionResult result = ConvertAllToPdf({file}, scratch, &sizes).front();
    if (pageSizes)
        *pageSizes = sizes.front();
    return result;
}

::testing::AssertionResult AllConvertToPdf(const QStringList& files, const QString& scratch)
{
    std::string failures;
    for (const ::testing::AssertionResult& r : ConvertAllToPdf(files, scratch))
        if (!r)
            failures += std::string(failures.empty() ? "" : "\n") + r.message();
    if (failures.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures;
}

QString ConvertByLibreOffice(const QString& file, const QString& scratch, const QString& format, QString* output)
{
    static int conversions = 0;
    const QString out = QDir(scratch).filePath(QStringLiteral("libreoffice-to-%1/out").arg(++conversions));
    const Conversion conversion = Convert({file}, out, format, ConversionTimeoutMs);
    const QString result = Converted(file, out, format);
    if (output)
        *output = QString::fromStdString(Ending(conversion)) + QStringLiteral(": ") + conversion.output;
    return conversion.finished && IsConverted(result) ? result : QString();
}

}  // namespace lhp::test
