// The unit's side of the summary sets: the set properties made on first
// read, the feeder, the run over the compartments of a Paradox store, the
// writing of the result files and the reset.
#include "forest_unit/LesVypoc.h"
#include "forest_unit/LesVypocPlochy.h"
#include "forest_unit/LesVypocUznanePorosty.h"
#include "forest_unit/TLesniCelek.h"

#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "storage/Dtb_les.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"

#include <QDir>

#include <memory>

namespace {

// The load mode is compared with these two values. In any other mode ProvedVypocty reads no
// compartments, and UlozVypocty writes no tables but still shows its progress lines.
const QString kRid97 = QStringLiteral("Rid97-Paradox");
const QString kDir98 = QStringLiteral("Dir98-Paradox");

// The sets that get the unit's info line from the feeder (3 to 22).
bool DostavaInfo(int i) { return i >= 2 && i <= 21; }

// The sets without a result file: the afforestation tasks and the
// recognised seed stands.
int UkolyZalesneni()
{
    // The index is looked up by property name on the first call only and reused on every later
    // call.
    static const int i = IndexSouhrnu("LUkolyZalesneni");
    return i;
}
int UznanePorosty()
{
    static const int i = IndexSouhrnu("UznanePorostyMN");
    return i;
}

}  // namespace

// Each set is made on first request and added as an element of the unit. Later calls return that
// same object until smazVypocty clears its slot. An index outside 0 to kPocetSouhrnu-1 gives null.
TSouhrnnaMnozina* TLesniCelek::SouhrnDlePoradi(int i)
{
    if (i < 0 || i >= kPocetSouhrnu)
        return nullptr;
    if (!FSouhrnneMnoziny[i]) {
        FSouhrnneMnoziny[i] = VytvorSouhrn(i);
        AddElement(FSouhrnneMnoziny[i]);
    }
    return FSouhrnneMnoziny[i];
}

TSouhrnnaMnozina* TLesniCelek::Souhrn(const char* vlastnost) { return SouhrnDlePoradi(IndexSouhrnu(vlastnost)); }

// Feeds the unit's current compartment to every set except the recognised seed stands. A set not
// yet made is created on the way. inputOddeleni is set only for the duration of each set's call.
void TLesniCelek::PripoctiOddeleniDoVypoctu()
{
    TOddeleni* odd = GetLHC()->GetOddeleni();
    for (int i = 0; i < kPocetSouhrnu; ++i) {
        if (i == UznanePorosty())
            continue;
        TSouhrnnaMnozina* mn = SouhrnDlePoradi(i);
        // A progress line is shown only when the set has a feeder text and a compartment exists.
        if (const char* text = kVlastnostiSouhrnu[i].textPodavace; text && odd)
            ZobrazPostup(QString::fromUtf8("Zpracovávám oddělení ") + QString::number(odd->FODD)
                         + QString::fromUtf8(text));
        mn->inputOddeleni = odd;
        mn->PripoctiOddeleni(DostavaInfo(i) ? infoEdit : nullptr);
        mn->inputOddeleni = nullptr;
    }
}

// Each record is built into a compartment and added to the unit's compartment set. The record is
// then fed to all sets, and every compartment is freed after the loop.
void TLesniCelek::ProvedVypocty()
{
    if (FJakBylNacten == kRid97) {
        NactiSe_DB();
        TOvr* modul = GetLOvr();
        if (modul && modul->TB_ODD) {
            modul->TB_ODD->First();
            while (!modul->TB_ODD->Eof()) {
                Owned<TOddeleni> odd = NactiOddeleni_db(*modul, [this](const QString& t) { ZobrazPostup(t); });
                // In Rid97 mode a record that builds nothing is skipped and the loop moves to the
                // next record. In Dir98 mode a failed build ends the whole run.
                if (odd) {
                    GetLHC()->GetOddeleniMN()->AddElement(odd.release());
                    PripoctiOddeleniDoVypoctu();
                }
                modul->TB_ODD->Next();
            }
        }
        GetLHC()->GetOddeleniMN()->SmazVsechnyPrvkyVMnozine();
    } else if (FJakBylNacten == kDir98) {
        NactiSe_DB98();
        TOvr98* modul = GetLOvr98();
        if (modul && modul->TB_ODD) {
            modul->TB_ODD->First();
            // The builder leaves the compartment table on the next record.
            while (!modul->TB_ODD->Eof()) {
                Owned<TOddeleni> odd = NactiOddeleni_DB98(*modul, VcetneBarev);
                if (!odd)
                    break;
                GetLHC()->GetOddeleniMN()->AddElement(odd.release());
                PripoctiOddeleniDoVypoctu();
            }
        }
        GetLHC()->GetOddeleniMN()->SmazVsechnyPrvkyVMnozine();
    }
    // This also runs when neither mode matched. Each call adds another total row.
    DopocitejCiloveDreviny();
}

void TLesniCelek::DopocitejCiloveDreviny()
{
    // Runs whatever the set's switch; each run appends one more total row.
    static_cast<TPlochyCilHSDrevMN*>(Souhrn("PlochyCilHSDrevMN"))->dopocitejDreviny(GetPHSNazev());
}

