// The settings dialog of the Word export "Nastavení výstupů do dokumentu MS
// Word" over the export object's controls: the version line, "Ukládat jako
// jeden dokument", the list of the 19 outputs with "&Všechno", "&Tabulky"
// and "Nic", "Zviditelnit zápis do  MS Word", "Uložit nastavení" and
// "&Návrat". Every change goes into the export object at once: until saved,
// the controls are the settings of the next export.
#pragma once

#include "export/ExcelVystupy.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TFWordOle;

class TFWordOleOkno : public QDialog {
    Q_OBJECT
public:
    explicit TFWordOleOkno(TFWordOle& wordOle, QWidget* parent = nullptr);

    // Shows the object's state again.
    void Obnov();

    QLabel* LabWVersion = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BBTabulky = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QCheckBox* CBVisible = nullptr;
    QPushButton* BBSave = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    TFWordOle& wordOle_;
    bool obnovuji_ = false;
};

// The office outputs of the program: the spreadsheet workbooks and the Word
// export, whose settings dialog is shown modally by "Nastavení".
class TKancelarskeVystupyOkna : public TExcelVystupy {
public:
    void TestWord() override;
    void NastaveniWord() override;
    void NaplnWord() override;
};
