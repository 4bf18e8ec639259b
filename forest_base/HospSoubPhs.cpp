// The management-set proposal tables, the management-set code list and the
// unit's routines on management-set codes.
#include "forest_base/HospSoubPhs.h"

#include "forest_base/YieldTables.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

namespace {

constexpr QChar kUvozovka = QLatin1Char('"');

// Names "<prefix>0" ... "<prefix>35" of the column properties.
QByteArray JmenoSloupce(const char* predpona, int i)
{
    return QByteArray(predpona) + QByteArray::number(i);
}

// The code's digits are read as one number: "245" gives 245, and a code without digits gives 0.
int CisloHS(const QString& hs)
{
    return TextNaCislo(DejCislice(hs));
}

// A single protected-area code: empty, "V" or digits. The normalised value,
// or no value (after the message) when it is refused.
bool NormalizujJedenKod(const QString& v, const char* kratkeJmeno, QString& vysledek)
{
    // Blanks are removed and letters upper-cased before the check, so " v " is accepted and stored
    // as "V".
    const QString s = OdstranMezery(v).toUpper();
    if (s.isEmpty() || s == QLatin1String("V") || JeCislo(s)) {
        vysledek = s;
        return true;
    }
    // The refused value is reported under its short name, and false tells the caller to keep the
    // field's old value.
    lhp::UI().ShowMessage(QString::fromLatin1(kratkeJmeno)
                          + QString::fromUtf8(" může být jen číslo nebo písmeno ") + kUvozovka
                          + QLatin1Char('V') + kUvozovka + QLatin1Char('.'));
    return false;
}

// Several codes joined with "/" (a "\" counts as "/", one slash at either end
// is dropped), or "V", or empty.
bool NormalizujViceKodu(const QString& v, const char* kratkeJmeno, QString& vysledek)
{
    QString s = OdstranMezery(v).toUpper();
    if (s.isEmpty()) {
        vysledek = s;
        return true;
    }
    // Backslashes become slashes before trimming, so a backslash at either end is dropped too:
    // "\12\13\" gives "12/13".
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (s.startsWith(QLatin1Char('/')))
        s.remove(0, 1);
    if (!s.isEmpty() && s.endsWith(QLatin1Char('/')))
        s.chop(1);
    if (s == QLatin1String("V") || JeCisloSLomitky(s)) {
        vysledek = s;
        return true;
    }
    lhp::UI().ShowMessage(QString::fromLatin1(kratkeJmeno)
                          + QString::fromUtf8(" může být jen číslo, čísla oddělená lomítkem nebo písmeno ")
                          + kUvozovka + QLatin1Char('V') + kUvozovka + QLatin1Char('.'));
    return false;
}

// The field is written only when the value is accepted, so a refused value leaves the old one in
// place.
void NastavJedenKod(QString& pole, const QString& v, const char* kratkeJmeno)
{
    QString s;
    if (NormalizujJedenKod(v, kratkeJmeno, s))
        pole = s;
}

void NastavViceKodu(QString& pole, const QString& v, const char* kratkeJmeno)
{
    QString s;
    if (NormalizujViceKodu(v, kratkeJmeno, s))
        pole = s;
}

}  // namespace

// ---- routines of the unit ----

bool JeVCarkovemSeznamu(const QString& seznam, const QString& polozka)
{
    // Blanks are removed from the list only, so "SM, BO" holds "BO", but " BO" with its blank is
    // never found.
    QString zbytek = OdstranMezery(seznam);
    while (!zbytek.isEmpty()) {
        QString prvni;
        RozdelText(zbytek, QStringLiteral(","), prvni, zbytek);
        if (prvni == polozka)
            return true;
    }
    return false;
}

int HSBezPosledniCislice(const QString& hs)
{
    return CisloHS(hs) / 10;
}

int PosledniCisliceHS(const QString& hs)
{
    return CisloHS(hs) % 10;
}

int CilovyHSLichyZHS(const QString& hs)
{
    // Only the last three digits count: 1245 gives 245, then 24, which is raised to 25 because it
    // is even; 235 gives 23 unchanged.
    int n = (CisloHS(hs) % 1000) / 10;
    if (n % 2 == 0)
        ++n;
    return n;
}

