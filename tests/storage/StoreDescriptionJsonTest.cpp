// Store descriptions read from JSON: the tree with its tables and values,
// comments ignored, code lists, and the errors of a malformed text.
#include "tests/fixtures/store/StoreDescriptionJson.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

using namespace lhp::fixtures;

// One JSON text with every part filled, checked part by part.
TEST(StoreDescriptionJson, TreeValuesAndCodeLists)
{
    // The "//" keys at the top level, inside "lhc" and inside "objektyPhs" must vanish: the
    // equality on lhc and the count of two sets check that.
    const StoreDescription d = ReadStoreDescription(R"({
      "//": "a comment",
      "slozkaDat": "LHC", "phsIni": "[ObecneParametry]\r\n",
      "lhc": {"LHC_KOD": 5, "LHC_NAZ": "Celek", "//": "ignored"},
      "strom": [{"ODDELENI.DB": {"ODD": 1}, "deti": [
        {"DILEC.DB": {"DIL": "a"}, "deti": [{"POROST.DB": {"POR": "10", "X": 2.5, "Y": null}}]}]}],
      "radky": {"ID.DB": [{"Tabulka": "ODDELENI", "ID": 3}]},
      "ciselniky": [{"soubor": "CIS_LDU.DB", "tabulka": "CIS_LDU", "pole": "Kod:S, POPIS:A30", "klice": 1,
                     "radky": [[3101, "Úřad"]]}],
      "objektyPhs": {"//": "sets", "cisHsMN": [{"Name": "245", "OBMYTI": 110}], "HospSoubPhsMN": []}
    })");
    EXPECT_EQ(d.slozkaDat, "LHC");
    EXPECT_EQ(d.phsIni, std::optional<QString>("[ObecneParametry]\r\n"));
    // qmvIni is absent from the text, so it stays empty.
    EXPECT_FALSE(d.qmvIni);
    EXPECT_EQ(d.lhc, (QVariantMap{{"LHC_KOD", 5}, {"LHC_NAZ", "Celek"}}));
    // A JSON whole number must come out as Int, not Double.
    EXPECT_EQ(d.lhc.value("LHC_KOD").typeId(), QMetaType::Int);
    ASSERT_EQ(d.strom.size(), 1u);
    EXPECT_EQ(d.strom[0].tabulka, "ODDELENI.DB");
    // Follows the nested "deti" arrays down two levels to the POROST.DB row.
    const PlanRow& por = d.strom[0].deti.at(0).deti.at(0);
    EXPECT_EQ(por.tabulka, "POROST.DB");
    // The quoted "10" stays a string and is not turned into a number.
    EXPECT_EQ(por.hodnoty.value("POR"), QVariant("10"));
    EXPECT_EQ(por.hodnoty.value("X").typeId(), QMetaType::Double);
    // A JSON null keeps its key but holds an invalid QVariant.
    EXPECT_TRUE(por.hodnoty.contains("Y"));
    EXPECT_FALSE(por.hodnoty.value("Y").isValid());
    EXPECT_EQ(d.radky.at("ID.DB").size(), 1u);
    ASSERT_EQ(d.ciselniky.size(), 1u);
    EXPECT_EQ(d.ciselniky[0].obsah.keyFields, 1);
    // Non-ASCII text in the JSON must come through unchanged.
    EXPECT_EQ(d.ciselniky[0].obsah.rows.at(0), (QVariantList{3101, QString::fromUtf8("Úřad")}));
    ASSERT_EQ(d.objektyPhs.size(), 2u);
    // An empty array still yields an entry for its set.
    EXPECT_TRUE(d.objektyPhs.at("HospSoubPhsMN").empty());
    ASSERT_EQ(d.objektyPhs.at("cisHsMN").size(), 1u);
    EXPECT_EQ(d.objektyPhs.at("cisHsMN")[0], (QVariantMap{{"Name", "245"}, {"OBMYTI", 110}}));
}

TEST(StoreDescriptionJson, MalformedTextsAreRefused)
{
    // The texts are a top-level array, a truncated text, a tree node with no table key, a node
    // with two table keys, and a header value that is an array.
    for (const char* text : {"[1, 2]", "{\"lhc\": ", R"({"strom": [{"deti": []}]})",
                             R"({"strom": [{"ODDELENI.DB": {"ODD": 1}, "DILEC.DB": {}}]})",
                             R"({"lhc": {"LHC_KOD": [1]}})"}) {
        // Names the text when its check fails.
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadStoreDescription(text), Exception);
    }
}
