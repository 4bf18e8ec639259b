// The area table by category rows: creation and transformation.
#include "app/UploRep2.h"

#include "app/SloupecTabulky.h"
#include "app/Uquibglo.h"

#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

using lhp::FieldType;

// The columns after the category columns; the never-filled land-use
// columns by their short names.
constexpr const char* kDruhyPozemku[] = {"RP", "NC", "SK", "LS", "SP", "PR", "OP",
                                         "DB", "ZC", "VP", "HP", "ZP", "NP", "DJP"};

const QString kKat = QStringLiteral("Kat");
const QString kPlo = QStringLiteral("Plo");
const QString kVymera = QStringLiteral("Vymera");

// Whether the column is empty on its dataset's current row; a number is
// read without a QVariant where the dataset allows it.
bool JePrazdne(const lhp::Field& pole)
{
    const lhp::Dataset& tab = pole.DataSet();
    bool prazdne = false;
    if (pole.DataType() == FieldType::Float) {
        double d = 0;
        if (tab.GetFieldFloat(pole.Index(), d, prazdne))
            return prazdne;
    } else if (pole.DataType() == FieldType::Integer) {
        int n = 0;
        if (tab.GetFieldInt(pole.Index(), n, prazdne))
            return prazdne;
    }
    return pole.IsNull();
}

// Writes the value of `z` on its dataset's current row into `cil`, as
// `cil.SetValue(z.Value())` would, but reads a whole number, a number or
// a text without a QVariant where the dataset allows it and both columns
// are of that type. An empty value is not written: `cil` is a column of a
// row just appended, empty already.
void KopirujHodnotu(const lhp::Field& z, lhp::Field& cil)
{
    const lhp::Dataset& tab = z.DataSet();
    bool prazdne = false;
    // Of one type, the typed write converts as the generic one does.
    switch (z.DataType() == cil.DataType() ? z.DataType() : FieldType::Unknown) {
    case FieldType::Integer: {
        int n = 0;
        if (tab.GetFieldInt(z.Index(), n, prazdne)) {
            if (!prazdne)
                cil.SetAsInteger(n);
            return;
        }
        break;
    }
    case FieldType::Float: {
        double d = 0;
        if (tab.GetFieldFloat(z.Index(), d, prazdne)) {
            if (!prazdne)
                cil.SetAsFloat(d);
            return;
        }
        break;
    }
    case FieldType::String: {
        QString text;
        if (tab.GetFieldText(z.Index(), text, prazdne)) {
            if (!prazdne)
                cil.SetAsString(text);
            return;
        }
        break;
    }
    default: break;
    }
    const QVariant v = z.Value();
    if (v.isValid() && !v.isNull())
        cil.SetValue(v);
}

}  // namespace

void DefinujPlochovouTabulku(lhp::FieldDefs& pole, bool poKategoriich)
{
    pole.Clear();
    const auto cele = [&](const char* jmeno) { pole.Add(QLatin1String(jmeno), FieldType::Integer); };
    const auto realne = [&](const QString& jmeno) { pole.Add(jmeno, FieldType::Float); };
    const auto text = [&](const QString& jmeno, int delka) { pole.Add(jmeno, FieldType::String, delka); };
    cele("Podtrz");
    cele("TOdd");
    text(QStringLiteral("Vlastnik"), poKategoriich ? 8 : 11);
    text(QStringLiteral("Katastr"), 9);
    cele("Odd");
    text(QStringLiteral("Dil"), 1);
    text(QStringLiteral("Por"), 1);
    realne(QStringLiteral("PorPlo"));
    realne(QStringLiteral("PorVymera"));
    if (poKategoriich) {
        text(kKat, 3);
        realne(kPlo);
        realne(kVymera);
    } else {
        for (int i = 1; i <= 7; ++i)
            text(kKat + QString::number(i), 3);
        for (int i = 1; i <= 7; ++i)
            realne(kPlo + QString::number(i));
        for (int i = 1; i <= 7; ++i)
            realne(kVymera + QString::number(i));
    }
    cele("KodBe");
    realne(QStringLiteral("PloBe"));
    realne(QStringLiteral("VymeraBe"));
    text(QStringLiteral("PozBe"), 30);
    cele("KodJOP");
    realne(QStringLiteral("PloJOP"));
    realne(QStringLiteral("VymeraJOP"));
    cele("KultJOP");
    text(QStringLiteral("PozJOP"), 30);
    text(QStringLiteral("KodOP"), 5);
    realne(QStringLiteral("CelPlo"));
    realne(QStringLiteral("CelVymera"));
    for (const char* druh : kDruhyPozemku)
        realne(QLatin1String(druh));
    for (const char* druh : kDruhyPozemku)
        realne(kVymera + QLatin1String(druh));
    text(QStringLiteral("Katastr_jmeno"), 40);
    text(QStringLiteral("Vlastnik_jmeno"), 40);
}

TFPloRep2::TFPloRep2() = default;
TFPloRep2::~TFPloRep2() = default;

void TFPloRep2::CreatePloTab(const QString& cesta)
{
    if (TabPrac && TabPrac->Active())
        TabPrac->Close();
    const QFileInfo soubor(cesta);
    lhp::RemoveParadoxTableOrFail(cesta);
    TabPrac = lhp::NewTable(soubor.fileName(), kQuibPracovni);
    DefinujPlochovouTabulku(TabPrac->GetFieldDefs(), true);
    TabPrac->CreateTable();
}

