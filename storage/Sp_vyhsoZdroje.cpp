// The known sources of the source picker: the entry and its set, the list
// file, the choice recorded by "Vybrat" and a new source filled from the
// templates.
#include "storage/Sp_vyhso.h"

#include "framework/Dotaz.h"
#include "framework/FileElements.h"
#include "framework/KruvoUtils.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

// The switch that `NactiZnameZdroje` and `UlozZnameZdroje` check: while it is false, no list file
// is read (an empty set comes back) and none is written.
bool PouzivatSeznamZdroju = true;

// ---- TZdroje, TZdrojeMN ----

void TZdroje::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TZdroje;
    p.Add("LHC_KOD", TypeInfos::Integer).Field<&P::FLHC_KOD>();
    p.Add("LHC_NAZ", TypeInfos::String).Field<&P::FLHC_NAZ>();
    p.Add("ZDROJ_ADR", TypeInfos::String).Field<&P::FZDROJ_ADR>();
    p.Add("MDateTime", TypeInfos::TDateTime).Field<&P::FMDateTime>();
    // Read through their getters on each access and not stored in the list file.
    p.Add("SDateTime", TypeInfos::String).Read<&P::GetSDateTime>().NotStored();
    p.Add("DateTimeJakoMinusFloat", TypeInfos::Double).Read<&P::GetDateTimeJakoMinusFloat>().NotStored();
}

LHP_IMPLEMENT_CLASS(TZdroje, TObecnyLesniPrvek, "Sp_vyhso", &TZdroje::DeclareProperties)

QString TZdroje::GetSDateTime()
{
    // The system's date and time; the date alone at midnight.
    const lhp::FormatSettings& fs = lhp::GlobalFormatSettings();
    const QDateTime t = ValueToDateTime(FMDateTime);
    // A time of exactly 00:00 is taken as "no time": such a value shows as the short date alone,
    // and any other value as date, a space and the long time.
    if (t.time() == QTime(0, 0))
        return t.date().toString(fs.ShortDateFormat);
    return t.toString(fs.ShortDateFormat + QLatin1Char(' ') + fs.LongTimeFormat);
}

LHP_IMPLEMENT_CLASS(TZdrojeMN, TLesniMnozina, "Sp_vyhso", nullptr)

TZdrojeMN::TZdrojeMN() : TLesniMnozina(TZdroje::StaticClass(), QStringLiteral("Zdroje")) {}

TZdroje* TZdrojeMN::Zdroj(int32_t i)
{
    // Null both for an index outside 0..count-1 and for an element that is not a `TZdroje`.
    return i >= 0 && i < GetCount() ? dynamic_cast<TZdroje*>(Get(i)) : nullptr;
}

// ---- the list file ----

QString SouborZnamychZdroju()
{
    return lhp::ProgramFolder() + QStringLiteral("/ZdrojeAdr.Kru");
}

TZdrojeMN* NactiZnameZdroje()
{
    const QString soubor = SouborZnamychZdroju();
    // A switched-off list and a missing file both give an empty set, so callers always get a set
    // to fill and save.
    if (!PouzivatSeznamZdroju || !QFileInfo(lhp::ResolveCase(soubor)).isFile())
        return new TZdrojeMN;
    // The caller owns whatever comes back. A loaded element of another class is freed here after
    // the message.
    TElement* nacteny = NactiZKruu(soubor, false);
    if (!nacteny)
        return new TZdrojeMN;  // the loader has said why
    if (auto* zdroje = dynamic_cast<TZdrojeMN*>(nacteny))
        return zdroje;
    lhp::UI().ShowMessage(QStringLiteral("Soubor \"") + soubor + QStringLiteral("\" neobsahuje TZdrojeMN."));
    nacteny->Free();
    return new TZdrojeMN;
}

void UlozZnameZdroje(TZdrojeMN* zdroje)
{
    if (PouzivatSeznamZdroju && zdroje)
        zdroje->UlozSeDoKruu(SouborZnamychZdroju(), 0);
}

// ---- the choice ----

namespace {

bool StejnyZdroj(TZdroje* zdroj, const QString& volba)
{
    // Addresses match after trimming and ignoring case, so " D:\Les " matches "d:\les". A null
    // entry never matches.
    return zdroj && TrimText(zdroj->FZDROJ_ADR).compare(TrimText(volba), Qt::CaseInsensitive) == 0;
}

}  // namespace

