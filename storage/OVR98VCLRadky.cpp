// Row operations of the SQLite store: the ID counter in id, appends,
// positioning, deletions and emptying the store. The steps shared with the
// DB98 store are in RadkoveOperace.cpp; here are the SQLite queries and what
// this store does its own way.
#include "storage/OVR98VCL.h"

#include "storage/RadkoveOperace.h"

#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

namespace {

namespace r = lhp::radky;

// The SQLite dataset writes every post to the file itself.
r::TZapisUloziste Zapis(const TFOVR98VCL& m)
{
    // FD_ID is the ID counter; false means no flush follows a post.
    return {m.FD_ID, false};
}

// Bundles the compartment-tree queries for the shared deletion routines. The afforestation step is
// handed over as a call back into SmazZalesneniVCL, so deleting a storey clears zalesneni through
// this store's own query. The lambda holds m by reference, so each bundle is used only inside the
// method that made it.
r::TStromUloziste Strom(TFOVR98VCL& m)
{
    return {m.FD_Odd,
            m.FD_DL,
            m.FD_POROST,
            m.FD_SK,
            m.FD_ETAZ,
            m.FD_DR,
            m.FD_Poskoz,
            m.FD_JINE,
            m.FD_OST,
            m.FD_BZL,
            m.FD_POR_POZN,
            m.FD_PS_POZN,
            [&m] { m.SmazZalesneniVCL(); },
            {}};
}

// The plan tables that emptying the store clears, in this order.
constexpr const char* kVymazat[] = {"ps",      "etaz",     "drevina", "zalesneni", "poskoz",
                                    "oddeleni", "dilec",   "porost",  "por_pozn",  "ps_pozn",
                                    "prekryv", "zvlst",    "bezlesi", "jine_poz",  "ost_poz"};

}  // namespace

void PridelNoveIDVCL(lhp::Dataset& citace, lhp::Dataset& cil, const QString& jmeno)
{
    // The same false flag as in Zapis: no flush after the counter's post.
    r::PridelId(citace, cil, jmeno, false);
}

void PostujKdyzEditujeVCL(lhp::Dataset& t)
{
    r::PostujKdyzEdituje(t);
}

void SmazVsechnyRadkyVCL(lhp::Dataset& t)
{
    r::SmazVsechnyRadky(t);
}

void NactiIdAVazbuVCL(TObecnyLesniPrvek* prvek, lhp::Dataset& t)
{
    r::NactiIdAVazbu(*prvek, t);
}

// A new compartment row starts with ODD 0.
void TFOVR98VCL::PridejRadekOddVCL() { r::PridejRadek(*FD_Odd, *FD_LHC, Zapis(*this), "ODDELENI", {"ODD", 0}); }
// Each append hangs the new row under the parent query's current row, so the parent must first
// stand on the right row. The new row draws its ID from the counter named by the last argument.
void TFOVR98VCL::PridejRadekDilVCL() { r::PridejRadek(*FD_DL, *FD_Odd, Zapis(*this), "DILEC"); }
void TFOVR98VCL::PridejRadekPorVCL() { r::PridejRadek(*FD_POROST, *FD_DL, Zapis(*this), "POROST"); }
void TFOVR98VCL::PridejRadekPSVCL() { r::PridejRadek(*FD_SK, *FD_POROST, Zapis(*this), "PS"); }
void TFOVR98VCL::PridejRadekPOR_POZNVCL() { r::PridejRadek(*FD_POR_POZN, *FD_POROST, Zapis(*this), "POR_POZN"); }
void TFOVR98VCL::PridejRadekPS_poznVCL() { r::PridejRadek(*FD_PS_POZN, *FD_SK, Zapis(*this), "PS_POZN"); }
void TFOVR98VCL::PridejRadekEtazVCL() { r::PridejRadek(*FD_ETAZ, *FD_SK, Zapis(*this), "ETAZ"); }
void TFOVR98VCL::PridejRadekDrevVCL() { r::PridejRadek(*FD_DR, *FD_ETAZ, Zapis(*this), "DREVINA"); }
void TFOVR98VCL::PridejRadekZalesneniVCL() { r::PridejRadek(*FD_Zalesneni, *FD_ETAZ, Zapis(*this), "ZALESNENI"); }
void TFOVR98VCL::PridejRadekPrekryvVCL() { r::PridejRadek(*FD_Prekryv, *FD_POROST, Zapis(*this), "PREKRYV"); }
void TFOVR98VCL::PridejRadekZvlStVCL() { r::PridejRadek(*FD_zvlSt, *FD_POROST, Zapis(*this), "ZVL_STATUT"); }
// nullptr: the damage row draws no ID.
void TFOVR98VCL::PridejRadekPoskVCL() { r::PridejRadek(*FD_Poskoz, *FD_DR, Zapis(*this), nullptr); }
void TFOVR98VCL::PridejRadekJinyPozemekVCL() { r::PridejRadek(*FD_JINE, *FD_POROST, Zapis(*this), "JINE_POZ"); }
void TFOVR98VCL::PridejRadekOstatniVCL() { r::PridejRadek(*FD_OST, *FD_POROST, Zapis(*this), "OST_POZ"); }
void TFOVR98VCL::PridejRadekBezlesiVCL() { r::PridejRadek(*FD_BZL, *FD_POROST, Zapis(*this), "BEZLESI"); }

