// The known sources of the source picker without a window: which entry a
// choice lands in, what "LHC.DB" gives it, the list file, and a new source
// filled from the templates.
#include "storage/Sp_vyhso.h"

#include "framework/FileElements.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using lhp::test::ParadoxFixture;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::TempDir;
using lhp::test::WriteParadoxFixture;

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// An entry as a test describes it: folder, code, name and time.
struct Zaznam {
    QString adresar;
    int kod = 0;
    QString nazev;
    double cas = 0;
    bool operator==(const Zaznam&) const = default;
};

void PrintTo(const Zaznam& z, std::ostream* os)
{
    *os << "{" << z.adresar.toStdString() << ", " << z.kod << ", " << z.nazev.toStdString() << ", " << z.cas << "}";
}

Owned<TZdrojeMN> Seznam(const std::vector<Zaznam>& zaznamy)
{
    Owned<TZdrojeMN> mn(new TZdrojeMN);
    for (const Zaznam& z : zaznamy) {
        auto* e = new TZdroje;
        e->FZDROJ_ADR = z.adresar;
        e->FLHC_KOD = z.kod;
        e->FLHC_NAZ = z.nazev;
        e->FMDateTime = z.cas;
        mn->AddElement(e);
    }
    return mn;
}

std::vector<Zaznam> Obsah(TZdrojeMN* mn)
{
    std::vector<Zaznam> z;
    for (int32_t i = 0; i < mn->GetCount(); ++i) {
        TZdroje* e = mn->Zdroj(i);
        z.push_back({e->FZDROJ_ADR, e->FLHC_KOD, e->FLHC_NAZ, e->FMDateTime});
    }
    return z;
}

// The unit table of a source folder.
void ZapisLHC(const QString& slozka, int kod, const QString& nazev)
{
    WriteParadoxFixture(slozka + QStringLiteral("/LHC.DB"),
                        {.fields = "LHC_KOD:I, LHC_NAZ:A40", .rows = {{kod, nazev}}});
}

// The program folder with its list file, and the state the choice touches.
struct Prostredi {
    Prostredi() : program(dir.MakeDir(QStringLiteral("program"))) {}
    QString Slozka(const QString& jmeno) const { return dir.MakeDir(jmeno); }
    QByteArray Soubor() const { return dir.Read(QStringLiteral("program/ZdrojeAdr.Kru")); }
    TempDir dir;
    ScopedProgramFolder program;
    ScopedValue<bool> pouzivat{PouzivatSeznamZdroju, true};
    lhp::ScopedRecordingUI ui;
};

}  // namespace

// Which entry a choice lands in: found ignoring case and blanks, added while
// fewer than nine, otherwise the oldest taken over in place.
TEST(KnownSources, ChoiceFindsAddsOrTakesOverTheOldestEntry)
{
    auto devet = [](double nejstarsi, int kde) {
        std::vector<Zaznam> z;
        for (int i = 0; i < kNejvicZdroju; ++i)
            z.push_back({QStringLiteral("/d%1").arg(i), i, QStringLiteral("N%1").arg(i), 100.0 + i});
        z[kde].cas = nejstarsi;
        return z;
    };
    const struct {
        const char* nazev;
        std::vector<Zaznam> pred;
        int aktualni;  // index of the set's current element, -1 for none
        QString volba;
        int zmeneny;   // the entry that now holds the choice
        size_t pocet;
    } pripady[] = {
        {"new into an empty list", {}, -1, QStringLiteral("/a"), 0, 1},
        {"new appended", {{"/a", 1, "A", 5}}, -1, QStringLiteral("/b"), 1, 2},
        {"other case and blanks, Czech letters",
         {{"/a", 1, "A", 5}, {U(" /data/Žďár "), 7, "Z", 6}}, -1, U("/DATA/ŽĎÁR  "), 1, 2},
        {"last match wins", {{"/x", 1, "", 1}, {"/X", 2, "", 2}, {"/b", 3, "", 3}}, 2, QStringLiteral("/x"), 1, 3},
        {"the current element first", {{"/x", 1, "", 1}, {"/X", 2, "", 2}}, 0, QStringLiteral("/x"), 0, 2},
        {"tenth takes over the oldest", devet(50, 4), -1, QStringLiteral("/new"), 4, 9},
        {"never stamped goes first", devet(0, 7), -1, QStringLiteral("/new"), 7, 9},
        {"tie: first in list order", [&] { auto z = devet(100, 5); z[0].cas = 100; return z; }(), -1,
         QStringLiteral("/new"), 0, 9},
        {"listed one among nine stays", devet(50, 4), -1, QStringLiteral("/D8"), 8, 9},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Owned<TZdrojeMN> mn = Seznam(p.pred);
        mn->NastavPoleAktualniho(p.aktualni >= 0 ? mn->Get(p.aktualni) : nullptr);
        TZdroje* z = ZaznamZdroje(mn.get(), p.volba);
        ASSERT_EQ(static_cast<size_t>(mn->GetCount()), p.pocet);
        EXPECT_EQ(z, mn->Zdroj(p.zmeneny));
        EXPECT_EQ(mn->Zdroj(p.zmeneny)->FZDROJ_ADR, p.volba);
        // The other entries are untouched.
        std::vector<Zaznam> ocekavane = p.pred;
        ocekavane.resize(p.pocet);
        ocekavane[p.zmeneny].adresar = p.volba;
        std::vector<Zaznam> ted = Obsah(mn.get());
        // Code, name and time of the changed entry are the choice's business.
        ted[p.zmeneny] = {ted[p.zmeneny].adresar, ocekavane[p.zmeneny].kod, ocekavane[p.zmeneny].nazev,
                          ocekavane[p.zmeneny].cas};
        EXPECT_EQ(ted, ocekavane);
    }
}

