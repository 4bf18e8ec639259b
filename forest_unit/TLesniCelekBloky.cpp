// The map blocks of a forest unit: the compartment list "ODD=block folder"
// and the set of stand groups with their block folders, built from the
// block tables "DET.BLK/P0110.DBF" under the map folder and cached as
// object files in the catalogue item's auxiliary folder.
#include "forest_unit/EOddBlok.h"
#include "forest_unit/TLesniCelek.h"

#include "framework/FileElements.h"
#include "framework/TextRoutines.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "script/T_select.h"
#include "sources/ESeznCelk.h"
#include "storage/PodminkySQL.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Names of the cache files in the auxiliary folder. The compartment list is saved under this name.
// The TP name below is the only one the stand-group build writes.
const QString kOddBlMap = QStringLiteral("OddBlMap.KRU");
const QString kOddSkBlMap = QStringLiteral("OddSkBlMap.KRU");
const QString kOddSkBlMapTP = QStringLiteral("OddSkBlMapTP.KRU");
// The name under which the stand-group set is added as an element of the unit. Building frees any
// element already carrying this name.
const QString kJmenoMnoziny = QStringLiteral("OddDilPorSkABlokMapy");
// The name of the element copy of the compartment list. Loading and building free any element of
// this name before adding the new copy.
const QString kJmenoSeznamu = QStringLiteral("OddeleniABlokMapy_elem");
const QString kNelzeOtevrit = QStringLiteral("Nelze otevrit P0110.");

// A block table with its block folder.
struct TabulkaBloku {
    // The full path of the found table.
    QString soubor;
    // Two levels above the table. For example, "/mapa/B1/DET.BLK/P0110.DBF" gives "/mapa/B1".
    QString blok;
};

// The block tables of the map folder: every file named "P0110.DBF" (letter
// case aside) anywhere below it, in the listing's order. A block folder is
// the table's path without its last two components.
std::vector<TabulkaBloku> TabulkyBloku(const QString& mapa)
{
    std::vector<TabulkaBloku> tabulky;
    Owned<TDirectoryElement> slozka(new TDirectoryElement);
    slozka->SetFileName(lhp::NativePath(mapa));
    Owned<TAllSelector> vyber(new TAllSelector);
    // The condition compares the upper-cased name, so "p0110.dbf" is found as well.
    vyber->SetPropertyStringByName(QStringLiteral("Condition"), QStringLiteral("UpperName='P0110.DBF'"));
    vyber->SetInput(slozka.get());
    vyber->DoIt();
    auto* vybrane = dynamic_cast<TEntity*>(vyber->GetOutput());
    for (int32_t i = 0; vybrane && i < vybrane->GetCount(); ++i) {
        auto* soubor = dynamic_cast<TFileElement*>(vybrane->Get(i));
        // Entries that are not file elements are skipped, and so are directories.
        if (!soubor || soubor->GetAttrDirectory())
            continue;
        const QString cesta = soubor->GetFileName();
        tabulky.push_back({cesta, QFileInfo(QFileInfo(cesta).path()).path()});
    }
    return tabulky;
}

bool JeSoubor(const QString& cesta)
{
    // Letter case is resolved first, so a cache file saved as "oddskblmap.kru" still counts.
    return QFileInfo(lhp::ResolveCase(cesta)).isFile();
}

// The value of the entry "name=..." of the list; none when absent.
std::optional<QString> Hodnota(const QStringList& seznam, const QString& jmeno)
{
    // The '=' is part of the prefix, so looking up "12" does not match the entry "123=...". The
    // first matching entry wins.
    const QString zacatek = jmeno + QLatin1Char('=');
    for (const QString& polozka : seznam)
        if (polozka.startsWith(zacatek))
            return polozka.mid(zacatek.size());
    return std::nullopt;
}

}  // namespace

// ---- the catalogue item ----

QString TLesniCelek::AdresarPomDat()
{
    // With no catalogue item this is empty, and the cache paths built from it become a bare
    // separator plus a file name.
    return FPolozkaSeznamuCelkuOdkudPochazi ? FPolozkaSeznamuCelkuOdkudPochazi->GetAdresarPomDat_SC() : QString();
}

QString TLesniCelek::AdresarSpolecnychPomDat()
{
    return FPolozkaSeznamuCelkuOdkudPochazi ? FPolozkaSeznamuCelkuOdkudPochazi->GetAdresarSpolecnychPomDat_SC()
                                            : QString();
}

