// Saving a changed compartment into a DB98 or SQLite store: the deletion
// pass over the deleted twin sets, the write pass over new and edited
// elements, and the whole write of a compartment that has no row yet. The
// passes are written once over `TUloziste`, which says how each store
// appends, finds, writes and deletes the row of an element kind.
#include "storage/DTBLesVCL.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"
#include "storage/RadkoveOperace.h"
#include "storage/UDtb_LesZapisPomoc.h"

#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"

#include <optional>

namespace lhp::ulozeni {

namespace {

using lhp::zapis::CeleOznaceni;
using lhp::zapis::Zprava;

// The element kinds of a compartment's tree as the save passes see them. Both stores map each kind
// to one dataset, one row appender, one row finder and one record writer. The mapping switches
// (Tabulka, Pridej, Nastav, Uloz) handle every kind in both stores.
enum class Druh : uint8_t {
    Oddeleni,
    Dilec,
    Porost,
    Bezlesi,
    JinyPozemek,
    Ostatni,
    Kategorie,
    ZvlSt,
    Skupina,
    Etaz,
    Zalesneni,
    Drevina,
    Poskozeni,
};

// One store as the save sees it.
class TUloziste {
public:
    virtual ~TUloziste() = default;
    // True only for the SQLite store. TCelyZapis::Posli posts a table only when this is true, and
    // the DB98 store's rows need no such step.
    virtual bool Lite() const = 0;
    // The dataset of the kind. Pridej and Nastav leave its cursor on the row they add or find. The
    // passes then read ID and VAZBA from that row, or call Edit on it, before the record writer
    // fills it.
    virtual Dataset& Tabulka(Druh d) = 0;
    // A new row of the kind under its parent's current row, left in edit.
    virtual void Pridej(Druh d) = 0;
    // The element's row under its parent's current row.
    virtual bool Nastav(TObecnyLesniPrvek* p, Druh d) = 0;
    // The element into the current row of its kind (the record writer).
    virtual void Uloz(TObecnyLesniPrvek* p, Druh d, TVcetneBarev barvy) = 0;
    // The current row of a sub-compartment, stand, stand group or storey
    // with everything under it.
    virtual void SmazStrom(Druh d) = 0;
    // A species row is deleted by its original code and the two ids the TDrevina carries in FId_TV
    // and FId_TO, not through SmazRadek; Sada passes these values.
    virtual void SmazDrevinu(const QString& kod, int idTV, int idTO) = 0;
    // The current row alone.
    virtual void SmazRadek(Druh d) = 0;
    // After the current storey changed: the proposal views follow it.
    virtual void PoEtazi() {}
    // The note row of a new stand group.
    virtual void PridejPoznamkuSkupiny() = 0;
};

// The row's ID and VAZBA into the element.
void IdAVazba(TObecnyLesniPrvek* p, Dataset& t)
{
    // Called right after Pridej while the cursor is on the new row, so the element takes the
    // identity the store has just given that row.
    lhp::radky::NactiIdAVazbu(*p, t);
}

// The DB98 store: every kind goes to one of TOvr98's datasets and its row members. It holds only a
// reference to the module, and each exported function below builds it on the stack for the length
// of one call.
class TUlozisteDB98 final : public TUloziste {
public:
    explicit TUlozisteDB98(TOvr98& m) : m_(m) {}
    bool Lite() const override { return false; }
    // Lets UlozCele and UlozZnovu reach steps that exist only on the DB98 module, such as the
    // proposal-rule guard, PridejBarvy and TB_TEZOB, after a dynamic_cast from TUloziste.
    TOvr98& Modul() { return m_; }

    Dataset& Tabulka(Druh d) override
    {
        switch (d) {
        case Druh::Oddeleni: return *m_.TB_ODD;
        case Druh::Dilec: return *m_.TB_DL;
        case Druh::Porost: return *m_.TB_Porost;
        case Druh::Bezlesi: return *m_.Tb_BZL;
        case Druh::JinyPozemek: return *m_.Tb_jine;
        case Druh::Ostatni: return *m_.Tb_OST;
        case Druh::Kategorie: return *m_.TB_PREKRYV1;
        case Druh::ZvlSt: return *m_.Tb_ZvlSt;
        case Druh::Skupina: return *m_.TB_SK;
        case Druh::Etaz: return *m_.TB_ETAZ;
        case Druh::Zalesneni: return *m_.Tb_navrh1;
        case Druh::Drevina: return *m_.TB_DR;
        case Druh::Poskozeni: return *m_.Tb_Poskoz;
        }
        // Reached only for a value outside the enum; the compartment table is returned so that
        // every path yields a reference.
        return *m_.TB_ODD;
    }

    void Pridej(Druh d) override
    {
        switch (d) {
        case Druh::Oddeleni: m_.PridejRadekOdd(); break;
        case Druh::Dilec: m_.PridejRadekDil(); break;
        case Druh::Porost: m_.PridejRadekPor(); break;
        case Druh::Bezlesi: m_.PridejRadekBezlesi(); break;
        case Druh::JinyPozemek: m_.PridejRadekJinyPozemek(); break;
        case Druh::Ostatni: m_.PridejRadekOstatni(); break;
        case Druh::Kategorie: m_.PridejRadekPrekryv1(); break;
        case Druh::ZvlSt: m_.PridejRadekZvlSt(); break;
        case Druh::Skupina: m_.PridejRadekPS(); break;
        case Druh::Etaz: m_.PridejRadekEtaz(); break;
        case Druh::Zalesneni: m_.PridejNavrh(); break;
        case Druh::Drevina: m_.PridejRadekDrev(); break;
        case Druh::Poskozeni: m_.PridejRadekPosk(); break;
        }
    }

