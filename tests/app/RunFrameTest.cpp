// The computation run's frame: the walks over the unit, the progress, the
// abort, the keys of "Quib.ini", the authority and region tables and the
// diagnostic outputs, on the in-memory store, on a DB98 store and on a kind
// that lists no compartments.
#include "app/KancelarskeVystupy.h"
#include "app/PrubehVypoctu.h"
#include "app/UVypoc.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"

#include "tests/fixtures/exchange/ExchangeSet.h"
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/fixtures/unit/PametoveUloziste.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace lhp::fixtures;
using lhp::ScopedRecordingUI;
using lhp::test::ScopedProgramFolder;
using lhp::test::TempDir;

namespace {

const QString kVypoctene = QStringLiteral("Vypoctene LHC");

// The office outputs the run asked for, by name.
class ZaznamKancelare : public TKancelarskeVystupy {
public:
    QStringList volani;
    void ExcelPripravSesity() override { volani << QStringLiteral("ExcelPripravSesity"); }
    void MelDRTF() override { volani << QStringLiteral("MelDRTF"); }
    void DuvTORTF(bool n) override { volani << QStringLiteral("DuvTORTF(%1)").arg(n); }
    void Zalesneni(TDruhZal d) override { volani << QStringLiteral("Zalesneni(%1)").arg(int(d)); }
    void ZalDrevin() override { volani << QStringLiteral("ZalDrevin"); }
    void GenKl() override { volani << QStringLiteral("GenKl"); }
    void vychova() override { volani << QStringLiteral("vychova ") + NazevLHC + QLatin1Char(' ') + PlatnostLHP; }
    void UlozRTF(const QString&) override { volani << QStringLiteral("UlozRTF"); }
};

// What a run did at the writers' and rules' places.
struct Zaznam {
    QStringList kroky;              // the table writers, in order
    QStringList porostyFaze1;       // "compartment/stand" met in phase 1
    QStringList porostyFaze2;
    QList<int> oddeleniFaze2;       // the gauge count at each compartment's writers
    double delkaPlanu = 0;
    bool prerusitPoPorostu = false;  // "Zruš" clicked while the first stand is processed
    std::function<void(TFVypoc&)> priPravidlech;  // in phase 2, at each stand
};

class ZaznamVypoctu : public TFVypoc {
public:
    explicit ZaznamVypoctu(Zaznam& z) : z_(z)
    {
        Ted = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 37)); };
    }

    void KategoriePorostuFaze1(TPorost* p) override
    {
        z_.porostyFaze1 << Oznaceni(p);
        z_.delkaPlanu = DelkaPlanu;
        if (z_.prerusitPoPorostu)
            QuibGlo().PrerusitVypocet = true;
    }
    void PravidlaPorostuFaze2(TPorost* p) override
    {
        z_.porostyFaze2 << Oznaceni(p);
        if (z_.priPravidlech)
            z_.priPravidlech(*this);
    }
    void NaplnPlochovouTabulku() override { z_.oddeleniFaze2 << CisRec; }
