/*
 * Builds the code-list fixtures and writes them to disk in two forms: Paradox tables in a folder,
 * or one SQLite file whose create and insert statements come from each fixture's field list.
 * Sloupce parses a field list like "KOD:A4, POPIS:A60" into column names and SQL types. The SQLite
 * writer and the key setup of SqliteCiselniky both use it. SqliteCiselniky writes the file, opens
 * one connection and one keyed query per list, then installs its holder as GlobCiselnikVCL.
 * ProgramSCiselniky swaps the program folder and the Paradox holder in the same way, and both
 * destructors put the saved globals back.
 */
#include "tests/forest_base/CodeListFixtures.h"

#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/SqliteDatabase.h"
#include "tests/support/SqlFixtures.h"

#include <QFileInfo>

namespace lhp::test {

CiselnikFixture LesniTypy()
{
    // The mixed-case "Cis_LT.db" is written as CIS_LT.DB by ZapisParadox. With one key field, KOD
    // alone orders the SQLite query.
    return {QStringLiteral("Cis_LT.db"), QStringLiteral("CisLT"),
            {QStringLiteral("KOD:A4, POPIS:A60"), 1, 1250, QString(),
             {{"1L7", "Lužní jasanová olšina"},
              {"3K1", "Kyselá bučina s bikou"},
              {"3K2", "Kyselá bučina s třtinou"},
              {"5S1", "Svěží smrková bučina"},
              {"ABC", "Zkušební kód"}}}};
}

CiselnikFixture RustovaTabulka()
{
    // Four key fields make DR;BON;VEK;VEK2 the index, so rows such as BK 28 40 45 and BK 28 40 100
    // differ only in VEK2.
    return {QStringLiteral("RustTab.DB"), QStringLiteral("RustTab"),
            {QStringLiteral("DR:A3, BON:S, VEK:S, VEK2:S, BEZNPRIR:I, Z_HR_H:I, CELKPROD:I"), 4, 1250, QString(),
             {{"BK", 28, 40, 45, 9, 0, 0},
              {"BK", 28, 40, 100, 0, 950, 1700},
              {"SM", 28, 40, 45, 12, 0, 0},
              {"SM", 28, 40, 100, 0, 1150, 2250},
              {"SM", 28, 120, 125, 6, 0, 0}}}};
}

CiselnikFixture KatastryOrp()
{
    // The null ORP of 600032 is written as SQL null, which gives a listed area without an ORP.
    return {QStringLiteral("KuOrpKraj.DB"), QStringLiteral("KuOrpKraj"),
            {QStringLiteral("KU_KOD:I, ORP:A6, KRAJ:A6"), 1, 1250, QString(),
             {{600016, "1234", "CZ031"}, {600024, "5101", "CZ031"}, {600032, QVariant(), "CZ031"}}}};
}

CiselnikFixture Katastry()
{
    // Area 600040 points to municipality 599999, which Obce lacks, so a lookup through
    // municipalities fails for it.
    return {QStringLiteral("KU.DB"), QStringLiteral("KU"),
            {QStringLiteral("KODKU6:I, KODOB:A6, NAZEV:A40"), 1, 1250, QString(),
             {{600016, "535419", "Adamov"}, {600024, "544256", "Albrechtice"}, {600040, "599999", "Bez obce"}}}};
}

CiselnikFixture Obce()
{
    // Only the municipalities of areas 600016 and 600024 are listed.
    return {QStringLiteral("Obce.db"), QStringLiteral("Obce"),
            {QStringLiteral("KODOB:A6, CISORP:I, NAZEV:A40"), 1, 1250, QString(),
             {{"535419", 3105, "Adamov"}, {"544256", 3110, "Albrechtice"}}}};
}

QString ZapisParadox(const QString& slozka, const CiselnikFixture& c)
{
    // Only the file name is upper-cased, not the folder: "Cis_LT.db" goes to "<slozka>/CIS_LT.DB".
    return WriteParadoxFixture(slozka + QLatin1Char('/') + c.soubor.toUpper(), c.obsah);
}

namespace {

struct Sloupec {
    QString jmeno;
    QString typ;  // SQL type
};

// Maps types by their first letter: A<n> becomes varchar(n), N or $ becomes float, and anything
// else (S, I, or no type at all) becomes integer. For example, "BON:S" gives integer.
std::vector<Sloupec> Sloupce(const ParadoxFixture& f)
{
    std::vector<Sloupec> out;
    // SkipEmptyParts drops the empty piece that a trailing comma would leave.
    for (const QString& part : f.fields.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList nt = part.trimmed().split(QLatin1Char(':'));
        // A part without a colon gets an empty type here and so ends up integer.
        const QString t = nt.value(1).trimmed().toUpper();
        QString typ = QStringLiteral("integer");
        if (t.startsWith(QLatin1Char('A')))
            typ = QStringLiteral("varchar(%1)").arg(t.mid(1));
        else if (t.startsWith(QLatin1Char('N')) || t.startsWith(QLatin1Char('$')))
            typ = QStringLiteral("float");
        out.push_back({nt.value(0).trimmed(), typ});
    }
    return out;
}

// Invalid or null values give the literal null. Text values are quoted with inner quotes doubled,
// so O'Brien becomes 'O''Brien'. Other values are written unquoted, as 600016 is.
QString SqlHodnota(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("null");
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
        || v.typeId() == QMetaType::Char)
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    return v.toString();
}

}  // namespace

