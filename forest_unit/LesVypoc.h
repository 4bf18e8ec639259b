// The summary sets of a forest unit: sets of summary rows that are fed one
// loaded compartment at a time and written each as one Paradox table into
// the folder "vypocty" under the unit's data folder.
//
// Rules the callers rely on:
// - Every set has the switch `ProvadetVypocet`, off when the set is made;
//   while it is off the set neither adds a compartment nor writes a table,
//   and a file of its name on the disk stays as it is.
// - A summing set finds its row for a key through `NovyNeboAktualniPrvek`:
//   the row named prefix + " " + key, names compared without regard to
//   case; a missing row is appended. Rows keep the order of creation: the
//   preset rows of the constructor first, then the order in which the walk
//   first meets their key. Rows accumulate over every compartment fed and
//   over every run until the unit drops its sets.
// - `DoTabulky` writes through a table object whose name the caller set:
//   the table is made anew with the set's fields (alpha, long integer,
//   number), the primary index "AAA" where the set has one, then one
//   record per row (or as the set filters or splits its rows). Every step
//   shows its progress text in the info line given.
// - A record that the table refuses for a repeated key is reported (the
//   writer's name of the table, the row's name and the engine's text) and
//   skipped; the writer goes on with the next row. Any other database error
//   leaves the writer to the caller.
// - `inputOddeleni` is not owned; the next compartment replaces and frees it.
// - Every property of the unit has a set class of its own; a name without
//   one would get a bare set with its prefix that adds nothing and writes
//   no file.
#pragma once

#include "forest_base/ELesObec.h"

#include <QString>
#include <QVariant>

#include <vector>

class TOddeleni;
class TPrijemceRadku;
class TLesniCelek;
namespace lhp {
class Dataset;
enum class FieldType;
}  // namespace lhp

// Shows a progress text in the info line (none allowed) and lets pending
// messages run.
void ZobrazPostupSouhrnu(TPrijemceRadku* infoedit, const QString& text);

// Puts `znak` in front of (behind) the text until it has `sirka`
// characters; a longer text stays as it is.
QString DoplnZleva(const QString& text, QChar znak, int sirka);
QString DoplnZprava(const QString& text, QChar znak, int sirka);

// One field of a summary table.
struct TPoleSouhrnu {
    const char* jmeno;
    lhp::FieldType typ;
    int delka;  // characters of a text field; 0 for numbers
};

class TSouhrnnaMnozina : public TLesniMnozina {
    LHP_CLASS(TSouhrnnaMnozina, TLesniMnozina)
public:
    TSouhrnnaMnozina() = default;
    TSouhrnnaMnozina(const TClass* tridaRadku, const QString& predpona);
    static void DeclareProperties(PropertyTableBuilder& p);

    bool GetProvadetVypocet() { return FProvadetVypocet; }
    void SetProvadetVypocet(bool v) { FProvadetVypocet = v; }
    TOddeleni* inputOddeleni = nullptr;

    // Adds `inputOddeleni` into the rows; nothing while the switch is off.
    void PripoctiOddeleni(TPrijemceRadku* infoedit = nullptr);
    // Writes the rows through `Tb`; nothing while the switch is off.
    void DoTabulky(lhp::Dataset& Tb, TPrijemceRadku* infoedit);

protected:
    // The walk of one compartment (the switch is on).
    virtual void Pripocti(TOddeleni& /*odd*/, TPrijemceRadku* /*infoedit*/) {}
    // The table: none for a set that writes no file.
    virtual bool MaTabulku() const { return false; }
    virtual QString JmenoZapisovace() const { return QString(); }
    virtual std::vector<TPoleSouhrnu> PoleTabulky() const { return {}; }
    // The fields of the index "AAA", joined by ";"; empty for none.
    virtual QString PoleIndexu() const { return QString(); }
    // The name of the primary index ("AAA" unless a set says otherwise).
    virtual QString JmenoIndexu() const { return QStringLiteral("AAA"); }
    // The fields of a primary index added after the table is closed, with
    // no progress text of its own; empty for none.
    virtual QString PoleIndexuPoZavreni() const { return QString(); }
    // Shows the "Indexuju" text without adding an index.
    virtual bool IndexujeBezIndexu() const { return false; }
    // Runs before the records are written (a set that sorts its rows).
    virtual void PredZapisem() {}
    // The records of one row, each with a value per field in field order; an
    // invalid value leaves its field empty.
    virtual std::vector<std::vector<QVariant>> Zaznamy(TElement* /*radek*/) { return {}; }
    // What the progress text shows after "Vkládám " for a row's records.
    virtual QString TextZaznamu(TElement* radek);

