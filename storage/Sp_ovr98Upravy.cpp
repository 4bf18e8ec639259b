// The layout upgrades of the DB98 plan tables: the steps of the layout
// history (Db98Upravy.h) run on the open tables, most of them by an
// "ALTER TABLE" on a working copy in the program folder that then replaces
// the table, and the operations of the data module that group them.
//
// A step's trigger is read from the open component: a closed table shows no
// columns, so its steps run and fail. A step that adds several columns adds
// only those still missing, so a store upgraded half-way by another program
// still opens. A step that fails after its working copy was made leaves the
// copy in the program folder and the table as it was.
#include "storage/Db98Upravy.h"
#include "storage/PodminkySQL.h"
#include "storage/Sp_ovr98.h"
#include "storage/Sp_vyhso.h"

#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

namespace {

namespace db = lhp::db98;

unsigned Vydani(const TOvr98& m)
{
    return (m.VerzeProPark ? db::VydaniPark : 0u) | (m.VerzeProSLPSmrkovin ? db::VydaniSLP : 0u)
         | (m.VerzeProVelan ? db::VydaniVelan : 0u) | (m.VerzeProSkalovec ? db::VydaniSkalovec : 0u);
}

// The components over a table file, the one whose columns are tested first.
std::vector<lhp::Dataset*> Komponenty(TOvr98& m, const QString& soubor)
{
    if (soubor.compare(QLatin1String("NAVRH.DB"), Qt::CaseInsensitive) == 0)
        return {m.TB_NAVRH, m.Tb_navrh1, m.TB_TEZOB, m.TB_ZAL, m.TB_Pror};
    for (const db::Komponenta& k : db::Komponenty())
        if (soubor.compare(QLatin1String(k.soubor), Qt::CaseInsensitive) == 0)
            return {m.Komponenta(QLatin1String(k.jmeno))};
    return {};
}

QString CestaTabulky(const TOvr98& m, const QString& soubor)
{
    return lhp::ResolveCase(m.AdresarTabulek() + QLatin1Char('/') + soubor);
}

void Spust(TOvr98& m, const QString& prikaz)
{
    std::unique_ptr<lhp::Dataset> q = lhp::NewQuery(m.DB_zr98.DatabaseName);
    q->SetName(QStringLiteral("Querydotaz"));
    q->SetSQL(prikaz);
    q->ExecSQL();
}

QString HlavaAlter(const QString& kopie)
{
    return QStringLiteral("ALTER TABLE ") + LiteralSQL(kopie);
}

// The column clauses "ADD <name> <type>", one a line, separated by commas.
QString Klauzule(const db::Tabulka& t, const QStringList& sloupce)
{
    QStringList radky;
    for (const QString& s : sloupce)
        radky << QStringLiteral("ADD ") + s + QLatin1Char(' ') + db::TypSloupceSql(t, s);
    return radky.join(QStringLiteral(",\n"));
}

// The components closed for a step and opened again afterwards (those that
// were open).
class Zavrene {
public:
    explicit Zavrene(std::vector<lhp::Dataset*> komponenty)
    {
        for (lhp::Dataset* t : komponenty)
            if (t && t->Active()) {
                otevrene_.push_back(t);
                t->Close();
            }
    }
    void Otevri()
    {
        for (lhp::Dataset* t : otevrene_)
            if (!t->Active())
                t->Open();
    }

private:
    std::vector<lhp::Dataset*> otevrene_;
};

// The columns of the step the table does not show yet.
QStringList Chybejici(lhp::Dataset* t, const QStringList& sloupce)
{
    QStringList out;
    for (const QString& s : sloupce)
        if (!t || !t->FindField(s))
            out << s;
    return out;
}

// The route "copy": the statement on the working copy, the copy put back.
// `poAlter` runs more statements on the same copy.
void NaKopii(TOvr98& m, const db::KrokUpravy& k, const QStringList& sloupce,
             const std::function<void(const QString&)>& poAlter = {})
{
    const db::Tabulka& t = *db::NajdiTabulku(QLatin1String(k.soubor));
    Zavrene zavrene(Komponenty(m, QLatin1String(k.soubor)));
    const QString tabulka = CestaTabulky(m, QLatin1String(k.soubor));
    const QString kopie = ZkopirujTabulkuDoAdresareProgramu(tabulka);
    Spust(m, HlavaAlter(kopie) + QLatin1Char('\n') + Klauzule(t, sloupce));
    if (poAlter)
        poAlter(kopie);
    VratTabulkuZAdresareProgramu(tabulka);
    zavrene.Otevri();
}

// The route "direct": the statement names the table in the data folder.
void Primo(TOvr98& m, const db::KrokUpravy& k, const QStringList& sloupce)
{
    const db::Tabulka& t = *db::NajdiTabulku(QLatin1String(k.soubor));
    Zavrene zavrene(Komponenty(m, QLatin1String(k.soubor)));
    const QString jmeno = QString::fromLatin1(k.soubor).section(QLatin1Char('.'), 0, 0);
    try {
        Spust(m, k.prikaz ? QString::fromLatin1(k.prikaz)
                          : QStringLiteral("ALTER TABLE ") + jmeno + QLatin1Char(' ') + Klauzule(t, sloupce));
    } catch (const Exception&) {
        zavrene.Otevri();
        throw;
    }
    zavrene.Otevri();
}

// Widening a text column to 70 characters: six statements on the working
// copy, each alone; the column becomes the table's last. Any failure leaves
// the table as it was and open, and shows nothing.
void Rozsir(TOvr98& m, const db::KrokUpravy& k)
{
    const QString sloupec = QLatin1String(k.spoustec);
    const QString pom = sloupec + QStringLiteral("_pom");
    Zavrene zavrene(Komponenty(m, QLatin1String(k.soubor)));
    try {
        const QString tabulka = CestaTabulky(m, QLatin1String(k.soubor));
        const QString kopie = ZkopirujTabulkuDoAdresareProgramu(tabulka);
        const QString alter = HlavaAlter(kopie);
        const QString update = QStringLiteral("UPDATE ") + LiteralSQL(kopie);
        for (const QString& p : {alter + QStringLiteral(" add ") + pom + QStringLiteral(" char(70)"),
                                 update + QStringLiteral(" SET ") + pom + QStringLiteral(" = ") + sloupec,
                                 alter + QStringLiteral(" drop column ") + sloupec,
                                 alter + QStringLiteral(" add column ") + sloupec + QStringLiteral(" char(70)"),
                                 update + QStringLiteral(" SET ") + sloupec + QStringLiteral(" = ") + pom,
                                 alter + QStringLiteral(" drop column ") + pom})
            Spust(m, p);
        VratTabulkuZAdresareProgramu(tabulka);
    } catch (const Exception&) {
        // The table stays as it was.
    }
    zavrene.Otevri();
}

// Step 6: the storey table cannot be made active. Returns the progress
// marker on a failure, "" when done.
QString KrokEtazNelzeOtevrit(TOvr98& m)
{
    QString znacka;
    try {
        m.TB_ETAZ->Close();
        const QString tabulka = CestaTabulky(m, QStringLiteral("ETAZ.DB"));
        const QString kopie = ZkopirujTabulkuDoAdresareProgramu(tabulka);
        znacka = QStringLiteral("BB3");
        QString prikaz = HlavaAlter(kopie);
        znacka = QStringLiteral("BB4");
        prikaz += QStringLiteral("\nADD PROC_HS INTEGER");
        znacka = QStringLiteral("BB5");
        Spust(m, prikaz);
        znacka = QStringLiteral("BB6");
        VratTabulkuZAdresareProgramu(tabulka);
        znacka = QStringLiteral("BB7");
        m.TB_ETAZ->Open();
        znacka = QStringLiteral("BB8");
    } catch (const Exception&) {
        return znacka;
    }
    return QString();
}

// Steps 11 and 12: two statements on one working copy, each marked. The
// second is left out when its column exists already.
QString KrokDvaPrikazy(TOvr98& m, const db::KrokUpravy& k)
{
    const db::Tabulka& t = *db::NajdiTabulku(QLatin1String(k.soubor));
    const QStringList sloupce = db::SloupceKroku(k);
    const bool druhy = !m.TB_ETAZ->FindField(sloupce.value(1));
    QString znacka;
    try {
        znacka = QStringLiteral("CC1");
        m.TB_ETAZ->Close();
        znacka = QStringLiteral("CC2");
        const QString tabulka = CestaTabulky(m, QStringLiteral("ETAZ.DB"));
        const QString kopie = ZkopirujTabulkuDoAdresareProgramu(tabulka);
        znacka = QStringLiteral("CC3");
        const QString hlava = HlavaAlter(kopie);
        const QString prvni = Klauzule(t, {sloupce.value(0)});
        znacka = QLatin1Char('"') + hlava + QLatin1Char(' ') + prvni + QStringLiteral("\" CC6");
        Spust(m, hlava + QLatin1Char('\n') + prvni);
        znacka = QStringLiteral("CC7");
        if (druhy) {
            znacka = QStringLiteral("CC8");
            QString prikaz = hlava;
            znacka = QStringLiteral("CC9");
            prikaz += QLatin1Char('\n') + Klauzule(t, {sloupce.value(1)});
            znacka = QStringLiteral("CC10");
            Spust(m, prikaz);
        }
        znacka = QStringLiteral("CC11");
        VratTabulkuZAdresareProgramu(tabulka);
        znacka = QStringLiteral("CC12");
        m.TB_ETAZ->Open();
        znacka = QStringLiteral("CC13");
    } catch (const Exception&) {
        return znacka;
    }
    return QString();
}

// Step 26: the other-land table cannot be opened.
void KrokJineNelzeOtevrit(TOvr98& m)
{
    const QString tabulka = CestaTabulky(m, QStringLiteral("JINE_POZ.DB"));
    QString kopie = ZkopirujTabulkuDoAdresareProgramu(tabulka);
    try {
        Spust(m, HlavaAlter(kopie) + QStringLiteral(" ADD Vyuziti CHAR(2)"));
        lhp::UI().ShowMessage(QString::fromUtf8("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Trevoka."));
    } catch (const Exception&) {
        // Ignored: the next try tells.
    }
    VratTabulkuZAdresareProgramu(tabulka);
    try {
        m.Tb_jine->Open();
        return;
    } catch (const Exception&) {
    }
    kopie = ZkopirujTabulkuDoAdresareProgramu(tabulka);
    Spust(m, HlavaAlter(kopie) + QStringLiteral(" ADD Kategorie CHAR(14)"));
    lhp::UI().ShowMessage(QString::fromUtf8("V tabulce jiné vyplňte kolonku Kategorie. Použijte program Trevoka."));
    VratTabulkuZAdresareProgramu(tabulka);
    m.Tb_jine->Open();
}

// One step of the table, its trigger already tested.
void Proved(TOvr98& m, const db::KrokUpravy& k)
{
    if (k.cesta == db::Cesta::Rozsireni) {
        Rozsir(m, k);
        return;
    }
    lhp::Dataset* hlavni = Komponenty(m, QLatin1String(k.soubor)).front();
    const QStringList sloupce = Chybejici(hlavni, db::SloupceKroku(k));
    if (sloupce.isEmpty())
        return;
    switch (k.cesta) {
    case db::Cesta::Primo:
        try {
            Primo(m, k, sloupce);
        } catch (const Exception&) {
            if (k.selhani != db::Selhani::Ignorovat)
                throw;
        }
        return;
    case db::Cesta::PrimoPakKopie:
        try {
            Primo(m, k, sloupce);
        } catch (const Exception&) {
            NaKopii(m, k, sloupce);
        }
        return;
    case db::Cesta::Kopie:
        try {
            NaKopii(m, k, sloupce);
        } catch (const Exception&) {
            if (k.selhani != db::Selhani::Ignorovat)
                throw;
        }
        return;
    case db::Cesta::Rozsireni:
    case db::Cesta::Zvlastni:
        break;
    }
    if (k.krok == 14) {
        // Every storey's STR_VRS from its EKOL_HOD, on the same copy; a
        // table without EKOL_HOD gets the column alone.
        const bool ekolHod = hlavni->FindField(QStringLiteral("EKOL_HOD")) != nullptr;
        NaKopii(m, k, sloupce, [&](const QString& kopie) {
            if (ekolHod)
                Spust(m, QStringLiteral("update ") + LiteralSQL(kopie) + QStringLiteral("\nset STR_VRS=EKOL_HOD"));
        });
    }
}

}  // namespace

