// What every Word writer shares: the file names of its documents, opening a
// template under its output name, the assembled documents, cell writes by
// printf pattern, the header texts, and the record progress with its abort.
//
// Rules the writers rely on:
// - The template of an item is the program folder + its `Sablona`, the
//   output the work folder + its `Vystup`; the actual-area variant cuts
//   both names before their first ".docx" and appends "sk.docx". Nothing
//   checks that a template exists or that an output is new: a missing
//   template is an error of the office layer, an output is replaced.
// - At most one output document (`WordDocument`) is open at a time; a
//   writer closes it with `UlozAZavri`. The driver discards whatever a
//   failing writer left open (`ZahodDokumenty`).
// - A cell takes the whole text written into it. Numbers go through a
//   printf pattern ("%10.2f", "%6.0f", "%d"; the width only adds blanks)
//   with the Czech decimal comma, halves away from zero, and are trimmed
//   unless the writer asks for the text untrimmed; a cell given a number
//   is aligned right. The "> 0" writes leave the template's content when
//   the value is not above zero.
// - The header (`NazevLHC`, `PlatnostLHP`) is what the table-1 gate read
//   when the export began; writers never run a gate of their own.
// - The record progress keeps the step line as the writer found it and
//   shows it + " Záznam č.:" + n + " / " + count; the writer stops its loop
//   when the user pressed "Přeruš" and then appends "Sestava je nedokončená."
//   before it saves.
#pragma once

#include "platform/office/WordDocument.h"

#include <QString>

#include <memory>

class TFInfo;

class TZakladZapisuWord {
public:
    virtual ~TZakladZapisuWord();

    // ---- file names ----
    // "ftab3.docx" -> "ftab3sk.docx".
    static QString JmenoSk(const QString& jmeno);
    // The names of an item's documents, the actual-area variant with `skutPlo`.
    static QString Sablona(int polozka, bool skutPlo);
    static QString Vystup(int polozka, bool skutPlo);
    // The full paths.
    static QString CestaSablony(int polozka, bool skutPlo);
    static QString CestaVystupu(int polozka, bool skutPlo);

    // ---- documents ----
    // Opens the template and saves it at once under the output name; the
    // document is then `WordDocument`.
    void OtevriSablonuJako(int polozka, bool skutPlo);
    // An assembled document: a new blank one saved under the output name.
    void NovyDokumentJako(int polozka, bool skutPlo);
    // The template as the second document of an assembled one; the caller
    // closes it.
    std::unique_ptr<lhp::office::WordDocument> OtevriSablonu(int polozka, bool skutPlo);
    // Save, close and let pending messages run.
    void UlozAZavri();
    // Lets every open document go unsaved.
    void ZahodDokumenty();

    // ---- cells of `WordDocument` ----
    lhp::office::WordCell Bunka(int t, int r, int c);
    void ZapisText(int t, int r, int c, const QString& text);
    // A number already as text: written and aligned right, as the table
    // views show numbers.
    void ZapisCisloText(int t, int r, int c, const QString& text);
    // The value by the pattern, trimmed unless `netrimovat`, aligned right.
    void ZapisCislo(int t, int r, int c, double hodnota, const char* vzor, bool netrimovat = false);
    // Only when the value is above zero.
    void ZapisKladne(int t, int r, int c, double hodnota, const char* vzor, bool netrimovat = false);
    // A value by a printf pattern of one conversion ("%[-][w][.p]f" or
    // "%[-][w]d", the latter rounding to a whole number).
    static QString FormatVzor(const char* vzor, double hodnota);

    // ---- progress and abort ----
    // Takes the step line as it stands now as the base of the progress.
    void ZacniZaznamy();
    // Shows record n of count and lets pending messages run; false when the
    // user asked to stop.
    bool DalsiZaznam(int n, int pocet);
    // Appends "Sestava je nedokončená." at the end of `WordDocument`.
    void Nedokonceno();

    // The cell-addressing level "8.0" (some writers take other columns then).
    bool UrovenOsm() const { return sWordLibVersion == QLatin1String("8.0"); }

    QString FileName;
    std::unique_ptr<lhp::office::WordDocument> WordDocument;
    std::unique_ptr<lhp::office::WordDocument> WordSablona;
    QString sWordVersion;
    QString sWordLibVersion = QStringLiteral("9.0");
    // The computed unit's name and validity ("2021-2030") as the gate read them.
    QString NazevLHC;
    QString PlatnostLHP;
    // The wait window of the export now running; null outside it.
    TFInfo* FInfo = nullptr;

private:
    QString zakladRadku_;
};
