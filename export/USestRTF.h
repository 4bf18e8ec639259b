// The special reports as RTF files: ameliorating and stabilising species
// whose share was not kept ("SMelDr.rtf"), renewal felling needing the
// forest authority's leave ("SDuvTO.rtf", with unplaced felling
// "SDuvTO_N.rtf"), planned afforestation in four variants ("SZales.rtf",
// "SHolina.rtf", "SVyleps.rtf", "SZTezby.rtf"), afforestation by species
// ("SZalDr.rtf"), phenotypically valuable stands ("SGenKl.rtf") and the
// minimum extent of tending up to 40 years ("SVychova.rtf").
//
// Rules the callers rely on:
// - One object lives from start-up to the end; it also holds the data sets
//   of the special-report work tables, which the Word writers read too. The
//   data sets lie in the work folder (`QuibPracovni`) and are closed between
//   reports; `TBDuvTO`'s table name is set before each use.
// - A report method replaces the whole document and sets `JmenoRTF`;
//   `UlozRTF` writes the document composed last into the folder given
//   (with or without a trailing separator), replacing the file whole.
// - No method catches an error: a missing work table or column, or a file
//   that cannot be written, raises and reaches the caller; files written
//   before stay.
// - Every report is on A4 with margins of 1.25 cm, the phenotype classes
//   on a turned page. An empty table still gives the report's header,
//   headings and column heads (the deviations one block with empty values).
// - Lines are tab-aligned paragraphs; a character or paragraph setting holds
//   until it is set again. Numbers take the program's decimal separator.
// - Header values (unit name, validity, forest authority) come from the
//   data set's first record, also where a filter then leaves it out; an
//   empty table gives them empty.
#pragma once

#include "app/ZaznamyVypoctu.h"
#include "platform/Dataset.h"
#include "platform/office/RtfDocument.h"

#include <QString>

#include <memory>

class TFSestRTF {
public:
    TFSestRTF();
    ~TFSestRTF();
    TFSestRTF(const TFSestRTF&) = delete;
    TFSestRTF& operator=(const TFSestRTF&) = delete;

    void MelDRTF();
    // "TBDuvTO_N.DB" (unplaced felling included) when `neum`, else "TBDuvTO.DB".
    void DuvTORTF(bool neum);
    // The variants `cel`, `hol`, `vyl` and `tez`.
    void Zalesneni(TDruhZal z);
    void ZalDrevin();
    void GenKl();
    // Heads the report with `NazevLHC` and `PlatnostLHP`.
    void vychova();
    void UlozRTF(const QString& Cesta);
    // Arial in the Central European set, 10 pt, tab stops at 200 and 320 pt.
    void NastavPismo();

    const QString& JmenoRTF() const { return JmenoRTF_; }
    // The document composed last (`RichEdit1` of the form).
    const lhp::office::RtfDocument& RichEdit1() const { return RichEdit1_; }

    QString NazevLHC;
    QString PlatnostLHP;

    std::unique_ptr<lhp::Dataset> TbMeldr;
    std::unique_ptr<lhp::Dataset> TBDuvTO;
    std::unique_ptr<lhp::Dataset> TBZales;
    std::unique_ptr<lhp::Dataset> QZalDre;
    std::unique_ptr<lhp::Dataset> TBGenet;
    std::unique_ptr<lhp::Dataset> TBVych;

private:
    lhp::office::RtfDocument RichEdit1_;
    QString JmenoRTF_;
};