    // The static_casts rely on the kind matching the element's class. Each call in this file
    // passes the kind of the set or loop the element was taken from. A false return means the row
    // was not found under the parent's current row.
    bool Nastav(TObecnyLesniPrvek* p, Druh d) override
    {
        switch (d) {
        case Druh::Oddeleni: return m_.nastavOddeleniObj(static_cast<TOddeleni*>(p));
        case Druh::Dilec: return m_.nastavDilecObj(static_cast<TDilec*>(p));
        case Druh::Porost: return m_.nastavPorostObj(static_cast<TPorost*>(p));
        case Druh::Bezlesi: return m_.nastavBezlesiObj(static_cast<TBezlesi*>(p));
        case Druh::JinyPozemek: return m_.nastavJinyPozemekObj(static_cast<TJinyPozemek*>(p));
        case Druh::Ostatni: return m_.nastavOstatniObj(static_cast<TOstatni*>(p));
        case Druh::Kategorie: return m_.nastavKategorie1Obj(static_cast<TKategorie1*>(p));
        case Druh::ZvlSt: return m_.nastavZvlStObj(static_cast<TZvlSt*>(p));
        case Druh::Skupina: return m_.nastavSkupinuObj(static_cast<TPorostniSkupina*>(p));
        case Druh::Etaz: return m_.nastavEtazObj(static_cast<TEtaz*>(p));
        case Druh::Zalesneni: return m_.nastavZalesneniObj1(static_cast<TZalesneni*>(p));
        case Druh::Drevina: return m_.nastavDrevinuObj(static_cast<TDrevina*>(p));
        case Druh::Poskozeni: return m_.nastavPoskozeniObj(static_cast<TPoskozeni*>(p));
        }
        // An unknown kind counts as not found, so the passes list the element as skipped or not
        // found.
        return false;
    }

    // The record writers fill the current row. The caller must have either appended it with
    // Pridej, which leaves it in edit, or found it and called Edit.
    void Uloz(TObecnyLesniPrvek* p, Druh d, TVcetneBarev b) override
    {
        switch (d) {
        case Druh::Oddeleni: UlozPolozkyOddeleni_DB98(static_cast<TOddeleni*>(p), m_, b); break;
        case Druh::Dilec: UlozPolozkyDilce_DB98(static_cast<TDilec*>(p), m_, b); break;
        case Druh::Porost: UlozPolozkyPorostu_DB98(static_cast<TPorost*>(p), m_, b); break;
        case Druh::Bezlesi: UlozPolozkyBezlesi_DB98(static_cast<TBezlesi*>(p), m_, b); break;
        case Druh::JinyPozemek: UlozPolozkyJinehoPozemku_DB98(static_cast<TJinyPozemek*>(p), m_, b); break;
        case Druh::Ostatni: UlozPolozkyOstatniPlochy_DB98(static_cast<TOstatni*>(p), m_, b); break;
        case Druh::Kategorie: UlozPolozkyKategorie_DB98(static_cast<TKategorie1*>(p), m_, b); break;
        case Druh::ZvlSt: UlozPolozkyZvlSt_DB98(static_cast<TZvlSt*>(p), m_, b); break;
        case Druh::Skupina: UlozPolozkySkupiny_DB98(static_cast<TPorostniSkupina*>(p), m_, b); break;
        case Druh::Etaz: UlozPolozkyEtaze_DB98(static_cast<TEtaz*>(p), m_, b); break;
        case Druh::Zalesneni: UlozPolozkyZalesneni_DB98(static_cast<TZalesneni*>(p), m_, b); break;
        case Druh::Drevina: UlozPolozkyDreviny_DB98(static_cast<TDrevina*>(p), m_, b); break;
        case Druh::Poskozeni: UlozPolozkyPoskozeni_DB98(static_cast<TPoskozeni*>(p), m_, b); break;
        }
    }

    // Only sub-compartments, stands, stand groups and storeys have rows below them, and the
    // module's own members delete each of them with its subtree. Any other kind is a single row
    // and goes to SmazRadek.
    void SmazStrom(Druh d) override
    {
        switch (d) {
        case Druh::Dilec: m_.SmazDilec(); break;
        case Druh::Porost: m_.SmazPorost(); break;
        case Druh::Skupina: m_.SmazSkupinu(); break;
        case Druh::Etaz: m_.SmazETAZ(); break;
        default: SmazRadek(d); break;
        }
    }

    void SmazDrevinu(const QString& kod, int idTV, int idTO) override { m_.SmazDrevina(kod, idTV, idTO); }

    // Proposal rows have their own module delete. Every other kind deletes the current row of its
    // table and then calls FlushBuffers on that table. The SQLite store's SmazRadek does only the
    // Delete.
    void SmazRadek(Druh d) override
    {
        if (d == Druh::Zalesneni) {
            m_.SmazZalesneni();
            return;
        }
        Dataset& t = Tabulka(d);
        t.Delete();
        t.FlushBuffers();
    }

    // Called after a storey row becomes current. nastavSetrange lets the proposal views follow
    // that storey, so proposal rows found or appended next belong to it.
    void PoEtazi() override { m_.nastavSetrange(); }
    void PridejPoznamkuSkupiny() override { m_.PridejRadekPS_POZN(); }

private:
    TOvr98& m_;
};

// The SQLite store, with the same mapping over TFOVR98VCL's VCL members. It keeps the base
// PoEtazi, which does nothing, and its Lite is true, so the whole write posts each table after
// writing its rows.
class TUlozisteLite final : public TUloziste {
public:
    explicit TUlozisteLite(TFOVR98VCL& m) : m_(m) {}
    bool Lite() const override { return true; }

    Dataset& Tabulka(Druh d) override
    {
        switch (d) {
        case Druh::Oddeleni: return *m_.FD_Odd;
        case Druh::Dilec: return *m_.FD_DL;
        case Druh::Porost: return *m_.FD_POROST;
        case Druh::Bezlesi: return *m_.FD_BZL;
        case Druh::JinyPozemek: return *m_.FD_JINE;
        case Druh::Ostatni: return *m_.FD_OST;
        case Druh::Kategorie: return *m_.FD_Prekryv;
        case Druh::ZvlSt: return *m_.FD_zvlSt;
        case Druh::Skupina: return *m_.FD_SK;
        case Druh::Etaz: return *m_.FD_ETAZ;
        case Druh::Zalesneni: return *m_.FD_Zalesneni;
        case Druh::Drevina: return *m_.FD_DR;
        case Druh::Poskozeni: return *m_.FD_Poskoz;
        }
        // Reached only for a value outside the enum; the compartment table keeps every path
        // returning a reference.
        return *m_.FD_Odd;
    }

