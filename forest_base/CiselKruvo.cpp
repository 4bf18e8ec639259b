// The code-list container: its member sets, the object files of the five
// persistent ones, joining containers, the decision-type table, the filling
// from the plan store's code tables, and the registration of its unit's
// classes.
#include "forest_base/CiselKruvo.h"

#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/MZDHospSoub.h"
#include "forest_base/Majetky.h"
#include "forest_base/ProbirkaPhs.h"
#include "forest_base/VelanRSH.h"
#include "framework/E_Class.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

namespace {

constexpr QChar kUvozovka = QLatin1Char('"');

// The members in the order the container creates them.
enum Clen : int {
    // Each value indexes both FClenove and the constructor's array, and the typed getters cast by
    // it. A new member therefore needs the same position in the array literal, a new getter and a
    // count larger than 16.
    cHospSoubPhs, cLesTypPhs, cDrKtgPhs, cSpecPodHSPhs, cProbirkaPhs, cVelanRSH, cCisHs, cMZDHospSoub,
    cOrgUr1, cOrgUr2, cOrgUr3, cCisSCHU, cOLH, cKatastry, cMajetky, cTypRozhodnuti,
};

// The persistent members and their files: read first and written by the
// "19" save, and the older name.
struct TSouborClena {
    Clen clen;
    const char* s19;
    const char* bez19;
    // The class the loaded object must inherit from; an object of another class is reported and
    // freed, and its slot is left empty.
    const TClass* (*trida)();
};
// Only these five members are read, saved and joined. The loops below take them in this order, so
// messages and saved files follow it too.
const TSouborClena kSoubory[] = {
    {cHospSoubPhs, "HsPhs19.Kru", "HsPhs.Kru", &THospSoubPhsMN::StaticClass},
    {cLesTypPhs, "LTPhs19.Kru", "LTPhs.Kru", &TLesTypPhsMN::StaticClass},
    {cDrKtgPhs, "DrKtgPhs19.Kru", "DrKtgPhs.Kru", &TDrKtgPhsMN::StaticClass},
    {cSpecPodHSPhs, "SpecPPhs19.Kru", "SpecPPhs.Kru", &TSpecPodHSPhsMN::StaticClass},
    {cCisHs, "CisHsPhs19.Kru", "CisHsPhs.Kru", &TCisHsMN::StaticClass},
};

QString VeSlozce(const QString& dir, const char* name)
{
    return dir + QLatin1Char('/') + QLatin1String(name);
}

bool Existuje(const QString& path)
{
    // The path is first matched to the file's actual letter case, and only a regular file counts;
    // a folder of that name reads as missing.
    return QFileInfo(lhp::ResolveCase(path)).isFile();
}

}  // namespace

LHP_IMPLEMENT_CLASS(TCiselKruvo, TObecnyLesniPrvek, "LesCisOr", nullptr)

TCiselKruvo::TCiselKruvo()
{
    // Sixteen new sets in Clen's order. The slots cOrgUr1 to cOrgUr3 hold three sets of one class,
    // which only the names given next tell apart.
    TElement* clenove[16] = {
        new THospSoubPhsMN, new TLesTypPhsMN, new TDrKtgPhsMN, new TSpecPodHSPhsMN,
        new TProbirkaPhsMN, new TVelanRSHMN,  new TCisHsMN,    new TMZDHospSoubMN,
        new TOrgUrMN,       new TOrgUrMN,     new TOrgUrMN,    new TCisSCHUMN,
        new TOLHMN,         new TKodPopisMN,  new TmajetkyMN,  new TTypRozhodnutiMN,
    };
    // Names are set only for the slots whose class alone does not identify them: the three
    // organisation levels, CisSCHU and the cadastre set.
    clenove[cOrgUr1]->SetName(QStringLiteral("OrgUr1MN"));
    clenove[cOrgUr2]->SetName(QStringLiteral("OrgUr2MN"));
    clenove[cOrgUr3]->SetName(QStringLiteral("OrgUr3MN"));
    clenove[cCisSCHU]->SetName(QStringLiteral("CisSCHUMN"));
    clenove[cKatastry]->SetName(QStringLiteral("katastryMN"));
    // Each set is both remembered in FClenove, which the getters read, and added as a child, which
    // makes the container its owner.
    for (int i = 0; i < 16; ++i) {
        FClenove[i].Nastav(clenove[i]);
        AddElement(clenove[i]);
    }
}

