// The DB98 data module: creation, the settings it reads, the code lists and
// management-set tables, the maintenance operations and the required
// soil-improving species table. Opening the plan tables is in
// Sp_ovr98Otevreni.cpp.
#include "storage/Sp_ovr98.h"

#include "storage/Db98Katalog.h"
#include "storage/TypyDelf.h"
#include "storage/UDtb_LesSloupce.h"

#include "forest_base/MzdRegulation.h"
#include "framework/TextRoutines.h"
#include "model/ModelSession.h"
#include "platform/DatabaseSession.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

bool AdresarDatUrcen = false;

namespace {

const QString kHesloPlanu = QStringLiteral("8KQ7W19");
const QString kHesloCiselniku = QStringLiteral("qv");

// A Boolean of "phs.ini": upper-cased, every blank removed, true for "ANO".
bool PhsAno(const lhp::IniFile& ini, const QString& klic, const QString& vychozi)
{
    return OdstranMezery(ini.ReadString(QStringLiteral("ObecneParametry"), klic, vychozi)).toUpper()
           == QLatin1String("ANO");
}

// The last separator of a folder text in either form.
qsizetype PosledniOddelovac(const QString& s)
{
    return std::max(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
}

QString Klic(const QString& jmeno)
{
    return jmeno.toUpper();
}

// The management-set folder "PHS" beside the data folder of a DATA value
// ("PATH=<folder>"): the folder cut after its last separator.
QString SlozkaPHS(const QString& data)
{
    const QString slozka = lhp::NativePath(data.mid(data.indexOf(QLatin1Char('=')) + 1));
    return lhp::ResolveCase(slozka.left(slozka.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("PHS"));
}

void NactiPhsIni(const QString& slozkaPHS, const TNastaveniModulu& m)
{
    const lhp::IniFile ini(lhp::ResolveCase(slozkaPHS + QStringLiteral("/phs.ini")));
    const QString chyb = QStringLiteral("CHYB");
    m.VerzeProPark = PhsAno(ini, QStringLiteral("VerzeProNarodniPark"), chyb);
    m.VerzeProSLPSmrkovin = PhsAno(ini, QStringLiteral("VerzeProSLPSmrkovin"), chyb);
    m.VerzeProVelan = PhsAno(ini, QStringLiteral("VerzeProVELAN"), chyb);
    m.VerzeProSkalovec = PhsAno(ini, QStringLiteral("VerzeProSkalovec"), chyb);
    lhp::ModelSessionState& s = lhp::ModelSession();
    s.RezimKatastru = ini.ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("Katastr6mist9Mist"),
                                     QStringLiteral("dleDat"));
    s.DleBrambusaATolinkaUpozadovaniSmrku = PhsAno(ini, QStringLiteral("DleBrambusaATolinkaUpozadovaniSmrku"), chyb);
    s.OdvozTezbyZHS = PhsAno(ini, QStringLiteral("ODVOZ_TEZzHS"), chyb);
    s.VMzdNeexportovatMezeruJakoNulu =
        PhsAno(ini, QStringLiteral("VMzdNeexportovatMezeruJakoNuluAniKdyzMZDMusiByt"), chyb);
    const QString zpusob = ini.ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("ZpusobVyplneniPovinnehoMZD"),
                                          QStringLiteral("dlePelunky2011"));
    m.ZpusobVyplneniPovinnehoMZD = zpusob == QLatin1String("dleMervany")       ? dleMervany
                                 : zpusob == QLatin1String("dlePelunky2011") ? dlePelunky2011
                                                                             : normalne;
    s.ProbirkyZTabulky = PhsAno(ini, QStringLiteral("probirky_Z_Tabulky"), chyb);
    s.ZasetrovatHodnotnePrimesy = PhsAno(ini, QStringLiteral("ZasetrovatHodnotnePrimesy"), chyb);
    s.PocitatHSdleKolvinPostaru = PhsAno(ini, QStringLiteral("PocitatHSdleKolvinPostaru"), QStringLiteral("ANO"));
    s.TriditKategoriePredHSdleKolvin = PhsAno(ini, QStringLiteral("triditKategoriePredHSdleKOLVIN"), QStringLiteral("NE"));
    s.DoplnovatKtgZvlOchrZeSamostTabulek =
        PhsAno(ini, QStringLiteral("DoplnovatKtgZvlOchrZeSamostTabulek"), QStringLiteral("ANO"));
    s.CelOddZahrn = PhsAno(ini, QStringLiteral("CelOddZahrn"), QStringLiteral("NE"));
    s.CiselnikZvlStBezOchrPrir = PhsAno(ini, QStringLiteral("CiselnikZvlStBezOchrPrir"), QStringLiteral("ANO"));
}

}  // namespace

