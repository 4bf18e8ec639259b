/*
 * Builds the starting inputs of each fuzz target as named byte blobs. Builders maps each target
 * name to its builder, SeedsFor runs one builder on request, and TargetNames lists the keys. Many
 * seeds are made by writing real files with the program's writers or the test fixtures into the
 * work folder and reading them back, so Start must have run first. Others are byte streams laid
 * out by hand or literal texts. Several targets expect a leading selector byte in front of the
 * payload, either a class window or a table index.
 */
#include "fuzz/Seeds.h"

#include "platform/office/RtfDocument.h"

#include "fuzz/FuzzSupport.h"
#include "fuzz/Rid97Vzor.h"
#include "framework/PropertySweep.h"
#include "framework/T_saver.h"
#include "framework/TypedValues.h"
#include "graphics/E_proje.h"
#include "graphics/G_elems.h"
#include "graphics/e_Geometry.h"
#include "platform/TextCodec.h"
#include "platform/office/RtfDocument.h"
#include "tests/fixtures/exchange/ExchangeFixture.h"
#include "tests/fixtures/exchange/ExchangeSet.h"
#include "tests/support/Lhp160Fixture.h"
#include "tests/support/PhsPomFixture.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/ValueStreamBytes.h"

#include <QDate>
#include <QFile>

#include <functional>
#include <map>

