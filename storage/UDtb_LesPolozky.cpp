// The per-kind readers of the DB98 loaders: one row of a plan view into one
// element, each reader's columns as a table, and the shared column and
// colour helpers.
#include "storage/UDtb_Les.h"

#include "forest_base/BarkConversion.h"
#include "forest_base/Lescisel.h"
#include "framework/E_Class.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "storage/Db98Katalog.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_LesSloupce.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace lhp::db98cteni {

namespace {

// The column name as text, made once per name: the loaders read nearly
// every value by a name from their column tables. A name is found by its
// address and used only while its text is still the same.
const QString& Jmeno(const char* jmeno)
{
    // The map is keyed by the address of the name, not by its text, and each thread has its own
    // map, so no locking is needed. Every new name address adds an entry that stays for the life
    // of the thread, because nothing here ever clears this map.
    thread_local std::unordered_map<const char*, QString> jmena;
    // The first lookup of an address inserts a default QString. The compare below then replaces it
    // with the name's text.
    QString& text = jmena[jmeno];
    // This compare rebuilds the cached text whenever the address now holds different text, for
    // example a buffer that was reused. That way a reused address never returns an old name.
    if (text != QLatin1String(jmeno))
        text = QString::fromLatin1(jmeno);
    // The reference points into the thread's map. unordered_map keeps references to its elements
    // valid when new entries are inserted, so callers may hold it across later calls.
    return text;
}

// The field of a column of a dataset (null: the dataset lacks it), found by
// name once for the dataset's field objects: the readers ask for nearly
// every value by the column's name, and a pair of addresses is found faster
// than a name. An entry holds while the dataset's FieldsSerial is the one
// it was found under (a serial is never given twice, so a dataset made
// anew at the same address finds its fields again) and the name's text is
// still the same.
lhp::Field* NajdiSloupec(lhp::Dataset& t, const char* jmeno)
{
    // The key is a pair of addresses: the dataset and the name. The defaulted equality compares
    // the pointers only, and the text is checked separately against Nalezeny::text.
    struct Klic {
        const lhp::Dataset* tabulka;
        const char* jmeno;
        bool operator==(const Klic&) const = default;
    };
    struct KlicHash {
        std::size_t operator()(const Klic& k) const noexcept
        {
            // Only the addresses are hashed. The dataset address is multiplied so that datasets
            // lying close together in memory spread over the table, and the name address is folded
            // with its own shift before the two are XORed.
            const auto a = reinterpret_cast<std::uintptr_t>(k.tabulka);
            const auto b = reinterpret_cast<std::uintptr_t>(k.jmeno);
            return std::size_t((a * 0x9E3779B97F4A7C15ull) ^ (b + (b >> 7)));
        }
    };
    // A cached lookup. rozlozeni is the FieldsSerial it was made under, pole is the field or null,
    // and text is a copy of the name, used to detect an address that now holds other text.
    struct Nalezeny {
        uint64_t rozlozeni;
        lhp::Field* pole;
        std::string text;
    };
    // In front of the map, a table of the last pair found at each hash: a
    // look there is a few compares, where the map's costs a division and a
    // node; it holds a copy of the map's entry, checked the same way.
    struct Posledni {
        const lhp::Dataset* tabulka = nullptr;
        const char* jmeno = nullptr;
        const Nalezeny* nalezeny = nullptr;
    };
    // The main cache, one per thread. Entries keep their node addresses until clear(), and the
    // Posledni table points at those nodes.
    thread_local std::unordered_map<Klic, Nalezeny, KlicHash> nalezene;
    // The array is value-initialised, so every slot starts with null pointers. An unused slot can
    // never match a real dataset.
    thread_local std::array<Posledni, 1024> posledni{};
    // The serial is read once per call. Any change in the dataset's field objects makes every
    // cached entry for it fail both checks below.
    const uint64_t rozlozeni = t.FieldsSerial();
    const Klic klic{&t, jmeno};
    const std::size_t h = KlicHash{}(klic);
    // The slot index folds the high bits of the hash back in before taking it modulo 1024. Two
    // keys that share a slot simply overwrite each other, which costs one map lookup, never a
    // wrong answer.
    Posledni& p = posledni[(h ^ (h >> 17)) % posledni.size()];
    // The fast path needs all four checks to pass: the same dataset, the same name address, the
    // same field serial and the same text. The slot's node pointer is always valid here, because
    // the slots are reset whenever the map is cleared.
    if (p.tabulka == &t && p.jmeno == jmeno && p.nalezeny->rozlozeni == rozlozeni
        && std::strcmp(p.nalezeny->text.c_str(), jmeno) == 0)
        return p.nalezeny->pole;
    // The map is consulted when the slot holds another key or the slot's entry is stale.
    auto it = nalezene.find(klic);
    if (it != nalezene.end()) {
        Nalezeny& n = it->second;
        // An entry that is stale in serial or text is refreshed in place, so its node and the
        // slots that point at it stay valid.
        if (n.rozlozeni != rozlozeni || std::strcmp(n.text.c_str(), jmeno) != 0)
            n = Nalezeny{rozlozeni, t.FindField(Jmeno(jmeno)), jmeno};
    } else {
        // Datasets come and go with the units opened: a long session's
        // memory stays small.
        if (nalezene.size() >= 4096) {
            // The map and the slot table are emptied together. The slots point into map nodes and
            // must not outlive them.
            nalezene.clear();
            posledni.fill(Posledni{});
        }
        // A new entry is looked up by name once, through the cached QString from Jmeno.
        it = nalezene.emplace(klic, Nalezeny{rozlozeni, t.FindField(Jmeno(jmeno)), jmeno}).first;
    }
    // Map nodes stay where they are until the map is cleared.
    p = Posledni{&t, jmeno, &it->second};
    // The result is null when the dataset lacks the column. MaSloupec and the fast readers rely on
    // that null.
    return it->second.pole;
}

}  // namespace

// The cached field is returned when it exists. A column the dataset lacks falls through to
// FieldByName, so the caller gets the same failure as a plain lookup by name.
lhp::Field& Sloupec(lhp::Dataset& t, const char* jmeno)
{
    if (lhp::Field* f = NajdiSloupec(t, jmeno))
        return *f;
    // The dataset's own error.
    return t.FieldByName(Jmeno(jmeno));
}

// The result is cached per field layout, so the many optional-column checks in the readers each
// cost a slot lookup, not a name search.
bool MaSloupec(lhp::Dataset& t, const char* jmeno)
{
    return NajdiSloupec(t, jmeno) != nullptr;
}

// The list's column indexes are found once for each list, dataset and field layout. When every
// column is present, the values are read by index through one RowReader. Otherwise radek_ stays
// empty and each read goes by name, raising at the first missing column.
TRadek::TRadek(lhp::Dataset& t, std::span<const char* const> sloupce) : t_(t), sloupce_(sloupce)
{
    struct Nalezene {
        const char* const* sloupce;
        std::size_t pocet;
        const lhp::Dataset* tabulka;
        uint64_t rozlozeni;  // the dataset's FieldsSerial when found
        // uplne is true only when every name of the list was found under the recorded serial.
        bool uplne;
        std::vector<int> indexy;
    };
    // The cache holds one entry per list address and length and per dataset. It is kept for each
    // thread and is never shared.
    thread_local std::vector<Nalezene> pamet;
    // A list is read from one dataset many times over: the entry found
    // last is looked at first.
    thread_local std::size_t posledni = 0;
    const uint64_t rozlozeni = t.FieldsSerial();
    // A list is identified by its array address and length, not by its names. The readers pass
    // static constexpr arrays, whose address stays fixed for the thread's life.
    const auto jeTo = [&](const Nalezene& x) {
        return x.sloupce == sloupce.data() && x.pocet == sloupce.size() && x.tabulka == &t;
    };
    Nalezene* n = nullptr;
    // The last entry used is checked first, because a reader runs row after row over the same
    // dataset.
    if (posledni < pamet.size() && jeTo(pamet[posledni])) {
        n = &pamet[posledni];
    } else {
        // The scan is linear and stops at the first match. The cache is capped at 256 entries
        // below, so the scan stays short.
        for (std::size_t i = 0; i < pamet.size() && !n; ++i)
            if (jeTo(pamet[i])) {
                n = &pamet[i];
                posledni = i;
            }
    }
    if (!n) {
        // Datasets come and go with the units opened: a long session's
        // memory stays small.
        if (pamet.size() >= 256)
            pamet.clear();
        // posledni is set before emplace_back, so it is the index of the entry about to be
        // appended.
        posledni = pamet.size();
        // The stored serial is one less than the current one, which forces the block below to fill
        // the indexes on first use. For example, serial 7 is stored as 6, the two differ, and the
        // indexes are found.
        n = &pamet.emplace_back(Nalezene{sloupce.data(), sloupce.size(), &t, rozlozeni - 1, false, {}});
    }
    // The entry is rebuilt only when the dataset's fields changed since it was filled. Otherwise
    // the cached indexes stand.
    if (n->rozlozeni != rozlozeni) {
        n->rozlozeni = rozlozeni;
        n->uplne = true;
        n->indexy.clear();
        for (const char* jmeno : sloupce) {
            const lhp::Field* f = NajdiSloupec(t, jmeno);
            // A single missing name makes the whole list incomplete, so the object then reads
            // every column by name.
            n->uplne = n->uplne && f;
            // -1 keeps each index at the position of its name, so indexy_[i] always belongs to
            // sloupce_[i].
            n->indexy.push_back(f ? f->Index() : -1);
        }
    }
    // Only a complete list gets a row reader. An incomplete one leaves radek_ empty.
    if (n->uplne) {
        // The indexes are copied into the object, so a later clear or reallocation of the cache
        // cannot affect a TRadek already made.
        indexy_.append(n->indexy.data(), qsizetype(n->indexy.size()));
        radek_.emplace(t);
    }
}

