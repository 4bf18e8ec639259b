// Whole-compartment completions of stands, stand groups and the other area
// elements: target management sets, skidding distances, terrain types,
// tax marks, texts taken over from a table, vegetation zones, forest types
// and sites, offices, categories and special statuses, protection fills,
// parcel parts and the empty rows that make every level editable.
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "model/PruchodOddeleni.h"

#include "forest_base/BarkConversion.h"
#include "forest_base/TMujTFDQueryTTable.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

#include <QVariant>

#include <iterator>

namespace {

// TER_TYP by the second character of the forest type, for A to Z; none
// leaves the value as it is.
constexpr const char* kTerTypDlePismene[26] = {
    "31", "11", "11", "11", nullptr, "11", "21", "11", "11", "31", "11", "21", "11",
    nullptr, "11", "11", "11", "21", "11", "21", "21", "21", "11", "31", "31", "31",
};

// Terenni_skupina by the number of TER_TYP: the standard table and the one of
// the spruce-forest edition. None leaves the value; a number not listed
// gives the empty text and leaves it, respectively.
struct TTerenniSkupina {
    int32_t terTyp;
    const char* standardni;
    const char* smrkoviny;
};
constexpr TTerenniSkupina kTerenniSkupiny[] = {
    {11, "A", "U"}, {12, "A", "S"}, {13, "A", "F"}, {14, "B", nullptr}, {15, "C", "L"}, {16, "", "L"},
    {21, "D", "U"}, {22, "D", "S"}, {23, "D", "F"}, {24, "D", nullptr}, {25, "D", "L"}, {26, "", "L"},
    {29, "", "E"},  {31, "E", "F"}, {32, "E", "S"}, {33, "E", "F"}, {34, "E", nullptr}, {35, "E", "L"},
    {36, "", "L"},  {39, "", "E"},  {49, "", "E"},  {59, "", "E"},  {69, "", "E"},      {41, "", "K"},
    {42, "", "K"},  {43, "", "K"},  {45, "", "L"},  {46, "", "L"},
};

// The national-park code and zone that the special statuses "1" to "4" give
// an area element; a later status present wins.
struct TOchranaBoroviny {
    const char* statut;
    int32_t zona;
};
constexpr TOchranaBoroviny kOchranaBoroviny[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}};
constexpr int32_t kNarodniParkBoroviny = 42;


bool JeModre(TObecnyLesniPrvek* e, const char* pole)
{
    return JeModraBarva(e->GetBarva(QLatin1String(pole)));
}

// The digit value of the first character (0 when it is no digit).
int32_t PrvniCislice(const QString& text)
{
    return TextNaCislo(text.left(1));
}

// The stand group's SLT as read, or that of a non-stocked or other-land
// row with its fallback on the prevailing values.
QString SLTProZonu(TLesniPlosnyPrvek* e)
{
    if (dynamic_cast<TPorostniSkupina*>(e))
        return e->GetSLT();
    return e->GetSLT_XML();
}

// The stand's non-stocked rows, then its other-land rows.
template <class F>
void ProBezlesiAJinePozemky(TPorost* p, F&& f)
{
    ProKazdyPrvek<TLesniPlosnyPrvek>(p->GetBezlesiMN(), f);
    ProKazdyPrvek<TLesniPlosnyPrvek>(p->GetJinyPozemekMN(), f);
}

// The categories or the special statuses the stand gets: from the
// per-stand tables, or from the stand table's columns.
QString KategorieKDoplneni(TPorost* p)
{
    return lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek ? p->KTGDlePor(lhp::ModelSession().CelOddZahrn)
                                                                    : p->GetKategorieVcetnePrekryvu_zTabulkyPorostu();
}

QString StatutyKDoplneni(TPorost* p)
{
    return lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek ? p->ZVLDlePor(lhp::ModelSession().CelOddZahrn)
                                                                    : p->GetZvlStVcetnePrekryvu_zTabulkyPorostu();
}

void ZnicVse(TLesniMnozina* mn)
{
    ProKazdyNeboZnic<TElement>(mn, [](TElement*) { return true; });
}

