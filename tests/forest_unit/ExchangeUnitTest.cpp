// Forest units read from exchange-standard sets: the compartments a walk
// meets when the three data files are merged, the index and its cache in a
// catalogue item's folder, the jump by number, the origin of the data per
// version, the folder question, the progress lines, the header items for
// the catalogue, and a bad value inside a compartment.
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/exchange/ExchangeSet.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/Majetky.h"
#include "model/E_LesOdd.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "sources/ESeznCelk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

using lhp::fixtures::ExchangeDataLines;
using lhp::fixtures::ExchangeSet;
using lhp::test::TempDir;

namespace {

const QString kIndexovani = QString::fromUtf8("Načítám seznam oddělení v ISHVOZD");

// A program folder of its own (for "qmv.ini") and a recording service.
class ProstrediStandardu {
public:
    ProstrediStandardu() : savedProgram_(lhp::ProgramFolder())
    {
        lhp::SetProgramFolder(dir_.MakeDir(QStringLiteral("program")));
    }
    ~ProstrediStandardu() { lhp::SetProgramFolder(savedProgram_); }
    ProstrediStandardu(const ProstrediStandardu&) = delete;
    ProstrediStandardu& operator=(const ProstrediStandardu&) = delete;

    const TempDir& Dir() const { return dir_; }
    lhp::RecordingUserInteraction& Ui() { return *ui_; }
    // How often the index pass opened its window.
    int Indexovani()
    {
        int n = 0;
        for (const auto& s : ui_->History())
            n += s.kind == QLatin1String("progress") && s.caption == kIndexovani;
        return n;
    }

private:
    TempDir dir_;
    lhp::ScopedRecordingUI ui_;
    QString savedProgram_;
};

// Collects the unit's progress lines.
struct Radky : TPrijemceRadku {
    QStringList radky;
    void ZobrazRadek(const QString& r) override { radky << r; }
};

// Data lines of the three files by compartment number.
QString PP(int odd, const QString& psk = QStringLiteral("1"), const QString& tezProc = QStringLiteral("10"))
{
    return QStringLiteral("123;Les;2020;2029;%4;%1;a;1;%2;1;SM;100").arg(odd).arg(psk).arg(tezProc);
}
const QString kHlavickaPP = QStringLiteral("LHC_KOD;LHC_NAZ;LHP_OD;LHP_DO;TEZ_PROC;ODD;DIL;POR;PSK;ETAZ;DR_ZKR;ZAST");
QString BZL(int odd) { return QStringLiteral("%1;a;1;2;0.5").arg(odd); }
const QString kHlavickaBZL = QStringLiteral("ODD;DIL;POR;BZL;BZL_P");
QString JP(int odd) { return QStringLiteral("%1;a;1;5;0.25").arg(odd); }
const QString kHlavickaJP99 = QStringLiteral("ODD;DIL;POR;JP;JP_P");
QString JP98(int odd) { return QStringLiteral("%1;a;5;0.25").arg(odd); }
const QString kHlavickaJP98 = QStringLiteral("ODD;DIL;JP;JP_P");

ExchangeDataLines Soubor(const QString& hlavicka, QStringList radky)
{
    radky.prepend(hlavicka);
    return {radky, std::nullopt};
}

QStringList Mapuj(const std::vector<int>& cisla, QString (*radek)(int))
{
    QStringList r;
    for (int c : cisla)
        r << radek(c);
    return r;
}

// A version-98 set (no JP.FST when `jp` is empty) or a version-99 set with
// its header file.
ExchangeSet Sada(bool verze99, const std::vector<int>& pp, const std::vector<int>& bzl, const std::vector<int>& jp)
{
    ExchangeSet s;
    s.data[QStringLiteral("PP.FST")] = Soubor(kHlavickaPP, Mapuj(pp, [](int o) { return PP(o); }));
    s.data[QStringLiteral("BZL.FST")] = Soubor(kHlavickaBZL, Mapuj(bzl, BZL));
    if (verze99) {
        s.data[QStringLiteral("JP.FST")] = Soubor(kHlavickaJP99, Mapuj(jp, JP));
        s.data[QStringLiteral("LHC.FST")] =
            Soubor(QStringLiteral("LHC_KOD;LHC_NAZ;LHP_OD;LHP_DO"), {QStringLiteral("456;Hvozd;2021;2030")});
    } else if (!jp.empty()) {
        s.data[QStringLiteral("JP.FST")] = Soubor(kHlavickaJP98, Mapuj(jp, JP98));
    }
    return s;
}

// A unit opened on the folder as the program opens it.
Owned<TLesniCelek> Otevri(const QString& slozka, TpolozkaSeznamuCelku* polozka = nullptr)
{
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka);
    c->NajdiTypDatLHP(false, slozka, false, false, false);
    return c;
}

