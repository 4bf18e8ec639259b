// The code and description sets, the forest unit's selectable texts, the
// print options of the management book and the cadastral lookups.
#include "forest_base/KodPopis.h"

#include "framework/NumberRoutines.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

namespace {

constexpr QChar kUvozovka = QLatin1Char('"');

// A property's field text: read and written directly.
template <auto M>
void Pole(PropertyTableBuilder& p, const char* name, const TTypeInfo& type)
{
    // M is a member pointer fixed at compile time, so each call binds the property straight to
    // that field with no getter or setter.
    p.Add(name, type).Field<M>();
}

}  // namespace

// ---- code and description ----

void TKodPopis::DeclareProperties(PropertyTableBuilder& p)
{
    Pole<&TKodPopis::FKod>(p, "Kod", TypeInfos::String);
    Pole<&TKodPopis::FPopis>(p, "Popis", TypeInfos::String);
}

LHP_IMPLEMENT_CLASS(TKodPopis, TObecnyLesniPrvek, "LesCisOr", &TKodPopis::DeclareProperties)
LHP_IMPLEMENT_CLASS(TKodPopisMN, TLesniMnozina, "LesCisOr", nullptr)

TKodPopisMN::TKodPopisMN() : TLesniMnozina(TKodPopis::StaticClass(), QStringLiteral("KodPop"))
{
}

// ---- code and area ----

void TKodPlocha::DeclareProperties(PropertyTableBuilder& p)
{
    Pole<&TKodPlocha::FKod>(p, "Kod", TypeInfos::String);
    Pole<&TKodPlocha::FPlocha>(p, "Plocha", TypeInfos::Double);
}

LHP_IMPLEMENT_CLASS(TKodPlocha, TObecnyLesniPrvek, "LesCisOr", &TKodPlocha::DeclareProperties)
LHP_IMPLEMENT_CLASS(TKodPlochaMN, TLesniMnozina, "LesCisOr", nullptr)

TKodPlochaMN::TKodPlochaMN() : TLesniMnozina(TKodPlocha::StaticClass(), QStringLiteral("KodPloch"))
{
}

void TKodPlochaZAST::DeclareProperties(PropertyTableBuilder& p)
{
    Pole<&TKodPlochaZAST::FZastPl>(p, "ZastPl", TypeInfos::Double);
}

LHP_IMPLEMENT_CLASS(TKodPlochaZAST, TKodPlocha, "LesCisOr", &TKodPlochaZAST::DeclareProperties)
LHP_IMPLEMENT_CLASS(TKodPlochaZASTMN, TLesniMnozina, "LesCisOr", nullptr)

TKodPlochaZASTMN::TKodPlochaZASTMN()
    : TLesniMnozina(TKodPlochaZAST::StaticClass(), QStringLiteral("PloZast"))
{
}

// ---- organisation levels ----

void TOrgUr::DeclareProperties(PropertyTableBuilder& p)
{
    // LHC_KOD has only a reader and is NotStored, so it is taken from GetLHC_KOD on each read and
    // never written out.
    p.Add("LHC_KOD", TypeInfos::Integer).Read<&TOrgUr::GetLHC_KOD>().NotStored();
}

LHP_IMPLEMENT_CLASS(TOrgUr, TKodPopis, "LesCisOr", &TOrgUr::DeclareProperties)
LHP_IMPLEMENT_CLASS(TOrgUrMN, TKodPopisMN, "LesCisOr", nullptr)

TOrgUrMN::TOrgUrMN() : TKodPopisMN(TOrgUr::StaticClass(), QStringLiteral("OrgUr"))
{
}

// ---- contractually protected areas ----