// i must be below the length of the list. Without a row reader, the lookup by name raises at a
// missing column, as a direct read would.
int TRadek::Cele(std::size_t i) const
{
    return radek_ ? radek_->AsInteger(indexy_[qsizetype(i)]) : Sloupec(t_, sloupce_[i]).AsInteger();
}

// Works like Cele, with the value read as text.
QString TRadek::Text(std::size_t i) const
{
    return radek_ ? radek_->AsString(indexy_[qsizetype(i)]) : Sloupec(t_, sloupce_[i]).AsString();
}

// Reads ID and VAZBA through a two-name TRadek. Readers that read more columns build their own
// TRadek and use the overload below.
void CtiIdentitu(TObecnyLesniPrvek* p, lhp::Dataset& t)
{
    static constexpr std::array<const char*, 2> kIdentita{"ID", "VAZBA"};
    CtiIdentitu(p, TRadek(t, kIdentita));
}

// Positions 0 and 1 must be ID and VAZBA. Every reader's list that is passed here begins with
// these two names.
void CtiIdentitu(TObecnyLesniPrvek* p, const TRadek& r)
{
    p->SetRId(r.Cele(0));
    p->SetVazba(r.Cele(1));
}

namespace {

// The descriptor is found through PropertyIndexOf on the element's class. A negative index means
// the property does not exist and gives null.
const PropertyDescriptor* Vlastnost(TObecnyLesniPrvek* p, const QString& jmeno)
{
    const int32_t i = PropertyIndexOf(p, jmeno);
    return i < 0 ? nullptr : p->ClassType()->Properties()[static_cast<std::size_t>(i)];
}

// Raises an Exception naming the element's class and the missing property. NastavText, NastavCele
// and NastavRealne all fail through this.
[[noreturn]] void ChybiVlastnost(TObecnyLesniPrvek* p, const QString& jmeno)
{
    throw Exception(p->ClassName() + QStringLiteral(" nemá vlastnost ") + jmeno);
}

}  // namespace

namespace {

// Every kind of property takes the value through its string writer.
void ZapisText(TObecnyLesniPrvek* p, const PropertyDescriptor* d, const QString& hodnota)
{
    SetPropertyStringByInfo(p, d, hodnota);
}

// A property that is not an integer gets the number as decimal text, for example 42 becomes "42".
void ZapisCele(TObecnyLesniPrvek* p, const PropertyDescriptor* d, int hodnota)
{
    if (d->Kind() != tkInteger) {
        SetPropertyStringByInfo(p, d, QString::number(hodnota));
        return;
    }
    // An integer property reads the number's text back to the number
    // itself: set it straight, with the text writer's report of a failure.
    if (!d->HasWriter() || !d->SetOrd)
        return;
    // Reached only when the property has a writer and a SetOrd. A property lacking either is left
    // unchanged without a message.
    try {
        d->SetOrd(p, d->Index, hodnota);
    } catch (const std::exception&) {
        // A failed write is shown to the user and swallowed, so the rest of the row is still read.
        lhp::UI().ShowMessage(QStringLiteral("Error filling property ") + d->Name + QStringLiteral(" by string ")
                              + QString::number(hodnota));
    }
}

// The value is set as Float. Callers reach this only for tkFloat properties: NastavRealne checks
// the kind, and Najdi marks such a table incomplete otherwise.
void ZapisRealne(TObecnyLesniPrvek* p, const PropertyDescriptor* d, double hodnota)
{
    TPropertyValue v;
    v.Float = hodnota;
    SetPropertyValueOf(p, d, v);
}

// A column of a reader's table found in one field layout of a dataset, with
// the property of one class it fills; `sloupec` -1: an optional column the
// table lacks.
struct NalezenePole {
    // sloupec is the column's index in the dataset's current layout, or -1 for an optional column
    // that is absent.
    int sloupec;
    const PropertyDescriptor* vlastnost;
};

// A reader's columns found once for a dataset's field layout and a class:
// the rows of a plan table are read by the thousand into elements of a few
// classes, and finding each column and property by its name per value cost
// more than moving the values.
struct NalezenaPole {
    const Pole* pole;
    std::size_t pocet;
    const lhp::Dataset* tabulka;
    const TClass* trida;
    uint64_t rozlozeni;  // the dataset's FieldsSerial when found
    bool uplna;          // every column and property there, of a kind that takes the value
    std::vector<NalezenePole> nalezena;
};

// Rebuilds one cache entry. For each Pole entry: a missing optional column gives -1 and keeps the
// set complete; a missing required column, a missing property, or a real value aimed at a property
// that is not tkFloat makes the set incomplete.
void Najdi(NalezenaPole& n, TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Pole> pole)
{
    n.rozlozeni = t.FieldsSerial();
    n.uplna = true;
    n.nalezena.clear();
    for (const Pole& x : pole) {
        const lhp::Field* f = t.FindField(Jmeno(x.sloupec));
        if (!f) {
            if (!x.jenKdyzJe)
                n.uplna = false;
            // The placeholder keeps nalezena aligned with pole by position, since CtiPole walks
            // both with the same index.
            n.nalezena.push_back({-1, nullptr});
            continue;
        }
        const PropertyDescriptor* d = Vlastnost(p, Jmeno(x.vlastnost));
        // The integer and text kinds need no kind check. ZapisCele and ZapisText write any kind of
        // property through the string path.
        if (!d || ((x.druh == Druh::Realne6 || x.druh == Druh::Realne) && d->Kind() != tkFloat))
            n.uplna = false;
        // The pair is added even when the set is now incomplete, because an incomplete set is
        // never used for reading.
        n.nalezena.push_back({f->Index(), d});
    }
}

// The columns of `pole` found for `t` and the class of `p`; none when one
// is missing or a property cannot take its value (the reader then goes by
// the names, which raise at the same column as ever).
const std::vector<NalezenePole>* NalezenaPoleCteni(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Pole> pole)
{
    // The cache is kept for each thread. Its key includes the element's class, since property
    // descriptors belong to a class.
    thread_local std::vector<NalezenaPole> pamet;
    const TClass* trida = p->ClassType();
    NalezenaPole* n = nullptr;
    // Entries are matched by the table's address and length, the dataset's address and the class.
    // The names in the table are not compared.
    for (NalezenaPole& x : pamet)
        if (x.pole == pole.data() && x.pocet == pole.size() && x.tabulka == &t && x.trida == trida) {
            n = &x;
            break;
        }
    if (!n) {
        // Datasets come and go with the units opened: a long session's
        // memory stays small.
        if (pamet.size() >= 256)
            pamet.clear();
        // The serial of 0 is a placeholder: Najdi replaces it at once with the current one.
        n = &pamet.emplace_back(NalezenaPole{pole.data(), pole.size(), &t, trida, 0, false, {}});
        Najdi(*n, p, t, pole);
    } else if (n->rozlozeni != t.FieldsSerial()) {
        Najdi(*n, p, t, pole);
    }
    // An incomplete entry returns null, which sends CtiPole to its reading by names.
    return n->uplna ? &n->nalezena : nullptr;
}

}  // namespace

// Missing property: the write is skipped and ChybiVlastnost raises, so the value is never set.
void NastavText(TObecnyLesniPrvek* p, const QString& vlastnost, const QString& hodnota)
{
    if (const PropertyDescriptor* d = Vlastnost(p, vlastnost))
        ZapisText(p, d, hodnota);
    else
        ChybiVlastnost(p, vlastnost);
}

// The property may be of any kind. ZapisCele falls back to the string writer for kinds other than
// integer.
void NastavCele(TObecnyLesniPrvek* p, const QString& vlastnost, int hodnota)
{
    const PropertyDescriptor* d = Vlastnost(p, vlastnost);
    if (!d)
        ChybiVlastnost(p, vlastnost);
    ZapisCele(p, d, hodnota);
}

// A property that is not tkFloat is treated like a missing one and raises the same error.
void NastavRealne(TObecnyLesniPrvek* p, const QString& vlastnost, double hodnota)
{
    const PropertyDescriptor* d = Vlastnost(p, vlastnost);
    if (!d || d->Kind() != tkFloat)
        ChybiVlastnost(p, vlastnost);
    ZapisRealne(p, d, hodnota);
}

// Writes one row's columns from a reader's table into the element. The fast path reads by index
// through one RowReader for the whole row. The slow path goes by names, column by column, and
// raises at the first column or property that fails.
void CtiPole(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Pole> pole)
{
    if (const std::vector<NalezenePole>* nalezena = NalezenaPoleCteni(p, t, pole)) {
        const lhp::RowReader radek(t);
        for (std::size_t i = 0; i < pole.size(); ++i) {
            const NalezenePole& n = (*nalezena)[i];
            // An optional column that the dataset lacks is skipped without a write.
            if (n.sloupec < 0)
                continue;
            switch (pole[i].druh) {
            case Druh::Cele: ZapisCele(p, n.vlastnost, radek.AsInteger(n.sloupec)); break;
            case Druh::Text: ZapisText(p, n.vlastnost, radek.AsString(n.sloupec)); break;
            // Realne6 values pass through Zaokrouhli6 before they are written. Realne values are
            // written as read.
            case Druh::Realne6: ZapisRealne(p, n.vlastnost, Zaokrouhli6(radek.AsFloat(n.sloupec))); break;
            case Druh::Realne: ZapisRealne(p, n.vlastnost, radek.AsFloat(n.sloupec)); break;
            // The integer is written as decimal text, for example 7 becomes "7".
            case Druh::CeleJakoText: ZapisText(p, n.vlastnost, QString::number(radek.AsInteger(n.sloupec))); break;
            }
        }
        return;
    }
    // The writes happen in the same order as the fast path. A required column that is missing
    // raises in Sloupec, and a missing or unfit property raises in the Nastav functions, so the
    // writes before the failure remain.
    for (const Pole& x : pole) {
        if (x.jenKdyzJe && !MaSloupec(t, x.sloupec))
            continue;
        // Optional columns were filtered out just above, so this lookup only raises for a required
        // column.
        const lhp::Field& f = Sloupec(t, x.sloupec);
        const QString& v = Jmeno(x.vlastnost);
        switch (x.druh) {
        case Druh::Cele: NastavCele(p, v, f.AsInteger()); break;
        case Druh::Text: NastavText(p, v, f.AsString()); break;
        case Druh::Realne6: NastavRealne(p, v, Zaokrouhli6(f.AsFloat())); break;
        case Druh::Realne: NastavRealne(p, v, f.AsFloat()); break;
        case Druh::CeleJakoText: NastavText(p, v, QString::number(f.AsInteger())); break;
        }
    }
}