// The compartment as "number:P<stand groups>B<non-stocked>J<other land>".
QString Popis(TOddeleni* odd)
{
    if (!odd)
        return QStringLiteral("-");
    int psk = 0, bzl = 0, jp = 0;
    for (int32_t d = 0; d < odd->GetDilecMN()->GetCount(); ++d) {
        TDilec* dil = odd->GetIDilec(d);
        for (int32_t p = 0; p < dil->GetPorostMN()->GetCount(); ++p) {
            TPorost* por = dil->GetIPorost(p);
            psk += por->GetPorostniSkupinaMN()->GetCount();
            bzl += por->GetBezlesiMN()->GetCount();
            jp += por->GetJinyPozemekMN()->GetCount();
        }
    }
    QString s = QString::number(odd->FODD) + QLatin1Char(':');
    if (psk)
        s += QStringLiteral("P%1").arg(psk);
    if (bzl)
        s += QStringLiteral("B%1").arg(bzl);
    if (jp)
        s += QStringLiteral("J%1").arg(jp);
    return s;
}

// The sequential protocol: the first compartment, then the next ones until
// the end.
QStringList Projdi(TLesniCelek& c)
{
    QStringList vysledek;
    c.nactiPrvniOddeleni();
    vysledek << Popis(c.GetLHC()->GetOddeleni());
    for (int krok = 0; krok < 100 && !c.KonecOddeleni(); ++krok) {
        c.nactiOddeleni(false);
        vysledek << Popis(c.GetLHC()->GetOddeleni());
    }
    return vysledek;
}

}  // namespace

// The walk merges the three files by compartment number: a compartment
// takes its lines from every file that holds it, in the order PP, BZL, JP.
TEST(ExchangeUnit, WalkMergesTheFiles)
{
    struct Pripad {
        const char* nazev;
        bool verze99;
        std::vector<int> pp, bzl, jp;
        QStringList cesta;
        QStringList klice;
    };
    const Pripad pripady[] = {
        {"version 98 without JP.FST", false, {1, 1, 2}, {2, 3}, {}, {"1:P1", "2:P1B1", "3:B1"}, {"  1", "  2", "  3"}},
        {"version 98 with other land", false, {1}, {}, {1, 2}, {"1:P1J1", "2:J1"}, {"  1", "  2"}},
        {"version 99", true, {2, 5}, {1, 5}, {5, 9}, {"1:B1", "2:P1", "5:P1B1J1", "9:J1"}, {"  1", "  2", "  5", "  9"}},
        {"keys right-aligned in three", true, {7, 42, 123}, {}, {}, {"7:P1", "42:P1", "123:P1"}, {"  7", " 42", "123"}},
        {"four digits sort by their text", true, {100, 101, 1000}, {}, {}, {"100:P1", "101:P1", "1000:P1"},
         {"100", "1000", "101"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ProstrediStandardu e;
        const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), Sada(p.verze99, p.pp, p.bzl, p.jp));
        Owned<TLesniCelek> c = Otevri(slozka);
        ASSERT_EQ(c->GetTypDatLHP(), p.verze99 ? IsHvozd99a : IsHvozd98);
        EXPECT_EQ(Projdi(*c), p.cesta);
        EXPECT_TRUE(c->KonecOddeleni());
        ASSERT_TRUE(c->GetSeznamOddeleni());
        EXPECT_EQ(*c->GetSeznamOddeleni(), p.klice);
        EXPECT_TRUE(e.Ui().Messages().isEmpty()) << e.Ui().Messages().join('\n').toStdString();
    }
}

