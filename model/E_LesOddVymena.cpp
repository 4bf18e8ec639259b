// The exchange forms of the plan fields (the "_XML" properties, read and
// written as text with "." as the decimal separator whatever the locale),
// the normalising readers and writers of coded fields, the office code with
// its ORP flag, the stand's special statuses, the joined forms of the
// multi-valued codes and owner numbers, and the print option texts.
//
// The exchange import fills elements through these writers (the loader
// prefers a field's "_XML" property), so none of them raises on a text it
// cannot read: such a number becomes 0.
//
// Where a form goes through a reader or writer that gives a field its own
// behaviour (the site index, the region codes, the forest manager's name),
// it reaches that accessor by property name, so that it always meets the
// accessor the field's table publishes.
#include "model/E_LesOdd.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/KodPopis.h"
#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "framework/ForestCodes.h"
#include "framework/KruvoUtils.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/ModelSession.h"
#include "platform/DatasetFactory.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

#include <cmath>

namespace {

using TypeInfos::Integer;
using TypeInfos::String;

// "%.2f" with the decimal point.
QString F2(double v)
{
    return CarkaNaTecku(FloatNaText(0, 2, v));
}

// Rounded to hundredths (halves to even) first, then "%.2f".
QString R2(double v)
{
    // Infinities and NaN are passed to F2 unrounded, because multiplying and rounding them would
    // give no usable hundredths.
    if (!std::isfinite(v))
        return F2(v);
    // The product is formed in long double before rounding. For example, 1.125 becomes 112.5,
    // which rounds to the even 112 and gives "1.12", while 0.375 becomes 37.5, which rounds to 38
    // and gives "0.38".
    return F2(static_cast<double>(static_cast<long double>(lhp::RoundHalfEven(static_cast<long double>(v) * 100)) / 100));
}

// A zero is written as empty text, so an unset code is left out of the exchange form rather than
// written as "0".
QString PrazdneProNulu(int32_t v)
{
    return v == 0 ? QString() : QString::number(v);
}

int32_t ZaokrouhliNaCele(long double x)
{
    // A non-finite input gives 0, matching the rule that unreadable numbers become 0.
    if (!std::isfinite(static_cast<double>(x)))
        return 0;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

// The text of a property the element may not publish; empty then.
QString TextVlastnosti(TElement* prvek, const QString& jmeno)
{
    // The name is checked first, so an element that lacks the property yields empty text instead
    // of a lookup on an unknown name.
    return prvek->HasPropertyByName(jmeno) ? prvek->GetPropertyStringByName(jmeno) : QString();
}

// The parts of a joined text; a last part that is empty adds nothing.
QStringList CastiSpojeni(const QString& text, QChar oddelovac)
{
    // Splitting "3$5$" gives "3", "5" and a trailing "", and that last part is dropped. An empty
    // text splits to one empty part, which is also dropped, giving no parts at all. An empty part
    // in the middle, as in "3$$5", is kept.
    QStringList casti = text.split(oddelovac);
    if (!casti.isEmpty() && casti.last().isEmpty())
        casti.removeLast();
    return casti;
}

TLHC* JednotkaPrvku(TObecnyLesniPrvek* prvek)
{
    // The cast yields nullptr when the owner found is not a TLHC, so callers must allow for a null
    // unit.
    return dynamic_cast<TLHC*>(prvek->OwnerTypu(TLHC::StaticClass()));
}

// The unit-code conversion table in the program's code-list folder: the
// value of `vysledek` in the row whose `klic` equals the code.
bool PrevedKodJednotky(const QString& soubor, const QString& klic, const QString& vysledek, int32_t kod,
                       int32_t& prevedeny)
{
    try {
        // The path is the program folder, then "ciselnik/", then the file name; a missing file
        // gives false before any table is opened.
        const QString cesta = lhp::ResolveCase(AdresarProgramu() + QStringLiteral("ciselnik/") + soubor);
        if (!QFileInfo::exists(cesta))
            return false;
        auto tabulka = lhp::NewTable(cesta);
        tabulka->SetReadOnly(true);  // the program folder's code list is only read
        tabulka->Open();
        // This looks up the row whose `klic` column equals the code written as decimal text and
        // takes that row's `vysledek` column.
        const QString text =
            TrimText(DejNazevZCiselniku(TMujTFDQueryTTable(tabulka.get()), klic, QString::number(kod), vysledek, false));
        bool ok = false;
        const int32_t v = text.toInt(&ok);
        // An empty or non-numeric result counts as "not found", so the caller keeps the
        // unconverted code.
        if (!ok)
            return false;
        prevedeny = v;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// ---- every plan element ----

void TLesniPrvek::DeclareVymena(PropertyTableBuilder& p)
{
    // The property is read-only and not stored; it only exposes the container of shared code lists
    // to property-name access.
    p.AddClass<TCiselKruvo>("ciselKruvo").Read<&TLesniPrvek::GetciselKruvo>().NotStored();
}

TCiselKruvo* TLesniPrvek::GetciselKruvo()
{
    // The result is null when the owning entity is not a TCiselKruvo, so every user below checks
    // it before use.
    return dynamic_cast<TCiselKruvo*>(GetciselKruvoOwnEnt());
}

// ---- unit and compartment ----

void TLHC::DeclareVymena(PropertyTableBuilder& p)
{
    using L = TLHC;
    // LHO keeps its stored form but gains a writer that normalises any input to "A" or "N".
    p.Redeclare("LHO").Write<&L::SetLHO>();
    p.Add("LHC_KOD_XML", Integer).Read<&L::GetLHC_KOD_XML>().Write<&L::SetLHC_KOD_XML>().NotStored();
    p.Add("ETAT_TO_XML", Integer).Read<&L::GetETAT_TO_XML>().Write<&L::SetETAT_TO_XML>().NotStored();
    p.Add("ETAT_TV_XML", Integer).Read<&L::GetETAT_TV_XML>().Write<&L::SetETAT_TV_XML>().NotStored();
    p.Add("MVYCH_DO40_XML", String).Read<&L::GetMVYCH_DO40_XML>().Write<&L::SetMVYCH_DO40_XML>().NotStored();
    p.Add("VYCH_DO40_XML", String).Read<&L::GetVYCH_DO40_XML>().Write<&L::SetVYCH_DO40_XML>().NotStored();
}

int32_t TLHC::GetLHC_KOD_XML()
{
    QString soubor, klic, vysledek;
    // The conversion runs in one direction per case. In a QRD export a code of at least 100000 is
    // mapped through LHC_QRD.DB to its LHC_KOD_QRD. Outside a QRD export a code up to 99999 is
    // mapped back through LHC_SSL_QRD.DB. Any other combination is exported unchanged.
    if (FExportProQRD && FLHC_KOD >= 100000) {
        soubor = QStringLiteral("LHC_QRD.DB");
        klic = QStringLiteral("LHC_KOD");
        vysledek = QStringLiteral("LHC_KOD_QRD");
    } else if (!FExportProQRD && FLHC_KOD <= 99999) {
        soubor = QStringLiteral("LHC_SSL_QRD.DB");
        klic = QStringLiteral("LHC_KOD_QRD");
        vysledek = QStringLiteral("LHC_KOD");
    } else {
        return FLHC_KOD;
    }
    int32_t prevedeny = 0;
    if (PrevedKodJednotky(soubor, klic, vysledek, FLHC_KOD, prevedeny))
        return prevedeny;
    // When the lookup fails, the user is told and the unconverted code is exported, so the export
    // carries on.
    lhp::UI().ShowMessage(QStringLiteral("V tabulce \"\\ciselnik\\LHC_QRD.DB\" není uveden LHC_KOD A LHC_KOD_QRD "
                                         "exportovaného LHC. V XML bude uveden LHC_KOD pro státní správu."));
    return FLHC_KOD;
}

int32_t TLHC::GetETAT_TO_XML()
{
    // With the session flag set, the unit's FLHC_IND is taken out and FLHC_IND_TV is added in. For
    // example, an ETAT_TO of 5000 with an IND of 300 and an IND_TV of 100 exports as 4800.
    return lhp::ModelSession().UpravitEtatProXML ? FETAT_TO - FLHC_IND + FLHC_IND_TV : FETAT_TO;
}

int32_t TLHC::GetETAT_TV_XML()
{
    // With the session flag set, FLHC_IND_TV is taken out: an ETAT_TV of 1000 with an IND_TV of
    // 100 exports as 900.
    return lhp::ModelSession().UpravitEtatProXML ? FETAT_TV - FLHC_IND_TV : FETAT_TV;
}

QString TLHC::GetMVYCH_DO40_XML() { return F2(FMVYCH_DO40); }
// Reads go through TextBezMezerNaFloat, while the storey's percentage fields use TextNaFloat.
void TLHC::SetMVYCH_DO40_XML(const QString& v) { FMVYCH_DO40 = TextBezMezerNaFloat(v); }
QString TLHC::GetVYCH_DO40_XML() { return F2(FVYCH_DO40); }
void TLHC::SetVYCH_DO40_XML(const QString& v) { FVYCH_DO40 = TextBezMezerNaFloat(v); }

void TLHC::SetLHO(const QString& v)
{
    // Spaces are removed and the result is upper-cased, so " a " becomes "A"; anything else, empty
    // text included, becomes "N".
    FLHO = OdstranMezery(v).toUpper() == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
}

void TOddeleni::DeclareVymena(PropertyTableBuilder& p)
{
    using O = TOddeleni;
    // Both owner fields give 0 or empty text when the compartment has no owning unit.
    p.Add("OwnerLHC_KOD", Integer).Read<&O::GetOwnerLHC_KOD>().NotStored();
    p.Add("OwnerLHC_NAZ", String).Read<&O::GetOwnerLHC_NAZ>().NotStored();
}

int32_t TOddeleni::GetOwnerLHC_KOD()
{
    TLHC* lhc = OwnerLHC();
    return lhc ? lhc->FLHC_KOD : 0;
}

QString TOddeleni::GetOwnerLHC_NAZ()
{
    TLHC* lhc = OwnerLHC();
    return lhc ? lhc->FLHC_NAZ : QString();
}

// ---- stand ----

void TPorost::DeclareVymena(PropertyTableBuilder& p)
{
    using P = TPorost;
    // LES_OBL keeps its storage but gets a reader that depends on the data type (see GetLES_OBL).
    p.Redeclare("LES_OBL").Read<&P::GetLES_OBL>();
    p.Add("OLH_XML", String).Read<&P::GetOLH_XML>().Write<&P::SetOLH_XML>().NotStored();
    p.Add("PAS_OHR_XML", String).Read<&P::GetPAS_OHR_XML>().Write<&P::SetPAS_OHR_XML>().NotStored();
    p.Add("LES_OBL_XML", String).Read<&P::GetLES_OBL_XML>().Write<&P::SetLES_OBL_XML>().NotStored();
    p.Add("LES_PODOBL_XML", String).Read<&P::GetLES_PODOBL_XML>().Write<&P::SetLES_PODOBL_XML>().NotStored();
    p.Add("ZVL_STATUT", String).Read<&P::GetZVL_STATUT>().Write<&P::SetZVL_STATUT>().NotStored();
    p.Add("ZVL_STATUT2", String).Read<&P::GetZVL_STATUT2>().Write<&P::SetZVL_STATUT2>().NotStored();
    p.Add("ZVL_STATUT3", String).Read<&P::GetZVL_STATUT3>().Write<&P::SetZVL_STATUT3>().NotStored();
    p.Add("ZVL_ST_Pridej", String).Write<&P::SetZVL_ST_Pridej>().NotStored();
    p.Add("ZVL_STATUT_XML", String).Read<&P::GetZVL_STATUT_XML>().Write<&P::SetZVL_STATUT_XML>().NotStored();
    p.Add("ZVL_STATUTLom", String).Read<&P::GetZVL_STATUTLom>().NotStored();
    p.Add("ZVL_STATUTMezery", String).Read<&P::GetZVL_STATUTMezery>().NotStored();
    p.Add("VLASTNIK", String).Read<&P::GetVLASTNIK>().Write<&P::SetVLASTNIK>().NotStored();
    // Unlike its neighbours, CHKO_Z_POR is not marked NotStored, so its derived value is also
    // written out wherever stored properties are.
    p.Add("CHKO_Z_POR", Integer).Read<&P::GetCHKO_Z_POR>().Write<&P::SetCHKO_Z_POR>();
    p.Add("KU_KODpor", String).Write<&P::SetKU_KODpor>().NotStored();
    p.Add("CIS_TELpor", String).Write<&P::SetCIS_TELpor>().NotStored();
}

QString TPorost::GetOLH_XML()
{
    // The text is taken through the property table, so it is whatever the published OLH_98 reader
    // gives, not the raw field.
    return GetPropertyStringByName(QStringLiteral("OLH_98"));
}

void TPorost::SetOLH_XML(const QString& v)
{
    // The field is set first, so the stand keeps the code even when there is no container or
    // manager list to register it in.
    FOLH_98 = v;
    TCiselKruvo* kontejner = GetciselKruvo();
    TOLHMN* spravci = kontejner ? kontejner->OLHMN() : nullptr;
    if (!spravci)
        return;
    // The code is also entered in the shared forest-manager list. The element SetNovyPrvek leaves
    // current receives the code, with the stand's OLH_LIC text as both its licence number and its
    // name; OLH_LIC is empty when the stand does not publish it.
    spravci->SetNovyPrvek(v);
    if (auto* novy = dynamic_cast<TOLH*>(spravci->GetAktualniPrvek())) {
        const QString licence = TextVlastnosti(this, QStringLiteral("OLH_LIC"));
        novy->FKOD = v;
        novy->FCIS_LIC = licence;
        novy->FJMENO = licence;
    }
}

QString TPorost::GetPAS_OHR_XML()
{
    const QString kod = GetPAS_OHR();
    // Both an empty code and "-" are exported as "D".
    return kod.isEmpty() || kod == QLatin1String("-") ? QStringLiteral("D") : kod;
}

QString TPorost::GetLES_OBL()
{
    // For ror99 data, only the first two characters are kept, followed by a space. For example,
    // "12a" reads as "12 ", and a text shorter than two characters is kept whole before the space
    // is added.
    if (GetTypDatLHP() == ror99)
        return FLES_OBL.left(2) + QLatin1Char(' ');
    return FLES_OBL;
}

// Reading through the property name applies the ror99 rule above, and the spaces are then removed,
// so "12 " exports as "12".
QString TPorost::GetLES_OBL_XML() { return OdstranMezery(GetPropertyStringByName(QStringLiteral("LES_OBL"))); }
// Writing through the property name applies whatever writer LES_OBL publishes, not a plain field
// store.
void TPorost::SetLES_OBL_XML(const QString& v) { SetPropertyStringByName(QStringLiteral("LES_OBL"), v); }
QString TPorost::GetLES_PODOBL_XML()
{
    return OdstranMezery(GetPropertyStringByName(QStringLiteral("LES_PODOBL")));
}
void TPorost::SetLES_PODOBL_XML(const QString& v) { SetPropertyStringByName(QStringLiteral("LES_PODOBL"), v); }

namespace {

TZvlSt* Statut(TZvlStMN* m, int32_t i)
{
    // An index past the end gives nullptr; callers only pass 0, 1 or 2.
    return i < m->GetCount() ? dynamic_cast<TZvlSt*>(m->Get(i)) : nullptr;
}

QString HodnotaStatutu(TZvlStMN* m, int32_t i)
{
    TZvlSt* z = Statut(m, i);
    return z ? z->FZVL_STATUT : QString();
}

// A new status at the end of the set, bearing the value (and named after it).
void PridejStatut(TZvlStMN* m, const QString& hodnota)
{
    m->SetNovyPrvekVzdy(hodnota);
    if (auto* z = dynamic_cast<TZvlSt*>(m->GetAktualniPrvek()))
        z->SetZVL_STATUT(hodnota);
}

void NastavStatut(TZvlStMN* m, int32_t i, const QString& hodnota)
{
    // An index that does not exist yet writes nothing; the setters below create the missing
    // statuses first.
    if (TZvlSt* z = Statut(m, i))
        z->SetZVL_STATUT(hodnota);
}

}  // namespace

// These give the first, second and third status value, or empty text when the stand has fewer
// statuses.
QString TPorost::GetZVL_STATUT() { return HodnotaStatutu(GetZvlStMn(), 0); }
QString TPorost::GetZVL_STATUT2() { return HodnotaStatutu(GetZvlStMn(), 1); }
QString TPorost::GetZVL_STATUT3() { return HodnotaStatutu(GetZvlStMn(), 2); }

void TPorost::SetZVL_STATUT(const QString& v)
{
    TZvlStMN* m = GetZvlStMn();
    // A blank text never creates the first status, but once a first status exists, a blank text
    // overwrites it.
    if (m->GetCount() == 0) {
        if (TrimText(v).isEmpty())
            return;
        PridejStatut(m, v);
    }
    NastavStatut(m, 0, v);
}

// An empty text never makes the statuses before the one it is written to:
// it would leave placeholders "0" that no stand had.
void TPorost::SetZVL_STATUT2(const QString& v)
{
    TZvlStMN* m = GetZvlStMn();
    const bool prazdny = TrimText(v).isEmpty();
    // A blank value for a second status that does not exist yet is ignored; once two statuses
    // exist, a blank text overwrites the second one.
    if (m->GetCount() < 2 && prazdny)
        return;
    // Trace for an empty set and v = "5": the first status is created as "0", then "5" is
    // appended, then index 1 is set to "5".
    if (m->GetCount() == 0)
        SetZVL_STATUT(QStringLiteral("0"));
    if (m->GetCount() == 1)
        PridejStatut(m, v);
    NastavStatut(m, 1, v);
}

void TPorost::SetZVL_STATUT3(const QString& v)
{
    TZvlStMN* m = GetZvlStMn();
    const bool prazdny = TrimText(v).isEmpty();
    if (m->GetCount() < 3 && prazdny)
        return;
    // For an empty set and v = "7", SetZVL_STATUT2("0") creates "0" and "0", then "7" is appended
    // as the third status.
    if (m->GetCount() < 2)
        SetZVL_STATUT2(QStringLiteral("0"));
    if (m->GetCount() == 2)
        PridejStatut(m, v);
    NastavStatut(m, 2, v);
}

void TPorost::SetZVL_ST_Pridej(const QString& v)
{
    // Spaces are removed, empty input is ignored, and a code already present (same text) is not
    // added a second time.
    const QString kod = OdstranMezery(v);
    if (kod.isEmpty())
        return;
    TZvlStMN* m = GetZvlStMn();
    for (int32_t i = 0; i < m->GetCount(); ++i)
        if (TZvlSt* z = Statut(m, i); z && z->FZVL_STATUT == kod)
            return;
    PridejStatut(m, kod);
}

// Each status contributes its own ZVL_STATUT_XML form, so a status that repeats an earlier one
// after the 29-to-53 mapping contributes empty text.
QString TPorost::GetZVL_STATUT_XML() { return GetZvlStMn()->ZaSebouStr(QStringLiteral("ZVL_STATUT_XML"), QStringLiteral("$")); }

void TPorost::SetZVL_STATUT_XML(const QString& v)
{
    TZvlStMN* m = GetZvlStMn();
    // The set is always cleared first, so a blank text leaves the stand with no statuses.
    m->SmazVsechnyPrvkyVMnozine();
    if (TrimText(v).isEmpty())
        return;
    // Unlike SetZVL_ST_Pridej, parts keep their spaces and duplicates are not filtered: "3$5$"
    // gives exactly two statuses, "3" and "5".
    for (const QString& cast : CastiSpojeni(v, QLatin1Char('$')))
        PridejStatut(m, cast);
}

// These join the raw status values (no 29-to-53 mapping) with "/" and with a space.
QString TPorost::GetZVL_STATUTLom() { return GetZvlStMn()->ZaSebouStr(QStringLiteral("ZVL_STATUT"), QStringLiteral("/")); }
QString TPorost::GetZVL_STATUTMezery() { return GetZvlStMn()->ZaSebouStr(QStringLiteral("ZVL_STATUT"), QStringLiteral(" ")); }

QString TPorost::GetVLASTNIK()
{
    // The ownership kind is followed by the owner code filled to five characters with leading
    // zeros: kind 1 with code "42" gives "100042".
    return QString::number(FMAJ_DRUH) + DoplnZleva(FMAJ_KOD, 5, QLatin1Char('0'));
}

void TPorost::SetVLASTNIK(const QString& v)
{
    // Only a six-character text is accepted; any other length leaves both fields unchanged after
    // the user is told.
    if (v.size() != 6) {
        lhp::UI().ShowMessage(QStringLiteral("U porostu ") + GetCeleOznaceni() + QStringLiteral(" není vlastník \"") + v
                              + QStringLiteral("\" šestimístný."));
        return;
    }
    // "100042" gives kind 1 and code "00042"; the code keeps its leading zeros.
    FMAJ_DRUH = TextNaCislo(v.left(1));
    FMAJ_KOD = v.mid(1);
}

std::vector<TLesniPlosnyPrvek*> TPorost::PlosnePrvky()
{
    std::vector<TLesniPlosnyPrvek*> prvky;
    // The four sets are walked in this order: groups, non-stocked rows, other land, the rest. Rows
    // that are not TLesniPlosnyPrvek are skipped.
    for (TLesniMnozina* m : std::initializer_list<TLesniMnozina*>{GetPorostniSkupinaMN(), GetBezlesiMN(),
                                                                   GetJinyPozemekMN(), GetOstatniMN()})
        for (int32_t i = 0; i < m->GetCount(); ++i)
            if (auto* e = dynamic_cast<TLesniPlosnyPrvek*>(m->Get(i)))
                prvky.push_back(e);
    return prvky;
}

int32_t TPorost::GetCHKO_Z_POR()
{
    const std::vector<TLesniPlosnyPrvek*> prvky = PlosnePrvky();
    // -1 means the stand has no area elements.
    if (prvky.empty())
        return -1;
    for (TLesniPlosnyPrvek* e : prvky)
        if (e->FCHKO_Z_KOD != prvky.front()->FCHKO_Z_KOD)
            return 9;
    return prvky.front()->FCHKO_Z_KOD;
}

void TPorost::SetCHKO_Z_POR(int32_t v)
{
    // The value is written to every area element of the stand; a stand without area elements keeps
    // nothing.
    for (TLesniPlosnyPrvek* e : PlosnePrvky())
        e->FCHKO_Z_KOD = v;
}

void TPorost::SetKU_KODpor(const QString& v)
{
    // Each element receives the code through SetKU_KOD_xml, so the code is also entered in the
    // shared cadastral list once per element.
    for (TLesniPlosnyPrvek* e : PlosnePrvky())
        e->SetKU_KOD_xml(v);
}

void TPorost::SetCIS_TELpor(const QString& v)
{
    // Each element's owner-number set is rebuilt from the "/"-joined text.
    for (TLesniPlosnyPrvek* e : PlosnePrvky())
        e->SetCISLO_TEL_Lom(v);
}

// ---- special statuses ----

void TZvlSt::DeclareVymena(PropertyTableBuilder& p)
{
    p.Add("ZVL_STATUT_XML", String).Read<&TZvlSt::GetZVL_STATUT_XML>().NotStored();
    p.Add("ZVL_STATUT_P", String).Read<&TZvlSt::GetZVL_STATUT_P>().NotStored();
    p.Add("CisloZvlStInduktDopredu", Integer).Read<&TZvlSt::GetCisloZvlStInduktDopredu>().NotStored();
}

QString TZvlSt::GetZVL_STATUT_P()
{
    TLHC* lhc = JednotkaPrvku(this);
    // Outside a QRD export, or when no unit owns the status, "29" is given as "53"; every other
    // value is passed through.
    if (!(lhc && lhc->FExportProQRD) && FZVL_STATUT == QLatin1String("29"))
        return QStringLiteral("53");
    return FZVL_STATUT;
}

QString TZvlSt::GetZVL_STATUT_XML()
{
    const QString hodnota = GetZVL_STATUT_P();
    // Only the statuses before this one are scanned. With "29" and "53" outside a QRD export, the
    // first gives "53" and the second gives empty text, so a value is exported once.
    if (TLesniMnozina* m = OwnerLesniMnozina())
        for (int32_t i = 0; i < m->GetCount() && m->Get(i) != this; ++i)
            if (auto* z = dynamic_cast<TZvlSt*>(m->Get(i)); z && z->GetZVL_STATUT_P() == hodnota)
                return QString();
    return hodnota;
}

int32_t TZvlSt::GetCisloZvlStInduktDopredu()
{
    const int32_t n = TextNaCislo(FZVL_STATUT);
    // Codes 2, 6, 10 and 11 are moved to -48, -44, -40 and -39, so they sort ahead of every other
    // status code.
    return n == 2 || n == 6 || n == 10 || n == 11 ? n - 50 : n;
}

void TZvlStMN::SmazBileZvlStatuty()
{
    // The loop walks backwards, so freeing index i never shifts a row that has not been visited
    // yet.
    for (int32_t i = GetCount() - 1; i >= 0; --i) {
        auto* z = dynamic_cast<TZvlSt*>(Get(i));
        // Every status whose ZVL_STATUT colour is not BarvaModra is freed; rows that are not
        // TZvlSt are kept.
        if (z && z->GetBarva(QStringLiteral("ZVL_STATUT")) != BarvaModra)
            FreeElementIndex(i);
    }
}

void TZvlStMN::SetridInduktDopredu()
{
    if (GetCount() >= 2) {
        // The sort runs only when some neighbouring pair is out of order. For example, "5"
        // followed by "2" has keys 5 and -48, which triggers it, while an already ordered set is
        // left as it is.
        for (int32_t i = 1; i < GetCount(); ++i) {
            auto* pred = dynamic_cast<TZvlSt*>(Get(i - 1));
            auto* z = dynamic_cast<TZvlSt*>(Get(i));
            if (pred && z && z->GetCisloZvlStInduktDopredu() < pred->GetCisloZvlStInduktDopredu()) {
                setridPodlePropertyLongInt(QStringLiteral("CisloZvlStInduktDopredu"), true);
                break;
            }
        }
    }
    // After the check, the first status is made current, whether or not a sort happened.
    if (GetCount() > 0)
        SetAktualniPrvek(Get(0));
}

// ---- category rows ----

void TKategorie1::DeclareVymena(PropertyTableBuilder& p)
{
    p.Add("KAT_SPEC", Integer).Read<&TKategorie1::GetKAT_SPEC>().NotStored();
}

int32_t TKategorie1::GetKAT_SPEC()
{
    // The stand's value is repeated on each category row; it is 0 when the row has no owning
    // stand.
    TPorost* porost = OwnerPorost();
    return porost ? porost->FKAT_SPEC : 0;
}

// ---- area elements ----

void TLesniPlosnyPrvek::DeclareVymena(PropertyTableBuilder& p)
{
    using L = TLesniPlosnyPrvek;
    p.Redeclare("LT").Write<&L::SetLT>();
    p.Add("LES_URAD", Integer).Read<&L::GetLES_URAD>().Write<&L::SetLES_URAD>().NotStored();
    // ORP shares LES_URAD's reader, so both read without the 200000 flag; only their writers
    // differ in how they set it.
    p.Add("ORP", Integer).Read<&L::GetLES_URAD>().Write<&L::SetORP>().NotStored();
    p.Add("LES_URAD_Z_KU_KOD", Integer).Write<&L::SetLES_URAD_Z_KU_KOD>().NotStored();
    p.Add("NactiORPzKU6", Integer).Write<&L::SetNactiORPzKU6>().NotStored();
    p.Add("KU_KOD_xml", String).Read<&L::GetKU_KOD_xml>().Write<&L::SetKU_KOD_xml>().NotStored();
    p.Add("KATUZE_KOD", String).Read<&L::GetKU_KOD_xml>().Write<&L::SetKU_KOD_xml>().NotStored();
    // The multi-valued protection codes go into object files in their
    // joined forms: the three sets are of one class, so a file cannot tell
    // which set child is which.
    p.Add("EVL_KOD", String).Read<&L::GetEVL_KOD>().Write<&L::SetEVL_KOD>();
    p.Add("EVL_KODLom", String).Read<&L::GetEVL_KODLom>().Write<&L::SetEVL_KODLom>();
    p.Add("EVL_KOD_XML", String).Read<&L::GetEVL_KOD_XML>().Write<&L::SetEVL_KOD_XML>();
    p.Add("NPP_KOD", String).Read<&L::GetNPP_KOD>().Write<&L::SetNPP_KOD>();
    p.Add("NPP_KODLom", String).Read<&L::GetNPP_KODLom>().Write<&L::SetNPP_KODLom>();
    p.Add("NPP_KOD_XML", String).Read<&L::GetNPP_KOD_XML>().Write<&L::SetNPP_KOD_XML>();
    p.Add("NPR_KOD", String).Read<&L::GetNPR_KOD>().Write<&L::SetNPR_KOD>();
    p.Add("NPR_KODLom", String).Read<&L::GetNPR_KODLom>().Write<&L::SetNPR_KODLom>();
    p.Add("NPR_KOD_XML", String).Read<&L::GetNPR_KOD_XML>().Write<&L::SetNPR_KOD_XML>();
    p.Add("CISLO_TEL_XML", String).Read<&L::GetCISLO_TEL_XML>().Write<&L::SetCISLO_TEL_XML>().NotStored();
    p.Add("CISLO_TEL_Lom", String).Read<&L::GetCISLO_TEL_Lom>().Write<&L::SetCISLO_TEL_Lom>().NotStored();
    p.Add("PridejCislo_TEL", String).Write<&L::SetPridejCislo_TEL>().NotStored();
}

int32_t TLesniPlosnyPrvek::GetLES_URAD()
{
    // Values above 199999 carry the ORP flag as an extra 200000: 200321 reads as 321.
    return FLLES_URAD > 199999 ? FLLES_URAD - 200000 : FLLES_URAD;
}

void TLesniPlosnyPrvek::SetLES_URAD(int32_t v)
{
    // A value that already carries the flag is stored as it is, whatever the mode.
    if (v >= 200000) {
        FLLES_URAD = v;
        return;
    }
    QString& rezim = lhp::ModelSession().RezimKatastru;
    // The session's mode text is normalised in place, so later calls see the trimmed upper-case
    // form.
    rezim = OdstranMezery(rezim).toUpper();
    if (rezim == QLatin1String("DLEDAT"))
        FLLES_URAD = FLLES_URAD >= 200000 ? v + 200000 : v;
    else if (rezim == QLatin1String("KU6MIST"))
        FLLES_URAD = v + 200000;
    else if (rezim == QLatin1String("KU9MIST"))
        FLLES_URAD = v;
}

void TLesniPlosnyPrvek::SetORP(int32_t v)
{
    // ORP is always flagged: 321 is stored as 200321.
    FLLES_URAD = v < 200000 ? v + 200000 : v;
}

void TLesniPlosnyPrvek::SetLES_URAD_Z_KU_KOD(int32_t v)
{
    // Integer division keeps the leading digits: 123456789 gives 1234. No int32 input reaches
    // 200000 this way, so the result never carries the flag.
    FLLES_URAD = v / 100000;
}

void TLesniPlosnyPrvek::SetNactiORPzKU6(int32_t v)
{
    // Without a code list, or when VypORP finds nothing, the office stays unchanged. A found
    // office goes through SetLES_URAD, so the session's mode decides its flag.
    tciselnik* ciselnik = GetCiselnik();
    if (!ciselnik)
        return;
    int32_t orp = 0;
    if (ciselnik->VypORP(v, orp))
        SetLES_URAD(orp);
}

QString TLesniPlosnyPrvek::GetKU_KOD_xml() { return PrazdneProNulu(FKU_KOD); }

void TLesniPlosnyPrvek::SetKU_KOD_xml(const QString& v)
{
    TCiselKruvo* kontejner = GetciselKruvo();
    // As with the forest manager, the code is entered in the shared cadastral list and set on the
    // element SetNovyPrvek leaves current.
    if (TKodPopisMN* katastry = kontejner ? kontejner->KatastryMN() : nullptr) {
        katastry->SetNovyPrvek(v);
        if (auto* novy = dynamic_cast<TKodPopis*>(katastry->GetAktualniPrvek()))
            novy->FKod = v;
    }
    // The element's own code is set even when there is no container; an unreadable text becomes 0
    // and then reads back as empty text.
    FKU_KOD = TextNaCislo(v);
}

void TLesniPlosnyPrvek::SetLT(const QString& v)
{
    QString kod = OdstranMezery(v);
    // Spaces are removed, then the second character is upper-cased and the fourth lower-cased: "ab
    // cD" becomes "aBcd"; shorter codes are changed only as far as they reach.
    if (kod.size() > 1)
        kod[1] = kod[1].toUpper();
    if (kod.size() > 3)
        kod[3] = kod[3].toLower();
    FLT = kod;
}

namespace {

QString NulaKdyzPrazdne(const QString& text)
{
    // An empty joined text is exported as "0", and ZapisXmlKodu reads "0" back as an empty set.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

void ZapisXmlKodu(TNasobny_LongIntMN* m, const QString& v)
{
    // "0", after spaces are removed, clears the set; any other text, empty included, goes to the
    // "$" writer.
    if (OdstranMezery(v) == QLatin1String("0"))
        m->SmazVsechnyPrvkyVMnozine();
    else
        m->SetCISLO_LongIntVcetnePrekryvu(v);
}

}  // namespace

// Each code has three forms: the plain form joins with "$", the Lom form joins with "/", and the
// XML form is the plain form with "0" for an empty set.
QString TLesniPlosnyPrvek::GetEVL_KOD() { return GetEVL_KODmn()->GetCISLO_LongIntVcetnePrekryvu(); }
void TLesniPlosnyPrvek::SetEVL_KOD(const QString& v) { GetEVL_KODmn()->SetCISLO_LongIntVcetnePrekryvu(v); }
QString TLesniPlosnyPrvek::GetEVL_KODLom() { return GetEVL_KODmn()->GetCISLO_LongIntVcetnePrekryvuLom(); }
void TLesniPlosnyPrvek::SetEVL_KODLom(const QString& v) { GetEVL_KODmn()->SetCISLO_LongIntVcetnePrekryvuLom(v); }
QString TLesniPlosnyPrvek::GetEVL_KOD_XML() { return NulaKdyzPrazdne(GetEVL_KOD()); }
void TLesniPlosnyPrvek::SetEVL_KOD_XML(const QString& v) { ZapisXmlKodu(GetEVL_KODmn(), v); }
QString TLesniPlosnyPrvek::GetNPP_KOD() { return GetNPP_KODmn()->GetCISLO_LongIntVcetnePrekryvu(); }
void TLesniPlosnyPrvek::SetNPP_KOD(const QString& v) { GetNPP_KODmn()->SetCISLO_LongIntVcetnePrekryvu(v); }
QString TLesniPlosnyPrvek::GetNPP_KODLom() { return GetNPP_KODmn()->GetCISLO_LongIntVcetnePrekryvuLom(); }
void TLesniPlosnyPrvek::SetNPP_KODLom(const QString& v) { GetNPP_KODmn()->SetCISLO_LongIntVcetnePrekryvuLom(v); }
QString TLesniPlosnyPrvek::GetNPP_KOD_XML() { return NulaKdyzPrazdne(GetNPP_KOD()); }
void TLesniPlosnyPrvek::SetNPP_KOD_XML(const QString& v) { ZapisXmlKodu(GetNPP_KODmn(), v); }
QString TLesniPlosnyPrvek::GetNPR_KOD() { return GetNPR_KODmn()->GetCISLO_LongIntVcetnePrekryvu(); }
void TLesniPlosnyPrvek::SetNPR_KOD(const QString& v) { GetNPR_KODmn()->SetCISLO_LongIntVcetnePrekryvu(v); }
QString TLesniPlosnyPrvek::GetNPR_KODLom() { return GetNPR_KODmn()->GetCISLO_LongIntVcetnePrekryvuLom(); }
void TLesniPlosnyPrvek::SetNPR_KODLom(const QString& v) { GetNPR_KODmn()->SetCISLO_LongIntVcetnePrekryvuLom(v); }
QString TLesniPlosnyPrvek::GetNPR_KOD_XML() { return NulaKdyzPrazdne(GetNPR_KOD()); }
void TLesniPlosnyPrvek::SetNPR_KOD_XML(const QString& v) { ZapisXmlKodu(GetNPR_KODmn(), v); }

QString TLesniPlosnyPrvek::GetCISLO_TEL_XML()
{
    // An empty owner-number set exports as "0".
    return NulaKdyzPrazdne(GetNasobny_VlastnikMN()->GetCISLO_TELVcetnePrekryvu());
}
// The import rebuilds the owner numbers from "$"-joined text with no special case for "0".
void TLesniPlosnyPrvek::SetCISLO_TEL_XML(const QString& v) { GetNasobny_VlastnikMN()->SetCISLO_TELVcetnePrekryvu(v); }
QString TLesniPlosnyPrvek::GetCISLO_TEL_Lom() { return GetNasobny_VlastnikMN()->GetCISLO_TELVcetnePrekryvuLom(); }
void TLesniPlosnyPrvek::SetCISLO_TEL_Lom(const QString& v) { GetNasobny_VlastnikMN()->SetCISLO_TELVcetnePrekryvuLom(v); }
void TLesniPlosnyPrvek::SetPridejCislo_TEL(const QString& v) { GetNasobny_VlastnikMN()->SetPridejCislo_TEL(v); }

void TPorostniSkupina::DeclareVymena(PropertyTableBuilder& p)
{
    using S = TPorostniSkupina;
    // PSK_P and DAN keep their storage but gain writers: a tiny area is ignored and DAN is
    // upper-cased.
    p.Redeclare("PSK_P").Write<&S::SetPSK_P>();
    p.Redeclare("DAN").Write<&S::SetDAN>();
    p.Add("PSK_XML", String).Read<&S::GetPSK_XML>().Write<&S::SetPSK_XML>().NotStored();
}

QString TPorostniSkupina::GetPSK_XML() { return OdstranMezery(FPSK); }
void TPorostniSkupina::SetDAN(const QString& v) { FDAN = v.toUpper(); }

void TPorostniSkupina::SetPSK_P(double v)
{
    // An area of 0.001 or less, including an unreadable text that became 0, keeps the area already
    // held.
    if (v <= 0.001)
        return;
    FPlocha = v;
}

void TCastParcely::DeclareVymena(PropertyTableBuilder& p)
{
    using C = TCastParcely;
    p.Add("CP_P0", Integer).Read<&C::GetCP_P0>();
    p.Add("PAR_P0", Integer).Read<&C::GetPAR_P0>();
    p.Add("PAR_V", Integer).Read<&C::GetPAR_V>();
}

// Each area is multiplied by 10000 and rounded half to even, so 0.1234 becomes 1234.
int32_t TCastParcely::GetCP_P0() { return ZaokrouhliNaCele(static_cast<long double>(FCP_P0r) * 10000); }
int32_t TCastParcely::GetPAR_P0() { return ZaokrouhliNaCele(static_cast<long double>(FPlocha0) * 10000); }
int32_t TCastParcely::GetPAR_V() { return ZaokrouhliNaCele(static_cast<long double>(FVymera) * 10000); }

// The office and cadastral codes and the owner numbers of the three kinds
// of non-stocked rows under the rows' own names.
void TBezlesi::DeclareVymena(PropertyTableBuilder& p)
{
    using B = TBezlesi;
    p.Redeclare("BZL_VYUZ1").Write<&B::SetBZL_VYUZ1>();
    p.Add("LES_URAD_BZL", Integer).Read<&B::GetLES_URAD>().Write<&B::SetLES_URAD>().NotStored();
    // KU_KOD_BZL binds the field directly, so it bypasses SetKU_KOD_xml and registers nothing in
    // the cadastral list. The _JP and _OST forms below do the same.
    p.Add("KU_KOD_BZL", Integer).Field<&B::FKU_KOD>().NotStored();
    // The owner numbers of these rows are exchanged in the "/"-joined form.
    p.Add("CISLO_TEL_BZL", String).Read<&B::GetCISLO_TEL_Lom>().Write<&B::SetCISLO_TEL_Lom>().NotStored();
}

void TJinyPozemek::DeclareVymena(PropertyTableBuilder& p)
{
    using J = TJinyPozemek;
    p.Add("LES_URAD_JP", Integer).Read<&J::GetLES_URAD>().Write<&J::SetLES_URAD>().NotStored();
    p.Add("KU_KOD_JP", Integer).Field<&J::FKU_KOD>().NotStored();
    p.Add("CISLO_TEL_JP", String).Read<&J::GetCISLO_TEL_Lom>().Write<&J::SetCISLO_TEL_Lom>().NotStored();
}

void TOstatni::DeclareVymena(PropertyTableBuilder& p)
{
    using O = TOstatni;
    p.Add("LES_URAD_OST", Integer).Read<&O::GetLES_URAD>().Write<&O::SetLES_URAD>().NotStored();
    p.Add("KU_KOD_OST", Integer).Field<&O::FKU_KOD>().NotStored();
    p.Add("CISLO_TEL_OST", String).Read<&O::GetCISLO_TEL_Lom>().Write<&O::SetCISLO_TEL_Lom>().NotStored();
}

// ---- multi-valued sets ----

void TNasobny_VlastnikMN::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TNasobny_VlastnikMN;
    // The three properties give the set's owner numbers as "$"-joined text, as "/"-joined text,
    // and as a one-number-at-a-time writer.
    p.Add("CISLO_TELVcetnePrekryvu", String)
        .Read<&M::GetCISLO_TELVcetnePrekryvu>()
        .Write<&M::SetCISLO_TELVcetnePrekryvu>()
        .NotStored();
    p.Add("CISLO_TELVcetnePrekryvuLom", String)
        .Read<&M::GetCISLO_TELVcetnePrekryvuLom>()
        .Write<&M::SetCISLO_TELVcetnePrekryvuLom>()
        .NotStored();
    p.Add("PridejCislo_TEL", String).Write<&M::SetPridejCislo_TEL>().NotStored();
}

namespace {

// The rebuild of a set from a joined text: every row freed, then one row
// per part with the part's number.
template <class Radek, void (Radek::*Nastav)(int32_t)>
void PostavZeSpojeni(TLesniMnozina* m, TElement* (*novy)(TLesniMnozina*), const QString& text, QChar oddelovac)
{
    // Every row is freed before parsing, so an empty text leaves the set empty.
    m->SmazVsechnyPrvkyVMnozine();
    for (const QString& cast : CastiSpojeni(text, oddelovac))
        if (auto* r = dynamic_cast<Radek*>(novy(m)))
            (r->*Nastav)(TextNaCislo(cast));
}

}  // namespace

// The set's own class makes the row; it joins the set before it takes its
// number, so that the number names it.
static TElement* NovyRadekSady(TLesniMnozina* m)
{
    m->SetNovyPrvekVzdy(QString());
    return m->GetAktualniPrvek();
}

// The numbers are joined in row order.
QString TNasobny_VlastnikMN::GetCISLO_TELVcetnePrekryvu() { return ZaSebouStr(QStringLiteral("CISLO_TEL"), QStringLiteral("$")); }
QString TNasobny_VlastnikMN::GetCISLO_TELVcetnePrekryvuLom() { return ZaSebouStr(QStringLiteral("CISLO_TEL"), QStringLiteral("/")); }

void TNasobny_VlastnikMN::SetCISLO_TELVcetnePrekryvu(const QString& v)
{
    // Unlike the long-integer sets, the text is not stripped of spaces or compared with the
    // current rows: every write rebuilds the set.
    PostavZeSpojeni<TNasobny_Vlastnik, &TNasobny_Vlastnik::SetCISLO_TEL>(this, &NovyRadekSady, v, QLatin1Char('$'));
}

void TNasobny_VlastnikMN::SetCISLO_TELVcetnePrekryvuLom(const QString& v)
{
    PostavZeSpojeni<TNasobny_Vlastnik, &TNasobny_Vlastnik::SetCISLO_TEL>(this, &NovyRadekSady, v, QLatin1Char('/'));
}

void TNasobny_VlastnikMN::SetPridejCislo_TEL(const QString& v)
{
    // The exact text "VymazVse" clears the set instead of adding a number.
    if (v == QLatin1String("VymazVse")) {
        SmazVsechnyPrvkyVMnozine();
        return;
    }
    if (OdstranMezery(v).isEmpty())
        return;
    const int32_t cislo = TextNaCislo(v);
    // Numbers are compared after TextNaCislo, so a number already present is not added again.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* r = dynamic_cast<TNasobny_Vlastnik*>(Get(i)); r && r->FCISLO_TEL == cislo)
            return;
    if (auto* r = dynamic_cast<TNasobny_Vlastnik*>(NovyRadekSady(this)))
        r->SetCISLO_TEL(cislo);
}

// These are the same three forms as for owner numbers, over the long-integer rows.
void TNasobny_LongIntMN::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TNasobny_LongIntMN;
    p.Add("CISLO_LongIntVcetnePrekryvu", String)
        .Read<&M::GetCISLO_LongIntVcetnePrekryvu>()
        .Write<&M::SetCISLO_LongIntVcetnePrekryvu>()
        .NotStored();
    p.Add("CISLO_LongIntVcetnePrekryvuLom", String)
        .Read<&M::GetCISLO_LongIntVcetnePrekryvuLom>()
        .Write<&M::SetCISLO_LongIntVcetnePrekryvuLom>()
        .NotStored();
    p.Add("PridejCislo_LongInt", String).Write<&M::SetPridejCislo_LongInt>().NotStored();
}

QString TNasobny_LongIntMN::GetCISLO_LongIntVcetnePrekryvu()
{
    return ZaSebouStr(QStringLiteral("CISLO_LongInt"), QStringLiteral("$"));
}

QString TNasobny_LongIntMN::GetCISLO_LongIntVcetnePrekryvuLom()
{
    return ZaSebouStr(QStringLiteral("CISLO_LongInt"), QStringLiteral("/"));
}

void TNasobny_LongIntMN::SetCISLO_LongIntVcetnePrekryvu(const QString& v)
{
    const QString text = OdstranMezery(v);
    // When the text without spaces matches the current joined text, the set is left as it is; so
    // "1 $ 2" over rows 1 and 2 frees and rebuilds nothing.
    if (text == GetCISLO_LongIntVcetnePrekryvu())
        return;
    PostavZeSpojeni<TNasobny_LongInt, &TNasobny_LongInt::SetCISLO_LongInt>(this, &NovyRadekSady, text, QLatin1Char('$'));
}

void TNasobny_LongIntMN::SetCISLO_LongIntVcetnePrekryvuLom(const QString& v)
{
    const QString text = OdstranMezery(v);
    if (text == GetCISLO_LongIntVcetnePrekryvuLom())
        return;
    PostavZeSpojeni<TNasobny_LongInt, &TNasobny_LongInt::SetCISLO_LongInt>(this, &NovyRadekSady, text, QLatin1Char('/'));
}

void TNasobny_LongIntMN::SetPridejCislo_LongInt(const QString& v)
{
    if (v == QLatin1String("VymazVse")) {
        SmazVsechnyPrvkyVMnozine();
        return;
    }
    // There is no blank check here: a blank text is parsed by TextNaCislo like any other and added
    // unless that number is already present.
    const int32_t cislo = TextNaCislo(v);
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* r = dynamic_cast<TNasobny_LongInt*>(Get(i)); r && r->FCISLO_LongInt == cislo)
            return;
    if (auto* r = dynamic_cast<TNasobny_LongInt*>(NovyRadekSady(this)))
        r->SetCISLO_LongInt(cislo);
}

// ---- storey ----

void TEtaz::DeclareVymena(PropertyTableBuilder& p)
{
    using E = TEtaz;
    // TO_NAL and TO_DUVOD are read with their spaces removed.
    p.Redeclare("TO_NAL").Read<&E::GetTO_NAL>();
    p.Redeclare("TO_DUVOD").Read<&E::GetTO_DUVOD>();
    p.Add("TV_P_XML", String).Read<&E::GetTV_P_XML>().Write<&E::SetTV_P_XML>().NotStored();
    p.Add("TO_P_XML", String).Read<&E::GetTO_P_XML>().Write<&E::SetTO_P_XML>().NotStored();
    p.Add("PRO_P_XML", String).Read<&E::GetPRO_P_XML>().Write<&E::SetPRO_P_XML>().NotStored();
    p.Add("ETAZ_PP_XML", String).Read<&E::GetETAZ_PP_XML>().Write<&E::SetETAZ_PP_XML>().NotStored();
    p.Add("ETAZ_PS_XML", String).Read<&E::GetETAZ_PS_XML>().Write<&E::SetETAZ_PS_XML>().NotStored();
    p.Add("TVYB_P_XML", String).Read<&E::GetTVYB_P_XML>().Write<&E::SetTVYB_P_XML>().NotStored();
    p.Add("ZAL_P_xml", String).Read<&E::GetZAL_P_xml>().Write<&E::SetZAL_P_xml>().NotStored();
    p.Add("ETAZ_XML", String).Read<&E::GetETAZ_XML>().Write<&E::SetETAZ_XML>().NotStored();
    p.Add("ZAKM_XML", Integer).Read<&E::GetZAKM_XML>().Write<&E::SetZAKM_XML>().NotStored();
}

// TV_P, TO_P and PRO_P are rounded half to even before formatting; the other storey numbers are
// formatted directly.
QString TEtaz::GetTV_P_XML() { return R2(FTV_P); }
void TEtaz::SetTV_P_XML(const QString& v) { FTV_P = TextNaFloat(v); }
QString TEtaz::GetTO_P_XML() { return R2(FTO_P); }
void TEtaz::SetTO_P_XML(const QString& v) { FTO_P = TextNaFloat(v); }
QString TEtaz::GetPRO_P_XML() { return R2(FPRO_P); }
void TEtaz::SetPRO_P_XML(const QString& v) { FPRO_P = TextNaFloat(v); }
QString TEtaz::GetETAZ_PP_XML() { return F2(FETAZ_PP); }
// Spaces are removed before parsing, unlike the TV_P, TO_P and PRO_P writers.
void TEtaz::SetETAZ_PP_XML(const QString& v) { FETAZ_PP = TextNaFloat(OdstranMezery(v)); }
QString TEtaz::GetETAZ_PS_XML() { return F2(FETAZ_PS); }
void TEtaz::SetETAZ_PS_XML(const QString& v) { FETAZ_PS = TextNaFloat(OdstranMezery(v)); }
QString TEtaz::GetTVYB_P_XML() { return F2(FTVYB_P); }
void TEtaz::SetTVYB_P_XML(const QString& v) { FTVYB_P = TextBezMezerNaFloat(v); }

QString TEtaz::GetZAL_P_xml()
{
    const double plocha = GetZAL_P();
    // An area of zero is exported as empty text.
    if (plocha == 0)
        return QString();
    // A width of 6 pads the text with spaces, which are then removed: 1.5 gives "1.50".
    return OdstranMezery(CarkaNaTecku(FloatNaText(6, 2, plocha)));
}

void TEtaz::SetZAL_P_xml(const QString& v) { SetZAL_P_DEZ(TextNaFloat(v)); }

QString TEtaz::GetETAZ_XML() { return OdstranMezery(FETAZ); }

void TEtaz::SetETAZ_XML(const QString& v)
{
    QString kod = v;
    // The code is normalised in place before the storey's own writer receives it.
    NormalizujKodOblastiNa3(kod);
    SetETAZ(kod);
}

int32_t TEtaz::GetZAKM_XML()
{
    // A storey with no class, no age and no species rows is exported with class 10.
    if (FZAKM == 0 && FVEK == 0 && GetDrevinaMN()->GetCount() == 0)
        return 10;
    return FZAKM;
}

QString TEtaz::GetTO_NAL() { return OdstranMezery(FTO_NAL); }
QString TEtaz::GetTO_DUVOD() { return OdstranMezery(FTO_DUVOD); }

// ---- species, afforestation and damage rows ----

void TDrevina::DeclareVymena(PropertyTableBuilder& p)
{
    using D = TDrevina;
    p.Redeclare("DR_ZKR").Read<&D::GetDR_ZKR>();
    p.Redeclare("PLOCHA_DREVINY").Read<&D::GetPLOCHA_DREVINY>();
    p.Add("BON_A_XML", String).Read<&D::GetBON_A_XML>().Write<&D::SetBON_A_XML>().NotStored();
    p.Add("BON_R_XML", String).Read<&D::GetBON_R_XML>().Write<&D::SetBON_R_XML>().NotStored();
    p.Add("HMOT_XML", String).Read<&D::GetHMOT_XML>().NotStored();
    p.Add("PLOCHA_DREVINY_XML", String)
        .Read<&D::GetPLOCHA_DREVINY_XML>()
        .Write<&D::SetPLOCHA_DREVINY_XML>()
        .NotStored();
    p.Add("Poskozeni_Slovne_Prelamane", String).Read<&D::GetPoskozeni_Slovne_Prelamane>().NotStored();
    p.Add("Poskozeni_Ciselne_Prelamane", String).Read<&D::GetPoskozeni_Ciselne_Prelamane>().NotStored();
    p.Add("Poskozeni_Ciselne_sMezerou", String).Read<&D::GetPoskozeni_Ciselne_sMezerou>().NotStored();
}

QString TDrevina::GetDR_ZKR()
{
    // Any species row at 100 percent is exported as "SOJ" or "SOL", depending on whether it is a
    // conifer.
    if (FPROC_SOUS == 100)
        return GetJehlicnaty() ? QStringLiteral("SOJ") : QStringLiteral("SOL");
    // The same characters of the same shared block: a shared text is never
    // written to (a write gets a block of its own).
    if (!FDR_ZKR.isSharedWith(zkrOrezanaZ_) || FDR_ZKR.constData() != zkrOrezanaZ_.constData()
        || FDR_ZKR.size() != zkrOrezanaZ_.size()) {
        // The trimmed text is recomputed only when the field no longer shares the cached block, so
        // repeated reads of an unchanged field cost no trimming.
        zkrOrezanaZ_ = FDR_ZKR;
        zkrOrezana_ = TrimText(FDR_ZKR);
    }
    return zkrOrezana_;
}

// BON_A goes through its published reader and writer by name, and 0 is exported as empty text.
QString TDrevina::GetBON_A_XML() { return PrazdneProNulu(GetPropertyIntByName(QStringLiteral("BON_A"))); }
void TDrevina::SetBON_A_XML(const QString& v) { SetPropertyIntByName(QStringLiteral("BON_A"), TextNaCislo(v)); }

QString TDrevina::GetBON_R_XML()
{
    const QString bonita = GetPropertyStringByName(QStringLiteral("BON_R"));
    // A BON_R text of "0" is exported as empty text.
    return bonita == QLatin1String("0") ? QString() : bonita;
}

// BON_R is written to the field directly, not through its property writer.
void TDrevina::SetBON_R_XML(const QString& v) { FBON_R = TextNaCislo(v); }
QString TDrevina::GetHMOT_XML() { return F2(GetHMOT()); }

double TDrevina::GetPLOCHA_DREVINY()
{
    // Every read recomputes the areas of all species in the owning storey; a row without a storey
    // returns its stored area.
    if (TEtaz* etaz = OwnerEtaz())
        etaz->GetDrevinaMN()->VypocitejPlochyDrevin();
    return FPLOCHA_DREVINY;
}

QString TDrevina::GetPLOCHA_DREVINY_XML() { return R2(GetPLOCHA_DREVINY()); }
void TDrevina::SetPLOCHA_DREVINY_XML(const QString& v) { FPLOCHA_DREVINY = TextBezMezerNaFloat(v); }

namespace {

// A text of every damage row joined; empty while the damage rows publish no
// such text.
QString SpojPoskozeni(TPoskozeniMN* m, const QString& vlastnost, const QString& oddelovac)
{
    // Only the first row is checked for the property; an empty set gives empty text.
    if (m->GetCount() == 0 || !m->Get(0)->HasPropertyByName(vlastnost))
        return QString();
    return m->ZaSebouStr(vlastnost, oddelovac);
}

}  // namespace

QString TDrevina::GetPoskozeni_Slovne_Prelamane()
{
    // The parts are joined with "@$&".
    return SpojPoskozeni(GetPoskozeniMN(), QStringLiteral("POSKOZ_Slovne"), QStringLiteral("@$&"));
}

QString TDrevina::GetPoskozeni_Ciselne_Prelamane()
{
    return SpojPoskozeni(GetPoskozeniMN(), QStringLiteral("POSKOZ_Ciselne"), QStringLiteral("@$&"));
}

QString TDrevina::GetPoskozeni_Ciselne_sMezerou()
{
    return SpojPoskozeni(GetPoskozeniMN(), QStringLiteral("POSKOZ_Ciselne"), QStringLiteral(" "));
}

void TZalesneni::DeclareVymena(PropertyTableBuilder& p)
{
    p.Redeclare("ZAL_DR").Read<&TZalesneni::GetZAL_DR>();
}

QString TZalesneni::GetZAL_DR() { return TrimText(FZAL_DR); }

void TPoskozeni::DeclareVymena(PropertyTableBuilder& p)
{
    using P = TPoskozeni;
    p.Add("POSKOZ_D_xml", String).Read<&P::GetPOSKOZ_D_xml>().Write<&P::SetPOSKOZ_D_xml>().NotStored();
    p.Add("POSKOZ_R_xml", String).Read<&P::GetPOSKOZ_R_xml>().Write<&P::SetPOSKOZ_R_xml>().NotStored();
    p.Add("POSKOZ_R10", Integer).Read<&P::GetPOSKOZ_R10>().Write<&P::SetPOSKOZ_R10>().NotStored();
}

// Zero is exported as empty text.
QString TPoskozeni::GetPOSKOZ_D_xml() { return PrazdneProNulu(FPOSKOZ_D); }
void TPoskozeni::SetPOSKOZ_D_xml(const QString& v) { SetPOSKOZ_D(TextNaCislo(v)); }
// FPOSKOZ_R is held at ten times the exchanged value: "3" is stored as 30 and exported as 3, and
// zero is exported as empty text.
QString TPoskozeni::GetPOSKOZ_R_xml() { return FPOSKOZ_R == 0 ? QString() : QString::number(GetPOSKOZ_R10()); }
void TPoskozeni::SetPOSKOZ_R_xml(const QString& v) { FPOSKOZ_R = TextNaCislo(v) * 10; }

int32_t TPoskozeni::GetPOSKOZ_R10()
{
    // The value is divided by ten and rounded half to even: 25 gives 2 and 35 gives 4. Any
    // non-zero result that rounds to 0 (1 to 5) gives 1, and so does a stored 0.
    const int32_t desitky = ZaokrouhliNaCele(static_cast<long double>(FPOSKOZ_R) / 10);
    return desitky == 0 ? 1 : desitky;
}

// ---- print options ----

TAnoNeRozhodniSeSam StringNaAnoNeRozhodniSeSam(const QString& text)
{
    // Matching ignores case; any other text, empty included, means "decide from the data".
    const QString t = text.toLower();
    if (t == QLatin1String("netisknout"))
        return TAnoNeRozhodniSeSam::Ne;
    if (t == QLatin1String("tisknout"))
        return TAnoNeRozhodniSeSam::Ano;
    return TAnoNeRozhodniSeSam::RozhodniSeSam;
}

QString AnoNeRozhodniSeSamNaString(TAnoNeRozhodniSeSam v)
{
    switch (v) {
    case TAnoNeRozhodniSeSam::Ano:
        return QStringLiteral("tisknout");
    case TAnoNeRozhodniSeSam::Ne:
        return QStringLiteral("netisknout");
    case TAnoNeRozhodniSeSam::RozhodniSeSam:
        break;
    }
    // "podle dat" is not one of the two texts the reader matches, so it reads back as
    // RozhodniSeSam and the round trip holds.
    return QStringLiteral("podle dat");
}
