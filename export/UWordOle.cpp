/*
 * Runs the export of the chosen documents into .docx files. The settings live in the dialog fields
 * and in the work folder's Quib.ini, loaded by `CtiNastaveni` and stored by `BBSaveClick`.
 * `TestWord` probes a template to set the version labels and the usable flag, then loads the
 * settings. `NaplnWord` checks that a computation exists and guards against a second run. `Spust`
 * then writes each ticked item through the writer hook that DokumentyWord assigns it, and
 * `DoJednoho` may join the table files. The runs share the wait-window pointer `FInfo`, the abort
 * flag `PrerusitZapis` and the current `FileName`.
 */
#include "export/UWordOle.h"

#include "app/Uquibglo.h"
#include "export/UInfo.h"
#include "forest_unit/TLesniCelek.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/LesniCelekSestav.h"

#include <algorithm>

using lhp::office::Documents;

namespace {

const QString kQuibIni = QStringLiteral("Quib.ini");
const QString kNastaveni = QStringLiteral("Word nastaveni");
const QString kSeznam = QStringLiteral("Word seznam");
const QString kUkladani = QStringLiteral("Ukladani dokumentu");
const QString kGenerovani = QStringLiteral("Generovani dokumentu");
const QString kVseVJednom = QStringLiteral("VseVJednom");
const QString kViditelne = QStringLiteral("Viditelne");

// The probe template and the document level the office layer writes.
const QString kSondaSablona = QStringLiteral("ftab2.docx");
// Reported as the Word version; its major number 16 passes the check of at least 7 in `TestWord`.
const QString kVerzeVrstvy = QStringLiteral("16.0");

}  // namespace

TZapisovaceWord& ZapisovaceWord()
{
    static TZapisovaceWord zapisovace;
    return zapisovace;
}

TFWordOle& FWordOle()
{
    static TFWordOle formular;
    return formular;
}

// The hooks are copied when the object is made. Writers installed program-wide after the first
// `FWordOle()` call are not seen by this object.
TFWordOle::TFWordOle() : Zapisovace(ZapisovaceWord())
{
    FormCreate();
}

QString TFWordOle::Text(int polozka)
{
    // Uses at(), so an index outside the document list throws std::out_of_range.
    return QString::fromUtf8(DokumentyWord.at(size_t(polozka)).text);
}

void TFWordOle::FormCreate()
{
    CheckListBox1.fill(true);
}

void TFWordOle::BitBtn1Click()
{
    CheckListBox1.fill(true);
}

void TFWordOle::BitBtn2Click()
{
    CheckListBox1.fill(false);
}

void TFWordOle::BBTabulkyClick()
{
    // Ticks exactly the items whose text starts with "Tabulka" and clears all others.
    for (int i = 0; i < kPocetDokumentuWord; ++i)
        CheckListBox1[size_t(i)] = Text(i).startsWith(QStringLiteral("Tabulka"));
}

void TFWordOle::BBSaveClick()
{
    lhp::IniFile ini(SouborPracovni(kQuibIni));
    bool ok = ini.WriteString(kNastaveni, kUkladani, CheckBox1 ? kVseVJednom : QStringLiteral("Separaty"));
    // `&& ok` sits on the right so every write still runs after a failure, and a single message
    // reports any of them.
    ok = ini.WriteString(kNastaveni, kGenerovani, CBVisible ? kViditelne : QStringLiteral("Skryte")) && ok;
    // The old list is erased so that items unticked since the last save do not stay stored.
    if (ini.SectionExists(kSeznam))
        ok = ini.EraseSection(kSeznam) && ok;
    for (int i = 0; i < kPocetDokumentuWord; ++i)
        if (CheckListBox1[size_t(i)])
            ok = ini.WriteString(kSeznam, Text(i), QString::number(i)) && ok;
    if (!ok)
        lhp::UI().ShowMessage(QString::fromUtf8("Nastavení výstupů do Wordu se nepodařilo uložit do souboru ") +
                                  ini.FileName(),
                              lhp::MessageKind::Error);
}