// The row of the table that a nearest-key search found, for the message of
// an element without a matching row: each value after a double quote, and a
// closing one.
QString NalezenyRadek(TMujTFDQueryTTable tabulka, std::initializer_list<const char*> pole)
{
    QString text;
    for (const char* p : pole)
        text += QLatin1Char('"') + tabulka->FieldByName(QLatin1String(p)).AsString();
    return text + QLatin1Char('"');
}

bool StejneBezMezer(const QString& a, const QString& b)
{
    return OdstranMezery(a) == OdstranMezery(b);
}

// Whether the row the table stands on belongs to the compartment and the
// sub-compartment: ODD equal as a number, DIL equal as it is stored.
bool StejnyOddilADilec(TMujTFDQueryTTable tabulka, TOddeleni* odd, TDilec* dil)
{
    return tabulka->FieldByName(QStringLiteral("ODD")).AsInteger() == odd->FODD
           && tabulka->FieldByName(QStringLiteral("DIL")).AsString() == dil->FDIL;
}

}  // namespace

// ---- target management sets, skidding distance ----

void TOddeleni::VypCIL_HSzHS_TVL()
{
    ProKazdouEtaz(this, [](TEtaz* e) { e->OwnerPorostniSkupina()->FCIL_HS = e->GetCIL_HSzHS_TVL(); });
}

void TOddeleni::DoplnCIL_HSzHS()
{
    ProKazdouEtaz(this, [](TEtaz* e) { e->OwnerPorostniSkupina()->FCIL_HS = e->GetCIL_HSzHS(); });
}

void TOddeleni::VypZasobaDleTVL(TMujTFDQueryTTable VTB_ZasTVL)
{
    // The value is the same for every storey of the group; it is written
    // once per storey, so a group without storeys keeps its own.
    ProKazdouEtaz(this, [&](TEtaz* e) {
        TPorostniSkupina* s = e->OwnerPorostniSkupina();
        s->FPRIB_VZD = PrikorZasobu(DejZasobuDleTVL(VTB_ZasTVL, s->GetTVL()), QStringLiteral("SM"));
    });
}

// ---- terrain ----

void TOddeleni::DoplnTer_typDleLT()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        if (s->FLT.size() < 2) {
            s->FTER_TYP.clear();
            return;
        }
        const char16_t c = s->FLT[1].unicode();
        if (c < u'A' || c > u'Z')
            return;
        if (const char* typ = kTerTypDlePismene[c - u'A'])
            s->FTER_TYP = QLatin1String(typ);
    });
}

void TOddeleni::DoplnTskZTerTyp(bool VerzeProSLPSmrkovin)
{
    ProKazdouSkupinu(this, [&](TPorostniSkupina* s) {
        if (s->FTER_TYP.isEmpty())
            return;
        const int32_t n = TextNaCislo(s->FTER_TYP);
        const TTerenniSkupina* radek = nullptr;
        for (const TTerenniSkupina& r : kTerenniSkupiny)
            if (r.terTyp == n)
                radek = &r;
        if (!VerzeProSLPSmrkovin)
            s->FTerenni_skupina = radek ? QLatin1String(radek->standardni) : QLatin1String("");
        else if (radek && radek->smrkoviny)
            s->FTerenni_skupina = QLatin1String(radek->smrkoviny);
    });
}

// ---- tax mark, old designation ----

void TOddeleni::DoplnDanDleKat()
{
    ProKazdyPorost(this, [](TPorost* p) {
        const QString pasmo = p->GetPAS_OHR();
        const bool bezDane = OdstranMezery(p->GetHlavniKATEGORIE()) == QLatin1String("10")
                             && pasmo != QLatin1String("A") && pasmo != QLatin1String("B");
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            s->SetDAN(bezDane ? QStringLiteral("N") : QStringLiteral("A"));
        });
    });
}