// The "vypocty" folder under the source is made only for the two load modes. Rid97 writes only the
// files marked i97, while Dir98 writes every file in kSouborySouhrnu.
void TLesniCelek::UlozVypocty()
{
    ZobrazPostup(QString::fromUtf8("Vytvářím TbOddeleniPoOrgUrovnich "));
    const bool rid97 = FJakBylNacten == kRid97;
    const bool dir98 = FJakBylNacten == kDir98;
    QString slozka;
    if (rid97 || dir98) {
        slozka = QDir(lhp::NativePath(GetZdrojNazev())).filePath(QStringLiteral("vypocty"));
        QDir().mkpath(slozka);
    }
    auto* obmyti = dynamic_cast<TPlochyObmytObnDobaMN*>(Souhrn("PlochyObmytObnDobaMN"));
    for (const TSouborSouhrnu& f : kSouborySouhrnu) {
        const QString soubor = QString::fromLatin1(f.soubor);
        ZobrazPostup(QString::fromUtf8(f.pred));
        // Before "plVek.db", normality from the rotation set is added into the age-class set. This
        // happens even when no table is written.
        if (soubor == QLatin1String("plVek.db"))
            obmyti->DoplnNormalituDoPlochyVEK_ST(dynamic_cast<TPlochyVEK_STMN*>(Souhrn("PlochyVEK_STMN")));
        if (dir98 || (rid97 && f.i97)) {
            std::unique_ptr<lhp::Dataset> tb = lhp::NewTable(QDir(slozka).filePath(soubor));
            SouhrnDlePoradi(f.souhrn)->DoTabulky(*tb, infoEdit);
        }
        ZobrazPostup(QString::fromUtf8(f.po));
    }
    ZobrazPostup(QString::fromUtf8("Výsledky uloženy "));
}

// Frees every set made so far except the afforestation tasks and the recognised seed stands. Their
// slots are cleared, so the next request makes a new, empty set.
void TLesniCelek::smazVypocty()
{
    for (int i = 0; i < kPocetSouhrnu; ++i) {
        if (i == UkolyZalesneni() || i == UznanePorosty() || !FSouhrnneMnoziny[i])
            continue;
        const int32_t poradi = IndexOf(FSouhrnneMnoziny[i]);
        FSouhrnneMnoziny[i] = nullptr;
        // A set the unit does not list as an element only loses its slot.
        if (poradi >= 0)
            FreeElementIndex(poradi);
    }
}

// ---- recognised seed stands ----

void TLesniCelek::provedVypoctyProUznanePorosty(bool TiskAB)
{
    // Only Dir98 data feeds the recognised seed stands; any other mode leaves the set untouched.
    if (FJakBylNacten != kDir98)
        return;
    NactiSe_DB98();
    TOvr98* modul = GetLOvr98();
    if (modul && modul->TB_ODD) {
        modul->TB_ODD->First();
        while (!modul->TB_ODD->Eof()) {
            Owned<TOddeleni> odd = NactiOddeleni_DB98(*modul, VcetneBarev);
            if (!odd)
                break;
            GetLHC()->GetOddeleniMN()->AddElement(odd.release());
            PripoctiOddeleniDoUznanychPorostu(TiskAB);
        }
    }
    GetLHC()->GetOddeleniMN()->SmazVsechnyPrvkyVMnozine();
}

// The print switch is passed to the set before each compartment is added. This set gets no info
// line.
void TLesniCelek::PripoctiOddeleniDoUznanychPorostu(bool TiskAB)
{
    TOddeleni* odd = GetLHC()->GetOddeleni();
    if (!odd)
        return;
    ZobrazPostup(QString::fromUtf8("Zpracovávám oddělení ") + QString::number(odd->FODD)
                 + QStringLiteral(" do uznanych porostu "));
    TSouhrnnaMnozina* mn = SouhrnDlePoradi(UznanePorosty());
    if (auto* uznane = dynamic_cast<TUznanePorostyMN*>(mn))
        uznane->SetTiskAB(TiskAB);
    mn->inputOddeleni = odd;
    mn->PripoctiOddeleni();
    mn->inputOddeleni = nullptr;
}

void TLesniCelek::VyberKrajZUznPor(int32_t VKraj)
{
    TSouhrnnaMnozina* mn = SouhrnDlePoradi(UznanePorosty());
    if (auto* uznane = dynamic_cast<TUznanePorostyMN*>(mn))
        uznane->SetKraj(VKraj);
    // Region 0 keeps every row.
    if (VKraj == 0)
        return;
    // The loop walks backwards, so removing a row does not shift the rows that remain to be
    // checked.
    for (int32_t i = mn->GetCount() - 1; i >= 0; --i)
        if (mn->Get(i)->GetPropertyIntByName(QStringLiteral("Kraj")) != VKraj)
            mn->FreeElementIndex(i);
}

void TLesniCelek::VyberDrevinuZUznPor(const QString& VDrevina)
{
    // Matching ignores blanks and letter case, so "bk " and "BK" match.
    auto bezMezer = [](QString s) { return s.remove(QLatin1Char(' ')).toUpper(); };
    const QString hledana = bezMezer(VDrevina);
    // An empty species or "*" keeps every row.
    if (hledana.isEmpty() || hledana == QLatin1String("*"))
        return;
    TSouhrnnaMnozina* mn = SouhrnDlePoradi(UznanePorosty());
    for (int32_t i = mn->GetCount() - 1; i >= 0; --i)
        if (bezMezer(mn->Get(i)->GetPropertyStringByName(QStringLiteral("Drevina"))) != hledana)
            mn->FreeElementIndex(i);
}
