// The LHP 160 set writer for tests: the record layout written out on its own,
// so that the reader is checked against positions it did not compute.
#include "tests/support/Lhp160Fixture.h"

#include "platform/TextCodec.h"
#include "tests/support/SqlFixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>

namespace lhp::test {

namespace {

// Field lengths of D1 to D65 over characters 1 to 160.
constexpr std::array<int, 65> kDelky = {
    5, 1, 2, 2, 1, 2, 3, 1, 2, 3, 2, 2, 1, 1, 5, 3, 4, 3, 3, 5, 3, 2,
    3, 3, 4, 2, 2, 2, 1, 4, 3, 5, 2, 2, 2, 2, 1, 2, 4, 5, 3, 4, 2, 4,
    2, 1, 4, 2, 1, 4, 2, 1, 4, 2, 1, 4, 2, 2, 1, 2, 1, 1, 2, 2, 1,
};

// The zero-based offset of field `pole` (1 to 65) in the line is the sum of the widths before it.
// Example: D7 starts at 5+1+2+2+1+2 = 13; D1 starts at 0.
int Zacatek(int pole)
{
    int z = 0;
    for (int i = 0; i < pole - 1; ++i)
        z += kDelky[size_t(i)];
    return z;
}

// Accepts "D7" or "d7". A wrong letter, a bad number or one outside 1 to 65 fails the current test
// and gives 0, which callers skip.
int Cislo(const QString& nazev)
{
    bool ok = false;
    const int n = nazev.mid(1).toInt(&ok);
    if (!nazev.startsWith(QLatin1Char('D'), Qt::CaseInsensitive) || !ok || n < 1 || n > 65) {
        ADD_FAILURE() << "no LHP 160 field " << nazev.toStdString();
        return 0;
    }
    return n;
}

// Open and write failures mark the test failed without stopping it; the path is still returned by
// the callers.
void Zapis(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

}  // namespace

// Each named field is encoded, cut to its width and laid over its span of an all-blank line. A
// shorter value leaves the rest of the field blank, and fields not named stay blank. Example: D7 =
// " 12" fills offsets 13 to 15.
QByteArray Lhp160Line(const Lhp160Record& record)
{
    QByteArray radek(160, ' ');
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const int n = Cislo(it.key());
        if (n == 0)
            continue;
        const QByteArray hodnota = Encode(it.value(), Codepage::Windows1250).left(kDelky[size_t(n - 1)]);
        // The value is never longer than its field, so the line keeps its 160 bytes.
        radek.replace(Zacatek(n), hodnota.size(), hodnota);
    }
    return radek;
}

QString WriteLhp160Set(const QString& path, const std::vector<Lhp160Record>& records)
{
    QByteArray obsah;
    for (const Lhp160Record& r : records)
        obsah += Lhp160Line(r) + "\r\n";
    Zapis(path, obsah);
    return path;
}

// Each column is sliced back out of the same 160-byte line, so cells are cut and blank-padded
// exactly as in the text set.
QString WriteLhp160Dbf(const QString& path, const std::vector<Lhp160Record>& records)
{
    DbfFixture t;
    QStringList pole;
    for (int i = 0; i < 65; ++i)
        pole << QStringLiteral("D%1:C%2").arg(i + 1).arg(kDelky[size_t(i)]);
    t.fields = pole.join(QStringLiteral(", "));
    for (const Lhp160Record& r : records) {
        const QByteArray radek = Lhp160Line(r);
        QVariantList hodnoty;
        for (int i = 0; i < 65; ++i)
            hodnoty << Decode(radek.mid(Zacatek(i + 1), kDelky[size_t(i)]), Codepage::Windows1250);
        t.rows.push_back(hodnoty);
    }
    return WriteDbfFixture(path, t);
}

QString WriteLhp160Description(const QString& path, const std::vector<QStringList>& records)
{
    QByteArray obsah;
    for (const QStringList& r : records) {
        for (int i = 0; i < 9; ++i) {
            // A missing line i gives an empty string, so its length byte is 0 and its 88 bytes are
            // blank.
            const QByteArray text = Encode(r.value(i), Codepage::Windows1250).left(88);
            // Each line is 89 bytes, so a record of nine lines is 801 bytes.
            QByteArray radek(89, ' ');
            radek[0] = char(text.size());
            radek.replace(1, text.size(), text);
            obsah += radek;
        }
    }
    Zapis(path, obsah);
    return path;
}

}  // namespace lhp::test
