// A table of soil-improving species by forest type ("LT", "Mel_DR1" to
// "Mel_DR10") as a framework class, with two texts made from its current
// record: the species joined by "&" and the forest types joined by "&".
#pragma once

#include "forest_base/LesCiselTBiVCL.h"
#include "framework/TDatabaseClass.h"

class TDatabaseMel_DrevClass : public TDatabaseClass {
    LHP_CLASS(TDatabaseMel_DrevClass, TDatabaseClass)
public:
    // Both out of line, so that the class's tables, constructor and
    // destructor are made where the base's connection type is complete.
    TDatabaseMel_DrevClass();
    void Destroy() override;
    static void DeclareProperties(PropertyTableBuilder& p);

    // "Mel_DR1" (even when empty), then "&" and each of "Mel_DR2" to
    // "Mel_DR10" that is not blank, untrimmed: BK, "", DB -> "BK&DB".
    QString GetDR_ZKR();
    // "LT" trimmed, its last character (the closing comma) dropped, runs of
    // blanks made one and each blank made "&": "3K1  3K2 ," -> "3K1&3K2".
    QString GetLT_SLT();
};
