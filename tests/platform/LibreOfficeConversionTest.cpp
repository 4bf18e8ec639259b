// The tests' own LibreOffice helper (tests/support/LibreOffice.h) against a
// stand-in soffice put first on the PATH: a run that crashed is tried again
// on a fresh profile, up to three runs, and every other failure stays one.
#include <gtest/gtest.h>

#include "tests/support/LibreOffice.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace {

// A PDF written by hand with `pages` empty A4 pages (0 or 1), as pdfinfo
// reads it.
QByteArray StandInPdf(int pages)
{
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    if (pages > 0) {
        objects << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
                << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>";
    } else {
        objects << "<< /Type /Pages /Kids [] /Count 0 >>";
    }
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The stand-in's common part: it counts its runs in the file "tries" and
// notes each run's profile (-env:UserInstallation) in "profiles" beside
// itself, prints "stand-in try N" and gives the shell function `convert`,
// which copies page.pdf (beside it) for each file to the name soffice would
// write. `act` then does what the case asks.
QByteArray StandInSoffice(const char* act)
{
    return QByteArray(R"(#!/bin/sh
here=$(dirname "$0")
try=$(( $(cat "$here/tries" 2>/dev/null || echo 0) + 1 ))
echo "$try" > "$here/tries"
out= format=
: > "$here/files.$try"
while [ $# -gt 0 ]; do
  case "$1" in
    --outdir) out=$2; shift ;;
    --convert-to) format=$2; shift ;;
    -env:UserInstallation=*) echo "${1#*=}" >> "$here/profiles" ;;
    -*) ;;
    *) echo "$1" >> "$here/files.$try" ;;
  esac
  shift
done
echo "stand-in try $try"
convert() {
  while IFS= read -r f; do
    name=$(basename "$f")
    cp "$here/page.pdf" "$out/${name%.*}.$format"
    [ -n "$1" ] && break
  done < "$here/files.$try"
}
)") + act + "\n";
}

