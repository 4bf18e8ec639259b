// The code and description sets: decision keys, the unit code seen from the
// rows, protected areas, the print options of the management book, the
// forest unit's selectable texts in object files, and the cadastral lookups
// over Paradox tables.
#include <gtest/gtest.h>

#include <QFile>

#include "forest_base/KodPopis.h"
#include "platform/IniFile.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"
#include "tests/forest_base/ForestSamples.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Writes the given lines under a single [Hosp_Kniha] section as UTF-8 and replaces any earlier
// content; a failed open stops only this helper, because ASSERT_TRUE returns from the function it
// is in.
void PisIni(const QString& path, const QStringList& lines)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((QStringLiteral("[Hosp_Kniha]\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The exact warning the options reader shows for each page-side key answered yes after the first
// one; the expected message lists repeat it that many times.
const QString kVarovani = QStringLiteral(
    "Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\",\"Oboustranne\","
    "\"Jednostr_jako_prave\"  může mít ANO jen jeden.");

}  // namespace

TEST(CodeSets, DecisionKeyJoinsTypeAndCodeWithoutBlanks)
{
    // Typ_Dokum "R" and Kod "1 2" must give JedinecnyTyp "R12", which is the type letter followed
    // by the code with its inner blank dropped.
    Owned<TTypRozhodnuti> r(new TTypRozhodnuti);
    r->SetPropertyStringByName(QStringLiteral("Typ_Dokum"), QStringLiteral("R"));
    r->SetPropertyStringByName(QStringLiteral("Kod"), QStringLiteral("1 2"));
    EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("JedinecnyTyp")), QStringLiteral("R12"));
}

TEST(CodeSets, RowsReadTheUnitCodeUpTheOwnerChain)
{
    // The unit row (TLHC, code 7) and the org-level set are siblings under one container, and the
    // level row sits one step deeper, so its LHC_KOD can come only from walking up through its
    // owners.
    Owned<TObecnyLesniPrvek> celek(new TObecnyLesniPrvek);
    auto* lhc = new TLHC;
    lhc->LHC_KOD = 7;
    celek->AddElement(lhc);
    auto* urovne = new TOrgUrMN;
    celek->AddElement(urovne);
    auto* ur = new TOrgUr;
    ur->SetName(QStringLiteral("1 - Lesy"));
    urovne->AddElement(ur);
    // SetName prefixes the text with "OrgUr ", so the stored name is not the text passed in.
    EXPECT_EQ(ur->GetName(), QStringLiteral("OrgUr 1 - Lesy"));
    EXPECT_EQ(ur->GetPropertyLongIntByName(QStringLiteral("LHC_KOD")), 7);

    // A row with no owner has no unit above it and reads LHC_KOD as -1.
    Owned<TOLH> sam(new TOLH);
    EXPECT_EQ(sam->GetPropertyLongIntByName(QStringLiteral("LHC_KOD")), -1);
    // Published order: LHC_KOD is the property immediately before KOD.
    EXPECT_EQ(PropertyNameAt(sam.get(), PropertyIndexOf(sam.get(), QStringLiteral("LHC_KOD")) + 1),
              QStringLiteral("KOD"));
}

TEST(CodeSets, TheNoProtectedAreaRowIsAddedOnlyWithoutCodeZero)
{
    Owned<TCisSCHUMN> s(new TCisSCHUMN);
    s->PridejSCHU(3, QStringLiteral("Údolí"), QStringLiteral("S1"), QStringLiteral("popis"));
    // The set holds only code 3, so the code 0 row is added after it, at index 1.
    s->DoplnNeniSCHU();
    ASSERT_EQ(s->GetCount(), 2);
    auto* neni = static_cast<TCisSCHU*>(s->Get(1));
    EXPECT_EQ(neni->GetName(), QStringLiteral("SCHU 0 - Není SCHU"));
    EXPECT_EQ(neni->FSCHU_SML, QStringLiteral("Není"));
    EXPECT_EQ(neni->FSCHU_POPIS, QStringLiteral("Plocha není součástí žádného smluvně chráněného území"));
    // A second call finds code 0 already present and adds nothing.
    s->DoplnNeniSCHU();
    EXPECT_EQ(s->GetCount(), 2);
}

