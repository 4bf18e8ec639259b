// The data module of the older plan layout: construction of its components,
// creation with its settings and databases, opening the plan tables with the
// three in-place upgrades, the proposal ranges, positioning by designations
// and by the DDE item's text, and the maintenance operations.
#include "storage/Sp_ovr.h"

#include "storage/RadkoveOperace.h"
#include "storage/Rid97Katalog.h"
#include "storage/TypyDelf.h"

#include "platform/DatabaseSession.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

qsizetype PosledniOddelovac(const QString& s)
{
    // Takes whichever separator style comes last; -1 when the text has neither.
    return std::max(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
}

// The text after the first "=", or the whole text without one.
QString ZaRovnitkem(const QString& s)
{
    // Example: "PATH=C:\qmz\data" gives "C:\qmz\data".
    return s.mid(s.indexOf(QLatin1Char('=')) + 1);
}

void Zprava(const QString& text)
{
    lhp::UI().ShowMessage(text);
}

}  // namespace

// Walks the view from its first row and stops on the first row that is not less than the key,
// comparing the listed columns in turn as a tuple: string columns by QString::compare, any other
// type as doubles. Example: rows (5,3), (5,7) with key (5,4) stop on (5,7); a row equal in every
// column also stops. When every row is less, it ends on the last row. Only as many columns as both
// lists have are compared.
void NajdiNejblizsi(lhp::Dataset& t, const QStringList& sloupce, const QVariantList& hodnoty)
{
    const auto mensi = [&]() {
        for (qsizetype i = 0; i < sloupce.size() && i < hodnoty.size(); ++i) {
            const lhp::Field& f = t.FieldByName(sloupce[i]);
            const QVariant& h = hodnoty[i];
            int c = 0;
            if (f.DataType() == lhp::FieldType::String) {
                c = f.AsString().compare(h.toString());
            } else {
                const double a = f.AsFloat(), b = h.toDouble();
                c = a < b ? -1 : a > b ? 1 : 0;
            }
            if (c != 0)
                return c < 0;
        }
        return false;
    };
    for (t.First(); !t.Eof(); t.Next())
        if (!mensi())
            return;
    t.Last();
}

