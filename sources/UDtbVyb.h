// The selection window for parts of one unit of the SQL-server store ("LHC
// výběry"): it lists the unit's compartments, stands, stand groups,
// non-stocked land or other land, and copies the selected part with
// everything below it into another unit of the store, moves it there, or
// deletes it. This is the window's logic without a display; the window of
// the program (sources/ui) shows it.
//
// Rules the callers and the window keep:
// - Each window connects under its own database name "ORAC" + code + "I" +
//   code ID. A database name can be connected only once in the program, so
//   a second window on the same unit is refused by its trial connection.
// - Every change of a window runs in one open transaction of its
//   connection. It ends when the user ends it ("Ukonči transakci"), chooses
//   another target unit or closes the window: with a target set or after a
//   deletion the user is asked (commit, or roll back and refresh the list);
//   otherwise an open transaction is committed without asking. Ending starts
//   no new transaction; the next copy or delete starts one.
// - The selection state is read from the columns of the open list: the first
//   present of JP, BZL, PSK, POR, ODD; a closed or empty list selects
//   nothing. Every copy and delete statement is a head line and the
//   where-clause of the selected row, built by the store's condition rule
//   (storage/PodminkySQL.h), which the store's loader uses too: quoted
//   values have their apostrophes doubled, so a designation cannot end its
//   literal; an empty number is tested as null and an empty designation as
//   null or empty text; a number that is not one goes quoted.
// - Other land takes its parcel rows (PARC_PL_JP) along: they are copied
//   after it and deleted before it, in the same transaction.
// - Copies go through the store's row copier in its mode 1: rows stay in the
//   open transaction, a refused row is retried once with ODD_ID -1 and then
//   skipped (both logged).
// - A move deletes the source part only when its copy ran and skipped no
//   row; otherwise nothing is deleted and the copies wait in the open
//   transaction for the user's choice.
// - The check window shows the target unit through the opener's connection:
//   its queries look the opener's database name up, its own connection is
//   never connected, so it sees the opener's uncommitted copies. It lives
//   until the opener ends the transaction or closes.
#pragma once

#include "storage/FU_DTB_LES.h"

#include <QString>
#include <QStringList>

#include <memory>

class QObject;

namespace lhp {
class Dataset;
}

enum class TStavVyberu { vybranoNic, vybranoODD, vybranoPOR, vybranoPSK, vybranoBZL, vybranoJP };

class TFDtbVyb {
public:
    TFDtbVyb();
    virtual ~TFDtbVyb();
    TFDtbVyb(const TFDtbVyb&) = delete;
    TFDtbVyb& operator=(const TFDtbVyb&) = delete;

    // The source unit.
    QString LLHC_KOD, LLHC_KOD_ID, LLHC_NAZ;
    // The target unit (empty: none chosen).
    QString LLHC_KODcopy, LLHC_KOD_IDcopy, LLHC_NAZcopy;
    // The compartment last looked up in the target and the ODD_ID its new
    // rows get (empty: their own).
    QString LOdd, LODD_ID;
    // "Mazáno": something was deleted in the transaction.
    bool LMazano = false;
    QString Caption;
    // The progress line as last written, and the edit that shows it.
    QString InfoEdit;
    QObject* infoedit = nullptr;
    // The copy's log.
    QStringList RichEdit1;
    // A check window hides its copy, move, target and transaction buttons.
    bool JeKontrolni() const { return FDtbVybPuvodni != nullptr; }

    lhp::OdbcDatabase LHP_DATABASE;
    std::unique_ptr<lhp::Dataset> QuVyber, QueryV1, QueryV2, QueryV3, QueryV4;

    // The check window opened from this window (none: null), and for a check
    // window the window that opened it.
    TFDtbVyb* FDtbVyb1() const { return kontrolni_.get(); }
    TFDtbVyb* FDtbVybPuvodni = nullptr;

