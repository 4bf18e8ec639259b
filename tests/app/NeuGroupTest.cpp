// A stand group designated "Neu" stays out of the run's work tables but
// for the felling-deviation, afforestation and phenotype tables, whatever
// the letter case of its stored designation: a unit with such a group
// gives the same work tables as the unit without it.
#include "tests/app/AreaRunEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace plochy_test;

namespace {

// The tables that list every stand group, "Neu" included.
const QStringList kSeSkupinouNeu = {QStringLiteral("TBDuvTO.DB"), QStringLiteral("TBDuvTO_N.DB"),
                                    QStringLiteral("TBZalDre.DB"), QStringLiteral("TBGenKl.DB")};

// Every work table of the run but those, as its text dump by file name.
QMap<QString, QString> VypisyTabulek(const QString& slozka)
{
    QMap<QString, QString> r;
    const QStringList soubory = QDir(slozka).entryList({QStringLiteral("*.DB")}, QDir::Files, QDir::Name);
    for (const QString& soubor : soubory)
        if (!kSeSkupinouNeu.contains(soubor, Qt::CaseInsensitive))
            r.insert(soubor, lhp::VypisTabulky(QDir(slozka).filePath(soubor)));
    return r;
}

// Plan A, and on every other group of the stand 4 ha of beech with stock,
// thinning and territory, so that it would add to every table it entered.
void HodnotySkupinyNeu(TOddeleni* odd, const QString& surovyKod)
{
    HodnotyPlanuA(odd);
    TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
    for (int s = 1; s < por->GetPorostniSkupinaMN()->GetCount(); ++s) {
        TPorostniSkupina* psk = por->GetIPorostniSkupina(s);
        if (!surovyKod.isEmpty())
            psk->FPSK = surovyKod;  // as a store that keeps the text as it was written
        psk->FPlocha = 4.0;
        psk->FVymera = 4.0;
        psk->FKU_KOD = 654321;
        TEtaz* et = psk->GetIEtaz(0);
        et->FETAZ_PP = 4.0;
        et->FETAZ_PS = 4.0;
        et->FVEK = 30;
        et->FZAKM = 10;
        et->FOBMYTI = 110;
        et->FOBN_DOBA = 20;
        et->FHOSP_TV = QStringLiteral("V");
        et->FTV_P = 4.0;
        et->FTV_POC = 1;
        TDrevina* dr = et->GetIDrevina(0);
        dr->FDR_ZKR = QStringLiteral("BK");
        dr->FZAST = 100;
        dr->FDR_ZAS_CEL = 800;
        dr->FDR_TV = 40;
    }
}

}  // namespace

TEST(NeuGroup, LeavesTheWorkTablesAsWithoutIt)
{
    Prostredi bez([](TOddeleni* odd) { HodnotyPlanuA(odd); }, {kPlanA});
    bez.Spust();
    const QMap<QString, QString> ocekavane = VypisyTabulek(bez.PracovniSlozka());
    ASSERT_TRUE(ocekavane.contains(QStringLiteral("TABULKA6.DB")));
    ASSERT_TRUE(ocekavane.contains(QStringLiteral("TABPLOCHA.DB")));
    ASSERT_TRUE(ocekavane.contains(QStringLiteral("TREKAP.DB")));
    {
        // The same group under another designation counts.
        Prostredi s([](TOddeleni* odd) { HodnotySkupinyNeu(odd, QString()); },
                    {kPlanA + QStringLiteral("; PSK 2; ETAZ 1; DR BK")});
        s.Spust();
        const QMap<QString, QString> vypisy = VypisyTabulek(s.PracovniSlozka());
        for (const char* t : {"TABULKA1.DB", "TABULKA5.DB", "TABULKA6.DB", "TABPLOCHA.DB", "TREKAP.DB"})
            EXPECT_TRUE(vypisy.value(QLatin1String(t)) != ocekavane.value(QLatin1String(t))) << t;
    }

    const struct {
        const char* nazev;
        const char* vLiteralu;  // through the group's designation writer
        const char* surovy;     // then stored straight, when given
    } pripady[] = {
        {"\"Neu\" through the writer", "Neu", ""},
        {"\"NEU\" through the writer", "NEU", ""},
        {"\"neu\" through the writer", "neu", ""},
        {"\"Neu\" kept as written", "2", "Neu"},
        {"\"NEU\" kept as written", "2", "NEU"},
        {"\"neu\" padded with blanks", "2", " neu "},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QString surovy = QString::fromLatin1(c.surovy);
        Prostredi s([surovy](TOddeleni* odd) { HodnotySkupinyNeu(odd, surovy); },
                    {kPlanA + QStringLiteral("; PSK ") + QLatin1String(c.vLiteralu) + QStringLiteral("; ETAZ 1; DR BK")});
        s.Spust();
        const QMap<QString, QString> vypisy = VypisyTabulek(s.PracovniSlozka());
        EXPECT_EQ(vypisy.keys(), ocekavane.keys());
        QStringList jine;
        for (auto it = ocekavane.cbegin(); it != ocekavane.cend(); ++it)
            if (vypisy.value(it.key()) != it.value())
                jine << it.key();
        EXPECT_EQ(jine, QStringList());
    }
}