TOvr::TOvr()
{
    namespace k = lhp::rid97;
    for (const k::Komponenta& c : k::Komponenty()) {
        // Each component is registered under its upper-cased name; plan_ keeps the plan components
        // so the destructor can unlink their masters.
        lhp::Dataset* t = NovaTabulka(QLatin1String(c.jmeno), QLatin1String(c.soubor), DB_zr.DatabaseName);
        t->SetIndexFieldNames(QLatin1String(c.indexPole));
        plan_.push_back(t);
    }
    // The password's tables; opened by the creation (KATEGPOR never).
    for (const k::Seznam& s : k::Ciselniky())
        NovaTabulka(QLatin1String(s.tabulka.komponenta), QLatin1String(s.tabulka.soubor),
                    s.phs ? DB_ph.DatabaseName : Db_cisel.DatabaseName);
    for (const lhp::db98::TabulkaSeznamu& s : k::TabulkyPHS())
        NovaTabulka(QLatin1String(s.komponenta), QLatin1String(s.soubor), DB_ph.DatabaseName);
    NovaTabulka(QStringLiteral("Tb_Klic"), QStringLiteral("KLIC.DB"), DB_zr.DatabaseName);

    // The member pointers are fetched only after every component exists; Komponenta answers null
    // for a name not made above.
    Tb_LHC = Komponenta(QStringLiteral("Tb_LHC"));
    TB_ODD = Komponenta(QStringLiteral("TB_ODD"));
    TB_DL = Komponenta(QStringLiteral("TB_DL"));
    TB_Porost = Komponenta(QStringLiteral("TB_Porost"));
    TB_SK = Komponenta(QStringLiteral("TB_SK"));
    TB_ETAZ = Komponenta(QStringLiteral("TB_ETAZ"));
    TB_DR = Komponenta(QStringLiteral("TB_DR"));
    TB_NAVRH = Komponenta(QStringLiteral("TB_NAVRH"));
    TB_TEZOB = Komponenta(QStringLiteral("TB_TEZOB"));
    TB_ZAL = Komponenta(QStringLiteral("TB_ZAL"));
    TB_Pror = Komponenta(QStringLiteral("TB_Pror"));
    Tb_navrh1 = Komponenta(QStringLiteral("Tb_navrh1"));
    Tb_Poskoz = Komponenta(QStringLiteral("Tb_Poskoz"));
    TB_POR_POZN = Komponenta(QStringLiteral("TB_POR_POZN"));
    TB_PREKRYV = Komponenta(QStringLiteral("TB_PREKRYV"));
    TB_PS_POZN = Komponenta(QStringLiteral("TB_PS_POZN"));
    Tb_BZL = Komponenta(QStringLiteral("Tb_BZL"));
    Tb_jine = Komponenta(QStringLiteral("Tb_jine"));
    Tb_ost = Komponenta(QStringLiteral("Tb_ost"));
    TB_ID = Komponenta(QStringLiteral("TB_ID"));

    DTZ_ODD.SetDataSet(TB_ODD);
    DTZ_DL.SetDataSet(TB_DL);
    DTZ_POROST.SetDataSet(TB_Porost);
    DTZ_SK.SetDataSet(TB_SK);
    DTZ_ETAZ.SetDataSet(TB_ETAZ);
    DTZ_DR.SetDataSet(TB_DR);
    dtz_NAVRH.SetDataSet(TB_NAVRH);
    dtz_TEZOB.SetDataSet(TB_TEZOB);
    DTZ_OrgUr1.SetDataSet(Komponenta(QStringLiteral("TB_OrgUr1")));
    DTZ_OrgUr2.SetDataSet(Komponenta(QStringLiteral("TB_OrgUr2")));

    // The links the form declares; the sub-compartment, stand and the
    // stand's and stand group's details are linked by the creation.
    for (const k::Komponenta& c : k::Komponenty()) {
        if (!c.master)
            continue;
        lhp::Dataset* t = Komponenta(QLatin1String(c.jmeno));
        // The child's index (VAZBA) is matched against the master's ID, so a child view shows only
        // the rows under the master's current row.
        t->SetMasterSource(Komponenta(QLatin1String(c.master)));
        t->SetMasterFields(QStringLiteral("ID"));
    }
    // These get their master field now; their master sources are set in OtevriTabulky.
    for (lhp::Dataset* t : {TB_DL, TB_Porost, TB_POR_POZN, TB_PREKRYV, TB_PS_POZN})
        t->SetMasterFields(QStringLiteral("ID"));
    // The form binds the table events of its data-entry rules.
    PripojPravidla();
}

TOvr::~TOvr()
{
    // Masters are unlinked before the map destroys the tables, so no table stays linked to a
    // master that is freed first.
    for (lhp::Dataset* t : plan_)
        t->SetMasterSource(nullptr);
    tabulky_.clear();
}

lhp::Dataset* TOvr::NovaTabulka(const QString& jmeno, const QString& soubor, const QString& databaze)
{
    // The map owns the table; a second table under the same name replaces and destroys the first.
    std::unique_ptr<lhp::Dataset> t = lhp::NewTable(soubor, databaze);
    t->SetName(jmeno);
    lhp::Dataset* p = t.get();
    tabulky_[jmeno.toUpper()] = std::move(t);
    return p;
}

lhp::Dataset* TOvr::Komponenta(const QString& jmeno) const
{
    // Upper-casing both here and in NovaTabulka makes lookups case-insensitive; an unknown name
    // gives null.
    const auto it = tabulky_.find(jmeno.toUpper());
    return it == tabulky_.end() ? nullptr : it->second.get();
}

QString TOvr::AdresarTabulek() const
{
    return lhp::NativePath(FAdresarDat);
}

QString TOvr::AdresarPHS() const
{
    return lhp::NativePath(FAdresarPHS);
}

void TOvr::FormCreate()
{
    // The databases must be connected before any table opens.
    NastavNastaveniADatabaze();
    OtevriTabulky();
}