double ProcentoPoProbirkach(int vek, int obmyti, int obnDoba)
{
    // The kept fraction is multiplied by the table's felling share at ages 1, 11, 21 and so on
    // while the age stays at most vek - 10. For vek 35 these are ages 1, 11 and 21, and at 10 per
    // cent each the result is 100 * 0.9^3 = 72.9.
    double x = 1;
    for (int k = 1; k <= vek - 10; k += 10)
        x *= 1 - ProcentoZasahuZTabulky(k, obmyti, obnDoba) / 100.0;
    return 100 * x;
}

// ---- THospSoubPhs ----

void THospSoubPhs::DeclareProperties(PropertyTableBuilder& p)
{
    using P = THospSoubPhs;
    // Each of the 36 columns becomes an indexed string property from SlHospSoub0 to SlHospSoub35,
    // all read and written through the same getter and setter with the column as index.
    p.Add("CisRad1", TypeInfos::Integer).Field<&P::FCisRad1>();
    for (int i = 0; i < kPocetSloupcuPhs; ++i)
        p.Add(JmenoSloupce("SlHospSoub", i).constData(), TypeInfos::String)
            .Read<&P::GetSlHospSoub>()
            .Write<&P::SetSlHospSoub>()
            .Index(i);
}

LHP_IMPLEMENT_CLASS(THospSoubPhs, TObecnyLesniPrvek, "HospSoubPhs", &THospSoubPhs::DeclareProperties)

QString THospSoubPhs::nejblizsiLevyHS(int32_t Sloup) const
{
    // The range check comes before any array access, so a bad column never indexes FSlHospSoub.
    if (Sloup < 0 || Sloup >= kPocetSloupcuPhs)
        return QString();
    // A cell counts as blank only after spaces are removed, but the cell is returned as stored,
    // spaces included.
    while (OdstranMezery(FSlHospSoub[Sloup]).isEmpty() && Sloup > 0)
        --Sloup;
    return FSlHospSoub[Sloup];
}

THospSoubPhsMN::THospSoubPhsMN() : TLesniMnozina(THospSoubPhs::StaticClass(), QStringLiteral("HospSoubPhs")) {}

LHP_IMPLEMENT_CLASS(THospSoubPhsMN, TLesniMnozina, "HospSoubPhs", nullptr)

int32_t THospSoubPhsMN::radekDleCisRadku(int32_t CisRadku)
{
    // The scan goes on after a hit, so with duplicate row numbers the last index wins. Rows of any
    // other class are skipped.
    int32_t vysledek = -1;
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i)
        if (auto* r = dynamic_cast<THospSoubPhs*>(Get(i)); r && r->FCisRad1 == CisRadku)
            vysledek = i;
    return vysledek;
}

// ---- TLesTypPhs ----

void TLesTypPhs::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TLesTypPhs;
    for (int i = 0; i < kPocetSloupcuPhs; ++i)
        p.Add(JmenoSloupce("SlLesTyp", i).constData(), TypeInfos::String)
            .Read<&P::GetSlLesTyp>()
            .Write<&P::SetSlLesTyp>()
            .Index(i);
}

LHP_IMPLEMENT_CLASS(TLesTypPhs, TObecnyLesniPrvek, "HospSoubPhs", &TLesTypPhs::DeclareProperties)

TLesTypPhsMN::TLesTypPhsMN() : TLesniMnozina(TLesTypPhs::StaticClass(), QStringLiteral("LesTypPhs")) {}

LHP_IMPLEMENT_CLASS(TLesTypPhsMN, TLesniMnozina, "HospSoubPhs", nullptr)

int32_t TLesTypPhsMN::HledejSloupec(const QString& lt)
{
    // The caller passes lt already trimmed and upper-cased, and only the heading is upper-cased
    // here. Every row and column is checked, so the match found last, in row order and then column
    // order, decides.
    int32_t vysledek = -1;
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i) {
        auto* r = dynamic_cast<TLesTypPhs*>(Get(i));
        if (!r)
            continue;
        for (int s = 0; s < kPocetSloupcuPhs; ++s)
            if (r->FSlLesTyp[s].toUpper() == lt)
                vysledek = s;
    }
    return vysledek;
}

