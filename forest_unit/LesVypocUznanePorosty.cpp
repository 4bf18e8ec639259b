// The recognised seed stands: selection of the species rows and the data of
// each row.
#include "forest_unit/LesVypocUznanePorosty.h"

#include "model/E_LesOdd.h"
#include "platform/NumberFormat.h"

#include <algorithm>

// Publishes each row field as a stored property under its own name and type. Pripocti below never
// fills PuvodPorostu, OchranLhuta or Poznamka, so in rows made there they keep 0 or the empty
// text.
void TUznanePorosty::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TUznanePorosty;
    p.Add("Drevina", TypeInfos::String).Field<&M::Drevina>();
    p.Add("oblastProvenience", TypeInfos::String).Field<&M::oblastProvenience>();
    p.Add("vyskovePasmo", TypeInfos::String).Field<&M::vyskovePasmo>();
    p.Add("vek", TypeInfos::Integer).Field<&M::vek>();
    p.Add("bonita", TypeInfos::Integer).Field<&M::bonita>();
    p.Add("Zakm", TypeInfos::Integer).Field<&M::Zakm>();
    p.Add("Zast", TypeInfos::Integer).Field<&M::Zast>();
    p.Add("poradoveCisloPorostu", TypeInfos::Integer).Field<&M::poradoveCisloPorostu>();
    p.Add("Oddeleni", TypeInfos::Integer).Field<&M::Oddeleni>();
    p.Add("Dilec", TypeInfos::String).Field<&M::Dilec>();
    p.Add("Porost", TypeInfos::String).Field<&M::Porost>();
    p.Add("PorostniSkupina", TypeInfos::String).Field<&M::PorostniSkupina>();
    p.Add("NoveOznaceniPorSkupiny", TypeInfos::String).Field<&M::NoveOznaceniPorSkupiny>();
    p.Add("StareOznaceniPorSkupiny", TypeInfos::String).Field<&M::StareOznaceniPorSkupiny>();
    p.Add("PlochaSkupiny", TypeInfos::Double).Field<&M::PlochaSkupiny>();
    p.Add("PlochaDreviny", TypeInfos::Double).Field<&M::PlochaDreviny>();
    p.Add("FenotypTrida", TypeInfos::String).Field<&M::FenotypTrida>();
    p.Add("EvidCisloUznaneJednotky", TypeInfos::String).Field<&M::EvidCisloUznaneJednotky>();
    p.Add("PopisBonVekZakmZast", TypeInfos::String).Field<&M::PopisBonVekZakmZast>();
    p.Add("PopisZast", TypeInfos::String).Field<&M::PopisZast>();
    p.Add("PuvodPorostu", TypeInfos::Integer).Field<&M::PuvodPorostu>();
    p.Add("OchranLhuta", TypeInfos::String).Field<&M::OchranLhuta>();
    p.Add("NavrhOmezMytTez", TypeInfos::Integer).Field<&M::NavrhOmezMytTez>();
    p.Add("Poznamka", TypeInfos::String).Field<&M::Poznamka>();
    p.Add("Kraj", TypeInfos::Integer).Field<&M::Kraj>();
}
LHP_IMPLEMENT_CLASS(TUznanePorosty, TOwnerEntity, "LesVypoc", &TUznanePorosty::DeclareProperties)

void TUznanePorostyMN::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TUznanePorostyMN;
    // These three are marked NotStored: they go through the getters and setters to the set's own
    // fields and are not saved with the set. TiskAB has to be set before the walk, because
    // Pripocti reads FTiskAB for every species row.
    p.Add("TiskAB", TypeInfos::Boolean).Read<&M::GetTiskAB>().Write<&M::SetTiskAB>().NotStored();
    p.Add("Kraj", TypeInfos::Integer).Read<&M::GetKraj>().Write<&M::SetKraj>().NotStored();
    p.Add("ZkrUznanychDrevin", TypeInfos::String).Read<&M::GetZkrUznanychDrevin>().NotStored();
}
LHP_IMPLEMENT_CLASS(TUznanePorostyMN, TSouhrnnaMnozina, "LesVypoc", &TUznanePorostyMN::DeclareProperties)

TUznanePorostyMN::TUznanePorostyMN() : TSouhrnnaMnozina(TUznanePorosty::StaticClass(), QStringLiteral("UznPor")) {}

// Builds the list of species in order of first appearance and drops repeats, so rows X, Y, X give
// "X,Y". An empty set gives the empty text.
QString TUznanePorostyMN::GetZkrUznanychDrevin()
{
    QStringList dreviny;
    for (int32_t i = 0; i < GetCount(); ++i) {
        const QString d = static_cast<TUznanePorosty*>(Get(i))->Drevina;
        if (!dreviny.contains(d))
            dreviny << d;
    }
    return dreviny.join(QLatin1Char(','));
}

namespace {

// The region as a whole number from the digits of its code; 0 without digits.
int32_t CisloKraje(const QString& kraj)
{
    // Collects the digits from anywhere in the code, so "K12a3" gives "123" and then 123.
    // QString::toInt returns 0 when the digits do not fit an int.
    QString cislice;
    for (QChar c : kraj)
        if (c.isDigit())
            cislice += c;
    return cislice.isEmpty() ? 0 : cislice.toInt();
}

}  // namespace