void TOvr::NastavNastaveniADatabaze()
{
    // 1.
    lhp::IniFile qmv(lhp::ProgramFolder() + QStringLiteral("/qmv.ini"));
    const QString sekce = QStringLiteral("DATABASE");
    QString data = qmv.ReadString(sekce, QStringLiteral("DATA"), QStringLiteral("path=\\qmz\\data\\zdroj"));
    const QString manager = qmv.ReadString(sekce, QStringLiteral("MANAGER"), QStringLiteral("ANO"));
    // A set SlozkaJednotky overrides both the ini value and its default.
    if (!SlozkaJednotky.isEmpty())
        data = QStringLiteral("PATH=") + SlozkaJednotky;
    // 2.
    lhp::Session().AddPassword(QLatin1String(lhp::rid97::kHeslo));
    // 3. Asked whenever MANAGER asks for it.
    if (manager != QLatin1String("NE")) {
        lhp::SourcePickerRequest r;
        r.caption = QString::fromUtf8("Vyhledej adresář dat roda97.");
        // mid(5) strips the five-character "PATH=" prefix, e.g. "PATH=D:\x" becomes "D:\x".
        r.startFolder = data.mid(5);
        r.mask = QStringLiteral("*.DB");
        r.showKnownSources = true;
        const QString vysledek = lhp::UI().PickSource(r);
        // When nothing is picked, the end is requested but the method goes on and connects with
        // the unchanged path.
        if (vysledek == lhp::kNicSeNevybralo) {
            Zprava(QString::fromUtf8("Neuspěšné otevření souboru s údaji."));
            lhp::UI().RequestEnd();
        } else {
            data = QStringLiteral("PATH=") + vysledek;
            qmv.WriteString(sekce, QStringLiteral("DATA"), data);
        }
    }
    // 4.
    DB_zr.Params[0] = data;
    DB_zr.Connect();
    // 5.
    QString phs = data.left(PosledniOddelovac(data) + 1) + QStringLiteral("PHS");
    DB_ph.Params[0] = phs;
    DB_ph.Connect();
    // 6.
    FAdresarDat = ZaRovnitkem(data);
    FAdresarPHS = ZaRovnitkem(phs);
    // 7.
    if (!QFileInfo(lhp::NativePath(QStringLiteral("C:\\QMZ\\CISELNIK"))).isDir())
        Db_cisel.Params[0] = QStringLiteral("PATH=") + lhp::ProgramFolder() + QStringLiteral("/CISELNIK");
    // Db_cisel keeps its preset parameter when C:\QMZ\CISELNIK is a folder; otherwise it points at
    // CISELNIK under the program folder.
    Db_cisel.Connect();
}

void TOvr::OtevriTabulky()
{
    // 9.
    VytvorZaznamyPrehleduPHS();
    // 10.
    for (auto* h : {&TB_DRBON_AChangeProc, &TB_DRDR_ZAS_CELKChangeProc, &TB_DRPOCET_KMENUChangeProc,
                    &TB_DRVYCETNI_ZAKLADNAChangeProc, &TB_DRGEN_KLASChangeProc, &TB_DRPUVOD_DRChangeProc,
                    &TB_DRIMISEChangeProc, &TB_DRDR_ZAS_HAChangeProc, &TB_DRTloustkaChangeProc,
                    &TB_DRVyskaChangeProc, &TB_DRZastChangeProc, &TB_DRVyb_StrChangeProc, &TB_TEZOBDuvodChangeProc,
                    &TB_NAVRHN_ProcentoChangeProc, &TB_NAVRHN_ObjemHaChangeProc, &TB_NAVRHN_ObjemChangeProc,
                    &Tb_PoskozDruh_poskozeniChangeProc, &Tb_PoskozStupen_poskozeniChangeProc, &TB_SKPSK_PChangeProc,
                    &TB_ETAZZAKMChangeProc})
        *h = nullptr;
    // The change and after-insert handlers are cleared before any table opens, so opening and
    // positioning run none of them.
    TB_ZALAfterInsertProc = nullptr;
    TB_DRAfterInsertProc = nullptr;
    nastavSetrange1 = [](TOvr& m) { m.nastavSetrange(); };
    // 11.
    OtevriSoubory1();
    // TB_DL and TB_Porost are linked only after the first pass has opened them.
    TB_DL->SetMasterSource(TB_ODD);
    TB_Porost->SetMasterSource(TB_DL);
    // 12.
    OtevriOrgUr(QStringLiteral("TB_OrgUr1"), QString::fromUtf8("Zapiš čiselník správ( lesních závodů )."), DTZ_OrgUr1);
    OtevriOrgUr(QStringLiteral("TB_OrgUr2"), QString::fromUtf8("Zapiš čiselník revírů"), DTZ_OrgUr2);
    // 13. The code lists and management-set tables of this store are only
    // read: opened read-only, so that opening neither rewrites their files
    // nor needs their folders to be writable.
    for (const lhp::rid97::Seznam& s : lhp::rid97::Ciselniky()) {
        lhp::Dataset* t = Komponenta(QLatin1String(s.tabulka.komponenta));
        // Only a table not yet open is made read-only; one already open keeps its mode.
        if (!t->Active())
            t->SetReadOnly(true);
        t->Open();
    }
    // 14.
    for (lhp::Dataset* t : {TB_POR_POZN, TB_PREKRYV, TB_SK})
        t->SetMasterSource(TB_Porost);
    TB_PS_POZN->SetMasterSource(TB_SK);
    // Otevri skips active tables, so this pass opens only what the first pass left closed.
    OtevriSoubory1();
    // 15.
    for (auto [clen, zdroj] : {std::pair{&HL_NAVRH, &dtz_NAVRH}, std::pair{&HL_TezOB, &dtz_TEZOB}}) {
        *clen = std::make_unique<TKSekvenFind>();
        (*clen)->SetDataSource(zdroj);
        (*clen)->SetDataField(QStringLiteral("N_Zkratka_Dreviny"));
        (*clen)->SetFindStyle(FromTop);
    }
    // 16. The overview report belongs to a module named "OVR" only.
    if (Name == QLatin1String("OVR"))
        NactiPHSPom(AdresarPHS());
}