QString TLesniCelek::TypMapyBezMezer()
{
    return FPolozkaSeznamuCelkuOdkudPochazi
               ? OdstranMezery(FPolozkaSeznamuCelkuOdkudPochazi->GetTypMapyLHP_St_SC()).toUpper()
               : QString();
}

QString TLesniCelek::GetAdresarMapy()
{
    // Without a catalogue item the unit's own field answers. With one, the item alone answers and
    // the field is ignored.
    return FPolozkaSeznamuCelkuOdkudPochazi ? FPolozkaSeznamuCelkuOdkudPochazi->GetAdresarMapy_SC() : FAdresarMapy;
}

void TLesniCelek::SetAdresarMapy(const QString& v)
{
    // The field is kept even when an item is present, so it is still there if the item is later
    // absent.
    FAdresarMapy = v;
    if (FPolozkaSeznamuCelkuOdkudPochazi)
        FPolozkaSeznamuCelkuOdkudPochazi->SetAdresarMapy_SC(v);
}

// ---- block per compartment ----

QStringList* TLesniCelek::GetOddeleniABlokMapy()
{
    // Loaded on first use. The list stays unset only when there is no catalogue item, so this
    // tries again on each call until an item is given.
    if (!FOddeleniABlokMapy)
        nactiOddeleniABlokMapy();
    // The pointer refers into the unit's own optional, so it stays valid until the list is reset
    // or rebuilt.
    return FOddeleniABlokMapy ? &*FOddeleniABlokMapy : nullptr;
}

void TLesniCelek::nactiOddeleniABlokMapy()
{
    // Without the catalogue item there is no index: nothing is kept, so an
    // item given later is still asked.
    if (!FPolozkaSeznamuCelkuOdkudPochazi) {
        FOddeleniABlokMapy.reset();
        return;
    }
    // The cache is tried first. The table scan below runs only when the cache yields no list.
    NactiSeznamJakoOdd(FOddeleniABlokMapy, AdresarPomDat() + lhp::kPathSeparator + kOddBlMap, true);
    if (FOddeleniABlokMapy) {
        // An older copy is freed, so the unit never holds two elements with this name.
        if (TElement* stary = FindElementName(kJmenoSeznamu))
            FreeElement(stary);
        TStringListElement* kopie = StringListNaElement(&*FOddeleniABlokMapy);
        kopie->SetName(kJmenoSeznamu);
        AddElement(kopie);
    } else {
        // There is no cache, so the list is built from the block tables, which also saves a new
        // cache.
        vytvorOddeleniABlokMapy();
    }
}

void TLesniCelek::vytvorOddeleniABlokMapy()
{
    if (TElement* stary = FindElementName(kJmenoSeznamu))
        FreeElement(stary);
    // The list is set to empty before the checks below. A unit without a map folder therefore gets
    // an empty list that is not saved, and it is not rebuilt on the next call.
    FOddeleniABlokMapy = QStringList();
    const QString mapa = GetAdresarMapy();
    if (mapa.isEmpty() || !FPolozkaSeznamuCelkuOdkudPochazi)
        return;
    QStringList& seznam = *FOddeleniABlokMapy;
    for (const TabulkaBloku& t : TabulkyBloku(mapa)) {
        std::unique_ptr<lhp::Dataset> tabulka = lhp::NewTable(t.soubor);
        try {
            tabulka->Open();
            for (tabulka->First(); !tabulka->Eof(); tabulka->Next()) {
                // The key comes from KlicOddeleni, not from the plain number. BlokMapyDleOddeleni
                // therefore tries both forms.
                const QString odd = KlicOddeleni(tabulka->FieldByName(QStringLiteral("ODDELENI")).AsInteger());
                const std::optional<QString> blok = Hodnota(seznam, odd);
                if (!blok) {
                    // Sorting after each insert keeps the list in key order, whatever order the
                    // tables and rows come in.
                    seznam << odd + QLatin1Char('=') + t.blok;
                    std::sort(seznam.begin(), seznam.end());
                } else if (*blok != t.blok) {
                    lhp::UI().ShowMessage(QStringLiteral("Oddeleni ") + odd + QString::fromUtf8(" je zároveň v bloku ")
                                          + t.blok + QStringLiteral(" i v bloku ") + *blok);
                }
            }
            tabulka->Close();
        } catch (const std::exception&) {
            lhp::UI().ShowMessage(kNelzeOtevrit);
        }
    }
    // The list is saved even when some tables failed, so the cache holds whatever was read.
    UlozSeznam(FOddeleniABlokMapy, AdresarPomDat() + lhp::kPathSeparator + kOddBlMap);
    TStringListElement* kopie = StringListNaElement(&seznam);
    kopie->SetName(kJmenoSeznamu);
    AddElement(kopie);
}

