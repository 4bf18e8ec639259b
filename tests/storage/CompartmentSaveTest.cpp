// Saving a changed compartment into both writable stores: a compartment is
// loaded, edited, pruned or created in memory, saved by the deletion pass
// and the write pass, and loaded again from a fresh module.
#include "tests/storage/CompartmentDump.h"
#include "tests/storage/LoadedCompartment.h"
#include "tests/storage/StoreEnvironment.h"

#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/SqliteDatabase.h"
#include "storage/DTBLesVCL.h"
#include "storage/UDtb_Les.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// Builds a fixture row's column values from name/value pairs; a repeated name keeps the last
// value, as QVariantMap::insert replaces.
QVariantMap Hodnoty(std::initializer_list<std::pair<const char*, QVariant>> h)
{
    QVariantMap out;
    for (const auto& [k, v] : h)
        out.insert(QLatin1String(k), v);
    return out;
}

// One store with its module, saved through as the forest unit does.
struct Uloziste {
    // Exactly one of db98 and lite is set by NaObou; every method below branches on db98.
    TOvr98* db98 = nullptr;
    TFOVR98VCL* lite = nullptr;
    ProstrediUloziste* prostredi = nullptr;
    // Set by NaObou: makes a new module with Vytvor, points db98 or lite at it and clears the
    // recorded messages.
    std::function<void()> znovu;  // a new module over the same files

    RecordingUserInteraction& Ui() { return prostredi->Ui(); }

    Owned<TOddeleni> Nacti(const char* cislo = "1", TVcetneBarev barvy = VcetneBarvy1)
    {
        const QString c = QLatin1String(cislo);
        return db98 ? OddeleniDleCisla_DB98(c, *db98, barvy) : OddeleniDleCisla_DB98VCL(c, *lite, barvy);
    }
    bool Smaz(TOddeleni* odd)
    {
        // The deletion pass; it returns false when deleted elements cannot be found in the tables
        // (see RowsThatCannotBeFoundAreNamed).
        return db98 ? db98->SmazPresunDoSmazOddeleni(odd) : lite->SmazPresunDoSmazOddeleniVCL(odd);
    }
    // postup receives the write pass's progress texts; the default is an empty callback.
    bool Zapis(TOddeleni* odd, TVcetneBarev barvy = VcetneBarvy1, const TPostupUlozeni& postup = {})
    {
        return db98 ? UlozZnovuOddeleni_DB98(odd, *db98, barvy, postup)
                    : UlozZnovuOddeleni_DB98VCL(odd, *lite, barvy, postup);
    }
    // The deletions, then the write unless they failed.
    bool Uloz(TOddeleni* odd, TVcetneBarev barvy = VcetneBarvy1)
    {
        // A failed deletion pass skips the write. Zapis's own result is ignored, so a write that
        // reports a failing row still makes Uloz return true
        // (FailingSpeciesShowsItsTraceAndTheSaveGoesOn relies on this).
        if (!Smaz(odd))
            return false;
        Zapis(odd, barvy);
        return true;
    }
    // The compartment as a fresh module loads it.
    Owned<TOddeleni> Znovu(const char* cislo = "1", TVcetneBarev barvy = VcetneBarvy1)
    {
        // The current module's files are closed before the new module opens them.
        if (db98)
            db98->ZavriSoubory1();
        else
            lite->zavriSouboryLHP();
        znovu();
        return Nacti(cislo, barvy);
    }

    // The rows of a table as its file holds them: the named columns joined by "|".
    QStringList NaDisku(const char* soubor, const char* tabulkaLite, const QString& sloupce) const
    {
        // Declared before d, so d is destroyed first and the query never outlives its connection.
        SqliteConnection spojeni;
        std::unique_ptr<Dataset> d;
        if (db98) {
            // DB98 opens the table file by name under the data folder, and tabulkaLite goes unused
            // (DB98-only tests pass nullptr); SQLite selects every row of tabulkaLite.
            d = NewTable(prostredi->Env().data + QLatin1Char('/') + QLatin1String(soubor));
        } else {
            spojeni.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + prostredi->Env().lite;
            d = NewQuery(&spojeni);
            d->SetSQL(QStringLiteral("Select * from ") + QLatin1String(tabulkaLite));
        }
        d->Open();
        QStringList out;
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList r;
            // The names are split on commas and trimmed, so "A, B" and "A,B" read the same.
            for (const QString& s : sloupce.split(QLatin1Char(',')))
                r << d->FieldByName(s.trimmed()).AsString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }

