// The species rows of table 3 (their group codes and their names in Czech
// and German) and the German species abbreviations, as data.
#pragma once

namespace lhp::seznamy_drevin {

// A species-group code of table 3 in row order; `jenSouse` rows exist only
// when dry trees are kept apart.
struct SkupinaDrevin {
    const char16_t* kod;
    bool jenSouse;
};

inline constexpr SkupinaDrevin kSkupinyDrevin[] = {
    {u"SM", false},  {u"JD", false},  {u"BO", false},  {u"MD", false},  {u"KOS", false}, {u"DG", false},
    {u"JDO", false}, {u"SMX", false}, {u"JX", false},  {u"SOJ", true},  {u"DB", false},  {u"CER", false},
    {u"BK", false},  {u"HB", false},  {u"JV", false},  {u"JS", false},  {u"JL", false},  {u"AK", false},
    {u"BR", false},  {u"OL", false},  {u"LP", false},  {u"TPX", false}, {u"TPS", false}, {u"VR", false},
    {u"LX", false},  {u"SOL", false}, {u"Celkem", false},
};

// A row name of table 3, position by position; the second-last row names
// the total row.
struct NazevRadku {
    const char16_t* cesky;
    const char16_t* nemecky;
    bool jenSouse;
};

inline constexpr NazevRadku kNazvyRadku[] = {
    {u"smrk", u"Fichte", false},
    {u"jedle", u"Tanne", false},
    {u"borovice", u"Kiefer", false},
    {u"modřín", u"Lärche", false},
    {u"kosodřev.", u"Bergkiefer", false},
    {u"douglaska", u"Douglasie", false},
    {u"jedle obr.", u"Gr. Künstentanne", false},
    {u"sm exoty", u"Fi Exotten", false},
    {u"ostat.jehl.", u"And. Nadelb.", false},
    {u"souše.jehl.", u"Dürr Nadelb.", true},
    {u"dub", u"Eiche", false},
    {u"dub cer", u"Zerreiche", false},
    {u"buk", u"Buche", false},
    {u"habr", u"Hainbuche", false},
    {u"javor", u"Ahorn", false},
    {u"jasan", u"Esche", false},
    {u"jilm", u"Ulme", false},
    {u"akát", u"Akazie", false},
    {u"bříza", u"Birke", false},
    {u"olše", u"Erle", false},
    {u"lípa", u"Linde", false},
    {u"top.nešl.", u"Pappel", false},
    {u"top.šl.", u"top.šl.", false},
    {u"vrby", u"Weide", false},
    {u"ostat.list.", u"And.Laubb.", false},
    {u"souše.list.", u"Dürr Laubb.", true},
    {u"Celkem", u"Gesamt", false},
    {u"Normální pl.", u"Normale Fläche", false},
};

// The German abbreviation of a Czech species abbreviation; species missing
// here keep their Czech abbreviation in the German list.
struct NemeckaZkratka {
    const char16_t* cesky;
    const char16_t* nemecky;
};

inline constexpr NemeckaZkratka kNemeckeZkratky[] = {
    {u"SM", u"FI"},   {u"JD", u"TA"},   {u"BO", u"KI"},   {u"MD", u"LÄ"},   {u"DB", u"EI"},
    {u"BK", u"BU"},   {u"JS", u"ES"},   {u"JV", u"SAH"},  {u"JL", u"UL"},   {u"LP", u"LI"},
    {u"OL", u"ER"},   {u"BL", u"SK"},   {u"BOX", u"UKI"}, {u"BR", u"BI"},   {u"DBC", u"REI"},
    {u"DG", u"DOU"},  {u"HB", u"HBU"},  {u"KL", u"BAH"},  {u"JIV", u"WEI"}, {u"JR", u"VB"},
    {u"KOS", u"BKI"}, {u"OS", u"PA"},   {u"SMO", u"OFI"}, {u"SMP", u"SFI"}, {u"SMX", u"UFI"},
    {u"TR", u"KIR"},
};

}  // namespace lhp::seznamy_drevin
