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
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// The LibreOffice user profile of this process: made by the first conversion
// and reused by the rest, which start much faster on a profile that is
// already set up. Conversions run one at a time, so they never share it at
// once; another test process has a profile of its own.
QString Profile()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/lhp-libreoffice-XXXXXX"));
    return folder.filePath(QStringLiteral("profile"));
}

QStringList ConversionArguments(const QString& format, const QString& out, const QStringList& files)
{
    return QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                       QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(Profile()).toString(),
                       QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), out}
        + files;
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
    QDir().mkpath(out);
    const Run conversion =
        RunProgram(QStringLiteral("soffice"), ConversionArguments(QStringLiteral("pdf"), out, files),
                   ConversionTimeoutMs + FurtherFileTimeoutMs * int(std::max<qsizetype>(files.size() - 1, 0)));
    const bool withInfo = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
    std::vector<::testing::AssertionResult> results;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        const QString pdf = QDir(out).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
        if (!conversion.finished) {
            results.push_back(::testing::AssertionFailure() << "soffice did not finish converting " << file.toStdString());
            continue;
        }
        if (!QFileInfo(pdf).isFile() || QFileInfo(pdf).size() == 0) {
            results.push_back(::testing::AssertionFailure()
                              << "soffice made no PDF of " << file.toStdString() << " (exit code "
                              << conversion.exitCode << "): " << conversion.output.toStdString());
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

QString ConvertByLibreOffice(const QString& file, const QString& scratch, const QString& format)
{
    static int conversions = 0;
    const QString out = QDir(scratch).filePath(QStringLiteral("libreoffice-to-%1/out").arg(++conversions));
    QDir().mkpath(out);
    RunProgram(QStringLiteral("soffice"), ConversionArguments(format, out, {file}));
    const QString result = QDir(out).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + format);
    return QFileInfo(result).isFile() && QFileInfo(result).size() > 0 ? result : QString();
}

}  // namespace lhp::test
