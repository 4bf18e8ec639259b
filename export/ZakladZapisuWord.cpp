/*
 * Serves as the common base of the Word writers. It turns an item of `DokumentyWord` into template
 * and output file names, and opens a template only to save it at once under the output path, so
 * the template itself is never changed. It writes text and pattern-formatted numbers into the
 * table cells of the current `WordDocument`. It also shows record progress through `FInfo`,
 * letting pending messages run so that `PrerusitZapis` can change between records. A writer must
 * open a document with `OtevriSablonuJako` or `NovyDokumentJako` before any cell write, because
 * `Bunka` throws otherwise. It finishes with `UlozAZavri`.
 */
#include "export/ZakladZapisuWord.h"

#include "app/Uquibglo.h"
#include "export/DokumentyWord.h"
#include "export/UInfo.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"

#include <QDir>

#include <cmath>

using lhp::office::Documents;

namespace {

const QString kDocx = QStringLiteral(".docx");

// Converts the UTF-8 table entry and, for the actual-area variant, passes it through `JmenoSk`.
QString Jmeno(const char* jmeno, bool skutPlo)
{
    const QString j = QString::fromUtf8(jmeno);
    return skutPlo ? TZakladZapisuWord::JmenoSk(j) : j;
}

}  // namespace

TZakladZapisuWord::~TZakladZapisuWord() = default;

QString TZakladZapisuWord::JmenoSk(const QString& jmeno)
{
    // The search ignores case, so "Tab2.DOCX" gives "Tab2sk.docx" with the extension in lower
    // case. A name without ".docx", such as "abc", gets the whole suffix: "abcsk.docx".
    const qsizetype i = jmeno.indexOf(kDocx, 0, Qt::CaseInsensitive);
    return (i < 0 ? jmeno : jmeno.left(i)) + QStringLiteral("sk") + kDocx;
}

QString TZakladZapisuWord::Sablona(int polozka, bool skutPlo)
{
    return Jmeno(DokumentyWord.at(size_t(polozka)).Sablona, skutPlo);
}

QString TZakladZapisuWord::Vystup(int polozka, bool skutPlo)
{
    return Jmeno(DokumentyWord.at(size_t(polozka)).Vystup, skutPlo);
}

QString TZakladZapisuWord::CestaSablony(int polozka, bool skutPlo)
{
    // Templates come from a Windows folder: found without regard to case.
    const QString slozka = QuibGlo().AdresarProgramu;
    // The folder and the name are joined without a separator, so `AdresarProgramu` must already
    // end in one.
    const QString jmeno = Sablona(polozka, skutPlo);
    const QString nalezene = lhp::FindEntryNoCase(slozka, jmeno);
    // When no entry matches, the computed name is used as it stands, and a missing template is
    // reported later by `Documents::Open`.
    return slozka + (nalezene.isEmpty() ? jmeno : nalezene);
}

QString TZakladZapisuWord::CestaVystupu(int polozka, bool skutPlo)
{
    return SouborPracovni(Vystup(polozka, skutPlo));
}

void TZakladZapisuWord::OtevriSablonuJako(int polozka, bool skutPlo)
{
    // `FileName` first holds the template path for opening, then the output path. After `SaveAs`,
    // the open document is the output file, so a later `Save` writes there.
    FileName = CestaSablony(polozka, skutPlo);
    WordDocument = Documents::Open(FileName);
    FileName = CestaVystupu(polozka, skutPlo);
    WordDocument->SaveAs(FileName);
}

void TZakladZapisuWord::NovyDokumentJako(int polozka, bool skutPlo)
{
    // The blank document takes the output name at once, so pages pasted in later and the final
    // `Save` go to the output file.
    WordDocument = Documents::Add();
    FileName = CestaVystupu(polozka, skutPlo);
    WordDocument->SaveAs(FileName);
}

std::unique_ptr<lhp::office::WordDocument> TZakladZapisuWord::OtevriSablonu(int polozka, bool skutPlo)
{
    // This leaves `FileName` naming the template, not the output.
    FileName = CestaSablony(polozka, skutPlo);
    return Documents::Open(FileName);
}

