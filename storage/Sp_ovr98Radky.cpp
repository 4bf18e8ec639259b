// Row operations of the DB98 store: the ID counter in ID.DB, appends,
// positioning, the species' proposal rows and deletions. The steps shared
// with the SQLite store are in RadkoveOperace.cpp; here are the DB98
// components, the flushes and the proposal views of NAVRH.DB.
#include "storage/Sp_ovr98.h"

#include "storage/RadkoveOperace.h"

#include "framework/TextRoutines.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace {

namespace r = lhp::radky;

// Each counter change and each new ID is written to disk at once.
r::TZapisUloziste Zapis(const TOvr98& m)
{
    return {m.TB_ID, true};
}

// The species code used to find that species' proposal rows in a view.
QString Kod(TDrevina* d)
{
    return d->GetPropertyStringByName(QStringLiteral("DR_ZKR"));
}

}  // namespace

void PridelNoveID(lhp::Dataset& citace, lhp::Dataset& cil, const QString& jmeno)
{
    r::PridelId(citace, cil, jmeno, true);
}

void PostujKdyzEdituje(lhp::Dataset& t)
{
    r::PostujKdyzEdituje(t);
}

void SmazVsechnyRadky(lhp::Dataset& t)
{
    r::SmazVsechnyRadky(t);
}

void NactiIdAVazbu(TObecnyLesniPrvek* prvek, lhp::Dataset& t)
{
    r::NactiIdAVazbu(*prvek, t);
}

// Appends a row to t that is linked to the current row of rodic and numbered from the named
// counter in TB_ID, through the Zapis pair. The kind column and value are passed on to the shared
// step; the thinning and regeneration appends below use 11 and 10.
void TOvr98::PridejRadek(lhp::Dataset* t, lhp::Dataset* rodic, const char* citac, const char* druhSloupec, int druh)
{
    r::PridejRadek(*t, *rodic, Zapis(*this), citac, {}, {druhSloupec, druh});
}

void TOvr98::ZapisNavrhy(lhp::Dataset* t)
{
    // t is only flushed and is not reopened, so it keeps its cursor and its range.
    t->FlushBuffers();
    // The other active proposal views are closed and reopened so that they see the row just
    // written or deleted. Reopening drops their narrowing, so each one is narrowed to the storey
    // again. Inactive views are skipped.
    for (lhp::Dataset* jiny : {TB_NAVRH, Tb_navrh1, TB_TEZOB, TB_ZAL, TB_Pror}) {
        if (jiny == t || !jiny->Active())
            continue;
        jiny->Close();
        jiny->Open();
        NastavRozsahNavrhu(jiny);
    }
}

void TOvr98::PridejRadekOdd() { PridejRadek(TB_ODD, TB_LHC, "ODDELENI"); }
void TOvr98::PridejRadekDil() { PridejRadek(TB_DL, TB_ODD, "DILEC"); }
void TOvr98::PridejRadekPor() { PridejRadek(TB_Porost, TB_DL, "POROST"); }
void TOvr98::PridejRadekPS() { PridejRadek(TB_SK, TB_Porost, "PS"); }
void TOvr98::PridejRadekPOR_POZN() { PridejRadek(TB_POR_POZN, TB_Porost, "POR_POZN"); }
void TOvr98::PridejRadekPS_POZN() { PridejRadek(TB_PS_POZN, TB_SK, "PS_POZN"); }
void TOvr98::PridejRadekEtaz() { PridejRadek(TB_ETAZ, TB_SK, "ETAZ"); }
void TOvr98::PridejRadekDrev() { PridejRadek(TB_DR, TB_ETAZ, "DREVINA"); }
// Adds an afforestation proposal to Tb_navrh1 under the current storey. Unlike the thinning and
// regeneration proposals, no kind value is passed.
void TOvr98::PridejNavrh()
{
    PridejRadek(Tb_navrh1, TB_ETAZ, "NAVRH");
    ZapisNavrhy(Tb_navrh1);
}

void TOvr98::PridejNavrhTV()
{
    PridejRadek(TB_NAVRH, TB_ETAZ, "NAVRH", "N_Druh_Vykonu", 11);
    ZapisNavrhy(TB_NAVRH);
}

void TOvr98::PridejNavrhTO()
{
    PridejRadek(TB_TEZOB, TB_ETAZ, "NAVRH", "N_Druh_Vykonu", 10);
    ZapisNavrhy(TB_TEZOB);
}
void TOvr98::PridejRadekPrekryv1() { PridejRadek(TB_PREKRYV1, TB_Porost, "PREKRYV"); }
// The only append that is given no counter name.
void TOvr98::PridejRadekPosk() { PridejRadek(Tb_Poskoz, TB_DR, nullptr); }
void TOvr98::PridejRadekJinyPozemek() { PridejRadek(Tb_jine, TB_Porost, "JINE_POZ"); }
void TOvr98::PridejRadekOstatni() { PridejRadek(Tb_OST, TB_Porost, "OST_POZ"); }
void TOvr98::PridejRadekBezlesi() { PridejRadek(Tb_BZL, TB_Porost, "BEZLESI"); }