QString SpustKrokUpravy(TOvr98& m, int cislo)
{
    const db::KrokUpravy* k = db::NajdiKrok(cislo);
    if (!k || (k->vydani != 0 && (Vydani(m) & k->vydani) == 0))
        return QString();
    // A later step of a group runs with the group's first.
    if (k->skupina != 0 && k->skupina != k->krok)
        return QString();
    switch (cislo) {
    case 6: return KrokEtazNelzeOtevrit(m);
    case 26: KrokJineNelzeOtevrit(m); return QString();
    case 50:
        if (!m.TB_ETAZ->FindField(QStringLiteral("PROC_HS")))
            m.doplnPROC_HSdoEtaze();
        return QString();
    default: break;
    }
    lhp::Dataset* hlavni = Komponenty(m, QLatin1String(k->soubor)).front();
    if (k->cesta == db::Cesta::Rozsireni) {
        // No such column at all raises here.
        if (hlavni->FieldByName(QLatin1String(k->spoustec)).Size() >= 70)
            return QString();
    } else if (hlavni->FindField(QLatin1String(k->spoustec))) {
        return QString();
    }
    if (cislo == 11 || cislo == 12)
        return KrokDvaPrikazy(m, *k);
    if (k->skupina == 0) {
        Proved(m, *k);
        return QString();
    }
    for (const db::KrokUpravy& clen : db::KrokyUprav()) {
        if (clen.skupina != k->krok)
            continue;
        Proved(m, clen);
        if (clen.krok == 73) {
            // The special statuses: created when missing, then opened.
            if (!QFileInfo(CestaTabulky(m, QStringLiteral("ZvlSt.DB"))).isFile())
                m.VytvorTbZvlStZdroj();
            if (!m.Tb_ZvlSt->Active())
                m.Tb_ZvlSt->Open();
        }
    }
    return QString();
}

