// The unit-list window's tables: opening and closing them with the
// connection, the three link sets and their removal, emptying the whole
// store, the read-only look at the stand groups "VybČárka" found, and the
// working table of storey species read through the unit-level links.
#include "forest_base/SpOraQRD.h"
#include "framework/KruvoUtils.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/Dataset.h"
#include "platform/OdbcDatabase.h"
#include "platform/UserInteraction.h"
#include "storage/FU_DTB_LES.h"

namespace {

const QString kLhp = QStringLiteral("LHP");

// The keys of the full tree, from the unit down.
const QString kLHC = QStringLiteral("LHC_KOD;LHC_KOD_ID");
// Each key extends its parent's key, so a detail links by its master's full key and sorts by that
// key plus its own fields. For example, kPorost is LHC_KOD;LHC_KOD_ID;ODD;ODD_ID;DIL;POR, and
// kSkupina adds PSK.
const QString kPorost = kLHC + QStringLiteral(";ODD;ODD_ID;DIL;POR");
const QString kSkupina = kPorost + QStringLiteral(";PSK");
const QString kEtaz = kSkupina + QStringLiteral(";ETAZ");
const QString kDrevina = kEtaz + QStringLiteral(";DR_ZKR");
// The other-land key branches from the stand key, not from the group key. TU_PARC_PL_JP links on
// all of it.
const QString kJinyPozemek = kPorost + QStringLiteral(";JP;JP_ID;MAJ_KOD");

QString Pole(lhp::Dataset& q, const char* jmeno)
{
    return q.FieldByName(QString::fromLatin1(jmeno)).AsString();
}

// ZrusVazbyVTabulkach calls this with nullptr and empty strings to remove a link.
void Vazba(lhp::Dataset& t, lhp::Dataset* master, const QString& masterFields, const QString& index)
{
    t.SetMasterSource(master);
    t.SetMasterFields(masterFields);
    t.SetIndexFieldNames(index);
}

// Commits only when a transaction is open, so it is harmless to call with none. VyprazdniTabulky
// passes postup = false so that its many commits show no progress line.
void PotvrdOtevrenou(lhp::OdbcDatabase& db, QObject* edit, bool postup = true)
{
    if (db.InTransaction()) {
        if (postup)
            ZobrazPostup(QStringLiteral("Zavíráni tabulky commit"), edit);
        db.Commit();
    }
}

}  // namespace

TFU_DTB_LES::~TFU_DTB_LES()
{
    lhp::CloseForDestructor(QStringLiteral("LHP_ORAC"), [this] { ZavriTabulky(); });
}

bool TFU_DTB_LES::OtevriTabulky()
{
    ZobrazPostup(QStringLiteral("Přihašení do databáze"), infoedit);
    ConnectDatabaseNaAno(&LHP_ORAC, kLhp, kLhp);
    if (!ConnectDatabaseNaAno(&LHP_ORAC, kLhp, kLhp)) {
        lhp::UI().ShowMessage(QStringLiteral("V datbázi LHC nebudou tabulky otevřeny."));
        return false;
    }
    ZobrazPostup(QStringLiteral("Otvírání tabulek "), infoedit);
    // The transaction begun here is ended by ZavriTabulky through PotvrdOtevrenou before the
    // connection closes.
    if (!LHP_ORAC.InTransaction())
        LHP_ORAC.StartTransaction();
    // Each master named in the link sets is opened before its details. For example, TU_POROST
    // comes before TU_PREKRYV, TU_ETAZ before TU_DREVINA, and TU_JINE_POZ before TU_PARC_PL_JP.
    for (Dotaz* t : {&QuLHC, &TU_MAJETEK, &TU_POROST, &TU_PREKRYV, &TU_POROST_SKUP, &TU_ETAZ, &TU_DREVINA, &TU_SKODY,
                     &TU_DREV_ZALES, &TU_BEZLESI, &TU_JINE_POZ, &TU_PARC_PL_JP}) {
        ZobrazPostup(QStringLiteral("Otvírám tabulku ") + (*t)->Name(), infoedit);
        (*t)->Open();
    }
    ZobrazPostup(QStringLiteral("Tabulky otevřeny "), infoedit);
    return true;
}