    void Pridej(Druh d) override
    {
        switch (d) {
        case Druh::Oddeleni: m_.PridejRadekOddVCL(); break;
        case Druh::Dilec: m_.PridejRadekDilVCL(); break;
        case Druh::Porost: m_.PridejRadekPorVCL(); break;
        case Druh::Bezlesi: m_.PridejRadekBezlesiVCL(); break;
        case Druh::JinyPozemek: m_.PridejRadekJinyPozemekVCL(); break;
        case Druh::Ostatni: m_.PridejRadekOstatniVCL(); break;
        case Druh::Kategorie: m_.PridejRadekPrekryvVCL(); break;
        case Druh::ZvlSt: m_.PridejRadekZvlStVCL(); break;
        case Druh::Skupina: m_.PridejRadekPSVCL(); break;
        case Druh::Etaz: m_.PridejRadekEtazVCL(); break;
        case Druh::Zalesneni: m_.PridejRadekZalesneniVCL(); break;
        case Druh::Drevina: m_.PridejRadekDrevVCL(); break;
        case Druh::Poskozeni: m_.PridejRadekPoskVCL(); break;
        }
    }

    bool Nastav(TObecnyLesniPrvek* p, Druh d) override
    {
        switch (d) {
        case Druh::Oddeleni: return m_.nastavOddeleniObjVCL(static_cast<TOddeleni*>(p));
        case Druh::Dilec: return m_.nastavDilecObjVCL(static_cast<TDilec*>(p));
        case Druh::Porost: return m_.nastavPorostObjVCL(static_cast<TPorost*>(p));
        case Druh::Bezlesi: return m_.nastavBezlesiObjVCL(static_cast<TBezlesi*>(p));
        case Druh::JinyPozemek: return m_.nastavJinyPozemekObjVCL(static_cast<TJinyPozemek*>(p));
        case Druh::Ostatni: return m_.nastavOstatniObjVCL(static_cast<TOstatni*>(p));
        case Druh::Kategorie: return m_.nastavKategorieObjVCL(static_cast<TKategorie1*>(p));
        case Druh::ZvlSt: return m_.nastavZvlStObjVCL(static_cast<TZvlSt*>(p));
        case Druh::Skupina: return m_.nastavSkupinuObjVCL(static_cast<TPorostniSkupina*>(p));
        case Druh::Etaz: return m_.nastavEtazObjVCL(static_cast<TEtaz*>(p));
        case Druh::Zalesneni: return m_.nastavZalesneniObjVCL(static_cast<TZalesneni*>(p));
        case Druh::Drevina: return m_.nastavDrevinuObjVCL(static_cast<TDrevina*>(p));
        case Druh::Poskozeni: return m_.nastavPoskozeniObjVCL(static_cast<TPoskozeni*>(p));
        }
        return false;
    }

    void Uloz(TObecnyLesniPrvek* p, Druh d, TVcetneBarev b) override
    {
        switch (d) {
        case Druh::Oddeleni: UlozPolozkyOddeleni_DB98VCL(static_cast<TOddeleni*>(p), m_, b); break;
        case Druh::Dilec: UlozPolozkyDilce_DB98VCL(static_cast<TDilec*>(p), m_, b); break;
        case Druh::Porost: UlozPolozkyPorostu_DB98VCL(static_cast<TPorost*>(p), m_, b); break;
        case Druh::Bezlesi: UlozPolozkyBezlesi_DB98VCL(static_cast<TBezlesi*>(p), m_, b); break;
        case Druh::JinyPozemek: UlozPolozkyJinehoPozemku_DB98VCL(static_cast<TJinyPozemek*>(p), m_, b); break;
        case Druh::Ostatni: UlozPolozkyOstatniPlochy_DB98VCL(static_cast<TOstatni*>(p), m_, b); break;
        case Druh::Kategorie: UlozPolozkyKategorie_DB98VCL(static_cast<TKategorie1*>(p), m_, b); break;
        case Druh::ZvlSt: UlozPolozkyZvlSt_DB98VCL(static_cast<TZvlSt*>(p), m_, b); break;
        case Druh::Skupina: UlozPolozkySkupiny_DB98VCL(static_cast<TPorostniSkupina*>(p), m_, b); break;
        case Druh::Etaz: UlozPolozkyEtaze_DB98VCL(static_cast<TEtaz*>(p), m_, b); break;
        case Druh::Zalesneni: UlozPolozkyZalesneni_DB98VCL(static_cast<TZalesneni*>(p), m_, b); break;
        case Druh::Drevina: UlozPolozkyDreviny_DB98VCL(static_cast<TDrevina*>(p), m_, b); break;
        case Druh::Poskozeni: UlozPolozkyPoskozeni_DB98VCL(static_cast<TPoskozeni*>(p), m_, b); break;
        }
    }

    void SmazStrom(Druh d) override
    {
        switch (d) {
        case Druh::Dilec: m_.SmazDilecVCL(); break;
        case Druh::Porost: m_.SmazPorostVCL(); break;
        case Druh::Skupina: m_.SmazSkupinuVCL(); break;
        case Druh::Etaz: m_.SmazETAZVCL(); break;
        default: SmazRadek(d); break;
        }
    }

    void SmazDrevinu(const QString& kod, int idTV, int idTO) override { m_.SmazDrevinaVCL(kod, idTV, idTO); }

