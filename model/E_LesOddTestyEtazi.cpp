// The storey structure tests of a stand (duplicate designations, index
// letters against ages, numbers without gaps), the ordering of a storey's
// species and afforestation rows by share with the only-row flags, the
// small repairs of row sets, and the first sub-compartment, stand and group
// of a compartment made current (or created).
//
// A storey designation is read by position: the number is its first two
// characters, the index letter its third; a blank third character means
// no index.
#include "model/E_LesOdd.h"

#include "framework/NumberRoutines.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"

#include <functional>

namespace {

QString BezMezer(QString s)
{
    // Only spaces are removed; other blanks such as tabs remain.
    s.remove(QLatin1Char(' '));
    return s;
}

// Every storey of every stand group of the stand, in order.
void ProKazdouEtaz(TPorost* porost, const std::function<bool(TEtaz*)>& krok)
{
    // When krok returns false, the whole walk stops, across groups as well, not just within the
    // current group.
    TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
    for (int32_t i = 0; i < skupiny->GetCount(); ++i) {
        TEtazMN* etaze = porost->GetIPorostniSkupina(i)->GetEtazMN();
        for (int32_t j = 0; j < etaze->GetCount(); ++j)
            if (!krok(static_cast<TEtaz*>(etaze->Get(j))))
                return;
    }
}

bool MaIndex(const QString& oznaceni)
{
    // An index needs at least three characters and a non-blank third one: "1a" has none, "1 a" has
    // none, "01a" has "a".
    return oznaceni.size() > 2 && oznaceni[2] != QLatin1Char(' ');
}

}  // namespace

int32_t CisloEtazeZOznaceni(const QString& oznaceni)
{
    // The number comes from the first two characters without spaces: " 2a" gives 2, blanks give 0,
    // and unreadable text gives -2.
    const QString cislo = BezMezer(oznaceni.left(2));
    if (cislo.isEmpty())
        return 0;
    bool ok = false;
    const int32_t n = cislo.toInt(&ok);
    return ok ? n : -2;
}

// ---- tests of a stand ----

int32_t TPorost::PocetEtaziBezIndexu(const QString& oznEtaz)
{
    const int32_t cislo = CisloEtazeZOznaceni(oznEtaz);
    int32_t pocet = 0;
    // Counts storeys with the same number whose third character is blank. A designation shorter
    // than three characters is reported and not counted.
    ProKazdouEtaz(this, [&](TEtaz* e) {
        if (CisloEtazeZOznaceni(e->FETAZ) != cislo)
            return true;
        if (e->FETAZ.size() < 3)
            lhp::UI().ShowMessage(QStringLiteral("V etáži ") + e->GetCeleOznaceni() +
                                  QStringLiteral(" krátké označení etáže.*") + e->FETAZ +
                                  QLatin1Char('*'));
        else if (e->FETAZ[2] == QLatin1Char(' '))
            ++pocet;
        return true;
    });
    return pocet;
}

bool TPorost::ObsahujeEtazBezIndexu(const QString& oznEtaz)
{
    return PocetEtaziBezIndexu(oznEtaz) > 0;
}

int32_t TPorost::PocetEtaziSIndexem(const QString& oznEtaz)
{
    const int32_t cislo = CisloEtazeZOznaceni(oznEtaz);
    int32_t pocet = 0;
    // Counts storeys with the same number and an index letter, as MaIndex decides.
    ProKazdouEtaz(this, [&](TEtaz* e) {
        if (CisloEtazeZOznaceni(e->FETAZ) == cislo && MaIndex(e->FETAZ))
            ++pocet;
        return true;
    });
    return pocet;
}

bool TPorost::ObsahujeEtazSIndexem(const QString& oznEtaz)
{
    return PocetEtaziSIndexem(oznEtaz) > 0;
}

int32_t TPorost::PocetEtaziStejnehoOzn(const QString& oznEtaz)
{
    // Spaces are removed on both sides, so "1 a" and "1a" count as the same designation.
    const QString hledane = BezMezer(oznEtaz);
    int32_t pocet = 0;
    ProKazdouEtaz(this, [&](TEtaz* e) {
        if (BezMezer(e->FETAZ) == hledane)
            ++pocet;
        return true;
    });
    return pocet;
}

