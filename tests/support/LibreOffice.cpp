// Conversion of outputs to PDF through LibreOffice, with pdfinfo's count of
// pages where it is installed.
#include "tests/support/LibreOffice.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace lhp::test {

namespace {

constexpr int ConversionTimeoutMs = 180000;

struct Run {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

Run RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    run.finished = process.waitForFinished(ConversionTimeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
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

::testing::AssertionResult ConvertsToPdf(const QString& file, const QString& scratch, QStringList* pageSizes)
{
    if (pageSizes)
        pageSizes->clear();
    static int conversions = 0;
    const QString folder = QDir(scratch).filePath(QStringLiteral("libreoffice-%1").arg(++conversions));
    const QString profile = QDir(folder).filePath(QStringLiteral("profile"));
    const QString out = QDir(folder).filePath(QStringLiteral("pdf"));
    QDir().mkpath(profile);
    QDir().mkpath(out);
    const Run conversion = RunProgram(
        QStringLiteral("soffice"),
        {QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
         QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), out, file});
    const QString pdf = QDir(out).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
    if (!conversion.finished)
        return ::testing::AssertionFailure() << "soffice did not finish converting " << file.toStdString();
    if (!QFileInfo(pdf).isFile() || QFileInfo(pdf).size() == 0)
        return ::testing::AssertionFailure() << "soffice made no PDF of " << file.toStdString() << " (exit code "
                                             << conversion.exitCode << "): " << conversion.output.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        return ::testing::AssertionSuccess();

    const Run info = RunProgram(QStringLiteral("pdfinfo"),
                                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                 QStringLiteral("100000"), pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info.output);
    if (info.exitCode != 0 || !pages.hasMatch() || pages.captured(1).toInt() < 1)
        return ::testing::AssertionFailure() << "pdfinfo finds no page in the PDF of " << file.toStdString() << ": "
                                             << info.output.toStdString();
    if (pageSizes) {
        QRegularExpressionMatchIterator sizes =
            QRegularExpression(QStringLiteral("^Page\\s+\\d+ size:\\s+(\\S+ x \\S+)"),
                               QRegularExpression::MultilineOption)
                .globalMatch(info.output);
        while (sizes.hasNext())
            *pageSizes << sizes.next().captured(1);
    }
    return ::testing::AssertionSuccess();
}

QString ConvertByLibreOffice(const QString& file, const QString& scratch, const QString& format)
{
    static int conversions = 0;
    const QString folder = QDir(scratch).filePath(QStringLiteral("libreoffice-to-%1").arg(++conversions));
    const QString profile = QDir(folder).filePath(QStringLiteral("profile"));
    const QString out = QDir(folder).filePath(QStringLiteral("out"));
    QDir().mkpath(profile);
    QDir().mkpath(out);
    RunProgram(QStringLiteral("soffice"),
               {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), out, file});
    const QString result = QDir(out).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + format);
    return QFileInfo(result).isFile() && QFileInfo(result).size() > 0 ? result : QString();
}

}  // namespace lhp::test