void TFWordOle::CtiNastaveni()
{
    const lhp::IniFile ini(SouborPracovni(kQuibIni));
    // Any other value, including a missing key, reads as false.
    CheckBox1 = ini.ReadString(kNastaveni, kUkladani, QString()).trimmed() == kVseVJednom;
    CBVisible = ini.ReadString(kNastaveni, kGenerovani, QString()).trimmed() == kViditelne;
    const QStringList klice = ini.ReadSection(kSeznam);
    // With no stored list the current ticks stay, which is every item for a new object.
    if (klice.isEmpty())
        return;
    for (int i = 0; i < kPocetDokumentuWord; ++i) {
        const QString text = Text(i).trimmed();
        CheckListBox1[size_t(i)] = std::any_of(klice.begin(), klice.end(), [&](const QString& k) {
            return k.trimmed().compare(text, Qt::CaseInsensitive) == 0;
        });
    }
}

void TFWordOle::TestWord()
{
    isWordOle = false;
    try {
        const QString slozka = QuibGlo().AdresarProgramu;
        const QString nalezene = lhp::FindEntryNoCase(slozka, kSondaSablona);
        // Falls back to the plain name when no case-insensitive match is found in the program
        // folder.
        WordSablona = Documents::Open(slozka + (nalezene.isEmpty() ? kSondaSablona : nalezene));
        isWordOle = true;
        WordSablona->Tables().Count();
        // The cell (3, 9) of the third table exists only in the templates
        // of the newer cell addressing.
        try {
            // Writes an empty text as a probe. The "8.0" answer comes only from an `Exception`
            // thrown by this write.
            WordSablona->Tables().Item(3).Cell(3, 9).SetText(QString());
            sWordLibVersion = QStringLiteral("9.0");
        } catch (const Exception&) {
            sWordLibVersion = QStringLiteral("8.0");
        }
        WordSablona->Close();
        lhp::UI().ProcessPendingMessages();
        WordSablona.reset();
        sWordVersion = kVerzeVrstvy;
        LabWVersion = QStringLiteral("Veze Wordu: ") + sWordVersion;
        // For example, "Veze Wordu: 16.0 / (9.0)" when the template level differs.
        if (sWordLibVersion != sWordVersion)
            LabWVersion += QStringLiteral(" / (") + sWordLibVersion + QLatin1Char(')');
        bool cislo = false;
        // "16.0" gives 16. A version without a dot, with a non-numeric major part or below 7 turns
        // the export off.
        const int hlavni = sWordVersion.section(QLatin1Char('.'), 0, 0).toInt(&cislo);
        if (!sWordVersion.contains(QLatin1Char('.')) || !cislo || hlavni < 7)
            isWordOle = false;
    } catch (const std::exception&) {
        // No usable template: the export stays off, without a message.
        isWordOle = false;
        WordSablona.reset();
    }
    // Outside the try, so the stored settings are read even when the probe fails.
    CtiNastaveni();
}

QString TFWordOle::JmenoSpojeneho(const QString& datetimeName)
{
    return QStringLiteral("Tabulky") + datetimeName + QStringLiteral(".docx");
}

bool TFWordOle::MaZapisovac(int polozka) const
{
    return bool(Zapisovace[size_t(DokumentyWord.at(size_t(polozka)).zapisovac)]);
}

void TFWordOle::Zapis(TZapisovacWord zapisovac, int argument)
{
    const TZapisovacWordFn& f = Zapisovace[size_t(zapisovac)];
    if (f)
        f(*this, argument);
}

void TFWordOle::ZapisPolozku(int polozka)
{
    const TDokumentWord& d = DokumentyWord[size_t(polozka)];
    // Items of both areas call their writer twice, with 0 and then 1. Events are processed between
    // the two calls only for WEtat.
    if (d.volani == TVolaniWord::Jednou) {
        Zapis(d.zapisovac, d.argument);
        return;
    }
    Zapis(d.zapisovac, 0);
    if (d.zapisovac == TZapisovacWord::WEtat)
        lhp::UI().ProcessPendingMessages();
    Zapis(d.zapisovac, 1);
}

