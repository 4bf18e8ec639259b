// The surroundings of a whole computation run for the tests of its work
// tables: a small unit on the in-memory store whose compartments take their
// values from the test, the species code list, the work folder, a console
// progress window and an office output that records what it was handed;
// and the reading of a work table back through its dump.
//
// Plan A: one commercial stand group of 2.0 ha (actual area 1.8 ha) with
// one spruce storey of age 45, stocking 9, rotation 100 and regeneration
// period 20, whose species row holds 550 m3 with bark (500 under bark).
#pragma once

#include "app/KancelarskeVystupy.h"
#include "app/PrubehVypoctu.h"
#include "app/UVypoc.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"

#include "tests/fixtures/unit/PametoveUloziste.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

#include "forest_base/ELesObec.h"
#include "forest_base/Lescisel.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"

#include <QDir>

#include <cmath>
#include <functional>

namespace lhp::test::vypocet {

using lhp::fixtures::PametoveUloziste;

// Plan A's compartment: one stand with one group, storey and species row.
inline const QString kPlanA = QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");

// The first element of each level of the loaded compartment.
struct Prvky {
    TPorost* por;
    TPorostniSkupina* psk;
    TEtaz* et;
    TDrevina* dr;  // none for a storey without species rows
};
inline Prvky Prvni(TOddeleni* odd)
{
    TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
    TPorostniSkupina* psk = por->GetIPorostniSkupina(0);
    TEtaz* et = psk->GetIEtaz(0);
    return {por, psk, et, et->GetDrevinaMN()->GetCount() ? et->GetIDrevina(0) : nullptr};
}

inline void NastavKategorie(TPorost* porost, const QStringList& kategorie)
{
    for (int i = 0; i < kategorie.size(); ++i) {
        porost->GetKategorie1MN()->SetNovyPrvek(QString::number(i + 1));
        porost->GetKategorie1MN()->GetKategorie1()->FKATEGORIE = kategorie[i];
    }
}

// Plan A's values on a compartment's stand, group, storey and species row.
inline void HodnotyPlanuA(TOddeleni* odd, const QStringList& kategorie)
{
    Prvky p = Prvni(odd);
    NastavKategorie(p.por, kategorie);
    p.por->FMAJ_KOD = QStringLiteral("5");
    p.por->FMAJ_DRUH = 1;
    p.por->FLES_OBL = QStringLiteral("31");
    p.psk->FPlocha = 2.0;
    p.psk->FVymera = 2.0;
    p.psk->FKU_KOD = 123456;
    p.psk->FLLES_URAD = 3101;
    p.et->FETAZ_PP = 2.0;
    p.et->FETAZ_PS = 1.8;
    p.et->FVEK = 45;
    p.et->FZAKM = 9;
    p.et->FOBMYTI = 100;
    p.et->FOBN_DOBA = 20;
    p.et->FHOSP_TV = QStringLiteral("V");
    p.et->FTV_P = 2.0;
    p.et->FTV_POC = 1;
    p.et->FTV_NAL = QStringLiteral("1");
    // The code lists hold the abbreviation without the row's padding.
    p.dr->FDR_ZKR = QStringLiteral("SM");
    p.dr->FZAST = 100;
    p.dr->FBON_A = 24;
    p.dr->FDR_ZAS_CEL = 550;
    p.dr->FDR_TV = 33;
}
inline void HodnotyPlanuA(TOddeleni* odd)
{
    HodnotyPlanuA(odd, {QStringLiteral("10")});
}

// The in-memory store whose compartments get their values from the test
// each time they are built.
class UlozisteSHodnotami : public PametoveUloziste {
public:
    UlozisteSHodnotami(QVariantMap hlavicka, const QStringList& oddeleni, std::function<void(TOddeleni*)> hodnoty)
        : PametoveUloziste(std::move(hlavicka), oddeleni), hodnoty_(std::move(hodnoty))
    {
    }
    void NactiPrvniOddeleni(TLesniCelek& c) override
    {
        PametoveUloziste::NactiPrvniOddeleni(c);
        if (TOddeleni* odd = c.GetLHC()->GetOddeleni())
            hodnoty_(odd);
    }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        Owned<TOddeleni> odd = PametoveUloziste::OddeleniDleCisla(c, cislo);
        if (odd)
            hodnoty_(odd.get());
        return odd;
    }

private:
    std::function<void(TOddeleni*)> hodnoty_;
};