    // Here a proposal row is also a plain Delete of the current row, and no buffers are flushed.
    void SmazRadek(Druh d) override { Tabulka(d).Delete(); }
    void PridejPoznamkuSkupiny() override { m_.PridejRadekPS_poznVCL(); }

private:
    TFOVR98VCL& m_;
};

// The members of a set of the kind's class, in order.
template <class T>
std::vector<T*> Prvky(TLesniMnozina* mn)
{
    // Members that are not a T are left out, and a null set gives an empty vector. For example, a
    // set of three with one member of another class yields two. The loops then run over this copy,
    // so Sada can empty the set only after its loop has ended.
    std::vector<T*> out;
    for (int i = 0; mn && i < mn->GetPocetPrvku(); ++i)
        if (auto* p = dynamic_cast<T*>(mn->Get(i)))
            out.push_back(p);
    return out;
}

// A null set is ignored.
void Vyprazdni(TLesniMnozina* mn)
{
    if (mn)
        mn->SmazVsechnyPrvkyVMnozine();
}

// ---------------------------------------------------------------- deletion

class TMazani {
public:
    // The deletion pass. nenalezene_ gathers the labels of stored deleted elements whose rows were
    // not found; any such label makes Proved return false.
    explicit TMazani(TUloziste& u) : u_(u) {}

    // Works top-down and visits a branch only when GetMaSmazanyRekurz reports a deletion somewhere
    // in it. The parent's row is found before its deleted sets are handled, because the store
    // finds rows under the parent's current row. Returns false without a message when the
    // compartment row itself is not found.
    bool Proved(TOddeleni* odd)
    {
        if (!odd->GetMaSmazanyRekurz())
            return true;
        if (!u_.Nastav(odd, Druh::Oddeleni))
            return false;
        // The deleted sub-compartments go first, each with all its rows, before the surviving
        // sub-compartments are searched for deletions further down.
        Sada(odd->GetSmazanyDilecMN(), Druh::Dilec, true);
        for (TDilec* dil : Prvky<TDilec>(odd->GetDilecMN())) {
            if (!dil->GetMaSmazanyRekurz())
                continue;
            // A sub-compartment that is not found is reported and skipped. The deletions below it
            // stay in their sets and do not fail the pass.
            if (!u_.Nastav(dil, Druh::Dilec)) {
                Zprava(QStringLiteral("Nemužu nastavit dilec ") + CeleOznaceni(dil));
                continue;
            }
            Sada(dil->GetSmazanyPorostMN(), Druh::Porost, true);
            for (TPorost* por : Prvky<TPorost>(dil->GetPorostMN()))
                if (por->GetMaSmazanyRekurz())
                    Porost(por);
        }
        // All the missing elements are listed in one message, and the false return tells the
        // caller not to save the compartment.
        if (!nenalezene_.isEmpty())
            Zprava(QString::fromUtf8("Smazané prvky nebyly v tabulkách nalezeny, oddělení se neuloží: ")
                   + nenalezene_.join(QStringLiteral(", ")));
        return nenalezene_.isEmpty();
    }

private:
    // The rows of a deleted set, then the set emptied. A member that never
    // had a row (RId -1) is nothing to delete; a stored one not found fails
    // the pass when `hlidat` is set.
    void Sada(TLesniMnozina* mn, Druh d, bool hlidat, const std::function<void(TObecnyLesniPrvek*)>& smazano = {})
    {
        // A member with RId -1 never had a row. It is skipped, and Vyprazdni still drops it from
        // the set.
        for (TObecnyLesniPrvek* p : Prvky<TObecnyLesniPrvek>(mn)) {
            if (p->GetRId() == -1)
                continue;
            // A stored member that is not found fails the pass only when hlidat is set. Either way
            // it is dropped with the rest when the set is emptied.
            if (!u_.Nastav(p, d)) {
                if (hlidat)
                    nenalezene_ << CeleOznaceni(p);
                continue;
            }
            // Species go through SmazDrevinu with their code and ids; every other kind goes
            // through SmazStrom, which takes the subtree along where the kind has one.
            if (d == Druh::Drevina)
                u_.SmazDrevinu(p->GetPuvodni_oznaceni(), static_cast<TDrevina*>(p)->FId_TV,
                               static_cast<TDrevina*>(p)->FId_TO);
            else
                u_.SmazStrom(d);
            if (smazano)
                smazano(p);
        }
        // The set is emptied of every member, including those skipped or not found.
        Vyprazdni(mn);
    }

    // The stand row must be found first, because each deleted set below is looked up under it. A
    // stand that is not found is reported, and nothing under it is deleted.
    void Porost(TPorost* por)
    {
        if (!u_.Nastav(por, Druh::Porost)) {
            Zprava(QStringLiteral("Nemužu nastavit porost ") + CeleOznaceni(por));
            return;
        }
        Sada(por->GetSmazanyBezlesiMN(), Druh::Bezlesi, true);
        Sada(por->GetSmazanyJinyPozemekMN(), Druh::JinyPozemek, true);
        Sada(por->GetSmazanyOstatniMN(), Druh::Ostatni, true);
        Sada(por->GetSmazanyKategorie1Mn(), Druh::Kategorie, true);
        // The stand row holds its statuses too: it is rewritten.
        if (!Prvky<TObecnyLesniPrvek>(por->GetSmazanyZvlStMn()).empty())
            por->SetBylEditovan(true);
        Sada(por->GetSmazanyZvlStMn(), Druh::ZvlSt, true);
        // Deleted stand groups go with their whole subtree before the surviving groups are
        // searched for deleted storeys, species and damages.
        Sada(por->GetSmazanyPorostniSkupinaMN(), Druh::Skupina, true);
        for (TPorostniSkupina* psk : Prvky<TPorostniSkupina>(por->GetPorostniSkupinaMN())) {
            if (!psk->GetMaSmazanyRekurz())
                continue;
            if (!u_.Nastav(psk, Druh::Skupina)) {
                Zprava(QString::fromUtf8("Nemužu nastavit porostní skupinu ") + CeleOznaceni(psk));
                continue;
            }
            Sada(psk->GetSmazanyEtazMN(), Druh::Etaz, true);
            for (TEtaz* etaz : Prvky<TEtaz>(psk->GetEtazMN())) {
                // Unlike sub-compartments and stands, a storey that is not found is passed over
                // without a message.
                if (!etaz->GetMaSmazanyRekurz() || !u_.Nastav(etaz, Druh::Etaz))
                    continue;
                // The storey row is now current, so the proposal views are moved to it before its
                // deleted species and proposals are looked up.
                u_.PoEtazi();
                Sada(etaz->GetSmazanyDrevinaMN(), Druh::Drevina, true);
                for (TDrevina* dr : Prvky<TDrevina>(etaz->GetDrevinaMN())) {
                    // A species with no deletion below it, or whose row is not found, is passed
                    // over without a message.
                    if (!dr->GetMaSmazanyRekurz() || !u_.Nastav(dr, Druh::Drevina))
                        continue;
                    // Damages are deleted one row each, with no RId check. One that is not found
                    // is neither reported nor counted against the pass.
                    for (TPoskozeni* posk : Prvky<TPoskozeni>(dr->GetSmazanyPoskozeniMN()))
                        if (u_.Nastav(posk, Druh::Poskozeni))
                            u_.SmazRadek(Druh::Poskozeni);
                    Vyprazdni(dr->GetSmazanyPoskozeniMN());
                }
                // Proposals run with hlidat off, so a proposal row that is not found never stops
                // the compartment from saving.
                Sada(etaz->GetSmazanyZalesneniMN(), Druh::Zalesneni, false);
            }
        }
    }

