// The surroundings of a whole computation run for the tests of the area
// tables and tables 5 and 6: a unit on the in-memory store whose
// compartments get their values from the test at every load, a work folder,
// the species, cadastral and owner code lists, a console progress window and a
// recording office output; everything put back after. Work tables are read
// back through their text dumps.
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
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_base/Lescisel.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"

#include <QDir>

#include <functional>
#include <memory>
#include <vector>

namespace plochy_test {

// The store whose compartments get their values from the test each time
// they are built.
class UlozisteSHodnotami : public lhp::fixtures::PametoveUloziste {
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

// The sheets of tables 5 and 6 as the run hands them over.
class ZaznamExcelu : public TKancelarskeVystupy {
public:
    QStringList volani;
    void ExcelTab5(TSumTab5 s) override { volani << QStringLiteral("ExcelTab5 %1").arg(s.kat[3][3][0]); }
    void ExcelTab6(const TSeznamKatastru& s) override
    {
        volani << QStringLiteral("ExcelTab6 %1").arg(s.size());
    }
};

// A work table read back from its dump: column names, and the rows as
// texts of the dump ("NULL" for an empty cell).
class Tabulka {
public:
    explicit Tabulka(const QString& cesta)
    {
        const QStringList radky = lhp::VypisTabulky(cesta).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& s : radky.value(0).split(QLatin1Char('\t')))
            sloupce << s.section(QLatin1Char(':'), 0, 0);
        for (int i = 1; i < radky.size(); ++i)
            this->radky << radky[i].split(QLatin1Char('\t'));
    }
    int Pocet() const { return int(radky.size()); }
    QString Bunka(int radek, const QString& sloupec) const
    {
        return radky.value(radek).value(sloupce.indexOf(sloupec), QStringLiteral("?"));
    }
    // The row as "column=value" for its non-empty cells, in column order,
    // leaving out the columns `vynechat` accepts.
    QString Radek(int radek, const std::function<bool(const QString&)>& vynechat = {}) const
    {
        QStringList casti;
        for (int s = 0; s < sloupce.size(); ++s) {
            const QString& b = radky.value(radek).value(s);
            if (b != QLatin1String("NULL") && !(vynechat && vynechat(sloupce[s])))
                casti << sloupce[s] + QLatin1Char('=') + b;
        }
        return casti.join(QLatin1Char(' '));
    }
    QStringList Radky(const std::function<bool(const QString&)>& vynechat = {}) const
    {
        QStringList r;
        for (int i = 0; i < Pocet(); ++i)
            r << Radek(i, vynechat);
        return r;
    }
    QStringList sloupce;
    QList<QStringList> radky;
};

class Prostredi {
public:
    // The compartments as plan literals; `hodnoty` sets the values of each
    // compartment loaded.
    explicit Prostredi(std::function<void(TOddeleni*)> hodnoty, const QStringList& oddeleni)
        : program_(dir_.MakeDir(QStringLiteral("program")))
    {
        TFQuibGlo& g = QuibGlo();
        ulozeno_.emplace_back(std::move(g.LesniCelek));
        ciselnikPred_ = lhp::Session().DatabaseFolder(kQuibCiselnik);
        pracovniPred_ = lhp::Session().DatabaseFolder(kQuibPracovni);
        prac_ = dir_.MakeDir(QStringLiteral("data/Tabulky"));
        const QString cis = dir_.MakeDir(QStringLiteral("cis"));
        const QString drev = lhp::test::WriteParadoxFixture(
            QDir(cis).filePath(QStringLiteral("CIS_DREV.DB")),
            {QStringLiteral("CKOD:A3, POPIS_CS:A30, NKOD:S, CISLO_SLHP:S"), 0, 1250, QString(),
             {{"SM", "smrk", 1, 1}, {"BK", "buk", 41, 12}, {"JRO", "jeřáb", 30, 20}, {"OL", "olše", 99, 20}}});
        const QString ku = lhp::test::WriteParadoxFixture(
            QDir(cis).filePath(QStringLiteral("KU.DB")),
            {QStringLiteral("Kod:I, POPIS:A60"), 0, 1250, QString(),
             {{123456, "Horní Lhota"}, {654321, "Dolní Lhota"}, {111, "Velké Meziříčí u Vysoké Lhoty"}}});
        const QString maj = lhp::test::WriteParadoxFixture(
            QDir(cis).filePath(QStringLiteral("MAJETKY.DB")),
            {QStringLiteral("MAJ_KOD:A11, MAJ_NAZ:A60"), 0, 1250, QString(), {{"5", "Obec Lhota"}, {"7", "Jan Novák"}}});
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, cis);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, prac_);
        drevCis_ = lhp::NewTable(drev);
        drevCis_->Open();
        kuCis_ = lhp::NewTable(ku);
        kuCis_->Open();
        majCis_ = lhp::NewTable(maj);
        majCis_->Open();
        g.AdresarPracovni = prac_ + QLatin1Char('/');
        g.RokOd = QStringLiteral("2021");
        g.RokDo = QStringLiteral("2030");
        g.LesniCelek.reset(new TLesniCelek);
        g.LesniCelek->SetTypDatLHP(LHP160);
        tbPred_ = GlobCiselnik_TB;
        GlobCiselnik_TB = new tciselnik_TB;
        g.LesniCelek->GetCiselnik()->NastavSeznam(TSeznamFasady::TB_DrevCis, TMujTFDQueryTTable(drevCis_.get()));
        g.LesniCelek->GetCiselnik()->NastavSeznam(TSeznamFasady::TB_KU6a, TMujTFDQueryTTable(kuCis_.get()));
        g.LesniCelek->GetCiselnik()->NastavSeznam(TSeznamFasady::TB_Majetky, TMujTFDQueryTTable(majCis_.get()));
        kuraPred_ = PocitatOdkorneneZasoby;
        PocitatOdkorneneZasoby = true;
        g.LesniCelek->NastavUloziste(std::make_unique<UlozisteSHodnotami>(
            QVariantMap{{"LHC_KOD", 999}, {"LHC_NAZ", "Test"}, {"LHP_OD", "2021"}, {"LHP_DO", "2030"}}, oddeleni,
            std::move(hodnoty)));
        prubehPred_ = NastavPrubehVypoctu(std::make_shared<TKonzolovyPrubehVypoctu>([](const QString&) {}));
        excel_ = std::make_shared<ZaznamExcelu>();
        kancelarPred_ = NastavKancelarskeVystupy(excel_);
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
        g.VypocetBezi = false;
        g.PrerusitVypocet = false;
        g.VybernyLes = false;
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, ciselnikPred_);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, pracovniPred_);
        NastavPrubehVypoctu(prubehPred_);
        NastavKancelarskeVystupy(kancelarPred_);
        VolbyVypoctu() = volbyPred_;
    }
    Prostredi(const Prostredi&) = delete;
    Prostredi& operator=(const Prostredi&) = delete;

    void Spust(std::unique_ptr<TFVypoc> vypocet = nullptr) { SpustVypocet({}, std::move(vypocet)); }

    Tabulka Tab(const char* jmeno) const { return Tabulka(QDir(prac_).filePath(QLatin1String(jmeno))); }
    QString PracovniSlozka() const { return prac_; }
    QStringList Zpravy() { return ui_->Messages(); }
    const QStringList& Excel() const { return excel_->volani; }