bool TFOVR98VCL::nastavOddeleniObjVCL(TOddeleni* p) { return r::NastavNaPrvek(*FD_Odd, r::kPoziceOddeleni, *p); }
bool TFOVR98VCL::nastavDilecObjVCL(TDilec* p) { return r::NastavNaPrvek(*FD_DL, r::kPoziceDilce, *p); }
bool TFOVR98VCL::nastavPorostObjVCL(TPorost* p) { return r::NastavNaPrvek(*FD_POROST, r::kPozicePorostu, *p); }
bool TFOVR98VCL::nastavSkupinuObjVCL(TPorostniSkupina* p) { return r::NastavNaPrvek(*FD_SK, r::kPoziceSkupiny, *p); }
bool TFOVR98VCL::nastavEtazObjVCL(TEtaz* p) { return r::NastavNaPrvek(*FD_ETAZ, r::kPoziceEtaze, *p); }
bool TFOVR98VCL::nastavDrevinuObjVCL(TDrevina* p) { return r::NastavNaPrvek(*FD_DR, r::kPoziceDreviny, *p); }
bool TFOVR98VCL::nastavBezlesiObjVCL(TBezlesi* p) { return r::NastavNaPrvek(*FD_BZL, r::kPoziceBezlesi, *p); }
bool TFOVR98VCL::nastavJinyPozemekObjVCL(TJinyPozemek* p)
{
    return r::NastavNaPrvek(*FD_JINE, r::kPoziceJinehoPozemku, *p);
}
bool TFOVR98VCL::nastavOstatniObjVCL(TOstatni* p) { return r::NastavNaPrvek(*FD_OST, r::kPoziceOstatni, *p); }
// The category rows live in prekryv, so FD_Prekryv is the query searched.
bool TFOVR98VCL::nastavKategorieObjVCL(TKategorie1* p) { return r::NastavNaPrvek(*FD_Prekryv, r::kPoziceKategorie, *p); }
bool TFOVR98VCL::nastavPoskozeniObjVCL(TPoskozeni* p) { return r::NastavNaPrvek(*FD_Poskoz, r::kPozicePoskozeni, *p); }
bool TFOVR98VCL::nastavZalesneniObjVCL(TZalesneni* p)
{
    // Afforestation uses this store's own position rule, kPoziceZalesneniLite.
    return r::NastavNaPrvek(*FD_Zalesneni, r::kPoziceZalesneniLite, *p);
}

bool TFOVR98VCL::nastavZvlStObjVCL(TZvlSt* p)
{
    // The && stops at a closed query, so NastavNaPrvek never runs on it.
    return FD_zvlSt->Active() && r::NastavNaPrvek(*FD_zvlSt, r::kPoziceZvlSt, *p);
}

bool TFOVR98VCL::nastavOddeleni_dleCislaVCL(const QString& cislo)
{
    // Compared as texts: "012" is not compartment 12 here.
    const QString hledane = OdstranMezery(cislo);
    // Only compartments of the current unit row count, that is, those whose VAZBA equals its ID. A
    // match leaves FD_Odd on that row; a miss leaves it at the end. Example: " 12 " finds ODD
    // "12", since both lose their blanks.
    const int lhc = FD_LHC->FieldByName(QStringLiteral("ID")).AsInteger();
    for (FD_Odd->First(); !FD_Odd->Eof(); FD_Odd->Next())
        if (FD_Odd->FieldByName(QStringLiteral("VAZBA")).AsInteger() == lhc
            && OdstranMezery(FD_Odd->FieldByName(QStringLiteral("ODD")).AsString()) == hledane)
            return true;
    return false;
}

