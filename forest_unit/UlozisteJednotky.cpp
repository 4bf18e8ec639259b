// The stores of the DB98 and SQLite kinds behind the forest unit's
// compartment reading, and the reading along the compartment list that
// serves every store without a sequential loader.
#include "forest_unit/UlozisteJednotky.h"

#include "forest_unit/TLesniCelek.h"
#include "forest_base/SpOraQRD.h"
#include "storage/OraQRDNacteni.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"
#include "storage/DTBLesVCL.h"
#include "storage/Dtb_les.h"
#include "storage/Dtb_les160.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"
#include "storage/FU_DTB_LES.h"
#include "storage/UDtb_LesKopie.h"

#include <memory>

QString KlicOddeleni(int32_t cislo)
{
    return QString::number(cislo).rightJustified(3, QLatin1Char(' '));
}

int32_t CisloZKlice(const QString& klic)
{
    return QString(klic).remove(QLatin1Char(' ')).toInt();
}

// ---- reading along the list ----

QString TUlozistePodleSeznamu::DalsiKlic(TLesniCelek& c)
{
    TOddeleni* odd = c.GetLHC()->GetOddeleni();
    if (!odd)
        return QString();
    const QStringList* seznam = c.GetSeznamOddeleni();
    if (!seznam)
        return QString();
    const qsizetype i = seznam->indexOf(KlicOddeleni(odd->FODD));
    if (i < 0 || i + 1 >= seznam->size())
        return QString();
    return seznam->at(i + 1);
}

bool TUlozistePodleSeznamu::KonecOddeleni(TLesniCelek& c)
{
    return DalsiKlic(c).isEmpty();
}

Owned<TOddeleni> TUlozistePodleSeznamu::NactiDalsiOddeleni(TLesniCelek& c, bool /*GaugeVisible*/)
{
    // An entry the store lacks (a cached list older than the store) is
    // dropped from the list held in memory, so that the reading cannot
    // stall on it: every call either loads or shortens the list.
    for (QString klic = DalsiKlic(c); !klic.isEmpty(); klic = DalsiKlic(c)) {
        if (Owned<TOddeleni> odd = OddeleniDleCisla(c, CisloZKlice(klic)))
            return odd;
        c.GetSeznamOddeleni()->removeAll(klic);
    }
    return nullptr;
}

namespace {

// Walks a compartment table or query from its first row, collecting ODD.
// The rows are counted on the progress window when it has a caption; the
// cursor goes back where it was, so that a list read in the middle of the
// sequential reading does not move it.
void CislaZTabulky(lhp::Dataset& t, const QString& titulek, QList<int32_t>& cisla)
{
    const bool bylKonec = t.Eof();
    lhp::Bookmark zalozka;
    if (!bylKonec)
        zalozka = t.GetBookmark();
    if (!titulek.isEmpty())
        lhp::UI().ProgressStart(titulek, t.RecordCount());
    int radek = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        cisla << t.FieldByName(QStringLiteral("ODD")).AsInteger();
        if (++radek % 10 == 0 && !titulek.isEmpty())
            lhp::UI().ProgressStep(radek, QString());
    }
    if (!titulek.isEmpty())
        lhp::UI().ProgressEnd();
    if (!bylKonec)
        t.GotoBookmark(zalozka);
}

