// The published properties of the plan elements: each class's stored fields
// in the order of the plan's field tables, a field with a second (or third)
// name as one entry per name over the same member, then the child-set and
// cursor properties. Also the stand's description text in its joined form,
// the form in which object files carry it.
//
// An ordinal field that starts at a value other than 0 declares it as its
// default: object files leave out the default, so a 0 then reaches them.
//
// The designation fields read their member and write through their renaming
// writer (E_LesOddOznaceni.cpp). Where a name's reader or writer does more
// than move the value (exchange and computed readers, the bark conversion of
// the volumes, the area reader), it moves the plain value here; the rules
// that give it its behaviour replace the accessor in place, so the table
// order stays.
#include "model/E_LesOdd.h"

#include "forest_base/ELHEvidence.h"
#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"

namespace {

using TypeInfos::Boolean;
using TypeInfos::Double;
using TypeInfos::Integer;
using TypeInfos::String;

}  // namespace

// ---- every plan element ----

void TLesniPrvek::DeclareProperties(PropertyTableBuilder& p)
{
    using L = TLesniPrvek;
    // A plan element starts with the record id -1 (declared, so that an
    // object file carries a record id 0).
    p.Redeclare("RId").Default(-1);
    // KontrolaP0110 is the only stored member this base table declares. Its Field mapping reads
    // and writes FKontrolaP0110 directly, so a value set by name goes into the member with no
    // setter in between.
    p.Add("KontrolaP0110", Integer).Field<&L::FKontrolaP0110>();
    // JeNactenCely can be read and set by name like any field. NotStored keeps it out of object
    // files, so a file neither carries nor restores it.
    p.Add("JeNactenCely", Boolean).Field<&L::FJeNactenCely>().NotStored();
    // The entries from here to TezbyCelkem have a reader only. They can be read by name but never
    // set, each read calls its own getter, and none is written to object files.
    p.Add("POCET_KMENUCelkem", Integer).Read<&L::GetPOCET_KMENUCelkem>().NotStored();
    p.Add("VYCETNI_ZAKLADNACelkem", Integer).Read<&L::GetVYCETNI_ZAKLADNACelkem>().NotStored();
    p.Add("TVybCelkem", Integer).Read<&L::GetTVybCelkem>().NotStored();
    p.Add("TL8_16Celkem", Integer).Read<&L::GetTL8_16Celkem>().NotStored();
    p.Add("TL16_24Celkem", Integer).Read<&L::GetTL16_24Celkem>().NotStored();
    p.Add("TL24_36Celkem", Integer).Read<&L::GetTL24_36Celkem>().NotStored();
    p.Add("TL36_52Celkem", Integer).Read<&L::GetTL36_52Celkem>().NotStored();
    p.Add("TL52_72Celkem", Integer).Read<&L::GetTL52_72Celkem>().NotStored();
    p.Add("TL72_plusCelkem", Integer).Read<&L::GetTL72_plusCelkem>().NotStored();
    p.Add("ZasobaCelkem", Integer).Read<&L::GetZasobaCelkem>().NotStored();
    p.Add("HektarovaZasobaCelkem", Integer).Read<&L::GetHektarovaZasobaCelkem>().NotStored();
    p.Add("SouseCelkem", Integer).Read<&L::GetSouseCelkem>().NotStored();
    p.Add("TezbyVychovne", Integer).Read<&L::GetTezbyVychovne>().NotStored();
    p.Add("TezbyCelkem", Integer).Read<&L::GetTezbyCelkem>().NotStored();
    // Cisla_Tel is the one String among these read-only totals. Like them, it has no writer and is
    // not stored.
    p.Add("Cisla_Tel", String).Read<&L::GetCisla_Tel>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
}

// Declares the composite element's entries, none of them stored. PoradiAktualnihoVyuziti has both
// a reader and a writer, PouzivatPlochuJakoVymeruUVsech has only a writer, and the three Double
// readings have only readers.
void TLesniSlozenyPrvek::DeclareProperties(PropertyTableBuilder& p)
{
    using S = TLesniSlozenyPrvek;
    // Both directions go through accessors, so changing the order by name always passes through
    // SetPoradiAktualnihoVyuziti. TPorost publishes a same-named accessor pair under
    // PoradiAktualnihoKatastruZeSkupin.
    p.Add("PoradiAktualnihoVyuziti", Integer)
        .Read<&S::GetPoradiAktualnihoVyuziti>()
        .Write<&S::SetPoradiAktualnihoVyuziti>()
        .NotStored();
    // PlochaPUPFL, VymeraPUPFL and VychovaDo40let are read-only Double readings, each through its
    // own getter.
    p.Add("PlochaPUPFL", Double).Read<&S::GetPlochaPUPFL>().NotStored();
    p.Add("VymeraPUPFL", Double).Read<&S::GetVymeraPUPFL>().NotStored();
    p.Add("VychovaDo40let", Double).Read<&S::GetVychovaDo40let>().NotStored();

    // ---- storey areas ----
    p.Add("PouzivatPlochuJakoVymeruUVsech", Boolean).Write<&S::SetPouzivatPlochuJakoVymeruUVsech>().NotStored();
}

// ---- unit and owner ----

void TLHC::DeclareProperties(PropertyTableBuilder& p)
{
    using L = TLHC;
    // LHC_KOD and LHC_KOD_ID are two separate stored members. They are not two names over one
    // field, unlike the LHP_/LHO_ pairs below.
    p.Add("LHC_KOD", Integer).Field<&L::FLHC_KOD>();
    p.Add("LHC_KOD_ID", Integer).Field<&L::FLHC_KOD_ID>();
    p.Add("LHC_NAZ", String).Field<&L::FLHC_NAZ>();
    p.Add("LHP_OD", String).Field<&L::FLHP_OD>();
    // LHO_OD is a second name over FLHP_OD without NotStored. An object file therefore carries the
    // member under both names, and a write by either name changes both readings. LHO_DO does the
    // same for FLHP_DO.
    p.Add("LHO_OD", String).Field<&L::FLHP_OD>();
    p.Add("LHP_DO", String).Field<&L::FLHP_DO>();
    p.Add("LHO_DO", String).Field<&L::FLHP_DO>();
    p.Add("PUVOD_DAT", String).Field<&L::FPUVOD_DAT>();
    // Reading goes through GetHVOZD_KOD, while writing stores the value straight into FHVOZD_KOD.
    // Whatever the getter derives applies only on the way out.
    p.Add("HVOZD_KOD", String).Read<&L::GetHVOZD_KOD>().Write<&L::FHVOZD_KOD>();
    p.Add("ETAT_TO", Integer).Field<&L::FETAT_TO>();
    p.Add("ETAT_TV", Integer).Field<&L::FETAT_TV>();
    p.Add("ETAT", Integer).Field<&L::FETAT>();
    p.Add("LHP_DEZ", String).Field<&L::FLHP_DEZ>();
    // From here on the LHO_ second names carry NotStored, so each such member is written once,
    // under its LHP_ name. LHO_NEZDAR further down is the exception and is stored like LHO_OD and
    // LHO_DO.
    p.Add("LHO_DEZ", String).Field<&L::FLHP_DEZ>().NotStored();
    p.Add("ETAT_TVYB", Integer).Field<&L::FETAT_TVYB>();
    p.Add("LHP_Z_OD", String).Field<&L::FLHP_Z_OD>();
    p.Add("LHO_Z_OD", String).Field<&L::FLHP_Z_OD>().NotStored();
    p.Add("LHP_Z_DO", String).Field<&L::FLHP_Z_DO>();
    p.Add("LHO_Z_DO", String).Field<&L::FLHP_Z_DO>().NotStored();
    p.Add("LHP_Z_DEZ", String).Field<&L::FLHP_Z_DEZ>();
    p.Add("LHO_Z_DEZ", String).Field<&L::FLHP_Z_DEZ>().NotStored();
    // TEZ_PROC through LHC_MAX are plain stored Integer members, read and written without
    // accessors.
    p.Add("TEZ_PROC", Integer).Field<&L::FTEZ_PROC>();
    p.Add("NOR_PAS", Integer).Field<&L::FNOR_PAS>();
    p.Add("LHC_PN_PRO", Integer).Field<&L::FLHC_PN_PRO>();
    p.Add("LHC_IND", Integer).Field<&L::FLHC_IND>();
    p.Add("LHC_IND_TV", Integer).Field<&L::FLHC_IND_TV>();
    p.Add("LHC_IND_TO", Integer).Field<&L::FLHC_IND_TO>();
    p.Add("LHC_MAX", Integer).Field<&L::FLHC_MAX>();
    p.Add("LHP_LIC", String).Field<&L::FLHP_LIC>();
    p.Add("LHO_LIC", String).Field<&L::FLHP_LIC>().NotStored();
    p.Add("LHP_Z_LIC", String).Field<&L::FLHP_Z_LIC>();
    p.Add("LHO_Z_LIC", String).Field<&L::FLHP_Z_LIC>().NotStored();
    // MVYCH_DO40 and VYCH_DO40 are two independent stored Double members.
    p.Add("MVYCH_DO40", Double).Field<&L::FMVYCH_DO40>();
    p.Add("VYCH_DO40", Double).Field<&L::FVYCH_DO40>();
    p.Add("LHP_NEZDAR", Integer).Field<&L::FLHP_NEZDAR>();
    // LHO_NEZDAR, unlike the other LHO_ names after LHO_DO, has no NotStored, so FLHP_NEZDAR
    // appears in object files under both names.
    p.Add("LHO_NEZDAR", Integer).Field<&L::FLHP_NEZDAR>();
    p.Add("KU_DATUM", String).Field<&L::FKU_DATUM>();
    // The four VerzePro flags are independent stored Booleans. Nothing in this table ties them
    // together, so any combination can be set.
    p.Add("VerzeProPark1", Boolean).Field<&L::FVerzeProPark1>();
    p.Add("VerzeProSLPSmrkovin", Boolean).Field<&L::FVerzeProSLPSmrkovin>();
    p.Add("VerzeProVelan", Boolean).Field<&L::FVerzeProVelan>();
    p.Add("VerzeProSkalovec", Boolean).Field<&L::FVerzeProSkalovec>();
    // LHO is a String member of its own. It is not one of the LHO_ second names, which all point
    // at LHP_ members.
    p.Add("LHO", String).Field<&L::FLHO>();
    p.Add("ExportProQRD", Boolean).Field<&L::FExportProQRD>();
    // The unit's child sets are reached through getters only. NotStored means the sets are not
    // written as properties of the unit.
    p.AddClass<TOddeleni>("Oddeleni").Read<&L::GetOddeleni>().NotStored();
    p.AddClass<TMajitel>("Majitel").Read<&L::GetMajitel>().NotStored();
    // The current-element chain.
    p.AddClass<TOddeleni>("OddeleniVzdy").Read<&L::GetOddeleniVzdy>().NotStored();
    // Most cursors come as a pair over the same class, a plain name and an N variant, each read
    // through a separate getter. All of them are read-only and not stored, so they can be followed
    // by name but never set or saved.
    p.AddClass<TOddeleni>("OddeleniVzdyN").Read<&L::GetOddeleniVzdyN>().NotStored();
    p.AddClass<TDilec>("DilecVzdy").Read<&L::GetDilecVzdy>().NotStored();
    p.AddClass<TDilec>("DilecVzdyN").Read<&L::GetDilecVzdyN>().NotStored();
    p.AddClass<TPorost>("PorostVzdy").Read<&L::GetPorostVzdy>().NotStored();
    p.AddClass<TPorost>("PorostVzdyN").Read<&L::GetPorostVzdyN>().NotStored();
    p.AddClass<TZvlSt>("ZvlStVzdy").Read<&L::GetZvlStVzdy>().NotStored();
    p.AddClass<TZvlSt>("ZvlStVzdyN").Read<&L::GetZvlStVzdyN>().NotStored();
    p.AddClass<TKategorie1>("KategorieVzdy").Read<&L::GetKategorieVzdy>().NotStored();
    p.AddClass<TKategorie1>("KategorieVzdyN").Read<&L::GetKategorieVzdyN>().NotStored();
    p.AddClass<TPorostniSkupina>("PorostniSkupinaVzdy").Read<&L::GetPorostniSkupinaVzdy>().NotStored();
    p.AddClass<TPorostniSkupina>("PorostniSkupinaVzdyN").Read<&L::GetPorostniSkupinaVzdyN>().NotStored();
    // EtazVzdy, RadekLHEvidenceVzdy, PoskozeniVzdy, JinyPozemekVzdy, OstatniVzdy and BezlesiVzdy
    // have no N counterpart in this table.
    p.AddClass<TEtaz>("EtazVzdy").Read<&L::GetEtazVzdy>().NotStored();
    p.AddClass<TRadekLHEvidence>("RadekLHEvidenceVzdy").Read<&L::GetRadekLHEvidenceVzdy>().NotStored();
    p.AddClass<TDrevina>("DrevinaVzdy").Read<&L::GetDrevinaVzdy>().NotStored();
    p.AddClass<TDrevina>("DrevinaVzdyN").Read<&L::GetDrevinaVzdyN>().NotStored();
    p.AddClass<TPoskozeni>("PoskozeniVzdy").Read<&L::GetPoskozeniVzdy>().NotStored();
    p.AddClass<TZalesneni>("ZalesneniVzdy").Read<&L::GetZalesneniVzdy>().NotStored();
    p.AddClass<TZalesneni>("ZalesneniVzdyN").Read<&L::GetZalesneniVzdyN>().NotStored();
    p.AddClass<TJinyPozemek>("JinyPozemekVzdy").Read<&L::GetJinyPozemekVzdy>().NotStored();
    p.AddClass<TOstatni>("OstatniVzdy").Read<&L::GetOstatniVzdy>().NotStored();
    p.AddClass<TBezlesi>("BezlesiVzdy").Read<&L::GetBezlesiVzdy>().NotStored();
    // The kdyzJe entries form a second set of cursors over mostly the same classes, each with its
    // own getter. The names are used as spelled: OddeleniKdyzJe and KategorieKdyzJe have a capital
    // K, and the others a lower-case k.
    p.AddClass<TOddeleni>("OddeleniKdyzJe").Read<&L::GetOddeleniKdyzJe>().NotStored();
    p.AddClass<TDilec>("DileckdyzJe").Read<&L::GetDileckdyzJe>().NotStored();
    p.AddClass<TPorost>("PorostkdyzJe").Read<&L::GetPorostkdyzJe>().NotStored();
    p.AddClass<TPorostniSkupina>("PorostniSkupinakdyzJe").Read<&L::GetPorostniSkupinakdyzJe>().NotStored();
    // This entry is declared with the area-element class instead of TPorostniSkupina. The value it
    // returns is therefore typed only as TLesniPlosnyPrvek and need not be a stand group.
    p.AddClass<TLesniPlosnyPrvek>("PorostniSkupinakdyzJeNeboPrvniLesniPrvek").Read<&L::GetPorostniSkupinakdyzJeNeboPrvniLesniPrvek>().NotStored();
    p.AddClass<TZvlSt>("ZvlStkdyzJe").Read<&L::GetZvlStkdyzJe>().NotStored();
    p.AddClass<TKategorie1>("KategorieKdyzJe").Read<&L::GetKategorieKdyzJe>().NotStored();
    p.AddClass<TEtaz>("EtazkdyzJe").Read<&L::GetEtazkdyzJe>().NotStored();
    p.AddClass<TDrevina>("DrevinakdyzJe").Read<&L::GetDrevinakdyzJe>().NotStored();
    p.AddClass<TPoskozeni>("PoskozenikdyzJe").Read<&L::GetPoskozenikdyzJe>().NotStored();
    p.AddClass<TZalesneni>("ZalesnenikdyzJe").Read<&L::GetZalesnenikdyzJe>().NotStored();
    p.AddClass<TJinyPozemek>("JinyPozemekkdyzJe").Read<&L::GetJinyPozemekkdyzJe>().NotStored();
    p.AddClass<TOstatni>("OstatnikdyzJe").Read<&L::GetOstatnikdyzJe>().NotStored();
    p.AddClass<TBezlesi>("BezlesikdyzJe").Read<&L::GetBezlesikdyzJe>().NotStored();
    // posledniPorost (lower-case p) and PosledniPorostniSkupina1 are the last class-valued
    // readings, both read-only and not stored.
    p.AddClass<TPorost>("posledniPorost").Read<&L::GetposledniPorost>().NotStored();
    p.AddClass<TPorostniSkupina>("PosledniPorostniSkupina1").Read<&L::GetPosledniPorostniSkupina1>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
}

