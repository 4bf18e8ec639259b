// The LHP 160 data sets: the reader that walks a set record by record with
// the description records of its sub-compartments, the loaders that turn
// consecutive records into the unit header and one compartment of the plan
// tree, the species numbers of the afforestation fields, and the merging of
// stand groups as the map-block table lists them.
//
// Rules the callers rely on:
// - A set is a text file in Windows-1250, one fixed-position record of 160
//   characters a line, or a dBASE table (its path holds ".DBF" in any case)
//   with the text fields D1 to D65. Fields are cut by byte position before
//   decoding; a short line yields the fields inside it, a shortened last
//   field and empty fields beyond. A table field is padded with blanks to
//   its record width, so both forms give the same texts.
// - The description file of a text set is the set's path up to its first
//   full stop, the two characters after it and ".tlh"; it and the set file
//   are found without regard to letter case. It holds records of 801 bytes,
//   nine lines of a length byte and 88 bytes of text each. A new record is
//   taken whenever n(D7) * 100 + the code of D8's first character changes,
//   starting with the first record.
// - `Open` closes whatever is still open first. After a set that cannot be
//   opened, `Eof1` is true and every field is empty, so a walk until `Eof1`
//   ends at once. At the end of a text set `Eof1` is true and the last
//   record stays readable; only `First` or `Open` clear it.
// - Failures are shown through the user-interaction service with the
//   reader's Czech texts and the reading goes on.
// - The loaders read the reader's current record and the current elements
//   of the sets of the compartment they build. `NactiOddeleniZeStareVety`
//   leaves the reader on the first record of another compartment or at the
//   end. Every record is read once: a sub-compartment met again within its
//   compartment is reported and its records skipped, and a failing species
//   row or stand group has moved the reader past its record, so a walk
//   always ends.
// - Numbers are `TextNaCislo` of a field (its digits only); areas are
//   hundredths of a hectare.
#pragma once

#include "framework/Elements.h"
#include "framework/TypInfo.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TLHC;
class TOddeleni;
class TDilec;

// The bytes of one description record (`TPopisText`, lines counted from 0).
inline constexpr int kVelikostPopisu = 801;

// The position (from 1) and length of field D1 to D65 of a record.
struct TPoleLHP160 {
    uint8_t zacatek;
    uint8_t delka;
};
const std::array<TPoleLHP160, 65>& PoleLHP160();

class TUnivStareLHP : public TOwnerEntity {
    LHP_CLASS(TUnivStareLHP, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    void Destroy() override;

    void Open();
    void First();
    void Next();
    bool Eof1();
    // Closes the set and its description file.
    void Zavri();
    // Grows with every record made current (by Open, First or Next), so
    // that a loader can tell whether the reader has moved.
    int64_t PoradiVety() const { return FPoradiVety; }

    QString FSoubor_LHP;
    QString GetSoubor_LHP() { return FSoubor_LHP; }
    void SetSoubor_LHP(const QString& v) { FSoubor_LHP = v; }
    lhp::Dataset* GetTable() { return FTable.get(); }
    const TPopisText& GetSPopis() const { return FSPopis; }
    int32_t FSeekRad = 0;  // kept, not used
    bool PopisFileExistuje = false;

    // Field 1 to 65 of the current record.
    QString D(int cislo);
    template <int N>
    QString GetD()
    {
        return D(N);
    }
    // Writing a field is accepted and changes nothing.
    template <int N>
    void SetD(const QString&)
    {
    }

private:
    void NextText();
    void OtevriText();
    void OtevriPopis();

    std::unique_ptr<QFile> FTextFil;
    std::unique_ptr<QFile> FPopisFile;
    std::unique_ptr<lhp::Dataset> FTable;
    QByteArray FSRadek;
    TPopisText FSPopis;
    bool fEof1 = true;
    int32_t FOddI = -1;
    int64_t FPoradiVety = 0;
    QString FJmenoPopisu;
};

// Splits "123456.05V" into 123456 and 5; false when either part is no
// integer.
bool RozdelJmenoSouboruLHP160(const QString& jmeno, int32_t& lhc, int32_t& cast);

// Progress lines of a load; an empty one only lets pending messages run.
using TPostupLHP160 = std::function<void(const QString&)>;

// The header from the current record and "ciselnik/SEZLHC00.DB" of the
// program folder; the reader does not move.
void NactiLHCZeStareVety(TLHC* lhc, TUnivStareLHP& r);
// A new compartment from the current record and the following ones of the
// same compartment.
void NactiOddeleniZeStareVety(Owned<TOddeleni>& odd, TUnivStareLHP& r, const TPostupLHP160& postup);
// Merges the stand groups of every sub-compartment as the stand-group table
// (a dBASE file) lists them. A failing query raises to the caller.
void DoplnSkupinyDilcu(const QString& cesta, TOddeleni* odd);

// The inner loaders, on the current elements below the compartment.
void NactiDilec_LHP(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup);
void NactiPorost_LHP(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup);
void NactiEtazSkupina(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup);
void NactiDrevinaZalesneni(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup);
void NactiZalesneni_LHP(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup);
void NactiPoskozeni_LHP(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup);

// Species numbers of the afforestation fields.
QString ZkratkaDrevinyDleCisla(int32_t cislo);  // three characters; "   " when unknown
int32_t IndexDrevinyDleCisla(int32_t cislo);     // 1 to 82; 83 when absent
int32_t CisloDrevinyDleIndexu(int32_t index);    // 0 outside 1 to 82

void RegisterDtbLesClasses();