void TOddeleni::DoplnStareOznDoPSK_text()
{
    const QString staraZnacka = QStringLiteral("Pův.ozn:");
    ProKazdouSkupinu(this, [&](TPorostniSkupina* s) {
        const int32_t znacka = s->FPSK_TEXT.indexOf(staraZnacka);
        if (znacka >= 0) {
            const QString pred = s->FPSK_TEXT.left(znacka);
            const QString za = s->FPSK_TEXT.mid(znacka + staraZnacka.size());
            const int32_t strednik = za.indexOf(QLatin1Char(';'));
            s->FPSK_TEXT = pred + (strednik >= 0 ? za.mid(strednik + 1) : QString());
        }
        if (!OdstranMezery(s->FStareOzn).isEmpty())
            s->FPSK_TEXT = s->FPSK_TEXT.trimmed() + QLatin1Char(' ') + staraZnacka + s->FStareOzn + QLatin1Char(';');
    });
}

// ---- texts from a table ----

void TOddeleni::DoplnTextyPORiPSK(TMujTFDQueryTTable tbUlmar)
{
    if (!tbUlmar)
        return;
    ProKazdyPorost(this, [&](TPorost* p) {
        TDilec* dil = p->OwnerDilec();
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            tbUlmar.FindNearest({FODD, dil->FDIL, p->FPOR, s->FPSK});
            if (StejnyOddilADilec(tbUlmar, this, dil)
                && StejneBezMezer(tbUlmar->FieldByName(QStringLiteral("PSK")).AsString(), s->FPSK)
                && StejneBezMezer(tbUlmar->FieldByName(QStringLiteral("POR")).AsString(), p->FPOR)) {
                s->FPSK_TEXT = tbUlmar->FieldByName(QStringLiteral("PSK_TEXT")).AsString();
                return;
            }
            lhp::UI().ShowMessage(QStringLiteral("nenašel jsem skupinu ") + s->GetCeleOznaceni()
                                  + NalezenyRadek(tbUlmar, {"ODD", "DIL", "POR", "PSK"}));
        });
    });
}

void TOddeleni::DoplnTextyPOR(TMujTFDQueryTTable tbUlmar)
{
    if (!tbUlmar)
        return;
    ProKazdyPorost(this, [&](TPorost* p) {
        TDilec* dil = p->OwnerDilec();
        tbUlmar.FindNearest({FODD, dil->FDIL, p->FPOR});
        if (StejnyOddilADilec(tbUlmar, this, dil)
            && StejneBezMezer(tbUlmar->FieldByName(QStringLiteral("POR")).AsString(), p->FPOR)) {
            p->SetPOR_TEXT_Vse(tbUlmar->FieldByName(QStringLiteral("POR_TEXT_string")).AsString());
            return;
        }
        lhp::UI().ShowMessage(QStringLiteral("nenašel jsem skupinu ") + p->GetCeleOznaceni()
                              + NalezenyRadek(tbUlmar, {"ODD", "DIL", "POR"}));
    });
}

// ---- vegetation zone, site, forest type ----

void TOddeleni::DoplnLVS(bool menitModre)
{
    ProKazdyPorost(this, [&](TPorost* p) {
        ProSkupinyBezlesiJinePozemky(p, [&](TLesniPlosnyPrvek* e) {
            if (!menitModre && JeModre(e, "LVS"))
                return;
            if (e->FLT.isEmpty()) {
                const QString slt = SLTProZonu(e);
                if (!slt.isEmpty() && e->FLVS == 0)
                    e->FLVS = PrvniCislice(slt);
            } else if (e->FLVS == 0) {
                e->FLVS = PrvniCislice(e->FLT);
            }
            if (e->FLVS == 0)
                e->FLVS = p->Prevladajici_LVS();
            if (e->FLVS == 0)
                e->FLVS = Prevladajici_LVS();
        });
    });
}

void TOddeleni::DoplnSLTDoBZLJP(bool menitModre)
{
    ProKazdyPorost(this, [&](TPorost* p) {
        ProBezlesiAJinePozemky(p, [&](TLesniPlosnyPrvek* e) {
            if (!menitModre && JeModre(e, "SLT"))
                return;
            if (e->GetSLT().isEmpty() && e->FLT.size() >= 2)
                e->FSLT = e->FLT.left(2);
            if (e->GetSLT().isEmpty())
                e->FSLT = p->Prevladajici_SLT();
            if (e->GetSLT().isEmpty())
                e->FSLT = Prevladajici_SLT();
        });
    });
}