void TFU_DTB_LES::ZavriTabulky()
{
    // TU_LHC is closed here although OtevriTabulky never opens it. QuLHC is not in this list; it
    // closes through the loop after the disconnect.
    const std::pair<Dotaz*, const char*> tabulky[] = {
        {&TU_PREKRYV, "Zavíráni tabulek PREKRYV "},      {&TU_SKODY, "Zavíráni tabulky SKODY"},
        {&TU_DREV_ZALES, "Zavíráni tabulky DREV_ZALES"},  {&TU_BEZLESI, "Zavíráni tabulky BEZLESI"},
        {&TU_JINE_POZ, "Zavíráni tabulky JINE_POZ"},      {&TU_PARC_PL_JP, "Zavíráni tabulky PARC_PL_JP"},
        {&TU_DREVINA, "Zavíráni tabulek DREVINA"},        {&TU_ETAZ, "Zavíráni tabulek ETAZ "},
        {&TU_POROST_SKUP, "Zavíráni tabulek POROST_SKUP"}, {&TU_POROST, "Zavíráni tabulek POROST "},
        {&TU_MAJETEK, "Zavíráni tabulek MAJETEK "},       {&TU_LHC, "Zavíráni tabulky LHC "},
    };
    for (const auto& [t, text] : tabulky) {
        ZobrazPostup(QString::fromUtf8(text), infoedit);
        (*t)->Close();
    }
    // The transaction that OtevriTabulky started is committed before the connection goes, not left
    // open across the close.
    PotvrdOtevrenou(LHP_ORAC, infoedit);
    LHP_ORAC.Close();
    // Disconnecting closes every query of the connection, the list too.
    for (Dotaz* q : {&QuLHC, &QuNact, &QuPorost, &QuPorost_Skup, &QuPrekryv, &QuBezlesi, &QuJine_Poz, &QuEtaz,
                     &QuDrevina, &QuDrev_Zales, &QuSkody, &Query1, &Query2})
        if ((*q)->DatabaseName().compare(LHP_ORAC.DatabaseName(), Qt::CaseInsensitive) == 0)
            (*q)->Close();
    ZobrazPostup(QStringLiteral("Tabulky zavřeny"), infoedit);
}

namespace {

// The unit list's row over a close and reopen: its number in the list (the
// list is not changed meanwhile); 0 when it stands on none.
int PoziceSeznamu(lhp::Dataset& QuLHC)
{
    return QuLHC.Active() && !QuLHC.IsEmpty() ? QuLHC.RecNo() : 0;
}

void NaPozici(lhp::Dataset& QuLHC, int pozice)
{
    if (pozice <= 0 || !QuLHC.Active())
        return;
    // RecNo counts from 1. For pozice 3, First then MoveBy(2) lands on the third row.
    QuLHC.First();
    QuLHC.MoveBy(pozice - 1);
}

}  // namespace

void TFU_DTB_LES::NastavVazbyVTabulkach()
{
    // The full links return to a row of TU_LHC, which is never open: the
    // list comes back on its first row.
    ZobrazPostup(QStringLiteral("Probíhá nastavení vazeb"), infoedit);
    // Links are changed on closed tables. ZavriTabulky also disconnects, and OtevriTabulky below
    // reconnects and opens masters before details.
    ZavriTabulky();
    lhp::Dataset* lhc = QuLHC.get();
    // Only TU_POROST and TU_MAJETEK hang on the list. All other tables chain below TU_POROST.
    Vazba(*TU_POROST, lhc, kLHC, kPorost);
    Vazba(*TU_MAJETEK, lhc, kLHC, kLHC + QStringLiteral(";MAJ_KOD"));
    // Master fields are the master's full key, and the index is that key plus the detail's own
    // fields. For example, TU_PREKRYV follows kPorost and sorts by kPorost;KATEGORIE.
    Vazba(*TU_PREKRYV, TU_POROST.get(), kPorost, kPorost + QStringLiteral(";KATEGORIE"));
    Vazba(*TU_POROST_SKUP, TU_POROST.get(), kPorost, kSkupina);
    Vazba(*TU_ETAZ, TU_POROST_SKUP.get(), kSkupina, kEtaz);
    Vazba(*TU_DREVINA, TU_ETAZ.get(), kEtaz, kDrevina);
    Vazba(*TU_SKODY, TU_DREVINA.get(), kDrevina, kDrevina + QStringLiteral(";POSKOZ_D"));
    Vazba(*TU_DREV_ZALES, TU_ETAZ.get(), kEtaz, kEtaz + QStringLiteral(";ZAL_DR"));
    Vazba(*TU_BEZLESI, TU_POROST.get(), kPorost, kPorost + QStringLiteral(";BZL;BZL_ID"));
    Vazba(*TU_JINE_POZ, TU_POROST.get(), kPorost, kJinyPozemek);
    Vazba(*TU_PARC_PL_JP, TU_JINE_POZ.get(), kJinyPozemek,
          kJinyPozemek + QStringLiteral(";PAR_SKU_KN;PAR_CIS;PAR_POD;PAR_DIL"));
    OtevriTabulky();
    ZobrazPostup(QStringLiteral("Vazby nastaveny"), infoedit);
}