QString TLesniCelek::BlokMapyDleOddeleni(int32_t Odd)
{
    const QStringList* seznam = GetOddeleniABlokMapy();
    if (!seznam)
        return QString();
    // The plain number is tried before the KlicOddeleni form. The result is empty when neither key
    // is present.
    QString blok = Hodnota(*seznam, QString::number(Odd)).value_or(QString());
    if (blok.isEmpty())
        blok = Hodnota(*seznam, KlicOddeleni(Odd)).value_or(QString());
    return blok;
}

// ---- block per stand group ----

TOddDilPorSkABlokMapyMN* TLesniCelek::GetOddDilPorSkABlokMapy()
{
    // Can still return null when there is no catalogue item, because the load then does nothing.
    if (!FOddDilPorSkABlokMapy)
        NactiOddDilPorSkABlokMapy();
    return FOddDilPorSkABlokMapy;
}

bool TLesniCelek::OddDilPorSkABlokMapyExistuje()
{
    return FPolozkaSeznamuCelkuOdkudPochazi && JeSoubor(AdresarPomDat() + lhp::kPathSeparator + kOddSkBlMap);
}

void TLesniCelek::NactiOddDilPorSkABlokMapy()
{
    if (!FPolozkaSeznamuCelkuOdkudPochazi)
        return;
    const QString typ = TypMapyBezMezer();
    const auto nacti = [&](const QString& jmeno) {
        // The file is read as a set of this class. A null result means the file is missing or
        // cannot be read, and the caller falls through.
        auto* mn = static_cast<TOddDilPorSkABlokMapyMN*>(NactiMnozinuSouboru(
            AdresarPomDat() + lhp::kPathSeparator + jmeno, TOddDilPorSkABlokMapyMN::StaticClass(), false));
        if (!mn)
            return false;
        if (FOddDilPorSkABlokMapy)
            FreeElement(FOddDilPorSkABlokMapy);
        FOddDilPorSkABlokMapy = mn;
        AddElement(mn);
        return true;
    };
    // The KRU cache is used only for the KRUVO map type. For any other type, or when loading
    // fails, the TP cache decides.
    if (OddDilPorSkABlokMapyExistuje() && typ == QLatin1String("KRUVO") && nacti(kOddSkBlMap))
        return;
    // With no TP cache, the set is rebuilt at once, whatever the map type.
    if (!JeSoubor(AdresarPomDat() + lhp::kPathSeparator + kOddSkBlMapTP)) {
        vytvorOddDilPorSkABlokMapy();
        return;
    }
    if (typ == QLatin1String("TOPOL") && nacti(kOddSkBlMapTP))
        return;
    // For map types other than TOPOL and KRUVO, the set is rebuilt from the tables on every load.
    vytvorOddDilPorSkABlokMapy();
}