void TOddeleni::DoplnLTDoBZLJP(bool menitModre)
{
    ProKazdyPorost(this, [&](TPorost* p) {
        ProBezlesiAJinePozemky(p, [&](TLesniPlosnyPrvek* e) {
            if (!menitModre && JeModre(e, "LT"))
                return;
            if (e->FLT.isEmpty())
                e->SetLT(p->Prevladajici_LT());
            if (e->FLT.isEmpty())
                e->SetLT(Prevladajici_LT());
        });
    });
}

// ---- office ----

void TOddeleni::DoplnORPdleKU6(TMujTFDQueryTTable, TMujTFDQueryTTable, TMujTFDQueryTTable)
{
    // The office comes from the code-list facade; a cadastral code it does
    // not know leaves the stored office.
    auto urad = [](TLesniPlosnyPrvek* e) { e->SetNactiORPzKU6(e->FKU_KOD); };
    ProKazdyPorost(this, [&](TPorost* p) {
        ProSkupinyBezlesiJinePozemky(p, urad);
        ProKazdyPrvek<TLesniPlosnyPrvek>(p->GetOstatniMN(), urad);
    });
}

// ---- categories and special statuses ----

void TOddeleni::DoplnKateg()
{
    ProKazdyPorost(this, [](TPorost* p) {
        ZnicVse(p->GetKategorie1Mn());
        p->GetKategorie1Mn()->SetNovaKategorieVcetnePrekryvu(KategorieKDoplneni(p));
    });
}

void TOddeleni::DoplnZvlST()
{
    ProKazdyPorost(this, [](TPorost* p) {
        ZnicVse(p->GetZvlStMn());
        p->GetZvlStMn()->SetNovaZvlStVcetnePrekryvu(StatutyKDoplneni(p));
    });
}

void TOddeleni::DoplnZvlSTBezSmazaniModrych()
{
    ProKazdyPorost(this, [](TPorost* p) {
        p->GetZvlStMn()->SmazBileZvlStatuty();
        p->GetZvlStMn()->SetZvlStVcetnePrekryvuBezMazani(StatutyKDoplneni(p));
    });
}

void TOddeleni::DoplnZvlSTBezSmazaniVsech()
{
    ProKazdyPorost(this,
                   [](TPorost* p) { p->GetZvlStMn()->SetZvlStVcetnePrekryvuBezMazani(StatutyKDoplneni(p)); });
}

void TOddeleni::Dopln10kdeNeniKategorie()
{
    ProKazdyPorost(this, [](TPorost* p) {
        if (p->GetKategorie1Mn()->GetCount() == 0)
            p->GetKategorie1Mn()->SetNovaKategorieVcetnePrekryvu(QStringLiteral("10"));
    });
}

// ---- protection ----

void TOddeleni::DoplnTxtPlanPeceDoCHKO()
{
    const QString text = QStringLiteral("Hospodařit dle schváleného plánu péče.");
    ProKazdyPorost(this, [&](TPorost* p) {
        for (TLesniMnozina* mn : {static_cast<TLesniMnozina*>(p->GetPorostniSkupinaMN()),
                                  static_cast<TLesniMnozina*>(p->GetBezlesiMN()),
                                  static_cast<TLesniMnozina*>(p->GetJinyPozemekMN())}) {
            if (mn->GetCount() > 0 && static_cast<TLesniPlosnyPrvek*>(mn->Get(0))->FCHKO_Z_KOD > 0)
                p->SetPRIDPOZN(text);
        }
    });
}