void TFWordOle::NaplnWord()
{
    // Event processing inside a run can deliver another request; `bezi_` makes it return at once.
    if (bezi_ || std::none_of(CheckListBox1.begin(), CheckListBox1.end(), [](bool b) { return b; }))
        return;
    TFQuibGlo& glo = QuibGlo();
    if (!CtiIniTab1()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    // Every writer prints the unit as this gate read it.
    NazevLHC = glo.VypLHC_NAZ;
    PlatnostLHP = glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO;
    bezi_ = true;
    Chyba.clear();
    try {
        Spust();
    } catch (const Exception& e) {
        // The wait window in `Spust` is destroyed by the unwinding, so the pointer is cleared
        // before anything can use it.
        FInfo = nullptr;
        ZahodDokumenty();
        Chyba = e.Message;
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
    } catch (const std::exception& e) {
        FInfo = nullptr;
        ZahodDokumenty();
        Chyba = QString::fromUtf8(e.what());
        lhp::UI().ShowMessage(Chyba, lhp::MessageKind::Error);
    }
    bezi_ = false;
}

void TFWordOle::Spust()
{
    TFQuibGlo& glo = QuibGlo();
    // Loads the unit when none is loaded yet.
    if (!glo.LesniCelek)
        LesniCelekVzdy()->nactiSE();
    {
        TFInfo info;
        FInfo = &info;
        info.SetLabel1(QString::fromUtf8("Probíhá zápis do dokumentu Word."));
        for (int i = 0; i < kPocetDokumentuWord; ++i) {
            // Once the abort flag is set, all remaining items are skipped; an item already started
            // runs to its end.
            if (!CheckListBox1[size_t(i)] || PrerusitZapis)
                continue;
            // For example, item 3 shows "Zapisuji tabulku 3." while items past
            // kPosledniTabulkaWord show "sestavu".
            info.SetLabel2((i <= kPosledniTabulkaWord ? QStringLiteral("Zapisuji tabulku %1.")
                                                      : QStringLiteral("Zapisuji sestavu %1."))
                               .arg(i));
            lhp::UI().ProcessPendingMessages();
            ZapisPolozku(i);
        }
        info.Close();
        FInfo = nullptr;
    }
    if (CheckBox1 && !PrerusitZapis) {
        TFInfo info;
        FInfo = &info;
        info.SetLabel2(QString());
        info.SetLabel1(QStringLiteral("Spojuji tabulky do jednoho dokumentu."));
        lhp::UI().ProcessPendingMessages();
        DoJednoho();
        info.Close();
        FInfo = nullptr;
    }
}

void TFWordOle::DoJednoho()
{
    const lhp::IniFile ini(SouborPracovni(kQuibIni));
    // The joined file takes the stamp from [Vypoctene LHC] DatetimeName; for example, a stamp of
    // "_1" gives "Tabulky_1.docx" in the work folder.
    const QString spojeny =
        SouborPracovni(JmenoSpojeneho(ini.ReadString(QStringLiteral("Vypoctene LHC"), QStringLiteral("DatetimeName"), {})));
    WordDocument = Documents::Add();
    bool prvni = true;
    for (int i = 0; i <= kPosledniTabulkaWord; ++i) {
        if (!CheckListBox1[size_t(i)])
            continue;
        // Only the total-area documents are joined.
        FileName = CestaVystupu(i, false);
        auto zdroj = Documents::Open(FileName);
        // A next-page section break comes before every pasted document except the first.
        if (!prvni)
            WordDocument->InsertBreak(lhp::office::wdSectionBreakNextPage);
        prvni = false;
        WordDocument->PasteContent(*zdroj);
        zdroj->Close();
        lhp::UI().ProcessPendingMessages();
        zdroj.reset();
        lhp::UI().ProcessPendingMessages();
    }
    // `FileName` is left naming the joined file after the save.
    FileName = spojeny;
    WordDocument->SaveAs(spojeny);
    WordDocument->Close();
    lhp::UI().ProcessPendingMessages();
    WordDocument.reset();
}