void TOvr::Otevri(lhp::Dataset* t)
{
    // An open table is left as it is, without the column check.
    if (t->Active())
        return;
    t->Open();
    // LHC.DB is never checked against the catalogue's columns.
    if (t == Tb_LHC)
        return;
    const lhp::rid97::Tabulka* k = lhp::rid97::NajdiTabulku(t->TableName());
    if (!k)
        return;
    for (const lhp::FieldDef& f : lhp::rid97::PoleTabulky(*k))
        if (!t->FindField(f.Name)) {
            // The table is closed before raising, so a retry after an ALTER TABLE opens it afresh;
            // OtevriSoubory1 relies on this.
            t->Close();
            throw EDatabaseError(t->Name() + QStringLiteral(": Pole '") + f.Name + QStringLiteral("' nenalezeno."));
        }
    PripojPravidlaPoli(t);
}

void TOvr::Prikaz(const QString& text)
{
    // A new query on the plan database for each statement, destroyed when the method returns.
    auto q = lhp::NewQuery(DB_zr.DatabaseName);
    q->SetName(QStringLiteral("Query2"));
    q->SQL().clear();
    q->SQL() << text;
    q->ExecSQL();
}

void TOvr::OtevriSoubory1()
{
    // Any failure here propagates; only the three tables below have an upgrade path.
    for (lhp::Dataset* t : {TB_SK, TB_ETAZ, TB_DR, TB_NAVRH, Tb_navrh1, TB_TEZOB, TB_ZAL, TB_Pror, Tb_Poskoz, Tb_LHC,
                            TB_ODD, TB_DL, TB_Porost, TB_POR_POZN, TB_PS_POZN, TB_PREKRYV})
        Otevri(t);
    // 1. Non-stocked land.
    try {
        Otevri(Tb_BZL);
    } catch (const Exception&) {
        Zprava(QString::fromUtf8("V tabulce bezlesí vyplňte kolonku Vyuziti. Použijte program Trevoka."));
        // If the column is still missing after the ALTER, the second Otevri raises out of this
        // method.
        Prikaz(QStringLiteral("ALTER TABLE BEZLESI  ADD Vyuziti CHAR(2)"));
        Otevri(Tb_BZL);
    }
    // 2. Other land: a column that is there already fails its statement
    // silently.
    try {
        Otevri(Tb_jine);
    } catch (const Exception&) {
        try {
            // The message is shown only when the ALTER succeeds; a failing one, e.g. for a column
            // already present, is swallowed.
            Prikaz(QStringLiteral("ALTER TABLE JINE_POZ ADD Vyuziti CHAR(2)"));
            Zprava(QString::fromUtf8("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Trevoka."));
        } catch (const Exception&) {
        }
        try {
            Otevri(Tb_jine);
        } catch (const Exception&) {
            // The first upgrade did not make the table open, so the Kategorie column is added; a
            // third failure propagates.
            Prikaz(QStringLiteral("ALTER TABLE JINE_POZ ADD Kategorie CHAR(14)"));
            Zprava(QString::fromUtf8("V tabulce jiné vyplňte kolonku Katgorie. Použijte program Trevoka."));
            Otevri(Tb_jine);
        }
    }
    // 3. Other areas.
    try {
        Otevri(Tb_ost);
    } catch (const Exception&) {
        Zprava(QString::fromUtf8("V tabulce ostatní vyplňte kolonku Vyuziti. Použijte program Trevoka."));
        Prikaz(QStringLiteral("ALTER TABLE OST_POZ  ADD Vyuziti CHAR(2)"));
        Otevri(Tb_ost);
    }
    Otevri(TB_ID);
}