namespace {

void Kroky(TOvr98& m, int od, int po)
{
    lhp::SetCurrentDir(lhp::ProgramFolder());
    for (int k = od; k <= po; ++k)
        SpustKrokUpravy(m, k);
}

}  // namespace

void TOvr98::PridejTBH() { Kroky(*this, 7, 10); }
void TOvr98::PridejPLTaOchrPrir() { Kroky(*this, 36, 49); }
void TOvr98::PridejPolozkyEtazeProBorovinu() { Kroky(*this, 51, 52); }
void TOvr98::PridejPolozkySkupinyProBorovinu() { Kroky(*this, 53, 58); }
void TOvr98::PridejBarvy() { Kroky(*this, 59, 75); }
void TOvr98::PridejStareOzn() { Kroky(*this, 76, 76); }
void TOvr98::PridejCIL_HS() { Kroky(*this, 77, 77); }
void TOvr98::pridejVelanKdyzNeni() { Kroky(*this, 78, 78); }
void TOvr98::pridejBorovinaPrirStan() { Kroky(*this, 79, 80); }

void TOvr98::doplnPROC_HSdoEtaze()
{
    // The storey row under way is found again afterwards and left in edit;
    // a bookmark does not outlive the table's closing, so the row is marked
    // by its ID.
    bool zalozka = false;
    int id = 0;
    if (TB_ETAZ->Active() && TB_DL->Active() && !TB_DL->IsEmpty()) {
        zalozka = true;
        id = TB_ETAZ->FieldByName(QStringLiteral("ID")).AsInteger();
    }
    const bool otevrena = TB_ETAZ->Active();
    TB_ETAZ->Close();
    const QString tabulka = CestaTabulky(*this, QStringLiteral("ETAZ.DB"));
    const QString kopie = ZkopirujTabulkuDoAdresareProgramu(tabulka);
    try {
        Spust(*this, HlavaAlter(kopie) + QStringLiteral(" ADD PROC_HS INTEGER "));
    } catch (const Exception&) {
        lhp::UI().ShowMessage(QString::fromUtf8("Do tabulky etaz nelze přidat kolonku PROC_HS."));
    }
    VratTabulkuZAdresareProgramu(tabulka);
    if (otevrena)
        TB_ETAZ->Open();
    if (zalozka) {
        for (TB_ETAZ->First(); !TB_ETAZ->Eof(); TB_ETAZ->Next())
            if (TB_ETAZ->FieldByName(QStringLiteral("ID")).AsInteger() == id)
                break;
        TB_ETAZ->Edit();
    }
}
