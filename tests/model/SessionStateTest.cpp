// The program-wide values of the plan model and the rules: the reset gives
// every one its value after start-up, and a change made by one test does not
// reach the next.
#include "model/ModelSession.h"
#include "forest_base/ELesObec.h"
#include "tests/model/ModelTest.h"

#include <functional>

namespace {

using lhp::ModelSession;
using lhp::ModelSessionState;
using lhp::TPametOdpovedi;

// The Text overloads turn every kind of value into a string, so the reading and the start value
// compare as text in one EXPECT. The string form adds quotes, so a failure message shows where the
// text begins and ends.
QString Text(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString Text(int32_t i) { return QString::number(i); }
QString Text(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
QString Text(TPametOdpovedi o) { return QString::number(static_cast<int>(o)); }
// An enum value prints as its entry in TTypDatLHPNames, which is indexed by that value.
QString Text(TTypDatLHP t) { return QString::fromLatin1(TTypDatLHPNames[t]); }

// One value of the session state. It carries its name for the failure message, a reader giving the
// current value as text, a changer, and the start value already turned into text.
struct Hodnota {
    const char* jmeno;
    std::function<QString()> cti;
    std::function<void()> zmen;  // to a value other than the start value
    QString start;
};

// Every value of the session state with its start value.
std::vector<Hodnota> Hodnoty()
{
    // Each lambda captures a reference to a live field, so readers and changers act on the current
    // values rather than on a snapshot. The tests build the list anew for each pass.
    auto& s = ModelSession();
    std::vector<Hodnota> h;
    // A bool changer flips the value, so the changed value always differs from the start,
    // whichever start value is given.
    auto b = [&](const char* jmeno, bool& v, bool start) {
        h.push_back({jmeno, [&v] { return Text(v); }, [&v] { v = !v; }, Text(start)});
    };
    // An int changer adds 7, which moves any start value. For example, ProvadetDrevinaExit goes
    // from 1 to 8.
    auto i = [&](const char* jmeno, int32_t& v, int32_t start) {
        h.push_back({jmeno, [&v] { return Text(v); }, [&v] { v += 7; }, Text(start)});
    };
    // Every answer-memory slot starts at Ptat and is changed to NeVsem. The EXPECT_NE in the reset
    // test fails if the two are ever equal.
    auto o = [&](const char* jmeno, TPametOdpovedi& v) {
        h.push_back({jmeno, [&v] { return Text(v); }, [&v] { v = TPametOdpovedi::NeVsem; },
                     Text(TPametOdpovedi::Ptat)});
    };
    // This value comes from a static accessor on ModelSessionState, not from the session object s,
    // yet it is checked with the rest.
    b("OdkorneneZasoby", ModelSessionState::OdkorneneZasoby(), false);
    b("UlozeneOdkorneneZasoby", s.UlozeneOdkorneneZasoby, false);
    b("TransformovatDleMajitele", s.TransformovatDleMajitele, false);
    b("UpravitEtatProXML", s.UpravitEtatProXML, false);
    b("OdpovedZmenitPlochuTO", s.OdpovedZmenitPlochuTO, false);
    b("OdpovedZmenitPlochuTOProVsechny", s.OdpovedZmenitPlochuTOProVsechny, false);
    b("ProbirkyZTabulky", s.ProbirkyZTabulky, false);
    b("ZasetrovatHodnotnePrimesy", s.ZasetrovatHodnotnePrimesy, false);
    // The catastre mode starts as the empty string and is changed to a non-empty text.
    h.push_back({"RezimKatastru", [&s] { return Text(s.RezimKatastru); },
                 [&s] { s.RezimKatastru = QStringLiteral("6MIST"); }, Text(QString())});
    b("HlasitChybneVyuziti", s.HlasitChybneVyuziti, true);
    b("OdpovedOchrPrirProVsechny", s.OdpovedOchrPrirProVsechny, false);
    b("PocitatHSdleKolvinPostaru", s.PocitatHSdleKolvinPostaru, true);
    b("OznamovatNulovePlochySkupin", s.OznamovatNulovePlochySkupin, true);
    b("CiselnikZvlStBezOchrPrir", s.CiselnikZvlStBezOchrPrir, true);
    b("DoplnovatKtgZvlOchrZeSamostTabulek", s.DoplnovatKtgZvlOchrZeSamostTabulek, false);
    b("OdvozTezbyZHS", s.OdvozTezbyZHS, false);
    // The three slots at indices 0 to 2 are labelled [4] to [6]. These labels appear only in
    // failure messages.
    o("OdpovediTezbaDlePlochy[4]", s.OdpovediTezbaDlePlochy[0]);
    o("OdpovediTezbaDlePlochy[5]", s.OdpovediTezbaDlePlochy[1]);
    o("OdpovediTezbaDlePlochy[6]", s.OdpovediTezbaDlePlochy[2]);
    b("VMzdNeexportovatMezeruJakoNulu", s.VMzdNeexportovatMezeruJakoNulu, false);
    b("TriditKategoriePredHSdleKolvin", s.TriditKategoriePredHSdleKolvin, false);
    b("CelOddZahrn", s.CelOddZahrn, false);
    b("DleBrambusaATolinkaUpozadovaniSmrku", s.DleBrambusaATolinkaUpozadovaniSmrku, false);
    i("ProvadetDrevinaExit", s.ProvadetDrevinaExit, 1);
    i("ZobrazovatPoskozeni", s.ZobrazovatPoskozeni, 0);
    i("NabizetZast100", s.NabizetZast100, 0);
    b("NezobrazovatNMD_DTO", s.NezobrazovatNMD_DTO, false);
    i("RokKurovce", s.RokKurovce, 0);
    i("MezKodu1", s.MezKodu1, 0);
    i("MezKodu2", s.MezKodu2, 0);
    i("MezKodu3", s.MezKodu3, 0);
    // GlobTypDatLHP is a global outside the session object. It is listed so that the reset is also
    // checked to restore it to NeniLHP.
    h.push_back({"GlobTypDatLHP", [] { return Text(GlobTypDatLHP); }, [] { GlobTypDatLHP = DBlite; },
                 Text(NeniLHP)});
    return h;
}

// Checks every value against its start, with the value's name streamed into any failure.
void OcekavejStart()
{
    for (const Hodnota& h : Hodnoty())
        EXPECT_EQ(h.cti(), h.start) << h.jmeno;
}

using SessionState = ModelTest;

}  // namespace

// Each value is changed, and the EXPECT_NE pass confirms every changer really moved it. Only then
// is the reset shown to bring all of them back.
TEST_F(SessionState, TheResetGivesEveryValueItsStartValue)
{
    for (const Hodnota& h : Hodnoty())
        h.zmen();
    for (const Hodnota& h : Hodnoty())
        EXPECT_NE(h.cti(), h.start) << h.jmeno;
    // The reset must cover the static accessor and the global as well as the session fields.
    lhp::ResetModelSession();
    OcekavejStart();
}

// The two tests below run in this order: the first changes every value and
// leaves it changed, the second sees the start values again.
TEST_F(SessionState, ATestChangesEverything)
{
    // Nothing here restores the values. The next test passes only if the run between tests resets
    // them.
    for (const Hodnota& h : Hodnoty())
        h.zmen();
    // OdkorneneZasoby starts false and is flipped, so PocitatOdkorneneZasoby must read the changed
    // value, true.
    EXPECT_TRUE(PocitatOdkorneneZasoby);
}

TEST_F(SessionState, TheNextTestSeesNoneOfIt)
{
    // Runs after ATestChangesEverything and fails if any of that test's changes survived.
    OcekavejStart();
}