void TFU_DTB_LES::NastavVazbyVTabulkachProLHC()
{
    // Read before ZavriTabulky, because its disconnect closes the list and loses the row. NaPozici
    // moves back after reopening.
    const int pozice = PoziceSeznamu(*QuLHC);
    ZobrazPostup(QStringLiteral("Probíhá nastavení vazeb pro LHC"), infoedit);
    ZavriTabulky();
    // These ten tables link straight to the list on the unit key, so each holds every row of the
    // current unit. TU_PARC_PL_JP keeps whatever link it had before.
    for (Dotaz* t : {&TU_POROST, &TU_MAJETEK, &TU_PREKRYV, &TU_POROST_SKUP, &TU_ETAZ, &TU_DREVINA, &TU_SKODY,
                     &TU_DREV_ZALES, &TU_BEZLESI, &TU_JINE_POZ})
        Vazba(**t, QuLHC.get(), kLHC, kLHC);
    OtevriTabulky();
    NaPozici(*QuLHC, pozice);
    ZobrazPostup(QStringLiteral("Vazby pro LHC nastaveny"), infoedit);
}

void TFU_DTB_LES::NastavVazbyVTabulkachProDreviny()
{
    const int pozice = PoziceSeznamu(*QuLHC);
    ZobrazPostup(QStringLiteral("Probíhá nastavení vazeb pro LHC"), infoedit);
    ZavriTabulky();
    // This is the same as the LHC set, except that DREVINA, SKODY and DREV_ZALES keep their chain
    // to ETAZ, so species follow the current storey.
    for (Dotaz* t : {&TU_POROST, &TU_MAJETEK, &TU_PREKRYV, &TU_POROST_SKUP, &TU_ETAZ, &TU_BEZLESI, &TU_JINE_POZ})
        Vazba(**t, QuLHC.get(), kLHC, kLHC);
    Vazba(*TU_DREVINA, TU_ETAZ.get(), kEtaz, kDrevina);
    Vazba(*TU_SKODY, TU_DREVINA.get(), kDrevina, kDrevina + QStringLiteral(";POSKOZ_D"));
    Vazba(*TU_DREV_ZALES, TU_ETAZ.get(), kEtaz, kEtaz + QStringLiteral(";ZAL_DR"));
    OtevriTabulky();
    ZobrazPostup(QStringLiteral("Provádim LHC gotoBookmark"), infoedit);
    NaPozici(*QuLHC, pozice);
    ZobrazPostup(QStringLiteral("Provádim LHC FreeBookmark"), infoedit);
    ZobrazPostup(QStringLiteral("Vazby pro Dreviny nastaveny"), infoedit);
}

