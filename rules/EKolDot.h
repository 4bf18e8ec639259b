// Query columns: a query or export over the plan described as a list of
// columns, each naming one published property of the record view
// (`TLHCPrezCele`), the plan level the value comes from, an optional
// condition, whether the column is exported, its type kind and its text
// width. `TKolonkaDotazuMN` holds the columns and builds the program's
// standard list.
//
// Rules callers rely on:
// - `Exportovat` is always "ANO" or "NE": its writer trims and upper-cases
//   the text and takes any text beginning with "A" as "ANO".
// - The kind is stored by its name (`TypeKind_nazev`). The writer knows the
//   names of kinds 0 to 17 only, exactly as written; any other text leaves
//   the kind as it was. So a column of the Unicode string kind (18) reads
//   "String" and comes back from an object file as the short string kind (5),
//   which reads "String" as well.
// - Columns have no designation: every one is named "KOL_DOT " (the set's
//   prefix and the separating blank); a column is told apart by its
//   `Kolonka` with its `Objekt`.
// - `NovyDotaz` replaces the whole content with the 302 standard columns,
//   the last one current; their kinds are those of the record view's
//   properties of the same names (letter case ignored), except "ZVL_STAT",
//   which takes the kind of `ZVL_STATUT`. It reads no plan: the view it asks
//   is bound to no unit.
#pragma once

#include "forest_base/ELesObec.h"

class TKolonkaDotazu : public TObecnyLesniPrvek {
    LHP_CLASS(TKolonkaDotazu, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FKolonka;    // name of a published property of the record view
    QString FObjekt;     // the plan level of the value ("Porost", "Etaz", ...)
    QString FPodminka;   // a condition of the condition language; may be empty
    QString FExportovat; // "ANO" or "NE"
    TTypeKind FTypeKind = tkUnknown;
    int32_t FDelkaFtString = 0;  // text width of the column

    void SetExportovat(const QString& value);
    // The kind's name ("Integer", "Float", "String", ...; "DivnyTyp" for a
    // kind without one).
    QString GetTypeKind_nazev();
    void SetTypeKind_nazev(const QString& value);
};

class TKolonkaDotazuMN : public TLesniMnozina {
    LHP_CLASS(TKolonkaDotazuMN, TLesniMnozina)
public:
    TKolonkaDotazuMN();
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FNazev;         // name of the catalogue
    QString FOdkudPochazi;  // its origin

    // Adds a column (it becomes the current one); the export flag goes
    // through the column's writer. A name the record view lacks is stored
    // as given.
    void pridej(const QString& VKolonka, const QString& VObjekt, const QString& VPodminka,
                TTypeKind VTypeKind, int32_t VDelkaFtString, const QString& VExportovat);
    // Replaces the content with the standard columns.
    void NovyDotaz();
};

// Registers the column and the column-set classes, in this order.
void RegisterKolonkaDotazuClasses();
