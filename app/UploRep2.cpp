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

    const auto hodnota = [&](const char* jmeno) { return source.FieldByName(QLatin1String(jmeno)).Value(); };
    // The columns hold the designations cut to one character, so stands such
    // as "1" and "12" read alike: a stand's first line, the one that carries
    // its stand area, starts a group of its own.
    const auto klicSkupiny = [&] {
        QStringList klic;
        for (const char* jmeno : {"Vlastnik", "Katastr", "Odd", "Dil", "Por"})
            klic << source.FieldByName(QLatin1String(jmeno)).AsString();
        return klic;
    };
    const auto prvniRadekPorostu = [&] { return !source.FieldByName(QStringLiteral("PorPlo")).IsNull(); };
    struct Kategorie {
        QVariant kat, plo, vymera;
    };
    const auto nastavKategorii = [&](const Kategorie& k) {
        target.FieldByName(kKat).SetValue(k.kat);
        target.FieldByName(kPlo).SetValue(k.plo);
        target.FieldByName(kVymera).SetValue(k.vymera);
    };
    constexpr const char* kHlava[] = {"Podtrz", "TOdd", "Vlastnik", "Katastr", "Odd", "Dil", "Por"};

    source.First();
    while (!source.Eof()) {
        const QStringList klic = klicSkupiny();
        std::vector<Kategorie> seznam;
        for (int i = 1; i <= 7; ++i) {
            const QString n = QString::number(i);
            if (!source.FieldByName(kPlo + n).IsNull())
                seznam.push_back({source.FieldByName(kKat + n).Value(), source.FieldByName(kPlo + n).Value(),
                                  source.FieldByName(kVymera + n).Value()});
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
                hlava[h] = hodnota(kHlava[h]);
            source.Next();
        } while (!source.Eof() && klicSkupiny() == klic && !prvniRadekPorostu());

        // Categories beyond the group's rows; past the compartment's last
        // group they carry no owner and territory.
        const bool konecOddeleni =
            source.Eof() || source.FieldByName(QStringLiteral("Odd")).AsString() != hlava[4].toString();
        for (; j < seznam.size(); ++j) {
            target.Append();
            for (size_t h = 0; h < std::size(kHlava); ++h) {
                const bool vlastnikKatastr = h == 2 || h == 3;
                if (!(vlastnikKatastr && konecOddeleni))
                    target.FieldByName(QLatin1String(kHlava[h])).SetValue(hlava[h]);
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