    // What the unit list hands over: labels, caption, alias and login lines.
    void Nastav(const VyberyLHCZadost& zadost);
    // "ORAC" + code + "I" + code ID.
    QString JmenoDatabaze() const;
    // Connects and disconnects under the window's database name; false, with
    // "Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé
    // stejný LHC.", when that fails.
    bool lzePripojit();
    // Connects, starts the transaction and lists the compartments.
    void FormShow();
    void FormActivate() { obnov(); }
    // Ends the transaction and disconnects, so the unit can be opened again.
    void FormClose();

    // The five lists: "Výběr ODD", "Výběr POR", "Výběr PSK", "Výběr BZL",
    // "Výběr JP".
    void ButODDClick();
    void ButPORClick();
    void ButPSKClick();
    void Button1Click();
    void Button2Click();

    TStavVyberu StavVyberu();
    QString SWhere(TStavVyberu stav);
    QString SWhereProLHC(const QString& LHC_KOD, const QString& LHC_KOD_ID, TStavVyberu stav, const QString& ODD_ID);
    bool RadekVLHCExistuje(const QString& LHC_KOD, const QString& LHC_KOD_ID, TStavVyberu stav, const QString& ODD_ID);
    bool PorostMaJednu_PSK_JP_BZL(const QString& LHC_KOD, const QString& LHC_KOD_ID, const QString& ODD,
                                  const QString& ODD_ID, const QString& DIL, const QString& POR);
    // Ends the transaction, starts one and asks for the target unit; false
    // when none was chosen.
    bool VyberLHCdoKterehoBudesKopirovat();
    void KontrolaODDaODD_ID();
    QString ODD_IDNove();

    // The copy chains; the number of rows skipped.
    int KopirujTabulkyOdPOROSTDolu();
    int KopirujTabulkyOdPOROST_SKUPDolu();
    void SmazTabulkyOdPOROSTDolu(bool vcetneBZLaJP);
    void SmazTabulkyOdPOROST_SKUPDolu();
    void Smaz(bool vcetneBZLaJP);
    void ZaridUkonceniTransAkce();
    // Reopens the list and goes back to its row.
    void obnov();

    // "Kopíruj do jiného LHC"; true when the part was copied whole.
    bool ButCopyClick();
    // "Přesuň do jiného LHC".
    void ButMoveClick();
    // "Smaž" and "Smaž por.půdu".
    void ButDeleteClick() { Smaz(true); }
    void ButDeleteBezBZLClick() { Smaz(false); }
    // "LHC do něhož se kopíruje": shows the check window, opening it first.
    void ButDestinLHCClick();
    // "Ukonči transakci".
    void ButTransClick() { ZaridUkonceniTransAkce(); }

protected:
    // "Ukončení transakce": true for "ANO - provést definitivně změny".
    virtual bool UkonceniTransakce();
    // "Výběr ODD_ID": the compartment found in the target under those
    // ODD_IDs; the ODD_ID the new rows get (the edit's text).
    virtual QString VyberODD_ID(const QString& ODD, const QStringList& ids, const QString& predvolba);
    // A new check window, and showing a window (restored, in front).
    virtual std::unique_ptr<TFDtbVyb> NovaKontrolni();
    virtual void ZobrazOkno() {}
    // The list was reopened or moved.
    virtual void VyberZmenen() {}

private:
    // The connection the changes run on: the opener's for a check window.
    lhp::OdbcDatabase& Db();
    QString Hodnota(const char* pole);
    void Postup(const QString& text);
    void OtevriVyber(const QString& prvni, const QString& posledni);
    // One step of a copy chain; the rows skipped.
    int KopirujTabulku(const QString& tabulka, TStavVyberu stav);
    void SmazTabulku(const QString& tabulka, TStavVyberu stav);
    void NabidniPrazdnyPorost(const QString& ODD, const QString& ODD_ID, const QString& DIL, const QString& POR);
    void ZavriKontrolni();
    void ZacniTransakci();

    std::unique_ptr<TFDtbVyb> kontrolni_;
};

// What the opener installed at start-up does with a request: a new window
// from `okno`, filled from the request and shown when its trial connection
// succeeds; none when it was refused.
std::unique_ptr<TFDtbVyb> PripravOknoVyberu(std::unique_ptr<TFDtbVyb> okno, const VyberyLHCZadost& zadost);