// Paradox DB98 tables: the loader moves the compartment table on.
class TUlozisteDir98 : public TUlozisteJednotky {
public:
    bool CislaOddeleni(TLesniCelek& c, QList<int32_t>& cisla) override
    {
        TOvr98* modul = c.GetLOvr98();
        if (modul && modul->TB_ODD)
            CislaZTabulky(*modul->TB_ODD, QString::fromUtf8("Načítám  seznam oddělení z roda98"), cisla);
        return true;
    }
    void NactiPrvniOddeleni(TLesniCelek& c) override { c.nactiZDir98JenJednoOddeleni(); }
    bool KonecOddeleni(TLesniCelek& c) override
    {
        TOvr98* modul = c.GetLOvr98();
        return !modul || !modul->TB_ODD || modul->TB_ODD->Eof();
    }
    Owned<TOddeleni> NactiDalsiOddeleni(TLesniCelek& c, bool /*GaugeVisible*/) override
    {
        // Past the last row there is nothing to load.
        if (KonecOddeleni(c))
            return nullptr;
        Owned<TOddeleni> odd = NactiOddeleni_DB98(*c.GetLOvr98(), c.VcetneBarev);
        if (odd)
            c.ZobrazPostup(QString::fromUtf8("Z roda 98 načteno oddělení ") + QString::number(odd->FODD));
        return odd;
    }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        TOvr98* modul = c.GetLOvr98();
        if (!modul)
            return nullptr;
        return OddeleniDleCisla_DB98(QString::number(cislo), *modul, c.VcetneBarev);
    }
    void NactiHlavicku(TLesniCelek& c) override { c.NactiSe_DB98(); }
    void UlozHlavicku(TLesniCelek& c) override { c.ulozSE_DB98(); }
};

// Paradox tables of the older layout: the walk moves the compartment table
// after each load, the loader does not.
class TUlozisteRid97 : public TUlozisteJednotky {
public:
    bool CislaOddeleni(TLesniCelek& c, QList<int32_t>& cisla) override
    {
        CislaZTabulky(*c.GetLOvr()->TB_ODD, QString::fromUtf8("Načítám  seznam oddělení z roda97"), cisla);
        return true;
    }
    void NactiPrvniOddeleni(TLesniCelek& c) override { c.nactiZRid97JenJednoOddeleni(); }
    bool KonecOddeleni(TLesniCelek& c) override { return c.GetLOvr()->TB_ODD->Eof(); }
    Owned<TOddeleni> NactiDalsiOddeleni(TLesniCelek& c, bool /*GaugeVisible*/) override
    {
        if (KonecOddeleni(c))
            return nullptr;
        TOvr* modul = c.GetLOvr();
        Owned<TOddeleni> odd = NactiOddeleni_db(*modul, [&c](const QString& t) { c.ZobrazPostup(t); });
        c.ZobrazPostup(QString::fromUtf8("Z roda 97 načteno oddělení ") + QString::number(odd->FODD));
        modul->TB_ODD->Next();
        return odd;
    }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        return OddeleniDleCisla_db(QString::number(cislo), *c.GetLOvr(),
                                   [&c](const QString& t) { c.ZobrazPostup(t); });
    }
    void NactiHlavicku(TLesniCelek& c) override { c.NactiSe_DB(); }
    // Nothing writes the older layout.
    void UlozHlavicku(TLesniCelek& /*c*/) override {}
};

// The SQLite store: its loader leaves the query on the loaded row, so the
// reading goes on along the list.
class TUlozisteDBlite : public TUlozistePodleSeznamu {
public:
    bool CislaOddeleni(TLesniCelek& c, QList<int32_t>& cisla) override
    {
        TFOVR98VCL* modul = c.GetLOvr98VCL();
        if (modul && modul->FD_Odd)
            CislaZTabulky(*modul->FD_Odd, QString(), cisla);
        return true;
    }
    void NactiPrvniOddeleni(TLesniCelek& c) override { c.nactiZDir98JenJednoOddeleniVCL(); }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        TFOVR98VCL* modul = c.GetLOvr98VCL();
        if (!modul)
            return nullptr;
        return OddeleniDleCisla_DB98VCL(QString::number(cislo), *modul, c.VcetneBarev);
    }
    void NactiHlavicku(TLesniCelek& c) override { c.NactiSe_DB98VCL(); }
    // The SQLite store keeps its header as it was loaded.
    void UlozHlavicku(TLesniCelek& /*c*/) override {}
};