// Creates an element named cislo. While SetNovyPrvek leaves no current element, it retries with
// the next letter appended, for example "12", then "12a", then "12b". The result is null if the
// current element is not a TBezlesi.
TBezlesi* NovyBezlesi(TBezlesiMN* mn, const QString& cislo)
{
    mn->SetNovyPrvek(cislo);
    for (char16_t c = u'a'; !mn->GetAktualniPrvek(); ++c)
        mn->SetNovyPrvek(cislo + QChar(c));
    return dynamic_cast<TBezlesi*>(mn->GetAktualniPrvek());
}

// The colour code is read from the column as an integer, turned into a colour by KodNaBarvu and
// stored under znacka. A missing column raises from Sloupec.
void CtiBarvu(TObecnyLesniPrvek* p, lhp::Dataset& t, const char* sloupec, const char* znacka)
{
    p->VlastnostiMNCreateKdyzNejsou();
    p->SetBarva(QLatin1String(znacka), KodNaBarvu(Sloupec(t, sloupec).AsInteger()));
}

// The property list is created even when no entry applies. Entries marked optional are skipped
// when the column is absent.
void CtiBarvy(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Barva> barvy)
{
    p->VlastnostiMNCreateKdyzNejsou();
    for (const Barva& b : barvy)
        if (!b.jenKdyzJe || MaSloupec(t, b.sloupec))
            CtiBarvu(p, t, b.sloupec, b.znacka);
}

}  // namespace lhp::db98cteni

using namespace lhp::db98cteni;