int32_t TLesTypPhsMN::CisloSloupeckuDleLT(const QString& lt)
{
    QString hledany = OdstranMezery(lt).toUpper();
    int32_t vysledek = HledejSloupec(hledany);
    // Only types longer than three characters get the second try, which keeps characters 1, 2 and
    // 4: "5K1A" and also "5K1AB" give "5KA".
    if (vysledek == -1 && hledany.size() > 3) {
        // The subtype's digit dropped: 5K1A -> 5KA.
        hledany = hledany.left(2) + hledany[3];
        vysledek = HledejSloupec(hledany);
    }
    // The last try uses the first two characters, so a type of one or two characters is simply
    // searched again as it is.
    if (vysledek == -1)
        vysledek = HledejSloupec(hledany.left(2));
    return vysledek;
}

// ---- TDrKtgPhs ----

void TDrKtgPhs::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TDrKtgPhs;
    // The published order puts the species lists before the condition;
    // object files list the properties in this order.
    p.Add("CisRadku", TypeInfos::Integer).Field<&P::FCisRadku>();
    p.Add("Ktg_ZvlSt", TypeInfos::String).Field<&P::FKtg_ZvlSt>();
    p.Add("KtgPhs", TypeInfos::String).Field<&P::FKtgPhs>();
    p.Add("ZvlStPHS", TypeInfos::String).Field<&P::FZvlStPHS>();
    // The protected-area columns are read straight from their fields but written through
    // validating setters. EVL, NPP and NPR accept codes joined by slashes, and the others accept a
    // single code.
    p.Add("EVLphs", TypeInfos::String).Read<&P::FEVLphs>().Write<&P::SetEVLphs>();
    p.Add("POphs", TypeInfos::String).Read<&P::FPOphs>().Write<&P::SetPOphs>();
    p.Add("CHKOphs", TypeInfos::String).Read<&P::FCHKOphs>().Write<&P::SetCHKOphs>();
    p.Add("CHKO_Zphs", TypeInfos::String).Read<&P::FCHKO_Zphs>().Write<&P::SetCHKO_Zphs>();
    p.Add("NPphs", TypeInfos::String).Read<&P::FNPphs>().Write<&P::SetNPphs>();
    p.Add("NP_Zphs", TypeInfos::String).Read<&P::FNP_Zphs>().Write<&P::SetNP_Zphs>();
    p.Add("NPPphs", TypeInfos::String).Read<&P::FNPPphs>().Write<&P::SetNPPphs>();
    p.Add("NPRphs", TypeInfos::String).Read<&P::FNPRphs>().Write<&P::SetNPRphs>();
    p.Add("PPphs", TypeInfos::String).Read<&P::FPPphs>().Write<&P::SetPPphs>();
    p.Add("PRphs", TypeInfos::String).Read<&P::FPRphs>().Write<&P::SetPRphs>();
    p.Add("SCHUphs", TypeInfos::String).Read<&P::FSCHUphs>().Write<&P::SetSCHUphs>();
    p.Add("ZkrDrev", TypeInfos::String).Field<&P::FZkrDrev>();
    p.Add("DrevPodpur", TypeInfos::String).Field<&P::FDrevPodpur>();
    p.Add("SpecPodminka", TypeInfos::String).Field<&P::FSpecPodminka>();
    p.Add("Priorita", TypeInfos::Integer).Field<&P::FPriorita>();
    // Reading goes through GetMinProcento, so a stored 0 is reported as 50.
    p.Add("MinProcento", TypeInfos::Integer).Read<&P::GetMinProcento>().Write<&P::SetMinProcento>();
}

LHP_IMPLEMENT_CLASS(TDrKtgPhs, TObecnyLesniPrvek, "HospSoubPhs", &TDrKtgPhs::DeclareProperties)

void TDrKtgPhs::SetPOphs(const QString& v) { NastavJedenKod(FPOphs, v, "PO"); }
void TDrKtgPhs::SetCHKOphs(const QString& v) { NastavJedenKod(FCHKOphs, v, "CHKO"); }
void TDrKtgPhs::SetCHKO_Zphs(const QString& v) { NastavJedenKod(FCHKO_Zphs, v, "CHKO_Z"); }
void TDrKtgPhs::SetNPphs(const QString& v) { NastavJedenKod(FNPphs, v, "NP"); }
void TDrKtgPhs::SetNP_Zphs(const QString& v) { NastavJedenKod(FNP_Zphs, v, "NP_Z"); }
void TDrKtgPhs::SetPPphs(const QString& v) { NastavJedenKod(FPPphs, v, "PP"); }
void TDrKtgPhs::SetPRphs(const QString& v) { NastavJedenKod(FPRphs, v, "PR"); }
void TDrKtgPhs::SetSCHUphs(const QString& v) { NastavJedenKod(FSCHUphs, v, "SCHU"); }
void TDrKtgPhs::SetEVLphs(const QString& v) { NastavViceKodu(FEVLphs, v, "EVL"); }
void TDrKtgPhs::SetNPPphs(const QString& v) { NastavViceKodu(FNPPphs, v, "NPP"); }
void TDrKtgPhs::SetNPRphs(const QString& v) { NastavViceKodu(FNPRphs, v, "NPR"); }