// Owner entries: every scalar is a stored Field, and Oddeleni is the only class-valued entry.
// Apart from MAJ_DRUH and MAJ_KOD, each name carries a b before the member's name, so bbKOD maps
// to FbKOD and bLV maps to FLV.
void TMajitel::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TMajitel;
    p.Add("MAJ_DRUH", Integer).Field<&M::FMAJ_DRUH>();
    p.Add("MAJ_KOD", String).Field<&M::FMAJ_KOD>();
    p.Add("bLV", String).Field<&M::FLV>();
    // bTEZB_MAX is a stored Integer mapped to FTEZB_MAX. No accessor runs on reading or writing
    // it.
    p.Add("bTEZB_MAX", Integer).Field<&M::FTEZB_MAX>();
    p.Add("bRodneCis", String).Field<&M::FRodneCis>();
    p.Add("bJmePrijm", String).Field<&M::FJmePrijm>();
    p.Add("bICO", String).Field<&M::FICO>();
    p.Add("bObchodJm", String).Field<&M::FObchodJm>();
    p.Add("bZastupce", String).Field<&M::FZastupce>();
    // bAdrPSC is the only Integer among the address parts; street, house number and municipality
    // are Strings.
    p.Add("bAdrPSC", Integer).Field<&M::FAdrPSC>();
    p.Add("bAdrObec", String).Field<&M::FAdrObec>();
    p.Add("bAdrUlice", String).Field<&M::FAdrUlice>();
    p.Add("bAdrCDomu", String).Field<&M::FAdrCDomu>();
    p.Add("bObec", String).Field<&M::FObec>();
    p.Add("bOstatni", String).Field<&M::FOstatni>();
    // bbKOD and bDOPLKOD are stored Integers. The b prefix is added on top of FbKOD's own leading
    // b.
    p.Add("bbKOD", Integer).Field<&M::FbKOD>();
    p.Add("bDOPLKOD", Integer).Field<&M::FDOPLKOD>();
    p.Add("bCISJEDN", String).Field<&M::FCISJEDN>();
    p.Add("bDATVYDANI", String).Field<&M::FDATVYDANI>();
    p.Add("bUZIVATEL", String).Field<&M::FUZIVATEL>();
    p.Add("bZADATEL", String).Field<&M::FZADATEL>();
    p.Add("bCISORG", String).Field<&M::FCISORG>();
    p.Add("bODB_SPR", String).Field<&M::FODB_SPR>();
    p.Add("bNAJDATE", String).Field<&M::FNAJDATE>();
    p.Add("bNAJPLAT", String).Field<&M::FNAJPLAT>();
    p.Add("bCJ_ROZHOD", String).Field<&M::FCJ_ROZHOD>();
    p.Add("bNAHRADA", String).Field<&M::FNAHRADA>();
    p.Add("bPOZN", String).Field<&M::FPOZN>();
    p.Add("bUZIV", String).Field<&M::FUZIV>();
    p.Add("bDOHODA", String).Field<&M::FDOHODA>();
    // The owner reaches compartments through the same TOddeleni class and a getter of the same
    // name as the unit. Like the unit's set, it is read-only and not stored.
    p.AddClass<TOddeleni>("Oddeleni").Read<&M::GetOddeleni>().NotStored();
}

// ---- compartment, sub-compartment, stand ----

void TOddeleni::DeclareProperties(PropertyTableBuilder& p)
{
    using O = TOddeleni;
    // Ulozeno is a NotStored Boolean field. It can be read and set by name, but an object file
    // never carries it.
    p.Add("Ulozeno", Boolean).Field<&O::FUlozeno>().NotStored();
    // A Field mapping here would write FODD without SetODD and skip whatever that writer does.
    // Reading, by contrast, takes the member as it is.
    p.Add("ODD", Integer).Read<&O::FODD>().Write<&O::SetODD>();
    // ODD_ID gives the record id a compartment name: it reads GetRId and writes SetRId. NotStored
    // keeps the id from being written to object files under this name.
    p.Add("ODD_ID", Integer).Read<&O::GetRId>().Write<&O::SetRId>().NotStored();
    // DilecMN and SmazanyDilecMN are two TDilecMN sets with separate getters, and Dilec is a
    // TDilec set. None of them is writable by name or stored.
    p.AddClass<TDilecMN>("DilecMN").Read<&O::GetDilecMN>().NotStored();
    p.AddClass<TDilecMN>("SmazanyDilecMN").Read<&O::GetSmazanyDilecMN>().NotStored();
    p.AddClass<TDilec>("Dilec").Read<&O::GetDilec>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // The batch operations by name.
    DeclareDavky(p);
}

void TDilec::DeclareProperties(PropertyTableBuilder& p)
{
    using D = TDilec;
    // DIL is a String designation. Setting it by name passes through SetDIL, while reading takes
    // FDIL directly.
    p.Add("DIL", String).Read<&D::FDIL>().Write<&D::SetDIL>();
    p.AddClass<TPorost>("Porost").Read<&D::GetPorost>().NotStored();
    // CeleOznaceni and CeleOznaceniKratce are read-only on every class that declares them in this
    // file, and each class supplies its own getter.
    p.Add("CeleOznaceni", String).Read<&D::GetCeleOznaceni>().NotStored();
    p.Add("CeleOznaceniKratce", String).Read<&D::GetCeleOznaceniKratce>().NotStored();
}

// Declares the stand entries: stored designations and site fields first, then computed readings
// and code-name entries, the shared blocks, category and organisational lists, and the description
// texts. Among the entries declared directly here, the stored ones that go through an accessor are
// POR, TVL, PAS_OHR, LES_OBL, LES_PODOBL, POR_TEXT_Vse and ORG_UROVEN1 to 3.
void TPorost::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TPorost;
    p.Add("POR", String).Read<&P::FPOR>().Write<&P::SetPOR>();
    // TVL is a stored second name over FPOR with the same writer, so setting TVL goes through
    // SetPOR exactly as setting POR does. Object files carry the member under both names.
    p.Add("TVL", String).Read<&P::FPOR>().Write<&P::SetPOR>();
    // PAS_OHR is read through GetPAS_OHR but written straight into FPAS_OHR.
    p.Add("PAS_OHR", String).Read<&P::GetPAS_OHR>().Write<&P::FPAS_OHR>();
    // LES_OBL and LES_PODOBL read their members directly but write through SetLES_OBL and
    // SetLES_PODOBL, so a region change by name passes through those setters.
    p.Add("LES_OBL", String).Read<&P::FLES_OBL>().Write<&P::SetLES_OBL>();
    p.Add("LES_PODOBL", String).Read<&P::FLES_PODOBL>().Write<&P::SetLES_PODOBL>();
    p.Add("KAT_SPEC", Integer).Field<&P::FKAT_SPEC>();
    // The stand stores MAJ_KOD and MAJ_DRUH as its own fields. TPorostniSkupina and
    // TLesniPlosnyNeporostniPrvek publish the same names only as NotStored readings through
    // getters.
    p.Add("MAJ_KOD", String).Field<&P::FMAJ_KOD>();
    p.Add("MAJ_DRUH", Integer).Field<&P::FMAJ_DRUH>();
    p.Add("SDR_POR", String).Field<&P::FSDR_POR>();
    p.Add("DRUH_POZ", String).Field<&P::FDRUH_POZ>();
    p.Add("OLH_98", String).Field<&P::FOLH_98>();
    // OLH_98n is a stored second name over FOLH_98, so object files carry the same value under
    // both names.
    p.Add("OLH_98n", String).Field<&P::FOLH_98>();
    // The description lines travel joined.
    p.Add("POR_TEXT_Vse", String).Read<&P::GetPOR_TEXT_Vse>().Write<&P::SetPOR_TEXT_Vse>();
    // The HIST_ fields through BezPrir are plain stored Fields with no accessor on either side.
    p.Add("HIST_ROZD", String).Field<&P::FHIST_ROZD>();
    p.Add("HIST_LHC", Integer).Field<&P::FHIST_LHC>();
    p.Add("HIST_LHPOD", String).Field<&P::FHIST_LHPOD>();
    p.Add("KATEG_ST", String).Field<&P::FKATEG_ST>();
    p.Add("DRUH_UZIV_ST", Integer).Field<&P::FDRUH_UZIV_ST>();
    p.Add("TER_SK_POR_ST", String).Field<&P::FTER_SK_POR_ST>();
    p.Add("ZONACE", String).Field<&P::FZONACE>();
    p.Add("CISLO_ZONY", Integer).Field<&P::FCISLO_ZONY>();
    p.Add("Vyb_Les", String).Field<&P::FVyb_Les>();
    p.Add("BezPrir", Integer).Field<&P::FBezPrir>();
    // This name reaches the stand's GetPoradiAktualnihoVyuziti and SetPoradiAktualnihoVyuziti. It
    // is not stored, so the value is never written to object files.
    p.Add("PoradiAktualnihoKatastruZeSkupin", Integer)
        .Read<&P::GetPoradiAktualnihoVyuziti>()
        .Write<&P::SetPoradiAktualnihoVyuziti>()
        .NotStored();
    // POR_P and POR_V are read-only Double readings with separate getters.
    p.Add("POR_P", Double).Read<&P::GetPorostniPuda>().NotStored();
    p.Add("POR_V", Double).Read<&P::GetPorostniPuda_V>().NotStored();
    p.Add("PocetKatastruZeSkupin", Integer).Read<&P::GetPocetKatastruZeSkupin>().NotStored();
    // The stand's child sets (stand groups, TBezlesi, TJinyPozemek and TOstatni rows) are each
    // reached through their own getter and never set by name.
    p.AddClass<TPorostniSkupina>("PorostniSkupina").Read<&P::GetPorostniSkupina>().NotStored();
    p.AddClass<TBezlesi>("Bezlesi").Read<&P::GetBezlesi>().NotStored();
    p.AddClass<TJinyPozemek>("JinyPozemek").Read<&P::GetJinyPozemek>().NotStored();
    p.AddClass<TOstatni>("Ostatni").Read<&P::GetOstatni>().NotStored();
    p.Add("CeleOznaceni", String).Read<&P::GetCeleOznaceni>().NotStored();
    p.Add("CeleOznaceniKratce", String).Read<&P::GetCeleOznaceniKratce>().NotStored();

    // ---- stand-group measures ----
    p.Add("PocetSkupinBezlaJPaOst", Integer).Read<&P::GetPocetSkupinBezlaJPaOst>().NotStored();
    // PocetSkupinBezlaJPaOst and NejvyssiPocetzBzlJPOst are read-only Integer counts, each from
    // its own getter.
    p.Add("NejvyssiPocetzBzlJPOst", Integer).Read<&P::GetNejvyssiPocetzBzlJPOst>().NotStored();
    // PridejNazvyKodu adds this class's further entries at this point in the table. They sit
    // between the stand-group counts and MAJ_NAZ, and moving the call moves them.
    PridejNazvyKodu(p, StaticClass());
    p.Add("MAJ_NAZ", String).Read<&P::GetMAJ_NAZ>().NotStored();
    // MAJ_NAZ_xml reads the same GetMAJ_NAZ as MAJ_NAZ but, unlike it, accepts a value through
    // SetMAJ_NAZ_xml.
    p.Add("MAJ_NAZ_xml", String).Read<&P::GetMAJ_NAZ>().Write<&P::SetMAJ_NAZ_xml>().NotStored();
    // The _nazev readings are read-only Strings, one getter each, and none is stored.
    p.Add("ZVL_STATUT_nazev", String).Read<&P::GetZVL_STATUT_nazev>().NotStored();
    p.Add("ORG_UROVEN1_nazev", String).Read<&P::GetORG_UROVEN1_nazev>().NotStored();
    p.Add("ORG_UROVEN2_nazev", String).Read<&P::GetORG_UROVEN2_nazev>().NotStored();
    p.Add("ORG_UROVEN3_nazev", String).Read<&P::GetORG_UROVEN3_nazev>().NotStored();
    p.Add("OLH_nazev", String).Read<&P::GetOLH_nazev>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // Notes and fill-ins from the per-stand tables.
    DeclareDoplnZTabulek(p);
    // Category, special-status and organisational-level lists and the
    // stand's protection print lines.
    p.Add("HlavniKATEGORIE", String).Read<&P::GetHlavniKATEGORIE>().NotStored();
    // HlavniKATEGORIE, HlavniZVL_STATUT and CisHlKATEG are read-only Strings with separate
    // getters.
    p.Add("HlavniZVL_STATUT", String).Read<&P::GetHlavniZVL_STATUT>().NotStored();
    p.Add("CisHlKATEG", String).Read<&P::GetCisHlKATEG>().NotStored();
    // The two _zTabulkyPorostu lists are read-only readings. They are not stored and have no
    // writer.
    p.Add("KategorieVcetnePrekryvu_zTabulkyPorostu", String)
        .Read<&P::GetKategorieVcetnePrekryvu_zTabulkyPorostu>()
        .NotStored();
    p.Add("ZvlStVcetnePrekryvu_zTabulkyPorostu", String)
        .Read<&P::GetZvlStVcetnePrekryvu_zTabulkyPorostu>()
        .NotStored();
    // Texty_Z_KategPor is read-only.
    p.Add("Texty_Z_KategPor", String).Read<&P::GetTexty_Z_KategPor>().NotStored();
    // The three organisational levels are stored entries that go through accessors both ways, so a
    // value set by name passes through SetORG_UROVEN1, 2 or 3.
    p.Add("ORG_UROVEN1", String).Read<&P::GetORG_UROVEN1>().Write<&P::SetORG_UROVEN1>();
    p.Add("ORG_UROVEN2", String).Read<&P::GetORG_UROVEN2>().Write<&P::SetORG_UROVEN2>();
    p.Add("ORG_UROVEN3", String).Read<&P::GetORG_UROVEN3>().Write<&P::SetORG_UROVEN3>();
    // ORG_UROVEN can be read and set through its own accessors but is NotStored. Object files hold
    // the three numbered levels and never this entry.
    p.Add("ORG_UROVEN", String).Read<&P::GetORG_UROVEN>().Write<&P::SetORG_UROVEN>().NotStored();
    // TPorost declares OCHR_PRIR_pocet_RadkuProTisk with its own getter. TLesniPlosnyPrvek and
    // TPorostniSkupina declare the same name with theirs.
    p.Add("OCHR_PRIR_pocet_RadkuProTisk", Integer).Read<&P::GetOCHR_PRIR_pocet_RadkuProTisk>().NotStored();
    // Description texts and the organisational levels joined.
    {
        using T = TPorost;
        // POR_TEXT_1Radek is a read-only reading of the description text.
        p.Add("POR_TEXT_1Radek", String).Read<&T::GetPOR_TEXT_1Radek>().NotStored();
        // POR_TEXT_Xml uses the same reader and writer as POR_TEXT_Vse, so it yields the joined
        // text built by GetPOR_TEXT_Vse. NotStored keeps object files to the single POR_TEXT_Vse
        // entry.
        p.Add("POR_TEXT_Xml", String).Read<&T::GetPOR_TEXT_Vse>().Write<&T::SetPOR_TEXT_Vse>().NotStored();
        // POR_TEXT_Vse_BezZavin has its own getter and no writer.
        p.Add("POR_TEXT_Vse_BezZavin", String).Read<&T::GetPOR_TEXT_Vse_BezZavin>().NotStored();
        // Revir_usek is a read-only String reading.
        p.Add("Revir_usek", String).Read<&T::GetRevir_usek>().NotStored();
    }
}

