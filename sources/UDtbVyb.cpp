/*
 * Implements the selection window's logic. One of five list queries over the source unit fills
 * QuVyber, and the selection state and every where-clause are read from that list's current row.
 * Copies run table by table through zkopirujCeleQuery into the target unit chosen by
 * VyberLHCdoKterehoBudesKopirovat, and skipped rows are counted from the log lines each copy adds.
 * Deletes run statements with the same where-clauses and then offer to remove stands left empty.
 * All changes go through Db(), which for a check window is the opener's connection, inside one
 * transaction that ZaridUkonceniTransAkce ends by commit or rollback. Ending a transaction also
 * clears the target, the deletion mark and the check window.
 */
#include "sources/UDtbVyb.h"

#include "framework/SystemRoutines.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "storage/PodminkySQL.h"
#include "storage/UDtb_LesKopie.h"

namespace {

// Converts a UTF-8 literal, since the SQL texts and messages here hold non-ASCII letters.
QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// "and(" + condition + ")".
QString A(const QString& podminka)
{
    return QStringLiteral("and(") + podminka + QLatin1Char(')');
}

// The condition of one stand, as the where-line of its unit goes on.
QString PodminkaPorostu(const QString& ODD, const QString& ODD_ID, const QString& DIL, const QString& POR)
{
    // ODD and ODD_ID follow the number rule and DIL and POR the text rule, so a stand's letter or
    // number is compared as text.
    return A(PodminkaCislaSQL("ODD", ODD)) + A(PodminkaCislaSQL("ODD_ID", ODD_ID)) + A(PodminkaTextuSQL("DIL", DIL))
           + A(PodminkaTextuSQL("POR", POR));
}

QString StredniRadek(const QString& kod, const QString& id)
{
    // The code and ID are pasted in as they stand, without quoting, between the head and order
    // lines of every list query.
    return S("where ((LHC_KOD = ") + kod + S(") and ( LHC_KOD_ID = ") + id + S("))");
}

// The rows the row copier skipped, from what it added to the log: each
// skipped row leaves one more "Nelze provést" line than retry lines.
int Preskoceno(const QStringList& log, int od)
{
    int nelze = 0, znovu = 0;
    // Counting starts at `od`, so only the lines the current table's copy added are counted.
    for (int i = od; i < log.size(); ++i) {
        if (log[i].startsWith(S("Nelze provést '")))
            ++nelze;
        else if (log[i].startsWith(S("Zkusím to nahrát s ODD_ID=")))
            ++znovu;
    }
    // Worked example: a row refused, retried and then taken leaves 1 and 1; a row refused twice
    // leaves 2 and 1. Together that is 3 − 2 = 1 skipped row.
    return nelze - znovu;
}

const QStringList& RetezPOROST_SKUP()
{
    // Both the copy chain and the delete chain walk the tables in this order, with POROST_SKUP
    // first.
    static const QStringList t{S("POROST_SKUP"), S("PS_V_KU"), S("ETAZ"), S("DREV_ZALES"), S("DREVINA"), S("SKODY")};
    return t;
}

}  // namespace

// Each window owns five queries. QuVyber holds the visible list, QueryV1 serves target lookups and
// the copier's target side, QueryV2 the copy source and deletes, QueryV3 counts and empty-stand
// deletes, and QueryV4 the stand walk after a compartment delete.
TFDtbVyb::TFDtbVyb()
    : QuVyber(lhp::NewQuery()),
      QueryV1(lhp::NewQuery()),
      QueryV2(lhp::NewQuery()),
      QueryV3(lhp::NewQuery()),
      QueryV4(lhp::NewQuery())
{
    LHP_DATABASE.SetName(S("LHP_DATABASE"));
    LHP_DATABASE.SetAliasName(S("LHP"));
    LHP_DATABASE.SetLoginPrompt(false);
    // Nastav overwrites entries 1 and 2 (user and password) with the request's login lines; the
    // first entry stays as set here.
    LHP_DATABASE.Params() = QStringList{S("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT"), S("USER NAME=LHP"), S("PASSWORD=")};
}

TFDtbVyb::~TFDtbVyb()
{
    // The check window is destroyed first, because its queries name this window's database.
    kontrolni_.reset();
    for (auto* q : {&QuVyber, &QueryV1, &QueryV2, &QueryV3, &QueryV4})
        (*q)->Close();
}