// Walks districts, stands, groups, storeys and species in the plan's order. Each species row that
// passes the class test appends one new row, and nothing is merged. The progress receiver is not
// used here.
void TUznanePorostyMN::Pripocti(TOddeleni& odd, TPrijemceRadku* /*infoedit*/)
{
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        auto* dil = static_cast<TDilec*>(dilce->Get(d));
        TPorostMN* porosty = dil->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p) {
            auto* por = static_cast<TPorost*>(porosty->Get(p));
            TPorostniSkupinaMN* skupiny = por->GetPorostniSkupinaMN();
            for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
                auto* sk = static_cast<TPorostniSkupina*>(skupiny->Get(s));
                TEtazMN* etaze = sk->GetEtazMN();
                for (int32_t e = 0; e < etaze->GetCount(); ++e) {
                    auto* etaz = static_cast<TEtaz*>(etaze->Get(e));
                    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
                    // Runs once per storey, before its species are read and ahead of the
                    // GetPLOCHA_DREVINY read below.
                    dreviny->VypocitejPlochyDrevin();
                    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
                        auto* dr = static_cast<TDrevina*>(dreviny->Get(i));
                        const QString klas = dr->GetGEN_KLAS();
                        const int32_t vyber = dr->GetVYB_STRInt();
                        // With TiskAB on, a row is taken for class "A", for class "B" or for a
                        // selected stand (VYB_STRInt above 0). With TiskAB off, only class "C" is
                        // taken and the selection does not matter. So a class "C" row with
                        // selection 2 is taken in both modes, while a class "A" row is taken only
                        // with TiskAB on.
                        const bool bere = FTiskAB ? (klas == QLatin1String("A") || klas == QLatin1String("B") || vyber > 0)
                                                  : klas == QLatin1String("C");
                        if (!bere)
                            continue;
                        // The row is added before it is filled, so the GetCount() taken below
                        // already counts it. The first row gets 1, the second 2, and so on.
                        auto* r = new TUznanePorosty;
                        AddElement(r);
                        const QString kraj = sk->GetKRAJ();
                        r->Drevina = dr->FDR_ZKR;
                        r->oblastProvenience = por->GetLES_OBL();
                        // A nonzero FLVS gives the height zone as its number; otherwise it is the
                        // first character of FLT, which is empty when FLT is empty.
                        if (sk->FLVS != 0)
                            r->vyskovePasmo = QString::number(sk->FLVS);
                        else
                            r->vyskovePasmo = sk->FLT.left(1);
                        r->vek = etaz->FVEK;
                        r->bonita = dr->FBON_A;
                        r->Zakm = etaz->FZAKM;
                        r->Zast = dr->FZAST;
                        r->poradoveCisloPorostu = GetCount();
                        r->Oddeleni = odd.FODD;
                        r->Dilec = dil->FDIL;
                        r->Porost = por->FPOR;
                        r->PorostniSkupina = sk->FPSK;
                        r->NoveOznaceniPorSkupiny = sk->GetCeleOznaceniKratce();
                        r->StareOznaceniPorSkupiny = sk->FStareOzn;
                        r->PlochaSkupiny = sk->GetPlocha();
                        r->PlochaDreviny = dr->GetPLOCHA_DREVINY();
                        r->FenotypTrida = klas;
                        // The parts are joined with no separators beyond those written: the
                        // "CZ-2-1" prefix for a selected stand or "CZ-2-2" otherwise, then the
                        // class, "-", the species as DoplnZleva returns it for ' ' and 3, the
                        // fixed "....-..-", the height zone, and the group's region text
                        // unchanged. For example, selection 0 and class "A" make the text start
                        // "CZ-2-2A-".
                        r->EvidCisloUznaneJednotky = QLatin1String(vyber > 0 ? "CZ-2-1" : "CZ-2-2") + klas +
                                                     QLatin1Char('-') + DoplnZleva(dr->FDR_ZKR, QLatin1Char(' '), 3) +
                                                     QStringLiteral("....-..-") + r->vyskovePasmo + kraj;
                        // The species is made the current element of its set before the storey's
                        // two descriptions are read. Keep this order if the reads are moved.
                        dreviny->SetAktualniPrvek(dr);
                        r->PopisBonVekZakmZast = etaz->GetPopisBonVekZakmZast();
                        r->PopisZast = etaz->GetPopisZast();
                        // PROC_HS times the species' whole stock over 100, rounded half to even.
                        // For example, 15 and 250 give 37.5, which becomes 38. The proposed limit
                        // is the larger of this and DR_TO, so DR_TO 30 yields 38.
                        const int32_t podil =
                            int32_t(lhp::RoundHalfEven(double(etaz->GetPROC_HS()) * dr->GetDR_ZAS_CEL() / 100.0));
                        r->NavrhOmezMytTez = std::max(dr->GetDR_TO(), podil);
                        // Uses the same region text that ends the register number, reduced to its
                        // digits.
                        r->Kraj = CisloKraje(kraj);
                    }
                }
            }
        }
    }
}