TEST(PrintOptions, PageSidesTakeTheLastYesAndWarnForEveryLaterOne)
{
    lhp::test::TempDir dir;
    const QString ini = dir.File(QStringLiteral("PHS.ini"));
    // Each case gives the INI lines (none means no file at all), the expected FlevaPrava and how
    // many warnings appear.
    struct Case {
        QStringList lines;
        int32_t levaPrava;
        int warnings;
    } cases[] = {
        {{}, 0, 0},  // no keys at all: the default of "Jednostr_jako_leve"
        {{"Jednostr_jako_leve=NE"}, 4, 0},  // keys, none yes
        {{"Jednostr_jako_leve=NE", "Jen_leve_stranky=ANO", "Oboustranne=ANO"}, 3, 1},
        {{"Jen_leve_stranky=ANO", "Oboustranne=ANO"}, 3, 2},
        {{"Jednostr_jako_leve=N", "Jen_prave_stranky=True"}, 2, 0},
        {{"Jednostr_jako_leve=ne", "Jednostr_jako_prave=ano"}, 4, 0},  // "a" is no yes
    };
    // Traced: with no yes the value is 4, Jen_prave_stranky gives 2 and Oboustranne 3; when
    // several keys say yes the last wins and each yes after the first warns once. A file that
    // lacks Jednostr_jako_leve counts that key as yes, so the fourth case warns twice. "True"
    // counts as yes but lower-case "ano" does not.
    for (const Case& c : cases) {
        // Removed first so that a case without lines reads no file rather than the previous case's
        // file.
        QFile::remove(ini);
        if (!c.lines.isEmpty())
            PisIni(ini, c.lines);
        // Created inside the loop so that each case's message list starts empty.
        lhp::ScopedRecordingUI ui;
        Owned<TObsahPhsIni> o(new TObsahPhsIni);
        o->NactiSeZIni(ini);
        EXPECT_EQ(o->FlevaPrava, c.levaPrava) << c.lines.join(';').toStdString();
        EXPECT_EQ(ui->Messages(), QStringList(c.warnings, kVarovani)) << c.lines.join(';').toStdString();
    }
}

TEST(PrintOptions, KeysAndDefaults)
{
    lhp::test::TempDir dir;
    const QString ini = dir.File(QStringLiteral("PHS.ini"));
    {
        // The file does not exist yet, so each field below shows the value used when its key is
        // absent.
        Owned<TObsahPhsIni> o(new TObsahPhsIni);
        o->NactiSeZIni(ini);
        EXPECT_EQ(o->FStrana1, 0);
        EXPECT_EQ(o->jazyk, cesky);
        EXPECT_TRUE(o->FTisknoutMajitele);
        EXPECT_FALSE(o->FmistoDilcePorost);
        EXPECT_TRUE(o->FdilecIPorost);
        EXPECT_FALSE(o->FtiskniEvidenciQRD);
        EXPECT_FALSE(o->Fvymeru);
        EXPECT_TRUE(o->FnasobneZasahy);
        EXPECT_TRUE(o->Ft0vimisich);  // its default "AN0" begins with A
        EXPECT_TRUE(o->FAniDilecAniPorost);
    }
    // Each key here differs from its default, so each expectation below shows that the key was
    // read.
    PisIni(ini, {"Cislovat_od_strany=12", "Tisknout_jen_stranu=3", "TloustkaSilneCary=2",
                 "Tisk_Majitele=NE", "Misto_Dilce_Porost=ANO", "Tisk_Nasobnost_Zasahu=NE",
                 "Tisk_Vymera=TRUE", "Tisk_OLH=ne", "Jazyk=NEMECKY"});
    Owned<TObsahPhsIni> o(new TObsahPhsIni);
    o->NactiSeZIni(ini);
    // Cislovat_od_strany fills FStrana1, Tisknout_jen_stranu fills FStrana_Pozadovana_k_tisku and
    // TloustkaSilneCary fills FPenWidth3.
    EXPECT_EQ(o->FStrana1, 12);
    EXPECT_EQ(o->FStrana_Pozadovana_k_tisku, 3);
    EXPECT_EQ(o->FPenWidth3, 2);
    EXPECT_FALSE(o->FTisknoutMajitele);
    EXPECT_TRUE(o->FmistoDilcePorost);
    EXPECT_FALSE(o->FnasobneZasahy);
    EXPECT_FALSE(o->Ft0vimisich);  // the same key
    EXPECT_TRUE(o->Fvymeru);
    // Tisk_OLH=ne leaves FtisknoutOdb_hosp false.
    EXPECT_FALSE(o->FtisknoutOdb_hosp);
    EXPECT_EQ(o->jazyk, nemecky);
}