// Builds the joined description from FPOR_TEXT. Each line is trimmed with TrimText, and the
// separator placed before it depends only on its index. For example, seven lines a to g give "a b
// c@$&d@$&e f@$&g". An empty list gives an empty string, and a list of three lines or fewer
// contains no @$& at all.
QString TPorost::GetPOR_TEXT_Vse()
{
    // vse starts empty and grows one separator and one trimmed line per pass, so the loop body
    // runs once per stored line.
    QString vse;
    for (qsizetype i = 0; i < FPOR_TEXT.size(); ++i) {
        // Index 0 gets no separator; indices 3, 4 and 6 get @$&; every other index gets one space.
        // From index 7 onward, every separator is a space. A line that trims to nothing still
        // receives its separator, so two markers can end up adjacent.
        if (i == 3 || i == 4 || i == 6)
            vse += QStringLiteral("@$&");
        else if (i > 0)
            vse += QLatin1Char(' ');
        // Because of the trim, the joined form never keeps the leading or trailing blanks of a
        // line.
        vse += TrimText(FPOR_TEXT[i]);
    }
    return vse;
}

// Hands the whole joined text to RozdelDoSeznamu, which fills FPOR_TEXT. Nothing in this function
// looks for @$& or spaces, so how the text is cut back into lines rests entirely on that routine.
void TPorost::SetPOR_TEXT_Vse(const QString& v)
{
    RozdelDoSeznamu(FPOR_TEXT, v);
}

// ---- area elements ----

void TLesniPlosnyPrvek::DeclareProperties(PropertyTableBuilder& p)
{
    using L = TLesniPlosnyPrvek;
    // StaraPlocha, Plocha0 and Vymera are plain stored Doubles. Plocha below differs from them by
    // reading through GetPlocha.
    p.Add("StaraPlocha", Double).Field<&L::FStaraPlocha>();
    p.Add("Plocha0", Double).Field<&L::FPlocha0>();
    p.Add("Vymera", Double).Field<&L::FVymera>();
    // A write by name stores the value straight into FPlocha without any accessor, while a read
    // goes through GetPlocha.
    p.Add("Plocha", Double).Read<&L::GetPlocha>().Write<&L::FPlocha>();
    p.Add("PlochaDleP0110", Double).Field<&L::FPlochaDleP0110>();
    p.Add("VymeraDleP0110", Double).Field<&L::FVymeraDleP0110>();
    p.Add("KVAL_P", Integer).Field<&L::FKVAL_P>();
    p.Add("KAT_PAR_KOD", Integer).Field<&L::FKAT_PAR_KOD>();
    // POT_VLAST is a NotStored second name over FKAT_PAR_KOD. The row classes repeat this pair as
    // KAT_PAR_KOD_ and POT_VLAST_ entries, all of them NotStored.
    p.Add("POT_VLAST", Integer).Field<&L::FKAT_PAR_KOD>().NotStored();
    p.Add("SKUPPARC", String).Field<&L::FSKUPPARC>();
    p.Add("LLES_URAD", Integer).Field<&L::FLLES_URAD>();
    p.Add("KU_KOD", Integer).Field<&L::FKU_KOD>();
    p.Add("PouzivatPlochuJakoVymeru", Boolean).Field<&L::FPouzivatPlochuJakoVymeru>();
    p.Add("Zona1", String).Field<&L::FZona1>();
    p.Add("PLT", String).Field<&L::FPLT>();
    p.Add("LT", String).Field<&L::FLT>();
    // SLT reads through GetSLT but writes FSLT directly. TBezlesi and TJinyPozemek publish FSLT as
    // plain Fields that read the member without GetSLT.
    p.Add("SLT", String).Read<&L::GetSLT>().Write<&L::FSLT>();
    p.Add("CIL_HS", Integer).Field<&L::FCIL_HS>();
    p.Add("PO_KOD", Integer).Field<&L::FPO_KOD>();
    p.Add("CHKO_KOD", Integer).Field<&L::FCHKO_KOD>();
    p.Add("CHKO_Z_KOD", Integer).Field<&L::FCHKO_Z_KOD>();
    p.Add("NP_KOD", Integer).Field<&L::FNP_KOD>();
    p.Add("NP_Z_KOD", Integer).Field<&L::FNP_Z_KOD>();
    p.Add("PP_KOD", Integer).Field<&L::FPP_KOD>();
    p.Add("PR_KOD", Integer).Field<&L::FPR_KOD>();
    p.Add("SCHU_KOD", Integer).Field<&L::FSCHU_KOD>();
    p.Add("LVS", Integer).Field<&L::FLVS>();
    p.Add("MAJ_KODtransf", String).Field<&L::FMAJ_KODtransf>();
    p.Add("MAJ_DRUHtransf", Integer).Field<&L::FMAJ_DRUHtransf>();
    // MNG_REZIM, MNG_REZ and NPS_KOD_1 are three stored names over the single member FMNG_REZIM. A
    // file carries the value three times, and setting any one of them changes all three readings.
    p.Add("MNG_REZIM", String).Field<&L::FMNG_REZIM>();
    p.Add("MNG_REZ", String).Field<&L::FMNG_REZIM>();
    p.Add("NPS_KOD_1", String).Field<&L::FMNG_REZIM>();
    // EVL_KODmn, NPP_KODmn and NPR_KODmn are TNasobny_LongIntMN sets reached through getters. They
    // are not writable by name and not stored as properties.
    p.AddClass<TNasobny_LongIntMN>("EVL_KODmn").Read<&L::GetEVL_KODmn>().NotStored();
    p.AddClass<TNasobny_LongIntMN>("NPP_KODmn").Read<&L::GetNPP_KODmn>().NotStored();
    p.AddClass<TNasobny_LongIntMN>("NPR_KODmn").Read<&L::GetNPR_KODmn>().NotStored();
    // PridejNazvyKodu places this class's added entries after the multi-valued sets and before the
    // office and region readings.
    PridejNazvyKodu(p, StaticClass());
    // LES_URAD_Nazev and LES_URAD_NazevBezCisla come from separate getters. The non-stocked rows
    // reuse GetLES_URAD_Nazev under LES_URAD_BZL_nazev and LES_URAD_JP_nazev.
    p.Add("LES_URAD_Nazev", String).Read<&L::GetLES_URAD_Nazev>().NotStored();
    p.Add("LES_URAD_NazevBezCisla", String).Read<&L::GetLES_URAD_NazevBezCisla>().NotStored();
    // KRAJ, SCHU_Nazev and CHS are read-only readings, none stored.
    p.Add("KRAJ", String).Read<&L::GetKRAJ>().NotStored();
    p.Add("SCHU_Nazev", String).Read<&L::GetSCHU_Nazev>().NotStored();
    p.Add("CHS", String).Read<&L::GetCHS>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // Forest type, site and zone.
    DeclareLesniTyp(p);
    // Ozn names the class in full instead of through L; the member pointer is the same either way.
    p.Add("Ozn", String).Read<&TLesniPlosnyPrvek::GetOzn>().NotStored();
    // Nature-protection codes. The joined text and the exchange form reach
    // the stores by name; object files carry the codes themselves.
    p.Add("OCHR_PRIR", String).Read<&L::GetOCHR_PRIR>().Write<&L::SetOCHR_PRIR>().NotStored();
    // SCHU_KOD_XML reads and writes through its own accessors but is NotStored. SCHU_KOD is the
    // stored Field over the code.
    p.Add("SCHU_KOD_XML", String).Read<&L::GetSCHU_KOD_XML>().Write<&L::SetSCHU_KOD_XML>().NotStored();
    // OCHR_PRIR_borovina and OCHR_PRIR_Nazvy are read-only Strings with their own getters.
    p.Add("OCHR_PRIR_borovina", String).Read<&L::GetOCHR_PRIR_borovina>().NotStored();
    p.Add("OCHR_PRIR_Nazvy", String).Read<&L::GetOCHR_PRIR_Nazvy>().NotStored();
    // This line-count reading belongs to the area element. TPorostniSkupina declares the same name
    // with a different getter.
    p.Add("OCHR_PRIR_pocet_RadkuProTisk", Integer).Read<&L::GetOCHR_PRIR_pocet_RadkuProTisk>().NotStored();
    // ChybaVOchrPrir has no writer, so it can be read by name but not cleared or set.
    p.Add("ChybaVOchrPrir", String).Read<&L::GetChybaVOchrPrir>().NotStored();
    // Print names of the nature-protection codes.
    {
        using T = TLesniPlosnyPrvek;
        // The _JUV block holds eleven read-only String readings, each with its own getter. None of
        // them is stored.
        p.Add("PO_Nazev_JUV", String).Read<&T::GetPO_Nazev_JUV>().NotStored();
        p.Add("CHKO_Nazev_JUV", String).Read<&T::GetCHKO_Nazev_JUV>().NotStored();
        p.Add("CHKO_Z_KOD_JUV", String).Read<&T::GetCHKO_Z_KOD_JUV>().NotStored();
        p.Add("NP_Nazev_JUV", String).Read<&T::GetNP_Nazev_JUV>().NotStored();
        p.Add("NP_Z_KOD_JUV", String).Read<&T::GetNP_Z_KOD_JUV>().NotStored();
        p.Add("PP_Nazev_JUV", String).Read<&T::GetPP_Nazev_JUV>().NotStored();
        p.Add("PR_Nazev_JUV", String).Read<&T::GetPR_Nazev_JUV>().NotStored();
        p.Add("SCHU_Nazev_JUV", String).Read<&T::GetSCHU_Nazev_JUV>().NotStored();
        p.Add("EVL_NazevMN_JUV", String).Read<&T::GetEVL_NazevMN_JUV>().NotStored();
        p.Add("NPP_NazevMN_JUV", String).Read<&T::GetNPP_NazevMN_JUV>().NotStored();
        p.Add("NPR_NazevMN_JUV", String).Read<&T::GetNPR_NazevMN_JUV>().NotStored();
    }
}