void TLesniCelek::vytvorOddDilPorSkABlokMapy()
{
    // The rows of every block table, ordered by ODD;DIL;POR;PSK;DirTop;ID.
    // The running ID ends the key, so no two rows collide.
    std::unique_ptr<lhp::Dataset> docasna = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    lhp::FieldDefs& pole = docasna->GetFieldDefs();
    pole.Add(QStringLiteral("ODD"), lhp::FieldType::Integer);
    pole.Add(QStringLiteral("DIL"), lhp::FieldType::String, 2);
    pole.Add(QStringLiteral("POR"), lhp::FieldType::String, 2);
    pole.Add(QStringLiteral("PSK"), lhp::FieldType::String, 20);
    pole.Add(QStringLiteral("DirTop"), lhp::FieldType::String);
    pole.Add(QStringLiteral("ID"), lhp::FieldType::Integer);
    pole.Add(QStringLiteral("DirKru"), lhp::FieldType::String);
    docasna->CreateTable();
    // The primary index orders the rows, so the copy loop below reads them grouped by compartment.
    // smrskniOddDilPorSkABlokMapy relies on that grouping.
    docasna->AddIndex(QStringLiteral("ccc"), QStringLiteral("ODD;DIL;POR;PSK;DirTop;ID"), lhp::ixPrimary);
    docasna->Open();

    if (FOddDilPorSkABlokMapy) {
        FreeElement(FOddDilPorSkABlokMapy);
        FOddDilPorSkABlokMapy = nullptr;
    }
    if (TElement* stary = FindElementName(kJmenoMnoziny))
        FreeElement(stary);
    // A fresh set is installed before the checks, so the field always points at a set after this
    // call, even an empty one.
    auto* mn = new TOddDilPorSkABlokMapyMN;
    FOddDilPorSkABlokMapy = mn;
    const QString mapa = GetAdresarMapy();
    // Without a map folder or catalogue item, the empty set is named and added but not saved.
    if (mapa.isEmpty() || !FPolozkaSeznamuCelkuOdkudPochazi) {
        mn->SetName(kJmenoMnoziny);
        AddElement(mn);
        return;
    }

    int32_t id = 0;
    for (const TabulkaBloku& t : TabulkyBloku(mapa)) {
        std::unique_ptr<lhp::Dataset> dotaz = lhp::NewQuery();
        const QString odkud = QStringLiteral("from ") + LiteralSQL(t.soubor);
        bool sDilcem = true;
        try {
            // The first query includes DILEC. A table without that column raises, and the query is
            // retried without it.
            dotaz->SQL() << QStringLiteral("SELECT distinct ODDELENI,DILEC,POROST,SKUPINA") << odkud;
            dotaz->Open();
        } catch (const std::exception&) {
            sDilcem = false;
            try {
                dotaz->Close();
                dotaz->SQL().clear();
                dotaz->SQL() << QStringLiteral("SELECT distinct ODDELENI,POROST,SKUPINA") << odkud;
                dotaz->Open();
            } catch (const std::exception&) {
                lhp::UI().ShowMessage(kNelzeOtevrit);
                // When both queries fail, the table is skipped after a message, and the next table
                // is processed.
                continue;
            }
        }
        for (dotaz->First(); !dotaz->Eof(); dotaz->Next()) {
            const int32_t odd = dotaz->FieldByName(QStringLiteral("ODDELENI")).AsInteger();
            const QString porost = dotaz->FieldByName(QStringLiteral("POROST")).AsString();
            // For tables without DILEC, the stand value moves into DIL and POR becomes "-". For
            // example, POROST "1a" gives DIL "1a" and POR "-".
            const QString dil = sDilcem ? dotaz->FieldByName(QStringLiteral("DILEC")).AsString() : porost;
            const QString por = sDilcem ? porost : QStringLiteral("-");
            // Spaces are removed from the group, so "3 a" and "3a" give the same key.
            const QString psk = OdstranMezery(dotaz->FieldByName(QStringLiteral("SKUPINA")).AsString());
            try {
                docasna->Append();
                docasna->FieldByName(QStringLiteral("ODD")).SetAsInteger(odd);
                docasna->FieldByName(QStringLiteral("DIL")).SetAsString(dil);
                docasna->FieldByName(QStringLiteral("POR")).SetAsString(por);
                docasna->FieldByName(QStringLiteral("PSK")).SetAsString(psk);
                docasna->FieldByName(QStringLiteral("DirTop")).SetAsString(t.blok);
                docasna->FieldByName(QStringLiteral("ID")).SetAsInteger(++id);
                docasna->Post();
            } catch (const std::exception&) {
                // A row that cannot be posted is cancelled and reported, and the remaining rows
                // still go in.
                docasna->Cancel();
                lhp::UI().ShowMessage(QString::fromUtf8("Nejdou uložit data z P0110 - ODD=") + QString::number(odd)
                                      + QStringLiteral(" Dil=") + dil + QStringLiteral(" Por=") + por
                                      + QStringLiteral(" PSK=") + psk);
            }
        }
        dotaz->Close();
    }

    for (docasna->First(); !docasna->Eof(); docasna->Next()) {
        auto* b = new TOddDilPorSkABlokMapy;
        b->FSOdd = docasna->FieldByName(QStringLiteral("ODD")).AsInteger();
        b->FSDil = docasna->FieldByName(QStringLiteral("DIL")).AsString();
        b->FSPor = docasna->FieldByName(QStringLiteral("POR")).AsString();
        b->FSPsk = docasna->FieldByName(QStringLiteral("PSK")).AsString();
        b->FSDirTopolu = docasna->FieldByName(QStringLiteral("DirTop")).AsString();
        // The compartment is padded to four digits. For example, 5 with "1", "a", "3" gives
        // "00051a3". The shrink step below renames every element again.
        b->SetName(DoplnZleva(QString::number(b->FSOdd), 4, QLatin1Char('0')) + b->FSDil + b->FSPor + b->FSPsk);
        mn->AddElement(b);
    }
    docasna->Close();

    mn->SetName(kJmenoMnoziny);
    smrskniOddDilPorSkABlokMapy();
    // The result is always saved under the TP name, even for a KRUVO map.
    mn->UlozSeDoKruu(AdresarPomDat() + lhp::kPathSeparator + kOddSkBlMapTP, 0);
    AddElement(mn);
}