void TOvr::OtevriOrgUr(const QString& komponenta, const QString& popisek, lhp::DataSource& zdroj)
{
    lhp::Dataset* d = Komponenta(komponenta);
    // A new table is shown in the table window: the label over a grid of
    // the data source's table.
    if (OtevriNeboZalozOrgUr(*d, AdresarPHS()))
        lhp::UI().EditTableRows(popisek, *zdroj.DataSet());
}

void TOvr::nastavSetrange()
{
    for (lhp::Dataset* t : {TB_Pror, TB_TEZOB, TB_NAVRH, TB_ZAL})
        NastavRozsahNavrhu(t);
}

void TOvr::NastavRozsahNavrhu(lhp::Dataset* t)
{
    const lhp::rid97::Komponenta* k = lhp::rid97::NajdiKomponentu(t->Name());
    // Inactive views and views without a kind range, such as Tb_navrh1, are left alone.
    if (!t->Active() || !k || k->druhOd < 0)
        return;
    // With TB_ETAZ closed the range is built on storey 0.
    const int vazba = TB_ETAZ->Active() ? TB_ETAZ->FieldByName(QStringLiteral("ID")).AsInteger() : 0;
    // Example: TB_ZAL under storey 42 gets (42,0,0) to (42,7,kMaxIdNavrhu) on its index
    // Vazba;N_Druh_vykonu;ID.
    t->SetRange({vazba, k->druhOd, 0}, {vazba, k->druhDo, lhp::db98::kMaxIdNavrhu});
}

namespace {

QVariant IdRadku(lhp::Dataset* t)
{
    // Read as a float so NajdiNejblizsi compares it numerically with the VAZBA column.
    return t->FieldByName(QStringLiteral("ID")).AsFloat();
}

}  // namespace

void TOvr::NastavPorost(int odd, const QString& dil, const QString& por)
{
    // Each level is searched under the row the level above has just been set on, so the order must
    // stay top-down.
    NajdiNejblizsi(*TB_ODD, {QStringLiteral("VAZBA"), QStringLiteral("ODD")}, {IdRadku(Tb_LHC), odd});
    NajdiNejblizsi(*TB_DL, {QStringLiteral("VAZBA"), QStringLiteral("DIL")}, {IdRadku(TB_ODD), dil});
    NajdiNejblizsi(*TB_Porost, {QStringLiteral("VAZBA"), QStringLiteral("POR")}, {IdRadku(TB_DL), por});
}