void TOvr98::PridejRadekZvlSt()
{
    // The opening may leave the special-status table closed. Here it is created when no file of
    // its name exists in any letter case, and then opened. The second Active test is there because
    // creating may already have opened it.
    if (!Tb_ZvlSt->Active()) {
        if (!QFileInfo(lhp::ResolveCase(AdresarTabulek() + QStringLiteral("/ZvlSt.DB"))).isFile())
            VytvorTbZvlStZdroj();
        if (!Tb_ZvlSt->Active())
            Tb_ZvlSt->Open();
    }
    PridejRadek(Tb_ZvlSt, TB_Porost, "ZVL_STATUT");
}

void TOvr98::VytvorTbZvlStZdroj()
{
    if (UpravyDB98().Vytvor)
        UpravyDB98().Vytvor(*this, QStringLiteral("Tb_ZvlSt"));
}

bool TOvr98::nastavOddeleniObj(TOddeleni* p) { return r::NastavNaPrvek(*TB_ODD, r::kPoziceOddeleni, *p); }
bool TOvr98::nastavDilecObj(TDilec* p) { return r::NastavNaPrvek(*TB_DL, r::kPoziceDilce, *p); }
bool TOvr98::nastavPorostObj(TPorost* p) { return r::NastavNaPrvek(*TB_Porost, r::kPozicePorostu, *p); }
bool TOvr98::nastavSkupinuObj(TPorostniSkupina* p) { return r::NastavNaPrvek(*TB_SK, r::kPoziceSkupiny, *p); }
bool TOvr98::nastavEtazObj(TEtaz* p) { return r::NastavNaPrvek(*TB_ETAZ, r::kPoziceEtaze, *p); }
bool TOvr98::nastavDrevinuObj(TDrevina* p) { return r::NastavNaPrvek(*TB_DR, r::kPoziceDreviny, *p); }
bool TOvr98::nastavBezlesiObj(TBezlesi* p) { return r::NastavNaPrvek(*Tb_BZL, r::kPoziceBezlesi, *p); }
bool TOvr98::nastavJinyPozemekObj(TJinyPozemek* p) { return r::NastavNaPrvek(*Tb_jine, r::kPoziceJinehoPozemku, *p); }
bool TOvr98::nastavOstatniObj(TOstatni* p) { return r::NastavNaPrvek(*Tb_OST, r::kPoziceOstatni, *p); }
bool TOvr98::nastavKategorie1Obj(TKategorie1* p) { return r::NastavNaPrvek(*TB_PREKRYV1, r::kPoziceKategorie, *p); }
bool TOvr98::nastavPoskozeniObj(TPoskozeni* p) { return r::NastavNaPrvek(*Tb_Poskoz, r::kPozicePoskozeni, *p); }
bool TOvr98::nastavZalesneniObj1(TZalesneni* p) { return r::NastavNaPrvek(*Tb_navrh1, r::kPoziceZalesneniDB98, *p); }

bool TOvr98::nastavZvlStObj(TZvlSt* p)
{
    // An inactive table gives false without being touched.
    return Tb_ZvlSt->Active() && r::NastavNaPrvek(*Tb_ZvlSt, r::kPoziceZvlSt, *p);
}

// Walks TB_ODD from the first row and stops on the row whose VAZBA equals the current TB_LHC ID
// and whose ODD equals the number, leaving the cursor there. For example, " 1 2" becomes 12 once
// the blanks are removed. On false the cursor is left past the last row.
bool TOvr98::nastavOddeleni_dleCisla(const QString& cislo)
{
    // A text that is no integer once its blanks are gone matches no
    // compartment, as in the SQLite store.
    bool jeCislo = false;
    const int odd = OdstranMezery(cislo).toInt(&jeCislo);
    const int lhc = TB_LHC->FieldByName(QStringLiteral("ID")).AsInteger();
    for (TB_ODD->First(); !TB_ODD->Eof(); TB_ODD->Next())
        if (jeCislo && TB_ODD->FieldByName(QStringLiteral("VAZBA")).AsInteger() == lhc
            && TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger() == odd)
            return true;
    return false;
}

