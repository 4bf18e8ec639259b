/*
 * Tests of the table dump: each test writes a Paradox table through the dataset layer into a
 * TempDir and checks the result. The checks cover the dump text of VypisTabulky and the value text
 * of TextHodnoty, and the dump is compared cell by cell with the rows of the fixture's raw reader.
 * The built tool program is also run with each of its argument forms. The dump's format is a
 * header of "name:type" columns, tab-separated rows, NULL for empty fields, and backslash escapes.
 */
#include <gtest/gtest.h>

#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

#include <QProcess>

#include <limits>

using lhp::test::TempDir;

namespace {

// A work table written through the dataset layer as the writers write
// theirs: columns defined, created, rows appended and posted one by one.
// A null QVariant leaves the field empty.
QString ZapisTabulku(const QString& cesta, const std::vector<lhp::FieldDef>& pole,
                     const std::vector<QVariantList>& radky)
{
    std::unique_ptr<lhp::Dataset> t = lhp::NewTable(cesta);
    // The field definitions are set before CreateTable, so the created file has these six columns.
    t->GetFieldDefs().Assign(pole);
    t->CreateTable();
    t->SetExclusive(true);
    t->Open();
    for (const QVariantList& radek : radky) {
        t->Append();
        for (int i = 0; i < radek.size(); ++i)
            if (radek[i].isValid())
                t->Fields(i).SetValue(radek[i]);
        t->Post();
    }
    t->Close();
    return cesta;
}

// One column per type code of the dump header (A6, I, S, N, L, D); Kod is a string column of width
// 6.
const std::vector<lhp::FieldDef> kPole = {
    {QStringLiteral("Kod"), lhp::FieldType::String, 6},
    {QStringLiteral("Pocet"), lhp::FieldType::Integer},
    {QStringLiteral("Maly"), lhp::FieldType::SmallInt},
    {QStringLiteral("Plocha"), lhp::FieldType::Float},
    {QStringLiteral("Ano"), lhp::FieldType::Boolean},
    {QStringLiteral("Den"), lhp::FieldType::Date},
};

// Undoes the dump's escapes so a cell can be compared with the stored string. "\NULL" becomes the
// text NULL, \t, \n and \r become control characters, and a backslash before any other character
// yields that character, so "\\" becomes "\".
QString Odescapuj(const QString& s)
{
    if (s == QLatin1String("\\NULL"))
        return QStringLiteral("NULL");
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (s[i] != QLatin1Char('\\') || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const QChar c = s[++i];
        out += c == QLatin1Char('t') ? QChar('\t') : c == QLatin1Char('n') ? QChar('\n')
             : c == QLatin1Char('r') ? QChar('\r') : c;
    }
    return out;
}

}  // namespace

