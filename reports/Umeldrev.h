// The shared data form of the special-report viewers (never shown) and the
// openers of those viewers.
//
// Rules the callers rely on:
// - `TFMelDrev` holds the datasets of the deviation, afforestation and
//   phenotype viewers with the columns each grid shows; it is made by the
//   first opener that needs it and lives until the end of the program.
//   The viewers point its datasets at the work folder and open them.
// - The openers run no computed-unit gate: a viewer opens whenever its
//   work table exists in the work folder, else "Dosud nebyl proveden
//   výpočet !!!". An open viewer is brought up with its caption set anew.
#pragma once

#include "app/Formulare.h"
#include "reports/MrizkaDat.h"

#include <memory>
#include <vector>

class TFMelDrev : public TFormular {
public:
    TFMelDrev();
    ~TFMelDrev() override;

    // Regeneration-felling deviations, placed felling only and including
    // felling not yet placed.
    std::unique_ptr<lhp::Dataset> TB_DuvTO, TBDuvTO_N;
    lhp::DataSource DTZ_DuvTO, DTZ_DuvTO_N;
    // Afforestation: every row, clearings (kinds 1 and 4), beating up
    // (kind 2), after felling (kinds 3 and 5); by species.
    std::unique_ptr<lhp::Dataset> Tb_Holina, Q_holina, Q_Vylep, Q_ZTezb;
    lhp::DataSource DTZ_Holina, DTZ_Q_Holina, DTZ_Q_Vylep, DTZ_Q_ZTEZB;
    std::unique_ptr<lhp::Dataset> TB_ZalDrev, Q_ZalDrev;
    lhp::DataSource DTZ_ZalDrev;
    // Phenotype classes: every column.
    std::unique_ptr<lhp::Dataset> Tb_GenKL;
    lhp::DataSource DTZ_GenKl;

    // The grids' columns.
    static const std::vector<TSloupecDat>& SloupceDuvTO();
    static const std::vector<TSloupecDat>& SloupceDuvTO_N();
    static const std::vector<TSloupecDat>& SloupceHolina();
    static const std::vector<TSloupecDat>& SloupceZalDrev();  // the shares to one decimal
};

// The shared data form, made when missing.
TFMelDrev& FMelDrev();

void ZobrazMelDrevD();
void ZobrazDuvTez();
void ZobrazDuvTezN();
void ZobrazHolina();
void ZobrazGenKlas();