// The kind text "11" matches the value that PridejNavrhTV writes into TB_NAVRH, and "10" below
// matches PridejNavrhTO's value for TB_TEZOB.
bool TOvr98::nastavTezVychObj(TDrevina* d) { return r::NajdiNavrhDreviny(*TB_NAVRH, Kod(d), QStringLiteral("11")); }
bool TOvr98::nastavTezVychObjID(TDrevina* d) { return r::NajdiNavrhId(*TB_NAVRH, d->FId_TV, QStringLiteral("11")); }
bool TOvr98::nastavTezObnObj(TDrevina* d) { return r::NajdiNavrhDreviny(*TB_TEZOB, Kod(d), QStringLiteral("10")); }
bool TOvr98::nastavTezObnObjID(TDrevina* d) { return r::NajdiNavrhId(*TB_TEZOB, d->FId_TO, QStringLiteral("10")); }

namespace {

// The first row of the view with the ID, deleted; false when none.
bool SmazNavrhId(lhp::Dataset& t, int id)
{
    if (t.IsEmpty())
        return false;
    t.First();
    // A linear search from the first row. When no row matches, the cursor is left past the last
    // row.
    while (!t.Eof() && t.FieldByName(QStringLiteral("ID")).AsInteger() != id)
        t.Next();
    if (t.Eof())
        return false;
    t.Delete();
    return true;
}

// Bundles the module's tree tables for the shared delete steps, together with two callbacks. The
// first callback empties the storey's four proposal views. The second deletes one species'
// proposals by their IDs.
r::TStromUloziste Strom(TOvr98& m)
{
    return {m.TB_ODD,
            m.TB_DL,
            m.TB_Porost,
            m.TB_SK,
            m.TB_ETAZ,
            m.TB_DR,
            m.Tb_Poskoz,
            m.Tb_jine,
            m.Tb_OST,
            m.Tb_BZL,
            m.TB_POR_POZN,
            m.TB_PS_POZN,
            [&m] {
                m.SmazTV();
                m.SmazTO();
                m.SmazPror();
                m.SmazZal();
            },
            [&m](int idTV, int idTO) { m.SmazNavrhyDreviny(idTV, idTO); }};
}

}  // namespace

bool TOvr98::SmazOddeleniDleObjektu(TOddeleni* oddeleni)
{
    // Positions on the compartment first. If it is not found, nothing is deleted and the result is
    // false.
    if (!nastavOddeleniObj(oddeleni))
        return false;
    SmazOddeleni();
    return true;
}

void TOvr98::SmazOddeleni() { r::SmazOddeleni(Strom(*this)); }
void TOvr98::SmazDilec() { r::SmazDilec(Strom(*this)); }
void TOvr98::SmazPorost() { r::SmazPorost(Strom(*this)); }
void TOvr98::SmazSkupinu() { r::SmazSkupinu(Strom(*this)); }
void TOvr98::SmazETAZ() { r::SmazEtaz(Strom(*this)); }
void TOvr98::SmazDreviny() { r::SmazDreviny(Strom(*this)); }

void TOvr98::SmazDrevina(const QString& zkratka, int idTV, int idTO)
{
    r::SmazDrevina(Strom(*this), zkratka, idTV, idTO);
}

void TOvr98::SmazNavrhyDreviny(int idTV, int idTO)
{
    // The other views are reread only when a row was actually deleted.
    if (SmazNavrhId(*TB_NAVRH, idTV))
        ZapisNavrhy(TB_NAVRH);
    if (SmazNavrhId(*TB_TEZOB, idTO))
        ZapisNavrhy(TB_TEZOB);
}

void TOvr98::SmazPoskoz() { r::SmazVsechnyRadky(*Tb_Poskoz); }
// Deletes the row under the cursor, so position it first, for example with nastavPoskozeniObj.
void TOvr98::SmazJednoPoskozeni() { Tb_Poskoz->Delete(); }
void TOvr98::SmazZalesneni()
{
    // Deletes the current afforestation row, then rereads the other proposal views.
    Tb_navrh1->Delete();
    ZapisNavrhy(Tb_navrh1);
}

// The proposal views are narrowed to the current storey again first: a
// writer may have moved the storey since they were last set.
void TOvr98::SmazNavrhy(lhp::Dataset* t)
{
    if (nastavSetrange1)
        nastavSetrange1(*this);
    r::SmazVsechnyRadky(*t);
    ZapisNavrhy(t);
}

void TOvr98::SmazZal() { SmazNavrhy(TB_ZAL); }
void TOvr98::SmazTV() { SmazNavrhy(TB_NAVRH); }
void TOvr98::SmazTO() { SmazNavrhy(TB_TEZOB); }
void TOvr98::SmazPror() { SmazNavrhy(TB_Pror); }