bool TPorost::ObsahujeMladsiEtazSVyssimIndexem(const QString& oznEtaz, int32_t vVek,
                                               QString& CeleOznSporneEtaze)
{
    // A designation without an index letter can never conflict.
    if (!MaIndex(oznEtaz))
        return false;
    const int32_t cislo = CisloEtazeZOznaceni(oznEtaz);
    const QChar index = oznEtaz[2];
    bool nalezena = false;
    ProKazdouEtaz(this, [&](TEtaz* e) {
        // Letters are compared by code point. Testing "1a" at age 60 stops at a "1b" aged 40,
        // returns true and passes back that storey's full designation.
        if (CisloEtazeZOznaceni(e->FETAZ) == cislo && e->FETAZ.size() > 2 &&
            e->FETAZ[2].unicode() > index.unicode() && e->FVEK < vVek) {
            CeleOznSporneEtaze = e->GetCeleOznaceni();
            nalezena = true;
            return false;
        }
        return true;
    });
    return nalezena;
}

bool TPorost::ObsahujeShodnouEtaz(const QString& oznEtaz)
{
    const int32_t cislo = CisloEtazeZOznaceni(oznEtaz);
    int32_t pocet = 0;
    ProKazdouEtaz(this, [&](TEtaz* e) {
        // Only exact matches count. The tested storey is itself a member, so a duplicate means a
        // count above one.
        if (CisloEtazeZOznaceni(e->FETAZ) == cislo && e->FETAZ.size() > 2 && e->FETAZ == oznEtaz)
            ++pocet;
        return true;
    });
    if (pocet == 0) {
        // The storey under test is one of the stand's own: none found means
        // its designation cannot be read as the others are.
        lhp::UI().ShowMessage(QStringLiteral("V ") + GetCeleOznaceni() +
                              QStringLiteral(" podivná chyba při kontrole jedinečnosti etáže."));
        // Finding no match is reported, and returns true as if a duplicate were found.
        return true;
    }
    return pocet > 1;
}

bool TPorost::ObsahujeOJednoMensiEtaz(const QString& oznEtaz)
{
    const QString oznaceni = oznEtaz.trimmed();
    // A blank designation throws instead of reading as 0.
    if (oznaceni.isEmpty())
        throw EConvertError(QStringLiteral("'' není platné celé číslo"));
    QString cislice;
    // Digits are taken from anywhere in the text: "3a" gives 3, so a storey reading as 2 is
    // needed. "1 2a" gives 12, which passes unchecked.
    for (QChar c : oznaceni)
        if (c.isDigit())
            cislice += c;
    const int32_t n = cislice.isEmpty() ? 0 : TextNaCislo(cislice);
    // Numbers 0, 1 and above 10 need no lower storey and pass without a search.
    if (n == 0 || n == 1 || n > 10)
        return true;
    bool nalezena = false;
    ProKazdouEtaz(this, [&](TEtaz* e) {
        if (TextNaCislo(e->FETAZ) == n - 1) {
            nalezena = true;
            return false;
        }
        return true;
    });
    return nalezena;
}

// ---- storey rows ----

bool TEtaz::GetJeIndex_vxyz()
{
    // Any of the letters v, x, y or z anywhere in the designation counts, not only in the index
    // position.
    for (QChar c : FETAZ)
        if (c == QLatin1Char('v') || c == QLatin1Char('x') || c == QLatin1Char('y') ||
            c == QLatin1Char('z'))
            return true;
    return false;
}

void TEtaz::SrovnejDrevinyPodleZastoupeni()
{
    TDrevinaMN* radky = GetDrevinaMN();
    // After sorting by ZAST, the flags are gathered from all rows and cleared. Each flag that was
    // set anywhere then moves to the new first row.
    radky->setridPodlePropertyLongInt(QStringLiteral("ZAST"), false);
    bool byloTO = false;
    bool byloTV = false;
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        TDrevina* d = GetIDrevina(i);
        byloTO = byloTO || d->FJedinaProTO_P;
        byloTV = byloTV || d->FJedinaProTV_P;
        d->FJedinaProTO_P = false;
        d->FJedinaProTV_P = false;
    }
    if (radky->GetCount() == 0)
        return;
    if (byloTO)
        GetIDrevina(0)->FJedinaProTO_P = true;
    if (byloTV)
        GetIDrevina(0)->FJedinaProTV_P = true;
}

void TEtaz::SrovnejZalesneniPodleZastoupeni()
{
    GetZalesneniMN()->setridPodlePropertyLongInt(QStringLiteral("ZAL_DR_P"), false);
}

void TEtaz::SrovnejDrevinyZalesneniPodleZastoupeni()
{
    // Only the afforestation rows are sorted; the species rows are left as they are.
    SrovnejZalesneniPodleZastoupeni();
}

void TEtaz::SmazVicenezJednuJedinouProTV_P()
{
    TDrevinaMN* radky = GetDrevinaMN();
    // The first row keeps its flag, and every later row loses it.
    for (int32_t i = 1; i < radky->GetCount(); ++i)
        GetIDrevina(i)->FJedinaProTV_P = false;
}

