/*
 * Builds the modal options dialog whose seven check boxes are bound directly to fields of the run
 * options, and fills the boxes from those fields. Each box writes its field on every toggle, so
 * the options change while the dialog is still open, before OK or Návrat is pressed; NactiVolby
 * pulls the fields back into the boxes.
 */
#include "app/ui/UNastVyp.h"

#include "app/VolbyVypoctu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFNastVyp* FNastVyp = nullptr;

namespace {

// Makes a named check box in the column and binds it to volba by reference; the dialog is the
// connection's context, so the binding ends when the dialog is destroyed.
QCheckBox* Zaskrtavatko(QWidget* rodic, QVBoxLayout* sloupec, const char* jmeno, const char* text,
                        bool& volba)
{
    auto* cb = new QCheckBox(QString::fromUtf8(text), rodic);
    cb->setObjectName(QLatin1String(jmeno));
    sloupec->addWidget(cb);
    // `volba` lives as long as the program.
    QObject::connect(cb, &QCheckBox::toggled, rodic, [&volba](bool stav) { volba = stav; });
    return cb;
}

}  // namespace

TFNastVyp::TFNastVyp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNastVyp"));
    setWindowTitle(QString::fromUtf8("Volitelná nastavení výpočtu"));
    setModal(true);
    auto* sloupec = new QVBoxLayout(this);
    TVolbyVypoctu& v = VolbyVypoctu();
    TVolbyEtatu& e = v.Etat();
    CBOdkor = Zaskrtavatko(this, sloupec, "CBOdkor", "Počítat s odkorněnými zásobami a těžbami", v.CBOdkor);
    CBDoRTF = Zaskrtavatko(this, sloupec, "CBDoRTF", " Výsledné sestavy ukládat do dokumentů RTF", v.CBDoRTF);
    CBDoExceku = Zaskrtavatko(this, sloupec, "CBDoExceku", "Výsledné tabulky ukládat do excelovského souboru XLSX",
                              v.CBDoExceku);
    CB32eInd = Zaskrtavatko(this, sloupec, "CB32eInd", "V subkategorii 32e počítat induktivní etát", e.CB32eInd);
    CB32gInd = Zaskrtavatko(this, sloupec, "CB32gInd",
                            "Při výskytu subkategorie 32g (i v překryvu) počítat induktivní etát", e.CB32gInd);
    CBPtOInd = Zaskrtavatko(this, sloupec, "CBPtOInd", "Při výskytu ptačí oblasti počítat induktivní etát",
                            e.CBPtOInd);
    CBSouse = Zaskrtavatko(this, sloupec, "CBSouse", "Vyčlenit souše", v.CBSouse);

    auto* tlacitka = new QHBoxLayout;
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    // Default button: Enter anywhere in the dialog accepts it.
    BOK->setDefault(true);
    BNavrat = new QPushButton(QString::fromUtf8("&Návrat"), this);
    BNavrat->setObjectName(QStringLiteral("BNavrat"));
    tlacitka->addStretch();
    tlacitka->addWidget(BOK);
    tlacitka->addWidget(BNavrat);
    sloupec->addLayout(tlacitka);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BNavrat, &QPushButton::clicked, this, &QDialog::reject);
    // The boxes are connected before they are filled, so each box switched on here writes the same
    // value back into its own field.
    NactiVolby();
}

// Reads every field again; a box whose state already matches emits no toggled signal and so writes
// nothing.
void TFNastVyp::NactiVolby()
{
    const TVolbyVypoctu& v = VolbyVypoctu();
    const TVolbyEtatu& e = v.Etat();
    CBOdkor->setChecked(v.CBOdkor);
    CBDoRTF->setChecked(v.CBDoRTF);
    CBDoExceku->setChecked(v.CBDoExceku);
    CB32eInd->setChecked(e.CB32eInd);
    CB32gInd->setChecked(e.CB32gInd);
    CBPtOInd->setChecked(e.CBPtOInd);
    CBSouse->setChecked(v.CBSouse);
}