void TFDtbVyb::Nastav(const VyberyLHCZadost& zadost)
{
    LLHC_KOD = zadost.LHC_KOD;
    LLHC_KOD_ID = zadost.LHC_KOD_ID;
    LLHC_NAZ = zadost.LHC_NAZ;
    Caption = S("Výběry ") + LLHC_KOD + S("-") + LLHC_KOD_ID + S(" ") + LLHC_NAZ;
    LHP_DATABASE.SetAliasName(zadost.alias);
    QStringList& p = LHP_DATABASE.Params();
    // At most two login lines are used; a request with fewer leaves the remaining entries as the
    // constructor set them.
    for (int i = 0; i < 2 && i < zadost.prihlaseni.size(); ++i)
        p[i + 1] = zadost.prihlaseni[i];
}

QString TFDtbVyb::JmenoDatabaze() const
{
    // Worked example: code 12 and code ID 3 give "ORAC12I3".
    return S("ORAC") + LLHC_KOD + S("I") + LLHC_KOD_ID;
}

bool TFDtbVyb::lzePripojit()
{
    // Any exception from this trial open counts as refusal, and the connection is closed again on
    // success so FormShow can open it.
    try {
        LHP_DATABASE.SetDatabaseName(JmenoDatabaze());
        LHP_DATABASE.Open();
        LHP_DATABASE.Close();
        return true;
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(S("Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé stejný LHC."));
        return false;
    }
}

void TFDtbVyb::FormShow()
{
    // Starts like a freshly ended transaction: no target, no deletion mark and no check window.
    LLHC_KODcopy.clear();
    LLHC_KOD_IDcopy.clear();
    LLHC_NAZcopy.clear();
    LODD_ID.clear();
    LOdd.clear();
    LMazano = false;
    kontrolni_.reset();
    FDtbVybPuvodni = nullptr;
    const QString jmeno = JmenoDatabaze();
    // Queries are closed before being renamed, so none keeps a result from another database.
    for (auto* q : {&QuVyber, &QueryV1, &QueryV2, &QueryV3, &QueryV4}) {
        (*q)->Close();
        (*q)->SetDatabaseName(jmeno);
    }
    if (LHP_DATABASE.DatabaseName() != jmeno)
        LHP_DATABASE.SetDatabaseName(jmeno);
    // The transaction is opened here, so the first copy or delete already runs inside it and
    // ZacniTransakci then finds it open.
    LHP_DATABASE.Open();
    LHP_DATABASE.StartTransaction();
    ButODDClick();
}

void TFDtbVyb::FormClose()
{
    // Ending the transaction while still connected lets the user commit or roll back. Clearing the
    // name afterwards frees it for another window on the same unit.
    ZaridUkonceniTransAkce();
    for (auto* q : {&QuVyber, &QueryV1, &QueryV2, &QueryV3, &QueryV4})
        (*q)->Close();
    LHP_DATABASE.Close();
    LHP_DATABASE.SetDatabaseName(QString());
}

lhp::OdbcDatabase& TFDtbVyb::Db()
{
    // For a check window, QuVyber carries the opener's database name, so Find yields the opener's
    // connection. If the lookup fails, the window's own connection is used.
    if (FDtbVybPuvodni) {
        // The name the check window's queries use stands for the opener's
        // connection.
        if (lhp::OdbcDatabase* db = lhp::OdbcDatabase::Find(QuVyber->DatabaseName()))
            return *db;
    }
    return LHP_DATABASE;
}

void TFDtbVyb::ZacniTransakci()
{
    lhp::OdbcDatabase& db = Db();
    // A transaction is started only when none is open, so successive copies and deletes join the
    // same one.
    if (!db.InTransaction())
        db.StartTransaction();
}

QString TFDtbVyb::Hodnota(const char* pole)
{
    // Callers ask only for columns the current list has; ODD and ODD_ID are in every list, DIL and
    // POR in all but the ODD list.
    return QuVyber->FieldByName(QString::fromLatin1(pole)).AsString();
}

void TFDtbVyb::Postup(const QString& text)
{
    InfoEdit = text;
    ZobrazPostup(text, infoedit);
}

void TFDtbVyb::OtevriVyber(const QString& prvni, const QString& posledni)
{
    QuVyber->Close();
    // Every list query is three lines: the head, the unit's where-line and the order line. The
    // columns chosen in the head decide what StavVyberu reports afterwards.
    QuVyber->SQL() = QStringList{prvni, StredniRadek(LLHC_KOD, LLHC_KOD_ID), posledni};
    QuVyber->Open();
    // Lets the display react to the reopened list.
    VyberZmenen();
}

