// The enterprise's Oracle source of a forest unit (store kind OraQRD),
// reached through the ODBC data source "QRD": the connection and queries of
// that source, the four name lookups in the enterprise's code tables that
// the plan's "_nazev" readers use for units from this source, and the
// connect routine.
//
// No user name or password is written here: they come from the caller and
// the connection's configured parameters, and, when connecting fails, from
// the login dialog that the program installs (SetDialogPrihlaseni). Without
// a dialog, or when the user cancels it, a failed connection is given up.
#pragma once

#include "framework/TypInfo.h"
#include "platform/OdbcDatabase.h"
#include "platform/DatasetFactory.h"

#include <functional>

// The values of the login dialog.
struct TPrihlaseniQRD {
    QString Alias;
    QString UserName;
    QString Password;
};

// Shows the login dialog with the values; true with the values changed
// after "OK", false after "Storno".
using TDialogPrihlaseni = std::function<bool(TPrihlaseniQRD& udaje)>;
// Installs the login dialog (the program installs the form at start-up);
// an empty function removes it.
void SetDialogPrihlaseni(TDialogPrihlaseni dialog);

class TFOraQRD : public TObject {
    LHP_CLASS(TFOraQRD, TObject)
public:
    TFOraQRD();
    static void DeclareProperties(PropertyTableBuilder& p);

    // The enterprise source: alias "QRD", database name "QRD_ORAC", no
    // login prompt; auto-commit off.
    lhp::OdbcDatabase QRD_Database;
    // Queries on "QRD_ORAC".
    using Dotaz = std::unique_ptr<lhp::Dataset>;
    Dotaz Qu_ODD, Qu_DIL, Qu_Cisel;
    // Queries on "LHP_ORAC", the plan loader's.
    Dotaz QuLHC, QuPorost, QuPrekryv, QuPorost_Skup, QuEtaz, QuDrevina, QuSkody, QuDrev_Zales,
        QuBezlesi, QuJine_Poz;
    Dotaz QU_DREVINA;
    Dotaz Query1, QuNact;
    // Queries without a database.
    Dotaz QuDotHS, QuMojeMap, QuKtgZvlSt, QuZvl_ST;

    // The enterprise's identifier of the management unit, put into the
    // lookups' conditions.
    QString FLHC_ID;
    QString GetVLHC_ID() const { return FLHC_ID; }
    void SetVLHC_ID(const QString& v) { FLHC_ID = v; }

    // Names of codes, each "-" + the code + "-" when no row holds it. The
    // values must be numbers given as text; any other value (or a unit
    // identifier that is no number) runs no statement and answers as a
    // missing row does. A failing query raises to the caller.
    QString OLH_NAZEV(const QString& sOLH);
    QString MAJ_NAZ(const QString& sMAJ_KOD, const QString& sMAJ_DRUH);
    QString ORG_UROVEN_nazev(const QString& PorOrgUr, const QString& sORG_ur);
    QString KU_nazev(const QString& sKU_KOD);

private:
    QString Nazev(const QStringList& hodnoty, const QString& klic, const QString& radek1,
                  const QString& radek2, const char* pole);
};

// The program's one lookup form, created on first use.
TFOraQRD* FOraQRD();

// Whether the text may stand as a number in a statement: optional blanks
// around an optional sign, digits and an optional decimal part.
bool JeCisloProSQL(const QString& text);

// Connects the database to the enterprise source. A connected database
// answers true at once. Otherwise the first attempt uses the alias and user
// name given (the user name of the connection's parameters when none is
// given) and the password of the connection's parameters; the parameters
// become exactly "SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT", "USER NAME=..." and
// "PASSWORD=...". A failed attempt is reported, and, where a login dialog is
// installed, the user may correct the values and try again or cancel.
// Answers whether the database is connected.
bool ConnectDatabaseNaAno(lhp::OdbcDatabase* database, const QString& UserName, const QString& Alias);