namespace {

// These short names are used only to keep the column tables below compact.
constexpr Druh C = Druh::Cele;
constexpr Druh T = Druh::Text;
constexpr Druh R6 = Druh::Realne6;

// The marks of a catalogue table's companions, every one of them read.
void CtiBarvyKatalogu(TObecnyLesniPrvek* p, lhp::Dataset& t, const char* soubor)
{
    // Every colour of the catalogue entry for the file is read with no optional check, so a column
    // the dataset lacks raises out of the reader.
    p->VlastnostiMNCreateKdyzNejsou();
    for (const lhp::db98::Barva& b : lhp::db98::NajdiTabulku(QLatin1String(soubor))->barvy)
        CtiBarvu(p, t, b.sloupec, b.znacka);
}

// Shows a message to the user and returns. It neither raises nor stops the reading.
void Zprava(const QString& text)
{
    lhp::UI().ShowMessage(text);
}

// An old forest-office code (100000 to 199999) of a cadastral area with a
// six-digit code becomes the office the code list gives for the area; the
// value read stays when the lookup fails.
void PrevedLesUrad(TLesniPlosnyPrvek* p)
{
    // Both codes must be in range before the lookup is made. For example, office 150000 with area
    // 654321 is converted, while office 99999 or area 12345 returns at once.
    if (p->FLLES_URAD < 100000 || p->FLLES_URAD > 199999 || p->FKU_KOD < 100000 || p->FKU_KOD > 999999)
        return;
    int32_t orp = 0;
    // A missing code list, or a VypORP that reports failure, leaves FLLES_URAD as read.
    if (GlobCiselnik && GlobCiselnik->VypORP(p->FKU_KOD, orp))
        p->FLLES_URAD = orp;
}

// The office code: as stored with the old-office conversion, or through the
// property's writer (which follows the program-wide cadastral mode).
void CtiLesUrad(TLesniPlosnyPrvek* p, lhp::Dataset& t, const TZdroj& z)
{
    // LES_URAD is required: a missing column raises here, before either path is taken.
    const int kod = Sloupec(t, "LES_URAD").AsInteger();
    // On the setter path, the old-office conversion is not applied.
    if (z.lesUradVlastnosti) {
        p->SetLES_URAD(kod);
        return;
    }
    p->FLLES_URAD = kod;
    PrevedLesUrad(p);
}

// ---- columns of the readers ----

constexpr std::array kPorost{
    Pole{"PAS_OHR", "PAS_OHR", T}, Pole{"LES_OBL", "LES_OBL", T}, Pole{"LES_PODOBL", "LES_PODOBL", T},
    Pole{"KAT_SPEC", "KAT_SPEC", C}, Pole{"ZVL_STATUS", "ZVL_STATUT", T},
};
// These are read only when the source has its SLP flag set.
constexpr std::array kPorostSLP{Pole{"Vyb_Les", "Vyb_Les", T}, Pole{"BezPrir", "BezPrir", C}};
// OLH is read as an integer and written as text.
constexpr std::array kPorostDruhy{Pole{"SDR_POR", "SDR_POR", T}, Pole{"DRUH_POZ", "DRUH_POZ", T},
                                  Pole{"OLH", "OLH_98n", Druh::CeleJakoText}};
// These are read only when the source has its park flag set.
constexpr std::array kPorostPark{Pole{"ZONACE", "ZONACE", T}, Pole{"CISLO_ZONY", "CISLO_ZONY", C}};

// The first three columns are required and the others optional. CtiStanovisteAOchranu reads this
// table only when EVL_KOD exists.
constexpr std::array kOchrana{
    Pole{"EVL_KOD", "EVL_KOD", T},   Pole{"NPP_KOD", "NPP_KOD", T},     Pole{"NPR_KOD", "NPR_KOD", T},
    Pole{"PO_KOD", "PO_KOD", C, true}, Pole{"CHKO_KOD", "CHKO_KOD", C, true}, Pole{"CHKO_Z_KOD", "CHKO_Z_KOD", C, true},
    Pole{"NP_KOD", "NP_KOD", C, true}, Pole{"NP_Z_KOD", "NP_Z_KOD", C, true}, Pole{"PP_KOD", "PP_KOD", C, true},
    Pole{"PR_KOD", "PR_KOD", C, true}, Pole{"SCHU_KOD", "SCHU_KOD", C, true},
};
// Every entry is optional. This table is read only when EVL_KOD_br exists.
constexpr std::array kOchranaBarvy{
    Barva{"EVL_KOD_br", "EVL_KOD", true},     Barva{"PO_KOD_br", "PO_KOD", true},
    Barva{"CHKO_KOD_br", "CHKO_KOD", true},   Barva{"CHKO_Z_KOD_br", "CHKO_Z_KOD", true},
    Barva{"NP_KOD_br", "NP_KOD", true},       Barva{"NP_Z_KOD_br", "NP_Z_KOD", true},
    Barva{"NPP_KOD_br", "NPP_KOD", true},     Barva{"NPR_KOD_br", "NPR_KOD", true},
    Barva{"PP_KOD_br", "PP_KOD", true},       Barva{"PR_KOD_br", "PR_KOD", true},
    Barva{"SCHU_KOD_br", "SCHU_KOD", true},
};
// Every column is optional. This table is not read for TOstatni elements.
constexpr std::array kStanoviste{Pole{"LT", "LT", T, true}, Pole{"SLT", "SLT", T, true}, Pole{"PLT", "PLT", T, true},
                                 Pole{"CIL_HS", "CIL_HS", C, true}};

// All columns are required except the last two. The R6 entries are rounded by Zaokrouhli6, and in
// several entries the column name and the property name differ.
constexpr std::array kSkupina{
    Pole{"PRIB_VZD", "PRIB_VZD", C},   Pole{"HOSP_TVAR", "HOSP_TVAR", T},   Pole{"TER_TYP", "TER_TYP", T},
    Pole{"Terenni_skupina", "Terenni_skupina", T}, Pole{"Uzivatel", "Uzivatel", C}, Pole{"HOSP_ZP", "HOSP_ZP", C},
    Pole{"PSK_P", "Plocha", R6},       Pole{"PSK_P0", "PSK_P0", R6},        Pole{"PSK_V", "PSK_V", R6},
    Pole{"KVAL_P", "KVAL_P", C},       Pole{"POT_VLAST", "POT_VLAST", C},   Pole{"SKUPPARC", "SKUPPARC", T},
    Pole{"DAN", "DAN", T},             Pole{"TXTNEPIS", "TxtNepis", T},     Pole{"PocCasti", "PocetCasti", C},
    Pole{"StareOzn", "StareOzn", T, true}, Pole{"CISLO_TEL", "CISLO_TEL_XML", T, true},
};
// The Velan, Skalovec and park tables below have only optional columns, each read only under its
// source flag.
constexpr std::array kSkupinaVelan{Pole{"Face", "Face", T, true}, Pole{"BotanLok", "BotanLok", T, true},
                                   Pole{"ZoolLok", "ZoolLok", T, true}, Pole{"StupPrir", "StupPrir", T, true},
                                   Pole{"TypManag", "TypManag", T, true}};
constexpr std::array kSkupinaSkalovec{Pole{"TypManag", "TypManag", T, true}};
constexpr std::array kSkupinaPark{Pole{"DIL_PLO", "DIL_PLO", T, true}, Pole{"ST_PR", "ST_PR", T, true},
                                  Pole{"SP_MNG", "SP_MNG", T, true}, Pole{"NPS_Z_CIS", "NPS_Z_CIS", T, true}};
// PSK_P_br appears twice, so one colour code is stored under two marks. All columns without the
// optional flag are required, and a missing one raises.
constexpr std::array kSkupinaBarvy{
    Barva{"StareOzn_br", "StareOzn", true}, Barva{"PSK_br", "PSK"},         Barva{"LES_URAD_br", "LES_URAD"},
    Barva{"KU_KOD_br", "KU_KOD"},           Barva{"PRIB_VZD_br", "PRIB_VZD"}, Barva{"CIL_HS_br", "CIL_HS", true},
    Barva{"HOSP_TVAR_br", "HOSP_TVAR"},     Barva{"TER_TYP_br", "TER_TYP"},
    Barva{"Terenni_skupina_br", "Terenni_skupina"}, Barva{"Uzivatel_br", "Uzivatel"},
    Barva{"HOSP_ZP_br", "HOSP_ZP"},         Barva{"PSK_P0_br", "PSK_P0"},   Barva{"PSK_V_br", "PSK_V"},
    Barva{"KVAL_P_br", "KVAL_P"},           Barva{"POT_VLAST_br", "POT_VLAST"}, Barva{"SKUPPARC_br", "SKUPPARC"},
    Barva{"DAN_br", "DAN"},                 Barva{"PSK_P_br", "PSK_P"},     Barva{"PSK_P_br", "PSK_P_DEZ"},
    Barva{"TXTNEPIS_br", "TxtNepis"},       Barva{"LT_br", "LT"},           Barva{"SLT_br", "SLT"},
};

// These are read by CtiEtazUvod together with ID, VAZBA and ETAZ.
constexpr std::array kEtaz{Pole{"HS", "HS", T}, Pole{"ETAZ_PP", "ETAZ_PP", R6}, Pole{"ETAZ_PS", "ETAZ_PS", R6}};
// These are read separately, after the layout of the storey table has been decided.
constexpr std::array kEtazVek{Pole{"OBMYTI", "OBMYTI", C}, Pole{"OBN_DOBA", "OBN_DOBA", C},
                              Pole{"POC_OBNOVY", "POC_OBNOVY", C}, Pole{"VEK", "VEK", C}};
// Only ProcentoTBH_br and TBH_P_br are optional. The rest raise when missing.
constexpr std::array kEtazBarvy{
    Barva{"ETAZ_br", "ETAZ"},       Barva{"HS_br", "HS"},           Barva{"ETAZ_PP_br", "ETAZ_PP"},
    Barva{"ETAZ_PS_br", "ETAZ_PS"}, Barva{"OBMYTI_br", "OBMYTI"},   Barva{"OBN_DOBA_br", "OBN_DOBA"},
    Barva{"POC_OBNOVY_br", "POC_OBNOVY"}, Barva{"VEK_br", "VEK"}, Barva{"KVAL_HS_br", "KVAL_HS"},
    Barva{"Rok_zjisteni_zasoby_br", "Rok_zjisteni_zasoby"},       Barva{"HOSP_TV_br", "HOSP_TV"},
    Barva{"TO_ZPUSOB_br", "TO_ZPUSOB"}, Barva{"EKOL_HOD_br", "EKOL_HOD"}, Barva{"ZAL_P_DEZ_br", "ZAL_P_DEZ"},
    Barva{"ProcentoTBH_br", "ProcentoTBH", true}, Barva{"Metoda_zjisteni_zasoby_br", "M_Z_ZASOBY"},
    Barva{"MZD_br", "MZDs"},        Barva{"TBH_P_br", "TBH_P_DEZ", true},
};
// These are read only for the newer storey layout, where the ZAKM mark comes from ZAKM_ET_br.
constexpr std::array kEtaz2011Barvy{Barva{"PODIL_ET_br", "PODIL_ET"}, Barva{"EtVedle_br", "EtVedle"},
                                    Barva{"ZAKM_ET_br", "ZAKM"}};
// These are read only for the older layout, where the ZAKM mark comes from ZAKM_br.
constexpr std::array kEtaz2010Barvy{Barva{"ZAKM_br", "ZAKM"}};

// Every column is required. Several property names differ from their columns, for example PUVOD_DR
// and DR_PUVOD.
constexpr std::array kDrevina{
    Pole{"ZAST", "ZAST", C},         Pole{"TLOUSTKA", "TLOUSTKA", C},     Pole{"VYSKA", "VYSKA", C},
    Pole{"BON_A", "BON_A", C},       Pole{"ZAS_TAB_HA", "ZAS_TAB_HA", C}, Pole{"DR_ZAS_HA", "DR_ZAS_HA", C},
    Pole{"DR_ZAS_CELK", "DR_ZAS_CEL", C}, Pole{"POCET_KMENU", "POCET_KMENU", C},
    Pole{"VYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNA", R6}, Pole{"GEN_KLAS", "GEN_KLAS", T},
    Pole{"VYB_STR", "VYB_STR", T},   Pole{"PUVOD_DR", "DR_PUVOD", T},     Pole{"IMISE", "IMISE", T},
    Pole{"PROC_SOUS", "PROC_SOUS", C}, Pole{"DR_KVAL", "DR_KVAL", T},     Pole{"BON_R", "BON_R", C},
    Pole{"Vi", "Vi", R6},            Pole{"METODA_ZJISTENI_PRIRUSTU", "METODA_ZJISTENI_PRIRUSTU", C},
    Pole{"DR_CBP", "DR_CBP", C},     Pole{"PLOCHA_DREVINY", "PLOCHA_DREVINY", R6},
    Pole{"ZPZADZAS", "ZPZADZAS", T}, Pole{"STAV_ZPRAC", "DR_STAV_ZPRAC", T}, Pole{"GEN_PUVOD", "GEN_PUVOD", C},
    Pole{"GEN_PUVOD_OBLAST", "GEN_PUVOD_OBLAST", T}, Pole{"RS_KLON", "RS_KLON", C},
};
// These are read only when the source has its SLP flag set.
constexpr std::array kDrevinaSLP{Pole{"TVyb", "TVyb", C},       Pole{"TL8_16", "TL8_16", C},
                                 Pole{"TL16_24", "TL16_24", C}, Pole{"TL24_36", "TL24_36", C},
                                 Pole{"TL36_52", "TL36_52", C}, Pole{"TL52_72", "TL52_72", C},
                                 Pole{"TL72_plus", "TL72_plus", C}};

// The non-stocked, other-land and other-area tables: one reader over the
// columns of each.
struct Neporostni {
    const char* cislo;      // BZL / JP / OST
    const char* zprava;     // record kind in the failure message
    std::span<const Pole> pole;
    std::span<const Barva> barvy;
};

// The three tables below feed CtiNeporostni, one for each element kind. Their columns are required
// and their properties carry the kind's suffix.
constexpr std::array kBezlesi{
    Pole{"BZL_P0", "BZL_P0", R6},        Pole{"BZL_P", "BZL_P", R6},       Pole{"BZL_V", "BZL_V", R6},
    Pole{"KVAL_P", "KVAL_P_BZL", C},     Pole{"BZL_VYUZ", "BZL_VYUZ", T},  Pole{"POT_VLAST", "POT_VLAST_BZL", C},
    Pole{"SKUPPARC", "SKUPPARC_BZL", T}, Pole{"BZL_DRUH", "BZL_DRUH", T},  Pole{"INV_CIS", "INV_CIS_BZL", T},
};
// Every colour is required when colours are read.
constexpr std::array kBezlesiBarvy{
    Barva{"BZL_br", "BZL"},             Barva{"MAJ_KOD_br", "MAJ_KOD_BZL"}, Barva{"MAJ_DRUH_br", "MAJ_DRUH_BZL"},
    Barva{"KU_KOD_br", "KU_KOD_BZL"},   Barva{"LES_URAD_br", "LES_URAD_BZL"}, Barva{"KVAL_P_br", "KVAL_P_BZL"},
    Barva{"POT_VLAST_br", "POT_VLAST_BZL"}, Barva{"SKUPPARC_br", "SKUPPARC_BZL"},
    Barva{"INV_CIS_BR", "INV_CIS_BZL"}, Barva{"BZL_P0_br", "BZL_P0"},     Barva{"BZL_P_br", "BZL_P_st"},
    Barva{"BZL_V_br", "BZL_V_st"},      Barva{"BZL_VYUZ_br", "BZL_VYUZ"}, Barva{"BZL_DRUH_br", "BZL_DRUH"},
};
// Columns for the JP kind, used the same way as kBezlesi.
constexpr std::array kJine{
    Pole{"JP_PUPFL", "JP_PUPFL", T},     Pole{"JP_P0", "JP_P0", R6},       Pole{"JP_P", "JP_P", R6},
    Pole{"JP_V", "JP_V", R6},            Pole{"KVAL_P", "KVAL_P_JP", C},   Pole{"DRUH_POZ", "DRUH_POZ", T},
    Pole{"JP_VYUZ", "JP_VYUZ", T},       Pole{"POT_VLAST", "POT_VLAST_JP", C}, Pole{"SKUPPARC", "SKUPPARC_JP", T},
    Pole{"JP_DRUH", "JP_DRUH", T},       Pole{"INV_CIS", "INV_CIS_JP", T},
};
constexpr std::array kJineBarvy{
    Barva{"JP_br", "JP"},               Barva{"JP_PUPFL_br", "JP_PUPFL"}, Barva{"MAJ_KOD_br", "MAJ_KOD_JP"},
    Barva{"MAJ_DRUH_br", "MAJ_DRUH_JP"}, Barva{"KU_KOD_br", "KU_KOD_JP"}, Barva{"LES_URAD_br", "LES_URAD_JP"},
    Barva{"KVAL_P_br", "KVAL_P_JP"},    Barva{"POT_VLAST_br", "POT_VLAST_JP"}, Barva{"SKUPPARC_br", "SKUPPARC_JP"},
    Barva{"INV_CIS_BR", "INV_CIS_JP"},  Barva{"DRUH_POZ_br", "DRUH_POZ_JP"}, Barva{"JP_P0_br", "JP_P0"},
    Barva{"JP_P_br", "JP_P_st"},        Barva{"JP_V_br", "JP_V_st"},      Barva{"JP_VYUZ_br", "JP_VYUZ"},
    Barva{"JP_DRUH_br", "JP_DRUH"},
};
// Columns for the OST kind. VYUZITI fills OP_DRUH.
constexpr std::array kOstatni{
    Pole{"OST_P0", "OST_P0", R6},        Pole{"OST_P", "OST_P", R6},       Pole{"OST_V", "OST_V", R6},
    Pole{"KVAL_P", "KVAL_P_OST", C},     Pole{"DRUH_POZ", "DRUH_POZ", T},  Pole{"OST_VYUZ", "OST_VYUZ", T},
    Pole{"POT_VLAST", "POT_VLAST_OST", C}, Pole{"SKUPPARC", "SKUPPARC_OST", T}, Pole{"VYUZITI", "OP_DRUH", T},
    Pole{"INV_CIS", "INV_CIS_OST", T},
};
constexpr std::array kOstatniBarvy{
    Barva{"OST_br", "OST"},             Barva{"MAJ_KOD_br", "MAJ_KOD_OST"}, Barva{"MAJ_DRUH_br", "MAJ_DRUH_OST"},
    Barva{"KU_KOD_br", "KU_KOD_OST"},   Barva{"LES_URAD_br", "LES_URAD_OST"}, Barva{"KVAL_P_br", "KVAL_P_OST"},
    Barva{"POT_VLAST_br", "POT_VLAST_OST"}, Barva{"SKUPPARC_br", "SKUPPARC_OST"},
    Barva{"INV_CIS_BR", "INV_CIS_OST"}, Barva{"DRUH_POZ_br", "DRUH_POZ_OST"}, Barva{"OST_P0_br", "OST_P0"},
    Barva{"OST_P_br", "OST_P_st"},      Barva{"OST_V_br", "OST_V_st"},    Barva{"OST_VYUZ_br", "OST_VYUZ"},
    Barva{"VYUZITI_br", "OP_DRUH"},
};

// Reads in a fixed order: identity, number, area code, office, table, owner codes, phone, site and
// protection, then colours. Any exception stops the rest and shows the kind and the full
// designation. The element keeps what was set before the failure.
void CtiNeporostni(TLesniPlosnyPrvek* p, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy,
                   const Neporostni& druh, const QString& celeOznaceni)
{
    try {
        CtiIdentitu(p, t);
        const lhp::Field& cislo = Sloupec(t, druh.cislo);
        // The number column's name doubles as the property name. The same integer also becomes the
        // original designation as decimal text.
        NastavCele(p, QLatin1String(druh.cislo), cislo.AsInteger());
        p->SetPuvodni_oznaceni(QString::number(cislo.AsInteger()));
        p->FKU_KOD = Sloupec(t, "KU_KOD").AsInteger();
        CtiLesUrad(p, t, z);
        CtiPole(p, t, druh.pole);
        // The owner stand's codes are copied only when there is an owning stand.
        if (TPorost* por = p->OwnerPorost()) {
            p->FMAJ_KODtransf = por->FMAJ_KOD;
            p->FMAJ_DRUHtransf = por->FMAJ_DRUH;
        }
        // CISLO_TEL is optional and goes to CISLO_TEL_Lom.
        if (MaSloupec(t, "CISLO_TEL"))
            NastavText(p, QStringLiteral("CISLO_TEL_Lom"), Sloupec(t, "CISLO_TEL").AsString());
        // TOstatni skips the site table inside this call. The colours of site and protection are
        // read there too, under VcetneBarvy1.
        CtiStanovisteAOchranu(p, t, barvy);
        if (barvy == VcetneBarvy1)
            CtiBarvy(p, t, druh.barvy);
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání ") + QLatin1String(druh.zprava) + QStringLiteral(" : ")
               + celeOznaceni);
    }
}