// Both phases of a computation run walk the same compartments of a unit
// opened directly, and the list counted before the first load is whole.
TEST(ExchangeUnit, TwoWalksOfAUnitOpenedDirectly)
{
    ProstrediStandardu e;
    const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), Sada(true, {1, 2, 3}, {2}, {}));
    Owned<TLesniCelek> c = Otevri(slozka);
    ASSERT_TRUE(c->GetSeznamOddeleni());
    EXPECT_EQ(c->GetSeznamOddeleni()->size(), 3);
    const QStringList cesta = {"1:P1", "2:P1B1", "3:P1"};
    EXPECT_EQ(Projdi(*c), cesta);
    EXPECT_EQ(Projdi(*c), cesta);
    EXPECT_EQ(e.Indexovani(), 1);
}

// The index points at the first run of a compartment; a jump reads that
// run only, and a jump to a number no file holds loads nothing.
TEST(ExchangeUnit, JumpByNumber)
{
    ProstrediStandardu e;
    ExchangeSet s = Sada(true, {}, {3}, {});
    s.data[QStringLiteral("PP.FST")] = Soubor(kHlavickaPP, {PP(1, "1"), PP(1, "2"), PP(2), PP(1, "3")});
    const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), s);
    Owned<TLesniCelek> c = Otevri(slozka);
    c->nactiPrvniOddeleni();
    ASSERT_TRUE(c->GetSeznamPPFST());
    ASSERT_EQ(c->GetSeznamPPFST()->size(), 2);
    EXPECT_TRUE(c->GetSeznamPPFST()->at(0).startsWith("  1="));

    struct Pripad {
        int cislo;
        QString popis;
    };
    for (const Pripad& p : {Pripad{1, "1:P2"}, Pripad{3, "3:B1"}, Pripad{2, "2:P1"}, Pripad{4, "-"}}) {
        SCOPED_TRACE(p.cislo);
        Owned<TOddeleni> odd = c->OddeleniDleCislaBezTransformace(p.cislo);
        EXPECT_EQ(Popis(odd.get()), p.popis);
        EXPECT_EQ(Popis(c->GetLHC()->GetOddeleni()), "1:P2");
    }
}

// The origin of the data follows the version; the header file of version
// 99 gives the unit header, and the lines of the compartment write over it.
TEST(ExchangeUnit, OriginOfTheData)
{
    struct Pripad {
        bool verze99;
        const char* puvod;
        const char* nazev;
    };
    for (const Pripad& p : {Pripad{false, "IS 97", ""}, Pripad{true, "IS 98", "Hvozd"}}) {
        SCOPED_TRACE(p.puvod);
        ProstrediStandardu e;
        ExchangeSet s = Sada(p.verze99, {1}, {}, {});
        s.data[QStringLiteral("PP.FST")] = Soubor(QStringLiteral("LHC_KOD;ODD;DIL;POR"), {"123;1;a;1"});
        const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), s);
        Owned<TLesniCelek> c = Otevri(slozka);
        c->nactiSE();
        EXPECT_EQ(c->GetLHC()->FPUVOD_DAT, QLatin1String(p.puvod));
        EXPECT_EQ(c->GetLHC()->FLHC_KOD, 123);
        EXPECT_EQ(c->GetLHC()->FLHC_NAZ, QLatin1String(p.nazev));
        EXPECT_EQ(Popis(c->GetLHC()->GetOddeleni()), "1:");
        EXPECT_FALSE(c->UlozZnovuOddeleni(c->GetLHC()->GetOddeleni()));
    }
}

