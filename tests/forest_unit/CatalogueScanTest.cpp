// The catalogue's scan of the drives: the units of the listed kinds found
// under a mapped drive, each classified and its header read as a forest
// unit does, with one progress window per drive folder.
#include "sources/ESeznCelk.h"

#include "tests/fixtures/exchange/ExchangeSet.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/Sp_ovr98.h"

#include <gtest/gtest.h>

#include <QFile>

using lhp::fixtures::ExchangeSet;
using lhp::test::TempDir;
using lhp::test::WriteParadoxFixture;

namespace {

// Caption of the progress window opened for a drive folder; FindsTheUnitsOfTheListedKinds expects
// it exactly once, although C and D both map to the disk folder.
const QString kTitulek = QString::fromUtf8("Načítám LHP z disku C:");

// A program folder of its own, a drive tree mapped as "C:" (and as "D:"),
// and the program-wide state the classification touches put back.
class ProstrediDisku {
public:
    // The saved values are taken in the initializer list, before the body changes them, so the
    // destructor can put them back.
    ProstrediDisku()
        : savedProgram_(lhp::ProgramFolder()), savedCurrent_(lhp::CurrentDir()), savedUrcen_(AdresarDatUrcen)
    {
        // The program folder lies inside the temporary tree, so the qmv.ini each test writes under
        // "program/" is the one the scan reads.
        lhp::SetProgramFolder(dir_.MakeDir(QStringLiteral("program")));
        disk_ = dir_.MakeDir(QStringLiteral("disk"));
        lhp::SetDriveMapping(QLatin1Char('C'), disk_);
        // D names the same folder with a trailing slash, so two letters reach one folder.
        lhp::SetDriveMapping(QLatin1Char('D'), disk_ + QLatin1Char('/'));
    }
    // The body runs before the members are destroyed, so the mappings and folders are put back
    // while the temporary tree still exists.
    ~ProstrediDisku()
    {
        lhp::ClearDriveMappings();
        lhp::SetProgramFolder(savedProgram_);
        lhp::SetCurrentDir(savedCurrent_);
        AdresarDatUrcen = savedUrcen_;
    }
    // A copy would put the saved state back a second time in its own destructor, so copying is
    // deleted.
    ProstrediDisku(const ProstrediDisku&) = delete;
    ProstrediDisku& operator=(const ProstrediDisku&) = delete;