QString spolecnesSP_Ovr98(const TNastaveniModulu& m, const QString& slozkaJednotky)
{
    // Where the data lie.
    lhp::IniFile qmv(lhp::ProgramFolder() + QStringLiteral("/qmv.ini"));
    const QString sekce = QStringLiteral("DATABASE");
    QString data = qmv.ReadString(sekce, QStringLiteral("DATA"), QStringLiteral("path=\\qmz\\data\\zdroj"));
    QString manager = qmv.ReadString(sekce, QStringLiteral("MANAGER"), QStringLiteral("ANO"));
    if (!slozkaJednotky.isEmpty())
        data = QStringLiteral("PATH=") + slozkaJednotky;
    // Ask for the data folder unless it is settled.
    if (manager != QLatin1String("NE") && !AdresarDatUrcen && slozkaJednotky.isEmpty()) {
        lhp::SourcePickerRequest r;
        r.caption = QString::fromUtf8("Vyhledej adresář dat roda.");
        r.startFolder = data.mid(5);
        r.mask = QStringLiteral("*.DB");
        r.showKnownSources = true;
        const QString vysledek = lhp::UI().PickSource(r);
        if (vysledek == lhp::kNicSeNevybralo) {
            lhp::UI().ShowMessage(QString::fromUtf8("Neúspěšné otevření souboru s údaji."));
            lhp::UI().RequestEnd();
        } else {
            data = QStringLiteral("PATH=") + vysledek;
            qmv.WriteString(sekce, QStringLiteral("DATA"), data);
            manager = qmv.ReadString(sekce, QStringLiteral("MANAGER"), QStringLiteral("ANO"));
        }
    }
    // The settings of the management-set folder beside the data folder.
    NactiPhsIni(SlozkaPHS(data), m);
    return data;
}

void NactiRadekMZD(lhp::Dataset& t, strlt_MZD& r)
{
    r.oHS = t.FieldByName(QStringLiteral("oHS")).AsInteger();
    QString lt = OdstranMezery(t.FieldByName(QStringLiteral("LT")).AsString()).toUpper();
    if (!lt.isEmpty() && !lt.endsWith(QLatin1Char(',')))
        lt += QLatin1Char(',');
    r.LT = lt;
    r.hdr = t.FieldByName(QStringLiteral("hDR")).AsString();
    r.p = t.FieldByName(QStringLiteral("p")).AsInteger();
    QString dr = OdstranMezery(t.FieldByName(QStringLiteral("DR")).AsString()).toUpper();
    if (!dr.isEmpty()) {
        if (!dr.endsWith(QLatin1Char(',')))
            dr += QLatin1Char(',');
        if (!dr.startsWith(QLatin1Char(',')))
            dr.prepend(QLatin1Char(','));
    }
    r.Dr = dr;
}

TOvr98Upravy& UpravyDB98()
{
    static TOvr98Upravy upravy;
    return upravy;
}

void TDatabaze98::Connect()
{
    const QString p = Params.value(0);
    lhp::Session().SetDatabaseFolder(DatabaseName, lhp::NativePath(p.mid(p.indexOf(QLatin1Char('=')) + 1)));
}