void TOvr::DdeClientItem1Change(const QString& t)
{
    const QChar uvozovka = QLatin1Char('"');
    // The position just after `klic` and its double quote; -1 when absent.
    const auto za = [&](const char* klic) {
        const QString k = QLatin1String(klic) + uvozovka;
        const qsizetype i = t.indexOf(k);
        // Example: for "dilec=" in `dilec="A"` this is the position of A.
        return i < 0 ? qsizetype(-1) : i + k.size();
    };
    // 1.
    Zprava(t);
    // 2.
    qsizetype i = za("Oddeleni=");
    if (i < 0)
        return;
    QString cislice;
    // Only digits among the four characters after the quote count, e.g. `Oddeleni="12"x` gives
    // "12"; none gives 0.
    for (const QChar c : t.mid(i, 4))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cislice += c;
    Zprava(QStringLiteral("Odd je ") + cislice);
    // 3.
    if (TB_ODD->Active())
        NajdiNejblizsi(*TB_ODD, {QStringLiteral("VAZBA"), QStringLiteral("ODD")},
                       {IdRadku(Tb_LHC), cislice.isEmpty() ? 0 : cislice.toInt()});
    // 4.
    i = za("dilec=");
    // Each later key is looked for only when every earlier one was present.
    if (i < 0)
        return;
    // The sub-compartment and the stand are one character each.
    const QString dil = t.mid(i, 1);
    Zprava(QStringLiteral("dil je ") + dil);
    if (TB_DL->Active())
        NajdiNejblizsi(*TB_DL, {QStringLiteral("VAZBA"), QStringLiteral("DIL")}, {IdRadku(TB_ODD), dil});
    // 5.
    i = za("porost:=");
    if (i < 0)
        return;
    const QString por = t.mid(i, 1);
    Zprava(QStringLiteral("por je ") + por);
    if (TB_Porost->Active())
        NajdiNejblizsi(*TB_Porost, {QStringLiteral("VAZBA"), QStringLiteral("POR")}, {IdRadku(TB_DL), por});
    // 6.
    i = za("skupina=");
    if (i < 0)
        return;
    const qsizetype konec = t.indexOf(uvozovka, i);
    // The group runs to the next quote, or to the end of the text when there is none.
    const QString psk = t.mid(i, konec < 0 ? -1 : konec - i);
    Zprava(QStringLiteral("sk je @") + psk + QStringLiteral("@"));
    if (TB_SK->Active())
        NajdiNejblizsi(*TB_SK, {QStringLiteral("VAZBA"), QStringLiteral("PSK")}, {IdRadku(TB_Porost), psk});
}

void TOvr::zavriCiselniky()
{
    for (const lhp::rid97::Seznam& s : lhp::rid97::Ciselniky())
        Komponenta(QLatin1String(s.tabulka.komponenta))->Close();
}

void TOvr::PredelejReadOnlyTabulek()
{
    // Covers every component, the plan tables included; a table is reopened only if it was open
    // before.
    for (const auto& [jmeno, t] : tabulky_) {
        const bool otevrena = t->Active();
        if (otevrena)
            t->Close();
        t->SetReadOnly(true);
        if (otevrena)
            t->Open();
    }
}

// ---- deleting ----

void TOvr::VyprazdniPohled(lhp::Dataset* t)
{
    lhp::radky::SmazVsechnyRadky(*t);
    // The deletions go to disk at once; the other views of NAVRH.DB hold
    // rows of their own and read the file again, so that none of them
    // writes the deleted rows back.
    t->FlushBuffers();
    // Only views of NAVRH.DB make the others reopen.
    const std::array navrhy{TB_NAVRH, Tb_navrh1, TB_TEZOB, TB_ZAL, TB_Pror};
    if (std::find(navrhy.begin(), navrhy.end(), t) == navrhy.end())
        return;
    for (lhp::Dataset* jiny : navrhy) {
        if (jiny == t || !jiny->Active())
            continue;
        jiny->Close();
        jiny->Open();
        // Reopening is followed by this call so each proposal view gets its storey and kind range
        // again.
        NastavRozsahNavrhu(jiny);
    }
}

void TOvr::SmazVse()
{
    Otevri(TB_ODD);
    // A pending edit is posted before the deleting loop starts.
    lhp::radky::PostujKdyzEdituje(*TB_ODD);
    // Always deletes the last row, repeated until the view is empty; SmazOddeleni deletes its
    // children first and then that row.
    for (TB_ODD->Last(); !TB_ODD->IsEmpty(); TB_ODD->Last())
        SmazOddeleni();
}

void TOvr::SmazOddeleni()
{
    Otevri(TB_DL);
    lhp::radky::PostujKdyzEdituje(*TB_DL);
    // TB_DL is linked to TB_ODD, so it shows and deletes only the current compartment's
    // sub-compartments.
    for (TB_DL->Last(); !TB_DL->IsEmpty(); TB_DL->Last())
        SmazDilec();
    // Tb_jine and Tb_ost hang on TB_ODD, so only the current compartment's rows are emptied.
    VyprazdniPohled(Tb_jine);
    VyprazdniPohled(Tb_ost);
    TB_ODD->Delete();
    TB_ODD->FlushBuffers();
}

void TOvr::SmazDilec()
{
    Otevri(TB_Porost);
    lhp::radky::PostujKdyzEdituje(*TB_Porost);
    for (TB_Porost->Last(); !TB_Porost->IsEmpty(); TB_Porost->Last())
        SmazPorost();
    TB_DL->Delete();
    TB_DL->FlushBuffers();
}