#define KROK(jmeno) \
    void jmeno() override { z_.kroky << QStringLiteral(#jmeno); }
    KROK(ZalozTabVychova)
    KROK(ZalozPlochovouTabulku)
    KROK(ZalozTabMelDr)
    KROK(ZalozTabDuvTO)
    KROK(ZalozTabZalesneni)
    KROK(ZalozTabGenKl)
    KROK(UlozTabulku2)
    KROK(UlozTabulku3)
    KROK(UlozTabulku4)
    KROK(UlozTabulku5)
    KROK(UlozTabulku6)
    KROK(ZalozSumarPlochoveTabulky)
    KROK(ZavriTabVychova)
    KROK(IndexujTabMelDr)
    KROK(IndexujTabDuvTO)
    KROK(ProcentaTabZalesneni)
    KROK(ZavriTabGenKl)
    KROK(UlozTabulku1AEtat)
#undef KROK

private:
    static QString Oznaceni(TPorost* p)
    {
        TOddeleni* odd = p->OwnerDilec() ? p->OwnerDilec()->OwnerOddeleni() : nullptr;
        return (odd ? QString::number(odd->FODD) : QStringLiteral("?")) + QLatin1Char('/') + p->FPOR;
    }
    Zaznam& z_;
};

const QStringList kKrokyPoradi = {
    "ZalozTabVychova",   "ZalozPlochovouTabulku",     "ZalozTabMelDr",   "ZalozTabDuvTO",
    "ZalozTabZalesneni", "ZalozTabGenKl",             "UlozTabulku2",    "UlozTabulku3",
    "UlozTabulku4",      "UlozTabulku5",              "UlozTabulku6",    "ZalozSumarPlochoveTabulky",
    "ZavriTabVychova",   "IndexujTabMelDr",           "IndexujTabDuvTO", "ProcentaTabZalesneni",
    "ZavriTabGenKl",     "UlozTabulku1AEtat",
};

// The computed-unit keys in the order a complete run writes them.
QStringList KliceVypocteneho()
{
    QStringList k;
    const auto skupina = [&k](const char* p) {
        for (const char* s : {"LHC_KOD", "LHC_NAZ", "LHC_OD", "LHC_DO"})
            k << QLatin1String(p) + QLatin1String(s);
    };
    skupina("A1_");
    k << "A1_TypDat" << "A1_LES_URAD" << "A1_LES_OBL" << "A1_LES_URAD1" << "A1_LES_OBL1" << "A1_LES_URAD2";
    skupina("A2_");
    skupina("A3_");
    k << "Vyberny_Les";
    for (const char* p : {"A4_", "A5_", "A6_", "PlT_", "VYCH_"})
        skupina(p);
    return k;
}

// A unit with stands "1" and "2" in each compartment.
QString LiteralOddeleni(int cislo)
{
    return QStringLiteral("ODD %1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POR 2; PSK 1").arg(cislo);
}

// The program folder pointed at a folder of the test.
class SlozkaProgramu {
public:
    explicit SlozkaProgramu(const QString& slozka) : folder_(slozka), scoped_(slozka) {}
    const QString& Folder() const { return folder_; }

private:
    QString folder_;
    ScopedProgramFolder scoped_;
};

// The run's surroundings: a program folder, a work folder with its
// "Quib.ini", the species code list, the unit on the in-memory store, the
// console progress window and a recording office output; the settings and
// options put back afterwards.
class ProstrediBehu {
public:
    explicit ProstrediBehu(const QStringList& oddeleni = {LiteralOddeleni(1), LiteralOddeleni(2)},
                           QVariantMap hlavicka = {{"LHC_KOD", 711}, {"LHC_NAZ", "Alfa les"}, {"PUVOD_DAT", "LHPO"}})
        : program_(dir_.MakeDir(QStringLiteral("program")))
    {
        TFQuibGlo& g = QuibGlo();
        ulozeno_.emplace_back(std::move(g.LesniCelek));
        ciselnikPred_ = lhp::Session().DatabaseFolder(kQuibCiselnik);
        pracovniPred_ = lhp::Session().DatabaseFolder(kQuibPracovni);
        prac_ = dir_.MakeDir(QStringLiteral("data/Tabulky"));
        const QString cis = dir_.MakeDir(QStringLiteral("cis"));
        lhp::test::WriteParadoxFixture(QDir(cis).filePath(QStringLiteral("CIS_DREV.DB")),
                                       {QStringLiteral("CKOD:A3, POPIS_CS:A30, NKOD:S"), 0, 1250, QString(),
                                        {{"SM", "smrk", 1}}});
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, cis);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, prac_);
        g.AdresarPracovni = prac_ + QLatin1Char('/');
        g.RokOd = QStringLiteral("2021");
        g.RokDo = QStringLiteral("2030");
        g.SouborProgramu = QStringLiteral("/opt/lhp/quib");
        g.LesniCelek.reset(new TLesniCelek);
        g.LesniCelek->SetTypDatLHP(LHP160);
        if (!oddeleni.isEmpty() || !hlavicka.isEmpty())
            uloziste_ = NainstalujPametoveUloziste(*g.LesniCelek, hlavicka, oddeleni);
        prubeh_ = std::make_shared<TKonzolovyPrubehVypoctu>([this](const QString& r) { radky << r; });
        prubehPred_ = NastavPrubehVypoctu(prubeh_);
        kancelar_ = std::make_shared<ZaznamKancelare>();
        kancelarPred_ = NastavKancelarskeVystupy(kancelar_);
    }

    ~ProstrediBehu()
    {
        TFQuibGlo& g = QuibGlo();
        g.LesniCelek = std::move(ulozeno_.front());
        g.AdresarPracovni.clear();
        g.RokOd.clear();
        g.RokDo.clear();
        g.NemeckeTexty = false;
        g.LadiciSeznamOddeleni.clear();
        g.VolbyEtatu = {};
        g.VypocetBezi = false;
        g.PrerusitVypocet = false;
        g.VybernyLes = false;
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, ciselnikPred_);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, pracovniPred_);
        NastavPrubehVypoctu(prubehPred_);
        NastavKancelarskeVystupy(kancelarPred_);
    }

    // Runs with a recording run object.
    void Spust(Zaznam& z) { SpustVypocet({100, 50, 600, 400}, std::make_unique<ZaznamVypoctu>(z)); }

    lhp::IniFile Quib() const { return lhp::IniFile(QDir(prac_).filePath(QStringLiteral("Quib.ini"))); }
    // The keys of a section of "Quib.ini" in file order.
    QStringList Klice(const QString& sekce) const { return Quib().ReadSection(sekce); }
    QString Hodnota(const QString& klic) const { return Quib().ReadString(kVypoctene, klic, QStringLiteral("-")); }
    QString Prac(const QString& soubor) const { return QDir(prac_).filePath(soubor); }
    QString Program(const QString& soubor) const { return QDir(program_.Folder()).filePath(soubor); }

    const TempDir& Dir() const { return dir_; }
    TKonzolovyPrubehVypoctu& Prubeh() { return *prubeh_; }
    ZaznamKancelare& Kancelar() { return *kancelar_; }
    PametoveUloziste* Uloziste() { return uloziste_; }
    lhp::RecordingUserInteraction& Ui() { return *ui_; }
    QStringList radky;  // the progress window's phase texts