// The bark correction of a stored volume: n from the digits of STAV_ZPRAC;
// 0 keeps the volume, any other n restores the volume with bark.
int SKuri(int objem, const QString& dr, int n, bool sOpravou)
{
    // For example, with sOpravou, n 7 subtracts 2 from PrikorZasobu's result and n 3 adds 2.
    // Without sOpravou, the result is used whole.
    if (n == 0)
        return objem;
    return PrikorZasobu(objem, dr) - (sOpravou ? n - 5 : 0);
}

// The current row of a proposal view that carries the storey-level values:
// the first with a non-zero area, else the last. False when the view is
// closed or empty.
bool NaRadekSPlochou(lhp::Dataset* t)
{
    // A null, closed or empty view leaves the cursor alone and returns false.
    if (!t || !t->Active() || t->IsEmpty())
        return false;
    // The scan stops on the first row with a non-zero N_Plocha. If there is none, it runs to Eof
    // and the cursor is then moved to the last row.
    for (t->First(); !t->Eof(); t->Next())
        if (Sloupec(*t, "N_Plocha").AsFloat() != 0)
            return true;
    t->Last();
    return true;
}

// The row of a proposal view for the species row at the current row of
// `TB_DR`. A code that repeats in the storey takes the k-th row of that code,
// k being the species row's place among the rows of its code; otherwise the
// module's positioning.
bool NaRadekNavrhuDreviny(TOvr98& m, TDrevina* dr, lhp::Dataset* navrh, TKSekvenFind& hledani,
                          bool (*nastav)(TOvr98&, TDrevina*))
{
    // The code is taken from the current species row. A code found at most once in the storey uses
    // the module's own positioning function.
    const QString kod = Sloupec(*m.TB_DR, "DR_ZKR").AsString();
    if (m.HL_DR->FindTextCount(kod) <= 1)
        return nastav(m, dr);

    // The ID identifies the current row among rows with the same code. The bookmark brings TB_DR
    // back to the current row afterwards.
    const int id = Sloupec(*m.TB_DR, "ID").AsInteger();
    const lhp::Bookmark zde = m.TB_DR->GetBookmark();
    // Both searches start from the cursor for the walks below. They are set back to FromTop before
    // returning normally.
    m.HL_DR->SetFindStyle(FromCurrent);
    hledani.SetFindStyle(FromCurrent);
    int k = 0;
    // Each pass counts one match found from the current row and stops at the row with this ID. For
    // example, with code rows at positions 2 and 5 and the current row at 5, k ends as 2.
    for (m.TB_DR->First(); !m.TB_DR->Eof() && m.HL_DR->FindText(kod, false); m.TB_DR->Next()) {
        ++k;
        if (Sloupec(*m.TB_DR, "ID").AsInteger() == id)
            break;
    }
    // The species table returns to the row being read, so the caller's later reads see it.
    m.TB_DR->GotoBookmark(zde);
    bool nalezeno = false;
    navrh->First();
    // The walk steps to the k-th match of the code in the proposal view. If k is 0 because the
    // code was never matched, the result is false. A search that fails part way also gives false.
    for (int i = 0; i < k; ++i) {
        if (i > 0)
            navrh->Next();
        nalezeno = !navrh->Eof() && hledani.FindText(kod, false);
        if (!nalezeno)
            break;
    }
    m.HL_DR->SetFindStyle(FromTop);
    hledani.SetFindStyle(FromTop);
    return nalezeno;
}

}  // namespace