void TFPloRep2::TransfPloTab(lhp::Dataset& source, lhp::Dataset& target)
{
    if (!source.Active())
        source.Open();
    if (!target.Active())
        target.Open();

    // Columns of both tables, by their fields.
    std::vector<std::pair<lhp::Field*, lhp::Field*>> spolecne;
    for (int i = 0; i < source.FieldCount(); ++i)
        if (lhp::Field* cil = target.FindField(source.Fields(i).FieldName()))
            spolecne.emplace_back(&source.Fields(i), cil);

    // The columns are looked up by name at their first use, as a table
    // without them fails there, and kept for the following rows.
    using Sloupec = SloupecTabulky;
    constexpr const char* kHlava[] = {"Podtrz", "TOdd", "Vlastnik", "Katastr", "Odd", "Dil", "Por"};
    constexpr size_t kOdd = 4;  // "Odd" among the head columns
    std::vector<Sloupec> hlavaZdroj, hlavaCil;
    for (const char* jmeno : kHlava) {
        hlavaZdroj.emplace_back(source, jmeno);
        hlavaCil.emplace_back(target, jmeno);
    }
    // The key columns of a group: owner, territory, compartment,
    // sub-compartment, stand.
    constexpr size_t kKlic[] = {2, 3, 4, 5, 6};
    Sloupec porPlo{source, "PorPlo"};
    std::vector<Sloupec> katZdroj, ploZdroj, vymeraZdroj;
    for (int i = 1; i <= 7; ++i) {
        const QString n = QString::number(i);
        katZdroj.emplace_back(source, kKat + n);
        ploZdroj.emplace_back(source, kPlo + n);
        vymeraZdroj.emplace_back(source, kVymera + n);
    }
    Sloupec katCil{target, kKat}, ploCil{target, kPlo}, vymeraCil{target, kVymera};

    // The columns hold the designations cut to one character, so stands such
    // as "1" and "12" read alike: a stand's first line, the one that carries
    // its stand area, starts a group of its own.
    QString klic[std::size(kKlic)];
    const auto ctiKlicSkupiny = [&] {
        for (size_t k = 0; k < std::size(kKlic); ++k)
            klic[k] = hlavaZdroj[kKlic[k]]().AsString();
    };
    // From the stand backwards, as consecutive groups differ there most
    // often.
    const auto stejnyKlic = [&] {
        for (size_t k = std::size(kKlic); k-- > 0;)
            if (hlavaZdroj[kKlic[k]]().AsString() != klic[k])
                return false;
        return true;
    };
    const auto prvniRadekPorostu = [&] { return !JePrazdne(porPlo()); };
    // Whether the next row belongs to the group. A stand's first line is
    // told apart more cheaply than the key, so it is asked first when the
    // table has its column; without it the key is compared first, and the
    // missing column fails only when a row of the same key follows.
    const bool sPlochouPorostu = source.FindField(porPlo.Jmeno()) != nullptr;
    const auto dalsiRadekSkupiny = [&] {
        if (source.Eof())
            return false;
        if (sPlochouPorostu)
            return !prvniRadekPorostu() && stejnyKlic();
        return stejnyKlic() && !prvniRadekPorostu();
    };
    struct Kategorie {
        QVariant kat, plo, vymera;
    };
    const auto nastavKategorii = [&](const Kategorie& k) {
        katCil().SetValue(k.kat);
        ploCil().SetValue(k.plo);
        vymeraCil().SetValue(k.vymera);
    };

    source.First();
    std::vector<Kategorie> seznam;
    while (!source.Eof()) {
        ctiKlicSkupiny();
        seznam.clear();
        for (size_t i = 0; i < 7; ++i) {
            if (!JePrazdne(ploZdroj[i]()))
                seznam.push_back({katZdroj[i]().Value(), ploZdroj[i]().Value(), vymeraZdroj[i]().Value()});
        }
        size_t j = 0;
        QVariant hlava[std::size(kHlava)];
        do {
            target.Append();
            // A new row is empty, so an empty column need not be copied.
            for (const auto& [z, c] : spolecne)
                KopirujHodnotu(*z, *c);
            if (j < seznam.size())
                nastavKategorii(seznam[j]);
            target.Post();
            ++j;
            // The head of the group's last row serves the rows added after
            // the group, when some categories are left over.
            for (size_t h = 0; h < std::size(kHlava); ++h) {
                lhp::Field& f = hlavaZdroj[h]();
                if (j < seznam.size())
                    hlava[h] = f.Value();
            }
            source.Next();
        } while (dalsiRadekSkupiny());

        if (j >= seznam.size())
            continue;
        // Categories beyond the group's rows; past the compartment's last
        // group they carry no owner and territory.
        const bool konecOddeleni = source.Eof() || hlavaZdroj[kOdd]().AsString() != hlava[kOdd].toString();
        for (; j < seznam.size(); ++j) {
            target.Append();
            for (size_t h = 0; h < std::size(kHlava); ++h) {
                const bool vlastnikKatastr = h == 2 || h == 3;
                if (!(vlastnikKatastr && konecOddeleni))
                    hlavaCil[h]().SetValue(hlava[h]);
            }
            nastavKategorii(seznam[j]);
            target.Post();
        }
    }
    source.Close();
}

TFPloRep2& FPloRep2()
{
    // Lives as long as the program, as the form it stands for.
    static TFPloRep2* formular = new TFPloRep2;
    return *formular;
}