// The lines of a file of the stand-in's folder.
QStringList LinesOf(const lhp::test::TempDir& dir, const QString& name)
{
    return QString::fromLocal8Bit(dir.Read(name)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

TEST(LibreOfficeConversion, RetriesACrashedRunAndNoOther)
{
    using namespace lhp;
    // LibreOffice's report of its abort, as soffice printed it on a machine
    // under load.
    const char* const aborts = R"(
echo "terminate called after throwing an instance of 'com::sun::star::lang::WrappedTargetRuntimeException'"
echo "Fatal exception: Signal 6"
exit 134)";
    enum class Path { OneFile, TwoFiles, OtherFormat };
    struct Case {
        const char* what;
        std::string act;
        Path path;
        bool converts;
        int tries;
        // Parts of the failure's message beyond every try's output.
        std::vector<std::string> inMessage = {};
        bool needsPdfinfo = false;
    };
    const std::vector<Case> cases{
        {"killed by SIGABRT once, then converts",
         R"([ "$try" = 1 ] && { ulimit -c 0; kill -ABRT $$; }
convert)",
         Path::OneFile, true, 2},
        {"aborts as LibreOffice does (exit code 134, its report of signal 6) once, then converts",
         std::string(R"([ "$try" = 1 ] && {)") + aborts + "\n}\nconvert", Path::OneFile, true, 2},
        {"exits with a signal's code alone twice, then converts",
         R"([ "$try" -lt 3 ] && exit 139
convert)",
         Path::OneFile, true, 3},
        {"reports a fatal signal and exits 1 once, then converts",
         R"([ "$try" = 1 ] && { echo "Fatal exception: Signal 11"; exit 1; }
convert)",
         Path::OneFile, true, 2},
        {"aborts every time", aborts, Path::OneFile, false, 3, {"a.xlsx (exit code 134, after 3 tries): try 1"}},
        {"killed by SIGSEGV every time", "ulimit -c 0; kill -SEGV $$", Path::OneFile, false, 3,
         {"a.xlsx (ended by a signal, after 3 tries)"}},
        {"exits 0 and writes nothing", "exit 0", Path::OneFile, false, 1},
        {"exits 1 with an error and writes nothing", R"(echo "Error: source file could not be loaded"
exit 1)",
         Path::OneFile, false, 1},
        {"exits 255 and writes nothing: no signal's code", "exit 255", Path::OneFile, false, 1},
        {"writes a PDF without a page", "cp \"$here/empty.pdf\" \"$out/a.pdf\"", Path::OneFile, false, 1,
         {"pdfinfo finds no page"}, true},
        {"aborts after writing the PDF: not tried again", std::string("convert") + aborts, Path::OneFile, true, 1},
        {"two files: the first try converts one and aborts, the second converts both",
         std::string(R"([ "$try" = 1 ] && { convert first;)") + aborts + "\n}\nconvert", Path::TwoFiles, true, 2},
        {"two files: only the first comes out, and the run aborts every time",
         std::string("convert first") + aborts, Path::TwoFiles, false, 3, {"b.docx (exit code 134, after 3 tries)"}},
        {"two files: a PDF that a crashed try left does not count",
         std::string(R"([ "$try" = 1 ] && convert first)") + aborts, Path::TwoFiles, false, 3,
         {"a.xlsx (exit code 134, after 3 tries)", "b.docx (exit code 134, after 3 tries)"}},
        {"to another format: aborts once, then converts",
         std::string(R"([ "$try" = 1 ] && {)") + aborts + "\n}\nconvert", Path::OtherFormat, true, 2},
        {"to another format: aborts every time", aborts, Path::OtherFormat, false, 3,
         {"exit code 134, after 3 tries: try 1 (exit code 134): stand-in try 1"}},
        {"to another format: exits 0 and writes nothing", "exit 0", Path::OtherFormat, false, 1},
    };
    const bool withPdfinfo = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsPdfinfo && !withPdfinfo)
            continue;
        test::TempDir bin;
        bin.Write(QStringLiteral("page.pdf"), StandInPdf(1));
        bin.Write(QStringLiteral("empty.pdf"), StandInPdf(0));
        const QString soffice = bin.Write(QStringLiteral("soffice"), StandInSoffice(c.act.c_str()));
        QFile::setPermissions(soffice, QFile::permissions(soffice) | QFileDevice::ExeOwner);
        // The helper starts "soffice" by name: QProcess looks it up on the
        // PATH of the moment, as LibreOfficeAvailable does.
        const bool hadPath = qEnvironmentVariableIsSet("PATH");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.Path()) + (hadPath ? ":" + path : QByteArray()));
        test::AtScopeExit restorePath([&] {
            if (hadPath)
                qputenv("PATH", path);
            else
                qunsetenv("PATH");
        });
        ASSERT_EQ(QFileInfo(QStandardPaths::findExecutable(QStringLiteral("soffice"))).canonicalFilePath(),
                  QFileInfo(soffice).canonicalFilePath());
        ASSERT_TRUE(test::LibreOfficeAvailable());

        test::TempDir scratch;
        const QString a = scratch.Write(QStringLiteral("a.xlsx"), "a");
        const QString b = scratch.Write(QStringLiteral("b.docx"), "b");
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        switch (c.path) {
        case Path::OneFile: {
            QStringList sizes;
            result = test::ConvertsToPdf(a, scratch.Path(), &sizes);
            if (result && withPdfinfo) {
                EXPECT_EQ(sizes, QStringList{QStringLiteral("595 x 842")});
            }
            break;
        }
        case Path::TwoFiles:
            result = test::AllConvertToPdf({a, b}, scratch.Path());
            break;
        case Path::OtherFormat: {
            QString output;
            const QString converted = test::ConvertByLibreOffice(a, scratch.Path(), QStringLiteral("ods"), &output);
            if (converted.isEmpty())
                result = ::testing::AssertionFailure() << output.toStdString();
            else
                EXPECT_EQ(QFileInfo(converted).fileName(), QStringLiteral("a.ods"));
            break;
        }
        }
        EXPECT_EQ(bool(result), c.converts) << result.message();
        for (const std::string& part : c.inMessage) {
            EXPECT_NE(std::string(result.message()).find(part), std::string::npos)
                << "no \"" << part << "\" in: " << result.message();
        }
        EXPECT_EQ(bin.Read(QStringLiteral("tries")).trimmed().toInt(), c.tries);
        // Every try on a profile of its own.
        const QStringList profiles = LinesOf(bin, QStringLiteral("profiles"));
        EXPECT_EQ(profiles.size(), c.tries);
        EXPECT_EQ(QSet<QString>(profiles.begin(), profiles.end()).size(), c.tries)
            << profiles.join(QLatin1Char(' ')).toStdString();
        // Every try converts every file again.
        for (int t = 1; t <= c.tries; ++t) {
            EXPECT_EQ(LinesOf(bin, QStringLiteral("files.%1").arg(t)).size(), c.path == Path::TwoFiles ? 2 : 1);
        }
        // A failure gives every try's output (the PDF without a page fails
        // on pdfinfo's word instead).
        if (!c.converts && !c.needsPdfinfo) {
            for (int t = 1; t <= c.tries; ++t) {
                EXPECT_NE(std::string(result.message()).find("stand-in try " + std::to_string(t)), std::string::npos)
                    << result.message();
            }
        }
    }
}