TEST(SelectableTexts, TheThreeListsGoThroughObjectFiles)
{
    lhp::test::TempDir dir;
    lhp::ScopedRecordingUI ui;
    Owned<TPoznNmdDto> p(new TPoznNmdDto);
    // A freshly built object already holds its three lists.
    ASSERT_EQ(p->GetCount(), 3);
    // SetNovyPrvek adds a row that GetAktualniPrvek then returns, which is how the next line
    // reaches it to set its text.
    p->VybNMD_MN->SetNovyPrvek(QStringLiteral("1"));
    static_cast<TVybText*>(p->VybNMD_MN->GetAktualniPrvek())->FVybTxt = QStringLiteral("holina");
    // Each list is written to its own object file in the directory.
    p->ulozSeDoKruu(dir.Path());
    for (const char* f : {"VybPozn.Kru", "VybNMD.Kru", "VybDTO.Kru"})
        EXPECT_TRUE(QFile::exists(dir.File(QLatin1String(f)))) << f;

    Owned<TPoznNmdDto> q(new TPoznNmdDto);
    // Loading into the separately built q leaves exactly the one saved row in VybNMD_MN.
    q->nactiSeZKruu(dir.Path());
    ASSERT_TRUE(q->VybNMD_MN);
    ASSERT_EQ(q->VybNMD_MN->GetCount(), 1);
    EXPECT_EQ(q->VybNMD_MN->Get(0)->GetPropertyStringByName(QStringLiteral("VybTxt")), QStringLiteral("holina"));
    EXPECT_EQ(q->GetCount(), 3);
    EXPECT_TRUE(ui->Messages().isEmpty());

    // Without "VybPozn.Kru" three empty lists, silently.
    QFile::remove(dir.File(QStringLiteral("VybPozn.Kru")));
    q->nactiSeZKruu(dir.Path());
    ASSERT_TRUE(q->VybNMD_MN && q->VybPozn_MN && q->VybDTO_MN);
    EXPECT_EQ(q->VybNMD_MN->GetCount(), 0);
    EXPECT_EQ(q->GetCount(), 3);
    EXPECT_TRUE(ui->Messages().isEmpty());

    // With it but without "VybDTO.Kru": reported, and that list is absent.
    p->ulozSeDoKruu(dir.Path());
    QFile::remove(dir.File(QStringLiteral("VybDTO.Kru")));
    q->nactiSeZKruu(dir.Path());
    EXPECT_EQ(q->VybDTO_MN, nullptr);
    EXPECT_EQ(q->GetCount(), 2);
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].endsWith(QStringLiteral("VybDTO.Kru\" neexistuje.")));
}

TEST(Cadastre, NearestKeyLookups)
{
    lhp::test::TempDir dir;
    // KATUZ is the only key field, and the rows are in key order 100, 200, 300.
    const QString katuz = lhp::test::WriteParadoxFixture(
        dir.File(QStringLiteral("KATUZ.DB")),
        {.fields = "KATUZ:I, N_KATUZ:I, IDENTCIS:I",
         .keyFields = 1,
         .codepage = 1250,
         .password = {},
         .rows = {{100, 6100, 11}, {200, 6200, 22}, {300, 6300, 33}}});
    // The district table has one row, CISORP 42, and no key.
    const QString orp = lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("ORP.DB")),
                                                      {.fields = "CISORP:I", .keyFields = 0, .codepage = 1250, .password = {}, .rows = {{42}}});
    auto t = lhp::NewTable(katuz), o = lhp::NewTable(orp);
    t->Open();
    o->Open();

    struct Case {
        int32_t katuz;
        bool found;
        int32_t identcis;
    } cases[] = {{200, true, 22}, {150, false, 22}, {100, true, 11}};
    for (const Case& c : cases) {
        // Both outputs start at -5, so the checks show that the call writes them even when nothing
        // is found.
        int32_t ident = -5, cisorp = -5;
        EXPECT_EQ(NajdiKatastrDleKATUZ(c.katuz, t.get(), o.get(), ident, cisorp), c.found) << c.katuz;
        EXPECT_EQ(ident, c.identcis) << c.katuz;
        // cisorp is CISORP plus 200000, so 42 gives 200042 in every case, whether found or not.
        EXPECT_EQ(cisorp, 200042);
        // Without a district table, cisorp becomes 0.
        NajdiKatastrDleKATUZ(c.katuz, t.get(), nullptr, ident, cisorp);
        EXPECT_EQ(cisorp, 0);
    }

    // The lookup by N_KATUZ needs an exact value: 6300 gives key 300, while 6250, which falls
    // between rows, gives -1.
    EXPECT_EQ(KATUZdleN_KATUZ(6300, t.get()), 300);
    EXPECT_EQ(KATUZdleN_KATUZ(6250, t.get()), -1);
    EXPECT_EQ(KATUZdleN_KATUZ(9999, t.get()), -1);  // beyond every key

    // A district number at the top of the Integer range wraps instead of overflowing.
    const QString velky = lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("ORPMAX.DB")),
                                                        {.fields = "CISORP:I", .keyFields = 0, .codepage = 1250, .password = {}, .rows = {{2147483647}}});
    auto m = lhp::NewTable(velky);
    m->Open();
    int32_t ident = 0, cisorp = 0;
    NajdiKatastrDleKATUZ(100, t.get(), m.get(), ident, cisorp);
    // 2147483647 plus 200000 exceeds the Integer range and wraps by 2^32 to -2147283649.
    EXPECT_EQ(cisorp, -2147283649);
}
