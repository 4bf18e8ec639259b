// The reader of the management-set overview report and its records.
#include "storage/TypyDelf.h"

#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"
#include "rules/DrevinyAProbirky.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The box-drawing characters of code page 852.
constexpr char kSvisla = '\xB3';      // │
constexpr char kOdbocka = '\xC3';     // ├
constexpr char kSpodniRoh = '\xC0';   // └
constexpr char kVodorovna = '\xC4';   // ─
constexpr char kKriz = '\xC5';        // ┼
constexpr char kHorniT = '\xC2';      // ┬
constexpr char kPravaOdbocka = '\xB4';  // ┤
constexpr char kHorniLevy = '\xDA';   // ┌
constexpr char kHorniPravy = '\xBF';  // ┐
constexpr char kCR = '\r';
constexpr char kLF = '\n';

QByteArray Cary(int n)
{
    return QByteArray(n, kVodorovna);
}

// The first line of the set list's rows: a column of 5, one of 7, then 42
// cells of 4.
QByteArray ZnackaM1()
{
    QByteArray m = kOdbocka + Cary(5) + kKriz + Cary(7);
    for (int i = 0; i < lhp::kMaxBunekHS; ++i)
        m += kKriz + Cary(4);
    return m + kPravaOdbocka;
}

// The line under the column codes: a column of 11, then 21 cells of 4 in
// groups of 2, 4, 4, 4, 3, 2 and 2.
QByteArray ZnackaM2()
{
    QByteArray m = kOdbocka + Cary(11);
    for (int skupina : {2, 4, 4, 4, 3, 2, 2}) {
        m += kKriz;
        for (int i = 0; i < skupina; ++i)
            m += (i ? QByteArray(1, kHorniT) : QByteArray()) + Cary(4);
    }
    return m + kPravaOdbocka;
}

// The top line of the category and species table.
QByteArray ZnackaM3()
{
    return kHorniLevy + Cary(2) + kHorniT + Cary(29) + kHorniT + Cary(134) + kHorniPravy;
}