    // Every byte of the store's files.
    QByteArray Otisk() const
    {
        // Each file's name followed by its bytes, in name order, so a change to any file or a new
        // file alters the result; for SQLite the folder is the database file's own.
        QByteArray out;
        const QString slozka = db98 ? prostredi->Env().data : QFileInfo(prostredi->Env().lite).absolutePath();
        for (const QFileInfo& f : QDir(slozka).entryInfoList(QDir::Files, QDir::Name)) {
            QFile s(f.absoluteFilePath());
            // A file that cannot be opened adds nothing, not even its name.
            if (s.open(QIODevice::ReadOnly))
                out += f.fileName().toUtf8() + s.readAll();
        }
        return out;
    }
};

// Runs f first on a DB98 store and then on an SQLite store, each built afresh from the same
// description; messages from creation are cleared so f sees only its own.
void NaObou(const StoreDescription& d, const std::function<void(Uloziste&)>& f)
{
    {
        SCOPED_TRACE("DB98");
        Db98Prostredi p(d);
        // Both lambdas hold p and u by reference, so znovu works only while f runs inside this
        // block.
        Uloziste u{&p.Vytvor(), nullptr, &p, {}};
        u.znovu = [&] {
            u.db98 = &p.Vytvor();
            p.Ui().Clear();
        };
        p.Ui().Clear();
        f(u);
    }
    {
        SCOPED_TRACE("SQLite");
        LiteProstredi p(d);
        Uloziste u{nullptr, &p.Vytvor(), &p, {}};
        u.znovu = [&] {
            u.lite = &p.Vytvor();
            p.Ui().Clear();
        };
        p.Ui().Clear();
        f(u);
    }
}

// The storey's species of that code.
TDrevina* DrevinaKodu(TOddeleni* odd, const char* kod)
{
    // Looks only in the first storey, compares the trimmed code, and gives nullptr when no species
    // has it.
    TDrevinaMN* mn = Etaz1(odd)->GetDrevinaMN();
    for (int i = 0; i < mn->GetPocetPrvku(); ++i)
        if (auto* dr = dynamic_cast<TDrevina*>(mn->Get(i)); dr && dr->FDR_ZKR.trimmed() == QLatin1String(kod))
            return dr;
    return nullptr;
}

// The designations of the tree, one line per element: class and its
// designation (damage: its kind), indented by depth.
void Oznaceni(TElement* e, const QString& odsazeni, QStringList& out)
{
    // Elements that are not forest elements add no line and no children.
    auto* p = dynamic_cast<TObecnyLesniPrvek*>(e);
    if (!p)
        return;
    QString radek = odsazeni + p->ClassName() + QLatin1Char(' ');
    // Damage shows its kind, a species its trimmed code; every other class shows nothing after the
    // space, hence the trailing space in the expected lines.
    if (auto* posk = dynamic_cast<TPoskozeni*>(p))
        radek += QString::number(posk->FPOSKOZ_D);
    else if (auto* dr = dynamic_cast<TDrevina*>(p))
        radek += dr->FDR_ZKR.trimmed();
    out << radek;
    // Only one child list per class is walked; a stand's status, category and other lists are left
    // out.
    std::vector<TLesniMnozina*> deti;
    if (auto* odd = dynamic_cast<TOddeleni*>(p))
        deti = {odd->GetDilecMN()};
    else if (auto* dil = dynamic_cast<TDilec*>(p))
        deti = {dil->GetPorostMN()};
    else if (auto* por = dynamic_cast<TPorost*>(p))
        deti = {por->GetPorostniSkupinaMN()};
    else if (auto* psk = dynamic_cast<TPorostniSkupina*>(p))
        deti = {psk->GetEtazMN()};
    else if (auto* etaz = dynamic_cast<TEtaz*>(p))
        deti = {etaz->GetDrevinaMN()};
    else if (auto* dr = dynamic_cast<TDrevina*>(p))
        deti = {dr->GetPoskozeniMN()};
    for (TLesniMnozina* mn : deti)
        for (int i = 0; i < mn->GetPocetPrvku(); ++i)
            Oznaceni(mn->Get(i), odsazeni + QLatin1Char(' '), out);
}

