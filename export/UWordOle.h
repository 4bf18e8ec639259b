// The Word export: its settings (which of the 19 documents, joined into one
// or separate, written visibly or not), the start-up test that decides
// whether "Dokumenty Word" can be used, the run that writes the chosen
// documents into the work folder through their writers, and the joining of
// the statutory tables into one document. Documents are .docx packages made
// by the office layer from the templates of the program folder; no word
// processor runs.
//
// Rules the callers rely on:
// - The object holds the state of the settings dialog's controls; the
//   dialog shows and changes it. A new object ticks every item; `TestWord`
//   reads the stored settings over it, in every case, also when the test
//   itself fails.
// - The stored settings are "Quib.ini" of the work folder: [Word nastaveni]
//   "Ukladani dokumentu" ("VseVJednom" / "Separaty"), "Generovani
//   dokumentu" ("Viditelne" / "Skryte"), and [Word seznam] with one key per
//   ticked item, the item text exactly, valued by its index. Keys are read
//   trimmed and without regard to case; saving erases the section first.
//   "Generovani dokumentu" is kept but has no effect here.
// - `TestWord` answers yes when the template "ftab2.docx" of the program
//   folder opens; its third table decides the cell-addressing level ("9.0"
//   when cell (3, 9) takes a write, else "8.0"). It never shows a message.
// - `NaplnWord` does nothing without a ticked item or while it runs already;
//   without a computed table 1 for the loaded unit it shows "Dosud nebyl
//   proveden výpočet !!!" and writes nothing. It then writes the ticked items
//   in list order, looking at "Přeruš" only between items, so the two calls
//   of an item of both areas always both run; with "Ukládat jako jeden
//   dokument" and no abort it joins the total-area documents of the ticked
//   tables 0 to 7 into "Tabulky" + the run's time stamp + ".docx".
// - A writer's or the join's error ends the run: the wait window closes,
//   open documents are let go unsaved (files saved before stay as written),
//   the error's message is shown, and the next run starts afresh.
// - Writers are hooks (`Zapisovace`), empty until their writer is filled;
//   an empty writer writes nothing. A new object takes the hooks installed
//   program-wide (`ZapisovaceWord`).
#pragma once

#include "export/DokumentyWord.h"
#include "export/ZakladZapisuWord.h"

#include <QString>

#include <array>
#include <functional>

class TFWordOle;

// A writer: the export object and the argument of the call (the actual-area
// flag, the exceeded/unplaced flag or the afforestation kind; 0 otherwise).
using TZapisovacWordFn = std::function<void(TFWordOle&, int)>;
using TZapisovaceWord = std::array<TZapisovacWordFn, kPocetZapisovacuWord>;

// The writers installed for the program; the writer units fill them.
TZapisovaceWord& ZapisovaceWord();

class TFWordOle : public TZakladZapisuWord {
public:
    // FormCreate: every item ticked; the program-wide writers.
    TFWordOle();

    // ---- the dialog's controls ----
    QString LabWVersion;
    bool CheckBox1 = false;  // "Ukládat jako jeden dokument"
    bool CBVisible = false;  // "Zviditelnit zápis do  MS Word"
    std::array<bool, kPocetDokumentuWord> CheckListBox1{};
    bool isWordOle = false;

    void FormCreate();
    void BitBtn1Click();    // "&Všechno"
    void BBTabulkyClick();  // "&Tabulky": the items whose text begins with "Tabulka"
    void BitBtn2Click();    // "Nic"
    void BBSaveClick();     // "Uložit nastavení"
    static QString Text(int polozka);

    // ---- the export ----
    void TestWord();
    void NaplnWord();
    void DoJednoho();
    // Reads the stored settings into the controls.
    void CtiNastaveni();
    // "Tabulky" + DatetimeName + ".docx".
    static QString JmenoSpojeneho(const QString& datetimeName);
    bool Bezi() const { return bezi_; }
    // The message of the error that ended the last run; empty when it ended
    // normally.
    QString Chyba;

    // ---- the writers ----
    TZapisovaceWord Zapisovace;
    void WTab0() { Zapis(TZapisovacWord::WTab0, 0); }
    void WTab1() { Zapis(TZapisovacWord::WTab1, 0); }
    void WTab2(bool SkutPlo) { Zapis(TZapisovacWord::WTab2, SkutPlo); }
    void WTab3(bool SkutPlo) { Zapis(TZapisovacWord::WTab3, SkutPlo); }
    void WTab4(bool SkutPlo) { Zapis(TZapisovacWord::WTab4, SkutPlo); }
    void WTab5(bool SkutPlo) { Zapis(TZapisovacWord::WTab5, SkutPlo); }
    void WTab6() { Zapis(TZapisovacWord::WTab6, 0); }
    void WEtat(bool SkutPlo) { Zapis(TZapisovacWord::WEtat, SkutPlo); }
    void WMeldr(bool Prekroceni) { Zapis(TZapisovacWord::WMeldr, Prekroceni); }
    void WDuvTO(bool neum) { Zapis(TZapisovacWord::WDuvTO, neum); }
    void WZales(int ZalSest) { Zapis(TZapisovacWord::WZales, ZalSest); }
    void WZaldr() { Zapis(TZapisovacWord::WZaldr, 0); }
    void WGenKl() { Zapis(TZapisovacWord::WGenKl, 0); }
    void WVychova() { Zapis(TZapisovacWord::WVychova, 0); }
    // The item's writer is filled.
    bool MaZapisovac(int polozka) const;

private:
    void Zapis(TZapisovacWord zapisovac, int argument);
    void ZapisPolozku(int polozka);
    void Spust();
    bool bezi_ = false;
};

// The export object of the program (`FWordOle`), made on first use.
TFWordOle& FWordOle();