    const TempDir& Dir() const { return dir_; }
    const QString& Disk() const { return disk_; }
    lhp::RecordingUserInteraction& Ui() { return *ui_; }

private:
    TempDir dir_;
    // Lives as long as the environment; Ui() hands out the recorder whose History, Progress and
    // Messages the tests check.
    lhp::ScopedRecordingUI ui_;
    QString disk_;
    QString savedProgram_;
    QString savedCurrent_;
    bool savedUrcen_;
};

// A Paradox unit: LHC.DB (with LHC_PN_PRO for the program's own layout),
// ETAZ.DB and OST_POZ.DB.
void ParadoxJednotka(const QString& slozka, bool db98, int kod, const char* nazev)
{
    // LHC_PN_PRO is added only for db98, and the row gets a matching fourth value, 3, at the next
    // branch.
    const QString pole = QStringLiteral("ID:I, LHC_KOD:I, LHC_NAZ:A30, LHP_OD:A6, LHP_DO:A6")
                         + (db98 ? QStringLiteral(", LHC_PN_PRO:I") : QString());
    // The years are padded, " 2021" and "2030 ", and the scan is expected to give them back
    // trimmed as "2021" and "2030".
    QVariantList radek{1, kod, QString::fromUtf8(nazev), QStringLiteral(" 2021"), QStringLiteral("2030 ")};
    if (db98)
        radek << 3;
    WriteParadoxFixture(slozka + QStringLiteral("/LHC.DB"), {pole, 0, 1250, QString(), {radek}});
    // ETAZ.DB and OST_POZ.DB have no rows; only their presence beside LHC.DB matters, as the lone
    // LHC.DB in disk/d shows.
    WriteParadoxFixture(slozka + QStringLiteral("/ETAZ.DB"),
                        {QStringLiteral("ID:I, ETAZ:A2, PODIL_ET:S"), 0, 1250, QString(), {}});
    WriteParadoxFixture(slozka + QStringLiteral("/OST_POZ.DB"), {QStringLiteral("ID:I, OST:S"), 0, 1250, QString(), {}});
}

// A version-98 exchange set of one stand group.
void Standard(const QString& slozka)
{
    ExchangeSet s;
    // PP.FST holds a header and one row; the expected 123, "Les u potoka", 2020 and 2029 come from
    // that row.
    s.data[QStringLiteral("PP.FST")] = {{QStringLiteral("LHC_KOD;LHC_NAZ;LHP_OD;LHP_DO;ODD;DIL;POR;PSK"),
                                         QStringLiteral("123;Les u potoka;2020;2029;1;a;1;1")},
                                        std::nullopt};
    s.data[QStringLiteral("BZL.FST")] = {{QStringLiteral("ODD;DIL;POR;BZL;BZL_P")}, std::nullopt};
    s.data[QStringLiteral("JP.FST")] = {{QStringLiteral("ODD;DIL;JP;JP_P")}, std::nullopt};
    lhp::fixtures::WriteExchangeSet(slozka, s);
}

// A flat copy of one catalogue item, so whole result lists can be compared with the defaulted ==.
struct Polozka {
    QString jmeno, typ, nazev, od, do_, adresar;
    int kod;
    bool viditelna;
    bool operator==(const Polozka&) const = default;
};

// Used by gtest to print items in failure messages; viditelna is left out of the output.
void PrintTo(const Polozka& p, std::ostream* os)
{
    *os << p.jmeno.toStdString() << " " << p.typ.toStdString() << " " << p.kod << " " << p.nazev.toStdString()
        << " " << p.od.toStdString() << "-" << p.do_.toStdString() << " " << p.adresar.toStdString();
}

// Copies the items by index from 0 to GetCount()-1, keeping the catalogue's order.
std::vector<Polozka> Polozky(TpolozkaSeznamuCelkuMN* mn)
{
    std::vector<Polozka> r;
    for (int32_t i = 0; i < mn->GetCount(); ++i) {
        TpolozkaSeznamuCelku* p = mn->GetI(i);
        r.push_back({p->GetName(), p->FTypDatLHP_St_SC, p->FLHC_NAZ_Sc, p->FLHP_OD_Sc, p->FLHP_DO_Sc,
                     p->FadresarObecnychDat_Sc, p->FLHC_KOD_Sc, p->FViditelny});
    }
    return r;
}

}  // namespace

