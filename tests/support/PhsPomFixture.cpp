// Writing "PHS.POM" from its description.
#include "tests/support/PhsPomFixture.h"

#include "platform/TextCodec.h"

namespace lhp::test {

namespace {

// Code page 852 box-drawing characters.
constexpr char kSvisla = '\xB3';        // │
constexpr char kOdbocka = '\xC3';       // ├
constexpr char kPravaOdbocka = '\xB4';  // ┤
constexpr char kVodorovna = '\xC4';     // ─
constexpr char kKriz = '\xC5';          // ┼
constexpr char kHorniT = '\xC2';        // ┬
constexpr char kDolniT = '\xC1';        // ┴
constexpr char kHorniLevy = '\xDA';     // ┌
constexpr char kHorniPravy = '\xBF';    // ┐
constexpr char kDolniLevy = '\xC0';     // └
constexpr char kDolniPravy = '\xD9';    // ┘

const QByteArray kKonecRadku("\r\n");

QByteArray Text(const QString& s)
{
    return lhp::Encode(s, lhp::Codepage::Cp852);
}

// A cell of the given width: the text after a blank, filled with blanks.
QByteArray Bunka(const QString& s, int sirka)
{
    QByteArray b = Text(s);
    if (!b.isEmpty() && b.size() < sirka)
        b.prepend(' ');
    if (b.size() < sirka)
        b += QByteArray(sirka - b.size(), ' ');
    return b;
}

// A rule across columns of the given widths.
QByteArray Cara(char levy, char mezi, char pravy, const std::vector<int>& sirky)
{
    QByteArray out(1, levy);
    for (size_t i = 0; i < sirky.size(); ++i) {
        if (i)
            out += mezi;
        out += QByteArray(sirky[i], kVodorovna);
    }
    return out + pravy + kKonecRadku;
}

// A line of cells between vertical borders.
QByteArray Radek(const std::vector<QString>& bunky, const std::vector<int>& sirky)
{
    QByteArray out(1, kSvisla);
    for (size_t i = 0; i < bunky.size(); ++i)
        out += Bunka(bunky[i], i < sirky.size() ? sirky[i] : 4) + kSvisla;
    return out + kKonecRadku;
}

// Drops one horizontal line from a rule: a look-alike of a marker.
QByteArray BezJedneCary(QByteArray cara)
{
    cara.remove(cara.indexOf(kVodorovna), 1);
    return cara;
}

std::vector<int> SirkyTab1()
{
    std::vector<int> s{5, 7};
    s.insert(s.end(), 42, 4);
    return s;
}

std::vector<int> SirkyTab2()
{
    std::vector<int> s{11};
    s.insert(s.end(), 21, 4);
    return s;
}

const std::vector<int> kSirkyTab3{2, 29, 134};

// The line under the column codes: 21 cells in groups of 2, 4, 4, 4, 3, 2
// and 2, the cells of a group joined by ┬.
QByteArray ZnackaM2()
{
    QByteArray m = kOdbocka + QByteArray(11, kVodorovna);
    for (int skupina : {2, 4, 4, 4, 3, 2, 2}) {
        m += kKriz;
        for (int i = 0; i < skupina; ++i)
            m += (i ? QByteArray(1, kHorniT) : QByteArray()) + QByteArray(4, kVodorovna);
    }
    return m + kPravaOdbocka + kKonecRadku;
}

}  // namespace

QByteArray PhsPomSoubor(const PhsPom& p)
{
    QByteArray out = Text(QString::fromUtf8("Přehled hospodářských souborů")) + kKonecRadku + kKonecRadku;

    // Table 1.
    const std::vector<int> s1 = SirkyTab1();
    out += Cara(kHorniLevy, kHorniT, kHorniPravy, s1);
    std::vector<QString> hlavicka{QStringLiteral("HS"), QStringLiteral("typ")};
    for (int i = 1; i <= 42; ++i)
        hlavicka.push_back(QString::number(i));
    out += Radek(hlavicka, s1);
    const QByteArray m1 = Cara(kOdbocka, kKriz, kPravaOdbocka, s1);
    out += p.m1 ? m1 : BezJedneCary(m1);
    for (size_t i = 0; i < p.soubory.size(); ++i) {
        if (i)
            out += m1;
        std::vector<QString> bunky{p.soubory[i].cislo, p.soubory[i].typ};
        for (const QString& b : p.soubory[i].bunky)
            bunky.push_back(b);
        out += Radek(bunky, s1);
    }
    out += Cara(kDolniLevy, kDolniT, kDolniPravy, s1) + kKonecRadku;

    // Table 2.
    // A line of group captions over the line that opens the table, then
    // the header lines of the column codes.
    const std::vector<int> s2 = SirkyTab2();
    const std::vector<int> skupiny{11, 9, 19, 19, 19, 14, 9, 9};
    out += Cara(kHorniLevy, kHorniT, kHorniPravy, skupiny);
    out += Radek({QStringLiteral("Tab."), QString(), QString(), QString(), QString(), QString(), QString(), QString()},
                 skupiny);
    out += p.m2 ? ZnackaM2() : BezJedneCary(ZnackaM2());
    for (const QStringList& kody : p.zahlavi) {
        std::vector<QString> bunky{QString()};
        for (const QString& k : kody)
            bunky.push_back(k);
        out += Radek(bunky, s2);
    }
    const QByteArray oddelovac2 = Cara(kOdbocka, kKriz, kPravaOdbocka, s2);
    out += oddelovac2;
    for (size_t i = 0; i < p.radky2.size(); ++i) {
        if (i)
            out += oddelovac2;
        std::vector<QString> bunky{p.radky2[i].cislo};
        for (const QString& b : p.radky2[i].bunky)
            bunky.push_back(b);
        out += Radek(bunky, s2);
    }
    out += Cara(kDolniLevy, kDolniT, kDolniPravy, s2) + kKonecRadku;

    // Table 3.
    const QByteArray m3 = Cara(kHorniLevy, kHorniT, kHorniPravy, kSirkyTab3);
    out += p.m3 ? m3 : BezJedneCary(m3);
    for (size_t i = 0; i < p.radky3.size(); ++i) {
        if (i)
            out += Cara(kOdbocka, kKriz, kPravaOdbocka, kSirkyTab3);
        for (const PhsPom::Radek3& r : p.radky3[i])
            out += Radek({r.cislo, r.kategorie, r.dreviny}, kSirkyTab3);
    }
    out += Cara(kDolniLevy, kDolniT, kDolniPravy, kSirkyTab3);
    return out;
}

}  // namespace lhp::test