void TOvr::SmazPorost()
{
    Otevri(TB_SK);
    lhp::radky::PostujKdyzEdituje(*TB_SK);
    for (TB_SK->Last(); !TB_SK->IsEmpty(); TB_SK->Last())
        SmazSkupinu();
    VyprazdniPohled(Tb_BZL);
    VyprazdniPohled(TB_POR_POZN);
    TB_Porost->Delete();
    TB_Porost->FlushBuffers();
}

void TOvr::SmazSkupinu()
{
    Otevri(TB_ETAZ);
    // The child views hang on the current storey, so each pass deletes that storey's proposals and
    // species before the storey rows go.
    for (TB_ETAZ->First(); !TB_ETAZ->Eof(); TB_ETAZ->Next()) {
        SmazTV();
        SmazTO();
        SmazPror();
        SmazZal();
        SmazDrevinu();
    }
    VyprazdniPohled(TB_ETAZ);
    VyprazdniPohled(TB_PS_POZN);
    TB_SK->Delete();
    TB_SK->FlushBuffers();
}

void TOvr::SmazTV()
{
    // The range is set again first because the current storey changes between calls.
    nastavSetrange();
    VyprazdniPohled(TB_NAVRH);
}

void TOvr::SmazTO()
{
    nastavSetrange();
    VyprazdniPohled(TB_TEZOB);
}

void TOvr::SmazPror()
{
    nastavSetrange();
    VyprazdniPohled(TB_Pror);
}

void TOvr::SmazZal()
{
    nastavSetrange();
    VyprazdniPohled(TB_ZAL);
}

void TOvr::SmazDrevinu()
{
    Otevri(TB_DR);
    // Tb_Poskoz hangs on TB_DR, so each pass empties the current species' damage rows.
    for (TB_DR->First(); !TB_DR->Eof(); TB_DR->Next())
        SmazPoskoz();
    VyprazdniPohled(TB_DR);
}

void TOvr::SmazPoskoz()
{
    VyprazdniPohled(Tb_Poskoz);
}

// ---- appending ----

void TOvr::PridejRadek(lhp::Dataset* t, lhp::Dataset* rodic, const char* citac)
{
    // IDs come from TB_ID, and the rows are written to disk at once.
    lhp::radky::PridejRadek(*t, *rodic, {TB_ID, true}, citac);
}

void TOvr::PridejRadekOdd() { PridejRadek(TB_ODD, Tb_LHC, "ODDELENI"); }
void TOvr::PridejRadekDil() { PridejRadek(TB_DL, TB_ODD, "DILEC"); }
void TOvr::PridejRadekPor() { PridejRadek(TB_Porost, TB_DL, "POROST"); }
void TOvr::PridejRadekPS() { PridejRadek(TB_SK, TB_Porost, "PS"); }
void TOvr::PridejRadekPOR_POZN() { PridejRadek(TB_POR_POZN, TB_Porost, "POR_POZN"); }
void TOvr::PridejRadekPS_POZN() { PridejRadek(TB_PS_POZN, TB_SK, "PS_POZN"); }
void TOvr::PridejRadekEtaz() { PridejRadek(TB_ETAZ, TB_SK, "ETAZ"); }
void TOvr::PridejRadekDrev() { PridejRadek(TB_DR, TB_ETAZ, "DREVINA"); }
// Tb_navrh1 has no kind range, so the new proposal row is not limited to any kind.
void TOvr::PridejNavrh() { PridejRadek(Tb_navrh1, TB_ETAZ, "NAVRH"); }
void TOvr::PridejRadekPrekryv() { PridejRadek(TB_PREKRYV, TB_Porost, "PREKRYV"); }
// A damage row gets no ID; it is found by its kind instead.
void TOvr::PridejRadekPosk() { PridejRadek(Tb_Poskoz, TB_DR, nullptr); }
void TOvr::PridejRadekJinyPozemek() { PridejRadek(Tb_jine, TB_ODD, "JINE_POZ"); }
void TOvr::PridejRadekOstatni() { PridejRadek(Tb_ost, TB_ODD, "OST_POZ"); }
void TOvr::PridejRadekBezlesi() { PridejRadek(Tb_BZL, TB_Porost, "BEZLESI"); }