TEST(CatalogueScan, FindsTheUnitsOfTheListedKinds)
{
    ProstrediDisku e;
    // Both drives and two kinds are listed. The b/rid97 unit, built without LHC_PN_PRO, is absent
    // from the expected list below.
    e.Dir().Write(QStringLiteral("program/qmv.ini"),
                  "[ProhledavaneDisky]\nC=ANO\nD=ANO\n[NacitaneFormaty]\nDir98=ANO\nIsHvozd98=ANO\n");
    ParadoxJednotka(e.Dir().MakeDir(QStringLiteral("disk/a/db98")), true, 711, "Alfa");
    ParadoxJednotka(e.Dir().MakeDir(QStringLiteral("disk/b/rid97")), false, 712, "Beta");
    Standard(e.Dir().MakeDir(QStringLiteral("disk/c/standard")));
    // A Paradox table alone is no unit.
    e.Dir().Write(QStringLiteral("disk/d/LHC.DB"), "");
    // A link back to the root would make the walk endless.
    ASSERT_TRUE(QFile::link(e.Disk(), e.Disk() + QStringLiteral("/smycka")));

    Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
    mn->nactiZPocitace();

    // Names are numbered in the order items are added: the db98 unit is 0 and the standard set is
    // 1.
    const std::vector<Polozka> ocekavane = {
        {QStringLiteral("POL_LHC 0"), QStringLiteral("Dir98"), QStringLiteral("Alfa"), QStringLiteral("2021"),
         QStringLiteral("2030"), e.Disk() + QStringLiteral("/a/db98"), 711, true},
        {QStringLiteral("POL_LHC 1"), QStringLiteral("IsHvozd98"), QStringLiteral("Les u potoka"),
         QStringLiteral("2020"), QStringLiteral("2029"), e.Disk() + QStringLiteral("/c/standard"), 123, true},
    };
    EXPECT_EQ(Polozky(mn.get()), ocekavane);
    // The item added last is left current.
    EXPECT_EQ(mn->GetAktualniPrvek(), mn->GetI(1));
    EXPECT_TRUE(mn->GetI(0)->FAdresarPomDat_SC.isEmpty());

    // One window for the folder that both letters reach.
    QStringList okna;
    // Only the progress entries of the history are collected, one caption per window opened.
    for (const auto& s : e.Ui().History())
        if (s.kind == QLatin1String("progress"))
            okna << s.caption;
    EXPECT_EQ(okna, QStringList{kTitulek});
    // The window is closed when the scan ends.
    EXPECT_FALSE(e.Ui().Progress().open);
    EXPECT_EQ(e.Ui().Progress().left, 200);
    EXPECT_EQ(e.Ui().Progress().top, 200);
    EXPECT_EQ(e.Ui().Progress().maximum, 4);
    EXPECT_TRUE(e.Ui().Messages().isEmpty()) << e.Ui().Messages().join('\n').toStdString();

    // A second scan adds to the set.
    mn->nactiZPocitace();
    // The second scan appends the same two units: 2 + 2 = 4, and numbering goes on, so the fourth
    // item is "POL_LHC 3".
    EXPECT_EQ(mn->GetCount(), 4);
    EXPECT_EQ(mn->GetI(3)->GetName(), QLatin1String("POL_LHC 3"));
}

TEST(CatalogueScan, TakesOnlyListedKindsAndDrives)
{
    struct Pripad {
        const char* popis;
        const char* qmv;
        int polozek;
        int oken;
        int zprav;
    };
    // Per case: items found, progress windows opened and messages shown. Without [NacitaneFormaty]
    // one window and one message give no items. A lower-case "c" key still selects drive C. With
    // only E listed, no window opens at all.
    const Pripad pripady[] = {
        {"no format list", "[ProhledavaneDisky]\nC=ANO\n", 0, 1, 1},
        {"the Paradox kind only", "[ProhledavaneDisky]\nc=ANO\n[NacitaneFormaty]\nDir98=ANO\n", 1, 1, 0},
        {"another drive only", "[ProhledavaneDisky]\nE=ANO\n[NacitaneFormaty]\nDir98=ANO\n", 0, 0, 0},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // A fresh environment for each case, so no drive mapping or qmv.ini carries over to the
        // next.
        ProstrediDisku e;
        e.Dir().Write(QStringLiteral("program/qmv.ini"), c.qmv);
        ParadoxJednotka(e.Dir().MakeDir(QStringLiteral("disk/db98")), true, 711, "Alfa");
        Standard(e.Dir().MakeDir(QStringLiteral("disk/standard")));
        // E maps to a folder that is never created.
        lhp::SetDriveMapping(QLatin1Char('E'), e.Dir().Path() + QStringLiteral("/neni"));
        Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
        mn->nactiZPocitace();
        EXPECT_EQ(mn->GetCount(), c.polozek);
        int okna = 0;
        for (const auto& s : e.Ui().History())
            okna += s.kind == QLatin1String("progress");
        EXPECT_EQ(okna, c.oken);
        EXPECT_EQ(e.Ui().Messages().size(), c.zprav);
    }
}
