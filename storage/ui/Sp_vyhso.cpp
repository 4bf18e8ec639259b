// The source picker: its folder and file lists, the dialog and its entry
// routines.
#include "storage/ui/Sp_vyhso.h"

#include "framework/FileElements.h"
#include "framework/KruvoUtils.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/ui/U_Zobraz.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// The item role that holds an entry's full path.
constexpr int kRole = Qt::UserRole;

// A folder as the lists hold it: absolute, clean, no trailing separator but
// for the root.
QString CistaCesta(const QString& adresar)
{
    // The path is made absolute against the current folder, and dot segments and trailing
    // separators are removed. For example, "/a/b/../c/" becomes "/a/c".
    return QDir::cleanPath(QFileInfo(adresar).absoluteFilePath());
}

QString Odsazeni(int hloubka)
{
    // Each level is indented by two blanks.
    return QString(hloubka * 2, QLatin1Char(' '));
}

// The known sources shown in four columns.
class TMrizkaZdroju : public TStringGridMuj {
public:
    using TStringGridMuj::TStringGridMuj;
    // Every setting is hidden first, and then only those named in the table are shown, with the
    // table's width, title and alignment. The column order stays the order of the settings, not
    // the order of the table.
    void UpravGrid() override
    {
        struct Sloupec {
            const char* property;
            int sirka;
            const char* nadpis;
            TPoziceTisku pozice;
        };
        static constexpr Sloupec kSloupce[] = {
            {"LHC_KOD", 35, "LHC_KOD", uprostred},
            {"LHC_NAZ", 140, "LHC_NAZ", uprostred},
            {"ZDROJ_ADR", 511, "Adresář zdroje dat LHC", naLevo},
            {"SDateTime", 140, "Poslední přihlášení", uprostred},
        };
        TVlastnostiSloupcuMN* nastaveni = VlastnostiSloupcuMN();
        if (!nastaveni)
            return;
        for (int32_t i = 0; i < nastaveni->GetCount(); ++i) {
            auto* s = static_cast<TVlastnostiSloupcu*>(nastaveni->Get(i));
            s->FViditelny = false;
            for (const Sloupec& k : kSloupce)
                if (s->FNazevProperty == QLatin1String(k.property)) {
                    s->FViditelny = true;
                    s->FSirka = k.sirka;
                    s->FNadpis = QString::fromUtf8(k.nadpis);
                    s->FPoziceTisku = k.pozice;
                }
        }
    }
};

}  // namespace

// ---- the folder list ----

TSeznamAdresaru::TSeznamAdresaru(QWidget* parent) : QListWidget(parent)
{
    // Activating an entry opens the folder stored in its role data.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        if (i)
            SetDirectory(i->data(kRole).toString());
    });
}

bool TSeznamAdresaru::SetDirectory(const QString& adresar)
{
    // An empty path or a path that is not a folder returns false and leaves the list unchanged.
    // Vyber relies on this to fall back to a default folder.
    if (adresar.isEmpty() || !QFileInfo(adresar).isDir())
        return false;
    const QString novy = CistaCesta(adresar);
    // The same folder again returns true without a refill and without OnChange.
    if (novy == adresar_)
        return true;
    adresar_ = novy;
    Naplnit();
    // OnChange fires only after the refill, so Directory() already gives the new folder inside the
    // handler.
    if (OnChange)
        OnChange();
    return true;
}

void TSeznamAdresaru::Naplnit()
{
    // Signals are blocked while the list is cleared and refilled, so the rebuild does not activate
    // an entry or report row changes.
    const QSignalBlocker ticho(this);
    clear();
    // The way down: the root, then each folder on the way.
    QStringList cesta;
    // The loop climbs by parent path until it reaches a root, or a path that is its own parent.
    // For example, "/home/a/b" yields "/", "/home", "/home/a" and "/home/a/b".
    for (QString a = adresar_;; a = QFileInfo(a).path()) {
        cesta.prepend(a);
        if (QDir(a).isRoot() || QFileInfo(a).path() == a)
            break;
    }
    int hloubka = 0;
    for (const QString& a : cesta) {
        // The root is shown by its full text; every other folder by its last component.
        const QString jmeno = QDir(a).isRoot() ? a : QFileInfo(a).fileName();
        auto* i = new QListWidgetItem(Odsazeni(hloubka++) + jmeno, this);
        i->setData(kRole, a);
    }
    // The current row is the folder itself, which is the last of the way-down lines.
    setCurrentRow(count() - 1);
    // The subfolders, hidden ones left out.
    QDir d(adresar_);
    for (const QFileInfo& f :
         d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware)) {
        auto* i = new QListWidgetItem(Odsazeni(hloubka) + f.fileName(), this);
        i->setData(kRole, f.absoluteFilePath());
    }
}