private:
    TempDir dir_;
    SlozkaProgramu program_;
    lhp::ScopedRecordingUI ui_;
    QString prac_;
    QString ciselnikPred_, pracovniPred_;
    std::vector<Owned<TLesniCelek>> ulozeno_;
    PametoveUloziste* uloziste_ = nullptr;
    std::shared_ptr<TKonzolovyPrubehVypoctu> prubeh_;
    std::shared_ptr<TPrubehVypoctu> prubehPred_;
    std::shared_ptr<ZaznamKancelare> kancelar_;
    std::shared_ptr<TKancelarskeVystupy> kancelarPred_;
};

QStringList Rtf(const QString& vychova)
{
    return {"MelDRTF",      "UlozRTF", "DuvTORTF(0)", "UlozRTF", "DuvTORTF(1)", "UlozRTF", "Zalesneni(0)",
            "UlozRTF",      "Zalesneni(1)", "UlozRTF", "Zalesneni(2)", "UlozRTF", "Zalesneni(3)", "UlozRTF",
            "ZalDrevin",    "UlozRTF", "GenKl",       "UlozRTF", vychova,       "UlozRTF"};
}

}  // namespace

// Two compartments: both phases walk them, the gauge counts them, the
// writers run in their order, and "Quib.ini" and the settings name the unit
// computed, not the one the settings held before.
TEST(RunFrame, CompleteRunRecordsTheComputedUnit)
{
    ProstrediBehu p;
    TFQuibGlo& g = QuibGlo();
    g.VypLHC_KOD = QStringLiteral("5");
    g.VypLHC_NAZ = QStringLiteral("Jiný");
    g.VypTypDat = QStringLiteral("JINY");
    g.VypLES_URAD = QStringLiteral("Jiný úřad");
    {
        lhp::IniFile q = p.Quib();
        q.WriteString(kVypoctene, QStringLiteral("A1_LHC_KOD"), QStringLiteral("5"));
        q.WriteString(kVypoctene, QStringLiteral("DatetimeName"), QStringLiteral("2000010100"));
    }
    Zaznam z;
    p.Spust(z);

    EXPECT_TRUE(p.Ui().Messages().isEmpty()) << p.Ui().Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(z.porostyFaze1, (QStringList{"1/1", "1/2", "2/1", "2/2"}));
    EXPECT_EQ(z.porostyFaze2, z.porostyFaze1);
    EXPECT_EQ(z.oddeleniFaze2, (QList<int>{1, 2}));
    EXPECT_EQ(z.kroky, kKrokyPoradi);
    EXPECT_EQ(p.Prubeh().Maximum(), 2);
    EXPECT_EQ(p.Prubeh().Postup(), 2);
    EXPECT_FALSE(p.Prubeh().Zobrazeno());
    EXPECT_EQ(p.Prubeh().Left(), 120);
    EXPECT_EQ(p.Prubeh().Top(), 460);
    EXPECT_EQ(p.radky, (QStringList{QString::fromUtf8("Probíhá výpočet"), QString::fromUtf8("Probíhá výpočet - 1. fáze"),
                                    "Rekapitulace a výchova - export do excelu",
                                    QString::fromUtf8("Probíhá výpočet - 2. fáze"),
                                    QString::fromUtf8("Dokončují se finální sestavy RTF"),
                                    QString::fromUtf8("Dokončují se sestavy do excelu")}));
    EXPECT_FALSE(g.VypocetBezi);

    EXPECT_EQ(p.Klice(kVypoctene),
              (QStringList{"DatetimeName"} + KliceVypocteneho() + QStringList{"Etat_32e", "Etat_32g", "Etat_PtO"}));
    EXPECT_EQ(p.Hodnota("DatetimeName"), "2024030514");
    const struct {
        const char* klic;
        QString hodnota;
        const QString& text;
    } klice[] = {
        {"A1_LHC_KOD", "711", g.VypLHC_KOD},      {"A1_LHC_NAZ", "Alfa les", g.VypLHC_NAZ},
        {"A1_LHC_OD", "2021", g.VypLHC_OD},       {"A1_LHC_DO", "2030", g.VypLHC_DO},
        {"A1_TypDat", "LHPO", g.VypTypDat},       {"A1_LES_URAD", "", g.VypLES_URAD},
        {"A1_LES_URAD1", "", g.VypLES_URAD1},     {"A1_LES_URAD2", "", g.VypLES_URAD2},
        {"A1_LES_OBL", "", g.VypLES_OBL},         {"A1_LES_OBL1", "", g.VypLES_OBL1},
        {"VYCH_LHC_NAZ", "Alfa les", g.VypLHC_NAZ}, {"PlT_LHC_DO", "2030", g.VypLHC_DO},
    };
    for (const auto& k : klice) {
        EXPECT_EQ(p.Hodnota(QLatin1String(k.klic)), k.hodnota) << k.klic;
        EXPECT_EQ(k.text, k.hodnota) << k.klic;
    }
    EXPECT_EQ(p.Hodnota("Vyberny_Les"), "Ne");
    EXPECT_EQ(p.Hodnota("Etat_32e"), "");
    EXPECT_EQ(p.Quib().ReadString("Sestavy", "jazyk", "-"), "cesky");
    EXPECT_EQ(p.Quib().ReadString("Program", "Jmeno", "-"), "quib");
    EXPECT_EQ(p.Quib().ReadString("Program", "Verze", "-"), lhp::ProgramVersionText());
    EXPECT_EQ(p.Kancelar().volani,
              QStringList{"ExcelPripravSesity"} + Rtf(QStringLiteral("vychova Alfa les 2021-2030")));
    for (const char* t : {"TabOkresy.DB", "TabOblasti.DB"})
        EXPECT_EQ(lhp::VypisTabulky(p.Prac(QLatin1String(t))), "Kod:A10\tNazev:A80\n") << t;
    EXPECT_FALSE(QFileInfo::exists(p.Program("prumzakm")));
}