void TFDtbVyb::ButODDClick()
{
    // Distinct, so a compartment with many stands is listed once per ODD and ODD_ID.
    OtevriVyber(S("select distinct ODD,ODD_ID from POROST"), S("order by  ODD,ODD_ID"));
}

void TFDtbVyb::ButPORClick()
{
    OtevriVyber(S("select ODD,ODD_ID,DIL,POR  from POROST"), S("order by  ODD,ODD_ID,DIL,POR"));
}

void TFDtbVyb::ButPSKClick()
{
    OtevriVyber(S("select ODD,ODD_ID,DIL,POR,PSK  from POROST_SKUP"), S("order by  ODD,ODD_ID,DIL,POR,PSK"));
}

void TFDtbVyb::Button1Click()
{
    // The BZL and BZL_ID columns make StavVyberu report vybranoBZL for this list.
    OtevriVyber(S("select ODD,ODD_ID,DIL,POR,BZL,BZL_ID  from BEZLESI"), S("order by  ODD,ODD_ID,DIL,POR,BZL,BZL_ID"));
}

void TFDtbVyb::Button2Click()
{
    OtevriVyber(S("select ODD,ODD_ID,DIL,POR,JP,JP_ID  from JINE_POZ"), S("order by  ODD,ODD_ID,DIL,POR,JP,JP_ID"));
}

TStavVyberu TFDtbVyb::StavVyberu()
{
    // An empty list has no selected row: its where-clause would name none.
    if (!QuVyber->Active() || QuVyber->IsEmpty())
        return TStavVyberu::vybranoNic;
    const struct {
        const char* pole;
        TStavVyberu stav;
    } poradi[] = {{"JP", TStavVyberu::vybranoJP},
                  {"BZL", TStavVyberu::vybranoBZL},
                  {"PSK", TStavVyberu::vybranoPSK},
                  {"POR", TStavVyberu::vybranoPOR},
                  {"ODD", TStavVyberu::vybranoODD}};
    // The order matters because the PSK list also carries POR and ODD columns, so the most
    // specific column must be tested first. Worked example: a list with ODD, ODD_ID, DIL, POR and
    // PSK has no JP or BZL column and gives vybranoPSK.
    for (const auto& p : poradi)
        if (QuVyber->FindField(QString::fromLatin1(p.pole)))
            return p.stav;
    return TStavVyberu::vybranoNic;
}

QString TFDtbVyb::SWhere(TStavVyberu stav)
{
    if (stav == TStavVyberu::vybranoNic)
        return S("Nic není vybráno.");
    // The row's own ODD_ID is used here, so SWhere always describes the selected row in the source
    // unit.
    return SWhereProLHC(LLHC_KOD, LLHC_KOD_ID, stav, Hodnota("ODD_ID"));
}

QString TFDtbVyb::SWhereProLHC(const QString& LHC_KOD, const QString& LHC_KOD_ID, TStavVyberu stav,
                               const QString& ODD_ID)
{
    using enum TStavVyberu;
    if (stav == vybranoNic)
        return S("Nic není vybráno.");
    // Worked example: unit 12/3 with a POR row ODD 5, DIL a, POR 1 gives "Where
    // (LHC_KOD=12)and(LHC_KOD_ID=3)" followed by four and(...) groups for ODD, ODD_ID, DIL and
    // POR.
    QString w = S("Where (LHC_KOD=") + LHC_KOD + S(")and(LHC_KOD_ID=") + LHC_KOD_ID + S(")");
    if (stav == vybranoODD)
        return w + A(PodminkaCislaSQL("ODD", Hodnota("ODD"))) + A(PodminkaCislaSQL("ODD_ID", ODD_ID));
    // Every other state shares the stand's four conditions. vybranoPOR adds nothing more, and the
    // switch adds the key of a group, non-stocked part or other land.
    w += PodminkaPorostu(Hodnota("ODD"), ODD_ID, Hodnota("DIL"), Hodnota("POR"));
    switch (stav) {
    case vybranoPSK: w += A(PodminkaTextuSQL("PSK", Hodnota("PSK"))); break;
    case vybranoBZL:
        w += A(PodminkaCislaSQL("BZL", Hodnota("BZL"))) + A(PodminkaCislaSQL("BZL_ID", Hodnota("BZL_ID")));
        break;
    case vybranoJP:
        w += A(PodminkaCislaSQL("JP", Hodnota("JP"))) + A(PodminkaCislaSQL("JP_ID", Hodnota("JP_ID")));
        break;
    default: break;
    }
    return w;
}

