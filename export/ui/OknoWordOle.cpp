/*
 * Builds a modal dialog over one Word export object held by reference, so the object must outlive
 * the dialog. Each toggle of a control writes its new state into the object at once. The three
 * list buttons run the object's own handlers through RunUserAction and then call Obnov to redraw
 * every control from the object. `obnovuji_` keeps that redraw from being taken as the user's own
 * check changes. The office outputs' Word entry points only pass on to FWordOle().
 */
#include "export/ui/OknoWordOle.h"

#include "export/UWordOle.h"

#include "platform/UserAction.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFWordOleOkno::TFWordOleOkno(TFWordOle& wordOle, QWidget* parent) : QDialog(parent), wordOle_(wordOle)
{
    setObjectName(QStringLiteral("FWordOle"));
    setWindowTitle(QString::fromUtf8("Nastavení výstupů do dokumentu MS Word"));
    resize(493, 376);
    setMinimumSize(460, 240);

    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    LabWVersion = new QLabel(this);
    LabWVersion->setObjectName(QStringLiteral("LabWVersion"));
    CheckBox1 = new QCheckBox(QString::fromUtf8("Ukládat jako jeden dokument"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    horni->addWidget(LabWVersion);
    horni->addStretch();
    horni->addWidget(CheckBox1);
    hlavni->addLayout(horni);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* vPanelu = new QVBoxLayout(panel);
    Label1 = new QLabel(QString::fromUtf8("Výběr výstupních sestavy"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont tucne = Label1->font();
    tucne.setBold(true);
    Label1->setFont(tucne);
    vPanelu->addWidget(Label1);
    auto* seznamATlacitka = new QHBoxLayout;
    CheckListBox1 = new QListWidget(panel);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    for (int i = 0; i < kPocetDokumentuWord; ++i) {
        auto* polozka = new QListWidgetItem(TFWordOle::Text(i), CheckListBox1);
        // The items get no check state here; Obnov at the end of the constructor sets one on each.
        polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    seznamATlacitka->addWidget(CheckListBox1, 1);
    auto* tlacitka = new QVBoxLayout;
    BitBtn1 = new QPushButton(QString::fromUtf8("&Všechno"), panel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BBTabulky = new QPushButton(QStringLiteral("&Tabulky"), panel);
    BBTabulky->setObjectName(QStringLiteral("BBTabulky"));
    BBTabulky->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Nic"), panel);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    tlacitka->addWidget(BitBtn1);
    tlacitka->addWidget(BBTabulky);
    tlacitka->addWidget(BitBtn2);
    tlacitka->addStretch();
    seznamATlacitka->addLayout(tlacitka);
    vPanelu->addLayout(seznamATlacitka);
    hlavni->addWidget(panel, 1);

    auto* dolni = new QHBoxLayout;
    CBVisible = new QCheckBox(QString::fromUtf8("Zviditelnit zápis do  MS Word"), this);
    CBVisible->setObjectName(QStringLiteral("CBVisible"));
    BBSave = new QPushButton(QString::fromUtf8("Uložit nastavení"), this);
    BBSave->setObjectName(QStringLiteral("BBSave"));
    BitBtn3 = new QPushButton(QString::fromUtf8("&Návrat"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    dolni->addWidget(CBVisible);
    dolni->addStretch();
    dolni->addWidget(BBSave);
    dolni->addWidget(BitBtn3);
    hlavni->addLayout(dolni);

    // When Obnov changes these boxes, the object gets back the value that was just read from it.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool b) { wordOle_.CheckBox1 = b; });
    connect(CBVisible, &QCheckBox::toggled, this, [this](bool b) { wordOle_.CBVisible = b; });
    // Check changes made by Obnov itself are skipped; only the user's clicks write into the
    // object.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* polozka) {
        if (obnovuji_)
            return;
        const int i = CheckListBox1->row(polozka);
        // Only rows inside the object's list are written.
        if (i >= 0 && i < kPocetDokumentuWord)
            wordOle_.CheckListBox1[size_t(i)] = polozka->checkState() == Qt::Checked;
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        lhp::RunUserAction([this] { wordOle_.BitBtn1Click(); });
        // The handler changes the object's list, so the controls are drawn from it again.
        Obnov();
    });
    connect(BBTabulky, &QPushButton::clicked, this, [this] {
        lhp::RunUserAction([this] { wordOle_.BBTabulkyClick(); });
        Obnov();
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        lhp::RunUserAction([this] { wordOle_.BitBtn2Click(); });
        Obnov();
    });
    connect(BBSave, &QPushButton::clicked, this, [this] { lhp::RunUserAction([this] { wordOle_.BBSaveClick(); }); });
    // "&Návrat" only closes the dialog: every change is already in the object, saved or not.
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::accept);
    // This first call fills the controls, the list's check boxes included.
    Obnov();
}

void TFWordOleOkno::Obnov()
{
    // The flag is set for the whole redraw, so no itemChanged call writes back while the list is
    // being set.
    obnovuji_ = true;
    LabWVersion->setText(wordOle_.LabWVersion);
    CheckBox1->setChecked(wordOle_.CheckBox1);
    CBVisible->setChecked(wordOle_.CBVisible);
    for (int i = 0; i < kPocetDokumentuWord; ++i)
        CheckListBox1->item(i)->setCheckState(wordOle_.CheckListBox1[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    obnovuji_ = false;
}

void TKancelarskeVystupyOkna::TestWord()
{
    FWordOle().TestWord();
    // The result of the test is copied to this object.
    isWordOle = FWordOle().isWordOle;
}

void TKancelarskeVystupyOkna::NastaveniWord()
{
    // The dialog lives on the stack and is shown modally until it is closed.
    TFWordOleOkno okno(FWordOle());
    okno.exec();
}

void TKancelarskeVystupyOkna::NaplnWord()
{
    FWordOle().NaplnWord();
}