// The authority and region tables in ascending area, and their names
// joined into the texts of "Quib.ini" four to a text.
TEST(RunFrame, AuthorityAndRegionTablesAndTexts)
{
    const struct {
        const char* nazev;
        std::vector<std::tuple<const char*, const char*, double>> okresy, oblasti;
        QStringList tabOkresy, textyUradu, textyOblasti;
    } pripady[] = {
        {"two authorities",
         {{"3101", " Alfa ", 2.0}, {"3102", "Beta", 1.0}},
         {{"31", "Oblast", 5.0}},
         {"3102\tBeta", "3101\tAlfa"},
         {"Beta, Alfa", "", ""},
         {"Oblast", ""}},
        {"more than twelve",
         {{"1", "a", 1}, {"2", "b", 2}, {"3", "c", 3}, {"4", "d", 4}, {"5", "e", 5}, {"6", "f", 6}, {"7", "g", 7},
          {"8", "h", 8}, {"9", "i", 9}, {"10", "j", 10}, {"11", "k", 11}, {"12", "l", 12}, {"13", "m", 13}},
         {{"1", "a", 1}, {"2", "b", 2}, {"3", "c", 3}, {"4", "d", 4}, {"5", "e", 5}},
         {},
         {"a, b, c, d, ", "e, f, g, h, ", "i, j, k, l, "},
         {"a, b, c, d, ", "e"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ProstrediBehu p;
        Zaznam z;
        z.priPravidlech = [&c](TFVypoc& v) {
            if (v.Okresy.Count())
                return;
            for (const auto& [kod, nazev, plocha] : c.okresy)
                v.Okresy.addplo(QLatin1String(kod), QLatin1String(nazev), plocha);
            for (const auto& [kod, nazev, plocha] : c.oblasti)
                v.LesOblasti.addplo(QLatin1String(kod), QLatin1String(nazev), plocha);
        };
        p.Spust(z);
        if (!c.tabOkresy.isEmpty()) {
            EXPECT_EQ(lhp::VypisTabulky(p.Prac("TabOkresy.DB")),
                      "Kod:A10\tNazev:A80\n" + c.tabOkresy.join('\n') + '\n');
        }
        EXPECT_EQ(lhp::test::ReadParadoxRaw(p.Prac("TabOkresy.DB")).rows.size(), c.okresy.size());
        EXPECT_EQ(lhp::test::ReadParadoxRaw(p.Prac("TabOblasti.DB")).rows.size(), c.oblasti.size());
        // A profile value is read back without its trailing blanks.
        const auto bezMezer = [](const QStringList& s) {
            QStringList t;
            for (const QString& x : s)
                t << x.trimmed();
            return t;
        };
        EXPECT_EQ((QStringList{p.Hodnota("A1_LES_URAD"), p.Hodnota("A1_LES_URAD1"), p.Hodnota("A1_LES_URAD2")}),
                  bezMezer(c.textyUradu));
        EXPECT_EQ((QStringList{p.Hodnota("A1_LES_OBL"), p.Hodnota("A1_LES_OBL1")}), bezMezer(c.textyOblasti));
        EXPECT_EQ(QuibGlo().VypLES_URAD1, c.textyUradu[1]);
        EXPECT_EQ(QuibGlo().VypLES_URAD, c.textyUradu[0]);
        EXPECT_EQ(QuibGlo().VypLES_OBL1, c.textyOblasti[1]);
    }
}

// Units whose walks find nothing still have every table written and are
// recorded as computed.
TEST(RunFrame, UnitWithoutCompartmentsIsRecorded)
{
    const struct {
        const char* nazev;
        bool pametove;
        TTypDatLHP typ;
    } pripady[] = {
        {"in-memory store without compartments", true, LHP160},
        {"a kind that lists no compartments", false, ror99},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ProstrediBehu p(QStringList{}, c.pametove ? QVariantMap{{"LHC_KOD", 12}, {"LHC_NAZ", "Prazdny"}}
                                                  : QVariantMap{});
        QuibGlo().LesniCelek->SetTypDatLHP(c.typ);
        Zaznam z;
        p.Spust(z);
        EXPECT_TRUE(z.porostyFaze1.isEmpty());
        EXPECT_TRUE(z.oddeleniFaze2.isEmpty());
        EXPECT_EQ(z.kroky, kKrokyPoradi);
        EXPECT_EQ(p.Prubeh().Maximum(), 0);
        EXPECT_EQ(p.Klice(kVypoctene).size(), KliceVypocteneho().size() + 4);
        EXPECT_EQ(p.Hodnota("A1_LHC_KOD"), c.pametove ? "12" : "0");
        EXPECT_EQ(p.Hodnota("A1_LHC_OD"), "2021");
        EXPECT_TRUE(QFileInfo::exists(p.Prac("TabOkresy.DB")));
    }
}

// "Zruš" while the first stand of phase 1 is processed: the rest of the unit
// is read without its stands, phase 2 is skipped, the RTF reports are still
// asked for, and "Quib.ini" gets the time stamp but nothing that names the
// unit as computed; the options recorded there stay.
TEST(RunFrame, AbortInPhaseOneLeavesTheUnitNotComputed)
{
    ProstrediBehu p({LiteralOddeleni(1), LiteralOddeleni(2), LiteralOddeleni(3)});
    {
        lhp::IniFile q = p.Quib();
        for (const QString& k : KliceVypocteneho())
            q.WriteString(kVypoctene, k, QStringLiteral("stary"));
        q.WriteString(kVypoctene, QStringLiteral("Etat_32e"), QStringLiteral("induktivni"));
        q.WriteString(kVypoctene, QStringLiteral("Etat_32g"), QStringLiteral("induktivni"));
        q.WriteString(kVypoctene, QStringLiteral("Etat_PtO"), QStringLiteral("induktivni"));
        q.WriteString(QStringLiteral("Sestavy"), QStringLiteral("jazyk"), QStringLiteral("nemecky"));
        q.WriteString(QStringLiteral("Program"), QStringLiteral("Jmeno"), QStringLiteral("stary.exe"));
        q.WriteString(QStringLiteral("Program"), QStringLiteral("Verze"), QStringLiteral("1.0"));
    }
    Zaznam z;
    z.prerusitPoPorostu = true;
    p.Spust(z);

    EXPECT_EQ(z.porostyFaze1, QStringList{"1/1"});
    EXPECT_TRUE(z.porostyFaze2.isEmpty());
    EXPECT_TRUE(z.oddeleniFaze2.isEmpty());
    EXPECT_EQ(z.kroky, kKrokyPoradi);
    // Phase 1 loads the three compartments, phase 2 only its first.
    EXPECT_EQ(p.Uloziste()->Nacteni(), 4);
    EXPECT_EQ(p.Klice(kVypoctene), (QStringList{"Etat_32e", "Etat_32g", "Etat_PtO", "DatetimeName"}));
    EXPECT_EQ(p.Hodnota("DatetimeName"), "2024030514");
    EXPECT_EQ(p.Hodnota("Etat_32g"), "induktivni");
    EXPECT_EQ(p.Quib().ReadString("Sestavy", "jazyk", "-"), "nemecky");
    EXPECT_EQ(p.Quib().ReadString("Program", "Jmeno", "-"), "stary.exe");
    EXPECT_EQ(p.Quib().ReadString("Program", "Verze", "-"), "1.0");
    EXPECT_EQ(p.Kancelar().volani, Rtf(QStringLiteral("vychova Alfa les 2021-2030")));
    EXPECT_TRUE(QFileInfo::exists(p.Prac("TabOkresy.DB")));
    EXPECT_FALSE(QuibGlo().VypocetBezi);
    EXPECT_FALSE(p.Prubeh().Zobrazeno());
}

// The diagnostic compartment list keeps the stands of the other
// compartments out, not the compartments: they are read, counted on the
// gauge and get their tables.
TEST(RunFrame, DiagnosticCompartmentListFiltersStandsOnly)
{
    ProstrediBehu p({LiteralOddeleni(1), LiteralOddeleni(2), LiteralOddeleni(3)});
    QuibGlo().LadiciSeznamOddeleni = QStringList{"2"};
    Zaznam z;
    p.Spust(z);
    EXPECT_EQ(z.porostyFaze1, (QStringList{"2/1", "2/2"}));
    EXPECT_EQ(z.porostyFaze2, z.porostyFaze1);
    EXPECT_EQ(z.oddeleniFaze2, (QList<int>{1, 2, 3}));
    EXPECT_EQ(p.Prubeh().Maximum(), 3);
    EXPECT_EQ(p.Hodnota("A1_LHC_KOD"), "711");
}

// The plan length from the validity years, and the output language from
// "qmv.ini" of the program folder, recorded in "Quib.ini".
TEST(RunFrame, PlanLengthAndLanguage)
{
    const struct {
        const char* od;
        const char* do_;
        double delka;
        const char* jazyk;  // [Sestavy] Jazyk of qmv.ini; none: no file
        const char* zapsano;
    } pripady[] = {
        {"2013", "2022", 10, " Nemecky ", "nemecky"}, {"2022", "2013", 10, "cesky", "cesky"},
        {"2021", "2025", 5, nullptr, "cesky"},        {"x", "5", 6, "NEMECKY", "nemecky"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.od + std::string("-") + c.do_);
        ProstrediBehu p;
        QuibGlo().NemeckeTexty = true;
        QuibGlo().RokOd = QLatin1String(c.od);
        QuibGlo().RokDo = QLatin1String(c.do_);
        if (c.jazyk)
            p.Dir().Write(QStringLiteral("program/qmv.ini"),
                          QByteArray("[Sestavy]\r\nJazyk=") + c.jazyk + QByteArray("\r\n"));
        Zaznam z;
        p.Spust(z);
        EXPECT_EQ(z.delkaPlanu, c.delka);
        EXPECT_EQ(p.Quib().ReadString("Sestavy", "jazyk", "-"), QLatin1String(c.zapsano));
        EXPECT_EQ(QuibGlo().NemeckeTexty, QLatin1String(c.zapsano) == QLatin1String("nemecky"));
    }
}

namespace {

// The in-memory store that fails on a given load.
class ChybneUloziste : public PametoveUloziste {
public:
    ChybneUloziste(int chybneNacteni, const QStringList& oddeleni)
        : PametoveUloziste({{"LHC_KOD", 711}, {"LHC_NAZ", "Alfa les"}}, oddeleni), chybne_(chybneNacteni)
    {
    }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        if (++nacteni_ == chybne_)
            throw EDatabaseError(QString::fromUtf8("Tabulka oddělení je poškozena."));
        return PametoveUloziste::OddeleniDleCisla(c, cislo);
    }
    void NactiPrvniOddeleni(TLesniCelek& c) override
    {
        if (++nacteni_ == chybne_)
            throw EDatabaseError(QString::fromUtf8("Tabulka oddělení je poškozena."));
        PametoveUloziste::NactiPrvniOddeleni(c);
    }

private:
    int chybne_;
    int nacteni_ = 0;
};

}  // namespace

// A store error in phase 2 ends the run with its message, leaves nothing
// running and no computed-unit key, and the next run starts.
TEST(RunFrame, ErrorOfTheStoreEndsTheRunCleanly)
{
    ProstrediBehu p;
    // Loads: phase 1 compartments 1 and 2, phase 2 compartment 1, then 2.
    QuibGlo().LesniCelek->NastavUloziste(std::make_unique<ChybneUloziste>(4, QStringList{LiteralOddeleni(1), LiteralOddeleni(2)}));
    Zaznam z;
    p.Spust(z);
    EXPECT_EQ(p.Ui().Messages(), QStringList{QString::fromUtf8("Tabulka oddělení je poškozena.")});
    EXPECT_EQ(z.porostyFaze2, (QStringList{"1/1", "1/2"}));
    EXPECT_FALSE(QuibGlo().VypocetBezi);
    EXPECT_FALSE(p.Prubeh().Zobrazeno());
    EXPECT_TRUE(p.Klice(kVypoctene).isEmpty());

    NainstalujPametoveUloziste(*QuibGlo().LesniCelek, {{"LHC_KOD", 711}, {"LHC_NAZ", "Alfa les"}},
                               {LiteralOddeleni(1), LiteralOddeleni(2)});
    Zaznam z2;
    p.Spust(z2);
    EXPECT_EQ(z2.oddeleniFaze2, (QList<int>{1, 2}));
    EXPECT_EQ(p.Hodnota("A1_LHC_KOD"), "711");
    EXPECT_EQ(p.Ui().Messages().size(), 1);
}

// A second start while a run is going is ignored.
TEST(RunFrame, SecondStartDuringARunIsIgnored)
{
    ProstrediBehu p;
    Zaznam z;
    int vnorenych = 0;
    z.priPravidlech = [&](TFVypoc&) {
        if (vnorenych++ == 0) {
            Zaznam jiny;
            p.Spust(jiny);
            EXPECT_TRUE(jiny.porostyFaze1.isEmpty());
            EXPECT_TRUE(QuibGlo().VypocetBezi);
        }
    };
    p.Spust(z);
    EXPECT_EQ(z.porostyFaze2.size(), 4);
    EXPECT_FALSE(QuibGlo().VypocetBezi);
}

namespace {

struct PrijemceRadku : TPrijemceRadku {
    QStringList radky;
    void ZobrazRadek(const QString& r) override { radky << r; }
};

}  // namespace

// On a DB98 store each phase reads the three compartments once: the load
// that follows the end of the table loads nothing.
TEST(RunFrame, Db98UnitIsWalkedTwice)
{
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 321}, {"LHC_NAZ", "Tri"}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"}};
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})}), Oddeleni(2, {Dilec("a", {Porost("1")})}),
               Oddeleni(3, {Dilec("a", {Porost("1"), Porost("2")})})};
    ProstrediBehu p(QStringList{}, QVariantMap{});
    lhp::test::ProstrediUloziste env(d, &WriteStore);  // its program folder and messages
    TLesniCelek& c = *QuibGlo().LesniCelek;
    c.NajdiTypDatLHP(false, env.Env().data, false, false, false);
    ASSERT_EQ(c.GetTypDatLHP(), dir98);
    PrijemceRadku prijemce;
    c.infoEdit = &prijemce;
    Zaznam z;
    p.Spust(z);
    c.infoEdit = nullptr;
    EXPECT_TRUE(env.Ui().Messages().isEmpty()) << env.Ui().Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(z.porostyFaze1, (QStringList{"1/1", "2/1", "3/1", "3/2"}));
    EXPECT_EQ(z.porostyFaze2, z.porostyFaze1);
    EXPECT_EQ(z.oddeleniFaze2, (QList<int>{1, 2, 3}));
    for (const char* odd : {"1", "2", "3"})
        EXPECT_EQ(prijemce.radky.count(QString::fromUtf8("Z roda 98 načteno oddělení ") + QLatin1String(odd)), 2)
            << odd;
    EXPECT_EQ(p.Hodnota("A1_LHC_KOD"), "321");
}