void TLesniCelek::smrskniOddDilPorSkABlokMapy()
{
    TOddDilPorSkABlokMapyMN* mn = FOddDilPorSkABlokMapy;
    if (!mn)
        return;
    const auto prvek = [mn](int32_t i) { return static_cast<TOddDilPorSkABlokMapy*>(mn->Get(i)); };
    // Each element is renamed by its marking before grouping, so the names match what the lookups
    // search for.
    for (int32_t i = 0; i < mn->GetCount(); ++i)
        prvek(i)->SetName(prvek(i)->JmenoDleOznaceni());
    int32_t zacatek = 0;
    while (zacatek < mn->GetCount()) {
        TOddDilPorSkABlokMapy* prvni = prvek(zacatek);
        int32_t konec = zacatek + 1;
        bool jedenBlok = true;
        // A group is a run of neighbouring elements with one compartment. This relies on the set
        // being ordered by compartment.
        while (konec < mn->GetCount() && prvek(konec)->FSOdd == prvni->FSOdd) {
            jedenBlok = jedenBlok && prvek(konec)->FSDirTopolu == prvni->FSDirTopolu;
            ++konec;
        }
        // A compartment lying wholly in one block collapses to a single "*" element, including a
        // group of one. For example, three rows of compartment 5, all in "/m/B1", become 5,*,*,*.
        if (jedenBlok) {
            prvni->FSDil = prvni->FSPor = prvni->FSPsk = QStringLiteral("*");
            prvni->SetName(prvni->JmenoDleOznaceni());
            // Freed from the end backwards, so the indices still to be freed stay valid.
            for (int32_t i = konec - 1; i > zacatek; --i)
                mn->FreeElement(prvek(i));
            konec = zacatek + 1;
        }
        // A mixed group is left whole, and the scan resumes after it.
        zacatek = konec;
    }
}

QString TLesniCelek::BlokMapyDleOddDilPorSk(int32_t Odd, const QString& DIL, const QString& POR, const QString& PSK)
{
    TOddDilPorSkABlokMapyMN* mn = GetOddDilPorSkABlokMapy();
    if (!mn)
        return QString();
    // The map type is read once per lookup, not once per element.
    const bool kruvo = TypMapyBezMezer() == QLatin1String("KRUVO");
    // Of elements of one name the first in the set's order answers, as a
    // stable sort by name followed by a search for the first equal name.
    const auto blok = [&](const QString& jmeno) -> QString {
        for (int32_t i = 0; i < mn->GetCount(); ++i) {
            auto* b = dynamic_cast<TOddDilPorSkABlokMapy*>(mn->Get(i));
            if (!b || b->GetName() != jmeno)
                continue;
            if (!kruvo)
                return b->FSDirTopolu;
            QString kru = b->FSDirKruu;
            // A leading '*' stands for the map folder. For example, "*\B1" becomes the map folder
            // followed by "\B1".
            if (kru.startsWith(QLatin1Char('*')))
                kru = GetAdresarMapy() + kru.mid(1);
            return kru;
        }
        return QString();
    };
    // The whole-compartment "*" entry is tried first, and the exact stand entry is consulted only
    // when that gives nothing.
    const QString cely = blok(JmenoOddDilPorSkABlokMapy(Odd, QStringLiteral("*"), QStringLiteral("*"),
                                                        QStringLiteral("*")));
    return cely.isEmpty() ? blok(JmenoOddDilPorSkABlokMapy(Odd, DIL, POR, PSK)) : cely;
}