// It searches FDrevPodpur when JeDrevPodpur is set and FZkrDrev otherwise, with the comma-list
// rules of JeVCarkovemSeznamu.
bool TDrKtgPhs::obsahujeDrevinu(const QString& Drev, bool JeDrevPodpur) const
{
    return JeVCarkovemSeznamu(JeDrevPodpur ? FDrevPodpur : FZkrDrev, Drev);
}

bool TDrKtgPhs::obsahujeKategorii(const QString& VKtg_ZvlSt) const
{
    return JeVCarkovemSeznamu(FKtg_ZvlSt, VKtg_ZvlSt);
}

TDrKtgPhsMN::TDrKtgPhsMN() : TLesniMnozina(TDrKtgPhs::StaticClass(), QStringLiteral("DrKtgPhs"))
{
    // A new set starts with the stored integer at 3, so it reads true until set otherwise.
    SetKTGaZvlStDohromady(true);
}

void TDrKtgPhsMN::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TDrKtgPhsMN;
    // The integer is the stored form, and the Boolean is NotStored and only maps onto it, so a
    // stored 2 reads false and any other value reads true.
    p.Add("iKTGaZvlStDohromady", TypeInfos::Integer).Field<&P::FiKTGaZvlStDohromady>();
    p.Add("KTGaZvlStDohromady", TypeInfos::Boolean)
        .Read<&P::GetKTGaZvlStDohromady>()
        .Write<&P::SetKTGaZvlStDohromady>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TDrKtgPhsMN, TLesniMnozina, "HospSoubPhs", &TDrKtgPhsMN::DeclareProperties)

// ---- TSpecPodHSPhs ----

void TSpecPodHSPhs::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TSpecPodHSPhs;
    p.Add("UrciHS", TypeInfos::String).Field<&P::FUrciHS>();
    p.Add("PodminHS", TypeInfos::String).Field<&P::FPodminHS>();
    // NotStored, so the running total is not written out with the row.
    p.Add("ZastoupHS", TypeInfos::Integer).Field<&P::FZastoupHS>().NotStored();
    p.Add("MinZastoupHS", TypeInfos::String).Field<&P::FMinZastoupHS>();
}

LHP_IMPLEMENT_CLASS(TSpecPodHSPhs, TObecnyLesniPrvek, "HospSoubPhs", &TSpecPodHSPhs::DeclareProperties)

TSpecPodHSPhsMN::TSpecPodHSPhsMN()
    : TLesniMnozina(TSpecPodHSPhs::StaticClass(), QStringLiteral("SpecPodHSPhs"))
{
}

LHP_IMPLEMENT_CLASS(TSpecPodHSPhsMN, TLesniMnozina, "HospSoubPhs", nullptr)

// ---- TCisHs ----

TCisHs::TCisHs()
{
    // FPovolenaTezbaPod80DleObmyti starts as "A", and both of its property names below write this
    // same field.
    FPovolenaTezbaPod80DleObmyti = QStringLiteral("A");
}

