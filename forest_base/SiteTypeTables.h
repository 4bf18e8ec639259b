// Naming tables of the site classification: the target management sets
// with their names, and the ecological series of the site-type groups.
#pragma once

// One target management set: two-digit code and name.
struct radekTabulkaCilHS {
    // Two-digit code as text. The lookup compares the number made from it with the requested set
    // number.
    const char16_t* kCilHS;
    const char16_t* kNazevCilHS;
};

namespace lhp::sitetables {

// The ordinary sets come first. After them come the special-purpose sets, each coded one below its
// ordinary set (13 and 12, 19 and 18). All 52 codes differ, so the first match is the only match.
inline constexpr radekTabulkaCilHS kCiloveHS[] = {
    {u"00", u"cilový HS nevyplněn"},
    {u"01", u"mimořádně nepříznivá stanoviště"},
    {u"02", u"Vysokohorské lesy pod hranicí stromové vegetace"},
    {u"03", u"Lesy v klečovém vegetačním stupni"},
    {u"13", u"Přirozená borová stanoviště"},
    {u"19", u"Lužní stanoviště"},
    {u"21", u"Exponovaná stanoviště nižších poloh"},
    {u"23", u"Kyselá stanoviště nižších poloh"},
    {u"25", u"Živná stanoviště nižších poloh"},
    {u"27", u"Oglejená chudá stanoviště nižších a středních poloh"},
    {u"29", u"Olšová stanoviště na podmáčených půdách"},
    {u"31", u"Vysychavá a sušší acerozní a bazická stanoviště středních poloh"},
    {u"35", u"Živná bazická stanoviště středních poloh"},
    {u"39", u"Podmáčená chudá stanoviště"},
    {u"41", u"Exponovaná stanoviště středních poloh"},
    {u"43", u"Kyselá stanoviště středních poloh"},
    {u"45", u"Živná stanoviště středních poloh"},
    {u"47", u"Oglejená stanoviště středních poloh"},
    {u"51", u"Exponovaná stanoviště vyšších poloh"},
    {u"53", u"Kyselá stanoviště vyšších poloh"},
    {u"55", u"Živná stanoviště vyšších poloh"},
    {u"57", u"Oglejená stanoviště vyšších poloh"},
    {u"59", u"Podmáčená stanoviště vyšších a středních poloh"},
    {u"71", u"Exponovaná stanoviště horských poloh"},
    {u"73", u"Kyselá stanoviště horských poloh"},
    {u"75", u"Živná stanoviště horských poloh"},
    {u"77", u"Oglejená stanoviště horských poloh"},
    {u"79", u"Podmáčená stanoviště horských poloh"},
    {u"12", u"Přirozená borová stanoviště, les zvláštního určení"},
    {u"18", u"Lužní stanoviště, les zvláštního určení"},
    {u"20", u"Exponovaná stanoviště nižších poloh, les zvláštního určení"},
    {u"22", u"Kyselá stanoviště nižších poloh, les zvláštního určení"},
    {u"24", u"Živná stanoviště nižších poloh, les zvláštního určení"},
    {u"26", u"Oglejená chudá stanoviště nižších a středních poloh, les zvl. urč."},
    {u"28", u"Olšová stanoviště na podmáčených půdách, les zvláštního určení"},
    {u"30", u"Vysychavá a sušší acerozní a bazická stan. středních p., les zvl.urč."},
    {u"34", u"Živná bazická stanoviště středních poloh, les zvláštního určení"},
    {u"38", u"Podmáčená chudá stanoviště, les zvláštního určení"},
    {u"40", u"Exponovaná stanoviště středních poloh, les zvláštního určení"},
    {u"42", u"Kyselá stanoviště středních poloh, les zvláštního určení"},
    {u"44", u"Živná stanoviště středních poloh, les zvláštního určení"},
    {u"46", u"Oglejená stanoviště středních poloh, les zvláštního určení"},
    {u"50", u"Exponovaná stanoviště vyšších poloh, les zvláštního určení"},
    {u"52", u"Kyselá stanoviště vyšších poloh, les zvláštního určení"},
    {u"54", u"Živná stanoviště vyšších poloh, les zvláštního určení"},
    {u"56", u"Oglejená stanoviště vyšších poloh, les zvláštního určení"},
    {u"58", u"Podmáčená stanoviště vyšších a středních poloh, les zvláštního určení"},
    {u"70", u"Exponovaná stanoviště horských poloh, les zvláštního určení"},
    {u"72", u"Kyselá stanoviště horských poloh, les zvláštního určení"},
    {u"74", u"Živná stanoviště horských poloh, les zvláštního určení"},
    {u"76", u"Oglejená stanoviště horských poloh, les zvláštního určení"},
    {u"78", u"Podmáčená stanoviště horských poloh, les zvláštního určení"},
};
// Holds the number of target management sets at 52.
static_assert(sizeof(kCiloveHS) / sizeof(kCiloveHS[0]) == 52);

// The ecological series of the two-character site-type groups, which follows
// from the group's letter (the second character of its code). Searched from
// the end: the groups with the letter U are 5U (exposed) before 1U and 3U
// (floodplain), so U answers floodplain.
struct RadaSkupiny {
    // Compared with the second character of the site-type group code.
    char16_t pismeno;
    // Series name in upper case, as UTF-16 text.
    const char16_t* rada;
};

// Every letter except U appears once, so for those letters the order does not matter. A second
// character missing from the list, such as a digit, gives empty text.
inline constexpr RadaSkupiny kEkologickeRady[] = {
    {u'X', u"EXTRÉMNÍ"},   {u'Z', u"EXTRÉMNÍ"},   {u'Y', u"EXTRÉMNÍ"},   {u'J', u"EXTRÉMNÍ"},
    {u'N', u"EXPONOVANÁ"}, {u'F', u"EXPONOVANÁ"}, {u'A', u"EXPONOVANÁ"}, {u'C', u"EXPONOVANÁ"},
    {u'M', u"KYSELÁ"},     {u'K', u"KYSELÁ"},     {u'I', u"KYSELÁ"},
    {u'S', u"ŽIVNÁ"},      {u'B', u"ŽIVNÁ"},      {u'H', u"ŽIVNÁ"},      {u'D', u"ŽIVNÁ"},
    {u'W', u"ŽIVNÁ"},
    {u'V', u"OGLEJENÁ"},   {u'O', u"OGLEJENÁ"},   {u'P', u"OGLEJENÁ"},   {u'Q', u"OGLEJENÁ"},
    {u'T', u"PODMÁČENÁ"},  {u'G', u"PODMÁČENÁ"},
    {u'R', u"RAŠELINNÁ"},
    {u'L', u"LUŽNÍ"},
    {u'U', u"EXPONOVANÁ"},  // 5U
    {u'U', u"LUŽNÍ"},       // 1U
    {u'U', u"LUŽNÍ"},       // 3U
};

}  // namespace lhp::sitetables