void TCisSCHU::DeclareProperties(PropertyTableBuilder& p)
{
    Pole<&TCisSCHU::FSCHU_KOD>(p, "SCHU_KOD", TypeInfos::Integer);
    Pole<&TCisSCHU::FSCHU_NAZEV>(p, "SCHU_NAZEV", TypeInfos::String);
    Pole<&TCisSCHU::FSCHU_SML>(p, "SCHU_SML", TypeInfos::String);
    Pole<&TCisSCHU::FSCHU_POPIS>(p, "SCHU_POPIS", TypeInfos::String);
    p.Add("LHC_KOD", TypeInfos::Integer).Read<&TCisSCHU::GetLHC_KOD>().NotStored();
}

LHP_IMPLEMENT_CLASS(TCisSCHU, TObecnyLesniPrvek, "LesCisOr", &TCisSCHU::DeclareProperties)
LHP_IMPLEMENT_CLASS(TCisSCHUMN, TLesniMnozina, "LesCisOr", nullptr)

TCisSCHUMN::TCisSCHUMN() : TLesniMnozina(TCisSCHU::StaticClass(), QStringLiteral("SCHU"))
{
}

TCisSCHU* TCisSCHUMN::PridejSCHU(int32_t kod, const QString& nazev, const QString& sml,
                                 const QString& popis)
{
    auto* row = new TCisSCHU;
    row->FSCHU_KOD = kod;
    row->FSCHU_NAZEV = nazev;
    row->FSCHU_SML = sml;
    row->FSCHU_POPIS = popis;
    // The row's name joins code and name, for example "0 - Není SCHU".
    row->SetName(QString::number(kod) + QStringLiteral(" - ") + nazev);
    AddElement(row);
    return row;
}

void TCisSCHUMN::DoplnNeniSCHU()
{
    // Any existing row with code 0 ends the method, so repeated calls add the code-0 row at most
    // once.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* row = dynamic_cast<TCisSCHU*>(Get(i)); row && row->FSCHU_KOD == 0)
            return;
    PridejSCHU(0, QStringLiteral("Není SCHU"), QStringLiteral("Není"),
               QStringLiteral("Plocha není součástí žádného smluvně chráněného území"));
}

// ---- decision types ----

void TTypRozhodnuti::DeclareProperties(PropertyTableBuilder& p)
{
    Pole<&TTypRozhodnuti::FTyp_Dokum>(p, "Typ_Dokum", TypeInfos::String);
    Pole<&TTypRozhodnuti::FKod>(p, "Kod", TypeInfos::String);
    Pole<&TTypRozhodnuti::FPopis>(p, "Popis", TypeInfos::String);
    p.Add("JedinecnyTyp", TypeInfos::String).Read<&TTypRozhodnuti::GetJedinecnyTyp>().NotStored();
}

LHP_IMPLEMENT_CLASS(TTypRozhodnuti, TObecnyLesniPrvek, "LesCisOr", &TTypRozhodnuti::DeclareProperties)
LHP_IMPLEMENT_CLASS(TTypRozhodnutiMN, TLesniMnozina, "LesCisOr", nullptr)

QString TTypRozhodnuti::GetJedinecnyTyp() const
{
    // Blanks are removed from the joined text, so type "R " and code " 12" give "R12". Parts that
    // differ only in spacing or in where they split give the same key.
    return OdstranMezery(FTyp_Dokum + FKod);
}

TTypRozhodnutiMN::TTypRozhodnutiMN()
    : TLesniMnozina(TTypRozhodnuti::StaticClass(), QStringLiteral("TypRozh"))
{
}

// ---- professional forest managers ----

void TOLH::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("LHC_KOD", TypeInfos::Integer).Read<&TOLH::GetLHC_KOD>().NotStored();
    Pole<&TOLH::FKOD>(p, "KOD", TypeInfos::String);
    Pole<&TOLH::FJMENO>(p, "JMENO", TypeInfos::String);
    Pole<&TOLH::FOKR_URAD>(p, "OKR_URAD", TypeInfos::String);
    Pole<&TOLH::FCIS_LIC>(p, "CIS_LIC", TypeInfos::String);
}

LHP_IMPLEMENT_CLASS(TOLH, TObecnyLesniPrvek, "LesCisOr", &TOLH::DeclareProperties)
LHP_IMPLEMENT_CLASS(TOLHMN, TLesniMnozina, "LesCisOr", nullptr)