void TCisHs::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TCisHs;
    p.Add("LHC_KOD", TypeInfos::Integer).Read<&P::GetLHC_KOD>().NotStored();
    p.Add("CISLO_HS", TypeInfos::String).Field<&P::FCISLO_HS>();
    p.Add("NAZEV_HS", TypeInfos::String).Field<&P::FNAZEV_HS>();
    p.Add("HOSP_ZP", TypeInfos::Integer).Field<&P::FHOSP_ZP>();
    p.Add("OBMYTI", TypeInfos::Integer).Field<&P::FOBMYTI>();
    p.Add("OBN_DOBA", TypeInfos::Integer).Field<&P::FOBN_DOBA>();
    p.Add("POC_OBNOVY", TypeInfos::Integer).Read<&P::GetPOC_OBNOVY>().NotStored();
    // Two property names map to each of three fields (this one, the DTO flag and FMZD), so either
    // spelling reads and writes the same value.
    p.Add("PovolenaTezbaPod80DleObmyti", TypeInfos::String).Field<&P::FPovolenaTezbaPod80DleObmyti>();
    p.Add("PovTezPod80", TypeInfos::String).Field<&P::FPovolenaTezbaPod80DleObmyti>();
    p.Add("JdeDoSestavDTO", TypeInfos::String).Read<&P::FJdeDoSestavDTO>().Write<&P::SetJdeDoSestavDTO>();
    p.Add("SEST_DTO", TypeInfos::String).Read<&P::FJdeDoSestavDTO>().Write<&P::SetJdeDoSestavDTO>();
    p.Add("MZD", TypeInfos::Integer).Field<&P::FMZD>();
    p.Add("POD_MEL_DR", TypeInfos::Integer).Field<&P::FMZD>();
    p.Add("POC_PROR", TypeInfos::Integer).Field<&P::FPOC_PROR>();
    p.Add("POC_PROB", TypeInfos::Integer).Field<&P::FPOC_PROB>();
    p.Add("POC_MYTKLID", TypeInfos::Integer).Field<&P::FPOC_MYTKLID>();
    p.Add("ODVOZ_TEZ", TypeInfos::String).Field<&P::FODVOZ_TEZ>();
}

LHP_IMPLEMENT_CLASS(TCisHs, TObecnyLesniPrvek, "HospSoubPhs", &TCisHs::DeclareProperties)

int32_t TCisHs::GetPOC_OBNOVY() const
{
    // For OBMYTI 110 and OBN_DOBA 30: 110 - 15 = 95, down to 90, plus 1 gives 91.
    return (FOBMYTI - FOBN_DOBA / 2) / 10 * 10 + 1;
}

void TCisHs::SetJdeDoSestavDTO(const QString& v)
{
    const QString s = OdstranMezery(v).toUpper();
    // Any text that does not start with N, the empty one included, becomes "A"; "ne" becomes "N".
    FJdeDoSestavDTO = s.startsWith(QLatin1Char('N')) ? QStringLiteral("N") : QStringLiteral("A");
}

QString TCisHs::zasahDlePHS(int32_t vek) const
{
    // A positive share from the felling table comes before any tending age, and a share of 15
    // gives "t15".
    const int p = ProcentoZasahuZTabulky(vek, FOBMYTI, FOBN_DOBA);
    if (p > 0)
        return QStringLiteral("t") + QString::number(p);
    // The ages are checked in the order FPOC_MYTKLID, FPOC_PROB, FPOC_PROR, each only when above
    // 0, and the first one reached decides. With PROR 10 and PROB 30, age 20 gives "p1"; an age
    // below all of them gives "o".
    if (FPOC_MYTKLID > 0 && vek >= FPOC_MYTKLID)
        return QStringLiteral("o");
    if (FPOC_PROB > 0 && vek >= FPOC_PROB)
        return QStringLiteral("v10");
    if (FPOC_PROR > 0 && vek >= FPOC_PROR)
        return QStringLiteral("p1");
    return QStringLiteral("o");
}

TCisHsMN::TCisHsMN() : TLesniMnozina(TCisHs::StaticClass(), QStringLiteral("CiHS")) {}

void TCisHsMN::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("HScoNejdouDoSestavDTO", TypeInfos::String).Read<&TCisHsMN::GetHScoNejdouDoSestavDTO>().NotStored();
}

LHP_IMPLEMENT_CLASS(TCisHsMN, TLesniMnozina, "HospSoubPhs", &TCisHsMN::DeclareProperties)

QString TCisHsMN::GetHScoNejdouDoSestavDTO()
{
    QStringList kody;
    const int32_t n = GetCount();
    // Codes are joined in set order. Only an exact "N" counts, which SetJdeDoSestavDTO ensures for
    // values written through it.
    for (int32_t i = 0; i < n; ++i)
        if (auto* r = dynamic_cast<TCisHs*>(Get(i)); r && r->FJdeDoSestavDTO == QLatin1String("N"))
            kody.append(r->FCISLO_HS);
    return kody.join(QLatin1Char(','));
}