namespace lhp::db98cteni {

// The four variant flags are taken from the module, and the last member is false.
TZdroj Zdroj(const TOvr98& m)
{
    return {m.VerzeProPark, m.VerzeProSLPSmrkovin, m.VerzeProVelan, m.VerzeProSkalovec, false};
}

// ODD is read twice: as text for the name and the original designation, and as an integer for the
// ODD property.
void CtiOddeleni(TOddeleni* odd, lhp::Dataset& t, TVcetneBarev barvy)
{
    CtiIdentitu(odd, t);
    const QString cislo = Sloupec(t, "ODD").AsString();
    odd->SetName(cislo);
    odd->SetODD(Sloupec(t, "ODD").AsInteger());
    odd->SetPuvodni_oznaceni(cislo);
    if (barvy == VcetneBarvy1)
        CtiBarvyKatalogu(odd, t, "ODDELENI.DB");
}

// The original designation is copied from FDIL after SetDIL has stored it.
void CtiDilec(TDilec* dil, lhp::Dataset& t, TVcetneBarev barvy)
{
    CtiIdentitu(dil, t);
    dil->SetDIL(Sloupec(t, "DIL").AsString());
    dil->SetPuvodni_oznaceni(dil->FDIL);
    if (barvy == VcetneBarvy1)
        CtiBarvyKatalogu(dil, t, "DILEC.DB");
}

// Reads the stand row through one TRadek for the identity, owner codes, designation and
// organisation levels. The optional tables depend on the source flags, and the catalogue colours
// are read only under VcetneBarvy1.
void CtiPorost(TPorost* por, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy)
{
    static constexpr std::array<const char*, 8> kSloupce{"ID",  "VAZBA",       "MAJ_KOD",     "MAJ_DRUH",
                                                         "POR", "ORG_UROVEN1", "ORG_UROVEN2", "ORG_UROVEN3"};
    const TRadek r(t, kSloupce);
    CtiIdentitu(por, r);
    por->FMAJ_KOD = r.Text(2);
    por->FMAJ_DRUH = r.Cele(3);
    const QString oznaceni = r.Text(4);
    por->SetPOR(oznaceni);
    por->SetPuvodni_oznaceni(oznaceni);
    CtiPole(por, t, kPorost);
    if (z.slp)
        CtiPole(por, t, kPorostSLP);
    // When exactly one special status exists, it is marked as the stand's own.
    if (por->GetZvlStMn()->GetPocetPrvku() == 1)
        por->GetIZvlSt(0)->FZ_Porostu = true;
    // The owner codes are set again after kPorost and kPorostSLP, so the row's values remain
    // whatever those writes did to the two fields.
    por->FMAJ_KOD = r.Text(2);
    por->FMAJ_DRUH = r.Cele(3);

    // Levels are added only when the first or second is positive. The first is then added even at
    // 0. For example, 0,3,5 adds "0", "3" and "5"; 2,0,0 adds "2"; 0,0,7 adds none.
    const int urovne[] = {r.Cele(5), r.Cele(6), r.Cele(7)};
    // Each level is created as an element named by its number. If the current element is not a
    // TOrg_Uroven, its fields are left unset.
    auto pridejUroven = [por](int hodnota) {
        TOrg_UrovenMN* mn = por->GetOrg_UrovenMn();
        mn->SetNovyPrvek(QString::number(hodnota));
        if (auto* u = dynamic_cast<TOrg_Uroven*>(mn->GetAktualniPrvek())) {
            u->FORG_UROVEN = hodnota;
            u->SetPuvodni_oznaceni(QString::number(hodnota));
        }
    };
    if (urovne[0] > 0 || urovne[1] > 0) {
        pridejUroven(urovne[0]);
        if (urovne[1] > 0)
            pridejUroven(urovne[1]);
        if (urovne[2] > 0)
            pridejUroven(urovne[2]);
    }
    // This table is read after the organisation levels and before the park table.
    CtiPole(por, t, kPorostDruhy);
    if (z.park)
        CtiPole(por, t, kPorostPark);
    if (barvy == VcetneBarvy1)
        CtiBarvyKatalogu(por, t, "POROST.DB");
}

// The suffix selects the per-kind colour marks: _BZL for TBezlesi, _JP for TJinyPozemek, none
// otherwise. The site table is skipped for TOstatni, the protection table needs EVL_KOD, and
// colours are read only under VcetneBarvy1.
void CtiStanovisteAOchranu(TLesniPlosnyPrvek* p, lhp::Dataset& t, TVcetneBarev barvy)
{
    const bool ostatni = dynamic_cast<TOstatni*>(p) != nullptr;
    const char* pripona = dynamic_cast<TBezlesi*>(p) ? "_BZL" : dynamic_cast<TJinyPozemek*>(p) ? "_JP" : "";
    if (MaSloupec(t, "LVS"))
        p->FLVS = Sloupec(t, "LVS").AsInteger();
    if (!ostatni)
        CtiPole(p, t, kStanoviste);
    if (MaSloupec(t, "EVL_KOD"))
        CtiPole(p, t, kOchrana);
    if (MaSloupec(t, "MNG_REZIM"))
        p->FMNG_REZIM = Sloupec(t, "MNG_REZIM").AsString();
    if (barvy != VcetneBarvy1)
        return;
    p->VlastnostiMNCreateKdyzNejsou();
    const QString pr = QLatin1String(pripona);
    // A TOstatni element keeps only LVS. Each colour is stored under the bare name and, when there
    // is a suffix, under the suffixed name too, for example "LT" and "LT_JP".
    for (const char* s : {"LVS", "LT", "PLT"}) {
        const QString br = QLatin1String(s) + QStringLiteral("_br");
        if (ostatni && qstrcmp(s, "LVS") != 0)
            continue;
        if (t.FindField(br)) {
            const auto barva = KodNaBarvu(t.FieldByName(br).AsInteger());
            p->SetBarva(QLatin1String(s), barva);
            if (!pr.isEmpty())
                p->SetBarva(QLatin1String(s) + pr, barva);
        }
    }
    // SLT and CIL_HS are stored only under the suffixed name, for example "SLT_BZL". Without a
    // suffix that is the bare name.
    if (!ostatni)
        for (const char* s : {"SLT", "CIL_HS"}) {
            const QString br = QLatin1String(s) + QStringLiteral("_br");
            if (t.FindField(br))
                p->SetBarva(QLatin1String(s) + pr, KodNaBarvu(t.FieldByName(br).AsInteger()));
        }
    // The protection colours are read only when EVL_KOD_br exists. Every entry is optional even
    // then.
    if (MaSloupec(t, "EVL_KOD_br"))
        CtiBarvy(p, t, kOchranaBarvy);
    if (MaSloupec(t, "MNG_REZIM_br"))
        CtiBarvu(p, t, "MNG_REZIM_br", "MNG_REZIM");
}

// Reads the group row, its office, its tables and its notes from pozn. Site, protection and
// colours follow, the colours only under VcetneBarvy1.
void CtiSkupinu(TPorostniSkupina* psk, lhp::Dataset& t, lhp::Dataset& pozn, const TZdroj& z, TVcetneBarev barvy)
{
    static constexpr std::array<const char*, 4> kSloupce{"ID", "VAZBA", "PSK", "KU_KOD"};
    const TRadek r(t, kSloupce);
    CtiIdentitu(psk, r);
    const QString oznaceni = r.Text(2);
    psk->SetPSK(oznaceni);
    psk->SetPuvodni_oznaceni(oznaceni);
    psk->FKU_KOD = r.Cele(3);
    CtiLesUrad(psk, t, z);
    CtiPole(psk, t, kSkupina);
    // A terrain type that is "0" once passed through OdstranMezery is cleared.
    if (OdstranMezery(psk->FTER_TYP) == QLatin1String("0"))
        psk->FTER_TYP.clear();
    if (TPorost* por = psk->OwnerPorost()) {
        psk->FMAJ_KODtransf = por->FMAJ_KOD;
        psk->FMAJ_DRUHtransf = por->FMAJ_DRUH;
    }
    // Every row of pozn is appended in order, and the colour code of the last row is kept. With no
    // rows, the text is empty and the code is 0. The cursor of pozn is left at Eof.
    psk->FPSK_TEXT.clear();
    int barvaTextu = 0;
    for (pozn.First(); !pozn.Eof(); pozn.Next()) {
        psk->FPSK_TEXT += Sloupec(pozn, "POZNAMKA").AsString();
        barvaTextu = Sloupec(pozn, "POZNAMKA_br").AsInteger();
    }
    if (z.velan)
        CtiPole(psk, t, kSkupinaVelan);
    if (z.skalovec)
        CtiPole(psk, t, kSkupinaSkalovec);
    if (z.park)
        CtiPole(psk, t, kSkupinaPark);
    if (barvy == VcetneBarvy1)
        psk->VlastnostiMNCreateKdyzNejsou();
    // This also reads the site and protection colours, under the same VcetneBarvy1 check.
    CtiStanovisteAOchranu(psk, t, barvy);
    if (barvy == VcetneBarvy1) {
        CtiBarvy(psk, t, kSkupinaBarvy);
        // The notes' colour is set after the group's colour table.
        psk->SetBarva(QStringLiteral("PSK_TEXT"), KodNaBarvu(barvaTextu));
    }
}

// Must run before the layout check in NactiPolozkyEtaze_DB98, which reads PODIL_ET after it.
void CtiEtazUvod(TEtaz* etaz, lhp::Dataset& t)
{
    static constexpr std::array<const char*, 3> kSloupce{"ID", "VAZBA", "ETAZ"};
    const TRadek r(t, kSloupce);
    CtiIdentitu(etaz, r);
    const QString oznaceni = r.Text(2);
    etaz->SetETAZ(oznaceni);
    etaz->SetPuvodni_oznaceni(oznaceni);
    CtiPole(etaz, t, kEtaz);
}

void CtiEtazVek(TEtaz* etaz, lhp::Dataset& t)
{
    CtiPole(etaz, t, kEtazVek);
}

// starsi selects the older layout. The EtVedle column and the colour tables differ between the two
// layouts.
void CtiEtazZbytek(TEtaz* etaz, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy, bool starsi)
{
    // The older layout lacks "EtVedle": it is read by its name.
    static constexpr std::array<const char*, 6> kSloupce{"Metoda_zjisteni_zasoby", "KVAL_HS", "Rok_zjisteni_zasoby",
                                                         "MZD", "HOSP_TV", "TO_ZPUSOB"};
    const TRadek r(t, kSloupce);
    etaz->FM_Z_ZASOBY = r.Cele(0);
    etaz->FKVAL_HS = r.Cele(1);
    // Two-digit years are widened: 0 to 49 go to the 2000s and 50 to 99 to the 1900s. For example,
    // 7 becomes 2007 and 85 becomes 1985, while 1985 stays as it is.
    int rok = r.Cele(2);
    if (rok < 50)
        rok += 2000;
    if (rok >= 50 && rok <= 99)
        rok += 1900;
    etaz->FRok_zjisteni_zasoby = rok;
    // MZD goes to the MZDs property by name. A missing property raises.
    NastavText(etaz, QStringLiteral("MZDs"), r.Text(3));
    etaz->FHOSP_TV = r.Text(4);
    // EtVedle is read by name, outside the TRadek list, so a layout lacking it raises only here.
    if (!starsi)
        NastavText(etaz, QStringLiteral("EtVedle"), Sloupec(t, "EtVedle").AsString());
    etaz->FTO_ZPUSOB = r.Text(5);
    if (MaSloupec(t, "TBH_P"))
        etaz->FTBH_P = Sloupec(t, "TBH_P").AsFloat();
    if (MaSloupec(t, "ProcentoTBH"))
        etaz->FProcentoTBH = Sloupec(t, "ProcentoTBH").AsInteger();
    // STR_VRS is written to the owning group, not to the storey, and only for park sources when
    // there is an owning group.
    if (z.park && MaSloupec(t, "STR_VRS"))
        if (TPorostniSkupina* psk = etaz->OwnerPorostniSkupina())
            psk->FSTR_VRS = Sloupec(t, "STR_VRS").AsString();
    if (barvy == VcetneBarvy1) {
        CtiBarvy(etaz, t, kEtazBarvy);
        if (starsi)
            CtiBarvy(etaz, t, kEtaz2010Barvy);
        else
            CtiBarvy(etaz, t, kEtaz2011Barvy);
    }
}

// The base columns are read, then the optional SLP table, then the bark correction. The correction
// overwrites the two volumes that kDrevina has just written.
void CtiDrevinuZaklad(TDrevina* dr, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy)
{
    static constexpr std::array<const char*, 7> kSloupce{"ID",          "VAZBA",     "DR_ZKR",  "STAV_ZPRAC",
                                                         "DR_ZAS_CELK", "DR_ZAS_HA", "POC_JEHL"};
    const TRadek r(t, kSloupce);
    CtiIdentitu(dr, r);
    const QString kod = r.Text(2);
    dr->SetDR_ZKR(kod);
    dr->SetPuvodni_oznaceni(kod);
    CtiPole(dr, t, kDrevina);
    if (z.slp)
        CtiPole(dr, t, kDrevinaSLP);
    // STAV_ZPRAC gives n through TextNaCislo. At 0, the volumes from kDrevina stay as read.
    const int n = TextNaCislo(r.Text(3));
    if (n != 0) {
        // The total volume is corrected with the n - 5 offset, and the per-hectare volume without
        // it.
        dr->SetDR_ZAS_CEL(SKuri(r.Cele(4), dr->FDR_ZKR, n, true));
        dr->SetDR_ZAS_HA(SKuri(r.Cele(5), dr->FDR_ZKR, n, false));
    }
    dr->FPOC_JEHL = r.Cele(6);
    if (barvy == VcetneBarvy1)
        CtiBarvyKatalogu(dr, t, "DREVINA.DB");
}

// Exposes SKuri, which is internal to this file, to other readers.
int SKuriDreviny(int objem, const QString& dr, int n, bool sOpravou)
{
    return SKuri(objem, dr, n, sOpravou);
}

}  // namespace lhp::db98cteni