    // The row for a key, found or created (summing sets).
    TElement* RadekProKlic(const QString& klic);

private:
    bool FProvadetVypocet = false;
};

// ---- age classes, rotations and afforestation ----

// Stocked area of one age class with the area the class has in a normal forest.
class TPlochyVEK_ST : public TOwnerEntity {
    LHP_CLASS(TPlochyVEK_ST, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t nVEK_ST = 0;
    double nPlocha = 0;
    double NormalniPlocha = 0;
    double PodilKNormalite = 0;
};

// Growing stock of one species per age class 1 to 17 (17 and above).
class TKubikyVEK_STdrev : public TOwnerEntity {
    LHP_CLASS(TKubikyVEK_STdrev, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t nVEK_ST_kubiky[17] = {};
    QString nDrev;
    int32_t nCelkem();
    int32_t Getcelkem() { return nCelkem(); }
};

// Area of one pair of rotation and regeneration period.
class TPlochyObmytObnDoba : public TOwnerEntity {
    LHP_CLASS(TPlochyObmytObnDoba, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t nObmyti = 0;
    int32_t nObnDoba = 0;
    double nPlocha = 0;
    int32_t GetObmytObnDoba() { return nObmyti * 1000 + nObnDoba; }
};

// Afforestation area of one kind.
class TPlochyZAl_DRUH : public TOwnerEntity {
    LHP_CLASS(TPlochyZAl_DRUH, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nZAl_DRUH;
    QString nZAl_DRUH_nazev;
    double nPlocha = 0;
};

class TPlochyVEK_STMN : public TSouhrnnaMnozina {
    LHP_CLASS(TPlochyVEK_STMN, TSouhrnnaMnozina)
public:
    // Thirty preset rows, classes 1 to 30.
    TPlochyVEK_STMN();
    TPlochyVEK_ST* Radek(int32_t i) { return static_cast<TPlochyVEK_ST*>(Get(i)); }
    // Makes the rows of the classes 1 to 30 that are missing (after a
    // completion folded them), with area 0.
    void DoplnChybejiciTridy();

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("PlVek.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("VEK_ST"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TKubikyVEK_STdrevMN : public TSouhrnnaMnozina {
    LHP_CLASS(TKubikyVEK_STdrevMN, TSouhrnnaMnozina)
public:
    TKubikyVEK_STdrevMN();

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("PlVekDr.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TPlochyObmytObnDobaMN : public TSouhrnnaMnozina {
    LHP_CLASS(TPlochyObmytObnDobaMN, TSouhrnnaMnozina)
public:
    TPlochyObmytObnDobaMN();
    // Fills the normal areas of the age classes from the rotation rows and
    // folds the classes above 17 into class 17.
    void DoplnNormalituDoPlochyVEK_ST(TPlochyVEK_STMN* VPlochyVEK_STmn);

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("ObmObnD.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    bool IndexujeBezIndexu() const override { return true; }
    void PredZapisem() override { setridPodlePropertyLongInt(QStringLiteral("ObmytObnDoba"), true); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TPlochyZAl_DRUHMN : public TSouhrnnaMnozina {
    LHP_CLASS(TPlochyZAl_DRUHMN, TSouhrnnaMnozina)
public:
    // Five preset rows, the kinds "1" to "5" with their names.
    TPlochyZAl_DRUHMN();

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("Zal_DR.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("ZAl_DRUH"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

// ---- the unit's sets and result files ----

// One set property of the unit, in the order in which the feeder adds a
// compartment.
struct TVlastnostSouhrnu {
    const char* vlastnost;
    const char* predpona;
    const char* textPodavace;  // end of the feeder's progress line; none: no line
};
inline constexpr int kPocetSouhrnu = 58;
extern const TVlastnostSouhrnu kVlastnostiSouhrnu[kPocetSouhrnu];
// Position of a property in kVlastnostiSouhrnu; -1 when unknown.
int IndexSouhrnu(const char* vlastnost);
// Makes the set of position `i`.
TSouhrnnaMnozina* VytvorSouhrn(int i);

// One result file: the set (position in kVlastnostiSouhrnu), whether a
// plan of the older layout gets it too, and the texts around its writing.
struct TSouborSouhrnu {
    const char* soubor;
    int souhrn;
    bool i97;
    const char* pred;
    const char* po;
};
inline constexpr int kPocetSouboruSouhrnu = 56;
extern const TSouborSouhrnu kSouborySouhrnu[kPocetSouboruSouhrnu];