TOLHMN::TOLHMN() : TLesniMnozina(TOLH::StaticClass(), QStringLiteral("CiOLH"))
{
}

// ---- selectable texts ----

void TVybText::DeclareProperties(PropertyTableBuilder& p)
{
    Pole<&TVybText::FVybTxt>(p, "VybTxt", TypeInfos::String);
}

LHP_IMPLEMENT_CLASS(TVybText, TObecnyLesniPrvek, "LesCisOr", &TVybText::DeclareProperties)
LHP_IMPLEMENT_CLASS(TVybTextMN, TLesniMnozina, "LesCisOr", nullptr)

TVybTextMN::TVybTextMN() : TLesniMnozina(TVybText::StaticClass(), QStringLiteral("VybTxt"))
{
}

LHP_IMPLEMENT_CLASS(TPoznNmdDto, TObecnyLesniPrvek, "LesCisOr", nullptr)

TPoznNmdDto::TPoznNmdDto()
{
    // The three lists are created and added in the same order that the file-name table and
    // nactiSeZKruu use.
    VybPozn_MN = new TVybTextMN;
    VybNMD_MN = new TVybTextMN;
    VybDTO_MN = new TVybTextMN;
    AddElement(VybPozn_MN);
    AddElement(VybNMD_MN);
    AddElement(VybDTO_MN);
}

namespace {

// The file names follow the order of VybPozn_MN, VybNMD_MN and VybDTO_MN in both saving and
// loading.
const char* const kSouboryVyberu[] = {"VybPozn.Kru", "VybNMD.Kru", "VybDTO.Kru"};

// The folder's file of that name.
QString VeSlozce(const QString& dir, const char* name)
{
    return dir + QLatin1Char('/') + QLatin1String(name);
}

// A loaded list, or none (and the loaded tree freed) when the file held
// something else.
TVybTextMN* JakoSeznam(TElement* loaded)
{
    auto* list = dynamic_cast<TVybTextMN*>(loaded);
    if (!list && loaded)
        loaded->Free();
    return list;
}

}  // namespace

void TPoznNmdDto::ulozSeDoKruu(const QString& kamDir)
{
    // A list left null by a load is skipped, and its file is not written.
    TVybTextMN* lists[] = {VybPozn_MN, VybNMD_MN, VybDTO_MN};
    for (int i = 0; i < 3; ++i)
        if (lists[i])
            lists[i]->UlozSeDoKruu(VeSlozce(kamDir, kSouboryVyberu[i]), 1);
}

void TPoznNmdDto::nactiSeZKruu(const QString& odkudDir)
{
    // Pointers to the members let one loop free, reload and re-add all three lists in file order.
    TVybTextMN** lists[] = {&VybPozn_MN, &VybNMD_MN, &VybDTO_MN};
    for (TVybTextMN** list : lists)
        FreeAndNil(*list);
    // Only the first file's existence is checked. When it exists, all three are loaded, and a file
    // holding anything but a list leaves that list null. When it is absent, all three start empty.
    if (QFileInfo::exists(lhp::ResolveCase(VeSlozce(odkudDir, kSouboryVyberu[0])))) {
        for (int i = 0; i < 3; ++i)
            *lists[i] = JakoSeznam(NactiZKruu(VeSlozce(odkudDir, kSouboryVyberu[i]), true));
    } else {
        for (TVybTextMN** list : lists)
            *list = new TVybTextMN;
    }
    // Only non-null lists are added back as elements.
    for (TVybTextMN** list : lists)
        if (*list)
            AddElement(*list);
}

// ---- print options ----