bool TFOVR98VCL::SmazOddeleniDleObjektuVCL(TOddeleni* oddeleni)
{
    // A compartment that is not found deletes nothing and gives false.
    if (!nastavOddeleniObjVCL(oddeleni))
        return false;
    SmazOddeleniVCL();
    return true;
}

void TFOVR98VCL::SmazOddeleniVCL() { r::SmazOddeleni(Strom(*this)); }
void TFOVR98VCL::SmazDilecVCL() { r::SmazDilec(Strom(*this)); }
void TFOVR98VCL::SmazPorostVCL() { r::SmazPorost(Strom(*this)); }
void TFOVR98VCL::SmazSkupinuVCL() { r::SmazSkupinu(Strom(*this)); }
void TFOVR98VCL::SmazETAZVCL() { r::SmazEtaz(Strom(*this)); }
void TFOVR98VCL::SmazDrevinyVCL() { r::SmazDreviny(Strom(*this)); }

void TFOVR98VCL::SmazDrevinaVCL(const QString& zkratka, int idTV, int idTO)
{
    // idTV and idTO are passed on as given.
    r::SmazDrevina(Strom(*this), zkratka, idTV, idTO);
}

// Deletes every row FD_Poskoz shows, which is the damage of the current species row. The next two
// methods delete only the current row.
void TFOVR98VCL::SmazPoskozVCL() { r::SmazVsechnyRadky(*FD_Poskoz); }
void TFOVR98VCL::SmazJednoPoskozeniVCL() { FD_Poskoz->Delete(); }
void TFOVR98VCL::SmazjednoZalesneniVCL() { FD_Zalesneni->Delete(); }
void TFOVR98VCL::SmazZalesneniVCL() { r::SmazVsechnyRadky(*FD_Zalesneni); }

void TFOVR98VCL::SmazVseVCL(bool ptat)
{
    // 1. How many compartments.
    FD_Odd->Open();
    FD_Odd->First();
    // Counted after Open and First, so the count covers the whole table and FieldByName below
    // reads the first compartment.
    const int n = FD_Odd->RecordCount();
    // 2, 3. Ask unless there is nothing to lose.
    const bool bezDotazu = !ptat || n == 0 || (n == 1 && FD_Odd->FieldByName(QStringLiteral("ODD")).AsInteger() == 0);
    if (!bezDotazu) {
        // The second connection parameter; the text after its first '=' is shown. For example,
        // "Database=a.s3db" shows "a.s3db". With no '=', indexOf gives -1, so the whole text
        // shows.
        const QString databaze = FDConLHP.Params().value(1);
        lhp::QuestionRequest d;
        d.caption = QString::fromUtf8("Dotaz na úplné vymazání zdroje");
        d.line1 = databaze.mid(databaze.indexOf(QLatin1Char('=')) + 1);
        d.line2 = QString::fromUtf8("Data obsahují ") + QString::number(n) + QString::fromUtf8(" různých oddělení.");
        d.line3 = QString::fromUtf8("Vymazat všechna data ze zdroje ?");
        d.showYesToAll = true;
        d.yesToAllCaption = QString::fromUtf8("ukončit");
        d.focusYes = true;
        const lhp::QuestionAnswer a = lhp::UI().AskQuestion(d);
        // Yes to all ends the program and returns before anything is deleted; a plain no returns
        // as well.
        if (a.odpoved && a.vsem) {
            // "ukončit" ends the program at once.
            lhp::UI().RequestEnd();
            return;
        }
        if (!a.odpoved)
            return;
    }
    // 4. Pending edits go.
    zavriSouboryLHP();
    OtevriSouboryLHP();
    // 5.
    for (const char* tabulka : kVymazat) {
        FDQuery1->SetSQL(QStringLiteral("delete from ") + QLatin1String(tabulka));
        FDQuery1->ExecSQL();
    }
    // 6. Read again, so that the queries show the emptied tables (an open
    // query would keep the rows it fetched).
    zavriSouboryLHP();
    OtevriSouboryLHP();
}