// A version-99 set fills the empty exchange code lists and owners from its
// files with its first compartment; lists already filled are kept, and a
// version-98 set reads none.
TEST(ExchangeUnit, CodeListsOfTheSet)
{
    struct Pripad {
        bool verze99;
        bool predvyplneno;
        int hs, katastry, majitele, olh;
    };
    for (const Pripad& p : {Pripad{true, false, 2, 1, 3, 0}, Pripad{true, true, 1, 1, 3, 0},
                            Pripad{false, false, 0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << p.verze99 << p.predvyplneno);
        ProstrediStandardu e;
        ExchangeSet s = Sada(p.verze99, {1}, {}, {});
        s.ciselniky[QStringLiteral("Cis_051.FST")] = {"HS", "HS_KOD;HS_NAZ", "1;prvni", "2;druhy"};
        s.ciselniky[QStringLiteral("Cis_055.FST")] = {"KU", "KU_KOD;KU_NAZ", "654;Lhota"};
        s.data[QStringLiteral("Maj.FST")] = Soubor(QStringLiteral("MAJ_KOD;MAJ_DRUH"), {"1;1", "2;1", "3;2"});
        const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), s);
        Owned<TLesniCelek> c = Otevri(slozka);
        TCiselKruvo* k = c->GetCiselKruvo();
        if (p.predvyplneno)
            k->cisHsMN()->SetNovyPrvek(QStringLiteral("9"));
        c->nactiPrvniOddeleni();
        EXPECT_EQ(Popis(c->GetLHC()->GetOddeleni()), "1:P1");
        EXPECT_EQ(k->cisHsMN()->GetCount(), p.hs);
        EXPECT_EQ(k->KatastryMN()->GetCount(), p.katastry);
        EXPECT_EQ(k->majetkyMN()->GetCount(), p.majitele);
        EXPECT_EQ(k->OLHMN()->GetCount(), p.olh);
        // A second load adds nothing to filled lists.
        c->nactiPrvniOddeleni();
        EXPECT_EQ(k->majetkyMN()->GetCount(), p.majitele);
    }
}

// A unit from the catalogue keeps its index in four object files of the
// item's folder; with them present the next unit runs no index pass, even
// after the exchange files were replaced. A unit opened directly writes
// none.
TEST(ExchangeUnit, IndexCacheOfACatalogueUnit)
{
    ProstrediStandardu e;
    const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), Sada(true, {1, 2}, {2, 3}, {}));
    const QString pomocna = e.Dir().MakeDir(QStringLiteral("pom"));
    Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
    polozka->SetAdresarPomDat_SC(pomocna);
    const QStringList soubory = {"OddSezn.KRU", "PPFST.KRU", "BZLFST.KRU", "JPFST.KRU"};

    {
        Owned<TLesniCelek> prima = Otevri(slozka);
        Projdi(*prima);
        for (const QString& s : soubory)
            EXPECT_FALSE(QFileInfo::exists(pomocna + "/" + s)) << s.toStdString();
    }
    const int predtim = e.Indexovani();
    {
        Owned<TLesniCelek> c = Otevri(slozka, polozka.get());
        EXPECT_EQ(Projdi(*c), (QStringList{"1:P1", "2:P1B1", "3:B1"}));
        for (const QString& s : soubory)
            EXPECT_TRUE(QFileInfo::exists(pomocna + "/" + s)) << s.toStdString();
        EXPECT_EQ(e.Indexovani(), predtim + 1);
    }
    // New files with another compartment: the cached index still serves.
    WriteExchangeSet(slozka, Sada(true, {1, 2, 4}, {2, 3}, {}));
    {
        Owned<TLesniCelek> c = Otevri(slozka, polozka.get());
        ASSERT_TRUE(c->GetSeznamOddeleni());
        EXPECT_EQ(*c->GetSeznamOddeleni(), (QStringList{"  1", "  2", "  3"}));
        Projdi(*c);
        EXPECT_EQ(e.Indexovani(), predtim + 1);
    }
}