bool TFDtbVyb::RadekVLHCExistuje(const QString& LHC_KOD, const QString& LHC_KOD_ID, TStavVyberu stav,
                                 const QString& ODD_ID)
{
    using enum TStavVyberu;
    QString tabulka;
    switch (stav) {
    // A compartment and a stand are both looked for in POROST; only the where-clause decides how
    // much it covers.
    case vybranoODD:
    case vybranoPOR: tabulka = S("POROST"); break;
    case vybranoPSK: tabulka = S("POROST_SKUP"); break;
    case vybranoBZL: tabulka = S("BEZLESI"); break;
    case vybranoJP: tabulka = S("JINE_POZ"); break;
    case vybranoNic: return false;
    }
    QueryV3->Close();
    // Only the unit and ODD_ID come from the arguments; ODD, DIL, POR and the part keys still come
    // from the current source row.
    QueryV3->SQL() = QStringList{S("Select count(*) from ") + tabulka, SWhereProLHC(LHC_KOD, LHC_KOD_ID, stav, ODD_ID)};
    QueryV3->Open();
    const bool existuje = QueryV3->FieldByName(S("count(*)")).AsInteger() != 0;
    QueryV3->Close();
    return existuje;
}

bool TFDtbVyb::PorostMaJednu_PSK_JP_BZL(const QString& LHC_KOD, const QString& LHC_KOD_ID, const QString& ODD,
                                        const QString& ODD_ID, const QString& DIL, const QString& POR)
{
    QString w = S("Where (LHC_KOD=") + LHC_KOD + S(")and(LHC_KOD_ID=") + LHC_KOD_ID + S(")");
    // A compartment (no letter and no number) or one stand.
    if (!DIL.isEmpty() || !POR.isEmpty())
        w += PodminkaPorostu(ODD, ODD_ID, DIL, POR);
    else
        w += A(PodminkaCislaSQL("ODD", ODD)) + A(PodminkaCislaSQL("ODD_ID", ODD_ID));
    // Stops at the first of the three tables that has a row, so it returns true as soon as
    // anything is found.
    for (const char* t : {"POROST_SKUP", "BEZLESI", "JINE_POZ"}) {
        QueryV3->Close();
        QueryV3->SQL() = QStringList{S("Select count(*) from ") + QString::fromLatin1(t), w};
        QueryV3->Open();
        const int pocet = QueryV3->FieldByName(S("count(*)")).AsInteger();
        QueryV3->Close();
        if (pocet > 0)
            return true;
    }
    return false;
}

void TFDtbVyb::NabidniPrazdnyPorost(const QString& ODD, const QString& ODD_ID, const QString& DIL, const QString& POR)
{
    // Only a stand with no row in any of the three tables is offered for deletion.
    if (PorostMaJednu_PSK_JP_BZL(LLHC_KOD, LLHC_KOD_ID, ODD, ODD_ID, DIL, POR))
        return;
    lhp::QuestionRequest r;
    r.line1 = S("Porost  ") + ODD + DIL + POR + S("  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ.");
    r.line2 = S("Mám jej smazat ?");
    if (!lhp::UI().AskQuestion(r).odpoved)
        return;
    // Built from the keys passed in rather than the current list row, since that row may already
    // be gone after a delete.
    const QString w = S("Where (LHC_KOD=") + LLHC_KOD + S(")and(LHC_KOD_ID=") + LLHC_KOD_ID + S(")")
                      + PodminkaPorostu(ODD, ODD_ID, DIL, POR);
    // POROST and then PREKRYV rows of the stand are deleted, only after a yes and on the open
    // transaction.
    for (const char* t : {"Delete POROST", "Delete PREKRYV"}) {
        QueryV3->Close();
        QueryV3->SQL() = QStringList{QString::fromLatin1(t), w};
        QueryV3->ExecSQL();
    }
}

bool TFDtbVyb::VyberLHCdoKterehoBudesKopirovat()
{
    // The previous target's transaction is ended first, with the user's choice where needed, so
    // two targets never share one transaction.
    ZaridUkonceniTransAkce();
    ZacniTransakci();
    QString kod = LLHC_KOD, id = LLHC_KOD_ID;
    // Loops until the user names an existing unit or cancels; the source unit is proposed first.
    for (;;) {
        if (!ZadejParLHC(kod, id))
            return false;
        if (ExistujeLHC(*QueryV1, kod, id))
            break;
        lhp::UI().ShowMessage(S("Nelze zkopírovat. LHC_KOD \"") + kod + S("\", LHC_KOD_ID \"") + id
                              + S("\" neexistuje. Zadej znovu."));
    }
    QueryV1->Close();
    QueryV1->SQL() = QStringList{S("Select LHC_NAZ from LHC"), S("where (LHC_KOD=") + kod + S(")and(LHC_KOD_ID=") + id + S(")")};
    QueryV1->Open();
    LLHC_KODcopy = kod;
    LLHC_KOD_IDcopy = id;
    LLHC_NAZcopy = QueryV1->FieldByName(S("LHC_NAZ")).AsString();
    QueryV1->Close();
    // Any check window left for the former target is dropped; ButDestinLHCClick opens one for the
    // new target.
    ZavriKontrolni();
    return true;
}

