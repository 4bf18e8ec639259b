// The data grids of the table viewers: a grid over one dataset (a work
// table or a live query over it) with a fixed list of columns, and the
// navigator of ten buttons that moves through it and edits it.
//
// Rules the callers rely on:
// - The grid shows the dataset's rows in its order, one column per listed
//   field that is not hidden, with the column's title, width (characters)
//   and display format ("0.00", "0.0", "0.": that many decimals, with the
//   decimal comma, halves away from zero; none: the field's own text). A
//   null shows empty.
// - An edit made in a cell is posted through the dataset at once (a live
//   query writes it into the table file); a value that does not convert,
//   or a post the dataset refuses, shows its message and leaves the row as
//   it was.
// - The navigator works on the current row of the grid. Moving posts a
//   pending edit (the dataset's own rule). "Zrušit řádek" asks first.
//   "Obnovit" reads the dataset again. After an insert, a delete or a
//   refresh the grid is read anew.
// - After an edit, an insert, a delete or a save that the dataset took,
//   the dataset writes its rows through to the table file and the open
//   print forms of the tables are painted anew from them
//   (`PrekresliOtevreneTabulky`).
// - The grid reads the rows when made and after each change it makes
//   (`Nacti`); painting never moves the cursor. A closed dataset shows no
//   rows.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

#include "platform/Dataset.h"

struct TSloupecDat {
    QString FieldName;
    QString Title;          // empty: the field name
    int DisplayWidth = 0;   // characters; 0: the grid's default
    QString DisplayFormat;  // "0.00", "0.0", "0."; empty: the field's text
    bool Visible = true;
};

// A number as a display format of the grids shows it.
QString FormatZobrazeni(const QString& format, double hodnota);

enum class TTlacitkoNavigatoru {
    Zacatek, Predchozi, Nasledujici, Konec, Vlozit, Zrusit, Editace, Ulozit, Zpet, Obnovit
};

// The buttons' hints, in the order of the enumeration.
inline constexpr const char* kNapovedyNavigatoru[10] = {
    "Začátek", "Předchozí", "Následující", "Konec", "Vložit řádek",
    "Zrušit řádek", "Editace", "Uložit", "Zpět", "Obnovit",
};

class TMrizkaDat : public QAbstractTableModel {
public:
    TMrizkaDat(lhp::Dataset& dataset, std::vector<TSloupecDat> sloupce, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The visible columns.
    const TSloupecDat& Sloupec(int sloupec) const { return *viditelne_[size_t(sloupec)]; }
    // Reads the rows of the dataset anew.
    void Nacti();

    // The current row; -1 without rows.
    int Radek() const { return radek_; }
    void NastavRadek(int radek);
    bool Povoleno(TTlacitkoNavigatoru tlacitko) const;
    void Stiskni(TTlacitkoNavigatoru tlacitko);
    // The text of a cell as shown.
    QString Text(int radek, int sloupec) const;

    // Told when the current row changes.
    std::function<void(int)> PriZmeneRadku;

private:
    bool NaRadek(int radek) const;
    QString TextPole(const TSloupecDat& sloupec) const;
    bool Upravitelna() const;
    // Runs a dataset step; its error is shown and the pending change dropped.
    bool Proved(const std::function<void()>& krok);
    // After a change the dataset took: written through, the forms repainted.
    void PoZmene();

    lhp::Dataset& ds_;
    std::vector<TSloupecDat> sloupce_;
    std::vector<const TSloupecDat*> viditelne_;
    std::vector<lhp::Bookmark> radky_;
    std::vector<std::vector<QString>> texty_;  // as shown, read with the rows
    int radek_ = -1;
};
