// The table window `TTabulkaForm`: a label across the top and an editable
// grid over an open dataset, shown modal when a store asks the user to type
// the rows of a new table.
//
// Rules the callers rely on:
// - The grid shows every row of the dataset in its order and one empty row
//   at the end for a new record. A new record is appended when the user
//   leaves that row (arrow down, another row, closing the window); an
//   existing record is written as soon as a cell of it is changed.
// - A value the column cannot take is refused with a message; the record
//   stays as it was and the window stays open.
// - Closing the window writes what was typed and flushes the table, so the
//   rows are in its file when the caller goes on.
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QTableView;

namespace lhp {
class Dataset;
}

class TModelTabulky;

class TTabulkaForm : public QDialog {
public:
    TTabulkaForm(const QString& popisek, lhp::Dataset& tabulka, QWidget* parent = nullptr);
    ~TTabulkaForm() override;

    QLabel* Label1() const { return label_; }
    QTableView* DBGrid1() const { return grid_; }
    // Writes the typed new record, if any; false when it was refused.
    bool ZapisNovyRadek();

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    lhp::Dataset& tabulka_;
    QLabel* label_;
    QTableView* grid_;
    TModelTabulky* model_;
};

// Shows the table window modal on the dataset.
void ZobrazTabulku(const QString& popisek, lhp::Dataset& tabulka);