// The folder of the exchange files: a missing folder is reported and
// nothing is loaded; "Vyber si sam." asks for it, and a dropped question
// names the folder "NicSeNevybralo".
TEST(ExchangeUnit, FolderQuestion)
{
    struct Pripad {
        const char* nazev;
        QString adresar;
        QString zprava;
    };
    ProstrediStandardu e;
    const QString chybi = e.Dir().File(QStringLiteral("chybi"));
    const Pripad pripady[] = {
        {"missing folder", chybi, QString::fromUtf8("Adresář ISHVOZD \"%1\" neexistuje.").arg(chybi)},
        {"question dropped", QStringLiteral("Vyber si sam."),
         QString::fromUtf8("Adresář ISHVOZD \"NicSeNevybralo\" neexistuje.")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        e.Ui().Clear();
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(IsHvozd99a);
        c->SetAdresarStandardu(p.adresar);
        c->nactiPrvniOddeleni();
        EXPECT_EQ(c->GetLHC()->GetOddeleni(), nullptr);
        EXPECT_TRUE(e.Ui().Messages().contains(p.zprava)) << e.Ui().Messages().join('\n').toStdString();
    }

    // A chosen folder is read and remembered.
    const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), Sada(true, {4}, {}, {}));
    e.Ui().QueueSource(slozka);
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetTypDatLHP(IsHvozd99a);
    c->SetAdresarStandardu(QStringLiteral("Vyber si sam."));
    c->nactiPrvniOddeleni();
    EXPECT_EQ(Popis(c->GetLHC()->GetOddeleni()), "4:P1");
    ASSERT_FALSE(e.Ui().SourceRequests().empty());
    EXPECT_EQ(e.Ui().SourceRequests().back().caption, QString::fromUtf8("Vyhledej adresář IS HVOZD ."));
    EXPECT_EQ(e.Ui().SourceRequests().back().mask, "*.FST");
    EXPECT_EQ(lhp::IniFile(lhp::ProgramFolder() + "/qmv.ini").ReadString("DATABASE", "IS_HVOZD", ""), slozka);
}

// The progress lines of a compartment read, and the unit's compartment
// set around a read: the previous compartment is current again and the
// new one is the caller's.
TEST(ExchangeUnit, ProgressLinesAndTheCurrentCompartment)
{
    ProstrediStandardu e;
    const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), Sada(true, {1, 2}, {2}, {2}));
    Owned<TLesniCelek> c = Otevri(slozka);
    Radky radky;
    c->infoEdit = &radky;
    c->nactiPrvniOddeleni();
    TOddeleni* prvni = c->GetLHC()->GetOddeleni();
    ASSERT_EQ(Popis(prvni), "1:P1");
    EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Z IS HVOZD nastavuju PP \"1,a,1,1,1,SM\"")));
    EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Z IS HVOZD načítám PP \"1,a,1,1,1,SM\"")));
    EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Z IS HVOZD načítám oddělení 1")));

    radky.radky.clear();
    Owned<TOddeleni> druhy;
    c->NactiOddeleniZeStandardu99(druhy, true);
    ASSERT_EQ(Popis(druhy.get()), "2:P1B1J1");
    EXPECT_EQ(c->GetLHC()->GetOddeleni(), prvni);
    EXPECT_EQ(c->GetLHC()->GetOddeleniMN()->GetCount(), 1);
    EXPECT_LT(c->GetLHC()->GetOddeleniMN()->IndexOf(druhy.get()), 0);
    EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Z IS HVOZD nastavuju BZL\"2,a,1,Bezlesi \"2\"")));
    EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Z IS HVOZD načítám JINY POZ \"2,a,1,JINY \"5\"")));
    EXPECT_FALSE(e.Ui().Progress().open);
    EXPECT_EQ(e.Ui().Progress().left, 200);
    c->infoEdit = nullptr;
}

// A bad value inside a compartment ends its load: the error reaches the
// caller, the half-read compartment is gone, the previous one is current
// and no progress window stays open.
TEST(ExchangeUnit, BadValueInsideACompartment)
{
    ProstrediStandardu e;
    ExchangeSet s = Sada(true, {}, {}, {});
    s.data[QStringLiteral("PP.FST")] = Soubor(kHlavickaPP, {PP(1), PP(2, "1", "1a"), PP(3)});
    const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), s);
    Owned<TLesniCelek> c = Otevri(slozka);
    c->nactiPrvniOddeleni();
    TOddeleni* prvni = c->GetLHC()->GetOddeleni();
    ASSERT_EQ(Popis(prvni), "1:P1");
    EXPECT_THROW(c->nactiOddeleni(true), EConvertError);
    EXPECT_EQ(c->GetLHC()->GetOddeleni(), prvni);
    EXPECT_EQ(c->GetLHC()->GetOddeleniMN()->GetCount(), 1);
    EXPECT_FALSE(e.Ui().Progress().open);
}

