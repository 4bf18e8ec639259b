// The LHP 160 sets of a forest unit: the part files of the unit, the index
// of which part holds each compartment, and loading the first compartment,
// the next one and one by its number through the unit's reader.
#include "forest_unit/TLesniCelek.h"

#include "framework/NumberRoutines.h"
#include "framework/ValueLists.h"
#include "model/E_LesOdd.h"
#include "platform/Paths.h"
#include "storage/Dtb_les160.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>

namespace {

// Name under which the copy of the compartment index is kept among the unit's elements;
// NactiIndexyZVetyLHP removes any element with this name before adding the new copy.
const QString kJmenoIndexu = QStringLiteral("SeznamLHP160_elem");

QString DveCislice(int32_t cast)
{
    // Pads to at least two digits without cutting longer numbers: 5 gives "05", 12 gives "12",
    // 1000 gives "1000".
    return QString::number(cast).rightJustified(2, QLatin1Char('0'));
}

// The unit's part files by part number: the data folder's files named by
// the unit code, a full stop and anything ending in "V", in any letter case,
// whose names split into two numbers.
std::map<int32_t, QString> CastiJednotky(const QString& slozka, int32_t kod)
{
    std::map<int32_t, QString> casti;
    const QString predpona = QString::number(kod) + QLatin1Char('.');
    // Hidden and system files are listed as well, so a part file with such attributes is still
    // found.
    const QStringList jmena = QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& jmeno : jmena) {
        // Unit code 123 makes the prefix "123.", so "123.05v" passes both tests.
        if (!jmeno.startsWith(predpona, Qt::CaseInsensitive) || !jmeno.endsWith(QLatin1Char('V'), Qt::CaseInsensitive))
            continue;
        int32_t lhc = 0;
        int32_t cast = 0;
        // Only names that RozdelJmenoSouboruLHP160 accepts count. Its unit number is not used.
        // emplace keeps the first name for a part number, so a later name giving the same number
        // is ignored.
        if (RozdelJmenoSouboruLHP160(jmeno, lhc, cast))
            casti.emplace(cast, jmeno);
    }
    return casti;
}

}  // namespace

void TLesniCelek::NactiSe_LHP160()
{
    FJakBylNacten = QStringLiteral("LHP160");
    TLHC* lhc = GetLHC();
    lhc->FVerzeProPark1 = false;
    lhc->FVerzeProSLPSmrkovin = false;
    lhc->FVerzeProVelan = false;
    lhc->FVerzeProSkalovec = false;
}

int32_t TLesniCelek::maxCisloPolesi160()
{
    const auto casti = CastiJednotky(FAdresarObecnychDatLHP, GetLHC()->FLHC_KOD);
    // The highest part number, or -1 when the folder has no part of the unit; the folder is
    // scanned again on each call.
    return casti.empty() ? -1 : casti.rbegin()->first;
}

int32_t TLesniCelek::MinCisloPolesi160()
{
    const auto casti = CastiJednotky(FAdresarObecnychDatLHP, GetLHC()->FLHC_KOD);
    // The lowest part number, or 1000 when there is none; parts 3, 5 and 7 give 3 here and 7 from
    // maxCisloPolesi160.
    return casti.empty() ? 1000 : casti.begin()->first;
}

QString TLesniCelek::DalsiSouborLHP160()
{
    if (!FUnivStareLHP)
        return QString();
    const QString jmeno = QFileInfo(FUnivStareLHP->FSoubor_LHP).fileName();
    int32_t lhc = 0;
    int32_t cast = 0;
    if (!RozdelJmenoSouboruLHP160(jmeno, lhc, cast))
        return QString();
    // The next number is tried first: "123.05V" gives "123.06V".
    const QString dalsi = jmeno.left(jmeno.lastIndexOf(QLatin1Char('.'))) + QLatin1Char('.') + DveCislice(cast + 1)
                          + QLatin1Char('V');
    const QString slozka = QFileInfo(FUnivStareLHP->FSoubor_LHP).path();
    // The built name is returned as written, not as the folder spells it.
    if (!lhp::FindEntryNoCase(slozka, dalsi).isEmpty())
        return dalsi;
    // No next file when the open part is already the highest.
    if (cast >= maxCisloPolesi160())
        return QString();
    const auto casti = CastiJednotky(FAdresarObecnychDatLHP, GetLHC()->FLHC_KOD);
    // upper_bound skips gaps: with parts 5 and 8, the part after 5 is 8's file name.
    const auto it = casti.upper_bound(cast);
    return it == casti.end() ? QString() : it->second;
}

