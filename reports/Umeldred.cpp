/*
 * Gives the ameliorating-species viewer a table of its own rather than one from the shared data
 * form. The column list is built once. Creation opens TBMelDr1.DB in the work folder, passing
 * false where the other viewers pass true, and closing the viewer closes it.
 */
#include "reports/Umeldred.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"

TFMelDrevD::TFMelDrevD() : TProhlizecZalozek(QStringLiteral("TFMelDrevD"), "Zastoupení melioračních dřevin")
{
    // The table is owned here, while the page keeps only the raw pointer, so the page must not
    // outlive the viewer.
    TBVseMelDr = lhp::NewTable(QStringLiteral("TBMelDr1"), kQuibPracovni);
    DTZVseMelDr.SetDataSet(TBVseMelDr.get());
    Stranky.push_back({QString::fromUtf8("Databázová tabulka"), TBVseMelDr.get(), Sloupce()});
}

TFMelDrevD::~TFMelDrevD() = default;

const std::vector<TSloupecDat>& TFMelDrevD::Sloupce()
{
    // Built on the first call and kept for the rest of the program. Each column gets only its
    // field name and width; the title and format stay empty, and a width of 0 is passed unchanged.
    static const std::vector<TSloupecDat> s = [] {
        std::vector<TSloupecDat> v;
        const struct {
            const char* pole;
            int sirka;
        } pole[] = {{"OKRES", 0},   {"LHC_KOD", 0},  {"Odd", 0},      {"Dil", 1},       {"Por", 1},
                    {"Skup", 15},   {"Etaz", 3},     {"ETAZ_PS", 0},  {"LHC_NAZ", 80},  {"HS", 4},
                    {"LT", 3},      {"PrcZkRzh", 0}, {"MZD", 0},      {"MZDDleHS", 0},  {"Proc_HS", 0},
                    {"Proc_Skut", 0}, {"Ploch_HS", 0}, {"Ploch_Skut", 0}, {"Poznamka", 100}, {"PSK_P", 0}};
        for (const auto& p : pole)
            v.push_back({QLatin1String(p.pole), QString(), p.sirka, QString(), true});
        return v;
    }();
    return s;
}

void TFMelDrevD::FormCreate()
{
    OtevriVPracovnim(*TBVseMelDr, QStringLiteral("TBMelDr1.DB"), false);
}

void TFMelDrevD::FormClose()
{
    TBVseMelDr->Close();
}