// The header items alone, for the catalogue: from the first file that
// announces a line, "LHC.FST" first.
TEST(ExchangeUnit, HeaderItemsForTheCatalogue)
{
    struct Pripad {
        const char* nazev;
        bool lhc;
        bool ppPrazdny;
        const char* nazevLhc;
        int kod;
    };
    const Pripad pripady[] = {
        {"the header file", true, false, "Hvozd", 456},
        {"PP.FST without a header file", false, false, "Les", 123},
        {"an empty PP.FST gives way to JP.FST", false, true, "Jiny", 789},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ProstrediStandardu e;
        ExchangeSet s = Sada(true, {1}, {}, {});
        if (!p.lhc)
            s.data.erase(QStringLiteral("LHC.FST"));
        if (p.ppPrazdny)
            s.data[QStringLiteral("PP.FST")] = {{kHlavickaPP, PP(1)}, QStringLiteral("0")};
        s.data[QStringLiteral("JP.FST")] =
            Soubor(QStringLiteral("LHC_KOD;LHC_NAZ;LHP_OD;LHP_DO;ODD;DIL;POR;JP"), {"789;Jiny;2001;2010;1;a;1;5"});
        const QString slozka = WriteExchangeSet(e.Dir().File(QStringLiteral("set")), s);
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(IsHvozd99a);
        c->SetadresarObecnychDatLHP(slozka);
        c->NactiRychlePolozkyLHC();
        EXPECT_EQ(c->GetLHC()->FLHC_NAZ, QLatin1String(p.nazevLhc));
        EXPECT_EQ(c->GetLHC()->FLHC_KOD, p.kod);
        EXPECT_EQ(c->GetLHC()->GetOddeleni(), nullptr);
    }
}

// The header items of the Paradox kinds come from "LHC.DB", each only when
// the table has its field; a missing or unreadable table is passed over
// silently.
TEST(ExchangeUnit, HeaderItemsOfAParadoxUnit)
{
    struct Pripad {
        const char* nazev;
        QString pole;
        QVariantList radek;
        int kod;
        const char* lhpOd;
        const char* lhpDo;
    };
    const Pripad pripady[] = {
        {"all four fields", "LHC_KOD:I, LHC_NAZ:A30, LHP_OD:A4, LHP_DO:A4", {711, "Alfa", "2021", "2030"}, 711, "2021",
         "2030"},
        {"without the period's end", "LHC_KOD:I, LHC_NAZ:A30, LHP_OD:A4", {712, "Alfa", "2022"}, 712, "2022", "dříve"},
        {"no table", QString(), {}, 5, "dříve", "dříve"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ProstrediStandardu e;
        const QString slozka = e.Dir().MakeDir(QStringLiteral("data"));
        if (!p.pole.isEmpty())
            lhp::test::WriteParadoxFixture(slozka + QStringLiteral("/LHC.DB"), {p.pole, 0, 1250, QString(), {p.radek}});
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(dir98);
        c->SetadresarObecnychDatLHP(slozka);
        TLHC* lhc = c->GetLHC();
        lhc->FLHC_KOD = 5;
        lhc->FLHP_OD = lhc->FLHP_DO = QString::fromUtf8("dříve");
        c->NactiRychlePolozkyLHC();
        EXPECT_EQ(lhc->FLHC_KOD, p.kod);
        EXPECT_EQ(lhc->FLHP_OD, QString::fromUtf8(p.lhpOd));
        EXPECT_EQ(lhc->FLHP_DO, QString::fromUtf8(p.lhpDo));
        EXPECT_TRUE(e.Ui().Messages().isEmpty());
    }
}