TEST(TableDump, AnEmptyFieldIsNullAndAStoredZeroIsZero)
{
    TempDir dir;
    // Row 2 stores an empty string, zeros and false, and leaves the date unset; row 3 sets only
    // Kod. The expected dump shows that an empty Kod dumps as NULL while the stored zeros and
    // false dump as values.
    const QString cesta = ZapisTabulku(dir.File(QStringLiteral("TAB.DB")), kPole,
        {
            {QStringLiteral("b"), 7, 3, 24.75, true, QDate(2024, 3, 5)},
            {QString(), 0, 0, 0.0, false, QVariant()},
            {QStringLiteral("a"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        });
    // Taken before the dump so the last check can show that reading left every byte of the file as
    // it was.
    const QByteArray predtim = dir.Read(QStringLiteral("TAB.DB"));
    EXPECT_EQ(lhp::VypisTabulky(cesta),
              QStringLiteral("Kod:A6\tPocet:I\tMaly:S\tPlocha:N\tAno:L\tDen:D\n"
                             "b\t7\t3\t24.75\tTRUE\t2024-03-05\n"
                             "NULL\t0\t0\t0\tFALSE\tNULL\n"
                             "a\tNULL\tNULL\tNULL\tNULL\tNULL\n"));
    EXPECT_EQ(dir.Read(QStringLiteral("TAB.DB")), predtim) << "the dump changed the table";
}

TEST(TableDump, ValuesAreWrittenApartAndWithoutLocale)
{
    const struct {
        QVariant hodnota;
        QString text;
    } pripady[] = {
        {0.1 + 0.2, QStringLiteral("0.30000000000000004")},
        {0.3, QStringLiteral("0.3")},
        {double(0.33L * 75), QStringLiteral("24.75")},
        {1234567.5, QStringLiteral("1234567.5")},
        {-2.0, QStringLiteral("-2")},
        {1e-300, QStringLiteral("1e-300")},
        {std::numeric_limits<double>::max(), QStringLiteral("1.7976931348623157e+308")},
        {QStringLiteral("a\tb\nc\rd\\e"), QStringLiteral("a\\tb\\nc\\rd\\\\e")},
        {QStringLiteral("NULL"), QStringLiteral("\\NULL")},
        {QStringLiteral("Lärche, šíje"), QStringLiteral("Lärche, šíje")},
        {QVariant(), QStringLiteral("NULL")},
        {-12, QStringLiteral("-12")},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(lhp::TextHodnoty(p.hodnota), p.text) << p.hodnota.toString().toStdString();
}

TEST(TableDump, AgreesWithTheTableAsPxlibReadsIt)
{
    TempDir dir;
    const std::vector<QVariantList> radky = {
        {QStringLiteral("žluť"), 2147483647, -32767, 0.1 + 0.2, true, QDate(1999, 12, 31)},
        {QStringLiteral("N\\U\tL"), -1, 1, 1.0 / 3.0, false, QDate(2024, 2, 29)},
        {QStringLiteral("NULL"), 0, 0, 0.0, QVariant(), QVariant()},
        {QVariant(), QVariant(), QVariant(), 1e-300, true, QDate(1, 1, 1)},
        {QStringLiteral("zz"), 5, 5, -123456.78901234567, false, QDate(2100, 1, 1)},
    };
    const QString cesta = ZapisTabulku(dir.File(QStringLiteral("KRIZ.DB")), kPole, radky);
    const lhp::test::ParadoxRaw raw = lhp::test::ReadParadoxRaw(cesta);
    const QStringList radkyVypisu = lhp::VypisTabulky(cesta).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header line plus one line per row; SkipEmptyParts drops the empty piece after the final
    // newline.
    ASSERT_EQ(radkyVypisu.size(), qsizetype(raw.rows.size()) + 1);

    QStringList sloupce;
    for (int i = 0; i < raw.fieldNames.size(); ++i)
        sloupce << raw.fieldNames[i];
    QStringList hlavicka;
    for (const QString& s : radkyVypisu[0].split(QLatin1Char('\t')))
        hlavicka << s.section(QLatin1Char(':'), 0, 0);
    EXPECT_EQ(hlavicka, sloupce);

    for (size_t r = 0; r < raw.rows.size(); ++r) {
        const QStringList pole = radkyVypisu[qsizetype(r) + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(pole.size(), raw.rows[r].size()) << "row " << r;
        for (int c = 0; c < pole.size(); ++c) {
            const QVariant& v = raw.rows[r][c];
            const QString& text = pole[c];
            SCOPED_TRACE(QStringLiteral("row %1 column %2: %3").arg(r).arg(raw.fieldNames[c], text).toStdString());
            // A field the raw reader has no value for must dump as NULL, whatever its column type.
            if (!v.isValid()) {
                EXPECT_EQ(text, QStringLiteral("NULL"));
                continue;
            }
            switch (v.typeId()) {
            case QMetaType::Double: {
                bool ok = false;
                // The text must parse back to exactly the stored double, which 0.1 + 0.2, 1/3 and
                // -123456.78901234567 put to the test.
                EXPECT_EQ(text.toDouble(&ok), v.toDouble()) << "the text reads back as another double";
                EXPECT_TRUE(ok);
                break;
            }
            case QMetaType::Int: EXPECT_EQ(text.toInt(), v.toInt()); break;
            case QMetaType::Bool: EXPECT_EQ(text, v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); break;
            case QMetaType::QDate: EXPECT_EQ(QDate::fromString(text, Qt::ISODate), v.toDate()); break;
            // Strings are compared after unescaping, so "N\U\tL" checks backslash and tab escapes
            // and the stored "NULL" checks the \NULL form.
            default: EXPECT_EQ(Odescapuj(text), v.toString());
            }
        }
    }
}

TEST(TableDump, AMissingTableIsADatabaseError)
{
    TempDir dir;
    // A path with no table must throw EDatabaseError rather than dump an empty table.
    EXPECT_THROW(lhp::VypisTabulky(dir.File(QStringLiteral("NENI.DB"))), EDatabaseError);
}

TEST(TableDump, TheToolPrintsTheTableOrSaysWhyNot)
{
    TempDir dir;
    const QString cesta = ZapisTabulku(dir.File(QStringLiteral("TAB.DB")), kPole,
                                       {{QStringLiteral("šíp"), 1, 2, 0.5, true, QDate(2000, 1, 2)}});
    const struct {
        QStringList argumenty;
        int kod;
        QString vystup;
        QString chyba;  // contained in the error output
    } pripady[] = {
        {{cesta}, 0, lhp::VypisTabulky(cesta), QString()},
        {{dir.File(QStringLiteral("NENI.DB"))}, 1, QString(), QStringLiteral("neexistuje")},
        {{}, 2, QString(), QStringLiteral("usage")},
    };
    for (const auto& p : pripady) {
        QProcess proces;
        proces.start(QStringLiteral(LHP_TABLE_DUMP_PROGRAM), p.argumenty);
        ASSERT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), p.kod) << p.argumenty.join(' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(proces.readAllStandardOutput()), p.vystup);
        // For the first case, chyba is empty and contains() of an empty string is true, so only
        // the exit code and the output are checked there.
        EXPECT_TRUE(QString::fromUtf8(proces.readAllStandardError()).contains(p.chyba));
    }
}