// Declares the stand-group entries in two passes. The area and text entries are first added
// read-only, and Redeclare calls further down attach their writers in place. As a result, the
// entries keep the position where they were first added, even though their setters are named after
// the group's own fields.
void TPorostniSkupina::DeclareProperties(PropertyTableBuilder& p)
{
    using S = TPorostniSkupina;
    // The area fields under the group's own names.
    p.Add("PSK_P0", Double).Field<&S::FPlocha0>();
    // PSK_V and PLT_PSK publish the members FVymera and FPLT under the group's names as stored
    // Fields.
    p.Add("PSK_V", Double).Field<&S::FVymera>();
    p.Add("PLT_PSK", String).Field<&S::FPLT>();
    // PSK_P and PSK_P_DEZ both read GetPlocha. PSK_P stays read-only, while PSK_P_DEZ later gains
    // SetPSK_P_DEZ as its writer.
    p.Add("PSK_P", Double).Read<&S::GetPlocha>().NotStored();
    p.Add("PSK_P_DEZ", Double).Read<&S::GetPlocha>().NotStored();
    // PSK_P_XML, PSK_P0_XML and PSK_V_XML start out read-only. Redeclare later attaches SetP_XML,
    // SetP0_XML and SetV_XML to them.
    p.Add("PSK_P_XML", String).Read<&S::GetP_XML>().NotStored();
    // The group's protection print lines: the largest block, not the
    // element's own count.
    p.Add("OCHR_PRIR_pocet_RadkuProTisk", Integer).Read<&S::GetOCHR_PRIR_pocet_RadkuProTisk>().NotStored();
    // PSK_P0_XML and PSK_V_XML are String readings of the Double areas, not stored.
    p.Add("PSK_P0_XML", String).Read<&S::GetP0_XML>().NotStored();
    p.Add("PSK_V_XML", String).Read<&S::GetV_XML>().NotStored();
    // PSK_PzEtaz_PP is a read-only Double reading.
    p.Add("PSK_PzEtaz_PP", Double).Read<&S::GetPSK_PzEtaz_PP>().NotStored();

    // PSK reads FPSK but writes through SetPSK. PSKnatvrdo, right below, writes the same member
    // without the setter.
    p.Add("PSK", String).Read<&S::FPSK>().Write<&S::SetPSK>();
    // As a Field over FPSK, PSKnatvrdo changes the designation without SetPSK. NotStored keeps the
    // member from being written to files a second time.
    p.Add("PSKnatvrdo", String).Field<&S::FPSK>().NotStored();
    p.Add("PRIB_VZD", Integer).Field<&S::FPRIB_VZD>();
    p.Add("HOSP_TVAR", String).Field<&S::FHOSP_TVAR>();
    p.Add("TER_TYP", String).Field<&S::FTER_TYP>();
    p.Add("Terenni_skupina", String).Field<&S::FTerenni_skupina>();
    p.Add("Uzivatel", Integer).Field<&S::FUzivatel>();
    p.Add("HOSP_ZP", Integer).Field<&S::FHOSP_ZP>();
    p.Add("DAN", String).Field<&S::FDAN>();
    p.Add("PSK_TEXT", String).Field<&S::FPSK_TEXT>();
    p.Add("SRAFA", Integer).Field<&S::FSRAFA>();
    p.Add("ZPUSOB_P0135", Integer).Field<&S::FZPUSOB_P0135>();
    // TO_P_P0135 is the one NotStored field among the P0135 values; ZPUSOB_P0135, Proc_P0135 and
    // ProcTO_P0135 are stored.
    p.Add("TO_P_P0135", Double).Field<&S::FTO_P_P0135>().NotStored();
    p.Add("Proc_P0135", Double).Field<&S::FProc_P0135>();
    p.Add("ProcTO_P0135", Double).Field<&S::FProcTO_P0135>();
    // PSK_Nactene and StareOzn are stored Strings separate from FPSK, so a change to PSK does not
    // alter them through this table.
    p.Add("PSK_Nactene", String).Field<&S::FPSK_Nactene>();
    p.Add("StareOzn", String).Field<&S::FStareOzn>();
    p.Add("Face", String).Field<&S::FFace>();
    p.Add("BotanLok", String).Field<&S::FBotanLok>();
    p.Add("ZoolLok", String).Field<&S::FZoolLok>();
    p.Add("StupPrir", String).Field<&S::FStupPrir>();
    p.Add("TypManag", String).Field<&S::FTypManag>();
    p.Add("TxtNepis", String).Field<&S::FTxtNepis>();
    p.Add("STR_VRS", String).Field<&S::FSTR_VRS>();
    p.Add("DIL_PLO", String).Field<&S::FDIL_PLO>();
    p.Add("ST_PR", String).Field<&S::FST_PR>();
    p.Add("SP_MNG", String).Field<&S::FSP_MNG>();
    p.Add("NPS_Z_CIS", String).Field<&S::FNPS_Z_CIS>();
    // PocetCasti is a stored Integer. PocetCastiSlovne and PocetCastiSlovneDleGobriska further
    // down are read-only Strings with their own getters.
    p.Add("PocetCasti", Integer).Field<&S::FPocetCasti>();
    // Etaz and CastParcely are the group's child sets, read-only and not stored.
    p.AddClass<TEtaz>("Etaz").Read<&S::GetEtaz>().NotStored();
    p.AddClass<TCastParcely>("CastParcely").Read<&S::GetCastParcely>().NotStored();
    p.Add("CeleOznaceni", String).Read<&S::GetCeleOznaceni>().NotStored();
    p.Add("CeleOznaceniKratce", String).Read<&S::GetCeleOznaceniKratce>().NotStored();

    // ---- storey areas, shares and stocking; stand-group measures ----
    p.Redeclare("PSK_P_DEZ").Write<&S::SetPSK_P_DEZ>();
    // Redeclare edits an entry that is already in the table instead of adding one, so each writer
    // joins the reader declared above. These lines therefore depend on the earlier Add of each
    // name.
    p.Redeclare("PSK_P_XML").Write<&S::SetP_XML>();
    p.Redeclare("PSK_P0_XML").Write<&S::SetP0_XML>();
    p.Redeclare("PSK_V_XML").Write<&S::SetV_XML>();
    // PSK_KVAL_Vypocet and PSK_KVAL_BezVypoctu are write-only: each takes a value through its
    // setter and has no reader.
    p.Add("PSK_KVAL_Vypocet", Integer).Write<&S::SetPSK_KVAL_Vypocet>().NotStored();
    p.Add("PSK_KVAL_BezVypoctu", Integer).Write<&S::SetPSK_KVAL_BezVypoctu>().NotStored();
    // CelZakmZEtazi, Zakm_PSK and Zakm_PSK_XML are read-only Integer readings.
    p.Add("CelZakmZEtazi", Integer).Read<&S::GetCelZakmZEtazi>().NotStored();
    p.Add("Zakm_PSK", Integer).Read<&S::GetZakm_PSK>().NotStored();
    p.Add("Zakm_PSK_XML", Integer).Read<&S::GetZakm_PSK_XML>().NotStored();
    // The Skup_ shares go through accessors both ways but are not stored.
    p.Add("Skup_TO_P", Double).Read<&S::GetSkup_TO_P>().Write<&S::SetSkup_TO_P>().NotStored();
    p.Add("Skup_TV_P", Double).Read<&S::GetSkup_TV_P>().Write<&S::SetSkup_TV_P>().NotStored();
    p.Add("Skup_PRO_P", Double).Read<&S::GetSkup_PRO_P>().Write<&S::SetSkup_PRO_P>().NotStored();
    p.Add("Skup_TV_PRO_P", Double).Read<&S::GetSkup_TV_PRO_P>().Write<&S::SetSkup_TV_PRO_P>().NotStored();
    p.Add("Skup_PomRek_DomVyst", Double)
        .Read<&S::GetSkup_PomRek_DomVyst>()
        .Write<&S::SetSkup_PomRek_DomVyst>()
        .NotStored();
    // Pl_Zasahu_P0135 reads and writes through its own accessor pair and is not stored.
    p.Add("Pl_Zasahu_P0135", Double).Read<&S::GetPl_Zasahu_P0135>().Write<&S::SetPl_Zasahu_P0135>().NotStored();
    // Pripocti_Pl_P0135 reads the same GetPl_Zasahu_P0135 but writes through SetPripocti_Pl_P0135.
    // The two names give the same reading and differ only in what a write does.
    p.Add("Pripocti_Pl_P0135", Double).Read<&S::GetPl_Zasahu_P0135>().Write<&S::SetPripocti_Pl_P0135>().NotStored();
    // PridejNazvyKodu places this class's added entries before the owner readings.
    PridejNazvyKodu(p, StaticClass());
    // The group publishes the owner code and kind read-only through getters, whereas the stand
    // stores MAJ_KOD and MAJ_DRUH as fields.
    p.Add("MAJ_KOD", String).Read<&S::GetMAJ_KOD>().NotStored();
    p.Add("MAJ_DRUH", Integer).Read<&S::GetMAJ_DRUH>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // Forest type, site and zone.
    DeclareLesniTyp(p);
    // Here DeclareDoplnZTabulek follows DeclareLesniTyp, whereas TPorost calls it after
    // DeclareVymena without DeclareLesniTyp. The order of these calls sets the order of the
    // entries they add.
    DeclareDoplnZTabulek(p);
    // Texts of the group: the note's parts, designations, counts.
    {
        using T = TPorostniSkupina;
        // JePritomenNMD_DTO is a read-only Boolean. NMD_Text, DTO_Text and Poznamka_Text are
        // read-only Strings with separate getters.
        p.Add("JePritomenNMD_DTO", Boolean).Read<&T::GetJePritomenNMD_DTO>().NotStored();
        p.Add("NMD_Text", String).Read<&T::GetNMD_Text>().NotStored();
        p.Add("DTO_Text", String).Read<&T::GetDTO_Text>().NotStored();
        p.Add("Poznamka_Text", String).Read<&T::GetPoznamka_Text>().NotStored();
        p.Add("PSKzEtaziProKont1", String).Read<&T::GetPSKzEtaziProKont1>().NotStored();
        p.Add("PSKzEtazi3", String).Read<&T::GetPSKzEtazi3>().NotStored();
        p.Add("PorostZeSLT", String).Read<&T::GetPorostZeSLT>().NotStored();
        p.Add("TYP_POR", String).Read<&T::GetTYP_POR>().NotStored();
        p.Add("STP", String).Read<&T::GetSTP>().NotStored();
        // On the group, TVL is a read-only String read through GetTVL. On the stand, TVL is a
        // stored second name over FPOR.
        p.Add("TVL", String).Read<&T::GetTVL>().NotStored();
        // PocetRadkuProPlanPece is a read-only Integer.
        p.Add("PocetRadkuProPlanPece", Integer).Read<&T::GetPocetRadkuProPlanPece>().NotStored();
        p.Add("PocetCastiSlovne", String).Read<&T::GetPocetCastiSlovne>().NotStored();
        p.Add("PocetCastiSlovneDleGobriska", String).Read<&T::GetPocetCastiSlovneDleGobriska>().NotStored();
    }
}

// Declares the parcel-part entries. Every entry declared directly here is a stored Field, and the
// shared block follows.
void TCastParcely::DeclareProperties(PropertyTableBuilder& p)
{
    using C = TCastParcely;
    // PAR_P0r and PAR_Vr publish FPlocha0 and FVymera. CP_P0r is a separate member, so setting one
    // of these areas does not change the other.
    p.Add("PAR_P0r", Double).Field<&C::FPlocha0>();
    p.Add("PAR_Vr", Double).Field<&C::FVymera>();

    p.Add("PAR_SKU_KN", String).Field<&C::FPAR_SKU_KN>();
    p.Add("PAR_CIS", String).Field<&C::FPAR_CIS>();
    p.Add("PAR_POD", String).Field<&C::FPAR_POD>();
    p.Add("PAR_DIL", String).Field<&C::FPAR_DIL>();
    p.Add("CP_P0r", Double).Field<&C::FCP_P0r>();
    p.Add("CP_CAST", String).Field<&C::FCP_CAST>();
    p.Add("DRUH_POZ", String).Field<&C::FDRUH_POZ>();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
}

// Declares the part shared by the non-stocked rows. VYUZITI and INV_CIS are its only stored
// entries, and each row class publishes the same two members again under its own names.
void TLesniPlosnyNeporostniPrvek::DeclareProperties(PropertyTableBuilder& p)
{
    using N = TLesniPlosnyNeporostniPrvek;
    p.Add("VYUZITI", String).Field<&N::FVYUZITI>();
    p.Add("INV_CIS", String).Field<&N::FINV_CIS>();
    // CastParcely is a read-only, NotStored child set.
    p.AddClass<TCastParcely>("CastParcely").Read<&N::GetCastParcely>().NotStored();
    // MAJ_NAZ is read-only. TJinyPozemek and TOstatni reuse their own GetMAJ_NAZ under suffixed
    // names.
    p.Add("MAJ_NAZ", String).Read<&N::GetMAJ_NAZ>().NotStored();
    // The owner of the owning stand.
    {
        using T = TLesniPlosnyNeporostniPrvek;
        // MAJ_KOD and MAJ_DRUH come from getters here, not from fields. TJinyPozemek and TOstatni
        // call these same getters under the _JP and _OST names.
        p.Add("MAJ_KOD", String).Read<&T::GetMAJ_KOD>().NotStored();
        p.Add("MAJ_DRUH", Integer).Read<&T::GetMAJ_DRUH>().NotStored();
    }
}