TOvr98::TOvr98()
{
    for (const lhp::db98::Komponenta& k : lhp::db98::Komponenty()) {
        lhp::Dataset* t = NovaTabulka(QLatin1String(k.jmeno), QLatin1String(k.soubor), DB_zr98.DatabaseName);
        t->SetIndexFieldNames(QLatin1String(k.indexPole));
        plan_.push_back(t);
    }
    // Tables the creation does not open; the code-list holder takes them as
    // they are.
    NovaTabulka(QStringLiteral("TB_porKTG1"), QStringLiteral("KATEGPOR.DB"), DB_ph98.DatabaseName);
    NovaTabulka(QStringLiteral("Tb_porZvlSt"), QStringLiteral("ZvlStPOR.DB"), DB_ph98.DatabaseName);
    NovaTabulka(QStringLiteral("Tb_probir"), QStringLiteral("Probir.DB"), DB_ph98.DatabaseName);
    // The program folder's forest-type list is only looked up: whoever opens
    // it opens it read-only.
    NovaTabulka(QStringLiteral("Tb_PLT_LT"), QStringLiteral("PLT_LT.DB"), Db_cisel98.DatabaseName)->SetReadOnly(true);
    TB_LHC = Komponenta(QStringLiteral("TB_LHC"));
    TB_ODD = Komponenta(QStringLiteral("TB_ODD"));
    TB_DL = Komponenta(QStringLiteral("TB_DL"));
    TB_Porost = Komponenta(QStringLiteral("TB_Porost"));
    TB_SK = Komponenta(QStringLiteral("TB_SK"));
    TB_ETAZ = Komponenta(QStringLiteral("TB_ETAZ"));
    TB_DR = Komponenta(QStringLiteral("TB_DR"));
    Tb_Poskoz = Komponenta(QStringLiteral("Tb_Poskoz"));
    TB_TEZOB = Komponenta(QStringLiteral("TB_TEZOB"));
    TB_NAVRH = Komponenta(QStringLiteral("TB_NAVRH"));
    TB_Pror = Komponenta(QStringLiteral("TB_Pror"));
    TB_ZAL = Komponenta(QStringLiteral("TB_ZAL"));
    Tb_navrh1 = Komponenta(QStringLiteral("Tb_navrh1"));
    TB_POR_POZN = Komponenta(QStringLiteral("TB_POR_POZN"));
    TB_PREKRYV1 = Komponenta(QStringLiteral("TB_PREKRYV1"));
    Tb_ZvlSt = Komponenta(QStringLiteral("Tb_ZvlSt"));
    Tb_BZL = Komponenta(QStringLiteral("Tb_BZL"));
    Tb_jine = Komponenta(QStringLiteral("Tb_jine"));
    Tb_OST = Komponenta(QStringLiteral("Tb_OST"));
    TB_PS_POZN = Komponenta(QStringLiteral("TB_PS_POZN"));
    TB_ID = Komponenta(QStringLiteral("TB_ID"));

    DTZ_ODD.SetDataSet(TB_ODD);
    DTZ_DL.SetDataSet(TB_DL);
    DTZ_POROST.SetDataSet(TB_Porost);
    DTZ_SK.SetDataSet(TB_SK);
    DTZ_ETAZ.SetDataSet(TB_ETAZ);
    DTZ_DR.SetDataSet(TB_DR);
    dtz_NAVRH.SetDataSet(TB_NAVRH);
    dtz_TEZOB.SetDataSet(TB_TEZOB);
    DS_BZL.SetDataSet(Tb_BZL);
    DS_ost.SetDataSet(Tb_OST);
    DS_Jine.SetDataSet(Tb_jine);
    DTZ_PREKRYV.SetDataSet(TB_PREKRYV1);
    DTZ_ZvlSt.SetDataSet(Tb_ZvlSt);
    DTZ_POSKOZ.SetDataSet(Tb_Poskoz);

    // The links the form declares; TB_DL, TB_Porost and the stand's and
    // stand group's details are linked again by the creation.
    for (const lhp::db98::Komponenta& k : lhp::db98::Komponenty()) {
        if (!k.master)
            continue;
        lhp::Dataset* t = Komponenta(QLatin1String(k.jmeno));
        t->SetMasterSource(Komponenta(QLatin1String(k.master)));
        t->SetMasterFields(QStringLiteral("ID"));
    }
}

TOvr98::~TOvr98()
{
    // Details go before their masters (the plan components were made in
    // opening order, masters of the stand levels after their details).
    for (lhp::Dataset* t : plan_)
        t->SetMasterSource(nullptr);
    tabulky_.clear();
}

