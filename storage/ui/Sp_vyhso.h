// The source picker `TS_VyhlSoub1` ("Vyhledávání souboru"): the drive box,
// folder and file lists, the edit line and the list of known sources, through
// which the user chooses the folder (or, in one mode, the file) of a forest
// unit's data; and its entry routines.
//
// Rules the callers rely on:
// - Each entry routine creates the dialog, shows it modally and frees it.
//   The result is "NicSeNevybralo" when the dialog was left ("Opustit", Esc,
//   the close box), "ALIAS" after "ALIAS", otherwise the source of the edit
//   line (`VybranyAdresar`, or for `VyberSouborZdroje` `VybranySoubor`): a
//   path typed or pasted there is the choice, whatever the folder list
//   shows.
// - "Vybrat" records the text of the edit line in the known sources (see
//   storage/Sp_vyhso.h). It ends the dialog in every case.
// - The edit line follows the folder list (and the file selected in the file
//   list); it shows the start folder until the folder list first changes.
// - The drive box lists the mount points of the computer; a folder's drive is
//   the longest mount point that holds it.
// - A start folder that does not exist gives way to the root of drive "C:"
//   of the drive table.
// - "Vytvoř nový adresář" makes the named folder below the folder list's
//   folder, with missing parents, and moves there; the folder chosen with
//   the next "Vybrat" is then filled from the templates.
#pragma once

#include "storage/Sp_vyhso.h"

#include <QDialog>
#include <QListWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class TStringGridMuj;

// The folder list: the way from the root down to the folder, then its
// subfolders; a double click or Enter opens the folder of the line.
class TSeznamAdresaru : public QListWidget {
public:
    explicit TSeznamAdresaru(QWidget* parent = nullptr);
    QString Directory() const { return adresar_; }
    // Moves to an existing folder; false (and no change) otherwise.
    bool SetDirectory(const QString& adresar);
    // Runs after every change of the folder.
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Naplnit();
    QString adresar_;
};

// The file list: the files of a folder that match the mask ("*.db", several
// masks separated by ";", letter case ignored), hidden files left out.
class TSeznamSouboru : public QListWidget {
public:
    explicit TSeznamSouboru(QWidget* parent = nullptr);
    QString Directory() const { return adresar_; }
    void SetDirectory(const QString& adresar);
    QString Mask() const { return maska_; }
    void SetMask(const QString& maska);
    // The full path of the selected file; "" when none is selected.
    QString FileName() const;
    // Runs when the user selects another file.
    std::function<void()> OnChange;

private:
    void Naplnit();
    QString adresar_;
    QString maska_ = QStringLiteral("*.*");
};

class TS_VyhlSoub1 : public QDialog {
public:
    explicit TS_VyhlSoub1(QWidget* parent = nullptr);
    ~TS_VyhlSoub1() override;

    QWidget* Panel1;
    QComboBox* DriveComboBox1;
    QPushButton* ButNovAdr;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* ButAlias;
    QPushButton* ButUbRad;
    QWidget* Panel2;
    QLineEdit* Edit1;
    QWidget* Panel3;
    TSeznamAdresaru* DirectoryListBox1;
    TSeznamSouboru* FileListBox1;
    QWidget* PanelStrGrm;

    bool vybrano = false;          // a source was chosen
    bool vybranAlias = false;      // "ALIAS" was pressed
    bool zmacknutNovAdr = false;   // a folder was created in this showing
    TStringGridMuj* stGrmZdroje;   // the known sources
    TZdrojeMN* ZdrojeMN = nullptr;  // owned

    // Shows or hides the known sources, with the dialog's width.
    void viditelnostStrGrmZdroje(TUkazstGrmZdr ukazat);
    // Binds the grid to the known sources and shows them.
    void Prezobraz();
    void Repaint();

    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void FileListBox1Change();
    void stGrmZdrojeClick();
    void ButUbRadClick();
    void ButAliasClick();
    void CancelBtnClick();
    void ButNovAdrClick();
    void OKBtnClick();
    // "Vybrat" without templates, "LHC.DB" and saving; no control uses it.
    void OKBtnClickBezKopirovani();

    // The folder the edit line names: its own folder for a file, the text
    // as a clean absolute path for a folder (one that does not exist
    // included), the folder list's folder when the line is empty.
    QString VybranyAdresar() const;
    // The file the edit line names when it names one, else the file
    // selected in the file list ("" when none is).
    QString VybranySoubor() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void NaplnDisky();
    std::vector<QString> disky_;  // the drive box's roots, in its order
};

void VyberAdresarZdroje(bool ukazNovAdr, const QString& pocatek, const QString& titulek, QString& vysledek,
                        TUkazstGrmZdr ukazZdr, bool ukazAlias, const QString& maska);
void VyberAdresarSDB(bool ukazNovAdr, const QString& pocatek, const QString& titulek, QString& vysledek,
                     TUkazstGrmZdr ukazZdr);
void VyberSouborZdroje(const QString& pocatek, const QString& titulek, const QString& maska, QString& vysledek,
                       TUkazstGrmZdr ukazZdr);
void VyberAdresar(const QString& pocatek, const QString& titulek, const QString& maska, QString& vysledek,
                  TUkazstGrmZdr ukazZdr);