class ZaznamKancelare : public TKancelarskeVystupy {
public:
    QStringList volani;
    void ExcelTab1(const TSeznamKategorii& s) override { volani << QStringLiteral("ExcelTab1 %1").arg(s.Count()); }
    void ExcelEtat(const TZaznEtat& e) override
    {
        volani << QStringLiteral("ExcelEtat %1").arg(e[SHosp].PrumerObm);
    }
    // Table 2: the unit's conifer area of all classes; table 3: the total
    // row's name and area; table 4: the keys and total stocks.
    void ExcelTab2(const TSumTab2& s) override
    {
        volani << QStringLiteral("ExcelTab2 %1").arg(s[0].Tridy[17][st2PloJehl]);
    }
    void ExcelTab3(const TUdaje& u) override
    {
        volani << QStringLiteral("ExcelTab3 %1 %2").arg(u.DrevinaSLHP[27]->Nazev).arg(u.DrevinaSLHP[27]->Plochy[17]);
    }
    void ExcelTab4(const TSezKatU& s) override
    {
        QString t = QStringLiteral("ExcelTab4");
        for (const auto& [klic, z] : s)
            t += QStringLiteral(" [%1] %2").arg(klic).arg(z->ZasCel);
        volani << t;
    }
};

// A work table read back from its dump: cells by row label (the first
// column) and column name.
class Tabulka {
public:
    explicit Tabulka(const QString& cesta)
    {
        const QStringList radky = lhp::VypisTabulky(cesta).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& s : radky.value(0).split(QLatin1Char('\t'))) {
            sloupce << s.section(QLatin1Char(':'), 0, 0);
            textove << s.section(QLatin1Char(':'), 1).startsWith(QLatin1Char('A'));
        }
        for (int i = 1; i < radky.size(); ++i)
            this->radky << radky[i].split(QLatin1Char('\t'));
    }
    int Pocet() const { return int(radky.size()); }
    QString Bunka(int radek, const QString& sloupec) const
    {
        return radky.value(radek).value(sloupce.indexOf(sloupec), QStringLiteral("?"));
    }
    int Radek(const QString& popis, const QString& sloupec) const
    {
        for (int i = 0; i < radky.size(); ++i)
            if (Bunka(i, sloupec) == popis)
                return i;
        return -1;
    }
    QStringList sloupce;
    QList<bool> textove;
    QList<QStringList> radky;
};