void TSeznamAdresaru::keyPressEvent(QKeyEvent* e)
{
    // Enter opens the folder of the line rather than ending the dialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
        // The folder of the current line is opened and the key is consumed, so it never reaches
        // the dialog's default button.
        SetDirectory(currentItem()->data(kRole).toString());
        e->accept();
        return;
    }
    QListWidget::keyPressEvent(e);
}

// ---- the file list ----

TSeznamSouboru::TSeznamSouboru(QWidget* parent) : QListWidget(parent)
{
    // Every current-row change, whether made by the user or by code, calls OnChange. Only
    // Naplnit's refill is silenced.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TSeznamSouboru::SetDirectory(const QString& adresar)
{
    // The folder is taken as given, with no check. A folder that does not exist lists nothing.
    adresar_ = adresar;
    Naplnit();
}

void TSeznamSouboru::SetMask(const QString& maska)
{
    maska_ = maska;
    Naplnit();
}

QString TSeznamSouboru::FileName() const
{
    const QListWidgetItem* i = currentItem();
    // Only a current entry that is also selected counts. After each refill there is none, so the
    // name is empty until the user picks a file.
    if (!i || !i->isSelected())
        return QString();
    // The full path is joined from the folder and the entry's text.
    return QDir(adresar_).filePath(i->text());
}

void TSeznamSouboru::Naplnit()
{
    const QSignalBlocker ticho(this);
    clear();
    if (adresar_.isEmpty())
        return;
    QStringList masky;
    // The mask is split at each ";" and trimmed, so "*.DB; *.PX" gives "*.DB" and "*.PX". An empty
    // mask sets no filters, so every file is listed.
    for (const QString& m : maska_.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        masky << m.trimmed();
    QDir d(adresar_);
    d.setNameFilters(masky);
    d.setFilter(QDir::Files);
    d.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    addItems(d.entryList());
    // After a refill no file is current or selected.
    setCurrentRow(-1);
}

// ---- the dialog ----

TS_VyhlSoub1::TS_VyhlSoub1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("Vyhledávání souboru"));
    setFont(QFont(QStringLiteral("System")));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    hlavni->setSpacing(0);

    Panel2 = new QWidget(this);
    Panel2->setFixedHeight(33);
    Edit1 = new QLineEdit(Panel2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(arial);
    auto* horni = new QHBoxLayout(Panel2);
    horni->setContentsMargins(4, 4, 4, 4);
    horni->addWidget(Edit1);
    hlavni->addWidget(Panel2);

    auto* stred = new QHBoxLayout;
    stred->setSpacing(0);
    Panel3 = new QWidget(this);
    // The widths are fixed: the panel is 417 wide, and 253 of that goes to the folder list.
    Panel3->setFixedWidth(417);
    DirectoryListBox1 = new TSeznamAdresaru(Panel3);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setFixedWidth(253);
    FileListBox1 = new TSeznamSouboru(Panel3);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    auto* seznamy = new QHBoxLayout(Panel3);
    seznamy->setContentsMargins(0, 0, 0, 0);
    seznamy->setSpacing(0);
    seznamy->addWidget(DirectoryListBox1);
    seznamy->addWidget(FileListBox1);
    stred->addWidget(Panel3, 0, Qt::AlignLeft);
    PanelStrGrm = new QWidget(this);
    stred->addWidget(PanelStrGrm, 1);
    hlavni->addLayout(stred, 1);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(64);
    DriveComboBox1 = new QComboBox(Panel1);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(8, 6, 253, 24);
    auto tlacitko = [this](const QString& text, const char* jmeno, const QRect& kde) {
        auto* b = new QPushButton(text, Panel1);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setGeometry(kde);
        // With autoDefault off, Enter does not press these buttons; only OKBtn is made the
        // default.
        b->setAutoDefault(false);
        return b;
    };
    ButNovAdr = tlacitko(QString::fromUtf8("Vytvoř nový adresář"), "ButNovAdr", QRect(8, 34, 253, 25));
    OKBtn = tlacitko(QStringLiteral("Vybrat"), "OKBtn", QRect(272, 6, 100, 25));
    OKBtn->setDefault(true);
    CancelBtn = tlacitko(QStringLiteral("Opustit"), "CancelBtn", QRect(380, 6, 100, 25));
    ButAlias = tlacitko(QStringLiteral("ALIAS"), "ButAlias", QRect(272, 34, 100, 25));
    ButAlias->setFont(arial);
    // The ALIAS button stays hidden until Vyber sets whether it shows.
    ButAlias->hide();
    ButUbRad = tlacitko(QString::fromUtf8("Uber řádek"), "ButUbRad", QRect(500, 6, 100, 25));
    hlavni->addWidget(Panel1);

    // The grid of the known sources.
    stGrmZdroje = new TMrizkaZdroju(PanelStrGrm);
    stGrmZdroje->setObjectName(QStringLiteral("StGrmZdroje"));
    stGrmZdroje->NastavVychoziVzhled();
    auto* mrizka = new QVBoxLayout(PanelStrGrm);
    mrizka->setContentsMargins(0, 0, 0, 0);
    mrizka->addWidget(stGrmZdroje);
    stGrmZdroje->SetMenitRowHeights(true);
    stGrmZdroje->SetZobrazeniGridu(vybranePole);
    // The dialog owns this set, and the destructor frees it after the grid lets go of it.
    ZdrojeMN = NactiZnameZdroje();
    stGrmZdroje->SetObLesMN(ZdrojeMN);
    stGrmZdroje->NastavGrid();
    stGrmZdroje->SetEditing(true);

    // The drives are filled in before the combo's signal is connected, so filling them does not
    // move the folder list.
    NaplnDisky();
    connect(DriveComboBox1, &QComboBox::currentIndexChanged, this, [this] { DriveComboBox1Change(); });
    DirectoryListBox1->OnChange = [this] { DirectoryListBox1Change(); };
    FileListBox1->OnChange = [this] { FileListBox1Change(); };
    connect(stGrmZdroje, &QTableWidget::currentCellChanged, this, [this] { stGrmZdrojeClick(); });
    connect(stGrmZdroje, &QTableWidget::cellClicked, this, [this] { stGrmZdrojeClick(); });
    connect(ButUbRad, &QPushButton::clicked, this, [this] { ButUbRadClick(); });
    connect(ButAlias, &QPushButton::clicked, this, [this] { ButAliasClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(ButNovAdr, &QPushButton::clicked, this, [this] { ButNovAdrClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    resize(878, 366);
    Prezobraz();
}

TS_VyhlSoub1::~TS_VyhlSoub1()
{
    // The grid lets go of the set before the set goes.
    stGrmZdroje->MnozinuZGridu();
    if (ZdrojeMN)
        ZdrojeMN->Free();
}

void TS_VyhlSoub1::NaplnDisky()
{
    const QSignalBlocker ticho(DriveComboBox1);
    // Drives without a root path are skipped.
    Owned<TLocalComputerElement> pocitac(new TLocalComputerElement);
    for (int32_t i = 0; i < pocitac->GetCount(); ++i) {
        auto* disk = dynamic_cast<TLogicalDriveElement*>(pocitac->Get(i));
        if (!disk || disk->RootPath().isEmpty())
            continue;
        // Each root and its combo entry are added together, so combo row i is disky_[i].
        disky_.push_back(CistaCesta(disk->RootPath()));
        DriveComboBox1->addItem(disk->GetName());
    }
}

void TS_VyhlSoub1::viditelnostStrGrmZdroje(TUkazstGrmZdr ukazat)
{
    // The widths are the window's: its client area is 16 narrower.
    const bool ano = ukazat == ukazZdroje;
    PanelStrGrm->setVisible(ano);
    ButUbRad->setVisible(ano);
    // The client width becomes 894 - 16 = 878 with the grid shown, or 500 - 16 = 484 without it.
    resize((ano ? 894 : 500) - 16, height());
}

void TS_VyhlSoub1::Prezobraz()
{
    stGrmZdroje->SetObLesMN(ZdrojeMN);
    stGrmZdroje->MnozinuDoGriduAVlastnosti();
}

void TS_VyhlSoub1::Repaint()
{
    Prezobraz();
    repaint();
}

void TS_VyhlSoub1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TS_VyhlSoub1::FormActivate()
{
    // The result flags are reset on every showing, so nothing is carried over from an earlier run.
    vybrano = false;
    vybranAlias = false;
    zmacknutNovAdr = false;
    // Showing the set lets pending events run: not before the dialog's loop
    // runs, or an event that ends the dialog would leave it hanging.
    QTimer::singleShot(0, this, [this] { Prezobraz(); });
}

void TS_VyhlSoub1::DriveComboBox1Change()
{
    const int i = DriveComboBox1->currentIndex();
    // No selection (-1) or an index beyond the known roots is ignored.
    if (i >= 0 && i < static_cast<int>(disky_.size()))
        DirectoryListBox1->SetDirectory(disky_[static_cast<size_t>(i)]);
}

void TS_VyhlSoub1::DirectoryListBox1Change()
{
    const QString adresar = DirectoryListBox1->Directory();
    // The drive that holds the folder: the longest root on its way.
    int disk = -1;
    qsizetype delka = -1;
    for (size_t i = 0; i < disky_.size(); ++i) {
        const QString& koren = disky_[i];
        // The root "/" holds every folder. Any other root must equal the folder or be followed by
        // "/" in it, so "/mnt/d" does not hold "/mnt/data". The longest root wins: for "/mnt/d/x"
        // that is "/mnt/d" rather than "/".
        const bool drzi = koren == QLatin1String("/") || adresar == koren ||
                          adresar.startsWith(koren + QLatin1Char('/'));
        if (drzi && koren.size() > delka) {
            disk = static_cast<int>(i);
            delka = koren.size();
        }
    }
    {
        const QSignalBlocker ticho(DriveComboBox1);
        // Signals are blocked so that picking the drive does not send the folder list back to that
        // drive's root. A -1 clears the combo.
        DriveComboBox1->setCurrentIndex(disk);
    }
    // The file list follows the folder, and the edit shows the folder until a file is picked.
    FileListBox1->SetDirectory(adresar);
    Edit1->setText(adresar);
}

void TS_VyhlSoub1::FileListBox1Change()
{
    // The edit becomes empty when no file is selected.
    Edit1->setText(FileListBox1->FileName());
}

void TS_VyhlSoub1::stGrmZdrojeClick()
{
    QWidget* aktivni = focusWidget();
    // The handler acts only while the grid or one of its children has focus, so cell changes
    // during a refill do not overwrite the edit.
    if (!aktivni || (aktivni != stGrmZdroje && !stGrmZdroje->isAncestorOf(aktivni)))
        return;
    // The grid's current row indexes the set. Without a set, or when Zdroj gives nothing for that
    // row, nothing changes.
    TZdroje* zdroj = ZdrojeMN ? ZdrojeMN->Zdroj(stGrmZdroje->currentRow()) : nullptr;
    if (!zdroj)
        return;
    Edit1->setText(zdroj->FZDROJ_ADR);
    // A source that is no folder (any more) leaves the folder list.
    DirectoryListBox1->SetDirectory(lhp::NativePath(zdroj->FZDROJ_ADR));
}

void TS_VyhlSoub1::ButUbRadClick()
{
    // Removes the grid's current row.
    stGrmZdroje->SmazRadek();
}

void TS_VyhlSoub1::ButAliasClick()
{
    // Alias takes precedence over any path in Vyber's result.
    vybrano = true;
    vybranAlias = true;
    accept();
}

void TS_VyhlSoub1::CancelBtnClick()
{
    vybrano = false;
    reject();
}

void TS_VyhlSoub1::ButNovAdrClick()
{
    lhp::PromptRequest r;
    r.caption = QString::fromUtf8("Vyhledání řetězce");
    r.label1 = QString::fromUtf8("Zadej název nového adresáře:");
    r.edit1 = QStringLiteral("zdroj");
    r.showEdit2 = false;
    r.showCheckBox = false;
    r.active = lhp::PromptRequest::Control::Edit1;
    const lhp::PromptAnswer a = lhp::UI().AskPrompt(r);
    // A cancelled prompt does nothing.
    if (!a.odpoved)
        return;
    // No name names no new folder: the folder list's own folder is not one.
    const QString jmeno = TrimText(a.edit1);
    if (jmeno.isEmpty())
        return;
    QString novy = DirectoryListBox1->Directory();
    if (!novy.endsWith(QLatin1Char('/')))
        novy += QLatin1Char('/');
    novy += jmeno;
    // mkpath also creates any missing parent folders. Success is judged by looking at the disk
    // afterwards, not by the call's return value.
    QDir().mkpath(novy);
    const QFileInfo f(novy);
    // If the folder is missing or cannot be entered, the click has no effect and no message is
    // shown.
    if (!f.isDir() || !f.isExecutable())
        return;
    // The new folder becomes the current directory, and the flag that OKBtnClick hands to
    // ZaznamenejVolbuZdroje is set.
    lhp::SetCurrentDir(CistaCesta(novy));
    zmacknutNovAdr = true;
    DirectoryListBox1->SetDirectory(novy);
    Repaint();
}

void TS_VyhlSoub1::OKBtnClick()
{
    vybrano = true;
    // The set, the edit's text and whether a folder was made here are passed on before the dialog
    // closes.
    ZaznamenejVolbuZdroje(ZdrojeMN, Edit1->text(), zmacknutNovAdr);
    accept();
}

void TS_VyhlSoub1::OKBtnClickBezKopirovani()
{
    vybrano = true;
    // This works like OKBtnClick but calls ZaznamZdroje, with no new-folder flag. No button in
    // this dialog is connected to it.
    ZaznamZdroje(ZdrojeMN, Edit1->text());
    accept();
}

QString TS_VyhlSoub1::VybranyAdresar() const
{
    const QString text = TrimText(Edit1->text());
    // An empty edit gives the folder list's folder.
    if (text.isEmpty())
        return DirectoryListBox1->Directory();
    const QFileInfo f(lhp::NativePath(text));
    // A file (picked in the file list or typed) stands for its folder.
    if (f.isFile())
        return CistaCesta(f.absolutePath());
    // A folder that is not there is still the user's choice: the caller
    // finds no store in it.
    return CistaCesta(f.filePath());
}

QString TS_VyhlSoub1::VybranySoubor() const
{
    const QString text = TrimText(Edit1->text());
    const QFileInfo f(lhp::NativePath(text));
    // A typed or picked file that exists is used; otherwise the file list's selection is used,
    // which may be empty.
    if (!text.isEmpty() && f.isFile())
        return CistaCesta(f.filePath());
    return FileListBox1->FileName();
}

// ---- entry routines ----

namespace {

enum class Vysledek { Adresar, Soubor };

void Vyber(bool ukazNovAdr, const QString& pocatek, const QString& titulek, QString& vysledek,
           TUkazstGrmZdr ukazZdr, bool ukazAlias, const QString& maska, Vysledek druh)
{
    auto dialog = std::make_unique<TS_VyhlSoub1>();
    dialog->viditelnostStrGrmZdroje(ukazZdr);
    dialog->setWindowTitle(titulek);
    dialog->FileListBox1->SetMask(maska);
    dialog->ButAlias->setVisible(ukazAlias);
    // An empty start gives an empty path, which SetDirectory rejects.
    const QString start = pocatek.isEmpty() ? QString() : lhp::NativePath(pocatek);
    if (!dialog->DirectoryListBox1->SetDirectory(start))
        dialog->DirectoryListBox1->SetDirectory(lhp::NativePath(QStringLiteral("C:\\")));
    dialog->ButNovAdr->setVisible(ukazNovAdr);
    // exec blocks until the dialog closes. The unique_ptr then destroys the dialog, which also
    // frees its set.
    dialog->exec();
    // Cancel is checked first, then alias, and only then the kind of result asked for.
    if (!dialog->vybrano)
        vysledek = lhp::kNicSeNevybralo;
    else if (dialog->vybranAlias)
        vysledek = lhp::kAliasZdroje;
    else if (druh == Vysledek::Soubor)
        vysledek = dialog->VybranySoubor();
    else
        vysledek = dialog->VybranyAdresar();
}

}  // namespace

void VyberAdresarZdroje(bool ukazNovAdr, const QString& pocatek, const QString& titulek, QString& vysledek,
                        TUkazstGrmZdr ukazZdr, bool ukazAlias, const QString& maska)
{
    Vyber(ukazNovAdr, pocatek, titulek, vysledek, ukazZdr, ukazAlias, maska, Vysledek::Adresar);
}

void VyberAdresarSDB(bool ukazNovAdr, const QString& pocatek, const QString& titulek, QString& vysledek,
                     TUkazstGrmZdr ukazZdr)
{
    // The same picker, with the alias button hidden and only "*.DB" files listed.
    VyberAdresarZdroje(ukazNovAdr, pocatek, titulek, vysledek, ukazZdr, false, QStringLiteral("*.DB"));
}

void VyberSouborZdroje(const QString& pocatek, const QString& titulek, const QString& maska, QString& vysledek,
                       TUkazstGrmZdr ukazZdr)
{
    // Set before the dialog is made, which reads the list by it.
    PouzivatSeznamZdroju = ukazZdr == ukazZdroje;
    Vyber(false, pocatek, titulek, vysledek, ukazZdr, false, maska, Vysledek::Soubor);
}

void VyberAdresar(const QString& pocatek, const QString& titulek, const QString& maska, QString& vysledek,
                  TUkazstGrmZdr ukazZdr)
{
    // Unlike VyberAdresarZdroje, this entry always hides the new-folder and alias buttons.
    Vyber(false, pocatek, titulek, vysledek, ukazZdr, false, maska, Vysledek::Adresar);
}