    TUloziste& u_;
    QStringList nenalezene_;
};

// ---------------------------------------------------------------- whole write

class TCelyZapis {
public:
    // Holds the progress callback by reference, so the callback must outlive the writer; UlozCele
    // keeps both within one call.
    TCelyZapis(TUloziste& u, TVcetneBarev barvy, const TPostupUlozeni& postup) : u_(u), barvy_(barvy), postup_(postup)
    {
    }

    // With no progress callback, pending UI messages are processed instead, so the window keeps
    // responding during a long write.
    void Postup(const QString& text)
    {
        if (postup_)
            postup_(text);
        else
            lhp::UI().ProcessPendingMessages();
    }

    // The new row of the kind, the element's identity from it, its writer.
    void Novy(TObecnyLesniPrvek* p, Druh d)
    {
        // Pridej leaves the new row in edit. A damage row has no identity columns, so its VAZBA is
        // the ID of the species row that is current at that moment. Every other kind reads ID and
        // VAZBA from its own new row.
        u_.Pridej(d);
        if (d == Druh::Poskozeni)
            p->SetVazba(u_.Tabulka(Druh::Drevina).FieldByName(QStringLiteral("ID")).AsInteger());
        else
            IdAVazba(p, u_.Tabulka(d));
        // The proposal views follow a new storey before it is written, so the proposal rows
        // appended after it belong to it.
        if (d == Druh::Etaz)
            u_.PoEtazi();
        u_.Uloz(p, d, barvy_);
    }

    // Only the SQLite store passes the table to PostujKdyzEditujeVCL; for DB98 this does nothing.
    void Posli(Druh d)
    {
        if (u_.Lite())
            PostujKdyzEditujeVCL(u_.Tabulka(d));
    }

    // With posilatKazdy set, the table is posted after every row. Otherwise it is posted once
    // after the last row, and not at all for an empty set. For example, three categories give
    // three appends and one post.
    template <class T>
    void Listy(TLesniMnozina* mn, Druh d, bool posilatKazdy)
    {
        const std::vector<T*> prvky = Prvky<T>(mn);
        for (T* p : prvky) {
            Novy(p, d);
            if (posilatKazdy)
                Posli(d);
        }
        if (!posilatKazdy && !prvky.empty())
            Posli(d);
    }

    // The compartment row is appended first, then each sub-compartment with all its rows, and the
    // compartment table is posted last. The number is read before the writer runs and is used only
    // in the progress texts.
    void Oddeleni(TOddeleni* odd)
    {
        const QString n = odd->GetPropertyStringByName(QStringLiteral("ODD"));
        Novy(odd, Druh::Oddeleni);
        Postup(QStringLiteral("Za uloz polozky ") + n);
        for (TDilec* dil : Prvky<TDilec>(odd->GetDilecMN())) {
            const QString d = n + dil->GetPropertyStringByName(QStringLiteral("DIL"));
            Postup(QStringLiteral("Pred uloz dilec  ") + d);
            Dilec(dil);
            Postup(QStringLiteral("Za uloz dilec  ") + d);
        }
        Posli(Druh::Oddeleni);
    }

    void Dilec(TDilec* dil)
    {
        // The sub-compartment row must exist and be current before its stands are appended under
        // it.
        Novy(dil, Druh::Dilec);
        for (TPorost* por : Prvky<TPorost>(dil->GetPorostMN())) {
            Postup(QStringLiteral("Pred uloz porost  ") + CeleOznaceni(por));
            Porost(por);
        }
        Posli(Druh::Dilec);
    }

    void Porost(TPorost* por)
    {
        // Under the stand, categories and statuses are written before non-stocked areas, stand
        // groups, other land and other areas. Only categories and statuses are posted once per
        // set.
        Novy(por, Druh::Porost);
        Listy<TKategorie1>(por->GetKategorie1Mn(), Druh::Kategorie, false);
        Listy<TZvlSt>(por->GetZvlStMn(), Druh::ZvlSt, false);
        Listy<TBezlesi>(por->GetBezlesiMN(), Druh::Bezlesi, true);
        for (TPorostniSkupina* psk : Prvky<TPorostniSkupina>(por->GetPorostniSkupinaMN()))
            Skupina(psk);
        Listy<TJinyPozemek>(por->GetJinyPozemekMN(), Druh::JinyPozemek, true);
        Listy<TOstatni>(por->GetOstatniMN(), Druh::Ostatni, true);
        Posli(Druh::Porost);
    }

    void Skupina(TPorostniSkupina* psk)
    {
        // The group row is appended before its storeys, so each storey row is added under it.
        Novy(psk, Druh::Skupina);
        for (TEtaz* etaz : Prvky<TEtaz>(psk->GetEtazMN()))
            Etaz(etaz);
        Posli(Druh::Skupina);
    }