namespace lhp::fuzz {

namespace {

using lhp::test::ValueStreamBytes;

// Deletes the file after reading it, so the next seed can reuse the same fixed name (seed.kru,
// SEED.DB, seed.dbf). An unreadable file ends the process.
QByteArray ReadAndRemove(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fuzz seeds: cannot read %s", qPrintable(path));
    QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(path);
    return bytes;
}

// Lines joined with CR LF, as the data files come from Windows.
QByteArray Lines(std::initializer_list<const char*> lines)
{
    // Every line gets CR LF, the last one included: {"a", "b"} gives "a\r\nb\r\n".
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + "\r\n";
    return out;
}

// ---- object files ----

// A tree of typed values and owner entities, written by one of the writers.
QByteArray SavedTree(bool oldForm)
{
    // Root "Koren" holds an inner owner with a Czech string and a float, then an integer, a
    // boolean, a char and a plain TElement, so the writer covers each typed value.
    Owned<TOwnerEntity> root(new TOwnerEntity);
    root->SetName(QStringLiteral("Koren"));
    auto* inner = new TOwnerEntity;
    inner->SetName(QStringLiteral("Vnitrni"));
    inner->AddElement(TStringElement::CreateAll(QStringLiteral("Text"), QStringLiteral("Žluťoučký kůň")));
    inner->AddElement(TFloatElement::CreateAll(QStringLiteral("Plocha"), 12.25));
    root->AddElement(inner);
    root->AddElement(TIntegerElement::CreateAll(QStringLiteral("Pocet"), -7));
    root->AddElement(TBooleanElement::CreateAll(QStringLiteral("Plati"), true));
    root->AddElement(TCharElement::CreateAll(QStringLiteral("Znak"), QChar(u'č')));
    root->AddElement(new TElement);
    const QString path = WorkFolder() + QStringLiteral("/seed.kru");
    // The older writer (the tpf0 seeds) runs after ResetID on the root; the current writer (the
    // kru0 seeds) runs without it.
    if (oldForm) {
        root->ResetID();
        Owned<TSaver> saver(TSaver::CreateAll(path));
        saver->SetInput(root.get());
        saver->DoIt();
    } else {
        Owned<TSave> saver(TSave::CreateAll(path));
        saver->SetInput(root.get());
        saver->DoIt();
    }
    // Both forms write to the same path, which ReadAndRemove clears again.
    return ReadAndRemove(path);
}

// A tree of geometry elements: coordinates, a rectangle and rectangle
// entities with a reference point, drawing attributes, a text and a path.
QByteArray SavedGeometry(bool oldForm)
{
    Owned<TRectEntity> root(new TRectEntity);
    root->SetName(QStringLiteral("Mapa"));
    // The root rectangle has fractional and negative corners, so the written floats are not whole
    // numbers.
    root->SetByDoubleRect({0.5, -2, 10.25, 3});
    root->SetRefPosition(9);
    auto* c3 = new T3DCoordinate;
    c3->SetX(1.25);
    c3->SetY(-3);
    c3->SetZ(7.5);
    // FCS is set directly on the field, alongside the three coordinates set through setters.
    c3->FCS = 2;
    // The coordinate goes in through AddAndUpdateRect, while the other children use AddElement.
    root->AddAndUpdateRect(c3);
    root->AddElement(TRectangle::CreateDoubleRect({1, 2, 3, 4}));
    auto* draw = new TDrawRectangle;
    // The draw rectangle is given its extent through its inner rectangle, with non-default pen and
    // brush styles set on the fields.
    draw->GetRect()->UpdateByXY(3, 4);
    draw->FPenStyle = psDash;
    draw->FBrushStyle = bsCross;
    root->AddElement(draw);
    auto* text = new TText;
    text->SetByDoubleRect({0, 0, 8, 2});
    text->SetRefPosition(5);
    text->FText = QStringLiteral("Lesní úsek");
    text->FOrientation = 45;
    text->FFontStyle = 3;
    root->AddElement(text);
    // A path element with a time value and its flag set, next to a plain selected element.
    auto* path = new TPathRectInfoElement;
    path->FPath = QStringLiteral("mapy/1.kru");
    path->FaTime = 44260.5;
    path->FA = true;
    root->AddElement(path);
    root->AddElement(new TSelectedElement);
    const QString file = WorkFolder() + QStringLiteral("/seed.kru");
    if (oldForm) {
        root->ResetID();
        Owned<TSaver> saver(TSaver::CreateAll(file));
        saver->SetInput(root.get());
        saver->DoIt();
    } else {
        Owned<TSave> saver(TSave::CreateAll(file));
        saver->SetInput(root.get());
        saver->DoIt();
    }
    return ReadAndRemove(file);
}

// Areas with holes (nested under their holes property in the current form),
// a line-bounded area and a multi-line with their origin bits, a page and a
// projection onto it (their raw blocks in the older form).
QByteArray SavedAreasAndPages(bool oldForm)
{
    // Each helper adds the points in order and then calls ResetAndUpdate once the shape is
    // complete.
    auto polyline = [](std::initializer_list<std::pair<double, double>> points) {
        auto* line = new TPolyLineElement;
        for (const auto& [x, y] : points)
            line->AddXY(x, y);
        line->ResetAndUpdate();
        return line;
    };
    auto area = [](std::initializer_list<std::pair<double, double>> points) {
        auto* a = new TAreaElement;
        for (const auto& [x, y] : points)
            a->AddXY(x, y);
        a->ResetAndUpdate();
        return a;
    };
    Owned<TOwnerEntity> root(new TOwnerEntity);
    root->SetName(QStringLiteral("Mapa"));
    // A 10 by 10 square with two holes, a triangle and a small square, plus a fixed area and a
    // UID.
    TAreaElement* plot = area({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    plot->AddHole(area({{1, 1}, {2, 1}, {2, 2}}));
    plot->AddHole(area({{5, 5}, {8, 5}, {8, 8}, {5, 8}}));
    plot->FFixedArea = 95.5;
    plot->FUID = QStringLiteral("P-1");
    root->AddElement(plot);
    auto* bounded = new TPolyLineAreaElement;
    // The two polylines of each shape are added with opposite flags, so both values are written.
    bounded->AddPolyLine(polyline({{0, 0}, {4, 0}, {4, 4}}), true);
    bounded->AddPolyLine(polyline({{0, 0}, {0, 4}, {4, 4}}), false);
    root->AddElement(bounded);
    auto* multi = new TMultiPolyLineElement;
    multi->AddPolyLine(polyline({{0, 0}, {1, 0}}), true);
    multi->AddPolyLine(polyline({{3, 3}, {1, 0}}), false);
    root->AddElement(multi);
    auto* page = new T_Page;
    // A 1000 by 800 page with an inner clip region, a resolution and a colour; the projection is
    // tied to this page and given an angle.
    page->SetRect(0, 0, 1000, 800);
    page->SetClipRegion({100, 100, 900, 700});
    page->SetResolution(4000, 4000);
    page->SetColor(0xFFFFFF);
    root->AddElement(page);
    auto* projection = new TPageProjection;
    projection->ChangeProjection({1000, 2000}, 5000, page);
    projection->SetAngle(0.5);
    root->AddElement(projection);
    const QString file = WorkFolder() + QStringLiteral("/seed.kru");
    if (oldForm) {
        root->ResetID();
        Owned<TSaver> saver(TSaver::CreateAll(file));
        saver->SetInput(root.get());
        saver->DoIt();
    } else {
        Owned<TSave> saver(TSave::CreateAll(file));
        saver->SetInput(root.get());
        saver->DoIt();
    }
    return ReadAndRemove(file);
}

std::vector<Seed> ObjectFileSeeds()
{
    // Seed names pair the source with the form: kru0 for the current writer, tpf0 for the older
    // one.
    std::vector<Seed> seeds{{QStringLiteral("saved-kru0"), SavedTree(false)},
                            {QStringLiteral("saved-tpf0"), SavedTree(true)}};
    {
        // An unknown class holding a reference and a float, around a known one.
        ValueStreamBytes b;
        // The closing list of the unknown element names 0, the number the integer element was
        // written under, so the reader must resolve a child record that comes before its owner.
        b.KruHeader();
        b.ClassRecord("TNeznama", 0, {{"Name", 10}, {"Odkaz", 7}, {"Plocha", 4}});
        b.ClassRecord("TIntegerElement", 1, {{"Name", 10}, {"Value", 1}});
        b.Element(1, 0).Int(0).Str("Pocet").Int(1).Int(-3).EndElement();
        b.Element(0, 1).Int(0).Str("Obal").Int(1).Int(0).Int(2).Double(2.5).EndElement({0});
        b.End();
        seeds.push_back({QStringLiteral("unknown-class"), b.Bytes()});
    }
    {
        // Names and values use Str, WStr, LStr and Utf8 in turn, so each string writer of the
        // stream appears once.
        ValueStreamBytes b;  // texts of every tag, a float, a nested list
        b.KruHeader();
        b.ClassRecord("TOwnerElement", 0, {{"Name", 10}});
        b.Element(0, 0).Int(0).WStr(QStringLiteral("č")).EndElement();
        b.ClassRecord("TStringElement", 1, {{"Name", 10}, {"Value", 10}});
        b.Element(1, 1).Int(0).LStr(QStringLiteral("R")).Int(1).Utf8(QStringLiteral("čí")).EndElement();
        b.ClassRecord("TFloatElement", 2, {{"Name", 10}, {"Value", 4}});
        b.Element(2, 2).Int(0).Str("F").Int(1).Double(1.5).EndElement();
        b.ClassRecord("TOwnerEntity", 3, {{"Name", 10}});
        // The outer TOwnerEntity closes by listing the three earlier records 0, 1 and 2, with the
        // extra flag set.
        b.Element(3, 3).Int(0).Str("Venku").EndElement({0, 1, 2}, true);
        b.End();
        seeds.push_back({QStringLiteral("tags"), b.Bytes()});
    }
    {
        ValueStreamBytes b;  // the older form with a named element and an owner
        // The older form starts with the raw "TPF0" marker and a list. Element 2 lists elements 0
        // and 1 before its own name.
        b.Raw("TPF0").List();
        b.Str("TNameElement").Int(0).Str("A");
        b.Str("TElement").Int(1);
        b.Str("TOwnerEntity").Int(2).List().Int(0).Int(1).End().Str("Koren");
        b.End();
        seeds.push_back({QStringLiteral("old-form"), b.Bytes()});
    }
    seeds.push_back({QStringLiteral("geometry-kru0"), SavedGeometry(false)});
    seeds.push_back({QStringLiteral("geometry-tpf0"), SavedGeometry(true)});
    {
        // The older form of geometry laid out by hand: coordinates with their
        // raw bytes, a rectangle and a text holding them.
        ValueStreamBytes b;
        b.Raw("TPF0").List();
        // The coordinates carry RawDouble values, while the rectangle and the text use Extended
        // values.
        b.Str("T2DCoordinate").Int(0).Int(5).RawDouble(1.5).RawDouble(-2.25);
        b.Str("T3DCoordinate").Int(1).Int(0).RawDouble(3).RawDouble(4).Extended(12.5);
        b.Str("TRectangle").Int(2).Extended(0).Extended(1).Extended(2).Extended(3);
        // The text's list names the two coordinates and the rectangle, 0, 1 and 2, before its
        // name, four Extended values, the UTF-8 text and two more Extended values.
        b.Str("TText").Int(3).List().Int(0).Int(1).Int(2).End().Str("Popis");
        b.Extended(-20).Extended(10).Extended(0).Extended(15);
        b.Utf8(QStringLiteral("Lesní")).Extended(90).Extended(5);
        b.End();
        seeds.push_back({QStringLiteral("geometry-by-hand"), b.Bytes()});
    }
    seeds.push_back({QStringLiteral("areas-pages-kru0"), SavedAreasAndPages(false)});
    seeds.push_back({QStringLiteral("areas-pages-tpf0"), SavedAreasAndPages(true)});
    {
        // A decision set as the forest unit keeps it ("Rozhodnu.KRU").
        ValueStreamBytes b;
        b.KruHeader();
        // One decision row with compartment 7, sub-compartment "a" and two type fields, wrapped in
        // the container class that lists it.
        b.ClassRecord("TRadekRozhodnuti", 0, {{"Name", 10}, {"ODD", 1}, {"DIL", 10}, {"DruhRozh", 10}, {"TypRozh", 1}});
        b.Element(0, 0).Int(0).Str("R_ROZHOD 1").Int(1).Int(7).Int(2).Str("a").Int(3).Str("S").Int(4).Int(4).EndElement();
        b.ClassRecord("TRadekRozhodnutiMN", 1, {{"Name", 10}});
        b.Element(1, 1).Int(0).Str("Rozhodnuti").EndElement({0}, true);
        b.End();
        seeds.push_back({QStringLiteral("decisions"), b.Bytes()});
    }
    {
        // A map-block set of stand groups ("OddSkBlMapTP.KRU").
        ValueStreamBytes b;
        b.KruHeader();
        b.ClassRecord("TOddDilPorSkABlokMapy", 0,
                      {{"Name", 10}, {"SOdd", 1}, {"SDil", 10}, {"SPor", 10}, {"SPsk", 10}, {"SDirTopolu", 10}});
        // The first row fills stand, group and sub-compartment with "*" and a backslash-separated
        // folder text; the second uses concrete codes and a short folder name.
        b.Element(0, 0).Int(0).Str("OddSkBlMap 0012***").Int(1).Int(12).Int(2).Str("*").Int(3).Str("*");
        b.Int(4).Str("*").Int(5).Utf8(QStringLiteral("C:\\MAPY\\B1")).EndElement();
        b.Element(0, 1).Int(0).Str("OddSkBlMap 0013a-1").Int(1).Int(13).Int(2).Str("a").Int(3).Str("-");
        b.Int(4).Str("1").Int(5).Str("B2").EndElement();
        b.ClassRecord("TOddDilPorSkABlokMapyMN", 1, {{"Name", 10}});
        b.Element(1, 2).Int(0).Str("OddDilPorSkABlokMapy").EndElement({0, 1}, true);
        b.End();
        seeds.push_back({QStringLiteral("map-blocks"), b.Bytes()});
    }
    return seeds;
}

// ---- Paradox and dBASE tables ----

std::vector<Seed> ParadoxSeeds()
{
    using lhp::test::ParadoxFixture;
    std::vector<Seed> seeds;
    // Every Paradox seed reuses this one path; each add writes the table and reads and deletes it
    // before the next one.
    const QString path = WorkFolder() + QStringLiteral("/SEED.DB");
    auto add = [&](const char* name, const char* fields, int keyFields, int codepage, const char* password,
                   std::vector<QVariantList> rows) {
        ParadoxFixture table;
        table.fields = QString::fromLatin1(fields);
        table.keyFields = keyFields;
        table.codepage = codepage;
        table.password = QString::fromLatin1(password);
        table.rows = std::move(rows);
        lhp::test::WriteParadoxFixture(path, table);
        seeds.push_back({QString::fromLatin1(name), ReadAndRemove(path)});
    };
    // The keyed table puts a null PLOCHA in the second row and a negative value in KOD.
    add("keyed", "ID:N, ODD:A4, PLOCHA:N, KOD:S, POCET:I, DATUM:D", 1, 1250, "",
        {{1.0, "1a", 12.5, 3, 100, QDate(2020, 1, 31)}, {2.0, "2b", QVariant(), -1, 0, QDate(1999, 12, 31)}});
    // The other tables cover a further set of field kinds, the 852 code page, a password and a
    // table with no rows.
    add("kinds", "N:A20, L:L, C:$, A:+", 0, 1250, "",
        {{QStringLiteral("Žluťoučký"), true, 2.5, 1}, {"", false, QVariant(), 2}});
    add("cp852", "T:A8", 0, 852, "", {{QStringLiteral("čšř")}});
    add("encrypted", "T:A8", 0, 1250, "heslo", {{"x"}});
    add("empty", "ID:I", 1, 1250, "", {});
    return seeds;
}

std::vector<Seed> DbaseSeeds()
{
    using lhp::test::DbfFixture;
    std::vector<Seed> seeds;
    // The writer names the file in lower case.
    const QString path = WorkFolder() + QStringLiteral("/seed.dbf");
    auto add = [&](const char* name, const DbfFixture& table) {
        lhp::test::WriteDbfFixture(path, table);
        seeds.push_back({QString::fromLatin1(name), ReadAndRemove(path)});
    };
    // The third row leaves its last four fields null, and the leading spaces in POROST are kept as
    // given.
    add("kinds", DbfFixture{QStringLiteral("ODDELENI:N5, POROST:C3, SKUPINA:C20, PLOCHA:N8.2, DATUM:D, PLATI:L"),
                            {{5, " 1a", "Žluťoučký/2", 12.25, QDate(2020, 1, 31), true},
                             {6, "2", "smazaný", 1.0, QDate(2020, 2, 1), false},
                             {7, "  3", QVariant(), QVariant(), QVariant(), QVariant()}},
                            {1}});
    // The same single-field table carries an extra fourth member that the writer receives as
    // given.
    add("cp852", DbfFixture{QStringLiteral("T:C10"), {{"abc"}}, {}, QStringLiteral("LDID/100")});
    // Block tables of a map block, with and without the sub-compartment.
    add("block", DbfFixture{QStringLiteral("ODDELENI:N5, DILEC:C3, POROST:C3, SKUPINA:C20"),
                            {{12, "a", "1", "1/2"}, {13, "b", " 2", "1 a"}}});
    // The block table is written once with DILEC and once without it.
    add("block-without-dilec", DbfFixture{QStringLiteral("ODDELENI:N5, POROST:C3, SKUPINA:C20"), {{7, "c", "1"}}});
    return seeds;
}

// ---- texts ----

std::vector<Seed> IniSeeds()
{
    // A key with spaces around "=" and a quoted value, a comment line, a decimal comma and a
    // "$"-prefixed number.
    return {
        {QStringLiteral("utf8"), Lines({"[Cesty]", "Data=C:\\LHP\\DATA", "Jmeno = \"Žluťoučký kůň\"", "", "; poznámka",
                                        "[Cisla]", "Pocet=12", "Podil=2,5", "Plati=1", "Hex=$1F"})},
        {QStringLiteral("cp1250"), Encode(QStringLiteral("[Sekce]\r\nKlíč=Hodnota č. 1\r\n[Prázdná]\r\n"),
                                          Codepage::Windows1250)},
        {QStringLiteral("bom-lf"), QByteArray("\xEF\xBB\xBF[a]\nb=c\n[A]\nB=d\nbez rovnitka\n=\n[]\n")},
        {QStringLiteral("utf16"), EncodeTextFile(QStringLiteral("[S]\r\nK=V\r\n"), Codepage::Utf16LE, true)},
        // Print options and export items of the management-set folder.
        {QStringLiteral("phs"), Lines({"[Hosp_Kniha]", "Cislovat_od_strany= 1 2a", "Jednostr_jako_leve=NE",
                                       "Oboustranne=ANO", "Jednostr_jako_prave=TRUE", "Tisk_Nasobnost_Zasahu=AN0",
                                       "Jazyk=nemecky", "[PolozkyStandardu_ExportDoStandardu]", "ODD=ANO",
                                       "index:1=ODD"})},
    };
}

// ---- exchange-standard files ----

std::vector<Seed> ExchangeSeeds()
{
    using lhp::fixtures::ExchangeFile;
    ExchangeFile pp;
    pp.pole = {"ODD", "DIL", "POR", "PSK", "POZN"};
    // The first POZN value contains a CR LF, and the third row leaves POR and PSK empty.
    pp.radky = {{"1", "a", "1", "1a", "první\r\nřádek"}, {"12", "b", "2", "2b", ""}, {"12", "c", "", "", "x"}};
    ExchangeFile bezKonce = pp;
    // The copy drops the final line end, adds a trailing separator and declares 5 rows while
    // holding 3.
    bezKonce.posledniBezKonceRadku = true;
    bezKonce.oddelovacNaKonci = true;
    bezKonce.pocetRadku = QStringLiteral("5");
    ExchangeFile ciselnik;
    ciselnik.nazev = QStringLiteral("Katastry");
    ciselnik.pole = {"KU_KOD", "KU_NAZ"};
    // The second code-list row carries three values for two fields.
    ciselnik.radky = {{"600001", "Žďár"}, {"600002", "Čeřovka", "navíc"}};
    return {
        {QStringLiteral("data"), lhp::fixtures::ExchangeDataFile(pp)},
        {QStringLiteral("data-open-end"), lhp::fixtures::ExchangeDataFile(bezKonce)},
        {QStringLiteral("code-list"), lhp::fixtures::ExchangeCodeListFile(ciselnik)},
    };
}

// Exchange sets as one input: PP.FST, BZL.FST and JP.FST joined by four
// 0x00 bytes.
std::vector<Seed> ExchangeSetSeeds()
{
    using lhp::fixtures::ExchangeDataLines;
    const auto sada = [](const QStringList& pp, const QStringList& bzl, const QStringList& jp) {
        // The four zero bytes separate the three files within one input.
        const QByteArray oddelovac(4, '\0');
        return lhp::fixtures::ExchangeSetDataFile({pp, std::nullopt}) + oddelovac
               + lhp::fixtures::ExchangeSetDataFile({bzl, std::nullopt}) + oddelovac
               + lhp::fixtures::ExchangeSetDataFile({jp, std::nullopt});
    };
    const QString pp = QStringLiteral("LHC_KOD;ODD;DIL;POR;PSK;ETAZ;DR_ZKR;ZAST;ZAL_DR;ZAL_P;KATEGORIE;POSKOZ_R");
    return {
        {QStringLiteral("merged"),
         sada({pp, "1;1;a;1;1;1;SM;60;SM|BK;0.5|1.0;10|21;3", "1;1;a;1;1;1;BK;40;;;;", "1;2;a;1;2;1;;;;;;"},
              {"ODD;DIL;POR;BZL;BZL_P", "2;a;1;3;0.5", "3;b;1;3;0.25"}, {"ODD;DIL;POR;JP;JP_P", "3;;;5;1"})},
        {QStringLiteral("two-runs"),
         sada({"ODD;DIL;POR;PSK", "7;a;1;1", "42;a;1;1", "7;a;1;2", "1000;a;1;1"}, {"ODD;BZL", "100;1"},
              {"ODD;JP", "101;2"})},
    };
}

std::vector<Seed> CatalogueItemSeeds()
{
    // The files the catalogue's tests write and read: an item with three
    // raster folders, one without a raster list, hand-written ones.
    const QByteArray tri =
        "[LHC_pomocnych_Souboru]\r\nAdresarSpolecnychPomDat=/pom/1_1.pom\r\nLHC_KOD=1\r\nLHC_NAZ=Alfa\r\n"
        "LHP_OD=2020\r\nLHP_DO=2029\r\nAdresarObecnychDat=/data/alfa\r\nAdresarMapy=/mapy\r\nAdresarRastru=\r\n"
        "NasobneRastry=ANO\r\nAdresarRastru0=/rastry/0\r\nBarvaRastru0=FF0000\r\nVrstvaRastru0=vrstva 0\r\n"
        "AdresarRastru1=/rastry/1\r\nBarvaRastru1=$00FF00\r\nVrstvaRastru1=vrstva 1\r\nAdresarRastru2=/rastry/2\r\n"
        "BarvaRastru2=\r\nVrstvaRastru2=vrstva 2\r\nAdresarRastru3=\r\nAdresarVrstevnic=\r\nTypDatLHP_St=Dir98\r\n"
        "TypMapyLHP_St=Kruvo\r\nLHC_KOD_ID=5\r\nZobrazovatRastry=NE\r\nZobrazovatRastryNahore=NE\r\n"
        "ZobrazovatVrstevnice=NE\r\nNacitatMapuCelLHC=NE\r\nNacitatVrstevnice=NE\r\nSouvisleZobrazeni=ANO\r\n"
        "VirtualScale=10000\r\nLHC_KOD_P0110=77\r\nZavazna_vychova_do_40=netisknout\r\nRamcove_Smernice=podle dat\r\n"
        "AdresaNeniSoucastiJmena=podle dat\r\nBarva_tisku_v_sep_HK=\xc5\xa1" "ed\xc3\xa1\r\n"
        "Pracovat_s_majetky_osnovy=NE\r\nVest_Lesni_hospodarskou_Evidenci=NE\r\nZobrazovat_Odkornene=\r\n"
        "Viditelny=ANO\r\n";
    // The smaller items use LF line ends. The hand-written one has lower-case "ano", a non-numeric
    // LHC_KOD "12a3", and an empty raster 2 between set rasters 1 and 3.
    const QByteArray bezSeznamu =
        "[LHC_pomocnych_Souboru]\nLHC_KOD=1234\nNasobneRastry=NE\nAdresarRastru=/rastry\nViditelny=NE\n";
    const QByteArray rucni = "[LHC_pomocnych_Souboru]\nAdresarMapy=C:\\Mapy\nZobrazovatRastry=ano\nLHC_KOD=12a3\n"
                             "NasobneRastry=ano\nAdresarRastru0=C:\\R\\a\nBarvaRastru0=12\nAdresarRastru1=b\n"
                             "AdresarRastru2=\nAdresarRastru3=d\nBarva_tisku_v_sep_HK=modr\xc3\xa1\n";
    return {
        {QStringLiteral("three-rasters"), tri},
        {QStringLiteral("no-raster-list"), bezSeznamu},
        {QStringLiteral("hand-written"), rucni},
    };
}

std::vector<Seed> ExchangeCodeListSeeds()
{
    using lhp::fixtures::ExchangeFile;
    ExchangeFile hs;
    hs.nazev = QStringLiteral("Hospodářské soubory");
    hs.pole = {"CISLO_HS", "NAZEV_HS", "OBMYTI", "XYZ"};
    // OBMYTI holds a number in the first row and a word in the second.
    hs.radky = {{"01", QString::fromUtf8("¬ernř"), "100", "x"}, {"13", QChar(0x90) + QStringLiteral("VA"), "sto", "y"}};
    // The empty variant keeps the header and fields of hs but has no rows.
    ExchangeFile prazdny = hs;
    prazdny.radky.clear();
    ExchangeFile majitele;
    majitele.pole = {"MAJ_KOD", "MAJ_DRUH", "XYZ"};
    // The owner list is written as a data file, not as a code list.
    majitele.radky = {{"0815", "2", "a"}, {"0816", "3", "b"}};
    return {
        {QStringLiteral("code-list"), lhp::fixtures::ExchangeCodeListFile(hs)},
        {QStringLiteral("code-list-empty"), lhp::fixtures::ExchangeCodeListFile(prazdny)},
        {QStringLiteral("owners"), lhp::fixtures::ExchangeDataFile(majitele)},
    };
}

std::vector<Seed> PhsPomSeeds()
{
    lhp::test::PhsPom p;
    // The second file leaves its second field and some names empty. The three-part rows mix
    // colon-separated, space-separated and comma-separated values, one of them non-numeric.
    p.soubory = {{"12", "3", {"A1", "B2", ""}}, {"7", "", {"", "c", "D15"}}};
    p.zahlavi = {{"5B", "5B1"}, {"", "", "5B1A", "X"}};
    p.radky2 = {{"1", {"12", "", "44", "0", "7", ""}}, {"2", {"", "12"}}};
    p.radky3 = {{{"1", "10a:1", "BK"}}, {{"2", "10a:1 10a", "SM,bk"}, {"", "20", "DB"}}, {{"3", "40:abc,,50", "X"}}};
    lhp::test::PhsPom jeden;
    jeden.soubory = {{"1", "1", {"A1"}}};
    jeden.zahlavi = {{"1A"}};
    jeden.radky2 = {{"1", {"1"}}};
    jeden.radky3 = {{{"1", "10", "SM"}}};
    return {
        {QStringLiteral("report"), lhp::test::PhsPomSoubor(p)},
        {QStringLiteral("report-small"), lhp::test::PhsPomSoubor(jeden)},
    };
}

std::vector<Seed> ConditionSeeds()
{
    // Besides ordinary expressions, the texts include integer overflow (-2147483648 DIV -1, ABS of
    // the same value), MOD by zero, float overflow, LN(0), an invalid pattern, a doubled quote,
    // property paths, a stray "?" and an empty text.
    const char* const texts[] = {
        "1 + 2 * 3 - 4 / 2",
        "(1 = 1) AND (2 < 3) OR NOT (4 >= 5)",
        "-2147483648 DIV -1",
        "7 MOD 0",
        "ROUND(2.5) + TRUNC(-2.7) + FRAC(-2.25) + SQR(3) + SQRT(9)",
        "EXP(709.7) + EXP(709.7)",
        "LN(0)",
        "TOINTEGER('$1F') + TOBYTE(300)",
        "TOSTRING(1.5) + 'a' + TOCHAR(TOBYTE(65))",
        "'Smrk' CONTAINSTEXT 'mr' AND 'Smrk' STARTSTEXT 'sm' AND 'Smrk' ENDSTEXT 'RK'",
        "'ab12' MATCH '[0-9]+'",
        "'a' MATCH '('",
        "CISLO = 12 AND PLOCHA > 2.5 AND NAZEV = 'Smrk'",
        "RODIC.NAZEV = 'rodič'",
        "CISLO.NAZEV",
        "ODKAZTEXT.CISLO",
        "CLASS(TOwnerEntity) AND ANCESTOR(TElement)",
        "EXISTSPROP(plocha)",
        "RODIC IS 'TElement'",
        "NIL = NIL",
        "'it''s' = 'it''s'",
        "ABS(-2147483648)",
        "TOFLOAT('2,5') * 1e300 * 1e300",
        "((((((1))))))",
        "a AND (b = 1) OR ?",
        "",
    };
    std::vector<Seed> seeds;
    int i = 0;
    for (const char* t : texts)
        seeds.push_back({QStringLiteral("cond-%1").arg(i++), QByteArray(t)});
    return seeds;
}

// The bytes before the first "\n" are passed as given, and the rest is the text. The numbers seed
// includes "-.5", "3..1" and 2147483648; moves ends in 300 'x'.
std::vector<Seed> LineScannerSeeds()
{
    // The reader steps before the first line end, the line after it.
    return {
        {QStringLiteral("numbers"), QByteArray("\x05\x05\x06\x07\x08\x09\n12 7 -3 1.25 -.5 3..1 2147483648")},
        {QStringLiteral("words"), QByteArray("\x01\x02\x03\x0a\x0b\x0c\x0d\x0e\x0f\nx = 'it''s' \"q\" konec;dalsi")},
        {QStringLiteral("coded"), QByteArray("\x10\x10\x11\x12\n???@~~~~?? True nepravda")},
        {QStringLiteral("moves"), QByteArray("\x13\xff\x14\x03\x15\x04\x16\x17\n") + QByteArray(300, 'x')},
    };
}

std::vector<Seed> StemVolumeSeeds()
{
    // Sections split by form feeds: the species map, the form heights with
    // the table list, then tables as a file name line and the file's lines.
    QByteArray sm = "HT_SM.txt\r\n" + Lines({"\t10\t12\t14", "20\t30\t36\t42", "24\t43\t52\t60", "28\t59\t70\t82"});
    QByteArray jd = "HT_JD_41.txt\r\n" + Lines({"\t10\t12", "20\t100\t", "24\t\t130"});
    return {
        {QStringLiteral("spruce-fir"),
         QByteArray("\xEF\xBB\xBF") + Lines({"SM=SM", "JD=JD", "XX=NENI"}) + "\f"
             + Lines({"VV\t10\t12\t14", "SM\t\t600\t700", "JD_41\t500\t600\t700"}) + "\f" + sm + "\f" + jd},
        {QStringLiteral("one-row"), Lines({"SM=SM"}) + "\f" + Lines({"VV\t10", "SM\t500"}) + "\f"
                                        + "HT_SM.txt\r\n" + Lines({"\t10", "20\t30"})},
    };
}

std::vector<Seed> PropertyTextSeeds()
{
    // Lines of texts handed to the properties in turn, once for each window
    // of classes (the first byte picks it), so that the replay reaches every
    // class: plain values, names, small whole numbers, out-of-range numbers
    // and the handle of a freed instance. The handles of live instances are
    // left to the fuzzer: the forest elements' walks down the tree do not
    // yet end where class-typed references join elements in a loop.
    std::vector<Seed> seeds;
    // Classes are taken in windows of 8, one window per value of the first byte, capped at 256
    // windows. With 20 classes, w runs 0, 1 and 2, giving 9 seeds plus "long".
    const size_t classes = lhp::SweepableClassCount();
    for (size_t w = 0; w * 8 < classes && w < 256; ++w) {
        // The window number is the single leading byte; the texts follow one per line.
        const QByteArray first(1, static_cast<char>(w));
        seeds.push_back({QStringLiteral("plain-%1").arg(w), first + "0\n-1\n2,5\nTrue\nAbc\n\n$7FFFFFFF\n"});
        seeds.push_back({QStringLiteral("names-%1").arg(w), first + "Koren\nx\n31.12.2020\ndpLes\n[a,b]\n"});
        seeds.push_back({QStringLiteral("handles-%1").arg(w), first + "1\n9\n7e79\n#gone\n"});
    }
    // A 300-byte run with no line break.
    seeds.push_back({QStringLiteral("long"), QByteArray(300, 'z')});
    return seeds;
}

std::vector<Seed> ScriptFileSeeds()
{
    // Scripts of the interpreter's tests: declarations, assignments, the
    // block words, functions, paths and verbs, comments, and one in
    // Windows-1250.
    const auto script = [](const char* text) { return QByteArray(text).replace('\n', "\r\n"); };
    return {
        {QStringLiteral("declarations"), script("X : INTEGER\nX = {2 + 3}\nX\nS : STRING\nS = \"  a \"\nS = '  a '\n")},
        {QStringLiteral("flow"),
         script("N : INTEGER\nM : INTEGER\nFOR P IN WORLD.Pokus\nN = {N + 1}\nIF N = 2 THEN\nBREAK\nEND\nEND\n"
                "REPEAT\nN = {N + 1}\nIF N < 3 THEN\nCONTINUE\nEND\nUNTIL N = 3\nWHILE N < 4\nN = {N + 1}\nEND\n"
                "FOR O OUT WORLD.Dvojice1.Spolecny\nM = {M + 1}\nEND\nIF(1 = 1) THEN\nEND;\n")},
        {QStringLiteral("functions"),
         script("FUNCTION F(A: INTEGER; B: STRING)\nA\nEND\nF({1}, 'a')\nF(1, 'a')\n"
                "CommandLine(FileName: 'skript.txt')\n")},
        {QStringLiteral("paths"),
         script("V : TElement\nV = WORLD.FINDELEMENTBYNAME(A)\nV.Name\nELEMENT.Kod|Nazev\n$Count\n"
                "CREATE(StringElement, S1)\nCREATE(Xyz)\nACTIVEELEMENT = V\nV.FREE()\nName\n")},
        {QStringLiteral("comments"), script("X = 1 // note\n* start\nY = 2\n* end\nIF AUTHENTIC = 1 THEN\nEND\n")},
        {QStringLiteral("cp1250"), QByteArray("S : STRING\r\nS = '\x8e\x9a\xe1'\r\n")},
    };
}

// The tables of the small older-layout store, each behind the byte that
// picks it.
std::vector<Seed> Rid97Seeds()
{
    std::vector<Seed> seeds;
    const Rid97Vzor& v = Rid97();
    // Each seed is named after its table file and starts with that table's index in catalogue
    // order.
    for (size_t i = 0; i < v.tabulky.size(); ++i)
        seeds.push_back({v.tabulky[i].first, QByteArray(1, static_cast<char>(i)) + v.tabulky[i].second});
    return seeds;
}

std::vector<Seed> Lhp160Seeds()
{
    // Records of two compartments: owners, stand groups, a storey without
    // age, afforestation and damage; with and without a description file.
    using lhp::test::Lhp160Record;
    const auto vet = [](std::initializer_list<std::pair<const char*, const char*>> pole) {
        // vet starts from this base record and overrides only the keys given: vet({{"D8", "b"}})
        // changes D8 from "a" to "b" and keeps the rest.
        Lhp160Record r = {{"D2", "1"}, {"D3", "23"}, {"D4", "45"}, {"D5", "6"},   {"D7", " 12"}, {"D8", "a"},
                          {"D10", "105"}, {"D16", " 1 "}, {"D17", "0040"}, {"D18", "050"}, {"D23", "SM "},
                          {"D32", "00150"}, {"D46", "3"}, {"D42", "0010"}};
        for (const auto& [k, v] : pole)
            r[QString::fromLatin1(k)] = QString::fromUtf8(v);
        return r;
    };
    QByteArray sada;
    // Six records, each followed by CR LF. The fifth repeats the base record's D8 "a" explicitly.
    for (const Lhp160Record& r : {vet({}), vet({{"D16", "01 "}, {"D33", "05"}, {"D34", "02"}}),
                                  vet({{"D10", "200"}, {"D16", " 2 "}}), vet({{"D8", "b"}, {"D18", "000"},
                                  {"D48", "01"}, {"D49", "1"}, {"D50", "0100"}, {"D51", "07"}}),
                                  vet({{"D8", "a"}}), vet({{"D7", " 13"}, {"D17", "0000"}})})
        sada += lhp::test::Lhp160Line(r) + "\r\n";
    const QString path = WorkFolder() + QStringLiteral("/seed.tlh");
    // The description file has two entries, the second with a third text; it is written, then read
    // and deleted.
    lhp::test::WriteLhp160Description(path, {{QString(), QStringLiteral("Popis 12a")},
                                             {QString(), QStringLiteral("Popis 12b"), QStringLiteral("Žluť")}});
    const QByteArray popis = ReadAndRemove(path);
    // The set and the description are joined by one zero byte. The last seed starts with a 16-byte
    // fragment of the set as its own line and keeps only the first 400 bytes of the description.
    return {
        {QStringLiteral("set"), sada},
        {QStringLiteral("set-and-description"), sada + '\0' + popis},
        {QStringLiteral("short-line-and-description"), sada.left(16) + "\r\n" + sada + '\0' + popis.left(400)},
    };
}

// ---- files opened in the text window ----

std::vector<Seed> TextWindowSeeds()
{
    // The RTF lines contain braces and a backslash, which RTF must escape, alongside accented
    // letters.
    lhp::office::RtfDocument rtf;
    rtf.AddLine(QStringLiteral("Žluťoučký kůň"));
    rtf.AddLine(QStringLiteral("{závorky} a \\ lomítko"));
    // The other text-window seeds are raw bytes in the code pages their names give.
    return {
        {QStringLiteral("ascii"), QByteArray("plain text\r\nsecond line\r\n")},
        {QStringLiteral("cp1250"), Encode(QStringLiteral("Šťastný kůň\r\n"), Codepage::Windows1250)},
        {QStringLiteral("cp852"), QByteArray("\x82\xE2 \x90\x82 \xA0\r\n")},
        {QStringLiteral("kamenicky"), QByteArray("\x8B\xA0\x80")},
        {QStringLiteral("undefined-1250"), QByteArray("\x81\x83\x88\x90\x98")},
        {QStringLiteral("rtf"), rtf.ToRtf()},
    };
}

const std::map<QString, std::function<std::vector<Seed>()>>& Builders()
{
    // Each builder runs only when its target is asked for and writes its files anew on each call.
    // A std::map keeps the targets sorted by name.
    static const std::map<QString, std::function<std::vector<Seed>()>> builders{
        {QStringLiteral("object_file"), ObjectFileSeeds},
        {QStringLiteral("paradox_table"), ParadoxSeeds},
        {QStringLiteral("dbase_table"), DbaseSeeds},
        {QStringLiteral("ini_file"), IniSeeds},
        {QStringLiteral("condition"), ConditionSeeds},
        {QStringLiteral("line_scanner"), LineScannerSeeds},
        {QStringLiteral("stem_volume"), StemVolumeSeeds},
        {QStringLiteral("property_text"), PropertyTextSeeds},
        {QStringLiteral("script_file"), ScriptFileSeeds},
        {QStringLiteral("exchange_file"), ExchangeSeeds},
        {QStringLiteral("rid97_unit"), Rid97Seeds},
        {QStringLiteral("lhp160_set"), Lhp160Seeds},
        {QStringLiteral("text_window_file"), TextWindowSeeds},
        {QStringLiteral("phs_pom"), PhsPomSeeds},
        {QStringLiteral("exchange_codelist"), ExchangeCodeListSeeds},
        {QStringLiteral("exchange_set"), ExchangeSetSeeds},
        {QStringLiteral("catalogue_item"), CatalogueItemSeeds},
    };
    return builders;
}

}  // namespace

std::vector<Seed> SeedsFor(const QString& target)
{
    const auto it = Builders().find(target);
    // An unknown target gives an empty list, which the replay driver and the seed tool both report
    // and treat as an error.
    return it == Builders().end() ? std::vector<Seed>{} : it->second();
}

const std::vector<QString>& TargetNames()
{
    // Built once, in the map's sorted order.
    static const std::vector<QString> names = [] {
        std::vector<QString> n;
        for (const auto& [name, build] : Builders())
            n.push_back(name);
        return n;
    }();
    return names;
}

}  // namespace lhp::fuzz