void TFDtbVyb::KontrolaODDaODD_ID()
{
    if (StavVyberu() == TStavVyberu::vybranoNic)
        return;
    const QString odd = Hodnota("ODD");
    // The question is asked once per compartment: while the selected ODD equals LOdd, the earlier
    // answer in LODD_ID stands.
    if (odd == LOdd)
        return;
    QueryV2->Close();
    // Looks for the selected compartment number in the target unit under any ODD_ID.
    QueryV2->SQL() = QStringList{S("select distinct ODD_ID from POROST"),
                                 S("where ((LHC_KOD = ") + LLHC_KODcopy + S(") and ( LHC_KOD_ID = ") + LLHC_KOD_IDcopy
                                     + S(") and ( ") + PodminkaCislaSQL("ODD", odd) + S("))"),
                                 S("order by ODD_ID")};
    QueryV2->Open();
    QStringList ids;
    for (QueryV2->First(); !QueryV2->Eof(); QueryV2->Next())
        ids << QueryV2->FieldByName(S("ODD_ID")).AsString();
    QueryV2->Close();
    LOdd = odd;
    // With no match, LODD_ID stays empty and the rows keep their own ODD_ID. Otherwise the user
    // picks, with the first ODD_ID found proposed. LOdd is set in both cases, so the lookup is not
    // repeated.
    LODD_ID = ids.isEmpty() ? QString() : VyberODD_ID(odd, ids, ids.first());
}

// Gives the ODD_ID the copy will have in the target: the chosen one, otherwise the row's own, or
// empty when nothing is selected.
QString TFDtbVyb::ODD_IDNove()
{
    if (!LODD_ID.isEmpty())
        return LODD_ID;
    if (StavVyberu() != TStavVyberu::vybranoNic)
        return Hodnota("ODD_ID");
    return QString();
}

int TFDtbVyb::KopirujTabulku(const QString& tabulka, TStavVyberu stav)
{
    QueryV2->Close();
    // The source is this table limited to the selected row's where-clause in the source unit.
    QueryV2->SQL() = QStringList{S("select * from ") + tabulka, SWhere(stav)};
    // Remembers where the log ended, so Preskoceno counts only this table's lines.
    const int od = RichEdit1.size();
    // Mode 1 keeps the rows in the open transaction. A non-empty LODD_ID is handed over as the
    // target ODD_ID. QueryV1 serves the target side, and Db() is the opener's connection when this
    // is a check window.
    zkopirujCeleQuery(tabulka, 1, &RichEdit1, LODD_ID, LLHC_KOD_IDcopy, LLHC_KODcopy, *QueryV2, *QueryV1, infoedit, Db());
    return Preskoceno(RichEdit1, od);
}

int TFDtbVyb::KopirujTabulkyOdPOROSTDolu()
{
    const TStavVyberu stav = StavVyberu();
    int preskoceno = 0;
    // Copies the stand rows before the stand's other land, the parcel rows after JINE_POZ, then
    // PREKRYV, and finally the stand-group chain. Every table uses the same state, so a
    // compartment copies everything in it.
    for (const char* t : {"POROST", "BEZLESI", "JINE_POZ", "PARC_PL_JP", "PREKRYV"})
        preskoceno += KopirujTabulku(QString::fromLatin1(t), stav);
    return preskoceno + KopirujTabulkyOdPOROST_SKUPDolu();
}

int TFDtbVyb::KopirujTabulkyOdPOROST_SKUPDolu()
{
    const TStavVyberu stav = StavVyberu();
    int preskoceno = 0;
    for (const QString& t : RetezPOROST_SKUP())
        preskoceno += KopirujTabulku(t, stav);
    return preskoceno;
}