QString ZapisSqlite(const QString& soubor, const std::vector<CiselnikFixture>& seznamy)
{
    QStringList prikazy;
    for (const CiselnikFixture& c : seznamy) {
        // The column count, not the row length, decides how many values each insert gets.
        const std::vector<Sloupec> sloupce = Sloupce(c.obsah);
        QStringList definice;
        for (const Sloupec& s : sloupce)
            definice << s.jmeno + QLatin1Char(' ') + s.typ;
        // For example "create table CisLT (KOD varchar(4), POPIS varchar(60))".
        prikazy << QStringLiteral("create table %1 (%2)").arg(c.tabulka, definice.join(QStringLiteral(", ")));
        for (const QVariantList& radek : c.obsah.rows) {
            QStringList hodnoty;
            // QVariantList::value returns an invalid QVariant past the end, so a short row gets
            // null for its missing cells.
            for (size_t i = 0; i < sloupce.size(); ++i)
                hodnoty << SqlHodnota(radek.value(int(i)));
            prikazy << QStringLiteral("insert into %1 values (%2)").arg(c.tabulka, hodnoty.join(QStringLiteral(", ")));
        }
    }
    return WriteSqliteFile(soubor, prikazy);
}

// The queries are declared after the connection, so they are destroyed before it.
struct SqliteCiselniky::Data {
    SqliteConnection spojeni;
    std::vector<std::unique_ptr<Dataset>> dotazy;
};

// The member initializers store the current global holder in saved_ before anything else runs.
SqliteCiselniky::SqliteCiselniky(const QString& soubor, const std::vector<Seznam>& seznamy)
    : d_(std::make_unique<Data>()), vcl_(new tciselnikVCL), saved_(GlobCiselnikVCL)
{
    std::vector<CiselnikFixture> fixtures;
    for (const Seznam& s : seznamy)
        fixtures.push_back(s.fixture);
    // The file is written before the connection opens, so every query finds its table.
    ZapisSqlite(soubor, fixtures);
    d_->spojeni.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + soubor
                         << QStringLiteral("DateTimeFormat=Binary");
    d_->spojeni.Open();
    for (const Seznam& s : seznamy) {
        auto q = NewQuery(&d_->spojeni);
        // A list's query is named "FD_" plus its table name, which is what tests later see as its
        // TableName, for example "FD_CisLT".
        q->SetName(QStringLiteral("FD_") + s.fixture.tabulka);
        q->SetSQL(QStringLiteral("Select * from ") + s.fixture.tabulka);
        QStringList klic;
        // The key takes the first keyFields columns in declared order; RustTab gives
        // "DR;BON;VEK;VEK2".
        for (const Sloupec& c : Sloupce(s.fixture.obsah))
            if (klic.size() < s.fixture.obsah.keyFields)
                klic << c.jmeno;
        q->SetIndexFieldNames(klic.join(QLatin1Char(';')));
        q->Open();
        // The setter receives an already open query. The query itself stays owned by dotazy.
        s.nastav(*vcl_, q.get());
        d_->dotazy.push_back(std::move(q));
    }
    // The holder becomes program-wide only after all queries are open.
    GlobCiselnikVCL = vcl_;
}

SqliteCiselniky::~SqliteCiselniky()
{
    // The previous holder is restored before this one is freed. The queries in d_ are released
    // after the body, once the holder is gone.
    GlobCiselnikVCL = saved_;
    FreeObject(vcl_);
}

// The member initializers store the folder and both holders before the constructor body changes
// them. The kind_ member then sets the data kind to dir98.
ProgramSCiselniky::ProgramSCiselniky()
    : savedFolder_(ProgramFolder()), savedTB_(GlobCiselnik_TB), savedVCL_(GlobCiselnikVCL)
{
    SetProgramFolder(dir_.Path());
    ciselnik_ = dir_.MakeDir(QStringLiteral("CISELNIK"));
    // A new Paradox holder means no list opened by an earlier test is reused. No SQLite holder is
    // set.
    GlobCiselnik_TB = new tciselnik_TB;
    GlobCiselnikVCL = nullptr;
}

ProgramSCiselniky::~ProgramSCiselniky()
{
    // Restores in reverse order. kind_ and then the temporary folder are destroyed after the body.
    FreeObject(GlobCiselnik_TB);
    GlobCiselnik_TB = savedTB_;
    GlobCiselnikVCL = savedVCL_;
    SetProgramFolder(savedFolder_);
}

}  // namespace lhp::test