    void Etaz(TEtaz* etaz)
    {
        // The storey row comes first. Its species areas are then worked out with
        // VypocitejPlochyDrevin before the first species row is written.
        Novy(etaz, Druh::Etaz);
        etaz->GetDrevinaMN()->VypocitejPlochyDrevin();
        for (TDrevina* dr : Prvky<TDrevina>(etaz->GetDrevinaMN())) {
            Novy(dr, Druh::Drevina);
            // The damages are appended while this species row is still current, which is where
            // Novy takes their VAZBA from.
            Listy<TPoskozeni>(dr->GetPoskozeniMN(), Druh::Poskozeni, true);
            Posli(Druh::Drevina);
        }
        // Proposals follow all species of the storey and are posted one by one.
        Listy<TZalesneni>(etaz->GetZalesneniMN(), Druh::Zalesneni, true);
        Posli(Druh::Etaz);
    }

private:
    TUloziste& u_;
    TVcetneBarev barvy_;
    const TPostupUlozeni& postup_;
};

// The data-entry handlers of the species and proposal views stay off while
// the guard lives and are bound again on every way out.
// `sTezob`: whether the felling view's after-insert rule is bound again
// (a whole write binds it; the write pass keeps what it found).
class TBezPravidelNavrhu {
public:
    // Handlers are unbound when the guard is built and bound again in the destructor, also when an
    // exception leaves the scope.
    TBezPravidelNavrhu(TOvr98& m, bool sTezob) : m_(m), sTezob_(sTezob) { m_.OdpojPravidlaNavrhu(); }
    ~TBezPravidelNavrhu() { m_.PripojPravidlaNavrhu(sTezob_); }
    TBezPravidelNavrhu(const TBezPravidelNavrhu&) = delete;
    TBezPravidelNavrhu& operator=(const TBezPravidelNavrhu&) = delete;

private:
    TOvr98& m_;
    bool sTezob_;
};

// A whole write for a compartment with no stored row. Only the DB98 store gets the guard; the
// optional stays empty for the SQLite store. The whole-write guard always rebinds the felling
// view's after-insert rule.
void UlozCele(TOddeleni* odd, TUloziste& u, TVcetneBarev barvy, const TPostupUlozeni& postup)
{
    TCelyZapis z(u, barvy, postup);
    const QString n = odd->GetPropertyStringByName(QStringLiteral("ODD"));
    z.Postup(QStringLiteral("V UlozOddeleni_DB98 ") + n);
    std::optional<TBezPravidelNavrhu> bezPravidel;
    if (auto* db98 = dynamic_cast<TUlozisteDB98*>(&u))
        bezPravidel.emplace(db98->Modul(), true);
    z.Postup(QStringLiteral("Pred uloz polozky ") + n);
    z.Oddeleni(odd);
    z.Postup(QStringLiteral("Pred afterInsert ") + n);
    // The guard is ended here rather than at the closing brace, so the rules are bound again
    // before the last progress report.
    bezPravidel.reset();
    z.Postup(QStringLiteral("Koncim UlozOddeleni_DB98 ") + n);
}

// ---------------------------------------------------------------- write pass

class TZapisZmen {
public:
    // The write pass over a compartment whose row is already current. preskocene_ gathers the
    // labels of edited elements whose rows were not found; these are reported but never fail the
    // save.
    TZapisZmen(TUloziste& u, TVcetneBarev barvy) : u_(u), barvy_(barvy) {}

    // An edited compartment is rewritten in place. Sub-compartments whose subtree has neither an
    // edit nor a new element are passed over entirely.
    void Oddeleni(TOddeleni* odd)
    {
        if (odd->GetBylEditovan()) {
            u_.Tabulka(Druh::Oddeleni).Edit();
            u_.Uloz(odd, Druh::Oddeleni, barvy_);
        }
        for (TDilec* dil : Prvky<TDilec>(odd->GetDilecMN())) {
            if (!dil->GetBylEditovanNeboNoveVytvorenRekurz())
                continue;
            // A sub-compartment that is neither appended nor found stops its stands from being
            // visited, because they are found under its row.
            if (!NovyANalezeny(dil, Druh::Dilec))
                continue;
            Editovany(dil, Druh::Dilec);
            for (TPorost* por : Prvky<TPorost>(dil->GetPorostMN()))
                if (por->GetBylEditovanNeboNoveVytvorenRekurz())
                    Porost(por);
        }
        if (!preskocene_.isEmpty())
            Zprava(QString::fromUtf8("Tyto prvky se neuložily, jejich řádek nebyl nalezen: ")
                   + preskocene_.join(QStringLiteral(", ")));
    }

private:
    // A new element gets its row; then its row is found (or the element is
    // named among those passed over).
    bool NovyANalezeny(TObecnyLesniPrvek* p, Druh d)
    {
        // A new element is appended and written first. It is then found like any other element,
        // which makes its row current so its children can be added under it.
        if (p->GetBylNoveVytvoren()) {
            u_.Pridej(d);
            IdAVazba(p, u_.Tabulka(d));
            u_.Uloz(p, d, barvy_);
        }
        if (u_.Nastav(p, d))
            return true;
        preskocene_ << CeleOznaceni(p);
        return false;
    }

    // A new element that is also marked as edited is written twice: once on appending and again
    // here.
    void Editovany(TObecnyLesniPrvek* p, Druh d)
    {
        if (!p->GetBylEditovan())
            return;
        u_.Tabulka(d).Edit();
        u_.Uloz(p, d, barvy_);
    }