bool TLesniCelek::souborLHPJePosledni()
{
    if (!FUnivStareLHP)
        return true;
    int32_t lhc = 0;
    int32_t cast = 0;
    if (!RozdelJmenoSouboruLHP160(QFileInfo(FUnivStareLHP->FSoubor_LHP).fileName(), lhc, cast))
        return true;
    // With no parts found, the highest number is -1, so a part is never reported as last.
    return cast == maxCisloPolesi160();
}

void TLesniCelek::NactiIndexyZVetyLHP()
{
    FSeznamLHP160.clear();
    // The compartment list is created only when missing and is not cleared, so keys from earlier
    // calls stay; the contains test keeps them unique.
    if (!FSeznamOddeleni)
        FSeznamOddeleni = QStringList();
    if (!FUnivStareLHP)
        FUnivStareLHP = new TUnivStareLHP;
    TUnivStareLHP& r = *FUnivStareLHP;
    const auto pridej = [this](const QString& klic, int32_t cast) {
        if (!FSeznamOddeleni->contains(klic))
            FSeznamOddeleni->append(klic);
        const QString nazev = klic + QLatin1Char('=');
        // Only the first part that holds a compartment is recorded: key "7" read in parts 03 and
        // 04 gives a single "7=03" entry.
        if (std::none_of(FSeznamLHP160.cbegin(), FSeznamLHP160.cend(),
                         [&nazev](const QString& s) { return s.startsWith(nazev); }))
            FSeznamLHP160.append(nazev + DveCislice(cast));
    };
    const QString kod = QString::number(GetLHC()->FLHC_KOD);
    for (const auto& [cast, jmeno] : CastiJednotky(FAdresarObecnychDatLHP, GetLHC()->FLHC_KOD)) {
        // The part as written in the name, "V" appended.
        QString castText = jmeno.mid(jmeno.indexOf(QLatin1Char('.')) + 1);
        castText.chop(1);
        r.FSoubor_LHP = QDir(FAdresarObecnychDatLHP).filePath(kod + QLatin1Char('.') + castText + QLatin1Char('V'));
        r.Open();
        r.First();
        QString predchozi;
        while (!r.Eof1()) {
            // Column 7 of each record holds the compartment number.
            const QString klic = KlicOddeleni(TextNaCislo(r.D(7)));
            // Consecutive records of one compartment add it once; a compartment that comes back
            // later is caught by the checks in pridej.
            if (klic != predchozi)
                pridej(klic, cast);
            predchozi = klic;
            r.Next();
        }
        r.Zavri();
    }
    // Both lists are sorted as text, so FSeznamOddeleni->first() is the smallest key in text
    // order.
    std::sort(FSeznamOddeleni->begin(), FSeznamOddeleni->end());
    std::sort(FSeznamLHP160.begin(), FSeznamLHP160.end());
    // The copy of the index among the unit's elements replaces an older one.
    if (TElement* stary = FindElementName(kJmenoIndexu)) {
        RemoveElement(stary);
        FreeObject(stary);
    }
    TStringListElement* kopie = TStringListElement::CreateFromStringList(FSeznamLHP160);
    kopie->SetName(kJmenoIndexu);
    AddElement(kopie);
}