QStringList Oznaceni(TOddeleni* odd)
{
    QStringList out;
    Oznaceni(odd, QString(), out);
    return out;
}

// A compartment with two stands: "1" with a stand group, a storey of two
// species (one damaged), a special status and a category; "2" bare.
StoreDescription Popis()
{
    // Compartment 1 with sub-compartment "a"; only stand "1" holds rows (status, category, group
    // "1a", storey "1" with SM damaged and BK), stand "2" is bare.
    StoreDescription d;
    d.strom = {Oddeleni(
        1, {Dilec("a", {Porost("1",
                               {Radek("ZvlSt.DB", Hodnoty({{"ZVL_STATUT", "2"}})),
                                Radek("PREKRYV.DB", Hodnoty({{"KTG_STR", "32a"}})),
                                Skupina("1a",
                                        {Etaz("1",
                                              {fixtures::Drevina("SM", {Poskozeni(4, 2)}, Hodnoty({{"ZAST", 70}})),
                                               fixtures::Drevina("BK", {}, Hodnoty({{"ZAST", 30}}))},
                                              Hodnoty({{"VEK", 45}}))},
                                        Hodnoty({{"PSK_P", 1.5}}))},
                               Hodnoty({{"ZVL_STATUS", "2"}})),
                        Porost("2")})})};
    return d;
}

}  // namespace

// Both passes succeed and report nothing, and no file changes by a single byte.
TEST(CompartmentSave, UnchangedCompartmentWritesNothing)
{
    NaObou(Popis(), [](Uloziste& u) {
        Owned<TOddeleni> odd = u.Nacti();
        ASSERT_TRUE(odd);
        const QByteArray pred = u.Otisk();
        EXPECT_TRUE(u.Smaz(odd.get()));
        EXPECT_TRUE(u.Zapis(odd.get()));
        EXPECT_EQ(u.Ui().Messages(), QStringList());
        // The second fingerprint is taken with the module's files closed, so any write made by the
        // passes would show in the bytes.
        if (u.db98)
            u.db98->ZavriSoubory1();
        else
            u.lite->zavriSouboryLHP();
        EXPECT_EQ(u.Otisk(), pred);
    });
}