    // Non-stocked land, other land, other areas and categories: a new one
    // appended, a changed one found and rewritten.
    template <class T>
    void Listy(TLesniMnozina* mn, Druh d, bool rekurzivne)
    {
        // rekurzivne decides whether changes below a member also send it to be rewritten. A new
        // member is appended without being looked up, and a changed one is found and put into edit
        // first.
        for (T* p : Prvky<T>(mn)) {
            if (p->GetBylNoveVytvoren()) {
                u_.Pridej(d);
                IdAVazba(p, u_.Tabulka(d));
                u_.Uloz(p, d, barvy_);
            } else if (rekurzivne ? p->GetBylEditovanNeboNoveVytvorenRekurz() : p->GetBylEditovan()) {
                if (!u_.Nastav(p, d)) {
                    preskocene_ << CeleOznaceni(p);
                    continue;
                }
                u_.Tabulka(d).Edit();
                u_.Uloz(p, d, barvy_);
            }
        }
    }

    // Relies on the stand row still being current.
    void PorostZnovu(TPorost* por)
    {
        u_.Tabulka(Druh::Porost).Edit();
        u_.Uloz(por, Druh::Porost, barvy_);
    }

    // The stand is rewritten when edited. Its lists are handled before its statuses and stand
    // groups, and a group is visited only when something in it changed.
    void Porost(TPorost* por)
    {
        if (!NovyANalezeny(por, Druh::Porost))
            return;
        Editovany(por, Druh::Porost);
        Listy<TBezlesi>(por->GetBezlesiMN(), Druh::Bezlesi, true);
        Listy<TJinyPozemek>(por->GetJinyPozemekMN(), Druh::JinyPozemek, true);
        Listy<TOstatni>(por->GetOstatniMN(), Druh::Ostatni, true);
        Listy<TKategorie1>(por->GetKategorie1Mn(), Druh::Kategorie, false);
        // The stand row also holds its statuses, so it is rewritten before each new or edited
        // status row. For example, two new statuses give two rewrites of the stand row.
        for (TZvlSt* zvl : Prvky<TZvlSt>(por->GetZvlStMn())) {
            if (zvl->GetBylNoveVytvoren()) {
                PorostZnovu(por);
                u_.Pridej(Druh::ZvlSt);
                IdAVazba(zvl, u_.Tabulka(Druh::ZvlSt));
                u_.Uloz(zvl, Druh::ZvlSt, barvy_);
            } else if (zvl->GetBylEditovan()) {
                if (!u_.Nastav(zvl, Druh::ZvlSt)) {
                    preskocene_ << CeleOznaceni(zvl);
                    continue;
                }
                PorostZnovu(por);
                u_.Uloz(zvl, Druh::ZvlSt, barvy_);
            }
        }
        for (TPorostniSkupina* psk : Prvky<TPorostniSkupina>(por->GetPorostniSkupinaMN()))
            if (psk->GetBylEditovanNeboNoveVytvorenRekurz())
                Skupina(psk);
    }

    void Skupina(TPorostniSkupina* psk)
    {
        // A new group also gets its note row, and both are appended before the group's identity is
        // read.
        if (psk->GetBylNoveVytvoren()) {
            u_.Pridej(Druh::Skupina);
            u_.PridejPoznamkuSkupiny();
            IdAVazba(psk, u_.Tabulka(Druh::Skupina));
            u_.Uloz(psk, Druh::Skupina, barvy_);
        }
        if (!u_.Nastav(psk, Druh::Skupina)) {
            preskocene_ << CeleOznaceni(psk);
            return;
        }
        // The group is rewritten whenever anything below it changed.
        u_.Tabulka(Druh::Skupina).Edit();
        u_.Uloz(psk, Druh::Skupina, barvy_);
        for (TEtaz* etaz : Prvky<TEtaz>(psk->GetEtazMN()))
            if (etaz->GetBylEditovanNeboNoveVytvorenRekurz())
                Etaz(etaz);
    }

    // The proposal views follow the storey both after it is appended and after it is found. An
    // edited storey marks every species edited, so Drevina below rewrites all of them.
    void Etaz(TEtaz* etaz)
    {
        if (etaz->GetBylNoveVytvoren()) {
            u_.Pridej(Druh::Etaz);
            IdAVazba(etaz, u_.Tabulka(Druh::Etaz));
            u_.PoEtazi();
            u_.Uloz(etaz, Druh::Etaz, barvy_);
        }
        if (!u_.Nastav(etaz, Druh::Etaz)) {
            preskocene_ << CeleOznaceni(etaz);
            return;
        }
        u_.PoEtazi();
        if (etaz->GetBylEditovan()) {
            u_.Uloz(etaz, Druh::Etaz, barvy_);
            // Every species row of an edited storey is rewritten.
            for (TDrevina* dr : Prvky<TDrevina>(etaz->GetDrevinaMN()))
                dr->SetBylEditovan(true);
        }
        // A new proposal is appended and written. If it is also edited, it is then found and
        // written a second time.
        for (TZalesneni* zal : Prvky<TZalesneni>(etaz->GetZalesneniMN())) {
            if (zal->GetBylNoveVytvoren()) {
                u_.Pridej(Druh::Zalesneni);
                IdAVazba(zal, u_.Tabulka(Druh::Zalesneni));
                u_.Uloz(zal, Druh::Zalesneni, barvy_);
            }
            if (zal->GetBylEditovan()) {
                if (!u_.Nastav(zal, Druh::Zalesneni)) {
                    preskocene_ << CeleOznaceni(zal);
                    continue;
                }
                u_.Tabulka(Druh::Zalesneni).Edit();
                u_.Uloz(zal, Druh::Zalesneni, barvy_);
            }
        }
        // Every species is passed on; Drevina itself returns at once for one with nothing changed.
        for (TDrevina* dr : Prvky<TDrevina>(etaz->GetDrevinaMN()))
            Drevina(dr);
    }