TZdroje* ZaznamZdroje(TZdrojeMN* zdroje, const QString& volba)
{
    TZdroje* zdroj = dynamic_cast<TZdroje*>(zdroje->GetAktualniPrvek());
    // The current element is kept only while it is still in the set and matches. Otherwise every
    // entry is scanned, and the last match wins because the loop does not stop at the first.
    if (!zdroje->AktualniPrvekJeVMnozine() || !StejnyZdroj(zdroj, volba)) {
        zdroj = nullptr;
        for (int32_t i = 0; i < zdroje->GetCount(); ++i)
            if (StejnyZdroj(zdroje->Zdroj(i), volba))
                zdroj = zdroje->Zdroj(i);
    }
    if (!zdroj) {
        if (zdroje->GetCount() < kNejvicZdroju) {
            // The new element is named by its index: with 3 entries it is called "3".
            zdroje->SetNovyPrvekVzdy(QString::number(zdroje->GetCount()));
            zdroj = dynamic_cast<TZdroje*>(zdroje->GetAktualniPrvek());
        } else {
            // The oldest choice gives way.
            for (int32_t i = 0; i < zdroje->GetCount(); ++i) {
                TZdroje* z = zdroje->Zdroj(i);
                // The entry with the largest `GetDateTimeJakoMinusFloat` is reused. On a tie the
                // earlier index stays, because the test is a strict `>`; null entries are skipped.
                if (z && (!zdroj || z->GetDateTimeJakoMinusFloat() > zdroj->GetDateTimeJakoMinusFloat()))
                    zdroj = z;
            }
        }
    }
    if (zdroj)
        zdroj->FZDROJ_ADR = volba;
    return zdroj;
}

void ZaznamenejVolbuZdroje(TZdrojeMN* zdroje, const QString& volba, bool novyAdresar)
{
    // A new folder is filled from the templates before `LHC.DB` is looked for, so a freshly
    // created source can already be read below.
    if (novyAdresar)
        ZalozNovyZdroj(volba);
    TZdroje* zdroj = ZaznamZdroje(zdroje, volba);
    const QString lhc = lhp::NativePath(volba + QStringLiteral("\\LHC.DB"));
    if (zdroj && QFileInfo(lhc).isFile()) {
        try {
            std::unique_ptr<lhp::Dataset> t = lhp::NewTable(lhc);
            t->SetExclusive(false);
            t->SetReadOnly(true);
            // The table is opened shared and read-only, and the code and name come from its
            // current row after opening.
            t->Open();
            zdroj->FLHC_KOD = t->FieldByName(QStringLiteral("LHC_KOD")).AsInteger();
            zdroj->FLHC_NAZ = t->FieldByName(QStringLiteral("LHC_NAZ")).AsString();
            zdroj->FMDateTime = DateTimeToValue(QDateTime::currentDateTime());
            t->Close();
        } catch (const Exception& e) {
            // The table's own message; a list half read is not saved.
            lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
            // This return skips both saves, so the file keeps its previous contents.
            return;
        }
        UlozZnameZdroje(zdroje);
    }
    // This save runs even without `LHC.DB`. A new entry is then kept with only its address.
    UlozZnameZdroje(zdroje);
}

// ---- a new source ----

void ZalozNovyZdroj(const QString& adresar)
{
    if (QFileInfo(lhp::NativePath(adresar + QStringLiteral("\\oddeleni.db"))).isFile()) {
        lhp::QuestionRequest r;
        r.caption = QString::fromUtf8("Dotaz na přepsání zdroje");
        r.line1 = QStringLiteral("Adresář ") + adresar + QString::fromUtf8(" už obsahuje .DB soubory.");
        r.line2 = QString::fromUtf8("Mám je přepsat ?");
        r.focusYes = false;
        // `focusYes` is false, so the focus starts on No, and a No leaves the folder untouched.
        if (!DotazF1(r).odpoved)
            return;
    }
    // The management-set folder lies beside the source.
    QString slozka = lhp::NativePath(adresar);
    // Trailing separators are dropped so that the parent folder is found. For example
    // "/data/zdroj/" becomes "/data/zdroj", whose parent "/data" gives "/data/PHS". A
    // one-character root is kept.
    while (slozka.size() > 1 && slozka.endsWith(lhp::kPathSeparator))
        slozka.chop(1);
    const QString phs = lhp::NativePath(QFileInfo(slozka).path() + QStringLiteral("/PHS"));
    if (!QFileInfo(phs).isDir()) {
        lhp::SourcePickerRequest r;
        r.caption = QString::fromUtf8("U nově založeného zdroje chybí adresář PHS. Vyhledej PHS");
        r.startFolder = lhp::NativePath(lhp::ProgramFolder() + QStringLiteral("/PRAZDDATA/PHS"));
        r.mask = QStringLiteral("*.*");
        r.showKnownSources = false;
        const QString vzor = lhp::UI().PickSource(r);
        // The folder is created even when nothing was picked, but it is filled only from a real
        // choice.
        QDir().mkpath(phs);
        if (vzor != lhp::kNicSeNevybralo && vzor != lhp::kAliasZdroje)
            ZkopirujObsahAdresare(vzor, phs);
    }
    // The source templates are copied last, after the PHS folder has been handled.
    ZkopirujObsahAdresare(lhp::ProgramFolder() + QStringLiteral("/PRAZDDATA/ZDROJ"), adresar);
}