namespace {

// The row of the largest share takes one per cent for every row without.
template <class Radek, int32_t Radek::*Podil>
void Dopln1procento(TLesniMnozina* radky)
{
    if (radky->GetCount() == 0)
        return;
    Radek* darce = nullptr;
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        auto* r = static_cast<Radek*>(radky->Get(i));
        // Because of >=, the last of several rows with the largest share is the donor. The donor
        // is chosen once, before any shares move.
        if (!darce || r->*Podil >= darce->*Podil)
            darce = r;
    }
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        auto* r = static_cast<Radek*>(radky->Get(i));
        // For example, shares 60, 40, 0 and 0 become 58, 40, 1 and 1.
        if (r->*Podil == 0) {
            darce->*Podil -= 1;
            r->*Podil += 1;
        }
    }
}

}  // namespace

void TDrevinaMN::Dopln1procentoDoRadkuBezZastoupeni()
{
    Dopln1procento<TDrevina, &TDrevina::FZAST>(this);
}

void TZalesneniMN::Dopln1procentoDoRadkuBezZastoupeni()
{
    Dopln1procento<TZalesneni, &TZalesneni::FZAL_DR_P>(this);
}

void TPoskozeniMN::ZrusDuplicitniPoskozeni()
{
    // Walks back from the end, removing a row when an earlier row has the same damage kind, so the
    // first of each kind stays. For example, kinds 3, 5, 3 lose the last row.
    for (int32_t i = GetCount() - 1; i > 0; --i) {
        if (i >= GetCount())
            continue;
        const int32_t druh = static_cast<TPoskozeni*>(Get(i))->FPOSKOZ_D;
        for (int32_t j = 0; j < i; ++j)
            if (static_cast<TPoskozeni*>(Get(j))->FPOSKOZ_D == druh) {
                FreeElementIndex(i);
                break;
            }
    }
}

// ---- the first stand of a compartment ----

namespace {

TPorost* NovyPorostMinus(TDilec* dilec)
{
    auto* porost = new TPorost;
    // The new stand is added to its set before its designation is set; the sub-compartment below
    // is handled the same way.
    dilec->GetPorostMN()->AddElement(porost);
    porost->SetPOR(QStringLiteral("-"));
    return porost;
}

TDilec* NovyDilecMinus(TOddeleni* oddeleni)
{
    auto* dilec = new TDilec;
    oddeleni->GetDilecMN()->AddElement(dilec);
    dilec->SetDIL(QStringLiteral("-"));
    return dilec;
}

}  // namespace

void TOddeleni::NastavNeboVytvorPrvniPorost()
{
    TDilecMN* dilce = GetDilecMN();
    if (dilce->GetCount() == 0) {
        // An empty compartment gets a sub-compartment "-" holding a stand "-". Nothing is made
        // current in that case.
        NovyPorostMinus(NovyDilecMinus(this));
        return;
    }
    // The first sub-compartment becomes current. In each sub-compartment the first stand and its
    // first group become current; a sub-compartment without stands gets a "-" stand, which is not
    // made current.
    dilce->SetAktualniPrvek(dilce->Get(0));
    for (int32_t i = 0; i < dilce->GetCount(); ++i) {
        TDilec* dilec = GetIDilec(i);
        TPorostMN* porosty = dilec->GetPorostMN();
        if (porosty->GetCount() == 0) {
            NovyPorostMinus(dilec);
            continue;
        }
        porosty->SetAktualniPrvek(porosty->Get(0));
        for (int32_t j = 0; j < porosty->GetCount(); ++j) {
            // Groups are made current in every stand of the sub-compartment, not only in its first
            // stand.
            TPorostniSkupinaMN* skupiny = dilec->GetIPorost(j)->GetPorostniSkupinaMN();
            if (skupiny->GetCount() > 0)
                skupiny->SetAktualniPrvek(skupiny->Get(0));
        }
    }
}

void TOddeleni::NastavNeboVytvorPrvniPorost1()
{
    // Only the first sub-compartment is handled; stand groups are not touched.
    TDilecMN* dilce = GetDilecMN();
    TDilec* dilec = nullptr;
    if (dilce->GetCount() == 0) {
        dilec = NovyDilecMinus(this);
    } else {
        dilec = GetIDilec(0);
        dilce->SetAktualniPrvek(dilec);
    }
    TPorostMN* porosty = dilec->GetPorostMN();
    // A new "-" stand is not made current, as in NastavNeboVytvorPrvniPorost.
    if (porosty->GetCount() == 0)
        NovyPorostMinus(dilec);
    else
        porosty->SetAktualniPrvek(porosty->Get(0));
}