void TObsahPhsIni::DeclareProperties(PropertyTableBuilder& p)
{
    using O = TObsahPhsIni;
    Pole<&O::FStrana1>(p, "Strana1", TypeInfos::Integer);
    Pole<&O::FStrana_Pozadovana_k_tisku>(p, "Strana_Pozadovana_k_tisku", TypeInfos::Integer);
    Pole<&O::FPenWidth3>(p, "PenWidth3", TypeInfos::Integer);
    Pole<&O::FTisknoutMajitele>(p, "TisknoutMajitele", TypeInfos::Boolean);
    Pole<&O::FTisknoutNasobnost>(p, "TisknoutNasobnost", TypeInfos::Boolean);
    Pole<&O::FmistoDilcePorost>(p, "mistoDilcePorost", TypeInfos::Boolean);
    Pole<&O::FdilecIPorost>(p, "dilecIPorost", TypeInfos::Boolean);
    Pole<&O::FtiskniEvidenciQRD>(p, "tiskniEvidenciQRD", TypeInfos::Boolean);
    Pole<&O::FtiskniEvidenciObce>(p, "tiskniEvidenciObce", TypeInfos::Boolean);
    Pole<&O::FlevaPrava>(p, "levaPrava", TypeInfos::Integer);
    Pole<&O::FtisknoutDruh_maj>(p, "tisknoutDruh_maj", TypeInfos::Boolean);
    Pole<&O::FtisknoutOdb_hosp>(p, "tisknoutOdb_hosp", TypeInfos::Boolean);
    Pole<&O::FtisknoutPlDrZal>(p, "tisknoutPlDrZal", TypeInfos::Boolean);
    Pole<&O::FZhustene>(p, "Zhustene", TypeInfos::Boolean);
    Pole<&O::FmistoRelSchw>(p, "mistoRelSchw", TypeInfos::Boolean);
    Pole<&O::Fvymeru>(p, "vymeru", TypeInfos::Boolean);
    Pole<&O::FnasobneZasahy>(p, "nasobneZasahy", TypeInfos::Boolean);
    Pole<&O::Ft0vimisich>(p, "t0vimisich", TypeInfos::Boolean);
    Pole<&O::FAniDilecAniPorost>(p, "AniDilecAniPorost", TypeInfos::Boolean);
}

LHP_IMPLEMENT_CLASS(TObsahPhsIni, TObecnyLesniPrvek, "LesCisOr", &TObsahPhsIni::DeclareProperties)