TEST(CompartmentSave, EditsReachTheirRows)
{
    // zmen edits the loaded tree before the save; vysledek reads the tree a fresh module loads
    // back and is compared with ocekavany.
    struct Case {
        const char* nazev;
        std::function<void(TOddeleni*)> zmen;
        std::function<QString(TOddeleni*)> vysledek;  // read from the tree loaded back
        QString ocekavany;
    } cases[] = {
        {"an edited storey rewrites every species row",
         [](TOddeleni* odd) {
             Etaz1(odd)->SetBylEditovan(true);
             // BK itself is not marked edited, so reading 35 back shows the storey's edit rewrote
             // all its species rows.
             DrevinaKodu(odd, "BK")->FZAST = 35;  // not marked edited itself
         },
         [](TOddeleni* odd) { return QString::number(DrevinaKodu(odd, "BK")->FZAST); }, "35"},
        {"a stand group is rewritten when its storey alone was edited",
         [](TOddeleni* odd) {
             Etaz1(odd)->SetBylEditovan(true);
             Porost1(odd)->GetIPorostniSkupina(0)->FTxtNepis = QStringLiteral("x");
         },
         [](TOddeleni* odd) { return Porost1(odd)->GetIPorostniSkupina(0)->FTxtNepis; }, "x"},
        {"a deleted special status rewrites the stand row",
         [](TOddeleni* odd) { Porost1(odd)->PresunDoSmazZvlSt(Porost1(odd)->GetZvlStMn()->Get(0)); },
         [](TOddeleni* odd) {
             // Expected "0|": no special status left and the stand's ZVL_STATUT read back empty.
             return QString::number(Porost1(odd)->GetZvlStMn()->GetPocetPrvku()) + QLatin1Char('|')
                    + Porost1(odd)->GetPropertyStringByName(QStringLiteral("ZVL_STATUT"));
         },
         "0|"},
        {"a new species with its damage",
         [](TOddeleni* odd) {
             auto* dr = new TDrevina;
             dr->SetDR_ZKR(QStringLiteral("JD"));
             dr->FZAST = 5;
             auto* posk = new TPoskozeni;
             posk->FPOSKOZ_D = 3;
             posk->FPOSKOZ_R = 1;
             dr->GetPoskozeniMN()->AddElement(posk);
             Etaz1(odd)->GetDrevinaMN()->AddElement(dr);
         },
         [](TOddeleni* odd) {
             TDrevina* dr = DrevinaKodu(odd, "JD");
             return dr ? QString::number(dr->FZAST) + QLatin1Char('|')
                             + QString::number(dr->GetPoskozeniMN()->GetPocetPrvku())
                       : QString();
         },
         "5|1"},
        {"a deleted species goes with its damage",
         [](TOddeleni* odd) { Etaz1(odd)->PresunDoSmazDrevina(DrevinaKodu(odd, "SM")); },
         [](TOddeleni* odd) {
             // Expected "1|1": one species left and it is BK.
             return QString::number(Etaz1(odd)->GetDrevinaMN()->GetPocetPrvku()) + QLatin1Char('|')
                    + QString::number(DrevinaKodu(odd, "BK") != nullptr);
         },
         "1|1"},
        // A sub-compartment made and dropped again is nothing to delete: the
        // rest of the compartment is written.
        {"a sub-compartment created and deleted again does not block the save",
         [](TOddeleni* odd) {
             // The new sub-compartment has no row yet, so moving it to the deleted ones must not
             // fail the deletion pass.
             auto* dil = new TDilec;
             dil->SetPropertyStringByName(QStringLiteral("DIL"), QStringLiteral("z"));
             odd->GetDilecMN()->AddElement(dil);
             odd->PresunDoSmazDilec(dil);
             DrevinaKodu(odd, "SM")->SetBylEditovan(true);
             DrevinaKodu(odd, "SM")->FZAST = 65;
         },
         [](TOddeleni* odd) {
             // Expected "1|65": only "a" remains and SM's edit was written.
             return QString::number(odd->GetDilecMN()->GetPocetPrvku()) + QLatin1Char('|')
                    + QString::number(DrevinaKodu(odd, "SM")->FZAST);
         },
         "1|65"},
    };
    // Each case gets fresh stores from Popis, so no case sees another's edits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        NaObou(Popis(), [&](Uloziste& u) {
            Owned<TOddeleni> odd = u.Nacti();
            ASSERT_TRUE(odd);
            c.zmen(odd.get());
            EXPECT_TRUE(u.Uloz(odd.get()));
            EXPECT_EQ(u.Ui().Messages(), QStringList());
            Owned<TOddeleni> znovu = u.Znovu();
            ASSERT_TRUE(znovu);
            EXPECT_EQ(c.vysledek(znovu.get()), c.ocekavany);
        });
    }
}

// The damage is deleted and saved, then a new one of the same kind is added and saved twice; the
// table must end with exactly one row, "4|3", neither the old one nor a duplicate.
TEST(CompartmentSave, DamageDeletedThenAddedAgainIsKept)
{
    NaObou(Popis(), [](Uloziste& u) {
        Owned<TOddeleni> odd = u.Nacti();
        TDrevina* dr = DrevinaKodu(odd.get(), "SM");
        dr->PresunDoSmazPoskozeni(dr->GetPoskozeniMN()->Get(0));
        ASSERT_TRUE(u.Uloz(odd.get()));
        auto* posk = new TPoskozeni;
        posk->FPOSKOZ_D = 4;
        posk->FPOSKOZ_R = 3;
        dr->GetPoskozeniMN()->AddElement(posk);
        ASSERT_TRUE(u.Uloz(odd.get()));
        ASSERT_TRUE(u.Uloz(odd.get()));
        EXPECT_EQ(u.Ui().Messages(), QStringList());
        EXPECT_EQ(u.NaDisku("POSKOZ.DB", "poskoz", QStringLiteral("Druh_poskozeni, Stupen_poskozeni")),
                  QStringList{"4|3"});
    });
}