// The LHP 160 sets: the unit's reader moves on through the part files; the
// compartment list is filled by the index pass of the first compartment.
class TUlozisteLHP160 : public TUlozisteJednotky {
public:
    bool CislaOddeleni(TLesniCelek& /*c*/, QList<int32_t>& /*cisla*/) override { return true; }
    void NactiPrvniOddeleni(TLesniCelek& c) override { c.NactiZVetyLHPJenJednoOddeleni(); }
    bool KonecOddeleni(TLesniCelek& c) override
    {
        TUnivStareLHP* r = c.GetUnivStareLHP();
        return !r || (r->Eof1() && c.souborLHPJePosledni());
    }
    Owned<TOddeleni> NactiDalsiOddeleni(TLesniCelek& c, bool GaugeVisible) override
    {
        Owned<TOddeleni> odd;
        if (!KonecOddeleni(c))
            c.NactiOddeleniZVetyLHP(odd, GaugeVisible);
        return odd;
    }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        Owned<TOddeleni> odd;
        c.NactiOddeleniZVetyLHP_DleCisla(cislo, odd);
        return odd;
    }
    void NactiHlavicku(TLesniCelek& c) override { c.NactiSe_LHP160(); }
    // The sets are read only.
    void UlozHlavicku(TLesniCelek& /*c*/) override {}
};

// The enterprise source: compartments by number along the list of its
// compartments other than 0; the header comes with the first compartment.
class TUlozisteOraQRD : public TUlozistePodleSeznamu {
public:
    bool CislaOddeleni(TLesniCelek& c, QList<int32_t>& cisla) override
    {
        // Without the code pair there is nothing to list (the user
        // dropped the prompt): an empty list, no further message.
        if (!c.KodyQRD())
            return true;
        if (!c.PripojenyOraQRD())
            return true;
        std::unique_ptr<lhp::Dataset> q = lhp::NewQuery(QStringLiteral("QRD_ORAC"));
        q->SQL() = QStringList{QStringLiteral("select distinct ODD from T_ODD "),
                               QStringLiteral("where ((LHC_ID=") + QString::number(c.GetLHC()->FLHC_KOD_ID)
                                   + QStringLiteral(")and(ODD<>0))")};
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            bool ok = false;
            const int32_t cislo = q->FieldByName(QStringLiteral("ODD")).AsString().remove(QLatin1Char(' ')).toInt(&ok);
            if (ok && cislo != 0)
                cisla << cislo;
        }
        q->Close();
        return true;
    }
    void NactiPrvniOddeleni(TLesniCelek& c) override { c.nactiZQRDJenJednoOddeleni(); }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        TFOraQRD* forma = c.PripojenyOraQRD();
        if (!forma)
            return nullptr;
        Owned<TOddeleni> odd;
        OddeleniDleCislaZQRD(QString::number(c.GetLHC()->FLHC_KOD), QString::number(c.GetLHC()->FLHC_KOD_ID),
                             QString::number(cislo), *forma, odd);
        return odd;
    }
    // The header comes with the first compartment; nothing is written back.
    void NactiHlavicku(TLesniCelek& /*c*/) override {}
    void UlozHlavicku(TLesniCelek& /*c*/) override {}
};