void TFU_DTB_LES::ZrusVazbyVTabulkach()
{
    ZobrazPostup(QStringLiteral("Probíhá rušení vazeb"), infoedit);
    ZavriTabulky();
    // Master and key are removed from all eleven detail tables. QuLHC has no link to remove.
    for (Dotaz* t : {&TU_MAJETEK, &TU_POROST, &TU_PREKRYV, &TU_POROST_SKUP, &TU_ETAZ, &TU_DREVINA, &TU_SKODY,
                     &TU_DREV_ZALES, &TU_BEZLESI, &TU_JINE_POZ, &TU_PARC_PL_JP})
        Vazba(**t, nullptr, QString(), QString());
    OtevriTabulky();
    ZobrazPostup(QStringLiteral("Vazby zruseny"), infoedit);
}

void TFU_DTB_LES::VyprazdniTabulky()
{
    ZavriTabulky();
    ZobrazPostup(QStringLiteral("Zajišťění exkluzivního přístupu "), infoedit);
    // ZavriTabulky disconnected, so the deletes need a new connection. If that fails, the method
    // returns with every table still closed.
    if (!ConnectDatabaseNaAno(&LHP_ORAC, kLhp, kLhp)) {
        lhp::UI().ShowMessage(QStringLiteral("Tabulky nebudou vyprázdněny."));
        return;
    }
    const Dotaz* detaily[] = {&TU_MAJETEK, &TU_POROST, &TU_PREKRYV,    &TU_POROST_SKUP, &TU_ETAZ,     &TU_DREVINA,
                              &TU_SKODY,   &TU_DREV_ZALES, &TU_BEZLESI, &TU_JINE_POZ,    &TU_PARC_PL_JP};
    for (const Dotaz* t : detaily)
        (*t)->SetExclusive(true);
    // Each DELETE runs in its own transaction, committed before the next table. Every table's
    // emptying is therefore committed on its own.
    const auto vyprazdni = [this](const QString& tabulka) {
        if (!LHP_ORAC.InTransaction())
            LHP_ORAC.StartTransaction();
        LHP_ORAC.ExecSQL(QStringLiteral("DELETE FROM ") + tabulka);
        PotvrdOtevrenou(LHP_ORAC, infoedit, false);
    };
    // The unit table is not among these, so the list of units survives. MAJETEK is emptied after
    // the ten.
    for (const char* t : {"SKODY", "DREVINA", "DREV_ZALES", "ETAZ", "BEZLESI", "JINE_POZ", "PARC_PL_JP", "PREKRYV",
                          "POROST_SKUP", "POROST"}) {
        ZobrazPostup(QStringLiteral("Probíhá vyprázdnění tabulky ") + QLatin1String(t), infoedit);
        vyprazdni(QLatin1String(t));
    }
    vyprazdni(QStringLiteral("MAJETEK"));
    if (!TU_POROST->MasterSource()) {
        // The unit table itself stays as it is.
        ZobrazPostup(QStringLiteral("Probíhá vyprázdnění tabulky LHP"), infoedit);
        PotvrdOtevrenou(LHP_ORAC, infoedit, false);
    }
    ZobrazPostup(QStringLiteral("Rušení exkluzivního nastavení"), infoedit);
    for (const Dotaz* t : detaily)
        (*t)->SetExclusive(false);
    ZobrazPostup(QStringLiteral("Tabulky jsou prázdné"), infoedit);
    // The tables reopen with whatever links they had before the emptying.
    OtevriTabulky();
}

void TFU_DTB_LES::OprCarka()
{
    // Only lines starting with "or(" are used. mid(2) drops "or", so "or(PSK='1')" becomes
    // "where(PSK='1')". Each query is opened and closed at once and no row is read.
    for (QString podminka : RichEdit1) {
        podminka = podminka.trimmed();
        if (!podminka.startsWith(QLatin1String("or(")))
            continue;
        Query1->Close();
        Query1->SQL() = QStringList{QStringLiteral("select * from POROST_SKUP"),
                                    QStringLiteral("where") + podminka.mid(2)};
        Query1->Open();
        Query1->Close();
    }
}