void TZakladZapisuWord::UlozAZavri()
{
    // A second call, or a call after `ZahodDokumenty`, returns here and does nothing.
    if (!WordDocument)
        return;
    WordDocument->Save();
    WordDocument->Close();
    // Pending messages run after the close and before the wrapper is released.
    lhp::UI().ProcessPendingMessages();
    WordDocument.reset();
}

void TZakladZapisuWord::ZahodDokumenty()
{
    // Releases both wrappers without `Save`, so unsaved edits are not written by this class.
    WordDocument.reset();
    WordSablona.reset();
}

lhp::office::WordCell TZakladZapisuWord::Bunka(int t, int r, int c)
{
    // Guards every cell write: with no open document, the writers fail with this message.
    if (!WordDocument)
        throw EOleException(QString::fromUtf8("Není otevřen žádný dokument Word."));
    return WordDocument->Tables().Item(t).Cell(r, c);
}

void TZakladZapisuWord::ZapisText(int t, int r, int c, const QString& text)
{
    Bunka(t, r, c).SetText(text);
}

// Worked example: "%-8.1f" with 3.14159 skips '%', sets `vlevo` on '-', reads width 8 and 1
// decimal, and pads "3,1" on the right to 8 characters. The flags '+', ' ' and '0' are read past
// but change nothing. With no '.', 6 decimals are used, and 'd' forces 0 whatever precision came
// before it.
QString TZakladZapisuWord::FormatVzor(const char* vzor, double hodnota)
{
    // "%" [flags "-"] [width] ["." precision] ("f" | "d")
    const char* p = vzor;
    if (*p == '%')
        ++p;
    bool vlevo = false;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '0') {
        vlevo = vlevo || *p == '-';
        ++p;
    }
    int sirka = 0;
    while (*p >= '0' && *p <= '9')
        sirka = sirka * 10 + (*p++ - '0');
    int desetiny = 6;
    if (*p == '.') {
        ++p;
        desetiny = 0;
        while (*p >= '0' && *p <= '9')
            desetiny = desetiny * 10 + (*p++ - '0');
    }
    if (*p == 'd')
        desetiny = 0;
    const QString text = lhp::FormatFixed(hodnota, desetiny);
    // A text wider than the width is returned whole; it is never cut.
    if (text.size() >= sirka)
        return text;
    const QString vypln(sirka - text.size(), QLatin1Char(' '));
    return vlevo ? text + vypln : vypln + text;
}

void TZakladZapisuWord::ZapisCislo(int t, int r, int c, double hodnota, const char* vzor, bool netrimovat)
{
    const QString text = FormatVzor(vzor, hodnota);
    // Trimming removes the padding from `FormatVzor`, so the width shows in the cell only when
    // `netrimovat` is set.
    ZapisCisloText(t, r, c, netrimovat ? text : text.trimmed());
}

void TZakladZapisuWord::ZapisCisloText(int t, int r, int c, const QString& text)
{
    lhp::office::WordCell bunka = Bunka(t, r, c);
    bunka.SetText(text);
    bunka.AlignRight();
}

void TZakladZapisuWord::ZapisKladne(int t, int r, int c, double hodnota, const char* vzor, bool netrimovat)
{
    // Zero, negative values and NaN all fail this test, and the cell keeps what the template had.
    if (hodnota > 0)
        ZapisCislo(t, r, c, hodnota, vzor, netrimovat);
}

void TZakladZapisuWord::ZacniZaznamy()
{
    // Without a wait window, the base is empty and the progress line starts with " Záznam č.:".
    zakladRadku_ = FInfo ? FInfo->Label2() : QString();
}

bool TZakladZapisuWord::DalsiZaznam(int n, int pocet)
{
    // With the base "Tabulka 3", n 5 and count 40, this gives "Tabulka 3 Záznam č.:5 / 40".
    const QString radek = zakladRadku_ + QString::fromUtf8(" Záznam č.:") + QString::number(n) +
                          QStringLiteral(" / ") + QString::number(pocet);
    if (FInfo)
        FInfo->SetLabel2(radek);
    lhp::UI().ProcessPendingMessages();
    // `PrerusitZapis` is read after the messages have run, so a press handled in that pass stops
    // the loop at this record.
    return !PrerusitZapis;
}

void TZakladZapisuWord::Nedokonceno()
{
    // Does nothing when no document is open.
    if (WordDocument)
        WordDocument->InsertAfter(QString::fromUtf8("Sestava je nedokončená."));
}