lhp::Dataset* TOvr98::NovaTabulka(const QString& jmeno, const QString& soubor, const QString& databaze)
{
    std::unique_ptr<lhp::Dataset> t = lhp::NewTable(soubor, databaze);
    t->SetName(jmeno);
    lhp::Dataset* p = t.get();
    tabulky_[Klic(jmeno)] = std::move(t);
    return p;
}

lhp::Dataset* TOvr98::Komponenta(const QString& jmeno) const
{
    const auto it = tabulky_.find(Klic(jmeno));
    return it == tabulky_.end() ? nullptr : it->second.get();
}

QString TOvr98::AdresarTabulek() const
{
    const QString p = DB_zr98.Params.value(0);
    return lhp::NativePath(p.mid(p.indexOf(QLatin1Char('=')) + 1));
}

QString TOvr98::AdresarPHS() const
{
    const QString data = AdresarTabulek();
    return data.left(data.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("PHS");
}

void TOvr98::FormCreate()
{
    // The management-set overview's records, new with every module.
    VytvorZaznamyPrehleduPHS();
    NastavNastaveniADatabaze();
    OtevriTabulky();
}

void TOvr98::NastavNastaveniADatabaze()
{
    FChybaOtevreni.clear();
    // 1. The plan tables' password, removed and added again.
    lhp::Session().RemovePassword(kHesloPlanu);
    lhp::Session().AddPassword(kHesloPlanu);
    nutnoNacitatData2010aStarsi = false;
    MoznoNacitatData2010aStarsi = true;

    // 3.
    lhp::Session().AddPassword(kHesloCiselniku);
    // 2, 4, 7, 8. Where the data lie and the settings of "phs.ini".
    const QString data = spolecnesSP_Ovr98({VerzeProPark, VerzeProSLPSmrkovin, VerzeProVelan, VerzeProSkalovec,
                                            ZpusobVyplneniPovinnehoMZD},
                                           SlozkaJednotky);
    // 5, 6. The plan database and the management-set database beside it.
    DB_zr98.Params[0] = data;
    DB_zr98.Connect();
    DB_ph98.Params[0] = data.left(PosledniOddelovac(data) + 1) + QStringLiteral("PHS");
    DB_ph98.Connect();
    // 9. The code list without nature protection exists or is not used.
    const QString bezOchrany = lhp::ResolveCase(lhp::ProgramFolder() + QStringLiteral("/CISELNIK/")
                                                + QLatin1String(lhp::db98::kZvlStBezOchrany.soubor));
    if (!QFileInfo(bezOchrany).isFile())
        lhp::ModelSession().CiselnikZvlStBezOchrPrir = false;
    // 10.
    NactiMelDRVyhlDBKdyzJe(AdresarPHS());
    // 12. The code-list database.
    Db_cisel98.Params[0] = QStringLiteral("PATH=") + lhp::ProgramFolder() + QStringLiteral("/CISELNIK");
    Db_cisel98.Connect();
}

void TOvr98::OtevriTabulky()
{
    // 13. The data-entry rules of the plan components.
    nastavSetrange1 = [](TOvr98& m) { m.nastavSetrange(); };
    PripojPravidla();
    // 14.
    lhp::SetCurrentDir(lhp::ProgramFolder());
    TB_DL->SetMasterSource(TB_ODD);
    TB_Porost->SetMasterSource(TB_DL);
    // 15. Organisation levels: created and offered for typing in when missing.
    OtevriOrgUr(QStringLiteral("TB_OrgUr1"), QString::fromUtf8("Zapiš čiselník správ( lesních závodů )."));
    OtevriOrgUr(QStringLiteral("TB_OrgUr2"), QString::fromUtf8("Zapiš čiselník revírů"));
    OtevriOrgUr(QStringLiteral("Tb_OrgUr3"), QString());
    // 16. Code lists; the cadastral group may be missing.
    for (int i = 0; i < lhp::db98::kSkupinaKatastru; ++i)
        OtevriCiselnik(i);
    try {
        for (int i = lhp::db98::kSkupinaKatastru; i < lhp::db98::kPoKatastrech; ++i)
            OtevriCiselnik(i);
    } catch (const Exception&) {
        // The rest of the group stays closed.
    }
    // 17. Owners and cadastral areas.
    OtevriPHS(QStringLiteral("TB_Majetky"), false);
    OtevriPHS(QStringLiteral("TB_KATAStry"), false);
    PridejSloupecKdyzChybi(Komponenta(QStringLiteral("TB_KATAStry")), QStringLiteral("ORP"),
                           QStringLiteral("ALTER TABLE KATASTRY ADD ORP INTEGER"), true);
    // 18. Forest managers.
    try {
        OtevriPHS(QStringLiteral("TB_OLH"), false);
    } catch (const Exception&) {
        lhp::UI().ShowMessage(QStringLiteral("Nelze otevřít tabulku OLH"));
    }
    // 19. Management sets.
    OtevriPHS(QStringLiteral("TB_HS"), false);
    lhp::Dataset* hs = Komponenta(QStringLiteral("TB_HS"));
    PridejSloupecKdyzChybi(hs, QStringLiteral("ODVOZ_TEZ"), QStringLiteral("ALTER TABLE TAB_HS ADD ODVOZ_TEZ CHAR(1)"),
                           false);
    PridejSloupecKdyzChybi(hs, QStringLiteral("SEST_DTO"), QStringLiteral("ALTER TABLE TAB_HS ADD SEST_DTO CHAR(2)"),
                           true);
    // 20. Contractually protected areas and the per-stand protection tables.
    for (const char* k : {"Tb_cisSchu", "Tb_PorPO", "Tb_PorPP", "Tb_PorPR", "Tb_PorNPR", "Tb_PorNPP", "Tb_PorEVL",
                          "Tb_PorSCHU", "Tb_PorCHKO", "Tb_PorNP", "Tb_PorZvl", "TB_PorKtg"})
        OtevriPHS(QLatin1String(k), true);
    // 21.
    for (int i = lhp::db98::kPoKatastrech; i < int(lhp::db98::Ciselniky().size()); ++i)
        OtevriCiselnik(i);
    // 22. The stand's and stand group's details, then the plan tables.
    for (lhp::Dataset* t : {TB_POR_POZN, TB_PREKRYV1, Tb_ZvlSt, TB_SK})
        t->SetMasterSource(TB_Porost);
    TB_PS_POZN->SetMasterSource(TB_SK);
    OtevriSoubory1();
    // 23.
    VytvorSearch();
    // 24.
    ZavriSoubory1();
    OtevriSoubory1();
}

void TOvr98::OtevriCiselnik(int i)
{
    const lhp::db98::TabulkaSeznamu* t = &lhp::db98::Ciselniky()[size_t(i)];
    const QString jmeno = QLatin1String(t->komponenta);
    if (jmeno == QLatin1String("Tb_Zvl_Stat") && lhp::ModelSession().CiselnikZvlStBezOchrPrir)
        t = &lhp::db98::kZvlStBezOchrany;
    else if (jmeno == QLatin1String("Tb_tety1") && VerzeProSLPSmrkovin)
        t = &lhp::db98::kTechnTyp;
    lhp::Dataset* d = Komponenta(jmeno);
    if (!d)
        d = NovaTabulka(jmeno, QLatin1String(t->soubor), Db_cisel98.DatabaseName);
    if (d->Active())
        d->Close();
    d->SetTableName(QLatin1String(t->soubor));
    // The program folder's code lists are only read here: opened read-only,
    // so that opening neither rewrites their files nor needs the folder to
    // be writable.
    d->SetReadOnly(true);
    d->Open();
}

void TOvr98::OtevriPHS(const QString& komponenta, bool vytvoritChybejici)
{
    const lhp::db98::TabulkaSeznamu* t = lhp::db98::NajdiTabulkuPHS(komponenta);
    lhp::Dataset* d = Komponenta(komponenta);
    if (!d)
        d = NovaTabulka(komponenta, QLatin1String(t->soubor), DB_ph98.DatabaseName);
    // A unit's module only reads the management-set tables once open:
    // opened read-only. Their writers make them writable first (creation,
    // emptying).
    if (!d->Active())
        d->SetReadOnly(PHSJenProCteni);
    if (vytvoritChybejici) {
        // A table that cannot be opened goes to its creation operation,
        // which creates a missing one and reports one that exists; the
        // creation goes on either way.
        try {
            d->Open();
            return;
        } catch (const Exception&) {
        }
        if (!d->Active())
            d->SetReadOnly(false);
        if (UpravyDB98().Vytvor)
            UpravyDB98().Vytvor(*this, komponenta);
        return;
    }
    d->Open();
}

void TOvr98::OtevriOrgUr(const QString& komponenta, const QString& popisek)
{
    const lhp::db98::TabulkaSeznamu* t = lhp::db98::NajdiTabulkuPHS(komponenta);
    lhp::Dataset* d = Komponenta(komponenta);
    if (!d)
        d = NovaTabulka(komponenta, QLatin1String(t->soubor), DB_ph98.DatabaseName);
    if (OtevriNeboZalozOrgUr(*d, AdresarPHS(), PHSJenProCteni) && !popisek.isEmpty())
        lhp::UI().EditTableRows(popisek, *d);
}

bool OtevriNeboZalozOrgUr(lhp::Dataset& d, const QString& adresarPHS, bool jenProCteni)
{
    // A list made here is typed in, so it is writable whatever was asked.
    if (d.Active())
        return false;
    d.SetReadOnly(jenProCteni);
    try {
        d.Open();
        return false;
    } catch (const EDatabaseError&) {
        // Only a missing table is made: one that exists but cannot be read
        // (damaged, or under an unknown password) keeps its files, and the
        // engine's error stands.
        if (QFileInfo::exists(lhp::SessionTablePath(d.TableName(), d.DatabaseName(), QStringLiteral(".DB"))))
            throw;
    }
    d.SetReadOnly(false);
    // A table is made only in an existing folder: a missing management-set
    // folder fails here with the engine's error.
    if (!QFileInfo(adresarPHS).isDir())
        d.Open();
    d.GetFieldDefs().Clear();
    d.GetFieldDefs().Add(QStringLiteral("KOD"), lhp::FieldType::Integer, 0, true);
    d.GetFieldDefs().Add(QStringLiteral("POPIS"), lhp::FieldType::String, 20, true);
    d.CreateTable();
    d.Open();
    return true;
}

void TOvr98::PridejSloupecKdyzChybi(lhp::Dataset* t, const QString& sloupec, const QString& prikaz, bool ignorovat)
{
    if (!t || !t->Active() || t->FindField(sloupec))
        return;
    t->Close();
    try {
        auto q = lhp::NewQuery(DB_ph98.DatabaseName);
        q->SetName(QStringLiteral("Querydotaz"));
        q->SetSQL(prikaz);
        q->ExecSQL();
    } catch (const Exception&) {
        if (!ignorovat) {
            t->Open();
            throw;
        }
    }
    t->Open();
}

void TOvr98::VytvorSearch()
{
    struct Hledani {
        std::unique_ptr<TKSekvenFind>& clen;
        lhp::DataSource& zdroj;
        const char* pole;
    };
    const Hledani hledani[] = {
        {HL_NAVRH, dtz_NAVRH, "N_Zkratka_Dreviny"}, {HL_TezOB, dtz_TEZOB, "N_Zkratka_Dreviny"},
        {HL_DR, DTZ_DR, "DR_ZKR"},       {HL_ODD1, DTZ_ODD, "ODD"},          {HL_DL1, DTZ_DL, "DIL"},
        {HL_Porost, DTZ_POROST, "POR"},  {HL_PSK, DTZ_SK, "PSK"},            {Hl_BZL, DS_BZL, "BZL"},
        {HL_OST, DS_ost, "OST"},         {HL_JINE, DS_Jine, "JP"},           {Hl_Prekryv, DTZ_PREKRYV, "Ktg_Str"},
        {Hl_ZvlSt, DTZ_ZvlSt, "ZVL_STATUT"},
        // POSKOZ.DB has no such column; the field is read only when searching.
        {HL_POSKOZ, DTZ_POSKOZ, "POSKOZ_D"},
    };
    for (const Hledani& h : hledani) {
        h.clen = std::make_unique<TKSekvenFind>();
        h.clen->SetDataSource(&h.zdroj);
        h.clen->SetDataField(QLatin1String(h.pole));
        h.clen->SetFindStyle(FromTop);
    }
}

void TOvr98::FormDestroy()
{
    zavriCiselniky();
    ZavriSoubory1();
}

void TOvr98::zavriCiselniky()
{
    const auto seznamy = lhp::db98::Ciselniky();
    const auto zavri = [this, &seznamy](int od, int po) {
        for (int i = od; i < po; ++i)
            if (lhp::Dataset* d = Komponenta(QLatin1String(seznamy[size_t(i)].komponenta)))
                d->Close();
    };
    zavri(0, lhp::db98::kSkupinaKatastru);
    try {
        zavri(lhp::db98::kSkupinaKatastru, lhp::db98::kPoKatastrech);
    } catch (const Exception&) {
        // The rest of the cadastral group is skipped.
    }
    zavri(lhp::db98::kPoKatastrech, int(seznamy.size()));
    for (const char* k : {"TB_Majetky", "TB_KATAStry", "TB_OLH", "TB_HS", "Tb_cisSchu", "Tb_MelDrVyhl"})
        if (lhp::Dataset* d = Komponenta(QLatin1String(k)))
            d->Close();
}

void TOvr98::ZavriSoubory1()
{
    for (lhp::Dataset* t : plan_) {
        const bool zvlSt = t == Tb_ZvlSt;
        try {
            if (t->State() == lhp::DataSetState::Edit || t->State() == lhp::DataSetState::Insert)
                t->Post();
            t->Close();
        } catch (const Exception&) {
            if (!zvlSt)
                throw;
        }
    }
}

void TOvr98::OtevriSouboryNegace()
{
    for (lhp::Dataset* t : plan_)
        t->Close();
}

void TOvr98::nastavSetrange()
{
    for (lhp::Dataset* t : {TB_Pror, TB_TEZOB, TB_NAVRH, TB_ZAL})
        NastavRozsahNavrhu(t);
}

namespace {

// The catalogue entry of a proposal component, found by its name once (the
// ranges are set again for every storey read).
const lhp::db98::Komponenta* KomponentaRozsahu(const lhp::Dataset* t)
{
    struct Nalezena {
        QString jmeno;
        const lhp::db98::Komponenta* komponenta;
    };
    thread_local std::vector<Nalezena> nalezene;
    const QString jmeno = t->Name();
    for (const Nalezena& n : nalezene)
        if (n.jmeno == jmeno)
            return n.komponenta;
    nalezene.push_back({jmeno, lhp::db98::NajdiKomponentu(jmeno)});
    return nalezene.back().komponenta;
}

}  // namespace

void TOvr98::NastavRozsahNavrhu(lhp::Dataset* t)
{
    const lhp::db98::Komponenta* k = KomponentaRozsahu(t);
    if (!t->Active() || !k || k->druhOd < 0)
        return;
    const int vazba = TB_ETAZ->Active() ? lhp::db98cteni::Sloupec(*TB_ETAZ, "ID").AsInteger() : 0;
    t->SetRange({vazba, k->druhOd, 0}, {vazba, k->druhDo, lhp::db98::kMaxIdNavrhu});
}

void TOvr98::SmazVse(bool ptat)
{
    // 1. How many compartments.
    if (!TB_ODD->Active())
        TB_ODD->Open();
    TB_ODD->First();
    const int n = TB_ODD->RecordCount();
    const bool bezDotazu =
        n == 0 || (n == 1 && TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger() == 0);
    // 2. Ask.
    if (!bezDotazu && ptat) {
        lhp::QuestionRequest r;
        r.caption = QString::fromUtf8("Dotaz na úplné vymazání zdroje");
        r.line1 = AdresarTabulek();
        r.line2 = QString::fromUtf8("Data obsahují ") + QString::number(n) + QString::fromUtf8(" různých oddělení.");
        r.line3 = QString::fromUtf8("Vymazat všechna data ze zdroje ?");
        r.showYesToAll = true;
        r.yesToAllCaption = QString::fromUtf8("ukončit");
        r.focusYes = true;
        const lhp::QuestionAnswer a = lhp::UI().AskQuestion(r);
        if (a.odpoved && a.vsem) {
            // "ukončit" ends the program at once.
            lhp::UI().RequestEnd();
            return;
        }
        if (!a.odpoved)
            return;
    }
    // 3. Empty every plan table but the counters, and open them again.
    ZavriSoubory1();
    for (lhp::Dataset* t : plan_) {
        if (t == TB_ID)
            continue;
        try {
            t->EmptyTable();
        } catch (const Exception&) {
            if (t != Tb_ZvlSt)
                throw;
        }
    }
    OtevriSoubory1();
}

void TOvr98::SmazTabulkyPHS()
{
    for (const char* k : {"Tb_PorPO", "Tb_PorNP", "TB_PorKtg", "Tb_PorCHKO", "Tb_PorSCHU", "Tb_PorEVL", "Tb_PorNPP",
                          "Tb_PorNPR", "Tb_PorPR", "Tb_PorPP", "Tb_PorZvl", "TB_OLH", "Tb_probir", "TB_Majetky",
                          "TB_HS", "TB_OrgUr1", "TB_OrgUr2", "Tb_OrgUr3", "Tb_cisSchu"}) {
        const QString jmeno = QLatin1String(k);
        lhp::Dataset* d = Komponenta(jmeno);
        if (!d)
            d = NovaTabulka(jmeno, QLatin1String(lhp::db98::NajdiTabulkuPHS(jmeno)->soubor), DB_ph98.DatabaseName);
        VyprazdniTabulku(*d);
    }
}

void TOvr98::testujPrejmAdresare(const QString& predpona)
{
    const QString slozka = AdresarTabulek();
    const QString rodic = slozka.left(slozka.lastIndexOf(QLatin1Char('/')));
    const QString jmeno = slozka.mid(slozka.lastIndexOf(QLatin1Char('/')) + 1);
    QDir d(rodic.isEmpty() ? QStringLiteral("/") : rodic);
    // A name that nothing in the parent folder holds yet, so no other folder
    // is touched.
    QString docasne = QStringLiteral("aa");
    for (int i = 1; !lhp::FindEntryNoCase(d.path(), docasne).isEmpty(); ++i)
        docasne = QStringLiteral("aa%1").arg(i);
    const bool prejmenovano = d.rename(jmeno, docasne);
    const bool lze = prejmenovano && d.exists(docasne) && !d.exists(jmeno);
    if (prejmenovano && !d.rename(docasne, jmeno)) {
        lhp::UI().ShowMessage(predpona + QLatin1Char(' ') + QLatin1Char('"') + slozka
                              + QString::fromUtf8("\" nelze vrátit ze jména \"") + docasne + QStringLiteral("\"."));
        return;
    }
    lhp::UI().ShowMessage(predpona + QStringLiteral(" \"") + slozka
                          + (lze ? QString::fromUtf8("\" se dá.") : QStringLiteral("\" nelze.")));
}

void TOvr98::NactiMelDRVyhlDBKdyzJe(const QString& slozka)
{
    // The rows of an earlier unit never stay: back to the start-up state.
    VyprazdniVVyhlLT_MZD();
    const QString soubor = lhp::ResolveCase(slozka + QStringLiteral("/MelDRVyhl.DB"));
    if (!QFileInfo(soubor).isFile())
        return;
    lhp::Dataset* t = Komponenta(QStringLiteral("Tb_MelDrVyhl"));
    if (!t)
        t = NovaTabulka(QStringLiteral("Tb_MelDrVyhl"), soubor, QString());
    t->Close();
    t->SetTableName(soubor);
    t->Open();
    int radek = 0;
    for (t->First(); !t->Eof(); t->Next()) {
        ++radek;
        if (radek > kPocetRadkuMZD) {
            lhp::UI().ShowMessage(QStringLiteral("v tabulce \"") + soubor + QString::fromUtf8("\" nesmí být více než ")
                                  + QString::number(kPocetRadkuMZD) + QString::fromUtf8(" řádků."));
            continue;
        }
        NactiRadekMZD(*t, VVyhlLT_MZD()[size_t(radek - 1)]);
    }
    t->Close();
}
