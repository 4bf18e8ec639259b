#include "forest_base/MzdRegulation.h"

#include "forest_base/MzdRegulationTable.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

#include <QHash>

namespace {


bool BehovaJePrazdna()
{
    return VVyhlLT_MZD()[0].LT == QLatin1String("PRAZDNY");
}

}  // namespace

std::array<strlt_MZD, kPocetRadkuMZD>& VVyhlLT_MZD()
{
    static std::array<strlt_MZD, kPocetRadkuMZD> tabulka;
    return tabulka;
}

void OznacVVyhlLT_MZDPrazdnou()
{
    VVyhlLT_MZD()[0].LT = QStringLiteral("PRAZDNY");
}

void VyprazdniVVyhlLT_MZD()
{
    VVyhlLT_MZD().fill(strlt_MZD());
    OznacVVyhlLT_MZDPrazdnou();
}

namespace {

// The built-in regulation's rows as text, made once: the lookup runs for
// every storey of a unit.
const std::array<strlt_MZD, kPocetRadkuMZD>& VestavenaTabulka()
{
    static const std::array<strlt_MZD, kPocetRadkuMZD> tabulka = [] {
        std::array<strlt_MZD, kPocetRadkuMZD> t;
        for (int i = 0; i < kPocetRadkuMZD; ++i) {
            const auto& r = lhp::mzdtables::cVyhlLT_MZD[i];
            t[i] = strlt_MZD{r.oHS, QString::fromLatin1(r.LT), QString::fromLatin1(r.hdr), r.p,
                             QString::fromLatin1(r.Dr), r.LVS};
        }
        return t;
    }();
    return tabulka;
}

// The rows in force: those loaded into the table held in memory, else the
// built-in ones.
const std::array<strlt_MZD, kPocetRadkuMZD>& TabulkaVPlatnosti()
{
    return BehovaJePrazdna() ? VestavenaTabulka() : VVyhlLT_MZD();
}

}  // namespace

strlt_MZD DejRadekMZD(int radek)
{
    if (radek < 1 || radek > kPocetRadkuMZD) {
        lhp::UI().ShowMessage(QString::fromUtf8("tadz je to blbě ") +
                              (!BehovaJePrazdna() ? QStringLiteral("cau VVyhlLT_MZD") : QStringLiteral("cau cVyhlLT_MZD")) +
                              QString::number(radek));
        return strlt_MZD();
    }
    return TabulkaVPlatnosti()[radek - 1];
}