// Declares the non-stocked row entries. Its area and row fields come under BZL names, then its
// number and designations, then the text forms of its areas, whose writers Redeclare attaches
// after the readers. The shared blocks and the protection text come last.
void TBezlesi::DeclareProperties(PropertyTableBuilder& p)
{
    using B = TBezlesi;
    // The fields of an area element and a non-stocked row under the row's
    // own names.
    p.Add("BZL_P0", Double).Field<&B::FPlocha0>();
    p.Add("BZL_V", Double).Field<&B::FVymera>();
    p.Add("BZL_P", Double).Read<&B::GetPlocha>().Write<&B::FPlocha>();
    // KVAL_P_BZL through SKUPPARC_BZL are NotStored, so those members are not written under the
    // row's names. From PLT_BZL onward every field is stored.
    p.Add("KVAL_P_BZL", Integer).Field<&B::FKVAL_P>().NotStored();
    p.Add("KAT_PAR_KOD_BZL", Integer).Field<&B::FKAT_PAR_KOD>().NotStored();
    p.Add("POT_VLAST_BZL", Integer).Field<&B::FKAT_PAR_KOD>().NotStored();
    p.Add("SKUPPARC_BZL", String).Field<&B::FSKUPPARC>().NotStored();
    p.Add("PLT_BZL", String).Field<&B::FPLT>();
    p.Add("LT_BZL", String).Field<&B::FLT>();
    // SLT_BZL and SLT_XML both map FSLT directly and are both stored, so the code is written
    // twice. Neither of them reads through GetSLT.
    p.Add("SLT_BZL", String).Field<&B::FSLT>();
    p.Add("SLT_XML", String).Field<&B::FSLT>();
    p.Add("CIL_HS_BZL", Integer).Field<&B::FCIL_HS>();
    p.Add("LVS_BZL", Integer).Field<&B::FLVS>();
    p.Add("MAJ_KODtransfBZL", String).Field<&B::FMAJ_KODtransf>();
    p.Add("BZL_MNG_REZIM", String).Field<&B::FMNG_REZIM>();
    // BZL_DRUH and INV_CIS_BZL publish FVYUZITI and FINV_CIS, the same members stored as VYUZITI
    // and INV_CIS on the non-stocked element.
    p.Add("BZL_DRUH", String).Field<&B::FVYUZITI>();
    p.Add("INV_CIS_BZL", String).Field<&B::FINV_CIS>();

    // BZL reads FBZL directly but writes through SetBZL.
    p.Add("BZL", Integer).Read<&B::FBZL>().Write<&B::SetBZL>();
    p.Add("BZL_VYUZ", String).Field<&B::FBZL_VYUZ>();
    // BZL_VYUZ1 is a NotStored second name over FBZL_VYUZ.
    p.Add("BZL_VYUZ1", String).Field<&B::FBZL_VYUZ>().NotStored();
    // The three XML area readings start out read-only. Redeclare further down turns them into
    // read-write entries without moving them.
    p.Add("BZL_P_XML", String).Read<&B::GetP_XML>().NotStored();
    p.Add("BZL_P0_XML", String).Read<&B::GetP0_XML>().NotStored();
    p.Add("BZL_V_XML", String).Read<&B::GetV_XML>().NotStored();
    p.Add("CeleOznaceni", String).Read<&B::GetCeleOznaceni>().NotStored();
    p.Add("CeleOznaceniKratce", String).Read<&B::GetCeleOznaceniKratce>().NotStored();

    // ---- area from the quality code and text forms of areas ----
    p.Add("BZL_KVAL_Vypocet", Integer).Write<&B::SetKVAL_Vypocet>().NotStored();
    // BZL_P_st reads through GetP_st but writes through SetP_XML, the same writer that BZL_P_XML
    // receives below. BZL_V_st likewise pairs GetV_st with SetV_XML.
    p.Add("BZL_P_st", String).Read<&B::GetP_st>().Write<&B::SetP_XML>().NotStored();
    p.Add("BZL_V_st", String).Read<&B::GetV_st>().Write<&B::SetV_XML>().NotStored();
    // Each of these Redeclares works only because the name was added above; it attaches a writer
    // and leaves the reader and the NotStored mark in place.
    p.Redeclare("BZL_P_XML").Write<&B::SetP_XML>();
    p.Redeclare("BZL_P0_XML").Write<&B::SetP0_XML>();
    p.Redeclare("BZL_V_XML").Write<&B::SetV_XML>();
    // PridejNazvyKodu places this class's added entries before the office reading.
    PridejNazvyKodu(p, StaticClass());
    // LES_URAD_BZL_nazev calls the same GetLES_URAD_Nazev as LES_URAD_Nazev, under the row's name.
    p.Add("LES_URAD_BZL_nazev", String).Read<&B::GetLES_URAD_Nazev>().NotStored();
    // BZL_DRUHVPoradku is a read-only Boolean.
    p.Add("BZL_DRUHVPoradku", Boolean).Read<&B::GetBZL_DRUHVPoradku>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // Forest type, site and zone.
    DeclareLesniTyp(p);
    // The protection codes' joined text under the row's own name.
    p.Add("OCHR_PRIR_BZL", String).Read<&B::GetOCHR_PRIR>().Write<&B::SetOCHR_PRIR>().NotStored();
}

// Declares the other-land rows in the same layout as TBezlesi, under JP names. It adds JP_PUPFL,
// two names over FDRUH_POZ, an owner name and the owner readings, and calls DeclareLesniTyp as
// TBezlesi does.
void TJinyPozemek::DeclareProperties(PropertyTableBuilder& p)
{
    using J = TJinyPozemek;
    // JP_P0, JP_V and JP_P mirror the BZL area entries: JP_P reads through GetPlocha and writes
    // FPlocha directly.
    p.Add("JP_P0", Double).Field<&J::FPlocha0>();
    p.Add("JP_V", Double).Field<&J::FVymera>();
    p.Add("JP_P", Double).Read<&J::GetPlocha>().Write<&J::FPlocha>();
    p.Add("KVAL_P_JP", Integer).Field<&J::FKVAL_P>().NotStored();
    p.Add("KAT_PAR_KOD_JP", Integer).Field<&J::FKAT_PAR_KOD>().NotStored();
    p.Add("POT_VLAST_JP", Integer).Field<&J::FKAT_PAR_KOD>().NotStored();
    p.Add("SKUPPARC_JP", String).Field<&J::FSKUPPARC>().NotStored();
    p.Add("PLT_JP", String).Field<&J::FPLT>();
    p.Add("LT_JP", String).Field<&J::FLT>();
    // SLT_JP and SLT_XML are both stored Fields over FSLT, so the member appears twice in object
    // files.
    p.Add("SLT_JP", String).Field<&J::FSLT>();
    p.Add("SLT_XML", String).Field<&J::FSLT>();
    p.Add("CIL_HS_JP", Integer).Field<&J::FCIL_HS>();
    p.Add("LVS_JP", Integer).Field<&J::FLVS>();
    p.Add("MAJ_KODtransfJP", String).Field<&J::FMAJ_KODtransf>();
    p.Add("JP_MNG_REZIM", String).Field<&J::FMNG_REZIM>();
    p.Add("JP_DRUH", String).Field<&J::FVYUZITI>();
    p.Add("INV_CIS_JP", String).Field<&J::FINV_CIS>();

    // JP reads FJP directly but writes through SetJP.
    p.Add("JP", Integer).Read<&J::FJP>().Write<&J::SetJP>();
    p.Add("JP_PUPFL", String).Field<&J::FJP_PUPFL>();
    // DRUH_POZ and DRUH_POZ_JP are both NotStored second names over FDRUH_POZ, so this table
    // writes the member under neither name. TOstatni, by contrast, stores its DRUH_POZ.
    p.Add("DRUH_POZ", String).Field<&J::FDRUH_POZ>().NotStored();
    p.Add("DRUH_POZ_JP", String).Field<&J::FDRUH_POZ>().NotStored();
    p.Add("JP_VYUZ", String).Field<&J::FJP_VYUZ>();
    p.Add("JP_P_XML", String).Read<&J::GetP_XML>().NotStored();
    p.Add("JP_P0_XML", String).Read<&J::GetP0_XML>().NotStored();
    p.Add("JP_V_XML", String).Read<&J::GetV_XML>().NotStored();
    p.Add("CeleOznaceni", String).Read<&J::GetCeleOznaceni>().NotStored();
    p.Add("CeleOznaceniKratce", String).Read<&J::GetCeleOznaceniKratce>().NotStored();

    // ---- area from the quality code and text forms of areas ----
    p.Add("JP_KVAL_Vypocet", Integer).Write<&J::SetKVAL_Vypocet>().NotStored();
    // JP_P_st and JP_V_st pair their text readers with SetP_XML and SetV_XML, as the BZL_ text
    // entries do.
    p.Add("JP_P_st", String).Read<&J::GetP_st>().Write<&J::SetP_XML>().NotStored();
    p.Add("JP_V_st", String).Read<&J::GetV_st>().Write<&J::SetV_XML>().NotStored();
    p.Redeclare("JP_P_XML").Write<&J::SetP_XML>();
    p.Redeclare("JP_P0_XML").Write<&J::SetP0_XML>();
    p.Redeclare("JP_V_XML").Write<&J::SetV_XML>();
    PridejNazvyKodu(p, StaticClass());
    // LES_URAD_JP_nazev, JP_DRUHVPoradku and MAJ_NAZ_JP are read-only readings under the row's
    // names.
    p.Add("LES_URAD_JP_nazev", String).Read<&J::GetLES_URAD_Nazev>().NotStored();
    p.Add("JP_DRUHVPoradku", Boolean).Read<&J::GetJP_DRUHVPoradku>().NotStored();
    p.Add("MAJ_NAZ_JP", String).Read<&J::GetMAJ_NAZ>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // Forest type, site and zone.
    DeclareLesniTyp(p);
    // The protection codes' joined text under the row's own name.
    p.Add("OCHR_PRIR_JP", String).Read<&J::GetOCHR_PRIR>().Write<&J::SetOCHR_PRIR>().NotStored();
    // The owner of the owning stand.
    {
        using T = TLesniPlosnyNeporostniPrvek;
        // These names call TLesniPlosnyNeporostniPrvek's getters, so they give the same readings
        // as that class's MAJ_KOD and MAJ_DRUH. TBezlesi declares no such pair.
        p.Add("MAJ_KOD_JP", String).Read<&T::GetMAJ_KOD>().NotStored();
        p.Add("MAJ_DRUH_JP", Integer).Read<&T::GetMAJ_DRUH>().NotStored();
    }
}

// Declares the remaining rows under OP_ and OST_ names. Each OST_ second name over an OP_ member
// is NotStored, while INV_CIS_OST and DRUH_POZ are stored. The area texts exist under both
// prefixes and get their writers through Redeclare. DeclareLesniTyp is not called here.
void TOstatni::DeclareProperties(PropertyTableBuilder& p)
{
    using O = TOstatni;
    p.Add("OP_P0", Double).Field<&O::FPlocha0>();
    // Each OST_ entry that follows an OP_ entry is its NotStored twin, so a file carries the value
    // only under the OP_ name.
    p.Add("OST_P0", Double).Field<&O::FPlocha0>().NotStored();
    p.Add("OP_V", Double).Field<&O::FVymera>();
    p.Add("OST_V", Double).Field<&O::FVymera>().NotStored();
    p.Add("OP_P", Double).Read<&O::GetPlocha>().Write<&O::FPlocha>();
    // Like OP_P, OST_P reads through GetPlocha and writes FPlocha directly.
    p.Add("OST_P", Double).Read<&O::GetPlocha>().Write<&O::FPlocha>().NotStored();
    p.Add("KVAL_P_OST", Integer).Field<&O::FKVAL_P>().NotStored();
    p.Add("KAT_PAR_KOD_OST", Integer).Field<&O::FKAT_PAR_KOD>().NotStored();
    p.Add("POT_VLAST_OST", Integer).Field<&O::FKAT_PAR_KOD>().NotStored();
    p.Add("SKUPPARC_OST", String).Field<&O::FSKUPPARC>().NotStored();
    p.Add("OP_DRUH", String).Field<&O::FVYUZITI>();
    p.Add("INV_CIS_OST", String).Field<&O::FINV_CIS>();

    // OP and OST both write through SetOP and read FOP, so a change by either name takes the same
    // path. Only OP is stored.
    p.Add("OP", Integer).Read<&O::FOP>().Write<&O::SetOP>();
    p.Add("OST", Integer).Read<&O::FOP>().Write<&O::SetOP>().NotStored();
    // DRUH_POZ is stored on this class, and DRUH_POZ_OST is its NotStored twin.
    p.Add("DRUH_POZ", String).Field<&O::FDRUH_POZ>();
    p.Add("DRUH_POZ_OST", String).Field<&O::FDRUH_POZ>().NotStored();
    p.Add("OP_VYUZ", String).Field<&O::FOP_VYUZ>();
    p.Add("OST_VYUZ", String).Field<&O::FOP_VYUZ>().NotStored();
    // The six XML area readings start out read-only and get their writers from Redeclare further
    // down, three per prefix.
    p.Add("OP_P_XML", String).Read<&O::GetP_XML>().NotStored();
    p.Add("OP_P0_XML", String).Read<&O::GetP0_XML>().NotStored();
    p.Add("OP_V_XML", String).Read<&O::GetV_XML>().NotStored();
    p.Add("OST_P_XML", String).Read<&O::GetP_XML>().NotStored();
    p.Add("OST_P0_XML", String).Read<&O::GetP0_XML>().NotStored();
    p.Add("OST_V_XML", String).Read<&O::GetV_XML>().NotStored();
    p.Add("CeleOznaceni", String).Read<&O::GetCeleOznaceni>().NotStored();
    p.Add("CeleOznaceniKratce", String).Read<&O::GetCeleOznaceniKratce>().NotStored();

    // ---- area from the quality code and text forms of areas ----
    p.Add("OST_KVAL_Vypocet", Integer).Write<&O::SetKVAL_Vypocet>().NotStored();
    // OST_P_st and OST_V_st pair their text readers with SetP_XML and SetV_XML, the writers the
    // XML entries receive below.
    p.Add("OST_P_st", String).Read<&O::GetP_st>().Write<&O::SetP_XML>().NotStored();
    p.Add("OST_V_st", String).Read<&O::GetV_st>().Write<&O::SetV_XML>().NotStored();
    // All six Redeclares depend on the Adds above. The OP_ and OST_ entries share each setter, so
    // a text written under either prefix goes through the same writer.
    p.Redeclare("OP_P_XML").Write<&O::SetP_XML>();
    p.Redeclare("OP_P0_XML").Write<&O::SetP0_XML>();
    p.Redeclare("OP_V_XML").Write<&O::SetV_XML>();
    p.Redeclare("OST_P_XML").Write<&O::SetP_XML>();
    p.Redeclare("OST_P0_XML").Write<&O::SetP0_XML>();
    p.Redeclare("OST_V_XML").Write<&O::SetV_XML>();
    // PridejNazvyKodu places this class's added entries before OP_DRUHVPoradku.
    PridejNazvyKodu(p, StaticClass());
    p.Add("OP_DRUHVPoradku", Boolean).Read<&O::GetOP_DRUHVPoradku>().NotStored();
    // MAJ_NAZ_OST is a read-only reading through GetMAJ_NAZ.
    p.Add("MAJ_NAZ_OST", String).Read<&O::GetMAJ_NAZ>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // The protection codes' joined text under the row's own name.
    p.Add("OCHR_PRIR_OST", String).Read<&O::GetOCHR_PRIR>().Write<&O::SetOCHR_PRIR>().NotStored();
    // The owner of the owning stand.
    {
        using T = TLesniPlosnyNeporostniPrvek;
        // These names call TLesniPlosnyNeporostniPrvek's owner getters and are not stored.
        p.Add("MAJ_KOD_OST", String).Read<&T::GetMAJ_KOD>().NotStored();
        p.Add("MAJ_DRUH_OST", Integer).Read<&T::GetMAJ_DRUH>().NotStored();
    }
}