void TObsahPhsIni::NactiSeZIni(const QString& phsIni)
{
    const QString sekce = QStringLiteral("Hosp_Kniha");
    // Every value comes from section Hosp_Kniha of the given file, with the given default text for
    // a key that is absent.
    const auto text = [&](const char* key, const char* def) {
        return CtiZIni(phsIni, sekce, QLatin1String(key), QLatin1String(def));
    };
    // A number is the integer of the value's digits, 0 when it has none.
    const auto cislo = [&](const char* key) { return TextNaCislo(text(key, "0")); };
    const auto ano = [&](const char* key, const char* def) { return JeAnoNeboTrue(text(key, def)); };

    FStrana1 = cislo("Cislovat_od_strany");
    FStrana_Pozadovana_k_tisku = cislo("Tisknout_jen_stranu");
    FPenWidth3 = cislo("TloustkaSilneCary");
    FTisknoutMajitele = ano("Tisk_Majitele", "ANO");
    FTisknoutNasobnost = ano("Tisk_Nasobnost", "ANO");
    FmistoDilcePorost = ano("Misto_Dilce_Porost", "NE");
    FdilecIPorost = ano("I_Dilec_I_Porost", "ANO");
    // These two flags are set false whatever the file holds.
    FtiskniEvidenciQRD = false;
    FtiskniEvidenciObce = false;

    struct Strany {
        const char* key;
        const char* def;
    };
    // Five page layouts, whose position in this table becomes FlevaPrava. Only the first defaults
    // to yes.
    static constexpr Strany strany[] = {
        {"Jednostr_jako_leve", "ANO"}, {"Jen_leve_stranky", "NE"}, {"Jen_prave_stranky", "NE"},
        {"Oboustranne", "NE"},         {"Jednostr_jako_prave", "NE"},
    };
    QStringList jmena;
    for (const Strany& s : strany)
        jmena << kUvozovka + QLatin1String(s.key) + kUvozovka;
    const QString varovani = QStringLiteral("Z parametrů ") + jmena.join(QLatin1Char(','))
                             + QStringLiteral("  může mít ANO jen jeden.");
    // The value 4 is kept only when all five keys read as no.
    FlevaPrava = 4;
    bool uzAno = false;
    // Every key that reads yes overwrites FlevaPrava, so with several the last one wins and the
    // warning appears once for each extra one. A file that sets only Oboustranne to ANO still has
    // the first key defaulting to yes, so the warning appears and FlevaPrava is 3.
    for (int32_t i = 0; i < 5; ++i) {
        if (!ano(strany[i].key, strany[i].def))
            continue;
        if (uzAno)
            lhp::UI().ShowMessage(varovani);
        FlevaPrava = i;
        uzAno = true;
    }

    FtisknoutDruh_maj = ano("Tisk_Druh_maj", "ANO");
    FtisknoutOdb_hosp = ano("Tisk_OLH", "ANO");
    FtisknoutPlDrZal = ano("Tisk_Plocha_dreviny_k_zalesneni", "ANO");
    FZhustene = ano("Zhusteny_Tisk", "ANO");
    FmistoRelSchw = ano("Rel_Bon_Dle_Schwappacha", "ANO");
    Fvymeru = ano("Tisk_Vymera", "NE");
    FnasobneZasahy = ano("Tisk_Nasobnost_Zasahu", "ANO");
    Ft0vimisich = ano("Tisk_Nasobnost_Zasahu", "AN0");
    FAniDilecAniPorost = ano("Tisk_VEvidenciQRD_DilecPorost", "ANO");
    jazyk = StringNaJazyk(text("Jazyk", "CESKY"));
}

// ---- cadastral areas ----

namespace {

// The table positioned on the nearest key of that field.
void NaNejblizsiKlic(TMujTFDQueryTTable tabulka, const char* pole, int32_t hodnota)
{
    // The index is switched to this field before searching, and the table stays indexed on it
    // afterwards.
    tabulka->SetIndexFieldNames(QLatin1String(pole));
    // The search stops on the nearest key, so callers compare the found value to tell an exact
    // hit.
    tabulka.FindNearest({hodnota});
}

int32_t CeleCislo(TMujTFDQueryTTable tabulka, const char* pole)
{
    return tabulka->FieldByName(QLatin1String(pole)).AsInteger();
}

}  // namespace

bool NajdiKatastrDleKATUZ(int32_t katuz, TMujTFDQueryTTable katastry, TMujTFDQueryTTable druha,
                          int32_t& IDENTCIS, int32_t& CISORP)
{
    // IDENTCIS is taken from the nearest row even when found is false. It stays 0 without a table
    // or when the table is empty.
    bool found = false;
    IDENTCIS = 0;
    if (katastry && !katastry->IsEmpty()) {
        NaNejblizsiKlic(katastry, "KATUZ", katuz);
        found = CeleCislo(katastry, "KATUZ") == katuz;
        IDENTCIS = CeleCislo(katastry, "IDENTCIS");
    }
    // An Integer sum: it wraps at 32 bits, without undefined behaviour.
    CISORP = druha ? static_cast<int32_t>(static_cast<uint32_t>(CeleCislo(druha, "CISORP")) + 200000u) : 0;
    return found;
}

int32_t KATUZdleN_KATUZ(int32_t nKatuz, TMujTFDQueryTTable katastry)
{
    // A result of -1 means no table, an empty table, or no row with exactly that N_KATUZ.
    if (!katastry || katastry->IsEmpty())
        return -1;
    NaNejblizsiKlic(katastry, "N_KATUZ", nKatuz);
    if (CeleCislo(katastry, "N_KATUZ") == nKatuz)
        return CeleCislo(katastry, "KATUZ");
    return -1;
}