// A compartment built only in memory: the deletion pass has nothing to find and the write pass
// creates every row.
TEST(CompartmentSave, NewCompartmentIsWrittenWholeAndTakesItsRows)
{
    StoreDescription d;
    d.strom = {Oddeleni(1)};
    NaObou(d, [](Uloziste& u) {
        Owned<TOddeleni> odd(new TOddeleni);
        odd->FODD = 5;
        auto* dil = new TDilec;
        dil->SetPropertyStringByName(QStringLiteral("DIL"), QStringLiteral("b"));
        odd->GetDilecMN()->AddElement(dil);
        auto* por = new TPorost;
        por->SetPropertyStringByName(QStringLiteral("POR"), QStringLiteral("2"));
        dil->GetPorostMN()->AddElement(por);
        auto* psk = new TPorostniSkupina;
        psk->SetPropertyStringByName(QStringLiteral("PSK"), QStringLiteral("1"));
        por->GetPorostniSkupinaMN()->AddElement(psk);
        auto* etaz = new TEtaz;
        etaz->SetPropertyStringByName(QStringLiteral("ETAZ"), QStringLiteral("1"));
        etaz->FTV_P = 0.4;
        psk->GetEtazMN()->AddElement(etaz);
        for (const char* kod : {"SM", "BK"}) {
            auto* dr = new TDrevina;
            dr->SetDR_ZKR(QLatin1String(kod));
            dr->FZAST = 50;
            etaz->GetDrevinaMN()->AddElement(dr);
        }
        auto* posk = new TPoskozeni;
        posk->FPOSKOZ_D = 2;
        posk->FPOSKOZ_R = 1;
        dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Get(0))->GetPoskozeniMN()->AddElement(posk);

        // Collects the write pass's progress texts in order; the double spaces in the expected
        // texts are part of them.
        QStringList postup;
        EXPECT_TRUE(u.Smaz(odd.get()));
        EXPECT_TRUE(u.Zapis(odd.get(), VcetneBarvy1, [&](const QString& t) { postup << t; }));
        EXPECT_EQ(u.Ui().Messages(), QStringList());
        EXPECT_EQ(postup, QStringList({"V UlozOddeleni_DB98 5", "Pred uloz polozky 5", "Za uloz polozky 5",
                                       "Pred uloz dilec  5b",
                                       QStringLiteral("Pred uloz porost  ") + por->GetPropertyStringByName("CeleOznaceni"),
                                       "Za uloz dilec  5b", "Pred afterInsert 5", "Koncim UlozOddeleni_DB98 5"}));
        // Every element carries its new row's identity under its parent's.
        const std::vector<std::pair<TObecnyLesniPrvek*, TObecnyLesniPrvek*>> dvojice = {
            {dil, odd.get()}, {por, dil}, {psk, por}, {etaz, psk},
            {dynamic_cast<TObecnyLesniPrvek*>(etaz->GetDrevinaMN()->Get(1)), etaz}};
        // Each element got a positive row identity and its link equals its parent's identity; only
        // the second species is checked here, the first through its damage below.
        for (const auto& [dite, rodic] : dvojice) {
            EXPECT_GT(dite->GetRId(), 0) << dite->ClassName().toStdString();
            EXPECT_EQ(dite->GetVazba(), rodic->GetRId()) << dite->ClassName().toStdString();
        }
        // The damage is linked to the first species' identity.
        EXPECT_EQ(posk->GetVazba(), etaz->GetDrevinaMN()->Get(0) ? dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Get(0))->GetRId() : 0);
        if (u.db98) {
            // The data-entry handlers are bound again, the felling view's too.
            EXPECT_TRUE(u.db98->TB_DR->AfterPost);
            EXPECT_TRUE(u.db98->TB_TEZOB->AfterInsert);
            // Each species took its thinning row.
            EXPECT_NE(dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Get(1))->FId_TV, 0);
        }

        Owned<TOddeleni> znovu = u.Znovu("5");
        ASSERT_TRUE(znovu);
        // The SQLite store gives species in code order.
        const QStringList sm = {"     TDrevina SM", "      TPoskozeni 2"};
        const QStringList bk = {"     TDrevina BK"};
        EXPECT_EQ(Oznaceni(znovu.get()), QStringList({"TOddeleni ", " TDilec ", "  TPorost ", "   TPorostniSkupina ",
                                                      "    TEtaz "})
                                              + (u.lite ? bk + sm : sm + bk));
        EXPECT_EQ(DrevinaKodu(znovu.get(), "BK")->FZAST, 50);
    });
}

