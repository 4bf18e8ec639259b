// The area table by category rows: creation and transformation.
#include "app/UploRep2.h"

#include "app/Uquibglo.h"

#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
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
    const QString nalezeny = lhp::FindEntryNoCase(soubor.absolutePath(), soubor.fileName());
    if (!nalezeny.isEmpty())
        QFile::remove(QDir(soubor.absolutePath()).filePath(nalezeny));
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

    // Columns of both tables, by their positions.
    std::vector<std::pair<int, int>> spolecne;
    for (int i = 0; i < source.FieldCount(); ++i)
        if (lhp::Field* cil = target.FindField(source.Fields(i).FieldName()))
            spolecne.emplace_back(i, cil->Index());

    // The columns are looked up by name at their first use, as a table
    // without them fails there, and kept for the following rows.
    struct Sloupec {
        lhp::Dataset& tab;
        QString jmeno;
        lhp::Field* pole = nullptr;
        lhp::Field& operator()()
        {
            if (!pole)
                pole = &tab.FieldByName(jmeno);
            return *pole;
        }
    };
    constexpr const char* kHlava[] = {"Podtrz", "TOdd", "Vlastnik", "Katastr", "Odd", "Dil", "Por"};
    constexpr size_t kOdd = 4;  // "Odd" among the head columns
    std::vector<Sloupec> hlavaZdroj, hlavaCil;
    for (const char* jmeno : kHlava) {
        hlavaZdroj.push_back({source, QLatin1String(jmeno)});
        hlavaCil.push_back({target, QLatin1String(jmeno)});
    }
    // The key columns of a group: owner, territory, compartment,
    // sub-compartment, stand.
    constexpr size_t kKlic[] = {2, 3, 4, 5, 6};
    Sloupec porPlo{source, QStringLiteral("PorPlo")};
    std::vector<Sloupec> katZdroj, ploZdroj, vymeraZdroj;
    for (int i = 1; i <= 7; ++i) {
        const QString n = QString::number(i);
        katZdroj.push_back({source, kKat + n});
        ploZdroj.push_back({source, kPlo + n});
        vymeraZdroj.push_back({source, kVymera + n});
    }
    Sloupec katCil{target, kKat}, ploCil{target, kPlo}, vymeraCil{target, kVymera};

    // The columns hold the designations cut to one character, so stands such
    // as "1" and "12" read alike: a stand's first line, the one that carries
    // its stand area, starts a group of its own.
    const auto klicSkupiny = [&] {
        QStringList klic;
        for (size_t h : kKlic)
            klic << hlavaZdroj[h]().AsString();
        return klic;
    };
    const auto prvniRadekPorostu = [&] { return !porPlo().IsNull(); };
    struct Kategorie {
        QVariant kat, plo, vymera;
    };
    const auto nastavKategorii = [&](const Kategorie& k) {
        katCil().SetValue(k.kat);
        ploCil().SetValue(k.plo);
        vymeraCil().SetValue(k.vymera);
    };

    source.First();
    while (!source.Eof()) {
        const QStringList klic = klicSkupiny();
        std::vector<Kategorie> seznam;
        for (size_t i = 0; i < 7; ++i) {
            if (!ploZdroj[i]().IsNull())
                seznam.push_back({katZdroj[i]().Value(), ploZdroj[i]().Value(), vymeraZdroj[i]().Value()});
        }
        size_t j = 0;
        QVariant hlava[std::size(kHlava)];
        do {
            target.Append();
            for (const auto& [z, c] : spolecne)
                target.Fields(c).SetValue(source.Fields(z).Value());
            if (j < seznam.size())
                nastavKategorii(seznam[j]);
            target.Post();
            ++j;
            for (size_t h = 0; h < std::size(kHlava); ++h)
                hlava[h] = hlavaZdroj[h]().Value();
            source.Next();
        } while (!source.Eof() && klicSkupiny() == klic && !prvniRadekPorostu());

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
