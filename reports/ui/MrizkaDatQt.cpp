/*
 * Wraps a TMrizkaDat model in a widget with ten navigator buttons and a single-row-selection table
 * view. Each button runs its model action as a user action and then re-enables the buttons from
 * the model. The view's current row and the model's row follow each other both ways, and a model
 * reset resizes the columns and restores the current row. Showing the widget reloads the model.
 */
#include "reports/ui/MrizkaDatQt.h"

#include "platform/UserAction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The faces of the buttons, in the order of the navigator.
constexpr const char* kZnaky[10] = {"|◀", "◀", "▶", "▶|", "+", "−", "▲", "✔", "✖", "↻"};

}  // namespace

TMrizkaDatQt::TMrizkaDatQt(lhp::Dataset& dataset, std::vector<TSloupecDat> sloupce, QWidget* parent)
    : QWidget(parent)
{
    // The model is a child of the widget and is freed with it.
    model_ = new TMrizkaDat(dataset, std::move(sloupce), this);
    auto* svisle = new QVBoxLayout(this);
    auto* panel = new QHBoxLayout;
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf8(kZnaky[i]));
        b->setToolTip(QString::fromUtf8(kNapovedyNavigatoru[i]));
        b->setObjectName(QString::fromUtf8(kNapovedyNavigatoru[i]));
        const auto t = TTlacitkoNavigatoru(i);
        // A click's action runs through RunUserAction; the buttons are refreshed afterwards in
        // either case.
        connect(b, &QToolButton::clicked, this, [this, t] {
            lhp::RunUserAction([this, t] { model_->Stiskni(t); });
            Obnov();
        });
        panel->addWidget(b);
        tlacitka_[size_t(i)] = b;
    }
    panel->addStretch();
    svisle->addLayout(panel);
    tabulka_ = new QTableView(this);
    tabulka_->setModel(model_);
    tabulka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabulka_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabulka_->verticalHeader()->setDefaultSectionSize(tabulka_->fontMetrics().height() + 4);
    svisle->addWidget(tabulka_);
    connect(tabulka_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& novy) {
                if (novy.isValid())
                    model_->NastavRadek(novy.row());
                Obnov();
            });
    // The check against the current row keeps the model and the view from echoing each other's
    // change without end.
    model_->PriZmeneRadku = [this](int radek) {
        if (radek >= 0 && tabulka_->currentIndex().row() != radek)
            tabulka_->setCurrentIndex(model_->index(radek, std::max(0, tabulka_->currentIndex().column())));
    };
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        const int znak = tabulka_->fontMetrics().averageCharWidth();
        for (int c = 0; c < model_->columnCount(); ++c)
            if (model_->Sloupec(c).DisplayWidth > 0)
                tabulka_->setColumnWidth(c, model_->Sloupec(c).DisplayWidth * znak + 8);
        if (model_->Radek() >= 0)
            tabulka_->setCurrentIndex(model_->index(model_->Radek(), 0));
        Obnov();
    });
    resize(720, 420);
}

void TMrizkaDatQt::showEvent(QShowEvent* udalost)
{
    // Reloads on every show, not only the first one.
    lhp::RunUserAction([this] { model_->Nacti(); });
    QWidget::showEvent(udalost);
}

void TMrizkaDatQt::Obnov()
{
    for (int i = 0; i < 10; ++i)
        tlacitka_[size_t(i)]->setEnabled(model_->Povoleno(TTlacitkoNavigatoru(i)));
}