// The storey is edited with both proposal values set and saved twice without reloading; each save
// must leave four proposal rows, two kinds for each species, and not add another set.
TEST(CompartmentSave, SavingTwiceBeforeAReloadKeepsOneProposalRowPerSpecies)
{
    Db98Prostredi p(JednaEtaz({fixtures::Drevina("SM"), fixtures::Drevina("BK")}));
    Uloziste u{&p.Vytvor(), nullptr, &p, {}};
    u.znovu = [&] {
        u.db98 = &p.Vytvor();
        p.Ui().Clear();
    };
    Owned<TOddeleni> odd = u.Nacti();
    TEtaz* etaz = Etaz1(odd.get());
    etaz->FTV_P = 0.8;
    etaz->FTO_P = 0.3;
    etaz->SetBylEditovan(true);
    QStringList dumpy;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(u.Uloz(odd.get()));
        EXPECT_EQ(p.Ui().Messages(), QStringList());
        QStringList radky = u.NaDisku("NAVRH.DB", nullptr, QStringLiteral("N_Druh_Vykonu, N_Zkratka_Dreviny"));
        radky.sort();
        EXPECT_EQ(radky, QStringList({"10|BK", "10|SM", "11|BK", "11|SM"})) << i;
    }
    // The dump of the tree in memory must match the reloaded one line for line; an empty
    // difference means every stored property and mark came back.
    const QStringList ocekavany = Vypis(odd.get());
    Owned<TOddeleni> znovu = u.Znovu();
    EXPECT_EQ(Rozdil(ocekavany, Vypis(znovu.get())).toStdString(), "");
}

TEST(CompartmentSave, ThinningRowOfASecondSpeciesIsWrittenOnce)
{
    // The storey's thinning view holds a row of the first species only; the
    // second species' row comes from the writer alone, not also from the
    // data-entry rule that fills the view up to the number of species.
    Db98Prostredi p(JednaEtaz({fixtures::Drevina("SM"), fixtures::Drevina("BK"),
                               Navrh(11, "SM", Hodnoty({{"N_Plocha", 0.5}}))}));
    Uloziste u{&p.Vytvor(), nullptr, &p, {}};
    Owned<TOddeleni> odd = u.Nacti();
    Etaz1(odd.get())->SetBylEditovan(true);
    ASSERT_TRUE(u.Uloz(odd.get()));
    EXPECT_EQ(p.Ui().Messages(), QStringList());
    QStringList radky = u.NaDisku("NAVRH.DB", nullptr, QStringLiteral("N_Druh_Vykonu, N_Zkratka_Dreviny, N_Plocha"));
    radky.sort();
    // SM keeps its stored area, and BK's row, written once by the writer, has 0.
    EXPECT_EQ(radky, QStringList({"11|BK|0", "11|SM|0,5"}));
}

// The second stand's identity is moved off its row, so neither the deletion nor the write pass can
// find it.
TEST(CompartmentSave, RowsThatCannotBeFoundAreNamed)
{
    struct Case {
        const char* nazev;
        bool smazat;            // the stand is deleted (else edited)
        bool vysledek;          // the save as the forest unit answers it
        const char* zprava;     // the message up to the stand's designation
    } cases[] = {
        {"a deleted stand fails the deletion pass", true, false,
         "Smazané prvky nebyly v tabulkách nalezeny, oddělení se neuloží: "},
        {"an edited stand is passed over and named", false, true,
         "Tyto prvky se neuložily, jejich řádek nebyl nalezen: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        NaObou(Popis(), [&](Uloziste& u) {
            Owned<TOddeleni> odd = u.Nacti();
            TPorost* druhy = odd->GetIDilec(0)->GetIPorost(1);
            const QString cele = druhy->GetPropertyStringByName(QStringLiteral("CeleOznaceni"));
            // The stand's row goes behind the tree's back.
            druhy->SetRId(druhy->GetRId() + 1000);
            if (c.smazat)
                odd->GetIDilec(0)->PresunDoSmazPorost(druhy);
            else
                druhy->SetBylEditovan(true);
            // A deleted stand that cannot be found fails the save, while an edited one is passed
            // over and the save still succeeds; both name the stand's full designation in the one
            // message.
            EXPECT_EQ(u.Uloz(odd.get()), c.vysledek);
            EXPECT_EQ(u.Ui().Messages(), QStringList{QString::fromUtf8(c.zprava) + cele});
        });
    }
}