// The SQL-server store: the unit is picked by its code pair; compartments by
// number along the list of the unit's compartment numbers in POROST. The
// unit-list window is made, logged in, on first use and lives for the
// program's run.
class TUlozisteOraQPX : public TUlozistePodleSeznamu {
public:
    // The list rebuild picks the unit and reads its header: in the window
    // "Seznam LHC" when the program installed one (its list's row when it
    // closes), else as a code pair ("Zadej LHC", preset with the list's
    // current row). A dropped or bad pick leaves the list empty.
    bool CislaOddeleni(TLesniCelek& c, QList<int32_t>& cisla) override
    {
        TFU_DTB_LES* forma = Forma();
        if (!forma)
            return true;
        lhp::Dataset& l = *forma->QuLHC;
        int kod = 0, id = 0;
        if (ZobrazOknoSeznamuLHC(*forma)) {
            if (!l.Active() || l.IsEmpty())
                return true;
            kod = l.FieldByName(QStringLiteral("LHC_KOD")).AsInteger();
            id = l.FieldByName(QStringLiteral("LHC_KOD_ID")).AsInteger();
            // The window's commands may have closed the connection.
            if (!forma->OtevriLHC())
                return true;
        } else if (!ZadejKod(l, kod, id)) {
            return true;
        }
        nastavQuLHC(l, kod, id);
        TLHC* lhc = c.GetLHC();
        NactiLHCZDtbLes(lhc, *forma->QuNact, QString::number(kod), QString::number(id));
        lhc->FLHC_KOD = kod;
        lhc->FLHC_KOD_ID = id;
        lhp::Dataset& q = *forma->Query1;
        q.Close();
        q.SQL() = QStringList{QStringLiteral("select distinct ODD from POROST "),
                              QStringLiteral("where (LHC_KOD=") + QString::number(kod)
                                  + QStringLiteral(")and(LHC_KOD_ID=") + QString::number(id)
                                  + QStringLiteral(") order by ODD")};
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            cisla << q.FieldByName(QStringLiteral("ODD")).AsInteger();
        q.Close();
        return true;
    }
    // The first compartment of the picked unit's list.
    void NactiPrvniOddeleni(TLesniCelek& c) override
    {
        const QStringList* seznam = c.GetSeznamOddeleni();
        if (!seznam || seznam->isEmpty())
            return;
        Owned<TOddeleni> odd = OddeleniDleCisla(c, CisloZKlice(seznam->first()));
        if (!odd)
            return;
        TOddeleni* o = odd.release();
        c.GetLHC()->GetOddeleniMN()->AddElement(o);
        c.ZobrazPostup(QStringLiteral("Z roda 98 načteno oddělení ") + QString::number(o->FODD));
    }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        TFU_DTB_LES* forma = Forma();
        if (!forma)
            return nullptr;
        Owned<TOddeleni> odd;
        OddeleniDleCislaZDtbLes(QString::number(c.GetLHC()->FLHC_KOD), QString::number(c.GetLHC()->FLHC_KOD_ID),
                                QString::number(cislo), nullptr, *forma, odd);
        return odd;
    }
    void NactiHlavicku(TLesniCelek& /*c*/) override {}
    void UlozHlavicku(TLesniCelek& /*c*/) override {}

private:
    // The code pair asked for through the service; false when dropped or
    // not two numbers (then told).
    static bool ZadejKod(lhp::Dataset& l, int& kod, int& id)
    {
        lhp::PromptRequest r;
        r.caption = QStringLiteral("Zadej LHC");
        r.label1 = QStringLiteral("LHC_KOD :");
        r.label3 = QStringLiteral("LHC_KOD_ID :");
        if (l.Active() && !l.Eof()) {
            r.edit1 = l.FieldByName(QStringLiteral("LHC_KOD")).AsString();
            r.edit2 = l.FieldByName(QStringLiteral("LHC_KOD_ID")).AsString();
        }
        r.active = lhp::PromptRequest::Control::Ok;
        const lhp::PromptAnswer a = lhp::UI().AskPrompt(r);
        if (!a.odpoved)
            return false;
        bool okKod = false, okId = false;
        kod = a.edit1.trimmed().toInt(&okKod);
        id = a.edit2.trimmed().toInt(&okId);
        if (!okKod || !okId) {
            lhp::UI().ShowMessage(QStringLiteral("Zadání není v pořádku."));
            return false;
        }
        return true;
    }
    // The window, logged in and with its list open; none when the login
    // was refused (its message is shown).
    static TFU_DTB_LES* Forma()
    {
        // Made once and never freed: the registry of connections it
        // joins may already be gone when static objects end.
        static TFU_DTB_LES* const forma = new TFU_DTB_LES;
        return forma->OtevriLHC() ? forma : nullptr;
    }
};