bool TFDtbVyb::ButCopyClick()
{
    using enum TStavVyberu;
    // Without a target the user is asked for one first; cancelling returns false without copying.
    if (LLHC_KODcopy.isEmpty() && !VyberLHCdoKterehoBudesKopirovat())
        return false;
    ZacniTransakci();
    // Settles the target ODD_ID before any existence check, because both the checks and the copies
    // use it.
    KontrolaODDaODD_ID();
    const QString &kod = LLHC_KODcopy, &id = LLHC_KOD_IDcopy;
    const TStavVyberu stav = StavVyberu();
    int preskoceno = 0;
    switch (stav) {
    case vybranoNic: lhp::UI().ShowMessage(S("Chyba při výběru pole")); return false;
    case vybranoODD:
        preskoceno = KopirujTabulkyOdPOROSTDolu();
        Postup(S("Hotovo - Kopírování oddělění proběhlo."));
        break;
    case vybranoPOR:
        // A stand already present in the target under the new ODD_ID is refused before any row is
        // copied.
        if (RadekVLHCExistuje(kod, id, vybranoPOR, ODD_IDNove())) {
            lhp::UI().ShowMessage(S("Nelze kopírovat, porost už existuje."));
            return false;
        }
        preskoceno = KopirujTabulkyOdPOROSTDolu();
        Postup(S("Hotovo - Kopírování porostu proběhlo."));
        break;
    case vybranoPSK:
    case vybranoBZL:
    case vybranoJP: {
        // The stand the part belongs to comes first, alone, when the target
        // lacks it.
        if (!RadekVLHCExistuje(kod, id, vybranoPOR, ODD_IDNove()))
            preskoceno += KopirujTabulku(S("POROST"), vybranoPOR);
        const char* uzExistuje = stav == vybranoPSK   ? "Nelze kopírovat, PSK už existuje."
                                 : stav == vybranoBZL ? "Nelze kopírovat, BZL už existuje."
                                                      : "Nelze kopírovat, JP už existuje.";
        // The part itself is refused when it already exists; the stand row copied just above then
        // stays in the open transaction.
        if (RadekVLHCExistuje(kod, id, stav, ODD_IDNove())) {
            lhp::UI().ShowMessage(S(uzExistuje));
            return false;
        }
        if (stav == vybranoPSK) {
            preskoceno += KopirujTabulkyOdPOROST_SKUPDolu();
            Postup(S("Hotovo - Kopírování porostní skupiny proběhlo."));
        } else if (stav == vybranoBZL) {
            preskoceno += KopirujTabulku(S("BEZLESI"), vybranoBZL);
            Postup(S("Hotovo - Kopírování bezlesí proběhlo."));
        } else {
            preskoceno += KopirujTabulku(S("JINE_POZ"), vybranoJP);
            // Other land takes its parcel rows along under the same JP and JP_ID condition.
            preskoceno += KopirujTabulku(S("PARC_PL_JP"), vybranoJP);
            Postup(S("Hotovo - Kopírování jiného pozemku proběhlo."));
        }
        break;
    }
    }
    // Any skipped row makes the result false, and ButMoveClick then keeps the source.
    return preskoceno == 0;
}

void TFDtbVyb::ButMoveClick()
{
    // The part is deleted only when it reached the target whole.
    if (ButCopyClick())
        Smaz(true);
}

void TFDtbVyb::SmazTabulku(const QString& tabulka, TStavVyberu stav)
{
    Postup(S("Mažu ") + tabulka);
    QueryV2->Close();
    // The where-clause is that of the selected row in the source unit, as for the copies.
    QueryV2->SQL() = QStringList{S("delete ") + tabulka, SWhere(stav)};
    QueryV2->ExecSQL();
}

void TFDtbVyb::SmazTabulkyOdPOROST_SKUPDolu()
{
    const TStavVyberu stav = StavVyberu();
    // The same table order as the copy chain, with POROST_SKUP first.
    for (const QString& t : RetezPOROST_SKUP())
        SmazTabulku(t, stav);
    Postup(S(" "));
}

void TFDtbVyb::SmazTabulkyOdPOROSTDolu(bool vcetneBZLaJP)
{
    const TStavVyberu stav = StavVyberu();
    // The group chain is deleted in every case. With vcetneBZLaJP, the non-stocked part, parcel
    // rows, other land, PREKRYV and finally POROST follow, so children go before their stand.
    SmazTabulkyOdPOROST_SKUPDolu();
    if (vcetneBZLaJP)
        for (const char* t : {"BEZLESI", "PARC_PL_JP", "JINE_POZ", "PREKRYV", "POROST"})
            SmazTabulku(QString::fromLatin1(t), stav);
    Postup(S(" "));
}