TElement* TCiselKruvo::Clen(int i) const
{
    // There is no range check, so i must be one of the Clen values, 0 to 15.
    return FClenove[i].Ziskej();
}

void TCiselKruvo::NastavClena(int i, TElement* e)
{
    FClenove[i].Nastav(e);
}

// The getters cast without checking. They rely on each slot holding its class, which the
// constructor, the typed setters and the class test in nactiSeZKruu keep.
THospSoubPhsMN* TCiselKruvo::HospSoubPhsMN() const { return static_cast<THospSoubPhsMN*>(Clen(cHospSoubPhs)); }
TLesTypPhsMN* TCiselKruvo::LesTypPhsMN() const { return static_cast<TLesTypPhsMN*>(Clen(cLesTypPhs)); }
TDrKtgPhsMN* TCiselKruvo::DrKtgPhsMN() const { return static_cast<TDrKtgPhsMN*>(Clen(cDrKtgPhs)); }
TSpecPodHSPhsMN* TCiselKruvo::SpecPodHSPhsMN() const { return static_cast<TSpecPodHSPhsMN*>(Clen(cSpecPodHSPhs)); }
TProbirkaPhsMN* TCiselKruvo::ProbirkaPhsMN() const { return static_cast<TProbirkaPhsMN*>(Clen(cProbirkaPhs)); }
TVelanRSHMN* TCiselKruvo::VelanRSHMN() const { return static_cast<TVelanRSHMN*>(Clen(cVelanRSH)); }
TCisHsMN* TCiselKruvo::cisHsMN() const { return static_cast<TCisHsMN*>(Clen(cCisHs)); }
TMZDHospSoubMN* TCiselKruvo::MZDHospSoubMN() const { return static_cast<TMZDHospSoubMN*>(Clen(cMZDHospSoub)); }
TOrgUrMN* TCiselKruvo::OrgUr1MN() const { return static_cast<TOrgUrMN*>(Clen(cOrgUr1)); }
TOrgUrMN* TCiselKruvo::OrgUr2MN() const { return static_cast<TOrgUrMN*>(Clen(cOrgUr2)); }
TOrgUrMN* TCiselKruvo::OrgUr3MN() const { return static_cast<TOrgUrMN*>(Clen(cOrgUr3)); }
TCisSCHUMN* TCiselKruvo::CisSCHUMN() const { return static_cast<TCisSCHUMN*>(Clen(cCisSCHU)); }
TOLHMN* TCiselKruvo::OLHMN() const { return static_cast<TOLHMN*>(Clen(cOLH)); }
TKodPopisMN* TCiselKruvo::KatastryMN() const { return static_cast<TKodPopisMN*>(Clen(cKatastry)); }
TmajetkyMN* TCiselKruvo::majetkyMN() const { return static_cast<TmajetkyMN*>(Clen(cMajetky)); }
TTypRozhodnutiMN* TCiselKruvo::TypRozhodnutiMN() const { return static_cast<TTypRozhodnutiMN*>(Clen(cTypRozhodnuti)); }

// These three do not add the set as a child, so NactiCiselKruvoZOvr98 calls AddElement itself
// after setting the OLH and management sets.
void TCiselKruvo::SetcisHsMN(TCisHsMN* v) { NastavClena(cCisHs, v); }
void TCiselKruvo::SetOLHMN(TOLHMN* v) { NastavClena(cOLH, v); }
void TCiselKruvo::SetTypRozhodnutiMN(TTypRozhodnutiMN* v) { NastavClena(cTypRozhodnuti, v); }