    // A species inside its own error trap: the trace of the steps reached
    // is shown when anything fails, and the pass goes on.
    void Drevina(TDrevina* dr)
    {
        // The trace starts from the species label and gains one number per step reached. For
        // example, a failure inside the writer of a new species leaves "1 2 3 4" after the label.
        QString stopa = QStringLiteral("caj") + CeleOznaceni(dr) + QStringLiteral("**");
        auto krok = [&stopa](int n) { stopa += QLatin1Char(' ') + QString::number(n); };
        // Only std::exception is caught here. The shown trace replaces any other report, and the
        // pass goes on with the next species.
        try {
            if (!dr->GetBylEditovanNeboNoveVytvorenRekurz())
                return;
            krok(1);
            if (dr->GetBylNoveVytvoren()) {
                krok(2);
                u_.Pridej(Druh::Drevina);
                krok(3);
                IdAVazba(dr, u_.Tabulka(Druh::Drevina));
                krok(4);
                u_.Uloz(dr, Druh::Drevina, barvy_);
                krok(5);
            }
            // Runs for new species too, so the row appended above is current before its damages
            // are added.
            if (!u_.Nastav(dr, Druh::Drevina)) {
                preskocene_ << CeleOznaceni(dr);
                return;
            }
            if (dr->GetBylEditovan()) {
                krok(6);
                u_.Tabulka(Druh::Drevina).Edit();
                krok(7);
                u_.Uloz(dr, Druh::Drevina, barvy_);
                krok(8);
            }
            for (TPoskozeni* posk : Prvky<TPoskozeni>(dr->GetPoskozeniMN())) {
                krok(9);
                if (posk->GetBylNoveVytvoren()) {
                    krok(10);
                    u_.Pridej(Druh::Poskozeni);
                    krok(11);
                    // The damage is linked to the species' RId, which IdAVazba has already filled
                    // for a new species.
                    posk->SetVazba(dr->GetRId());
                    krok(12);
                    u_.Uloz(posk, Druh::Poskozeni, barvy_);
                    krok(13);
                }
                if (posk->GetBylEditovan()) {
                    krok(14);
                    if (u_.Nastav(posk, Druh::Poskozeni)) {
                        krok(15);
                        u_.Tabulka(Druh::Poskozeni).Edit();
                        krok(16);
                        u_.Uloz(posk, Druh::Poskozeni, barvy_);
                        krok(17);
                    } else {
                        preskocene_ << CeleOznaceni(posk);
                    }
                    krok(18);
                }
                krok(19);
            }
            krok(20);
        } catch (const std::exception&) {
            Zprava(stopa);
        }
    }

    TUloziste& u_;
    TVcetneBarev barvy_;
    QStringList preskocene_;
};

// RId -1 means the compartment never had a row, so it goes through a whole write and counts as
// saved. Otherwise its row must be found, or nothing is written and false is returned.
bool UlozZnovu(TOddeleni* odd, TUloziste& u, TVcetneBarev barvy, const TPostupUlozeni& postup)
{
    if (odd->GetRId() == -1) {
        UlozCele(odd, u, barvy, postup);
        return true;
    }
    if (!u.Nastav(odd, Druh::Oddeleni)) {
        Zprava(QString::fromUtf8(" Nepodařilo se mi nastavit oddělení ")
               + odd->GetPropertyStringByName(QStringLiteral("ODD"))
               + QString::fromUtf8(" pravděpodobně není vyplněna vazba v tabulce ODDELENI.DB. Změny nebudou uloženy."));
        return false;
    }
    // The data-entry rule that fills the proposal views up to the number of
    // species would add a row of its own beside each row the species writer
    // appends: the rules of the species and proposal views stay off here as
    // in a whole write.
    std::optional<TBezPravidelNavrhu> bezPravidel;
    if (auto* db98 = dynamic_cast<TUlozisteDB98*>(&u)) {
        // Widening a table closes and reopens it: the row is found again.
        db98->Modul().PridejBarvy();
        u.Nastav(odd, Druh::Oddeleni);
        TOvr98& m = db98->Modul();
        // The felling view's after-insert rule is bound again only if it was bound when the write
        // began.
        bezPravidel.emplace(m, static_cast<bool>(m.TB_TEZOB->AfterInsert));
    }
    // Errors in the write pass are shown as messages. Once the compartment row is found, the
    // return value is always true.
    TZapisZmen z(u, barvy);
    z.Oddeleni(odd);
    return true;
}

}  // namespace

}  // namespace lhp::ulozeni

namespace u = lhp::ulozeni;

// The DB98 store is built on this module for the length of the deletion pass. The result is
// Proved's: false when the compartment row or a stored deleted element is missing.
bool TOvr98::SmazPresunDoSmazOddeleni(TOddeleni* oddeleni)
{
    u::TUlozisteDB98 uloziste(*this);
    return u::TMazani(uloziste).Proved(oddeleni);
}

// The same deletion pass over the SQLite module's rows.
bool TFOVR98VCL::SmazPresunDoSmazOddeleniVCL(TOddeleni* oddeleni)
{
    u::TUlozisteLite uloziste(*this);
    return u::TMazani(uloziste).Proved(oddeleni);
}

// Saves the changes of a compartment into DB98. It returns false only when the stored compartment
// row is not found.
bool UlozZnovuOddeleni_DB98(TOddeleni* odd, TOvr98& modul, TVcetneBarev barvy, const TPostupUlozeni& postup)
{
    u::TUlozisteDB98 uloziste(modul);
    return u::UlozZnovu(odd, uloziste, barvy, postup);
}

bool UlozZnovuOddeleni_DB98VCL(TOddeleni* odd, TFOVR98VCL& modul, TVcetneBarev barvy, const TPostupUlozeni& postup)
{
    u::TUlozisteLite uloziste(modul);
    return u::UlozZnovu(odd, uloziste, barvy, postup);
}

// A whole write regardless of RId: a new compartment row and every row under it are appended.
void UlozOddeleni_DB98(TOddeleni* odd, TOvr98& modul, TVcetneBarev barvy, const TPostupUlozeni& postup)
{
    u::TUlozisteDB98 uloziste(modul);
    u::UlozCele(odd, uloziste, barvy, postup);
}

void UlozOddeleni_DB98VCL(TOddeleni* odd, TFOVR98VCL& modul, TVcetneBarev barvy, const TPostupUlozeni& postup)
{
    u::TUlozisteLite uloziste(modul);
    u::UlozCele(odd, uloziste, barvy, postup);
}