void TLesniCelek::NactiZVetyLHPJenJednoOddeleni()
{
    NactiSe_LHP160();
    // A fresh reader is made before the index is built, because NactiIndexyZVetyLHP opens and
    // closes every part through it.
    FreeObject(FUnivStareLHP);
    FUnivStareLHP = new TUnivStareLHP;
    NactiIndexyZVetyLHP();
    TUnivStareLHP& r = *FUnivStareLHP;
    // With no part found, the lowest number is 1000, so the name ends in ".1000V".
    r.FSoubor_LHP = QDir(FAdresarObecnychDatLHP)
                        .filePath(QString::number(GetLHC()->FLHC_KOD) + QLatin1Char('.')
                                  + DveCislice(MinCisloPolesi160()) + QLatin1Char('V'));
    r.Open();
    r.First();
    // The unit header is read from the first record of the lowest part.
    NactiLHCZeStareVety(GetLHC(), r);
    if (!FSeznamOddeleni || FSeznamOddeleni->isEmpty())
        return;
    Owned<TOddeleni> odd;
    // The compartment is looked up by its number, which finds its part through the index.
    NactiOddeleniZVetyLHP_DleCisla(TextNaCislo(FSeznamOddeleni->first()), odd);
    // The compartment is added to the unit only when it loaded.
    if (odd)
        GetLHC()->GetOddeleniMN()->AddElement(odd.release());
}

void TLesniCelek::NactiOddeleniZVetyLHP_DleCisla(int32_t CisloOdd, Owned<TOddeleni>& VOdd)
{
    VOdd.reset();
    const QString nazev = KlicOddeleni(CisloOdd) + QLatin1Char('=');
    const auto it = std::find_if(FSeznamLHP160.cbegin(), FSeznamLHP160.cend(),
                                 [&nazev](const QString& s) { return s.startsWith(nazev); });
    // A compartment missing from the index leaves VOdd empty.
    if (it == FSeznamLHP160.cend())
        return;
    if (!FUnivStareLHP)
        FUnivStareLHP = new TUnivStareLHP;
    TUnivStareLHP& r = *FUnivStareLHP;
    // The part text after "key=" names the file: "12=05" opens "code.05V".
    r.FSoubor_LHP = QDir(FAdresarObecnychDatLHP)
                        .filePath(QString::number(GetLHC()->FLHC_KOD) + QLatin1Char('.') + it->mid(nazev.size())
                                  + QLatin1Char('V'));
    r.Open();
    r.First();
    // A linear scan stops at the first record whose column 7 holds the wanted number.
    while (!r.Eof1() && TextNaCislo(r.D(7)) != CisloOdd)
        r.Next();
    if (r.Eof1())
        return;
    // The record that was found is read, and the reader stays after it for the next call.
    NactiOddeleniZVetyLHP(VOdd, true);
}

void TLesniCelek::NactiOddeleniZVetyLHP(Owned<TOddeleni>& VOdd, bool /*GaugeVisible*/)
{
    VOdd.reset();
    if (!FUnivStareLHP)
        return;
    TUnivStareLHP& r = *FUnivStareLHP;
    // At the end of a part the reader moves to the next part file and starts at its first record,
    // so repeated calls walk the compartments across all parts.
    if (r.Eof1()) {
        const QString dalsi = DalsiSouborLHP160();
        if (dalsi.isEmpty())
            return;
        r.FSoubor_LHP = QDir(FAdresarObecnychDatLHP).filePath(dalsi);
        r.Open();
        r.First();
        if (r.Eof1())
            return;
    }
    NactiOddeleniZeStareVety(VOdd, r, [this](const QString& text) { ZobrazPostup(text); });
    const QString blok = BlokMapyDleOddeleni(VOdd->FODD);
    // Groups of subcompartments are filled from the map block's P0110.DBF only when the unit came
    // from a list entry and the compartment has a block folder.
    if (FPolozkaSeznamuCelkuOdkudPochazi && !blok.isEmpty())
        DoplnSkupinyDilcu(QDir(blok).filePath(QStringLiteral("DET.BLK/P0110.DBF")), VOdd.get());
}