void TCiselKruvo::SetmajetkyMN(TmajetkyMN* v)
{
    // Passing the current set returns here, so it is not added as a child a second time; null
    // clears the member without adding anything.
    if (v == majetkyMN())
        return;
    NastavClena(cMajetky, v);
    if (v)
        AddElement(v);
}

// ---- object files ----

void TCiselKruvo::nactiSeZKruu(const QString& odkudDir, bool hlasitKdyzNeni)
{
    // The reference is cleared before freeing, so Clen never hands out a freed set. All five are
    // dropped before any file is read, including those whose files turn out to be missing.
    for (const TSouborClena& s : kSoubory) {
        TElement* stary = Clen(s.clen);
        NastavClena(s.clen, nullptr);
        FreeObject(stary);
    }
    for (const TSouborClena& s : kSoubory) {
        const QString s19 = VeSlozce(odkudDir, s.s19);
        // The "19" name wins whenever that file exists. Otherwise the older name is passed on even
        // when that file is missing too, and the reporting flag goes along with it.
        const QString soubor = Existuje(s19) ? s19 : VeSlozce(odkudDir, s.bez19);
        TElement* nacteny = NactiZKruu(soubor, hlasitKdyzNeni);
        // A file that loads but holds another class is reported with the expected class name and
        // discarded, so the getter's cast stays valid.
        if (nacteny && !nacteny->InheritsFrom(s.trida())) {
            lhp::UI().ShowMessage(QStringLiteral("Soubor ") + kUvozovka + soubor + kUvozovka
                                  + QStringLiteral(" neobsahuje ") + s.trida()->ClassName()
                                  + QLatin1Char('.'));
            nacteny->Free();
            nacteny = nullptr;
        }
        NastavClena(s.clen, nacteny);
    }
    // The loaded sets become children only after all five slots are set, in kSoubory order.
    for (const TSouborClena& s : kSoubory)
        if (TElement* e = Clen(s.clen))
            AddElement(e);
}

// Saving always uses the "19" names, which nactiSeZKruu prefers, so a folder that held only older
// files is read from the new ones next time.
void TCiselKruvo::ulozSeDoKruuCIS(const QString& kamDir)
{
    // An absent set (its files were missing) has nothing to save.
    for (const TSouborClena& s : kSoubory)
        if (auto* set = static_cast<TLesniMnozina*>(Clen(s.clen)))
            set->UlozSeDoKruu(VeSlozce(kamDir, s.s19), 2);
}

void TCiselKruvo::ulozSeDoKruuCIS2015(const QString& kamDir)
{
    // This writes the older names. In a folder that also holds "19" files, the next load still
    // reads those and ignores these.
    for (const TSouborClena& s : kSoubory)
        if (auto* set = static_cast<TLesniMnozina*>(Clen(s.clen)))
            set->UlozSeDoKruuBezKoncovky(VeSlozce(kamDir, s.bez19), 2);
}

void TCiselKruvo::SpojSCiselKruvoem(TCiselKruvo* PrCisKru)
{
    // Null and self are refused, because joining with itself would append every element to the set
    // that already holds it.
    if (!PrCisKru || PrCisKru == this)
        return;
    for (const TSouborClena& s : kSoubory) {
        auto* nase = static_cast<TLesniMnozina*>(Clen(s.clen));
        auto* jejich = static_cast<TLesniMnozina*>(PrCisKru->Clen(s.clen));
        // A set missing on either side leaves that kind unjoined while the other kinds are still
        // merged. Duplicates are not checked.
        if (!nase || !jejich)
            continue;
        for (TElement* e : jejich->Elements().Items())
            nase->AddElement(e);
    }
}