void TOddeleni::DoplnOchranuProBorovinu()
{
    ProKazdyPorost(this, [](TPorost* p) {
        const TOchranaBoroviny* posledni = nullptr;
        for (const TOchranaBoroviny& o : kOchranaBoroviny)
            if (p->GetZvlStMn()->ObsahujeZvlSt(QLatin1String(o.statut)))
                posledni = &o;
        // A stand without any of the four statuses keeps its codes.
        if (!posledni)
            return;
        ProSkupinyBezlesiJinePozemky(p, [&](TLesniPlosnyPrvek* e) {
            e->FNP_KOD = kNarodniParkBoroviny;
            e->FNP_Z_KOD = posledni->zona;
        });
    });
}

// ---- stand operations on every stand ----

void TOddeleni::DoplnPoznamkuDleKategPor()
{
    ProKazdyPorost(this, [](TPorost* p) { p->DoplnPoznamkuDleKategPor(); });
}

void TOddeleni::DoplnOchrPrir()
{
    ProKazdyPorost(this, [](TPorost* p) { p->DoplnOchrPrir(); });
}

void TOddeleni::DoplnOchrPrirJenBzlJineOst()
{
    ProKazdyPorost(this, [](TPorost* p) { p->DoplnOchrPrirJenBzlJineOst(); });
}

void TOddeleni::DoplnOchrPrirText()
{
    ProKazdyPorost(this, [](TPorost* p) {
        p->DoplnOchrPrirText();
        p->DoplnZVLDlePorText(false);
        p->DoplnKTGDlePorText(false);
    });
}

void TOddeleni::DoplnPLTzLT()
{
    ProKazdyPorost(this, [](TPorost* p) { p->DoplnPLTzLT(); });
}

void TOddeleni::DoplnPLTzLTAbyVyhovelPulcak()
{
    ProKazdyPorost(this, [](TPorost* p) { p->DoplnPLTzLTAbyVyhovelPulcak(); });
}

void TOddeleni::DoplnCIL_HSzLT()
{
    ProKazdyPorost(this, [](TPorost* p) { p->DoplnCIL_HSzLT(); });
}

void TOddeleni::DoplnOlH_DleTb_Majetky()
{
    ProKazdyPorost(this,
                   [](TPorost* p) { p->SetOLH_XML(p->GetPropertyStringByName(QStringLiteral("OlH_DleTb_Majetky"))); });
}

// ---- parcel parts and empty rows ----

void TOddeleni::DoplnCastParcely()
{
    // Reading the current parcel part makes the first part current, or a
    // new part when there is none; a second run finds every part in place.
    ProKazdyPorost(this, [](TPorost* p) {
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [](TPorostniSkupina* s) { s->GetCastParcely(); });
        auto neporostni = [](TLesniPlosnyNeporostniPrvek* e) { e->GetCastParcely(); };
        ProKazdyPrvek<TLesniPlosnyNeporostniPrvek>(p->GetBezlesiMN(), neporostni);
        ProKazdyPrvek<TLesniPlosnyNeporostniPrvek>(p->GetJinyPozemekMN(), neporostni);
    });
}

void TOddeleni::DoplnDrevineRadkyDoHolin()
{
    // A new element carries only what the set's new-element writer gives
    // it. Each set's walk starts after its owner got its new element, so a
    // new species row gets its damage row in the same run.
    auto doplnKdyzPrazdna = [](TLesniMnozina* mn) {
        if (mn->GetCount() > 0)
            return static_cast<TElement*>(nullptr);
        mn->SetNovyPrvek(QString());
        return mn->GetAktualniPrvek();
    };
    ProKazdyPorost(this, [&](TPorost* p) {
        doplnKdyzPrazdna(p->GetBezlesiMN());
        if (auto* jp = dynamic_cast<TJinyPozemek*>(doplnKdyzPrazdna(p->GetJinyPozemekMN())))
            jp->SetPropertyStringByName(QStringLiteral("JP_DRUH"), QStringLiteral("DJ"));
        doplnKdyzPrazdna(p->GetOstatniMN());
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [&](TEtaz* e) {
                doplnKdyzPrazdna(e->GetDrevinaMN());
                doplnKdyzPrazdna(e->GetZalesneniMN());
                ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(),
                                        [&](TDrevina* d) { doplnKdyzPrazdna(d->GetPoskozeniMN()); });
            });
        });
    });
}