// The exchange-standard sets: the three data files are read merged, one
// compartment after the other. The compartment list comes from the index
// pass, which a rebuild runs (or takes from its cache) too, so that a
// caller counting the compartments before the first load counts them all.
class TUlozisteStandard : public TUlozisteJednotky {
public:
    explicit TUlozisteStandard(bool verze99) : verze99_(verze99) {}
    bool CislaOddeleni(TLesniCelek& c, QList<int32_t>& cisla) override
    {
        if (!Pripraveno(c))
            return true;
        c.NactiIndexyStandardu98_99();
        if (const std::optional<QStringList>& seznam = c.FSeznamOddeleni)
            for (const QString& klic : *seznam)
                cisla << CisloZKlice(klic);
        return true;
    }
    void NactiPrvniOddeleni(TLesniCelek& c) override
    {
        if (verze99_)
            c.NactiZeStandardu99JenJednoOddeleni();
        else
            c.NactiZeStandardu98JenJednoOddeleni();
    }
    bool KonecOddeleni(TLesniCelek& c) override { return c.KonecOddeleniStandardu(); }
    Owned<TOddeleni> NactiDalsiOddeleni(TLesniCelek& c, bool GaugeVisible) override
    {
        Owned<TOddeleni> odd;
        if (c.KonecOddeleniStandardu())
            return odd;
        if (verze99_)
            c.NactiOddeleniZeStandardu99(odd, GaugeVisible);
        else
            c.NactiOddeleniZeStandardu98(odd, GaugeVisible);
        return odd;
    }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        Owned<TOddeleni> odd;
        // A unit read from no compartment yet prepares and indexes its set.
        if (!c.GetprenasecPP()) {
            if (!Pripraveno(c))
                return odd;
            c.NactiIndexyStandardu98_99();
        }
        if (verze99_)
            c.NactiOddeleniZeStandardu99_DleCisla(cislo, odd);
        else
            c.NactiOddeleniZeStandardu98_DleCisla(cislo, odd);
        return odd;
    }
    void NactiHlavicku(TLesniCelek& c) override { NactiPrvniOddeleni(c); }
    // The exchange files are read only.
    void UlozHlavicku(TLesniCelek& /*c*/) override {}

private:
    // The readers of the set, prepared when there are none.
    bool Pripraveno(TLesniCelek& c) const
    {
        if (c.GetprenasecPP())
            return true;
        return verze99_ ? c.pripravNacteniZeStandardu99() : c.pripravNacteniZeStandardu98();
    }
    bool verze99_;
};

}  // namespace

TUlozisteJednotky* UlozisteDleTypu(TTypDatLHP typ)
{
    // The stores hold no state of their own: one of each serves every unit.
    static TUlozisteRid97 rid97Uloziste;
    static TUlozisteDir98 dir98Uloziste;
    static TUlozisteDBlite liteUloziste;
    static TUlozisteLHP160 lhp160Uloziste;
    static TUlozisteOraQRD qrdUloziste;
    static TUlozisteOraQPX qpxUloziste;
    static TUlozisteStandard standard98(false);
    static TUlozisteStandard standard99(true);
    switch (typ) {
    case rid97:
        return &rid97Uloziste;
    case LHP160:
        return &lhp160Uloziste;
    case dir98:
        return &dir98Uloziste;
    case DBlite:
        return &liteUloziste;
    case OraQRD:
        return &qrdUloziste;
    case OraQPX:
        return &qpxUloziste;
    case IsHvozd98:
        return &standard98;
    case IsHvozd99a:
    case isHvozd2000:
        return &standard99;
    default:
        return nullptr;
    }
}