// ---- stand rows ----

void TKategorie1::DeclareProperties(PropertyTableBuilder& p)
{
    // KATEGORIE is the category row's one stored field, mapped directly to its member.
    p.Add("KATEGORIE", String).Field<&TKategorie1::FKATEGORIE>();
    p.Add("CeleOznaceni", String).Read<&TKategorie1::GetCeleOznaceni>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
}

// ZVL_STATUT reads its member directly and writes through SetZVL_STATUT. Z_Porostu is a stored
// Boolean field, and this class's code-name entries follow CeleOznaceni.
void TZvlSt::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("ZVL_STATUT", String).Read<&TZvlSt::FZVL_STATUT>().Write<&TZvlSt::SetZVL_STATUT>();
    p.Add("Z_Porostu", Boolean).Field<&TZvlSt::FZ_Porostu>();
    p.Add("CeleOznaceni", String).Read<&TZvlSt::GetCeleOznaceni>().NotStored();
    PridejNazvyKodu(p, StaticClass());
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
}

// On this class ORG_UROVEN is a stored Integer Field. The stand's ORG_UROVEN is a separate
// NotStored String entry that goes through accessors.
void TOrg_Uroven::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("ORG_UROVEN", Integer).Field<&TOrg_Uroven::FORG_UROVEN>();
    p.Add("CeleOznaceni", String).Read<&TOrg_Uroven::GetCeleOznaceni>().NotStored();
}

// ---- storey and its rows ----

void TEtaz::DeclareProperties(PropertyTableBuilder& p)
{
    using E = TEtaz;
    // ETAZ reads its member directly and writes through SetETAZ. ETAZ_nactene is a separate stored
    // member that this table does not update when ETAZ changes.
    p.Add("ETAZ", String).Read<&E::FETAZ>().Write<&E::SetETAZ>();
    p.Add("ETAZ_nactene", String).Field<&E::FETAZ_nactene>();
    p.Add("HS", String).Field<&E::FHS>();
    // ETAZ_PP, ETAZ_PS and the ETAZ_PSMenit flag are plain stored fields.
    p.Add("ETAZ_PP", Double).Field<&E::FETAZ_PP>();
    p.Add("ETAZ_PS", Double).Field<&E::FETAZ_PS>();
    p.Add("ETAZ_PSMenit", Boolean).Field<&E::FETAZ_PSMenit>();
    // A storey whose PODIL_ET is 100 is left out of its object file. One whose share is 0 is
    // written as 0, so a zero share is not mistaken for the default.
    p.Add("PODIL_ET", Integer).Field<&E::FPODIL_ET>().Default(100);
    // OBMYTI through M_Z_ZASOBY are plain stored Integer fields.
    p.Add("OBMYTI", Integer).Field<&E::FOBMYTI>();
    p.Add("OBN_DOBA", Integer).Field<&E::FOBN_DOBA>();
    p.Add("POC_OBNOVY", Integer).Field<&E::FPOC_OBNOVY>();
    p.Add("VEK", Integer).Field<&E::FVEK>();
    p.Add("ZAKM", Integer).Field<&E::FZAKM>();
    p.Add("KVAL_HS", Integer).Field<&E::FKVAL_HS>();
    p.Add("M_Z_ZASOBY", Integer).Field<&E::FM_Z_ZASOBY>();
    // Read by name they are the derived readings; object files keep the
    // stored percentage: -1 (not filled) is left out as the default, any
    // other value reads as it is stored.
    p.Add("M_TEZ_PROC", Integer)
        .Read<&E::GetM_TEZ_PROC>()
        .Write<&E::FM_TEZ_PROC>()
        .StoredWhen<&E::JeZadanM_TEZ_PROC>()
        .Default(-1);
    // ODVOZ_TEZ reads through GetODVOZ_TEZ but writes FODVOZ_TEZ directly, and it is not stored.
    p.Add("ODVOZ_TEZ", String).Read<&E::GetODVOZ_TEZ>().Write<&E::FODVOZ_TEZ>().NotStored();
    p.Add("Rok_zjisteni_zasoby", Integer).Field<&E::FRok_zjisteni_zasoby>();
    // MZDi is the stored field. MZD is a read-only second name that reads FMZDi directly and keeps
    // doing so after the Redeclare below moves MZDi's reader to GetMZDi.
    p.Add("MZDi", Integer).Field<&E::FMZDi>();
    p.Add("MZD", Integer).Read<&E::FMZDi>().NotStored();
    p.Add("HOSP_TV", String).Field<&E::FHOSP_TV>();
    p.Add("EtVedle", String).Field<&E::FEtVedle>();
    p.Add("EKOL_HOD", String).Field<&E::FEKOL_HOD>();
    p.Add("PRO_P", Double).Field<&E::FPRO_P>();
    p.Add("PRO_PMenit", Boolean).Field<&E::FPRO_PMenit>();
    p.Add("PRO_NAL", String).Field<&E::FPRO_NAL>();
    p.Add("PRO_POC", Integer).Field<&E::FPRO_POC>();
    p.Add("TV_P", Double).Field<&E::FTV_P>();
    // TV_P_DEZ reads FTV_P directly but writes through SetTV_P_DEZ, whereas a write to TV_P goes
    // straight to the member.
    p.Add("TV_P_DEZ", Double).Read<&E::FTV_P>().Write<&E::SetTV_P_DEZ>().NotStored();
    p.Add("TV_PMenit", Boolean).Field<&E::FTV_PMenit>();
    p.Add("TV_NAL", String).Field<&E::FTV_NAL>();
    p.Add("TV_POC", Integer).Field<&E::FTV_POC>();
    p.Add("TO_P", Double).Field<&E::FTO_P>();
    // TO_P_DEZ starts as a NotStored Field over FTO_P. Redeclare later gives it SetTO_P_DEZ as its
    // writer, while reading stays on the member.
    p.Add("TO_P_DEZ", Double).Field<&E::FTO_P>().NotStored();
    p.Add("TO_PMenit", Boolean).Field<&E::FTO_PMenit>();
    p.Add("TO_NAL", String).Field<&E::FTO_NAL>();
    p.Add("TO_DUVOD", String).Field<&E::FTO_DUVOD>();
    // TO_ZPUSOB is read through GetTO_ZPUSOB and written into FTO_ZPUSOB directly.
    p.Add("TO_ZPUSOB", String).Read<&E::GetTO_ZPUSOB>().Write<&E::FTO_ZPUSOB>();
    p.Add("TBH_P", Double).Field<&E::FTBH_P>();
    // Unlike TO_P_DEZ and TV_P_DEZ, TBH_P_DEZ is a stored Field, so FTBH_P is written under both
    // names.
    p.Add("TBH_P_DEZ", Double).Field<&E::FTBH_P>();
    p.Add("ProcentoTBH", Integer).Field<&E::FProcentoTBH>();
    p.Add("TVYB_P", Double).Field<&E::FTVYB_P>();
    p.Add("TVYB_NAL", String).Field<&E::FTVYB_NAL>();
    p.Add("ZP_TEZ_ST", Integer).Field<&E::FZP_TEZ_ST>();
    p.Add("TER_TYP_ST", Integer).Field<&E::FTER_TYP_ST>();
    p.Add("NALEH_ST", Integer).Field<&E::FNALEH_ST>();
    // ZAL_P_DEZ goes through accessors both ways and is not stored.
    p.Add("ZAL_P_DEZ", Double).Read<&E::GetZAL_P_DEZ>().Write<&E::SetZAL_P_DEZ>().NotStored();
    // ZAL_DRUH is a NotStored field. ZAL_DRUH_xml below is its read-write form through accessors.
    p.Add("ZAL_DRUH", String).Field<&E::FZAL_DRUH>().NotStored();
    // ChybaHSDlePhs is a NotStored String field, readable and settable by name only.
    p.Add("ChybaHSDlePhs", String).Field<&E::FChybaHSDlePhs>().NotStored();
    p.Add("PlochaZalesneniMenit", Boolean).Field<&E::FPlochaZalesneniMenit>();
    p.Add("Podil_TO_P", Double).Field<&E::FPodil_TO_P>();
    // Drevina and Zalesneni are the storey's child sets, read-only and not stored.
    p.AddClass<TDrevina>("Drevina").Read<&E::GetDrevina>().NotStored();
    p.AddClass<TZalesneni>("Zalesneni").Read<&E::GetZalesneni>().NotStored();
    p.Add("MZDzeZales", Integer).Read<&E::GetMZDzeZales>().NotStored();
    p.Add("VsechnyMZDr1", String).Read<&E::GetVsechnyMZDr1>().NotStored();
    p.Add("DrevinaSMaxZast", String).Read<&E::GetDrevinaSMaxZast>().NotStored();
    p.Add("CeleOznaceni", String).Read<&E::GetCeleOznaceni>().NotStored();
    // The Etaz_ readings are read-only, per-storey counterparts of the element-level ...Celkem
    // names, each with its own getter.
    p.Add("Etaz_ZAS_CELK", Integer).Read<&E::GetEtaz_ZAS_CELK>().NotStored();
    p.Add("Etaz_ZAS_HA", Integer).Read<&E::GetEtaz_ZAS_HA>().NotStored();
    p.Add("ZastoupeniDrevin", Integer).Read<&E::GetZastoupeniDrevin>().NotStored();
    p.Add("ZastoupeniDrevinZal", Integer).Read<&E::GetZastoupeniDrevinZal>().NotStored();
    p.Add("Etaz_POCET_KMENU", Integer).Read<&E::GetEtaz_POCET_KMENU>().NotStored();
    p.Add("Etaz_VYCETNI_ZAKLADNA", Integer).Read<&E::GetEtaz_VYCETNI_ZAKLADNA>().NotStored();
    p.Add("Etaz_TVyb", Integer).Read<&E::GetEtaz_TVyb>().NotStored();
    p.Add("Etaz_TL8_16", Integer).Read<&E::GetEtaz_TL8_16>().NotStored();
    p.Add("Etaz_TL16_24", Integer).Read<&E::GetEtaz_TL16_24>().NotStored();
    p.Add("Etaz_TL24_36", Integer).Read<&E::GetEtaz_TL24_36>().NotStored();
    p.Add("Etaz_TL36_52", Integer).Read<&E::GetEtaz_TL36_52>().NotStored();
    p.Add("Etaz_TL52_72", Integer).Read<&E::GetEtaz_TL52_72>().NotStored();
    p.Add("Etaz_TL72_plus", Integer).Read<&E::GetEtaz_TL72_plus>().NotStored();
    p.Add("Etaz_OBJ_SOUS", Integer).Read<&E::GetEtaz_OBJ_SOUS>().NotStored();
    p.Add("EtazN_ObjemHaTV", Integer).Read<&E::GetEtazN_ObjemHaTV>().NotStored();
    p.Add("Etaz_TV", Integer).Read<&E::GetEtaz_TV>().NotStored();
    p.Add("Etaz_TO", Integer).Read<&E::GetEtaz_TO>().NotStored();
    p.Add("EtazZAS_CELzeZASTaZAKM", Integer).Read<&E::GetEtazZAS_CELzeZASTaZAKM>().NotStored();
    p.Add("RedukovanaPlochaT0", Double).Read<&E::GetRedukovanaPlochaT0>().NotStored();
    p.Add("RedukovanaPlochaEtDleZasoby", Double).Read<&E::GetRedukovanaPlochaEtDleZasoby>().NotStored();
    p.Add("PocitaneZakmeneniFlo", Double).Read<&E::GetPocitaneZakmeneniFlo>().NotStored();
    p.Add("PocitaneZakmeneniInt", Integer).Read<&E::GetPocitaneZakmeneniInt>().NotStored();
    p.Add("NejmensiTabulkovaZasoba", Integer).Read<&E::GetNejmensiTabulkovaZasoba>().NotStored();
    p.Add("PROC_HS", Integer).Read<&E::GetPROC_HS>().NotStored();
    // ProcentoTODleObmObn reads GetPROC_HS, so it gives the same reading as PROC_HS.
    p.Add("ProcentoTODleObmObn", Integer).Read<&E::GetPROC_HS>().NotStored();
    p.Add("DruhVykonu", Integer).Read<&E::GetDruhVykonu>().NotStored();
    p.Add("VekovyStupen", Integer).Read<&E::GetVekovyStupen>().NotStored();
    p.Add("EtazPodleVeku", String).Read<&E::GetEtazPodleVeku>().NotStored();
    // ZpZadZasEt is typed TypeInfo_TZpZadZasEt rather than one of the basic types. TDrevina uses
    // TypeInfo_TZpZadTV and TypeInfo_TZpZadZas in the same way.
    p.Add("ZpZadZasEt", TypeInfo_TZpZadZasEt).Read<&E::GetZpZadZasEt>().NotStored();

    // ---- storey areas, measures and the share of soil-improving species ----
    p.Redeclare("TO_P_DEZ").Write<&E::SetTO_P_DEZ>();
    // TO_P_ZAL is write-only.
    p.Add("TO_P_ZAL", Double).Write<&E::SetTO_P_ZAL>().NotStored();
    // MZDi keeps its Field writer into FMZDi and its stored status, but reading by name now calls
    // GetMZDi instead of reading the member.
    p.Redeclare("MZDi").Read<&E::GetMZDi>();
    // EtVedle keeps its member reader and stored status; only its writer becomes SetEtVedle.
    p.Redeclare("EtVedle").Write<&E::SetEtVedle>();
    // MZDs and MZD_xml are String forms that go through accessors and are not stored. MZDi remains
    // the stored Integer form.
    p.Add("MZDs", String).Read<&E::GetMZDs>().Write<&E::SetMZDs>().NotStored();
    p.Add("MZD_xml", String).Read<&E::GetMZD_xml>().Write<&E::SetMZD_xml>().NotStored();
    // MusiBytMZD, MusiBytDTO and JeHolina are read-only Booleans.
    p.Add("MusiBytMZD", Boolean).Read<&E::GetMusiBytMZD>().NotStored();
    p.Add("MusiBytDTO", Boolean).Read<&E::GetMusiBytDTO>().NotStored();
    p.Add("JeHolina", Boolean).Read<&E::GetJeHolina>().NotStored();
    p.Add("zasahDlePHS", String).Read<&E::GetzasahDlePHS>().NotStored();
    p.Add("HSdleKolvinNas", String).Read<&E::GetHSdleKolvinNas>().NotStored();
    p.Add("HSdleKolvinNasStary", String).Read<&E::GetHSdleKolvinNasStary>().NotStored();
    // PRO_NALi and TV_NALi are Integer readings beside the stored String fields PRO_NAL and
    // TV_NAL.
    p.Add("PRO_NALi", Integer).Read<&E::GetPRO_NALi>().NotStored();
    p.Add("TV_NALi", Integer).Read<&E::GetTV_NALi>().NotStored();
    // These readings are separate from the stored species flags JedinaProTO_P and JedinaProTV_P
    // and come from their own getters.
    p.Add("ExistujeJedinaProTO_P", Boolean).Read<&E::GetExistujeJedinaProTO_P>().NotStored();
    p.Add("ExistujeJedinaProTV_P", Boolean).Read<&E::GetExistujeJedinaProTV_P>().NotStored();
    // PridejNazvyKodu places this class's added entries before the _JenomNazev readings.
    PridejNazvyKodu(p, StaticClass());
    p.Add("TO_ZPUSOB_JenomNazev", String).Read<&E::GetTO_ZPUSOB_JenomNazev>().NotStored();
    p.Add("ZAL_DRUH_JenomNazev", String).Read<&E::GetZAL_DRUH_JenomNazev>().NotStored();
    p.Add("HS_nazev", String).Read<&E::GetHS_nazev>().NotStored();
    p.Add("HS_JdeDoSestavDTO", Boolean).Read<&E::GetHS_JdeDoSestavDTO>().NotStored();
    p.Add("MZDDleHS", Integer).Read<&E::GetMZDDleHS>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // Forest type, site and zone.
    DeclareLesniTyp(p);
    // Storey edits and cancellations.
    DeclareUpravy(p);
    // Index letters, plan-of-care and print texts, urgency scales.
    {
        using T = TEtaz;
        // JeIndex_vxyz is a read-only Boolean.
        p.Add("JeIndex_vxyz", Boolean).Read<&T::GetJeIndex_vxyz>().NotStored();
        p.Add("PrumernaVyskaProPlanPece", Integer).Read<&T::GetPrumernaVyskaProPlanPece>().NotStored();
        p.Add("NalehavostProPlanPece", String).Read<&T::GetNalehavostProPlanPece>().NotStored();
        p.Add("PlanovanyZasah", String).Read<&T::GetPlanovanyZasah>().NotStored();
        p.Add("ZalesneniDoPece", String).Read<&T::GetZalesneniDoPece>().NotStored();
        // The _XML and _HOSP readings come in four per measure (PRO, TV, TO, TVYB). All are
        // read-only and separate from the stored _NAL Strings.
        p.Add("PRO_NAL_XML", String).Read<&T::GetPRO_NAL_XML>().NotStored();
        p.Add("TV_NAL_XML", String).Read<&T::GetTV_NAL_XML>().NotStored();
        p.Add("TO_NAL_XML", String).Read<&T::GetTO_NAL_XML>().NotStored();
        p.Add("TVYB_NAL_XML", String).Read<&T::GetTVYB_NAL_XML>().NotStored();
        p.Add("PRO_NAL_HOSP", String).Read<&T::GetPRO_NAL_HOSP>().NotStored();
        p.Add("TV_NAL_HOSP", String).Read<&T::GetTV_NAL_HOSP>().NotStored();
        p.Add("TO_NAL_HOSP", String).Read<&T::GetTO_NAL_HOSP>().NotStored();
        p.Add("TVYB_NAL_HOSP", String).Read<&T::GetTVYB_NAL_HOSP>().NotStored();
        p.Add("ZAL_DRUH_Borovin", String).Read<&T::GetZAL_DRUH_Borovin>().NotStored();
        // ZAL_DRUH_xml is the only read-write entry in this block, and it is not stored.
        p.Add("ZAL_DRUH_xml", String).Read<&T::GetZAL_DRUH_xml>().Write<&T::SetZAL_DRUH_xml>().NotStored();
        p.Add("TAG_NPS", String).Read<&T::GetTAG_NPS>().NotStored();
        p.Add("PopisBonVekZakmZast", String).Read<&T::GetPopisBonVekZakmZast>().NotStored();
        p.Add("PopisZast", String).Read<&T::GetPopisZast>().NotStored();
        p.Add("ETAZzkrPopis", String).Read<&T::GetETAZzkrPopis>().NotStored();
    }
}