// "Vybrat": the code and name come from the folder's "LHC.DB" with the time
// of the choice; a folder without one keeps what its entry had (0, "", 0 when
// new); the list is written either way.
TEST(KnownSources, ChoiceReadsTheUnitTableAndSavesTheList)
{
    const struct {
        const char* nazev;
        bool lhc;
        std::vector<Zaznam> pred;
        Zaznam po;  // the choice's entry; cas -1: stamped now
    } pripady[] = {
        {"new, with LHC.DB", true, {}, {"", 711, U("Žďár"), -1}},
        {"new, without", false, {}, {"", 0, "", 0}},
        {"listed, without", false, {{"", 5, "Stary", 40000}}, {"", 5, "Stary", 40000}},
        {"listed, with", true, {{"", 5, "Stary", 40000}}, {"", 711, U("Žďár"), -1}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        const QString zdroj = env.Slozka(QStringLiteral("zdroj"));
        if (p.lhc)
            ZapisLHC(zdroj, 711, U("Žďár"));
        std::vector<Zaznam> pred = p.pred;
        for (Zaznam& z : pred)
            z.adresar = zdroj;
        Owned<TZdrojeMN> mn = Seznam(pred);
        const double pocatek = DateTimeToValue(QDateTime::currentDateTime());
        ZaznamenejVolbuZdroje(mn.get(), zdroj, false);
        ASSERT_EQ(mn->GetCount(), 1);
        TZdroje* z = mn->Zdroj(0);
        EXPECT_EQ(z->FZDROJ_ADR, zdroj);
        EXPECT_EQ(z->FLHC_KOD, p.po.kod);
        EXPECT_EQ(z->FLHC_NAZ, p.po.nazev);
        if (p.po.cas < 0) {
            EXPECT_GE(z->FMDateTime, pocatek);
            EXPECT_LE(z->FMDateTime, DateTimeToValue(QDateTime::currentDateTime()));
        } else {
            EXPECT_EQ(z->FMDateTime, p.po.cas);
        }
        EXPECT_TRUE(env.ui->Messages().isEmpty()) << env.ui->Messages().join(u'|').toStdString();
        Owned<TZdrojeMN> zpet(NactiZnameZdroje());
        EXPECT_EQ(Obsah(zpet.get()), Obsah(mn.get()));
    }
}

// The list file keeps the four stored properties of each entry, the time as
// days since 30.12.1899; the two derived ones follow from it.
TEST(KnownSources, ListFileRoundTrip)
{
    Prostredi env;
    Owned<TZdrojeMN> mn = Seznam({{"/data/a", 711, U("Žďár"), 45000.5}, {U("/data/č"), 0, "", 0}});
    UlozZnameZdroje(mn.get());
    Owned<TZdrojeMN> zpet(NactiZnameZdroje());
    ASSERT_EQ(zpet->GetCount(), 2);
    EXPECT_EQ(Obsah(zpet.get()), Obsah(mn.get()));
    const struct {
        int i;
        const char* sdt;
        double minus;
    } odvozene[] = {{0, "15.3.2023 12:00:00", -45000.5}, {1, "30.12.1899", 0}};
    for (const auto& o : odvozene) {
        TZdroje* z = zpet->Zdroj(o.i);
        EXPECT_EQ(z->GetPropertyStringByName(QStringLiteral("SDateTime")), QString::fromUtf8(o.sdt));
        EXPECT_EQ(z->GetDateTimeJakoMinusFloat(), o.minus);
    }
    // The published properties in their order, and which of them are stored.
    QStringList vlastni;
    const auto& vlastnosti = TZdroje::StaticClass()->Properties();
    ASSERT_GE(vlastnosti.size(), 6u);
    for (size_t i = vlastnosti.size() - 6; i < vlastnosti.size(); ++i)
        vlastni << vlastnosti[i]->Name + (vlastnosti[i]->StoredKind == PropertyDescriptor::Stored::False
                                              ? QStringLiteral(" (not stored)")
                                              : QString());
    EXPECT_EQ(vlastni, (QStringList{"LHC_KOD", "LHC_NAZ", "ZDROJ_ADR", "MDateTime", "SDateTime (not stored)",
                                    "DateTimeJakoMinusFloat (not stored)"}));
    // No backups and no sharing record beside it.
    EXPECT_EQ(QDir(env.dir.File(QStringLiteral("program"))).entryList(QDir::Files),
              QStringList{QStringLiteral("ZdrojeAdr.Kru")});
}

// A list file that is damaged or holds something else: reported, the list
// starts empty and the next choice replaces the file. With the list switched
// off nothing is read or written.
TEST(KnownSources, DamagedFileOrListSwitchedOff)
{
    const struct {
        const char* nazev;
        QByteArray obsah;  // empty: a valid list of one entry
        bool pouzivat;
        bool zprava;
        int nacteno;
    } pripady[] = {
        {"damaged", "KRU0 nonsense", true, true, 0},
        {"another class", QByteArray("other"), true, true, 0},
        {"switched off", QByteArray(), false, false, 0},
        {"valid", QByteArray(), true, false, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        const QString soubor = SouborZnamychZdroju();
        if (p.obsah == "other") {
            Owned<TLesniMnozina> cizi(new TLesniMnozina(TZdroje::StaticClass(), QStringLiteral("X")));
            cizi->UlozSeDoKruu(soubor, 0);
        } else if (p.obsah.isEmpty()) {
            Owned<TZdrojeMN> mn = Seznam({{"/stary", 1, "S", 1}});
            UlozZnameZdroje(mn.get());
        } else {
            env.dir.Write(QStringLiteral("program/ZdrojeAdr.Kru"), p.obsah);
        }
        const QByteArray puvodni = env.Soubor();
        PouzivatSeznamZdroju = p.pouzivat;
        Owned<TZdrojeMN> mn(NactiZnameZdroje());
        EXPECT_EQ(mn->GetCount(), p.nacteno);
        EXPECT_EQ(env.ui->Messages().size(), p.zprava ? 1 : 0);
        ZaznamenejVolbuZdroje(mn.get(), env.Slozka(QStringLiteral("novy")), false);
        if (!p.pouzivat) {
            EXPECT_EQ(env.Soubor(), puvodni);
            continue;
        }
        PouzivatSeznamZdroju = true;
        Owned<TZdrojeMN> zpet(NactiZnameZdroje());
        EXPECT_EQ(zpet->GetCount(), p.nacteno + 1);
    }
}

// A "LHC.DB" that cannot be read: its error is shown, the list file stays
// as it was.
TEST(KnownSources, UnreadableUnitTableLeavesTheListFile)
{
    const struct {
        const char* nazev;
        bool poskozena;  // else: a table without the column "LHC_NAZ"
    } pripady[] = {{"damaged table", true}, {"missing column", false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        Owned<TZdrojeMN> mn = Seznam({{"/stary", 1, "S", 1}});
        UlozZnameZdroje(mn.get());
        const QByteArray puvodni = env.Soubor();
        const QString zdroj = env.Slozka(QStringLiteral("zdroj"));
        if (p.poskozena)
            env.dir.Write(QStringLiteral("zdroj/LHC.DB"), "not a table");
        else
            WriteParadoxFixture(zdroj + QStringLiteral("/LHC.DB"), {.fields = "LHC_KOD:I", .rows = {{5}}});
        ZaznamenejVolbuZdroje(mn.get(), zdroj, false);
        ASSERT_EQ(env.ui->History().size(), 1u);
        EXPECT_EQ(env.ui->History()[0].kind, QStringLiteral("message"));
        EXPECT_FALSE(env.ui->History()[0].text.isEmpty());
        EXPECT_EQ(env.Soubor(), puvodni);
    }
}

// A new source: asked before overwriting plan tables, the templates copied
// in, and a missing "PHS" beside it made and filled from the folder the
// user picks (nothing when the user leaves).
TEST(KnownSources, NewSourceFromTheTemplates)
{
    const struct {
        const char* nazev;
        bool maOddeleni;
        lhp::Answer odpoved;
        bool phsExistuje;
        bool vybratPhs;
        QByteArray oddeleniPo;  // empty: no such file
        QStringList phsPo;      // files of PHS afterwards; {"-"}: no folder
    } pripady[] = {
        {"empty folder, PHS exists", false, lhp::Answer::No, true, false, "template", {"mine.db"}},
        {"plan tables, yes", true, lhp::Answer::Yes, true, false, "template", {"mine.db"}},
        {"plan tables, no", true, lhp::Answer::No, false, true, "old", {"-"}},
        {"plan tables, closed", true, lhp::Answer::Cancel, false, true, "old", {"-"}},
        {"PHS missing, picked", false, lhp::Answer::No, false, true, "template", {"phs.s3db", "vzor.ini"}},
        {"PHS missing, left", false, lhp::Answer::No, false, false, "template", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        env.dir.Write(QStringLiteral("program/PRAZDDATA/ZDROJ/oddeleni.db"), "template");
        env.dir.Write(QStringLiteral("program/PRAZDDATA/ZDROJ/LHC.DB"), "lhc");
        env.dir.Write(QStringLiteral("vzory/phs.s3db"), "phs");
        env.dir.Write(QStringLiteral("vzory/vzor.ini"), "ini");
        const QString zdroj = env.Slozka(QStringLiteral("lhc/zdroj"));
        if (p.maOddeleni)
            env.dir.Write(QStringLiteral("lhc/zdroj/ODDELENI.DB"), "old");
        if (p.phsExistuje)
            env.dir.Write(QStringLiteral("lhc/PHS/mine.db"), "mine");
        env.ui->QueueAnswer(p.odpoved);
        if (p.vybratPhs)
            env.ui->QueueSource(env.dir.File(QStringLiteral("vzory")));
        ZalozNovyZdroj(zdroj);

        const auto& h = env.ui->History();
        if (p.maOddeleni) {
            ASSERT_FALSE(h.empty());
            EXPECT_EQ(h[0].kind, QStringLiteral("question"));
            EXPECT_EQ(h[0].caption, U("Dotaz na přepsání zdroje"));
        }
        QStringList pozadavky;
        for (const lhp::SourcePickerRequest& r : env.ui->SourceRequests())
            pozadavky << r.caption + QLatin1Char('|') + r.startFolder + QLatin1Char('|') + r.mask +
                             QLatin1Char('|') + QString::number(r.showKnownSources);
        const bool ptalSe = !p.phsExistuje && p.phsPo != QStringList{"-"};
        EXPECT_EQ(pozadavky, ptalSe ? QStringList{U("U nově založeného zdroje chybí adresář PHS. Vyhledej PHS|") +
                                                  env.dir.File(QStringLiteral("program/PRAZDDATA/PHS")) +
                                                  QStringLiteral("|*.*|0")}
                                    : QStringList());
        const QStringList soubory = QDir(zdroj).entryList(QDir::Files);
        EXPECT_EQ(soubory.size(), p.oddeleniPo == "old" ? 1 : 2) << soubory.join(u' ').toStdString();
        EXPECT_EQ(env.dir.Read(QStringLiteral("lhc/zdroj/") + (p.maOddeleni ? "ODDELENI.DB" : "oddeleni.db")),
                  p.oddeleniPo);
        const QString phs = env.dir.File(QStringLiteral("lhc/PHS"));
        if (p.phsPo == QStringList{"-"})
            EXPECT_FALSE(QFileInfo::exists(phs));
        else
            EXPECT_EQ(QDir(phs).entryList(QDir::Files), p.phsPo);
    }
}

// The question names the folder and offers "Ne" first.
TEST(KnownSources, OverwriteQuestionTexts)
{
    lhp::ScopedRecordingUI ui;
    TempDir dir;
    ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    dir.Write(QStringLiteral("zdroj/oddeleni.db"), "old");
    const QString zdroj = dir.File(QStringLiteral("zdroj"));
    struct Otazka : lhp::RecordingUserInteraction {
        lhp::QuestionRequest r;
        lhp::QuestionAnswer AskQuestion(const lhp::QuestionRequest& request) override
        {
            r = request;
            return {};
        }
    };
    auto otazka = std::make_shared<Otazka>();
    auto pred = lhp::InstallUserInteraction(otazka);
    ZalozNovyZdroj(zdroj);
    lhp::InstallUserInteraction(pred);
    EXPECT_EQ(otazka->r.line1, QStringLiteral("Adresář ") + zdroj + U(" už obsahuje .DB soubory."));
    EXPECT_EQ(otazka->r.line2, U("Mám je přepsat ?"));
    EXPECT_TRUE(otazka->r.line3.isEmpty());
    EXPECT_FALSE(otazka->r.focusYes);
    EXPECT_FALSE(otazka->r.showYesToAll || otazka->r.showNoToAll);
}