QString TCiselKruvo::zasahDlePHS(const QString& HS, int32_t vek)
{
    TCisHsMN* seznam = cisHsMN();
    // The set is found by its CISLO_HS property equal to HS. A missing list, no match, or an
    // element that is not a TCisHs all give "neni soubor".
    auto* hs = seznam ? dynamic_cast<TCisHs*>(seznam->PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"), HS))
                      : nullptr;
    return hs ? hs->zasahDlePHS(vek) : QStringLiteral("neni soubor");
}

void TCiselKruvo::zTabulkyTypRozhodnutiMN(const QString& odkudDiraJm)
{
    TTypRozhodnutiMN* seznam = TypRozhodnutiMN();
    // Without a decision-type set, the table is not even opened.
    if (!seznam)
        return;
    // krok names the last step reached, and predchoziKod holds the code the current row had before
    // it was overwritten; both go into the error message.
    QString krok = QStringLiteral("1");
    QString predchoziKod;
    auto tabulka = lhp::NewTable(odkudDiraJm);
    try {
        tabulka->SetReadOnly(true);
        tabulka->SetExclusive(false);
        krok = QStringLiteral("2");
        tabulka->Open();
        const auto text = [&](const char* pole) { return tabulka->FieldByName(QLatin1String(pole)).AsString(); };
        const auto ma = [&](const char* pole) { return tabulka->FindField(QLatin1String(pole)) != nullptr; };
        krok = QStringLiteral("3");
        for (tabulka->First(); !tabulka->Eof(); tabulka->Next()) {
            krok = QStringLiteral("4");
            // The element name joins type and code with '-', so Typ_Dokum "R" and Kod "5" give
            // "R-5". SetNovyPrvek is given that name, and the set's current element is then
            // filled.
            const QString jmeno = text("Typ_Dokum") + QLatin1Char('-') + text("Kod");
            krok = QStringLiteral("5");
            seznam->SetNovyPrvek(jmeno);
            krok = QStringLiteral("6");
            auto* radek = dynamic_cast<TTypRozhodnuti*>(seznam->GetAktualniPrvek());
            // A current element that is not a TTypRozhodnuti is skipped without a message.
            if (!radek)
                continue;
            krok = QStringLiteral("7");
            predchoziKod = radek->FKod;
            if (ma("Typ_Dokum"))
                radek->FTyp_Dokum = text("Typ_Dokum");
            krok = QStringLiteral("8");
            if (ma("Kod"))
                radek->FKod = text("Kod");
            krok = QStringLiteral("9");
            if (ma("Popis"))
                radek->FPopis = text("Popis");
            krok = QStringLiteral("10");
        }
    } catch (const std::exception&) {
        // Only std::exception is caught. The loop stops at the failing row, the rows already
        // filled stay, and the table is still closed below.
        lhp::UI().ShowMessage(QStringLiteral("Problémy v tabulce ") + kUvozovka + odkudDiraJm + kUvozovka
                              + QStringLiteral(". Volejte horkou linku. Pkod=") + predchoziKod
                              + QStringLiteral(" Krok=") + krok);
    }
    tabulka->Close();
}

// Forwards this container's management-set code list and MZD set to the free function of the same
// name; either of them may be null.
void TCiselKruvo::DoplnMZDHospSoub1(QObject* EdInfo)
{
    ::DoplnMZDHospSoub1(cisHsMN(), MZDHospSoubMN(), EdInfo);
}

void TCiselKruvo::DoplnMZDHospSoubPuv1()
{
    ::DoplnMZDHospSoubPuv1(cisHsMN(), MZDHospSoubMN());
}

void TCiselKruvo::RozvinMZDHospSoub1()
{
    TMZDHospSoubMN* mzd = MZDHospSoubMN();
    ::RozvinMZDHospSoub1(this, mzd);
    NastavClena(cMZDHospSoub, mzd);
}

// ---- filling from the plan store's code tables ----

namespace {

// Runs one step over an opened Paradox table; a failure is reported with
// the table's path and the filling goes on.
template <class Krok>
void PresTabulku(const QString& path, Krok&& krok)
{
    // The path is case-resolved for opening, while the message below names the path as given.
    auto t = lhp::NewTable(lhp::ResolveCase(path));
    try {
        t->SetReadOnly(true);
        t->Open();
        krok(*t);
    } catch (const std::exception& e) {
        // Errors of the program's Exception class show their Message, and any other std::exception
        // shows what() decoded in the local 8-bit encoding.
        const auto* ex = dynamic_cast<const Exception*>(&e);
        lhp::UI().ShowMessage(QStringLiteral("Tabulku ") + kUvozovka + path + kUvozovka
                              + QStringLiteral(" nelze načíst: ") + (ex ? ex->Message : QString::fromLocal8Bit(e.what())));
    }
    // Close runs after success and after a caught failure alike, and rows the step appended before
    // failing stay in the sets.
    t->Close();
}

QString Text(lhp::Dataset& t, const char* pole)
{
    return t.FieldByName(QLatin1String(pole)).AsString();
}

int32_t Cislo(lhp::Dataset& t, const char* pole)
{
    return t.FieldByName(QLatin1String(pole)).AsInteger();
}

// Appends one organisation level per record, named "KOD - POPIS".
void PridejOrgUr(TOrgUrMN* seznam, lhp::Dataset& t)
{
    for (t.First(); !t.Eof(); t.Next()) {
        // Records are appended without checking for codes already present, so a second filling
        // repeats them.
        auto* r = new TOrgUr;
        r->FKod = Text(t, "KOD");
        r->FPopis = Text(t, "POPIS");
        // KOD "01" and POPIS "Sever" give the name "01 - Sever".
        r->SetName(r->FKod + QStringLiteral(" - ") + r->FPopis);
        seznam->AddElement(r);
    }
}

}  // namespace

void NactiCiselKruvoZOvr98(TCiselKruvo* kontejner, const QString& slozkaDB98, const QString& slozkaHS)
{
    if (!kontejner)
        return;

    // Forest managers, while there are none.
    if (!kontejner->OLHMN()) {
        // The set is created here when absent. It is added as a child explicitly because SetOLHMN
        // only stores the reference.
        auto* olh = new TOLHMN;
        kontejner->SetOLHMN(olh);
        kontejner->AddElement(olh);
    }
    // The managers are filled only while the set is empty, so calling this again does not
    // duplicate them.
    if (TOLHMN* olh = kontejner->OLHMN(); olh->GetCount() == 0)
        PresTabulku(VeSlozce(slozkaDB98, "OLH.DB"), [olh](lhp::Dataset& t) {
            // The licence column is CIS_LIC when the table has it, and OLH_LIC otherwise.
            const char* licence = t.FindField(QStringLiteral("CIS_LIC")) ? "CIS_LIC" : "OLH_LIC";
            for (t.First(); !t.Eof(); t.Next()) {
                auto* r = new TOLH;
                r->FKOD = Text(t, "KOD");
                r->FJMENO = Text(t, "POPIS");
                r->FCIS_LIC = Text(t, licence);
                r->SetName(r->FKOD);
                olh->AddElement(r);
            }
        });

    // Management sets, while there are none.
    if (!kontejner->cisHsMN()) {
        auto* hs = new TCisHsMN;
        kontejner->SetcisHsMN(hs);
        kontejner->AddElement(hs);
    }
    if (TCisHsMN* hs = kontejner->cisHsMN(); hs->GetCount() == 0) {
        const QString tabHs = VeSlozce(slozkaDB98, "TAB_HS.DB");
        bool maSestDto = true;
        // This first open only tests for SEST_DTO. If the table cannot be opened, maSestDto stays
        // true and no column is added.
        PresTabulku(tabHs, [&](lhp::Dataset& t) { maSestDto = t.FindField(QStringLiteral("SEST_DTO")) != nullptr; });
        if (!maSestDto) {
            try {
                // The column is added through SQL on the DB98 folder, so the table file itself
                // changes.
                auto q = lhp::NewQuery(slozkaDB98);
                q->SQL() << QStringLiteral("ALTER TABLE TAB_HS ADD SEST_DTO CHAR(2)");
                q->ExecSQL();
            } catch (const std::exception&) {
                // The column stays missing; the sets then read it as empty.
            }
        }
        PresTabulku(tabHs, [hs](lhp::Dataset& t) {
            // The column is tested again on the reopened table, since the ALTER above may not have
            // taken effect.
            const bool sestDto = t.FindField(QStringLiteral("SEST_DTO")) != nullptr;
            for (t.First(); !t.Eof(); t.Next()) {
                auto* r = new TCisHs;
                r->FCISLO_HS = Text(t, "Cislo_HS");
                r->FNAZEV_HS = Text(t, "NAZEV_HS");
                r->FOBMYTI = Cislo(t, "OBMYTI");
                r->FOBN_DOBA = Cislo(t, "OBN_DOBA");
                r->FMZD = Cislo(t, "POD_MEL_DR");
                r->FODVOZ_TEZ = Text(t, "ODVOZ_TEZ");
                r->SetJdeDoSestavDTO(sestDto ? Text(t, "SEST_DTO") : QString());
                r->SetName(r->FCISLO_HS);
                hs->AddElement(r);
            }
        });
    }

    // The MZD transformation runs on every call, after the management sets are in place.
    if (TMZDHospSoubMN* mzd = kontejner->MZDHospSoubMN())
        mzd->TransformujSe1();

    if (TCisSCHUMN* schu = kontejner->CisSCHUMN()) {
        // Protected areas are appended on every call, with no emptiness test, and DoplnNeniSCHU
        // follows even when the table failed.
        PresTabulku(VeSlozce(slozkaDB98, "CisSCHU.db"), [schu](lhp::Dataset& t) {
            for (t.First(); !t.Eof(); t.Next())
                schu->PridejSCHU(Cislo(t, "SCHU_KOD"), Text(t, "SCHU_NAZEV"), Text(t, "SCHU_SML"),
                                 Text(t, "SCHU_POPIS"));
        });
        schu->DoplnNeniSCHU();
    }

    // Organisation levels 1 and 2 are also appended on every call.
    if (TOrgUrMN* ur = kontejner->OrgUr1MN())
        PresTabulku(VeSlozce(slozkaDB98, "ORGUR1.DB"), [ur](lhp::Dataset& t) { PridejOrgUr(ur, t); });
    if (TOrgUrMN* ur = kontejner->OrgUr2MN())
        PresTabulku(VeSlozce(slozkaDB98, "ORGUR2.DB"), [ur](lhp::Dataset& t) { PridejOrgUr(ur, t); });

    // The management-set folder's optional tables; their failures are ignored.
    const auto tiseVolitelna = [&](const char* jmeno, auto&& krok) {
        const QString path = VeSlozce(slozkaHS, jmeno);
        if (!Existuje(path))
            return;
        auto t = lhp::NewTable(lhp::ResolveCase(path));
        try {
            t->SetReadOnly(true);
            t->Open();
            krok(*t);
        } catch (const std::exception&) {
        }
        t->Close();
    };
    if (TOrgUrMN* ur = kontejner->OrgUr3MN())
        tiseVolitelna("ORGUR3.DB", [ur](lhp::Dataset& t) { PridejOrgUr(ur, t); });
    if (TProbirkaPhsMN* prob = kontejner->ProbirkaPhsMN())
        tiseVolitelna("probir.DB", [prob](lhp::Dataset& t) {
            for (t.First(); !t.Eof(); t.Next()) {
                auto* r = new TProbirkaPhs;
                r->FDrevina = Text(t, "DREVINA");
                r->FPodminka = Text(t, "PODMINKA");
                // If any of the first sixteen fields is missing, an exception switches the whole
                // record to the older names: i = 1 reads Proc06_10, i = 2 reads Proc11_15, and so
                // on up to kPocetTridProbirky. A field missing there as well escapes to
                // tiseVolitelna, which ends the table with the earlier records kept.
                try {
                    // In the current layout, fields ProcTV1 to ProcTV16 must all exist, and those
                    // from 17 up to kPocetTridProbirky are read when present.
                    for (int i = 1; i <= 16; ++i)
                        r->FProcTV[i] = t.FieldByName(QStringLiteral("ProcTV%1").arg(i)).AsInteger();
                    for (int i = 17; i <= kPocetTridProbirky; ++i)
                        if (lhp::Field* f = t.FindField(QStringLiteral("ProcTV%1").arg(i)))
                            r->FProcTV[i] = f->AsInteger();
                } catch (const std::exception&) {
                    // The older layout names the fields by their ages.
                    for (int i = 1; i <= kPocetTridProbirky; ++i)
                        r->FProcTV[i] = t.FieldByName(QStringLiteral("Proc%1_%2")
                                                          .arg(5 * i + 1, 2, 10, QLatin1Char('0'))
                                                          .arg(5 * i + 5))
                                            .AsInteger();
                }
                r->SetName(r->FDrevina);
                prob->AddElement(r);
            }
        });
    // The framework rules are read only when the file exists, but unlike the two tables above, a
    // read failure is reported.
    if (TVelanRSHMN* velan = kontejner->VelanRSHMN())
        if (const QString path = VeSlozce(slozkaHS, "VelanRSH.DB"); Existuje(path))
            PresTabulku(path, [velan](lhp::Dataset& t) { velan->Nactise(&t); });
}

// ---- class registration ----

void RegisterCiselKruvoClasses()
{
    // The container's own classes, the owners' and the management-set,
    // thinning and national-park tables, in the container unit's order. The
    // container itself, the code/description sets and the MZD shares are not
    // registered.
    RegisterKruvoClass(Tmajetky::StaticClass());
    RegisterKruvoClass(TmajetkyMN::StaticClass());
    RegisterKruvoClass(TMajPoPorostech::StaticClass());
    RegisterKruvoClass(TMajPoPorostechMN::StaticClass());
    RegisterKruvoClass(TTransforDleMajiteleMN::StaticClass());
    RegisterKruvoClass(TTransforDleMajitele::StaticClass());
    RegisterKruvoClass(THospSoubPhsMN::StaticClass());
    RegisterKruvoClass(THospSoubPhs::StaticClass());
    RegisterKruvoClass(TLesTypPhsMN::StaticClass());
    RegisterKruvoClass(TLesTypPhs::StaticClass());
    RegisterKruvoClass(TDrKtgPhsMN::StaticClass());
    RegisterKruvoClass(TDrKtgPhs::StaticClass());
    RegisterKruvoClass(TSpecPodHSPhsMN::StaticClass());
    RegisterKruvoClass(TSpecPodHSPhs::StaticClass());
    RegisterKruvoClass(TProbirkaPhsMN::StaticClass());
    RegisterKruvoClass(TProbirkaPhs::StaticClass());
    RegisterKruvoClass(TVelanRSHMN::StaticClass());
    RegisterKruvoClass(TVelanRSH::StaticClass());
    RegisterKruvoClass(TCisHsMN::StaticClass());
    RegisterKruvoClass(TCisHs::StaticClass());
    RegisterKruvoClass(TVybTextMN::StaticClass());
    RegisterKruvoClass(TVybText::StaticClass());
    RegisterKruvoClass(TPoznNmdDto::StaticClass());
    RegisterKruvoClass(TOLH::StaticClass());
    RegisterKruvoClass(TOLHMN::StaticClass());
}