namespace {

// The three keys of a forest type, most specific first.
std::array<QString, 3> Klice(const QString& LT)
{
    const QString kod = OdstranMezery(LT).toUpper();
    const QString carka = QStringLiteral(",");
    const QString xx = QStringLiteral("xx");
    std::array<QString, 3> k;
    k[0] = kod + carka;
    k[1] = kod.size() == 3 ? kod + carka : kod.size() == 4 ? kod.left(2) + kod[3] + carka : xx;
    k[2] = kod.size() == 3 || kod.size() == 4 ? kod.left(2) + carka : xx;
    return k;
}

bool JenMezery(const QString& text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// The forest types of a table row in upper case, made once per row text:
// the lookup runs for every storey of a unit. The copy kept here holds the
// row text's characters, so they cannot change or go while kept: a row
// whose text is at the same place with the same length is the same text,
// and a row given a new text gets its upper-case form made anew.
const QString& VelkymiPismeny(int radek, const QString& lt)
{
    struct Zaznam {
        QString text, velka;
    };
    thread_local std::array<Zaznam, kPocetRadkuMZD> zaznamy;
    Zaznam& z = zaznamy[size_t(radek)];
    if (z.text.constData() != lt.constData() || z.text.size() != lt.size()) {
        z.text = lt;
        z.velka = lt.toUpper();
    }
    return z.velka;
}

}  // namespace

namespace {

// Whether a row applies; Dr, p and oHS as the lookup gives them.
bool HledejMZD(const QString& LT, const QString& hlavniDrevina, int LVS, QString& Dr, int& p, int& oHS)
{
    std::array<QString, 3> klice = Klice(LT);
    for (QString& k : klice)
        k = k.toUpper();
    const auto& tabulka = TabulkaVPlatnosti();
    // Candidates by key, then: main species with the zone, main species with
    // any zone, any species with the zone, any species with any zone. A later
    // row replaces an earlier one of the same class.
    int kandidat[3][4] = {};
    for (int i = 1; i <= kPocetRadkuMZD; ++i) {
        const strlt_MZD& r = tabulka[i - 1];
        const bool hlavni = !hlavniDrevina.isEmpty() && r.hdr.contains(hlavniDrevina);
        const bool kazda = !hlavni && JenMezery(r.hdr);
        if (!hlavni && !kazda)
            continue;
        const QString& lt = VelkymiPismeny(i - 1, r.LT);
        for (int k = 0; k < 3; ++k) {
            if (!lt.contains(klice[k]))
                continue;
            int* trida = hlavni ? &kandidat[k][0] : &kandidat[k][2];
            if (r.LVS == LVS)
                trida[0] = i;
            if (r.LVS == 0)
                trida[1] = i;
        }
    }
    for (const auto& klic : kandidat) {
        for (int radek : klic) {
            if (radek > 0) {
                const strlt_MZD& r = tabulka[radek - 1];
                Dr = r.Dr;
                p = r.p;
                oHS = r.oHS;
                return true;
            }
        }
    }
    Dr.clear();
    p = -1;
    return false;
}

// Whether a row still holds the same data as its copy. The copy shares the
// row's strings, so a string changed in the row has been given storage of
// its own: the same storage and length is the same text.
bool StejnyRadek(const strlt_MZD& a, const strlt_MZD& b)
{
    const auto stejny = [](const QString& x, const QString& y) {
        return x.constData() == y.constData() && x.size() == y.size();
    };
    return a.oHS == b.oHS && a.p == b.p && a.LVS == b.LVS && stejny(a.LT, b.LT) &&
           stejny(a.hdr, b.hdr) && stejny(a.Dr, b.Dr);
}

// The answers given so far, for the run-time table as it was copied when
// they were kept. The table can be written at any time through its
// reference, so each lookup compares it with the copy first and forgets
// the answers when any row differs; the row that marks the table empty is
// among them, so a change of the table in force drops them as well.
struct PametMZD {
    struct Klic {
        QString LT, hlavniDrevina;
        int LVS = 0;
        bool operator==(const Klic&) const = default;
    };
    struct Odpoved {
        bool nalezena = false;
        QString Dr;
        int p = -1;
        int oHS = 0;
    };
    std::array<strlt_MZD, kPocetRadkuMZD> tabulka;
    QHash<Klic, Odpoved> odpovedi;

    void Over(const std::array<strlt_MZD, kPocetRadkuMZD>& behova)
    {
        for (size_t i = 0; i < behova.size(); ++i) {
            if (!StejnyRadek(behova[i], tabulka[i])) {
                tabulka = behova;
                odpovedi.clear();
                return;
            }
        }
    }
};

size_t qHash(const PametMZD::Klic& k, size_t seed = 0)
{
    return qHashMulti(seed, k.LT, k.hlavniDrevina, k.LVS);
}

// Answers kept at most: a unit has a few hundred distinct combinations.
constexpr qsizetype kNejviceOdpovedi = 1 << 14;

}  // namespace

void DejMZDDleVyhlasky(const QString& LT, const QString& hlavniDrevina, int LVS, QString& Dr, int& p,
                       int& oHS)
{
    thread_local PametMZD pamet;
    pamet.Over(VVyhlLT_MZD());
    PametMZD::Klic klic{LT, hlavniDrevina, LVS};
    auto it = pamet.odpovedi.constFind(klic);
    if (it == pamet.odpovedi.cend()) {
        if (pamet.odpovedi.size() >= kNejviceOdpovedi)
            pamet.odpovedi.clear();
        PametMZD::Odpoved o;
        o.nalezena = HledejMZD(LT, hlavniDrevina, LVS, o.Dr, o.p, o.oHS);
        it = pamet.odpovedi.insert(std::move(klic), std::move(o));
    }
    Dr = it->Dr;
    p = it->p;
    if (it->nalezena)
        oHS = it->oHS;
}

bool JeMelioracniDrevina(const QString& drevina, const QString& LT, const QString& hlavniDrevina,
                         int LVS)
{
    QString Dr;
    int p = 0;
    int oHS = 0;
    DejMZDDleVyhlasky(LT, hlavniDrevina, LVS, Dr, p, oHS);
    return Dr.contains(QLatin1Char(',') + OdstranMezery(drevina).toUpper() + QLatin1Char(','));
}