void TFDtbVyb::Smaz(bool vcetneBZLaJP)
{
    using enum TStavVyberu;
    // Marked before any statement, so ending the transaction asks the user even when a later
    // delete throws.
    LMazano = true;
    if (FDtbVybPuvodni)
        FDtbVybPuvodni->LMazano = true;  // the deletion is in the opener's transaction
    ZacniTransakci();
    const TStavVyberu stav = StavVyberu();
    switch (stav) {
    case vybranoNic: lhp::UI().ShowMessage(S("Chyba při výběru pole")); return;
    case vybranoODD: {
        SmazTabulkyOdPOROSTDolu(vcetneBZLaJP);
        // Only stand groups were removed. Each stand of the compartment is then read, with the
        // compartment's where-clause, and offered for deletion when nothing is left under it.
        if (!vcetneBZLaJP) {
            QueryV4->Close();
            QueryV4->SQL() = QStringList{S("Select ODD,ODD_ID,DIL,POR from POROST"), SWhere(vybranoODD)};
            QueryV4->Open();
            for (QueryV4->First(); !QueryV4->Eof(); QueryV4->Next()) {
                auto v = [this](const char* p) { return QueryV4->FieldByName(QString::fromLatin1(p)).AsString(); };
                NabidniPrazdnyPorost(v("ODD"), v("ODD_ID"), v("DIL"), v("POR"));
            }
            QueryV4->Close();
        }
        obnov();
        Postup(S("Hotovo - Mazání oddělění proběhlo."));
        return;
    }
    case vybranoPOR: {
        // The keys are read before anything is deleted or reopened, so the offer concerns the
        // stand that was deleted from.
        const QString odd = Hodnota("ODD"), oddId = Hodnota("ODD_ID"), dil = Hodnota("DIL"), por = Hodnota("POR");
        SmazTabulkyOdPOROSTDolu(vcetneBZLaJP);
        if (!vcetneBZLaJP)
            NabidniPrazdnyPorost(odd, oddId, dil, por);
        obnov();
        Postup(S("Hotovo - Mazání porostu proběhlo."));
        return;
    }
    case vybranoPSK: {
        const QString odd = Hodnota("ODD"), oddId = Hodnota("ODD_ID"), dil = Hodnota("DIL"), por = Hodnota("POR");
        SmazTabulkyOdPOROST_SKUPDolu();
        obnov();
        // Here the list is reopened before the offer, so the keys saved above are needed rather
        // than the current row.
        NabidniPrazdnyPorost(odd, oddId, dil, por);
        Postup(S("Hotovo - Mazání porostní skupiny proběhlo."));
        return;
    }
    case vybranoBZL:
    case vybranoJP: {
        const bool bzl = stav == vybranoBZL;
        // Deleting only the stocked land does not apply to non-stocked or other land, so only a
        // message is shown.
        if (!vcetneBZLaJP) {
            lhp::UI().ShowMessage(bzl ? S("Bezlesí není porostní půda.") : S("Jiný pozemek není porostní půda."));
            return;
        }
        const QString odd = Hodnota("ODD"), oddId = Hodnota("ODD_ID"), dil = Hodnota("DIL"), por = Hodnota("POR");
        if (bzl) {
            SmazTabulku(S("BEZLESI"), stav);
        } else {
            // Parcel rows are deleted before their other land.
            SmazTabulku(S("PARC_PL_JP"), stav);
            SmazTabulku(S("JINE_POZ"), stav);
        }
        obnov();
        NabidniPrazdnyPorost(odd, oddId, dil, por);
        Postup(bzl ? S("Hotovo - Mazání bezlesí proběhlo.") : S("Hotovo - Mazání jiného pozemku proběhlo."));
        return;
    }
    }
}

void TFDtbVyb::obnov()
{
    if (!QuVyber->Active())
        return;
    // Both a bookmark and the row number are kept, since the bookmark may not survive the reopen.
    lhp::Bookmark b = QuVyber->GetBookmark();
    const int radek = QuVyber->RecNo();
    QuVyber->Close();
    QuVyber->Open();
    try {
        QuVyber->GotoBookmark(b);
    } catch (const std::exception&) {
        // The reopened list numbers its rows anew: the same place, when the
        // list still reaches it.
        if (radek > 1)
            QuVyber->MoveBy(radek - 1);
    }
    QuVyber->FreeBookmark(b);
    VyberZmenen();
}