void TFU_DTB_LES::TabulkaDrevinychRad1(lhp::Dataset& tabulka)
{
    ZobrazPostup(QStringLiteral("V proceduře tabulkaDrevinychRad1"), infoedit);
    // Switching to the LHC links first makes TU_ETAZ and TU_DREVINA hold every row of the current
    // unit, not one stand's.
    NastavVazbyVTabulkachProLHC();
    ZobrazPostup(QStringLiteral("Tvořím tabulku TbKoQPX1"), infoedit);
    tabulka.Close();
    tabulka.SetDatabaseName(AdresarProgramu());
    tabulka.SetTableName(QStringLiteral("TBKoQPX1.DB"));
    // The table is defined anew in the program folder, created and indexed while exclusive, then
    // reopened shared at the end.
    tabulka.SetExclusive(true);
    lhp::FieldDefs& d = tabulka.GetFieldDefs();
    d.Clear();
    d.Add(QStringLiteral("ODD"), lhp::FieldType::Integer);
    d.Add(QStringLiteral("DIL"), lhp::FieldType::String, 1);
    d.Add(QStringLiteral("POR"), lhp::FieldType::String, 1);
    d.Add(QStringLiteral("PSK"), lhp::FieldType::String, 20);
    d.Add(QStringLiteral("ETAZ"), lhp::FieldType::String, 3);
    d.Add(QStringLiteral("DR_ZKR"), lhp::FieldType::String, 3);
    d.Add(QStringLiteral("ID"), lhp::FieldType::Float);
    tabulka.CreateTable();
    tabulka.Close();
    tabulka.Open();
    // The primary index covers all seven fields. ID takes the running count i, so two rows equal
    // in every other field still differ.
    tabulka.AddIndex(QStringLiteral("AAA"), QStringLiteral("ODD;DIL;POR;PSK;ETAZ;DR_ZKR;ID"), lhp::ixPrimary);
    tabulka.Close();
    tabulka.SetExclusive(false);
    tabulka.Open();

    // Both tables hold every row of the current unit through the links.
    lhp::Dataset& etaz = *TU_ETAZ;
    lhp::Dataset& drev = *TU_DREVINA;
    // If either source is closed, the new table stays empty.
    if (!etaz.Active() || !drev.Active())
        return;
    // DIL, POR, PSK and ETAZ are compared as text and ODD as an integer. ODD_ID is not compared.
    const auto stejne = [&] {
        for (const char* p : {"DIL", "POR", "PSK", "ETAZ"})
            if (Pole(etaz, p) != Pole(drev, p))
                return false;
        return etaz.FieldByName(QStringLiteral("ODD")).AsInteger() == drev.FieldByName(QStringLiteral("ODD")).AsInteger();
    };
    int i = 0;
    const auto zapis = [&](const QString& drZkr) {
        ++i;
        ZobrazPostup(QStringLiteral("Do tbKonQPX ") + QString::number(i), infoedit);
        tabulka.Insert();
        tabulka.FieldByName(QStringLiteral("ODD")).SetAsInteger(etaz.FieldByName(QStringLiteral("ODD")).AsInteger());
        tabulka.FieldByName(QStringLiteral("DIL")).SetAsString(Pole(etaz, "DIL"));
        tabulka.FieldByName(QStringLiteral("POR")).SetAsString(Pole(etaz, "POR"));
        tabulka.FieldByName(QStringLiteral("PSK")).SetAsString(OdstranMezery(Pole(etaz, "PSK")));
        tabulka.FieldByName(QStringLiteral("ETAZ")).SetAsString(OdstranMezery(Pole(etaz, "ETAZ")));
        tabulka.FieldByName(QStringLiteral("DR_ZKR")).SetAsString(OdstranMezery(drZkr));
        tabulka.FieldByName(QStringLiteral("ID")).SetAsFloat(i);
        tabulka.Post();
    };
    drev.First();
    // This is a merge walk. For each storey, the matching species at the species cursor are
    // written one row each and the cursor advances past them. A storey with no match there gets
    // one row with empty DR_ZKR. Species rows are never skipped, so both tables must be in the
    // same order. Example: storeys A, B and species A1, A2, B1 give A/A1, A/A2, B/B1 with ID 1, 2,
    // 3.
    for (etaz.First(); !etaz.Eof(); etaz.Next()) {
        if (!drev.Eof() && stejne()) {
            while (!drev.Eof() && stejne()) {
                zapis(Pole(drev, "DR_ZKR"));
                drev.Next();
            }
        } else {
            zapis(QString());
        }
    }
}