// The run's surroundings: program folder (with the diagnostic folder),
// work folder, the species code list both for the run and for the plan's
// species codes, the unit on the in-memory store with values, a console
// progress window, a recording office output; everything put back after.
class Prostredi {
public:
    // `klicSMezerami`: the code list stores its abbreviations padded with
    // blanks to the key's three characters ("SM "), as some lists do.
    explicit Prostredi(std::function<void(TOddeleni*)> hodnoty, const QStringList& oddeleni = {kPlanA},
                       QList<QVariantList> druhy = {}, bool klicSMezerami = false)
        : program_(dir_.MakeDir(QStringLiteral("program")))
    {
        dir_.MakeDir(QStringLiteral("program/prumzakm"));
        TFQuibGlo& g = QuibGlo();
        ulozeno_.emplace_back(std::move(g.LesniCelek));
        ciselnikPred_ = lhp::Session().DatabaseFolder(kQuibCiselnik);
        pracovniPred_ = lhp::Session().DatabaseFolder(kQuibPracovni);
        prac_ = dir_.MakeDir(QStringLiteral("data/Tabulky"));
        const QString cis = dir_.MakeDir(QStringLiteral("cis"));
        std::vector<QVariantList> radky = {{"SM", "smrk", 1, 1}, {"BK", "buk", 41, 12}, {"SOJ", "souše jehl.", 19, 9},
                                           {"TX", "zvláštní", 30, 28}};
        for (const QVariantList& r : druhy)
            radky.push_back(r);
        if (klicSMezerami)
            for (QVariantList& r : radky)
                r[0] = r[0].toString().leftJustified(3);
        const QString soubor = lhp::test::WriteParadoxFixture(
            QDir(cis).filePath(QStringLiteral("CIS_DREV.DB")),
            {QStringLiteral("CKOD:A3, POPIS_CS:A30, NKOD:S, CISLO_SLHP:S"), 0, 1250, QString(), radky});
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, cis);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, prac_);
        drevCis_ = lhp::NewTable(soubor);
        drevCis_->Open();
        g.AdresarPracovni = prac_ + QLatin1Char('/');
        g.RokOd = QStringLiteral("2021");
        g.RokDo = QStringLiteral("2030");
        g.ZvlStInduktivni.clear();
        g.LesniCelek.reset(new TLesniCelek);
        g.LesniCelek->SetTypDatLHP(LHP160);
        tbPred_ = GlobCiselnik_TB;
        GlobCiselnik_TB = new tciselnik_TB;
        g.LesniCelek->GetCiselnik()->NastavSeznam(TSeznamFasady::TB_DrevCis, TMujTFDQueryTTable(drevCis_.get()));
        kuraPred_ = PocitatOdkorneneZasoby;
        PocitatOdkorneneZasoby = true;
        if (hodnoty) {
            auto uloziste = std::make_unique<UlozisteSHodnotami>(
                QVariantMap{{"LHC_KOD", 999}, {"LHC_NAZ", "Test"}, {"LHP_OD", "2021"}, {"LHP_DO", "2030"}}, oddeleni,
                std::move(hodnoty));
            uloziste_ = uloziste.get();
            g.LesniCelek->NastavUloziste(std::move(uloziste));
        }
        prubehPred_ = NastavPrubehVypoctu(std::make_shared<TKonzolovyPrubehVypoctu>([](const QString&) {}));
        kancelar_ = std::make_shared<ZaznamKancelare>();
        kancelarPred_ = NastavKancelarskeVystupy(kancelar_);
        volbyPred_ = VolbyVypoctu();
    }

    ~Prostredi()
    {
        TFQuibGlo& g = QuibGlo();
        PocitatOdkorneneZasoby = kuraPred_;
        g.LesniCelek = std::move(ulozeno_.front());
        FreeObject(GlobCiselnik_TB);
        GlobCiselnik_TB = tbPred_;
        g.AdresarPracovni.clear();
        g.RokOd.clear();
        g.RokDo.clear();
        g.VolbyEtatu = {};
        g.JeVerzeProSkalovec = false;
        g.NemeckeTexty = false;
        g.OdvozTezzHS = false;
        g.VypocetBezi = false;
        g.PrerusitVypocet = false;
        g.VybernyLes = false;
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, ciselnikPred_);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, pracovniPred_);
        NastavPrubehVypoctu(prubehPred_);
        NastavKancelarskeVystupy(kancelarPred_);
        VolbyVypoctu() = volbyPred_;
    }

    // A whole run with the run object given.
    void Spust(std::unique_ptr<TFVypoc> vypocet = std::make_unique<TFVypoc>())
    {
        SpustVypocet({}, std::move(vypocet));
    }

    Tabulka Tab1() const { return Tabulka(QDir(prac_).filePath(QStringLiteral("TABULKA1.DB"))); }
    Tabulka TabE() const { return Tabulka(QDir(prac_).filePath(QStringLiteral("TABULKAE.DB"))); }
    Tabulka ProbProc() const { return Tabulka(dir_.File(QStringLiteral("program/prumzakm/PROBPROC.DB"))); }
    const QMap<QString, QString>& Hlavicka() const { return uloziste_->UlozeneHlavicky().back(); }
    int PocetUlozeni() const { return int(uloziste_->UlozeneHlavicky().size()); }
    QStringList Zpravy() { return ui_->Messages(); }
    ZaznamKancelare& Kancelar() { return *kancelar_; }
    QString ProgramovaSlozka() const { return dir_.File(QStringLiteral("program")); }
    QString PracovniSlozka() const { return prac_; }
    // A work table of the run by its name.
    Tabulka Prac(const QString& jmeno) const { return Tabulka(QDir(prac_).filePath(jmeno)); }

private:
    TempDir dir_;
    ScopedProgramFolder program_;
    lhp::ScopedRecordingUI ui_;
    QString prac_, ciselnikPred_, pracovniPred_;
    std::unique_ptr<lhp::Dataset> drevCis_;
    std::vector<Owned<TLesniCelek>> ulozeno_;
    UlozisteSHodnotami* uloziste_ = nullptr;
    std::shared_ptr<TPrubehVypoctu> prubehPred_;
    std::shared_ptr<ZaznamKancelare> kancelar_;
    std::shared_ptr<TKancelarskeVystupy> kancelarPred_;
    TVolbyVypoctu volbyPred_;
    bool kuraPred_ = true;
    tciselnik_TB* tbPred_ = nullptr;
};

// The cell as a number; a non-number fails the comparison.
inline double Cislo(const QString& bunka)
{
    bool ok = false;
    const double v = bunka.toDouble(&ok);
    return ok ? v : std::nan("");
}


}  // namespace lhp::test::vypocet