// Each of the entry points below passes the module's dataset for its kind to the matching reader.
void NactiPolozkyOddeleni_DB98(TOddeleni* odd, TOvr98& m, TVcetneBarev barvy)
{
    CtiOddeleni(odd, *m.TB_ODD, barvy);
}

void NactiPolozkyDilce_DB98(TDilec* dil, TOvr98& m, TVcetneBarev barvy)
{
    CtiDilec(dil, *m.TB_DL, barvy);
}

void NactiPolozkyPorostu_DB98(TPorost* por, TOvr98& m, TVcetneBarev barvy)
{
    // The source flags come from the module through Zdroj.
    CtiPorost(por, *m.TB_Porost, Zdroj(m), barvy);
}

void NactiStanovisteAOchranu_DB98(TLesniPlosnyPrvek* p, lhp::Dataset& t, TOvr98&, TVcetneBarev barvy)
{
    // The module parameter is not used, and the given dataset is read directly.
    CtiStanovisteAOchranu(p, t, barvy);
}

void NactiPolozkySkupiny_DB98(TPorostniSkupina* psk, TOvr98& m, TVcetneBarev barvy)
{
    // The group's notes come from the module's TB_PS_POZN at its current state.
    CtiSkupinu(psk, *m.TB_SK, *m.TB_PS_POZN, Zdroj(m), barvy);
}

void NactiPolozkyEtaze_DB98(TEtaz* etaz, TOvr98& m, TVcetneBarev barvy)
{
    // The storey row is read in a fixed order: the intro, the layout check, age, ZAKM, the rest,
    // and then the three proposal tables.
    lhp::Dataset& t = *m.TB_ETAZ;
    CtiEtazUvod(etaz, t);
    // Once PODIL_ET fails to read, the module's flag stays set. Nothing here clears it, so later
    // storeys go straight to the older layout.
    if (!m.nutnoNacitatData2010aStarsi) {
        bool precteno = false;
        if (lhp::Field* f = t.FindField(QStringLiteral("PODIL_ET"))) {
            try {
                // A PODIL_ET column that exists but fails to read counts as the older layout, just
                // like a missing one.
                etaz->FPODIL_ET = f->AsInteger();
                precteno = true;
            } catch (const std::exception&) {
            }
        }
        if (!precteno)
            m.nutnoNacitatData2010aStarsi = true;
    }
    const bool starsi = m.nutnoNacitatData2010aStarsi;
    CtiEtazVek(etaz, t);
    if (starsi) {
        etaz->FZAKM = Sloupec(t, "ZAKM").AsInteger();
    } else {
        // In the newer layout, a missing ZAKM_ET shows a message and asks the program to end. The
        // rest of this storey is still read.
        try {
            etaz->FZAKM = Sloupec(t, "ZAKM_ET").AsInteger();
        } catch (const std::exception&) {
            Zprava(QStringLiteral("Data nejsou kompatibilní s zud2011. Je třeba provést konverzi."));
            lhp::UI().RequestEnd();
        }
    }
    CtiEtazZbytek(etaz, t, Zdroj(m), barvy, starsi);
    const bool sBarvami = barvy == VcetneBarvy1;

    // Cleaning, thinning and regeneration felling of the storey.
    lhp::Dataset* pror = m.TB_Pror;
    // Only the first row of TB_Pror is used. A missing, closed or empty table zeroes the three
    // values.
    if (!pror || !pror->Active() || pror->IsEmpty()) {
        etaz->FPRO_P = 0;
        etaz->FPRO_NAL.clear();
        etaz->FPRO_POC = 0;
    } else {
        pror->First();
        etaz->FPRO_P = Zaokrouhli6(Sloupec(*pror, "N_Plocha").AsFloat());
        etaz->FPRO_NAL = Sloupec(*pror, "N_Nalehavost").AsString();
        etaz->FPRO_POC = Sloupec(*pror, "Pocet_Zasahu").AsInteger();
        if (sBarvami) {
            CtiBarvu(etaz, *pror, "N_Plocha_br", "PRO_P");
            CtiBarvu(etaz, *pror, "N_Nalehavost_br", "PRO_NAL");
            CtiBarvu(etaz, *pror, "Pocet_Zasahu_br", "PRO_POC");
        }
    }
    // The row chosen is the first one with area, else the last, as NaRadekSPlochou positions it.
    // Without such a row, the values are zeroed.
    if (!NaRadekSPlochou(m.TB_NAVRH)) {
        etaz->FTV_P = 0;
        etaz->FTV_NAL.clear();
        etaz->FTV_POC = 0;
    } else {
        lhp::Dataset& n = *m.TB_NAVRH;
        etaz->FTV_P = Zaokrouhli6(Sloupec(n, "N_Plocha").AsFloat());
        etaz->FTV_NAL = Sloupec(n, "N_Nalehavost").AsString();
        etaz->FTV_POC = Sloupec(n, "Pocet_Zasahu").AsInteger();
        if (sBarvami) {
            CtiBarvu(etaz, n, "N_Plocha_br", "TV_P_DEZ");
            CtiBarvu(etaz, n, "N_Nalehavost_br", "TV_NAL");
            CtiBarvu(etaz, n, "Pocet_Zasahu_br", "TV_POC");
        }
    }
    // Same as the thinning view, but the reason goes to FTO_DUVOD.
    if (!NaRadekSPlochou(m.TB_TEZOB)) {
        etaz->FTO_P = 0;
        etaz->FTO_NAL.clear();
        etaz->FTO_DUVOD.clear();
    } else {
        lhp::Dataset& n = *m.TB_TEZOB;
        etaz->FTO_P = Zaokrouhli6(Sloupec(n, "N_Plocha").AsFloat());
        etaz->FTO_NAL = Sloupec(n, "N_Nalehavost").AsString();
        etaz->FTO_DUVOD = Sloupec(n, "Duvod").AsString();
        if (sBarvami) {
            CtiBarvu(etaz, n, "N_Plocha_br", "TO_P_DEZ");
            CtiBarvu(etaz, n, "N_Nalehavost_br", "TO_NAL");
            CtiBarvu(etaz, n, "Pocet_Zasahu_br", "TO_POC");
        }
    }
}

// krok records the last step reached, so the failure message shows where the read stopped. The
// designation is shown in a second message, itself guarded so a failure there is swallowed.
void NactiPolozkyZalesneni_DB98(TZalesneni* zal, TOvr98& m, TVcetneBarev barvy)
{
    lhp::Dataset& t = *m.TB_ZAL;
    QString krok = QStringLiteral("a1");
    try {
        TEtaz* etaz = zal->OwnerEtaz();
        CtiIdentitu(zal, t);
        // N_Druh_Vykonu is read as an integer and kept as decimal text. It goes to the owning
        // storey when there is one.
        const QString druh = QString::number(Sloupec(t, "N_Druh_Vykonu").AsInteger());
        if (etaz)
            etaz->FZAL_DRUH = druh;
        krok = QStringLiteral("a2");
        zal->SetPuvodni_oznaceni(druh);
        krok = QStringLiteral("a3");
        NastavRealne(zal, QStringLiteral("ZAL_P"), Zaokrouhli6(Sloupec(t, "N_Plocha").AsFloat()));
        krok = QStringLiteral("a4");
        zal->SetZAL_DR(Sloupec(t, "N_Zkratka_Dreviny").AsString());
        krok = QStringLiteral("a5");
        zal->FZAL_DR_P = Sloupec(t, "N_Procento").AsInteger();
        krok = QStringLiteral("a6");
        // ZpZadTV is read as text and turned into a number by TextNaCislo.
        zal->FZpZadZal = TextNaCislo(Sloupec(t, "ZpZadTV").AsString());
        krok = QStringLiteral("a7");
        if (barvy == VcetneBarvy1) {
            krok = QStringLiteral("a8");
            zal->VlastnostiMNCreateKdyzNejsou();
            krok = QStringLiteral("a9");
            CtiBarvu(zal, t, "N_Plocha_br", "ZAL_P");
            CtiBarvu(zal, t, "N_Zkratka_dreviny_br", "ZAL_DR");
            krok = QStringLiteral("a10");
            CtiBarvu(zal, t, "N_Procento_br", "ZAL_DR_P");
            krok = QStringLiteral("a11");
            if (etaz)
                CtiBarvu(etaz, t, "N_Druh_vykonu_br", "ZAL_DRUH");
        }
        krok = QStringLiteral("a12");
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání zalesnění : ") + krok);
        try {
            Zprava(QStringLiteral("Chyba při načítání zalesnění : ") + zal->GetCeleOznaceni());
        } catch (const std::exception&) {
        }
    }
}