// The damage row fails but the save still returns true, shows one message for SM, and BK's edit is
// written.
TEST(CompartmentSave, FailingSpeciesShowsItsTraceAndTheSaveGoesOn)
{
    // The damage table lacks a colour companion: loaded without colours,
    // the damage row fails as it is written with them.
    StoreDescription d = Popis();
    d.bezSloupcu[QStringLiteral("POSKOZ.DB")] = QStringList{QStringLiteral("Stupen_poskozeni_br")};
    NaObou(d, [](Uloziste& u) {
        Owned<TOddeleni> odd = u.Nacti("1", BezBarvy1);
        TDrevina* dr = DrevinaKodu(odd.get(), "SM");
        dynamic_cast<TPoskozeni*>(dr->GetPoskozeniMN()->Get(0))->SetBylEditovan(true);
        DrevinaKodu(odd.get(), "BK")->SetBylEditovan(true);
        DrevinaKodu(odd.get(), "BK")->FZAST = 25;
        EXPECT_TRUE(u.Uloz(odd.get()));
        EXPECT_EQ(u.Ui().Messages(), QStringList{QStringLiteral("caj") + dr->GetPropertyStringByName("CeleOznaceni")
                                                 + QStringLiteral("** 1 9 14 15 16")});
        Owned<TOddeleni> znovu = u.Znovu("1", BezBarvy1);
        EXPECT_EQ(DrevinaKodu(znovu.get(), "BK")->FZAST, 25);
    });
}

// The store is made without creation steps 59 to 75 and loaded without colours; after one save
// with a blue ODD mark, the file's ODD_br column exists and holds 5.
TEST(CompartmentSave, Db98StoreWithoutColourColumnsGainsThemOnTheFirstSave)
{
    StoreDescription d = Popis();
    for (int k = 59; k <= 75; ++k)
        d.bezKroku.push_back(k);
    Db98Prostredi p(d);
    Uloziste u{&p.Vytvor(), nullptr, &p, {}};
    Owned<TOddeleni> odd = u.Nacti("1", BezBarvy1);
    ASSERT_TRUE(odd);
    odd->SetBylEditovan(true);
    odd->VlastnostiMNCreateKdyzNejsou();
    odd->SetBarva(QStringLiteral("ODD"), BarvaModra);
    ASSERT_TRUE(u.Uloz(odd.get()));
    u.db98->ZavriSoubory1();
    EXPECT_EQ(u.NaDisku("ODDELENI.DB", nullptr, QStringLiteral("ODD, ODD_br")), QStringList{"1|5"});
}

// A new compartment's whole write throws because ODDELENI.DB lacks ODD_br; the data-entry handlers
// must still be bound afterwards.
TEST(CompartmentSave, HandlersComeBackAfterAFailedWholeWrite)
{
    StoreDescription d;
    d.strom = {Oddeleni(1)};
    d.bezSloupcu[QStringLiteral("ODDELENI.DB")] = QStringList{QStringLiteral("ODD_br")};
    Db98Prostredi p(d);
    TOvr98& m = p.Vytvor();
    Owned<TOddeleni> odd(new TOddeleni);
    odd->FODD = 7;
    EXPECT_ANY_THROW(UlozOddeleni_DB98(odd.get(), m, VcetneBarvy1));
    EXPECT_TRUE(m.TB_DR->AfterPost);
    EXPECT_TRUE(m.TB_NAVRH->BeforeInsert);
    EXPECT_TRUE(m.TB_TEZOB->AfterInsert);
}

}  // namespace lhp::test