bool JeCislice(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a run of decimal digits, held at the largest 32-bit value.
int32_t HodnotaCislic(const QByteArray& cislice)
{
    int64_t v = 0;
    for (char c : cislice) {
        if (!JeCislice(c))
            break;
        v = std::min<int64_t>(v * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<int32_t>(v);
}

// The leading digits of a text (0 when it starts otherwise).
int32_t UvodniCislice(const QByteArray& text)
{
    return HodnotaCislic(text);
}

QString Text852(const QByteArray& bajty)
{
    return lhp::Decode(bajty, lhp::Codepage::Cp852);
}

// The report read byte by byte. Every way out of the reader that is not the
// end of table 3 raises EInOutError naming the file.
class CteniPom {
public:
    CteniPom(QByteArray data, QString soubor) : data_(std::move(data)), soubor_(std::move(soubor)) {}

    [[noreturn]] void Chyba(const QString& co) const
    {
        throw EInOutError(QStringLiteral("Soubor ") + soubor_ + QStringLiteral(": ") + co);
    }

    [[noreturn]] void Mez(const QString& co, int mez) const
    {
        Chyba(co + QStringLiteral(" (nejvýše ") + QString::number(mez) + QStringLiteral(")."));
    }

    void NastavTabulku(int tabulka) { tabulka_ = tabulka; }

    // The next byte; the end of the file inside a table stops the reading.
    char Znak()
    {
        if (pozice_ >= data_.size())
            Chyba(QStringLiteral("končí uvnitř tabulky ") + QString::number(tabulka_) + QLatin1Char('.'));
        return data_.at(pozice_++);
    }

    // Drops the rest of the current line, its line end included.
    void PreskocRadek()
    {
        while (pozice_ < data_.size())
            if (data_.at(pozice_++) == kLF)
                return;
    }

    // Whole lines up to the one that equals the marker; the file without it
    // stops the reading.
    void NajdiZnacku(const QByteArray& znacka, int tabulka)
    {
        while (pozice_ < data_.size()) {
            QByteArray radek;
            while (pozice_ < data_.size() && data_.at(pozice_) != kCR && data_.at(pozice_) != kLF)
                radek += data_.at(pozice_++);
            if (pozice_ < data_.size() && data_.at(pozice_) == kCR)
                ++pozice_;
            if (pozice_ < data_.size() && data_.at(pozice_) == kLF)
                ++pozice_;
            if (radek == znacka)
                return;
        }
        Chyba(QStringLiteral("chybí úvodní řádek tabulky ") + QString::number(tabulka) + QLatin1Char('.'));
    }

    // The decimal digits among the characters up to `konec` (consumed).
    QByteArray CisliceDo(char konec)
    {
        QByteArray cislice;
        for (char c = Znak(); c != konec; c = Znak())
            if (JeCislice(c))
                cislice += c;
        return cislice;
    }

private:
    QByteArray data_;
    QString soubor_;
    qsizetype pozice_ = 0;
    int tabulka_ = 1;
};

// 1. The set list, the second column and the coded cells.
void CtiSeznamHS(CteniPom& cteni, TPrehledPHS& p)
{
    cteni.NajdiZnacku(ZnackaM1(), 1);
    cteni.NastavTabulku(1);
    p.seznhs->a.fill(lhp::kKonecSeznamuHS);
    p.seznhs->a[0] = 0;
    p.pocetHS = 0;
    TBunkaHS predchozi;
    cteni.Znak();  // the left border of the first row
    char c = 0;
    for (;;) {
        const QByteArray cislo = cteni.CisliceDo(kSvisla);
        if (cislo.isEmpty()) {
            cteni.PreskocRadek();
            if (cteni.Znak() == kSpodniRoh)
                return;
            continue;
        }
        if (p.pocetHS == lhp::kMaxHS)
            cteni.Mez(QStringLiteral("příliš mnoho hospodářských souborů"), lhp::kMaxHS);
        const int k = ++p.pocetHS;
        p.seznhs->a[k] = HodnotaCislic(cislo);
        const QByteArray typ = cteni.CisliceDo(kSvisla);
        if (!typ.isEmpty())
            p.vt->a[k] = HodnotaCislic(typ);
        int bunka = 0;
        for (;;) {
            QByteArray drzeno;
            const char prvni = c = cteni.Znak();
            for (; c != kSvisla && c != kSpodniRoh; c = cteni.Znak()) {
                ZvetsiZnak(c);
                if ((c >= '0' && c <= 'Z') || c == kCR)
                    drzeno += c;
            }
            if (prvni == kCR)
                break;  // the row has ended; `c` begins the next line
            if (bunka == lhp::kMaxBunekHS)
                cteni.Mez(QStringLiteral("příliš mnoho buněk v řádku souboru ") + QString::number(p.seznhs->a[k]),
                          lhp::kMaxBunekHS);
            ++bunka;
            if (!drzeno.isEmpty()) {
                predchozi.znak = static_cast<char16_t>(static_cast<unsigned char>(drzeno.at(0)) + 32);
                predchozi.cislo = static_cast<uint8_t>(UvodniCislice(drzeno.mid(1)));
            }
            p.vv->a[k][bunka] = predchozi;
        }
        if (c == kSpodniRoh)
            return;
    }
}

// 2. The column codes of table 2, grouped by length.
void CtiKodySloupcu(CteniPom& cteni, TPrehledPHS& p)
{
    cteni.NajdiZnacku(ZnackaM2(), 2);
    cteni.NastavTabulku(2);
    p.polsloup->a.fill(TPolSloup{});
    std::vector<TPolSloup> kody;
    int pocet4 = 0, pocet3 = 0;
    cteni.Znak();  // the left border
    for (;;) {
        // The first column holds no code.
        while (cteni.Znak() != kSvisla) {
        }
        char c = 0;
        for (int sloupec = 1;; ++sloupec) {
            QByteArray drzeno;
            bool konecRadku = false;
            for (c = cteni.Znak(); c != kSvisla && c != kOdbocka; c = cteni.Znak()) {
                if (c == kCR || c == kLF)
                    konecRadku = true;
                if (c != ' ') {
                    ZvetsiZnak(c);
                    drzeno += c;
                }
            }
            if (konecRadku)
                break;  // the cell that holds the line end adds no code
            if (sloupec > lhp::kMaxSloupcuTab2)
                cteni.Mez(QStringLiteral("příliš mnoho sloupců tabulky 2"), lhp::kMaxSloupcuTab2);
            const qsizetype delka = drzeno.size();
            if (delka < 2 || delka > 4)
                continue;
            if (static_cast<int>(kody.size()) == lhp::kMaxKoduSloupcu)
                cteni.Mez(QStringLiteral("příliš mnoho kódů sloupců tabulky 2"), lhp::kMaxKoduSloupcu);
            qsizetype kam = kody.size();
            if (delka == 4)
                kam = pocet4++;
            else if (delka == 3)
                kam = pocet4 + pocet3++;
            kody.insert(kody.begin() + kam, TPolSloup{Text852(drzeno), static_cast<int8_t>(sloupec)});
            for (size_t i = 0; i < kody.size(); ++i)
                p.polsloup->a[i + 1] = kody[i];
        }
        if (c == kOdbocka) {
            cteni.PreskocRadek();
            cteni.Znak();  // the left border of the first data row
            return;
        }
    }
}

// 3. The rows of table 2: the position of each cell's set in the set list.
void CtiRadkyTabulky2(CteniPom& cteni, TPrehledPHS& p)
{
    uint8_t predchozi = 0;
    for (;;) {
        const int32_t radek = HodnotaCislic(cteni.CisliceDo(kSvisla));
        if (radek < 1 || radek > lhp::kMaxRadkuTab2)
            cteni.Mez(QStringLiteral("číslo řádku tabulky 2 mimo rozsah: ") + QString::number(radek),
                      lhp::kMaxRadkuTab2);
        for (int sloupec = 1;; ++sloupec) {
            QByteArray cislice;
            char c = cteni.Znak();
            for (; c != kSvisla && c != kOdbocka && c != kSpodniRoh; c = cteni.Znak())
                if (JeCislice(c))
                    cislice += c;
            if (c == kSpodniRoh)
                return;
            if (c == kOdbocka) {
                cteni.PreskocRadek();
                cteni.Znak();  // the left border of the next row
                break;
            }
            if (sloupec > lhp::kMaxSloupcuTab2)
                cteni.Mez(QStringLiteral("příliš mnoho sloupců tabulky 2"), lhp::kMaxSloupcuTab2);
            if (!cislice.isEmpty()) {
                const int32_t n = HodnotaCislic(cislice);
                int pozice = 0;
                if (n != 0) {
                    pozice = 1;
                    while (p.seznhs->a[pozice] != n && p.seznhs->a[pozice] != lhp::kKonecSeznamuHS)
                        ++pozice;
                    if (p.seznhs->a[pozice] == lhp::kKonecSeznamuHS) {
                        lhp::UI().ShowMessage(QStringLiteral("V seznamu neni soubor ") + QString::number(n));
                        pozice = 0;
                    }
                }
                predchozi = static_cast<uint8_t>(pozice);
            }
            p.polCisHS->a[radek][sloupec] = predchozi;
        }
    }
}

// One logical row of table 3 while it is read.
struct TRadekTab3 {
    std::vector<TRecKtg> kategorie;
    std::vector<int32_t> dreviny;
};

// The items of the category column up to its right border.
void CtiKategorie(CteniPom& cteni, TRadekTab3& radek)
{
    char c = cteni.Znak();
    while (c != kSvisla) {
        if (c == ' ' || c == ',') {
            c = cteni.Znak();
            continue;
        }
        QByteArray polozka, status;
        for (; c != ' ' && c != ',' && c != ':' && c != kSvisla; c = cteni.Znak())
            polozka += c;
        if (c == ':') {
            for (c = cteni.Znak(); c != ' ' && c != ',' && c != kSvisla; c = cteni.Znak())
                status += c;
        }
        if (!polozka.isEmpty()) {
            if (static_cast<int>(radek.kategorie.size()) == lhp::kMaxKategoriiVRadku)
                cteni.Mez(QStringLiteral("příliš mnoho kategorií v řádku tabulky 3"), lhp::kMaxKategoriiVRadku);
            radek.kategorie.push_back(
                {Text852(polozka), status.isEmpty() ? QStringLiteral(" ") : Text852(status.left(2))});
        }
    }
}

// The items of the species column up to its right border, as species
// indexes.
void CtiDreviny(CteniPom& cteni, TRadekTab3& radek)
{
    char c = cteni.Znak();
    while (c != kSvisla) {
        if (c == ' ' || c == ',') {
            c = cteni.Znak();
            continue;
        }
        QByteArray polozka;
        for (; c != ' ' && c != ',' && c != kSvisla; c = cteni.Znak()) {
            ZvetsiZnak(c);
            polozka += c;
        }
        if (static_cast<int>(radek.dreviny.size()) == lhp::kMaxDrevinVRadku)
            cteni.Mez(QStringLiteral("příliš mnoho dřevin v řádku tabulky 3"), lhp::kMaxDrevinVRadku);
        if (polozka.size() == 2)
            polozka += ' ';
        // A code of one character shows its message in the lookup and
        // gets the index of an unknown species.
        const int32_t index = lhp::IndexDreviny(Text852(polozka));
        radek.dreviny.push_back(index >= 1 && index <= lhp::kMaxDrevinVRadku ? index : 83);
    }
}

// 4. The category and species table.
void CtiKategorieADreviny(CteniPom& cteni, TPrehledPHS& p)
{
    for (int i = 1; i <= lhp::kMaxKategorii; ++i)
        p.kategorie[i] = {QStringLiteral("XXX"), QStringLiteral(" ")};
    *p.polcisRad = typ_polcisRad{};
    int pocetKategorii = 0;
    cteni.NajdiZnacku(ZnackaM3(), 3);
    cteni.NastavTabulku(3);
    cteni.Znak();  // the left border of the first row
    int32_t cisloRadku = 0;
    for (;;) {
        TRadekTab3 radek;
        char c = 0;
        do {
            QByteArray cislo;
            for (c = cteni.Znak(); c != kSvisla; c = cteni.Znak())
                if (c != ' ') {
                    ZvetsiZnak(c);
                    cislo += c;
                }
            if (!cislo.isEmpty())
                cisloRadku = UvodniCislice(cislo);
            CtiKategorie(cteni, radek);
            CtiDreviny(cteni, radek);
            for (c = cteni.Znak(); c != kSvisla && c != kOdbocka && c != kSpodniRoh; c = cteni.Znak()) {
            }
        } while (c == kSvisla);  // a continuation line of the same row
        for (const TRecKtg& k : radek.kategorie) {
            int zaznam = 0;
            for (int i = 1; i <= pocetKategorii && !zaznam; ++i)
                if (p.kategorie[i].ktg == k.ktg && p.kategorie[i].ZvlSt == k.ZvlSt)
                    zaznam = i;
            if (!zaznam) {
                if (pocetKategorii == lhp::kMaxKategorii)
                    cteni.Mez(QStringLiteral("příliš mnoho kategorií"), lhp::kMaxKategorii);
                zaznam = ++pocetKategorii;
                p.kategorie[zaznam] = k;
            }
            for (int32_t s : radek.dreviny)
                p.polcisRad->a[zaznam][s] = static_cast<uint8_t>(cisloRadku);
        }
        cteni.PreskocRadek();
        if (c == kSpodniRoh)
            return;
        cteni.Znak();  // the left border of the next row
    }
}

}  // namespace

TPrehledPHS& PrehledPHS()
{
    static TPrehledPHS stav;
    return stav;
}

void VytvorZaznamyPrehleduPHS()
{
    TPrehledPHS& p = PrehledPHS();
    p.seznhs = std::make_unique<Tseznhs>();
    p.vt = std::make_unique<typ_vt>();
    p.vv = std::make_unique<typ_vv>();
    p.hstext = std::make_unique<typ_hstext>();
    p.polsloup = std::make_unique<typ_polsloup>();
    p.polCisHS = std::make_unique<typ_polCisHS>();
    p.polcisRad = std::make_unique<typ_polcisRad>();
}

void ResetPrehleduPHS()
{
    PrehledPHS() = TPrehledPHS{};
}

void ZvetsiZnak(char& znak)
{
    if (znak >= 'a' && znak <= 'z')
        znak = static_cast<char>(znak - 'a' + 'A');
}

void NactiPHSPom(const QString& slozkaPHS)
{
    const QString soubor = lhp::ResolveCase(slozkaPHS + QStringLiteral("/PHS.POM"));
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze otevřít."));
    TPrehledPHS& p = PrehledPHS();
    if (!p.seznhs)
        VytvorZaznamyPrehleduPHS();
    CteniPom cteni(f.readAll(), soubor);
    f.close();
    CtiSeznamHS(cteni, p);
    CtiKodySloupcu(cteni, p);
    CtiRadkyTabulky2(cteni, p);
    CtiKategorieADreviny(cteni, p);
}