// A unit opened directly on an exchange set: each phase reads the three
// compartments, the second one after the list was emptied by the rebuild of
// the first load, and no compartment is indexed twice.
TEST(RunFrame, ExchangeUnitIsWalkedTwice)
{
    ProstrediBehu p(QStringList{}, QVariantMap{});
    ScopedRecordingUI ui;
    TempDir sada;
    ExchangeSet s;
    s.data[QStringLiteral("PP.FST")] = {{"LHC_KOD;LHC_NAZ;LHP_OD;LHP_DO;ODD;DIL;POR;PSK;ETAZ;DR_ZKR",
                                          "321;Tri;2020;2029;1;a;1;1;1;SM", "321;Tri;2020;2029;2;a;1;1;1;SM",
                                          "321;Tri;2020;2029;3;a;1;1;1;SM", "321;Tri;2020;2029;3;a;2;1;1;SM"},
                                         std::nullopt};
    s.data[QStringLiteral("BZL.FST")] = {{"ODD;DIL;POR;BZL", "2;a;1;3"}, std::nullopt};
    s.data[QStringLiteral("JP.FST")] = {{"ODD;DIL;POR;JP"}, std::nullopt};
    const QString slozka = WriteExchangeSet(sada.File(QStringLiteral("set")), s);
    TLesniCelek& c = *QuibGlo().LesniCelek;
    c.NajdiTypDatLHP(false, slozka, false, false, false);
    ASSERT_EQ(c.GetTypDatLHP(), IsHvozd99a);
    Zaznam z;
    p.Spust(z);
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(z.porostyFaze1, (QStringList{"1/1", "2/1", "3/1", "3/2"}));
    EXPECT_EQ(z.porostyFaze2, z.porostyFaze1);
    EXPECT_EQ(z.oddeleniFaze2, (QList<int>{1, 2, 3}));
    int indexovani = 0;
    for (const auto& h : ui->History())
        indexovani += h.caption == QString::fromUtf8("Načítám seznam oddělení v ISHVOZD");
    EXPECT_EQ(indexovani, 1);
    EXPECT_EQ(p.Hodnota("A1_LHC_KOD"), "321");
}