void TFDtbVyb::ZaridUkonceniTransAkce()
{
    // Without a connection nothing is ended, and the target and marks are left as they are.
    if (!LHP_DATABASE.Connected())
        return;
    // A target or a deletion means the transaction may hold changes, so the user chooses. After a
    // rollback, the list is reopened so it shows the restored rows.
    if (!LLHC_KODcopy.isEmpty() || LMazano) {
        if (UkonceniTransakce()) {
            lhp::UI().ShowMessage(S("Bude provedeno definitvní zapsání změn z poslední transakce. Pokud tomu chces "
                                    "zabránit, musíš ihned násilně přerusit aplikaci."));
            LHP_DATABASE.Commit();
            Postup(S("provedeno definitvní zapsání změn z poslední transakce."));
        } else {
            LHP_DATABASE.Rollback();
            obnov();
            Postup(S("Změny z poslední transakce byly opět smazány."));
        }
    } else if (LHP_DATABASE.InTransaction()) {
        LHP_DATABASE.Commit();
    }
    // Cleared in every connected case, so the next copy asks for a target and ODD_ID again.
    LLHC_KODcopy.clear();
    LLHC_KOD_IDcopy.clear();
    LLHC_NAZcopy.clear();
    LODD_ID.clear();
    LOdd.clear();
    LMazano = false;
    ZavriKontrolni();
    RichEdit1.clear();
}

void TFDtbVyb::ZavriKontrolni()
{
    kontrolni_.reset();
}

void TFDtbVyb::ButDestinLHCClick()
{
    // An already open check window is only brought forward.
    if (kontrolni_) {
        kontrolni_->ZobrazOkno();
        return;
    }
    if (LLHC_KODcopy.isEmpty() && !VyberLHCdoKterehoBudesKopirovat())
        return;
    std::unique_ptr<TFDtbVyb> k = NovaKontrolni();
    // The check window's source is this window's target unit.
    k->LLHC_KOD = LLHC_KODcopy;
    k->LLHC_KOD_ID = LLHC_KOD_IDcopy;
    k->LLHC_NAZ = LLHC_NAZcopy;
    k->Caption = S("Kontrola ") + LLHC_KODcopy + S("-") + LLHC_KOD_IDcopy + S(" ") + LLHC_NAZcopy;
    // Setting the opener makes the check window's Db() return this window's connection and marks
    // it as a check window.
    k->FDtbVybPuvodni = this;
    // Everything but its own connection gets this window's name, so its
    // lists run inside this window's transaction.
    const QString jmeno = JmenoDatabaze();
    for (auto* q : {&k->QuVyber, &k->QueryV1, &k->QueryV2, &k->QueryV3, &k->QueryV4})
        (*q)->SetDatabaseName(jmeno);
    // Lists the target's compartments before the window is shown.
    k->ButODDClick();
    // Held by this window, so ending the transaction or destroying this window closes it.
    kontrolni_ = std::move(k);
    kontrolni_->ZobrazOkno();
}

bool TFDtbVyb::UkonceniTransakce()
{
    lhp::QuestionRequest r;
    r.caption = S("Ukončení transakce");
    r.line1 = S("ANO - provést definitivně změny");
    r.line2 = S("NE - žádná ze změn nebude provedena");
    return lhp::UI().AskQuestion(r).odpoved;
}

QString TFDtbVyb::VyberODD_ID(const QString& ODD, const QStringList& ids, const QString& predvolba)
{
    lhp::PromptRequest r;
    r.caption = S("Výběr ODD_ID");
    r.label1 = S("Byla nalezena oddělění : ") + ODD;
    r.label2 = S("s níže uvedenými  ID: ") + ids.join(S(", "));
    r.label3 = S("Nové nahrávat s ODD_ID:");
    // The proposed ODD_ID fills the edit, so closing it unchanged accepts that proposal.
    r.edit1 = predvolba;
    r.showEdit2 = false;
    r.active = lhp::PromptRequest::Control::Edit1;
    // The window has only "OK": whatever the edit holds when it closes.
    return lhp::UI().AskPrompt(r).edit1.trimmed();
}

std::unique_ptr<TFDtbVyb> TFDtbVyb::NovaKontrolni()
{
    // Virtual, so a subclass can return a window of its own type.
    return std::make_unique<TFDtbVyb>();
}

std::unique_ptr<TFDtbVyb> PripravOknoVyberu(std::unique_ptr<TFDtbVyb> okno, const VyberyLHCZadost& zadost)
{
    okno->Nastav(zadost);
    // A refused trial connection drops the window; only a window that connected reaches FormShow.
    if (!okno->lzePripojit())
        return nullptr;
    okno->FormShow();
    return okno;
}