void NactiPolozkyDreviny_DB98(TDrevina* dr, TOvr98& m, TVcetneBarev barvy)
{
    // The guard lives until return, so whatever TStrazOdkorneni sets with false lasts through
    // every read below, including the SKuri calls.
    TStrazOdkorneni bezKury(false);
    lhp::Dataset& t = *m.TB_DR;
    const bool sBarvami = barvy == VcetneBarvy1;
    // A failed base read is reported, and the thinning and felling are still read.
    try {
        CtiDrevinuZaklad(dr, t, Zdroj(m), barvy);
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání dřeviny : ") + dr->GetCeleOznaceni());
    }

    // Thinning of the species.
    lhp::Dataset* tv = m.TB_NAVRH;
    bool tvPrecteno = false;
    // A view that is missing, closed or empty, or that has no row for this species, leaves
    // tvPrecteno false and the defaults below apply.
    if (tv && tv->Active() && !tv->IsEmpty()
        && NaRadekNavrhuDreviny(m, dr, tv, *m.HL_NAVRH, [](TOvr98& m, TDrevina* d) { return m.nastavTezVychObj(d); })) {
        tvPrecteno = true;
        try {
            // The correction n comes from the proposal row's own STAV_ZPRAC, not from the species
            // row's.
            const int n = TextNaCislo(Sloupec(*tv, "STAV_ZPRAC").AsString());
            dr->FId_TV = Sloupec(*tv, "ID").AsInteger();
            dr->SetDR_TV(SKuri(Sloupec(*tv, "N_Objem").AsInteger(), dr->FDR_ZKR, n, true));
            dr->FN_ProcentoTV = Sloupec(*tv, "N_Procento").AsInteger();
            dr->SetN_ObjemHaTV(SKuri(Sloupec(*tv, "N_ObjemHa").AsInteger(), dr->FDR_ZKR, n, false));
            dr->FZpZadTV = Sloupec(*tv, "ZpZadTV").AsString();
            dr->FTV_STAV_ZPRAC = Sloupec(*tv, "STAV_ZPRAC").AsString();
            // An area above 0.001 counts as present, so rounding residue does not count.
            dr->FJedinaProTV_P = Sloupec(*tv, "N_Plocha").AsFloat() > 0.001;
            if (sBarvami) {
                CtiBarvu(dr, *tv, "N_Objem_br", "DR_TV");
                CtiBarvu(dr, *tv, "N_Procento_br", "N_ProcentoTV");
                CtiBarvu(dr, *tv, "N_ObjemHa_br", "N_ObjemHaTV");
            }
        } catch (const std::exception&) {
            Zprava(QStringLiteral("Chyba při načítání těžby výchovné : ") + dr->GetCeleOznaceni());
        }
    }
    // These defaults apply also when the view had no row for the species. FJedinaProTV_P is not
    // reset here.
    if (!tvPrecteno) {
        dr->SetDR_TV(0);
        dr->FN_ProcentoTV = 0;
        dr->SetN_ObjemHaTV(0);
        dr->FZpZadTV.clear();
        dr->FTV_STAV_ZPRAC.clear();
    }

    // Regeneration felling of the species.
    lhp::Dataset* to = m.TB_TEZOB;
    bool toPrecteno = false;
    if (to && to->Active() && !to->IsEmpty()) {
        // A felling view with rows but no row for this species is reported to the user, and the
        // defaults below are used.
        if (NaRadekNavrhuDreviny(m, dr, to, *m.HL_TezOB, [](TOvr98& m, TDrevina* d) { return m.nastavTezObnObj(d); })) {
            toPrecteno = true;
            try {
                const int n = TextNaCislo(Sloupec(*to, "STAV_ZPRAC").AsString());
                dr->FId_TO = Sloupec(*to, "ID").AsInteger();
                dr->SetDR_TO(SKuri(Sloupec(*to, "N_Objem").AsInteger(), dr->FDR_ZKR, n, true));
                dr->FZpZadTO = Sloupec(*to, "ZpZadTV").AsString();
                // FDR_TVYB is zeroed on both paths of the felling read.
                dr->FDR_TVYB = 0;
                dr->FTO_STAV_ZPRAC = Sloupec(*to, "STAV_ZPRAC").AsString();
                dr->FJedinaProTO_P = Sloupec(*to, "N_Plocha").AsFloat() > 0.001;
                if (sBarvami) {
                    CtiBarvu(dr, *to, "N_Objem_br", "DR_TO");
                    TEtaz* etaz = dr->OwnerEtaz();
                    const auto aqua = KodNaBarvu(5);
                    // With ZpZadTO "2", both the species and the storey get colour code 5. With
                    // "3", only the storey gets it, and only when there is an owning storey.
                    if (dr->FZpZadTO == QLatin1String("2")) {
                        dr->SetBarva(QStringLiteral("DR_TO"), aqua);
                        if (etaz)
                            etaz->SetBarva(QStringLiteral("TO_P_DEZ"), aqua);
                    } else if (dr->FZpZadTO == QLatin1String("3") && etaz) {
                        etaz->SetBarva(QStringLiteral("TO_P_DEZ"), aqua);
                    }
                }
            } catch (const std::exception&) {
                Zprava(QStringLiteral("Chyba při načítání těžby obnovní : ") + dr->GetCeleOznaceni());
            }
        } else {
            Zprava(dr->GetCeleOznaceni() + QStringLiteral(" chybí v TO dřevina. Zruš TO a navrhni jej znovu."));
        }
    }
    // These defaults also apply after a failed search or an empty view, so no old felling values
    // remain.
    if (!toPrecteno) {
        dr->SetDR_TO(0);
        dr->FZpZadTO.clear();
        dr->FDR_TVYB = 0;
        dr->FTO_STAV_ZPRAC.clear();
        dr->FJedinaProTO_P = false;
    }
}

namespace lhp::db98cteni {

// The damage row gets RId 0 and only its VAZBA as identity. A failure part way is reported with
// the designation, and the values set before it stay.
void CtiPoskozeni(TPoskozeni* posk, lhp::Dataset& t, TVcetneBarev barvy)
{
    try {
        posk->SetVazba(Sloupec(t, "VAZBA").AsInteger());
        posk->SetRId(0);
        posk->SetPOSKOZ_D(Sloupec(t, "Druh_poskozeni").AsInteger());
        posk->SetPuvodni_oznaceni(QString::number(posk->FPOSKOZ_D));
        posk->FPOSKOZ_R = Sloupec(t, "Stupen_poskozeni").AsInteger();
        if (barvy == VcetneBarvy1)
            CtiBarvyKatalogu(posk, t, "POSKOZ.DB");
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání poškození : ") + posk->GetCeleOznaceni());
    }
}

void CtiBezlesi(TBezlesi* bzl, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy)
{
    // The BZL column gives the number and is also the name of the number property. The message
    // names the record kind "bezlesí".
    CtiNeporostni(bzl, t, z, barvy, {"BZL", "bezlesí", kBezlesi, kBezlesiBarvy}, bzl->GetCeleOznaceni());
}

void CtiJinyPozemek(TJinyPozemek* jp, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy)
{
    // This is the same reader as for BZL, over the JP columns and colours.
    CtiNeporostni(jp, t, z, barvy, {"JP", "jiného pozemku", kJine, kJineBarvy}, jp->GetCeleOznaceni());
}

void CtiOstatni(TOstatni* ost, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy)
{
    // This is the same reader as for BZL, over the OST columns. CtiStanovisteAOchranu skips the
    // site table for this kind.
    CtiNeporostni(ost, t, z, barvy, {"OST", "ostatní plochy", kOstatni, kOstatniBarvy}, ost->GetCeleOznaceni());
}

// The category reads ID, VAZBA and KTG_STR through one TRadek. A missing column is reported and
// does not raise out of the reader.
void CtiKategorii(TKategorie1* kat, lhp::Dataset& t)
{
    try {
        static constexpr std::array<const char*, 3> kSloupce{"ID", "VAZBA", "KTG_STR"};
        const TRadek r(t, kSloupce);
        CtiIdentitu(kat, r);
        const QString kod = r.Text(2);
        kat->FKATEGORIE = kod;
        kat->SetPuvodni_oznaceni(kod);
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání kategorie : ") + kat->GetCeleOznaceni());
    }
}

// The values and the colours are guarded separately, so a failed value read still lets the colours
// be tried, and each failure gets its own message.
void CtiZvlSt(TZvlSt* zvl, lhp::Dataset& t, TVcetneBarev barvy)
{
    try {
        CtiIdentitu(zvl, t);
        const QString kod = Sloupec(t, "ZVL_STATUT").AsString();
        zvl->SetZVL_STATUT(kod);
        zvl->SetPuvodni_oznaceni(kod);
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání ZvlSt : ") + zvl->GetCeleOznaceni());
    }
    if (barvy != VcetneBarvy1)
        return;
    try {
        CtiBarvyKatalogu(zvl, t, "ZvlSt.DB");
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání barva ZvlSt : ") + zvl->GetCeleOznaceni());
    }
}

}  // namespace lhp::db98cteni

void NactiPolozkyPoskozeni_DB98(TPoskozeni* posk, TOvr98& m, TVcetneBarev barvy)
{
    CtiPoskozeni(posk, *m.Tb_Poskoz, barvy);
}

void NactiPolozkyBezlesi_DB98(TBezlesi* bzl, TOvr98& m, TVcetneBarev barvy)
{
    CtiBezlesi(bzl, *m.Tb_BZL, Zdroj(m), barvy);
}

void NactiPolozkyJinehoPozemku_DB98(TJinyPozemek* jp, TOvr98& m, TVcetneBarev barvy)
{
    CtiJinyPozemek(jp, *m.Tb_jine, Zdroj(m), barvy);
}

void NactiPolozkyOstatniPlochy_DB98(TOstatni* ost, TOvr98& m, TVcetneBarev barvy)
{
    CtiOstatni(ost, *m.Tb_OST, Zdroj(m), barvy);
}

void NactiPolozkyKategorie_DB98(TKategorie1* kat, TOvr98& m)
{
    // Categories are read from TB_PREKRYV1 and take no colours.
    CtiKategorii(kat, *m.TB_PREKRYV1);
}

void NactiPolozkyZvlSt_DB98(TZvlSt* zvl, TOvr98& m, TVcetneBarev barvy)
{
    CtiZvlSt(zvl, *m.Tb_ZvlSt, barvy);
}