// The in-memory store: the load after the last compartment loads nothing.
TEST(RunFrame, InMemoryStoreLoadsEachCompartmentOncePerPhase)
{
    ProstrediBehu p({LiteralOddeleni(1), LiteralOddeleni(2), LiteralOddeleni(3)});
    Zaznam z;
    p.Spust(z);
    EXPECT_EQ(p.Uloziste()->Nacteni(), 6);
}

// With the folder "prumzakm" in the program folder: the times of the
// phases, the empty per-species table and the deductive stocking cells.
TEST(RunFrame, DiagnosticFolderOutputs)
{
    ProstrediBehu p;
    p.Dir().MakeDir(QStringLiteral("program/prumzakm"));
    Zaznam z;
    class Zakmeneni : public ZaznamVypoctu {
    public:
        using ZaznamVypoctu::ZaznamVypoctu;
        void ZaznamDoHS(TDrevina*) override
        {
            HSDrevPrIntVek->ZaznamHS(QStringLiteral("V"), 1, 5, deduk, 2.0, 1.8, 9, 8);
            HSDrevPrIntVek->ZaznamHS(QStringLiteral("V"), 1, 6, induk, 1.0, 1.0, 9, 8);
        }
    };
    SpustVypocet({}, std::make_unique<Zakmeneni>(z));
    QFile cas(p.Program("prumzakm/CasVyp.txt"));
    ASSERT_TRUE(cas.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(cas.readAll()), QStringLiteral(" Start : 5.3.2024 14:37:00\r\n"
                                                                 " Po 1. fazi : 5.3.2024 14:37:00\r\n"
                                                                 " Po 2. fazi : 5.3.2024 14:37:00\r\n"));
    const QString probproc = lhp::VypisTabulky(p.Program("prumzakm/PROBPROC.DB"));
    EXPECT_EQ(probproc.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('\t')).size(), 27);
    EXPECT_TRUE(probproc.startsWith("LHC_KOD:A6\tODD:I\tDIL:A1\t"));
    EXPECT_EQ(probproc.count(QLatin1Char('\n')), 1);
    // Two species rows met, both into the same deductive cell.
    const auto prumzakm = lhp::test::ReadParadoxRaw(p.Program("prumzakm/PRUMZAKM.DB"));
    ASSERT_EQ(prumzakm.rows.size(), 1u);
}

TEST(RunFrame, UpperCaseButTheLastCharacter)
{
    const struct {
        const char* text;
        const char* vysledek;
    } pripady[] = {{"", ""}, {"a", "a"}, {"3k1", "3K1"}, {"abc", "ABc"}, {"žluť", "ŽLUť"}, {"ab ", "AB "}};
    for (const auto& c : pripady)
        EXPECT_EQ(VelkaPismenaKromePosledniho(QString::fromUtf8(c.text)), QString::fromUtf8(c.vysledek)) << c.text;
}