// Declares the species row. Stored identity, stocking and diameter-class entries come first, many
// through accessors on both sides. Then come the ed and DEZ variants, which share readers but
// write through other setters, then the computed readings, and finally the shared blocks.
void TDrevina::DeclareProperties(PropertyTableBuilder& p)
{
    using D = TDrevina;
    // DR_ZKR reads FDR_ZKR directly but writes through SetDR_ZKR.
    p.Add("DR_ZKR", String).Read<&D::FDR_ZKR>().Write<&D::SetDR_ZKR>();
    p.Add("ZAST", Integer).Field<&D::FZAST>();
    p.Add("TLOUSTKA", Integer).Field<&D::FTLOUSTKA>();
    p.Add("VYSKA", Integer).Field<&D::FVYSKA>();
    // BON_A reads its member directly and writes through SetBON_A.
    p.Add("BON_A", Integer).Read<&D::FBON_A>().Write<&D::SetBON_A>();
    // ZAS_TAB_HA and DR_ZAS_TAB are two stored names over one accessor pair, so a write to either
    // passes through SetZAS_TAB_HA and both appear in object files.
    p.Add("ZAS_TAB_HA", Integer).Read<&D::GetZAS_TAB_HA>().Write<&D::SetZAS_TAB_HA>();
    p.Add("DR_ZAS_TAB", Integer).Read<&D::GetZAS_TAB_HA>().Write<&D::SetZAS_TAB_HA>();
    // DR_ZAS_HA and DR_ZAS_CEL are stored and go through accessors in both directions.
    p.Add("DR_ZAS_HA", Integer).Read<&D::GetDR_ZAS_HA>().Write<&D::SetDR_ZAS_HA>();
    p.Add("DR_ZAS_CEL", Integer).Read<&D::GetDR_ZAS_CEL>().Write<&D::SetDR_ZAS_CEL>();
    p.Add("POCET_KMENU", Integer).Field<&D::FPOCET_KMENU>();
    p.Add("VYCETNI_ZAKLADNA", Double).Field<&D::FVYCETNI_ZAKLADNA>();
    // GEN_KLAS is read through GetGEN_KLAS but written into FGEN_KLAS directly.
    p.Add("GEN_KLAS", String).Read<&D::GetGEN_KLAS>().Write<&D::FGEN_KLAS>();
    p.Add("VYB_STR", String).Field<&D::FVYB_STR>();
    p.Add("DR_PUVOD", String).Field<&D::FDR_PUVOD>();
    // IMISE is stored and goes through accessors both ways.
    p.Add("IMISE", String).Read<&D::GetIMISE>().Write<&D::SetIMISE>();
    p.Add("PROC_SOUS", Integer).Field<&D::FPROC_SOUS>();
    p.Add("DR_KVAL", String).Field<&D::FDR_KVAL>();
    // BON_R reads through GetBON_R and writes FBON_R directly, and it is not stored. BON_RVyhl
    // below has accessors on both sides.
    p.Add("BON_R", Integer).Read<&D::GetBON_R>().Write<&D::FBON_R>().NotStored();
    p.Add("Vi", Double).Field<&D::FVi>();
    p.Add("METODA_ZJISTENI_PRIRUSTU", Integer).Field<&D::FMETODA_ZJISTENI_PRIRUSTU>();
    // DR_CBP goes through GetDR_CBP and SetDR_CBP. ffDR_CBP is a stored Field over FDR_CBP that
    // reaches the raw member without either accessor.
    p.Add("DR_CBP", Integer).Read<&D::GetDR_CBP>().Write<&D::SetDR_CBP>();
    p.Add("ffDR_CBP", Integer).Field<&D::FDR_CBP>();
    p.Add("PLOCHA_DREVINY", Double).Field<&D::FPLOCHA_DREVINY>();
    // FFPLOCHA_DREVINY is a second stored name over FPLOCHA_DREVINY.
    p.Add("FFPLOCHA_DREVINY", Double).Field<&D::FPLOCHA_DREVINY>();
    p.Add("POC_JEHL", Integer).Field<&D::FPOC_JEHL>();
    // ROCNIKY_JEHLIC is a second stored name over FPOC_JEHL.
    p.Add("ROCNIKY_JEHLIC", Integer).Field<&D::FPOC_JEHL>();
    p.Add("ZPZADZAS", String).Field<&D::FZPZADZAS>();
    p.Add("DR_STAV_ZPRAC", String).Field<&D::FDR_STAV_ZPRAC>();
    // DR_TV, N_ObjemHaTV and DR_TO are stored through accessors, while N_ProcentoTV is a plain
    // Field.
    p.Add("DR_TV", Integer).Read<&D::GetDR_TV>().Write<&D::SetDR_TV>();
    p.Add("N_ProcentoTV", Integer).Field<&D::FN_ProcentoTV>();
    p.Add("N_ObjemHaTV", Integer).Read<&D::GetN_ObjemHaTV>().Write<&D::SetN_ObjemHaTV>();
    p.Add("ZpZadTV", String).Field<&D::FZpZadTV>();
    p.Add("TV_STAV_ZPRAC", String).Field<&D::FTV_STAV_ZPRAC>();
    p.Add("DR_TO", Integer).Read<&D::GetDR_TO>().Write<&D::SetDR_TO>();
    p.Add("ZpZadTO", String).Field<&D::FZpZadTO>();
    p.Add("TO_STAV_ZPRAC", String).Field<&D::FTO_STAV_ZPRAC>();
    p.Add("DR_TVYB", Integer).Field<&D::FDR_TVYB>();
    p.Add("ZDR_REP", String).Field<&D::FZDR_REP>();
    // The seven diameter-class entries from TVyb to TL72_plus each have their own getter and
    // setter and are stored.
    p.Add("TVyb", Integer).Read<&D::GetTVyb>().Write<&D::SetTVyb>();
    p.Add("TL8_16", Integer).Read<&D::GetTL8_16>().Write<&D::SetTL8_16>();
    p.Add("TL16_24", Integer).Read<&D::GetTL16_24>().Write<&D::SetTL16_24>();
    p.Add("TL24_36", Integer).Read<&D::GetTL24_36>().Write<&D::SetTL24_36>();
    p.Add("TL36_52", Integer).Read<&D::GetTL36_52>().Write<&D::SetTL36_52>();
    p.Add("TL52_72", Integer).Read<&D::GetTL52_72>().Write<&D::SetTL52_72>();
    p.Add("TL72_plus", Integer).Read<&D::GetTL72_plus>().Write<&D::SetTL72_plus>();
    p.Add("GEN_PUVOD", Integer).Field<&D::FGEN_PUVOD>();
    p.Add("GEN_PUVOD_OBLAST", String).Field<&D::FGEN_PUVOD_OBLAST>();
    p.Add("RS_KLON", Integer).Field<&D::FRS_KLON>();
    p.Add("HK", Integer).Field<&D::FHK>();
    p.Add("Volny", Integer).Field<&D::FVolny>();
    // JedinaProTO_P and JedinaProTV_P are stored flags, and Id_TV and Id_TO are plain stored
    // Integers.
    p.Add("JedinaProTO_P", Boolean).Field<&D::FJedinaProTO_P>();
    p.Add("JedinaProTV_P", Boolean).Field<&D::FJedinaProTV_P>();
    p.Add("Id_TV", Integer).Field<&D::FId_TV>();
    p.Add("Id_TO", Integer).Field<&D::FId_TO>();
    // PoskozeniMN and SmazanyPoskozeniMN are two TPoskozeniMN sets with separate getters, and
    // Poskozeni is a TPoskozeni set. All are read-only.
    p.AddClass<TPoskozeniMN>("PoskozeniMN").Read<&D::GetPoskozeniMN>().NotStored();
    p.AddClass<TPoskozeniMN>("SmazanyPoskozeniMN").Read<&D::GetSmazanyPoskozeniMN>().NotStored();
    p.AddClass<TPoskozeni>("Poskozeni").Read<&D::GetPoskozeni>().NotStored();
    p.Add("CeleOznaceni", String).Read<&D::GetCeleOznaceni>().NotStored();
    // ZpZadTVT goes through accessors with its own type info and is not stored.
    p.Add("ZpZadTVT", TypeInfo_TZpZadTV).Read<&D::GetZpZadTVT>().Write<&D::SetZpZadTVT>().NotStored();
    p.Add("KontrolniN_ObjemHaTV", Integer).Read<&D::GetKontrolniN_ObjemHaTV>().NotStored();
    p.Add("SpocteneN_ProcentoTV", Integer).Read<&D::GetSpocteneN_ProcentoTV>().NotStored();
    p.Add("SpocteneN_ObjemHaTV", Integer).Read<&D::GetSpocteneN_ObjemHaTV>().NotStored();
    p.Add("SpocteneDR_TV", Integer).Read<&D::GetSpocteneDR_TV>().NotStored();
    // The ed and DEZ variants reuse the readers of ZAS_TAB_HA, DR_ZAS_HA and DR_ZAS_CEL but each
    // has its own writer. The exception is DR_ZAS_CEL_DEZ, which writes through the same
    // SetDR_ZAS_CEL as DR_ZAS_CEL. None of them is stored.
    p.Add("DR_ZAS_TABed", Integer).Read<&D::GetZAS_TAB_HA>().Write<&D::SetDR_ZAS_TABed>().NotStored();
    p.Add("DR_ZAS_HAed", Integer).Read<&D::GetDR_ZAS_HA>().Write<&D::SetDR_ZAS_HAed>().NotStored();
    p.Add("DR_ZAS_CELed", Integer).Read<&D::GetDR_ZAS_CEL>().Write<&D::SetDR_ZAS_CELed>().NotStored();
    p.Add("DR_ZAS_HA_DEZ", Integer).Read<&D::GetDR_ZAS_HA>().Write<&D::SetDR_ZAS_HA_DEZ>().NotStored();
    p.Add("DR_ZAS_CEL_DEZ", Integer).Read<&D::GetDR_ZAS_CEL>().Write<&D::SetDR_ZAS_CEL>().NotStored();
    // POCET_KMENUed and VYCETNI_ZAKLADNAed read their members directly and write through setters.
    // The _DEZ pair below maps the same members as plain Fields.
    p.Add("POCET_KMENUed", Integer).Read<&D::FPOCET_KMENU>().Write<&D::SetPOCET_KMENUed>().NotStored();
    p.Add("VYCETNI_ZAKLADNAed", Double).Read<&D::FVYCETNI_ZAKLADNA>().Write<&D::SetVYCETNI_ZAKLADNAed>().NotStored();
    p.Add("POCET_KMENU_DEZ", Integer).Field<&D::FPOCET_KMENU>().NotStored();
    p.Add("VYCETNI_ZAKLADNA_DEZ", Double).Field<&D::FVYCETNI_ZAKLADNA>().NotStored();
    // The computed volume and stocking readings down to SpocteneDR_TO are read-only, each through
    // its own getter.
    p.Add("HMOT", Double).Read<&D::GetHMOT>().NotStored();
    p.Add("HMOT_vratTab1", Double).Read<&D::GetHMOT_vratTab1>().NotStored();
    p.Add("VypoctenaTabulkovaZasoba", Integer).Read<&D::GetVypoctenaTabulkovaZasoba>().NotStored();
    p.Add("VypoctenaTabulkovaZasobaPoNovu", Integer).Read<&D::GetVypoctenaTabulkovaZasobaPoNovu>().NotStored();
    p.Add("ZpZadZasT", TypeInfo_TZpZadZas).Read<&D::GetZpZadZasT>().Write<&D::SetZpZadZasT>().NotStored();
    p.Add("VypoctenaDR_ZAS_HAzTabulek", Integer).Read<&D::GetVypoctenaDR_ZAS_HAzTabulek>().NotStored();
    p.Add("VypoctenaDR_ZAS_HAzTabulekPoNovu", Integer).Read<&D::GetVypoctenaDR_ZAS_HAzTabulekPoNovu>().NotStored();
    p.Add("VypoctenaDR_ZAS_CELzTabulekDleETAZ_PS", Integer)
        .Read<&D::GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS>()
        .NotStored();
    p.Add("VypoctenaDR_ZAS_CELzTabulekDleETAZ_PSponovu", Integer)
        .Read<&D::GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PSponovu>()
        .NotStored();
    p.Add("KontrolniDR_ZAS_HADleETAZ_PS", Integer).Read<&D::GetKontrolniDR_ZAS_HADleETAZ_PS>().NotStored();
    p.Add("KontrolniDR_ZAS_CEL", Integer).Read<&D::GetKontrolniDR_ZAS_CEL>().NotStored();
    p.Add("POCET_KMENUVypocteny", Integer).Read<&D::GetPOCET_KMENUVypocteny>().NotStored();
    p.Add("VYCETNI_ZAKLADNATabul", Double).Read<&D::GetVYCETNI_ZAKLADNATabul>().NotStored();
    p.Add("VYCETNI_ZAKLADNATabulPoNovu", Double).Read<&D::GetVYCETNI_ZAKLADNATabulPoNovu>().NotStored();
    p.Add("RedukovanaPlochaDrDleZasoby", Double).Read<&D::GetRedukovanaPlochaDrDleZasoby>().NotStored();
    p.Add("RedukovanaPlochaDrevT0", Double).Read<&D::GetRedukovanaPlochaDrevT0>().NotStored();
    p.Add("ZastoupenizRedukPl", Integer).Read<&D::GetZastoupenizRedukPl>().NotStored();
    p.Add("DR_ZAS_CELzeZASTaZAKM", Integer).Read<&D::GetDR_ZAS_CELzeZASTaZAKM>().NotStored();
    p.Add("SpocteneDR_TO", Integer).Read<&D::GetSpocteneDR_TO>().NotStored();
    // OBJ_SOUS goes through accessors both ways and is not stored.
    p.Add("OBJ_SOUS", Integer).Read<&D::GetOBJ_SOUS>().Write<&D::SetOBJ_SOUS>().NotStored();
    p.Add("Jehlicnaty", Boolean).Read<&D::GetJehlicnaty>().NotStored();
    p.Add("DR_TObarva", Integer).Read<&D::GetDR_TObarva>().NotStored();
    PridejNazvyKodu(p, StaticClass());
    // DR_KOD is a read-only Integer reading.
    p.Add("DR_KOD", Integer).Read<&D::GetDR_KOD>().NotStored();
    p.Add("BON_RVyhl", Integer).Read<&D::GetBON_RVyhl>().Write<&D::SetBON_RVyhl>().NotStored();
    p.Add("StihlKoef", Double).Read<&D::GetStihlKoef>().NotStored();
    // VYB_STRInt and VYB_STR_XML use identical accessor pairs and are both NotStored. The stored
    // form is the VYB_STR String field.
    p.Add("VYB_STRInt", Integer).Read<&D::GetVYB_STRInt>().Write<&D::SetVYB_STRInt>().NotStored();
    p.Add("VYB_STR_XML", Integer).Read<&D::GetVYB_STRInt>().Write<&D::SetVYB_STRInt>().NotStored();
    p.Add("Zkratka_nebo_Nazev_nemecky", String).Read<&D::GetZkratka_nebo_Nazev_nemecky>().NotStored();
    p.Add("Cislo_SLHP", Integer).Read<&D::GetCislo_SLHP>().NotStored();
    // DR_ZKRvPoradku is a read-only Boolean.
    p.Add("DR_ZKRvPoradku", Boolean).Read<&D::GetDR_ZKRvPoradku>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // Storey edits and cancellations.
    DeclareUpravy(p);
    // Increments from the growth table and small texts.
    {
        using T = TDrevina;
        // GEN_PUVOD_NAZEV and GEN_PUVOD_OBLAST_ZKR are read-only Strings beside the stored
        // GEN_PUVOD and GEN_PUVOD_OBLAST.
        p.Add("GEN_PUVOD_NAZEV", String).Read<&T::GetGEN_PUVOD_NAZEV>().NotStored();
        p.Add("GEN_PUVOD_OBLAST_ZKR", String).Read<&T::GetGEN_PUVOD_OBLAST_ZKR>().NotStored();
        p.Add("PrumerTloustTV", Integer).Read<&T::GetPrumerTloustTV>().NotStored();
        p.Add("PrumerTloustTVzeSpoctenehoProcentaTV", Integer)
            .Read<&T::GetPrumerTloustTVzeSpoctenehoProcentaTV>()
            .NotStored();
        p.Add("RedukovanaPlocha", Double).Read<&T::GetRedukovanaPlocha>().NotStored();
        // The Tab and Skut increment readings are read-only, each from its own getter.
        p.Add("BeznyPrirTab", Integer).Read<&T::GetBeznyPrirTab>().NotStored();
        p.Add("PMPTab", Integer).Read<&T::GetPMPTab>().NotStored();
        p.Add("CPPTab", Integer).Read<&T::GetCPPTab>().NotStored();
        p.Add("BeznyPrirSkut", Integer).Read<&T::GetBeznyPrirSkut>().NotStored();
        p.Add("CPPSkut", Integer).Read<&T::GetCPPSkut>().NotStored();
        // DR_CPP and DR_PMP are second names for the CPPSkut and PMPSkut readings.
        p.Add("DR_CPP", Integer).Read<&T::GetCPPSkut>().NotStored();
        p.Add("PMPSkut", Integer).Read<&T::GetPMPSkut>().NotStored();
        p.Add("DR_PMP", Integer).Read<&T::GetPMPSkut>().NotStored();
    }
}

