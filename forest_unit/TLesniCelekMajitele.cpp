// The owners of the unit: the owner list gathered from every compartment and
// completed from the owner table beside a Paradox store, one owner's
// compartments loaded into the plan's owner set, the connection to the
// owner-return table, owner values imported by an ini mapping, and the
// cadastral areas grouped by owner.
#include "forest_unit/PripojeniMajitele.h"
#include "forest_unit/TLesniCelek.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/Majetky.h"
#include "framework/ForestRecursors.h"
#include "framework/TLesniStringListElement.h"
#include "framework/ValueLists.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "sources/VyberMajitele.h"
#include "storage/Dtb_les.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"

LHP_IMPLEMENT_CLASS(TPripojeniMajitele, TObecnyLesniPrvek, "ELesCelek", nullptr)

namespace {

// Quotation mark that wraps compartment and table names in the messages.
const QChar kUvozovka = QLatin1Char('"');

// The compartment by number from the unit's Paradox module: the DB98 module
// when there is one, the older layout's only for a Rid97 unit; none else.
Owned<TOddeleni> OddeleniZModulu(TLesniCelek& celek, int32_t odd)
{
    const QString cislo = QString::number(odd);
    // The DB98 module comes first; VcetneBarev is passed on to its loader.
    if (TOvr98* modul = celek.GetFFOvr98())
        return OddeleniDleCisla_DB98(cislo, *modul, celek.VcetneBarev);
    if (celek.GetTypDatLHP() == rid97)
        if (TOvr* modul = celek.GetLOvr())
            return OddeleniDleCisla_db(cislo, *modul);
    // For any other store kind there is no compartment, and callers show their "cannot load"
    // message.
    return nullptr;
}

void NastavVsem(TLesniCelek& celek, const QString& vlastnost, const QString& hodnota)
{
    // The operation takes the whole unit as input and sets the named property to the text value.
    // Here it is used for PouzivatPlochuJakoVymeru.
    Owned<TNastavHodnotuProperty> n(new TNastavHodnotuProperty);
    n->FPropertaStr = vlastnost;
    n->FHodnotaStr = hodnota;
    n->SetInput(&celek);
    n->DoIt();
}

QString Pole(lhp::Dataset& t, const char* jmeno)
{
    lhp::Field* f = t.FindField(QLatin1String(jmeno));
    // A missing column reads as empty text, which later numeric conversions turn into 0.
    return f ? f->AsString() : QString();
}

// Opens a table that is only read, read-only; none, with nothing shown, when
// it cannot be opened.
std::unique_ptr<lhp::Dataset> OtevriTabulku(const QString& cesta)
{
    try {
        std::unique_ptr<lhp::Dataset> t = lhp::NewTable(cesta);
        t->SetReadOnly(true);
        t->Open();
        return t;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

QString TLesniCelek::GetAdresarTabulky_TBSepMaj()
{
    switch (GetTypDatLHP()) {
    case rid97:
    case dir98:
    case ror99:
        // Only the three Paradox-era kinds have this table beside their source; the empty path of
        // other kinds tells callers there is none.
        return GetZdrojNazev() + QStringLiteral("/TBSepMaj.DB");
    default:
        return QString();
    }
}

void TLesniCelek::NastavVlastnostZKolonky(TElement* prvek, lhp::Dataset& tabulka, const QString& vlastnost,
                                          const QString& kolonka)
{
    // Does nothing when there is no element or no such column.
    if (!prvek)
        return;
    if (lhp::Field* f = tabulka.FindField(kolonka))
        prvek->SetPropertyStringByName(vlastnost, f->AsString());
}

// ---- one owner into the plan ----

void TLesniCelek::NactiMajitele(lhp::Dataset& SepMajOdd)
{
    SepMajOdd.First();
    // An empty table leaves the owner set unchanged.
    if (SepMajOdd.Eof())
        return;
    TMajitelMN* majitele = GetLHC()->GetMajitelMN();
    // The owner key is taken from the first row: MAJ_DRUH 2 and MAJ_KOD 345 give 2*100000+345 =
    // 200345.
    const int64_t cislo = Pole(SepMajOdd, "MAJ_DRUH").toLongLong() * 100000 + Pole(SepMajOdd, "MAJ_KOD").toLongLong();
    // The owner for this key becomes the set's current element, into which the rows' compartments
    // go.
    majitele->SetNovyPrvekVzdy(QString::number(cislo));
    auto* majitel = dynamic_cast<TMajitel*>(majitele->GetAktualniPrvek());
    while (!SepMajOdd.Eof()) {
        const QString odd = Pole(SepMajOdd, "ODD").trimmed();
        Owned<TOddeleni> nacteny = OddeleniZModulu(*this, odd.toInt());
        if (nacteny && majitel) {
            TOddeleni* o = nacteny.release();
            majitel->GetOddeleniMN()->AddElement(o);
            // Each row keeps only its own owner's share in the compartment it loaded.
            PonechJenMajitele(Pole(SepMajOdd, "MAJ_DRUH").toInt(), Pole(SepMajOdd, "MAJ_KOD"), o);
        } else {
            // A row whose compartment did not load, or whose current element is not a TMajitel,
            // shows this message, and the walk goes on.
            lhp::UI().ShowMessage(QString::fromUtf8("Nemohu načíst oddělení ") + kUvozovka + odd + kUvozovka
                                  + QString::fromUtf8(". Po dokončení výpočtu stiskni tlačítko ") + kUvozovka
                                  + QString::fromUtf8("Obnov seznam majitelů") + kUvozovka
                                  + QString::fromUtf8(" a zopakuj výpočet."));
        }
        SepMajOdd.Next();
    }
    NastavVsem(*this, QStringLiteral("PouzivatPlochuJakoVymeru"), QStringLiteral("true"));
}

void TLesniCelek::NactiJednohoMajiteleOr(Tmajetky* VMajetky, bool mistoPlochyVymera, QStringList* Memo1)
{
    if (!VMajetky) {
        lhp::UI().ShowMessage(QString::fromUtf8("Pozor nulové majetky"));
        return;
    }
    TMajitelMN* majitele = GetLHC()->GetMajitelMN();
    // This key is text, "2*345" for kind 2 and code 345, unlike the numeric key of NactiMajitele.
    majitele->SetNovyPrvekVzdy(VMajetky->GetMAJ_DRUH_C() + QLatin1Char('*') + VMajetky->GetMAJ_KOD_C());
    auto* majitel = dynamic_cast<TMajitel*>(majitele->GetAktualniPrvek());
    if (!majitel)
        return;
    majitel->SetMajetky(VMajetky);
    majitel->FMAJ_DRUH = VMajetky->GetMAJ_DRUH_C().trimmed().toInt();
    majitel->FMAJ_KOD = VMajetky->GetMAJ_KOD_C();
    majitel->FJmePrijm = VMajetky->GetMAJ_NAZ_C();
    majitel->FRodneCis = VMajetky->Text(TMajetekText::RodneCis_C);
    majitel->FICO = VMajetky->Text(TMajetekText::ICO_C);
    majitel->FObchodJm = VMajetky->Text(TMajetekText::ObchodJm_C);
    majitel->FZastupce = VMajetky->Text(TMajetekText::Zastupce_C);
    majitel->FAdrPSC = VMajetky->FPSC_C;
    majitel->FAdrObec = VMajetky->Text(TMajetekText::AdrObec_C);
    majitel->FAdrUlice = VMajetky->Text(TMajetekText::AdrUlice_C);
    majitel->FAdrCDomu = VMajetky->Text(TMajetekText::AdrCDomu_C);
    majitel->FLV = VMajetky->Text(TMajetekText::LV_C);
    majitel->FObec = VMajetky->Text(TMajetekText::Obec_C);

    TMajPoPorostechMN* radky = VMajetky->MajPoPorostechMN();
    TOddeleniMN* oddeleni = majitel->GetOddeleniMN();
    // Each row is one stand of the owner. The owner's compartments are loaded from these rows.
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        auto* r = dynamic_cast<TMajPoPorostech*>(radky->Get(i));
        if (!r)
            continue;
        const QString odd = QString::number(r->FODD);
        if (Memo1) {
            // Memo1, when given, traces each row: the stand text, "hleda N" and, once loaded,
            // "nact N".
            Memo1->append(r->GetODD_DIL_POR());
            Memo1->append(QStringLiteral("hleda ") + odd);
        }
        // A compartment already in the owner's set is skipped, so a compartment with several
        // stands of this owner is loaded once.
        if (oddeleni->PrvekPodleHodnotyProperty(QStringLiteral("ODD"), odd))
            continue;
        TOddeleni* o = nullptr;
        if (Owned<TOddeleni> nacteny = OddeleniZModulu(*this, r->FODD))
            o = nacteny.release();
        if (o) {
            if (Memo1)
                Memo1->append(QStringLiteral("nact ") + odd);
            oddeleni->AddElement(o);
            PonechJenMajitele(r->FMAJ_DRUH, r->FMAJ_KOD, o);
        } else {
            lhp::UI().ShowMessage(QString::fromUtf8("V NactiJednohoMajiteleOr nemohu načíst oddělení ") + kUvozovka
                                  + odd + kUvozovka + QLatin1Char('.'));
        }
    }
    NastavVsem(*this, QStringLiteral("PouzivatPlochuJakoVymeru"),
               mistoPlochyVymera ? QStringLiteral("true") : QStringLiteral("false"));
}

// ---- the owner list ----

void TLesniCelek::NactiSeznamMajitelu()
{
    // For each compartment, presun runs before vyber, so owners moved from non-forest land to
    // stands are already in place when the owner list is gathered.
    Owned<TPresunMajiteleZBezlesiDoPorostu> presun(new TPresunMajiteleZBezlesiDoPorostu);
    Owned<TVyberMajiteleOr> vyber(new TVyberMajiteleOr);
    // Loading by groups is switched on only for an LHP 160 unit.
    vyber->SetNacitatPoSkupinach1(GetTypDatLHP() == LHP160);

    // The first compartment is loaded before the walk, which processes it before moving on.
    nactiPrvniOddeleni();

    TCiselKruvo* kontejner = GetCiselKruvo();
    TmajetkyMN* stary = kontejner->majetkyMN();
    auto* novy = new TmajetkyMN;
    kontejner->SetmajetkyMN(novy);
    // Each owner of the old set is offered to the new one through
    // kdyzNeniMAJ_DRUH_MAJ_KODTakPridej before the old set is freed.
    if (stary) {
        for (int32_t i = 0; i < stary->GetCount(); ++i)
            if (auto* m = dynamic_cast<Tmajetky*>(stary->Get(i)))
                novy->kdyzNeniMAJ_DRUH_MAJ_KODTakPridej(m);
        kontejner->FreeElement(stary);
    }
    vyber->SetMajetkyMN(novy);

    const QStringList* seznam = GetSeznamOddeleni();
    lhp::UI().ProgressStart(QString::fromUtf8("Vytvářím seznam majitelů a jejich porostů"),
                            seznam ? static_cast<int>(seznam->size()) : 0);
    auto projdi = [&] {
        TOddeleni* odd = GetLHC()->GetOddeleni();
        if (!odd)
            return;
        presun->SetInput(odd);
        presun->DoIt();
        vyber->SetInput(odd);
        vyber->DoIt();
    };
    projdi();
    int pozice = 0;
    // nactiOddeleni loads the next compartment until KonecOddeleni reports the end; each one is
    // processed in turn.
    while (!KonecOddeleni()) {
        lhp::UI().ProgressStep(++pozice, QString());
        nactiOddeleni(false);
        projdi();
    }
    lhp::UI().ProgressEnd();

    // The list is sorted by the numeric MAJ_KOD_C; NactiZTabulky_Navrat looks up owners through
    // this sorted property.
    novy->setridPodlePropertyLongInt(QStringLiteral("MAJ_KOD_C"), true);
    novy->FTridenoPodle = QStringLiteral("MAJ_KOD");
    // The owners are completed from TBSepMaj only for kinds that have its path.
    if (!GetAdresarTabulky_TBSepMaj().isEmpty())
        NactiZTabulky_TBSepMaj();
}

void TLesniCelek::NactiZTabulky_TBSepMaj()
{
    std::unique_ptr<lhp::Dataset> t = OtevriTabulku(GetAdresarTabulky_TBSepMaj());
    if (!t)
        return;
    TmajetkyMN* majetky = GetCiselKruvo()->majetkyMN();
    if (!majetky)
        return;
    // Each column X found in a row is copied into the owner's property X_C; missing columns are
    // skipped.
    static const char* const kKolonky[] = {
        "KU_KOD",   "MAJ_NAZ",  "LV",        "PARCIS",  "CJOU",     "PARPOD",   "PARDIL",    "PARVYM",
        "DRUH_POZ", "PUPFL",    "TEZB_VYP",  "TEZB_MAX", "LesniPoz", "JinePoz",  "RodneCis",  "JmePrijm",
        "ICO",      "ObchodJm", "Zastupce",  "PSC",     "AdrObec",  "AdrUlice", "AdrCDomu",  "Obec",
        "OSTATNI",  "KOD",      "DOPLKOD",   "CISJEDN", "DATVYDANI", "UZIVATEL", "ZADATEL",  "CISORG",
        "ODB_SPR",  "NAJDATE",  "NAJPLAT",   "CJ_ROZHOD", "NAHRADA", "POZN",     "UZIV",      "DOHODA",
    };
    for (t->First(); !t->Eof(); t->Next()) {
        Tmajetky* m = majetky->NajdiMAJ_DRUH_MAJ_KOD(Pole(*t, "MAJ_DRUH"), Pole(*t, "MAJ_KOD"));
        // Rows whose owner is not in the set are skipped.
        if (!m)
            continue;
        for (const char* k : kKolonky)
            NastavVlastnostZKolonky(m, *t, QLatin1String(k) + QStringLiteral("_C"), QLatin1String(k));
    }
    t->Close();
}

// ---- cadastral areas by owner ----

TEntity* TLesniCelek::GetKatastryPodleMajitelu()
{
    // The grouping is built on first use and kept until it is rebuilt.
    if (!FKatastryPodleMajitelu)
        ObnovKatastryPodleMajitelu();
    return FKatastryPodleMajitelu;
}

void TLesniCelek::ObnovKatastryPodleMajitelu()
{
    if (FKatastryPodleMajitelu) {
        TEntity* stary = FKatastryPodleMajitelu;
        // The field is cleared before the old result is freed, so it never points to a freed
        // element.
        FKatastryPodleMajitelu = nullptr;
        FreeElement(stary);
    }
    auto* vysledek = new TOwnerEntity;
    vysledek->SetName(QStringLiteral("KatDleMaj"));
    // The result is added to the unit even when no compartment table is found, so it may stay
    // empty.
    AddElement(vysledek);
    FKatastryPodleMajitelu = vysledek;

    // The grouper takes the criterion as its own element.
    auto* kriterium = new TOwnerEntity;
    // Compartments are grouped by owner code, then kind, then cadastral area, in this order.
    for (const char* vlastnost : {"MAJ_KOD", "MAJ_DRUH", "KU_KOD"}) {
        auto* uroven = new TPropertyList;
        uroven->SetNextName(QLatin1String(vlastnost));
        kriterium->AddElement(uroven);
    }
    Owned<TGroupper> grouper(new TGroupper);
    grouper->SetCriterion(kriterium);
    grouper->SetOutput(vysledek);
    Owned<TRecurursivniGroupper> chodec(new TRecurursivniGroupper);
    // The walker holds a plain pointer to the grouper; both live until the method returns.
    chodec->FGroupper = grouper.get();

    // The DB98 module's compartment table, else the older layout's for a
    // Rid97 unit only; no other kind has one here.
    TOvr98* modul = GetFFOvr98();
    TOvr* modul97 = (!modul && GetTypDatLHP() == rid97) ? GetLOvr() : nullptr;
    lhp::Dataset* tb = modul ? modul->TB_ODD : modul97 ? modul97->TB_ODD : nullptr;
    if (!tb)
        return;
    tb->First();
    while (!tb->Eof()) {
        Owned<TOddeleni> oddeleni;
        if (modul) {
            // The DB98 loader moves the table to the next row itself, so only the older loader
            // needs the Next below.
            oddeleni = NactiOddeleni_DB98(*modul, VcetneBarev);
        } else {
            oddeleni = NactiOddeleni_db(*modul97);
            tb->Next();
        }
        // The walk stops at the first compartment that does not load.
        if (!oddeleni)
            break;
        TOddeleni* o = oddeleni.release();
        GetLHC()->GetOddeleniMN()->AddElement(o);
        // infoEdit shows each compartment number, and pending messages are processed so the screen
        // stays live.
        if (infoEdit)
            infoEdit->ZobrazRadek(QString::fromUtf8(" Načítám majitele a katastry z oddělení ")
                                  + QString::number(o->FODD));
        lhp::UI().ProcessPendingMessages();
        chodec->SetInput(o);
        // Each compartment is grouped after it was added to the unit's compartment set.
        chodec->DoIt();
        o->Free();
    }
}

// ---- the owner-return table ----

void TLesniCelek::VytvorPristupKMajiteli(const QString& /*jmenoACestaTBNavrat*/,
                                         const QString& /*VJmenoKolonkyCislaMajitele*/)
{
    auto* pripojeni = new TPripojeniMajitele;
    // The connection is registered before the table is found; zrus resets the field and frees it
    // on any failure.
    FPripojeniMajitele = pripojeni;
    AddElement(pripojeni);
    auto zrus = [&] {
        FPripojeniMajitele = nullptr;
        FreeElement(pripojeni);
    };

    // A return table is asked for again until one opens, or until no folder is chosen. The open
    // and close only test it.
    for (;;) {
        QString cesta;
        NajdiAdresarNavratu(cesta);
        if (cesta.isEmpty()) {
            zrus();
            return;
        }
        // Each try replaces the table object of the previous one.
        pripojeni->FNavraty = lhp::NewTable(cesta);
        try {
            pripojeni->FNavraty->Open();
            pripojeni->FNavraty->Close();
            break;
        } catch (const std::exception&) {
            lhp::UI().ShowMessage(QStringLiteral("Nelze otevřít tabulku ") + cesta);
        }
    }

    // Both column mappings come from phs.ini in the management-set folder.
    const QString ini = GetPHSNazev() + lhp::kPathSeparator + QStringLiteral("phs.ini");
    TLesniStringListElement* navraty = nullptr;
    NactiSeznamZIni(navraty, ini, QStringLiteral("Pripojeni_Navratu"));
    pripojeni->AddElement(navraty);
    pripojeni->FPredpisPripojeniKolonekNavratu = navraty;

    // Without an index on NavVlast built from the mapping, the connection is dropped.
    if (!VytvorIndexZeSeznamu(*pripojeni->FNavraty, navraty->FStringListElement.get(), QStringLiteral("NavVlast"))) {
        zrus();
        return;
    }
    TLesniStringListElement* ciselnik = nullptr;
    NactiSeznamZIni(ciselnik, ini, QStringLiteral("Pripojeni_CiselnikuMajitele"));
    pripojeni->AddElement(ciselnik);
    pripojeni->FPredpisPripojeniKolonekCiselnikuMajitele = ciselnik;
}

void TLesniCelek::NactiZTabulky_Navrat()
{
    lhp::SourcePickerRequest r;
    r.caption = QStringLiteral("Vyber tabulku DB,DBF");
    r.mask = QStringLiteral("*.*");
    r.startFolder = lhp::NativePath(QStringLiteral("C:\\"));
    QString jmeno = lhp::UI().PickSource(r);
    // Either special answer of the picker counts as no choice.
    if (jmeno == lhp::kNicSeNevybralo || jmeno == lhp::kAliasZdroje)
        jmeno.clear();
    std::unique_ptr<lhp::Dataset> t = jmeno.isEmpty() ? nullptr : OtevriTabulku(jmeno);
    if (!t) {
        // This message is also shown when nothing was picked, with empty quotes.
        lhp::UI().ShowMessage(QStringLiteral("Tabulka ") + kUvozovka + jmeno + kUvozovka
                              + QString::fromUtf8("nejde otevřít."));
        return;
    }

    lhp::SourcePickerRequest ri;
    ri.caption = QStringLiteral("Vyber soubor .INI pro nacteni tabulky ");
    ri.mask = QStringLiteral("*.ini");
    ri.startFolder = r.startFolder;
    const QString ini = lhp::UI().PickSource(ri);
    // Both lists read from the ini belong to this method and are freed when it returns.
    Owned<TLesniStringListElement> indexy, hodnoty;
    {
        TLesniStringListElement* a = nullptr;
        TLesniStringListElement* b = nullptr;
        NactiSeznamZIni(a, ini, QStringLiteral("Z_tabulky_do_Majetku_indexy"));
        NactiSeznamZIni(b, ini, QStringLiteral("Z_tabulky_do_Majetku_Hodnoty"));
        indexy.reset(a);
        hodnoty.reset(b);
    }
    TStringListElement* klice = indexy->FStringListElement.get();
    TStringListElement* mapa = hodnoty->FStringListElement.get();
    TmajetkyMN* majetky = GetCiselKruvo()->majetkyMN();
    if (klice && klice->GetCount() > 0 && majetky) {
        // The first entry of the index section names the table column (the name) and the owner
        // property it matches (the value).
        const QString kolonkaKlice = klice->GetNameAtIndex(0).trimmed();
        const QString vlastnostKlice = klice->GetString(0).trimmed();
        for (t->First(); !t->Eof(); t->Next()) {
            lhp::Field* f = t->FindField(kolonkaKlice);
            // A table without the key column stops the import.
            if (!f)
                break;
            const QString klic = f->AsString().trimmed();
            QString cislice;
            // Only the digits of the key count: "A-0123" gives 123 for the lookup.
            for (QChar c : klic)
                if (c.isDigit())
                    cislice += c;
            TElement* m = majetky->GetNejblizsiPrvekPodleSetridenePropertyLongInt(vlastnostKlice, cislice.toInt());
            // The nearest owner in the sorted set is taken only when its property text equals the
            // key exactly.
            if (!m || m->GetPropertyStringByName(vlastnostKlice).trimmed() != klic)
                continue;
            for (int32_t i = 0; mapa && i < mapa->GetCount(); ++i)
                NastavVlastnostZKolonky(m, *t, mapa->GetString(i).trimmed(), mapa->GetNameAtIndex(i).trimmed());
        }
    }
    t->Close();
    // The message is shown even when no row matched.
    lhp::UI().ShowMessage(QString::fromUtf8("Načtení do majetků provedeno."));
}