private:
    lhp::test::TempDir dir_;
    lhp::test::ScopedProgramFolder program_;
    lhp::ScopedRecordingUI ui_;
    QString prac_, ciselnikPred_, pracovniPred_;
    std::unique_ptr<lhp::Dataset> drevCis_, kuCis_, majCis_;
    std::vector<Owned<TLesniCelek>> ulozeno_;
    std::shared_ptr<TPrubehVypoctu> prubehPred_;
    std::shared_ptr<ZaznamExcelu> excel_;
    std::shared_ptr<TKancelarskeVystupy> kancelarPred_;
    TVolbyVypoctu volbyPred_;
    bool kuraPred_ = true;
    tciselnik_TB* tbPred_ = nullptr;
};

// ---- plan A and its variations ----

// Plan A's compartment: one stand with one group, storey and species row.
inline const QString kPlanA = QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");

inline void NastavKategorie(TPorost* porost, const QStringList& kategorie)
{
    for (int i = 0; i < kategorie.size(); ++i) {
        porost->GetKategorie1MN()->SetNovyPrvek(QString::number(i + 1));
        porost->GetKategorie1MN()->GetKategorie1()->FKATEGORIE = kategorie[i];
    }
}

// Plan A's values on the first stand, group, storey and species row of a
// compartment: category "10", owner 5, territory 123456, 2 ha of spruce
// with 550 m3 with bark (500 under bark) on a storey of 2 ha (1.8 ha
// actual), high forest.
inline void HodnotyPlanuA(TOddeleni* odd, const QStringList& kategorie = {QStringLiteral("10")})
{
    TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
    NastavKategorie(por, kategorie);
    por->FMAJ_KOD = QStringLiteral("5");
    por->FMAJ_DRUH = 1;
    TPorostniSkupina* psk = por->GetIPorostniSkupina(0);
    psk->FPlocha = 2.0;
    psk->FVymera = 2.0;
    psk->FKU_KOD = 123456;
    TEtaz* et = psk->GetIEtaz(0);
    et->FETAZ_PP = 2.0;
    et->FETAZ_PS = 1.8;
    et->FVEK = 45;
    et->FZAKM = 9;
    et->FOBMYTI = 100;
    et->FOBN_DOBA = 20;
    et->FHOSP_TV = QStringLiteral("V");
    TDrevina* dr = et->GetIDrevina(0);
    dr->FDR_ZKR = QStringLiteral("SM");
    dr->FZAST = 100;
    dr->FDR_ZAS_CEL = 550;
}

}  // namespace plochy_test