// Declares the afforestation row. ZAL_P, ZAL_DR_P and ZpZadZal are plain stored fields. ZAL_DR
// writes through SetZAL_DR, and the rest are read-only apart from ZAL_P_st.
void TZalesneni::DeclareProperties(PropertyTableBuilder& p)
{
    using Z = TZalesneni;
    p.Add("ZAL_P", Double).Field<&Z::FZAL_P>();
    // ZAL_DR reads FZAL_DR directly but writes through SetZAL_DR.
    p.Add("ZAL_DR", String).Read<&Z::FZAL_DR>().Write<&Z::SetZAL_DR>();
    p.Add("ZAL_DR_P", Integer).Field<&Z::FZAL_DR_P>();
    p.Add("ZpZadZal", Integer).Field<&Z::FZpZadZal>();
    p.Add("CeleOznaceni", String).Read<&Z::GetCeleOznaceni>().NotStored();
    p.Add("ZAL_DRjeMelioracni", Boolean).Read<&Z::GetZAL_DRjeMelioracni>().NotStored();
    p.Add("Jehlicnaty", Boolean).Read<&Z::GetJehlicnaty>().NotStored();
    // Jehlicnaty_ZAL calls the same GetJehlicnaty as Jehlicnaty.
    p.Add("Jehlicnaty_ZAL", Boolean).Read<&Z::GetJehlicnaty>().NotStored();

    // ---- text form of the area ----
    p.Add("ZAL_P_st", String).Read<&Z::GetZAL_P_st>().Write<&Z::SetZAL_P_st>().NotStored();
    // ZAL_DR_zkratka_nebo_nazev_nemecky and ZAL_DRvPoradku are read-only.
    p.Add("ZAL_DR_zkratka_nebo_nazev_nemecky", String).Read<&Z::GetZAL_DR_zkratka_nebo_nazev_nemecky>().NotStored();
    p.Add("ZAL_DRvPoradku", Boolean).Read<&Z::GetZAL_DRvPoradku>().NotStored();
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
}

// Declares the damage row. POSKOZ_D is written through SetPOSKOZ_D, POSKOZ_R and POSKOZ_ST are
// plain stored fields, and code-name entries follow CeleOznaceni.
void TPoskozeni::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TPoskozeni;
    p.Add("POSKOZ_D", Integer).Read<&P::FPOSKOZ_D>().Write<&P::SetPOSKOZ_D>();
    p.Add("POSKOZ_R", Integer).Field<&P::FPOSKOZ_R>();
    p.Add("POSKOZ_ST", Integer).Field<&P::FPOSKOZ_ST>();
    p.Add("CeleOznaceni", String).Read<&P::GetCeleOznaceni>().NotStored();
    PridejNazvyKodu(p, StaticClass());
    // Exchange forms and multi-valued fields.
    DeclareVymena(p);
    // Damage in words and in numbers.
    {
        using T = TPoskozeni;
        // POSKOZ_Slovne and POSKOZ_ciselne are read-only Strings with separate getters.
        p.Add("POSKOZ_Slovne", String).Read<&T::GetPOSKOZ_Slovne>().NotStored();
        p.Add("POSKOZ_ciselne", String).Read<&T::GetPOSKOZ_ciselne>().NotStored();
    }
}
