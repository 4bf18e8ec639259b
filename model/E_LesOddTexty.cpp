// Texts that the prints, the plan of care of a protected area and the
// exchange files build from plan values: the stand's description lines in
// one text, the marked parts of a stand group's note, the group
// designation assembled from its storeys, a storey's planned interventions
// and urgency, its afforestation by species, the urgency codes in the
// exchange and the management-book scales, and damage in words and numbers.
#include "model/E_LesOdd.h"

#include "framework/KruvoUtils.h"
#include "framework/NumberRoutines.h"

#include <array>
#include <cmath>

namespace {

const QString kZnackaNMD = QStringLiteral("NMD:");
const QString kZnackaDTO = QStringLiteral("DTO:");

// One urgency code in the exchange and in the management-book scale.
struct StupenNalehavosti {
    const char* ulozeny;
    const char* xml;
    const char* hosp;
};
constexpr std::array<StupenNalehavosti, 6> kStupneNalehavosti{{
    {"0", "0", "3"},
    {"1", "1", "1"},
    {"2", "0", "2"},
    {"3", "0", "3"},
    {"4", "1", "2"},
    {"5", "0", "1"},
}};

// The code compared exactly; anything not in the table (the empty text
// too) gives the empty text.
QString Nalehavost(const QString& ulozeny, bool proXml)
{
    for (const StupenNalehavosti& s : kStupneNalehavosti)
        if (ulozeny == QLatin1String(s.ulozeny))
            return QLatin1String(proXml ? s.xml : s.hosp);
    return QString();
}

QString BezMezer(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

// The text after the first `znacka`, cut before the first `druha` behind
// it; empty without `znacka`.
QString CastZa(const QString& text, const QString& znacka, const QString& druha)
{
    const qsizetype z = text.indexOf(znacka);
    if (z < 0)
        return QString();
    const QString zbytek = text.mid(z + znacka.size());
    const qsizetype d = zbytek.indexOf(druha);
    return d < 0 ? zbytek : zbytek.left(d);
}

}  // namespace

// ---- stand ----

QString TPorost::GetPOR_TEXT_1Radek()
{
    return FPOR_TEXT.isEmpty() ? QString() : FPOR_TEXT.first();
}

QString TPorost::GetPOR_TEXT_Vse_BezZavin()
{
    if (FPOR_TEXT.isEmpty())
        return QString();
    QString vse = TrimText(FPOR_TEXT.first());
    for (qsizetype i = 1; i < FPOR_TEXT.size(); ++i)
        vse += QStringLiteral("  ") + TrimText(FPOR_TEXT[i]);
    return vse;
}

// ---- stand group ----

bool TPorostniSkupina::GetJePritomenNMD_DTO()
{
    return FPSK_TEXT.contains(kZnackaNMD) || FPSK_TEXT.contains(kZnackaDTO);
}

QString TPorostniSkupina::GetNMD_Text()
{
    return CastZa(FPSK_TEXT, kZnackaNMD, kZnackaDTO);
}

QString TPorostniSkupina::GetDTO_Text()
{
    return CastZa(FPSK_TEXT, kZnackaDTO, kZnackaNMD);
}

QString TPorostniSkupina::GetPoznamka_Text()
{
    QString pred = FPSK_TEXT;
    const qsizetype n = pred.indexOf(kZnackaNMD);
    if (n >= 0)
        pred.truncate(n);
    const qsizetype d = pred.indexOf(kZnackaDTO);
    if (d >= 0)
        pred.truncate(d);
    return pred;
}

QString TPorostniSkupina::GetPSKzEtaziProKont1()
{
    QString r;
    TEtazMN* etaze = GetEtazMN();
    for (int32_t i = 0; i < etaze->GetCount(); ++i) {
        QString oznaceni = GetIEtaz(i)->FETAZ;
        if (oznaceni.endsWith(QLatin1Char(' ')))
            oznaceni.chop(1);
        r = i == 0 ? oznaceni : oznaceni + QLatin1Char('/') + r;
    }
    return r;
}

QString TPorostniSkupina::GetPSKzEtazi3()
{
    // Descending by character code, each designation once; only those
    // between three blanks and "ZZZ" count.
    QString mez = QStringLiteral("ZZZ");
    const QString dolni = QStringLiteral("   ");
    QString vysledek;
    TEtazMN* etaze = GetEtazMN();
    for (;;) {
        bool nalezeno = false;
        QString nejvetsi;
        for (int32_t i = 0; i < etaze->GetCount(); ++i) {
            const QString& o = GetIEtaz(i)->FETAZ;
            if (QString::compare(o, mez) < 0 && QString::compare(o, dolni) > 0 &&
                (!nalezeno || QString::compare(o, nejvetsi) > 0)) {
                nejvetsi = o;
                nalezeno = true;
            }
        }
        if (!nalezeno)
            return vysledek;
        if (!vysledek.isEmpty())
            vysledek += QLatin1Char('/');
        vysledek += nejvetsi;
        mez = nejvetsi;
    }
}

// ---- storey ----

int32_t TEtaz::GetPrumernaVyskaProPlanPece()
{
    long double soucet = 0;
    TDrevinaMN* radky = GetDrevinaMN();
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        TDrevina* d = GetIDrevina(i);
        soucet += static_cast<long double>(d->FVYSKA) * d->FZAST;
    }
    return static_cast<int32_t>(std::nearbyint(soucet / 100));
}

QString TEtaz::GetNalehavostProPlanPece()
{
    int32_t r = -1;
    if (FVEK == 0 && GetDrevinaMN()->GetCount() == 0)
        r = 1;
    if (FPRO_P > 0.001 && r != 1)
        r = TextNaCislo(FPRO_NAL);
    if (FTV_P > 0.001 && r != 1)
        r = TextNaCislo(FTV_NAL);
    if (!GetTO_ZPUSOB().isEmpty() && r != 1)
        r = TextNaCislo(FTO_NAL);
    switch (r) {
    case 0:
    case 3:
        return QStringLiteral("3");
    case 2:
    case 4:
        return QStringLiteral("2");
    case 1:
    case 5:
        return QStringLiteral("1");
    default:
        return QString();
    }
}

QString TEtaz::GetPlanovanyZasah()
{
    QString r;
    if (FPRO_P > 0.001)
        r += QStringLiteral("prořezávka,");
    if (FTV_P > 0.001)
        r += QStringLiteral("probírka ") + QString::number(GetEtaz_TV()) + QStringLiteral(" m3,");
    if (!GetTO_ZPUSOB().isEmpty())
        r += GetTO_ZPUSOB_JenomNazev() + QLatin1Char(' ') + QString::number(GetEtaz_TO()) +
             QStringLiteral(" m3,");
    if (!FZAL_DRUH.isEmpty() && FZAL_DRUH != QLatin1String("0") && FZAL_DRUH != QLatin1String("-"))
        r += QStringLiteral("zalesnění ") + GetZAL_DRUH_JenomNazev() + QLatin1Char(',');
    if (!r.isEmpty())
        r.chop(1);
    return r;
}

QString TEtaz::GetZalesneniDoPece()
{
    QString r;
    TZalesneniMN* radky = GetZalesneniMN();
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        TZalesneni* z = GetIZalesneni(i);
        r += z->GetZAL_DR() + QLatin1Char(' ') + QString::number(z->FZAL_DR_P) + QStringLiteral("%, ");
    }
    if (!r.isEmpty())
        r.chop(2);
    return r;
}

QString TEtaz::GetPRO_NAL_XML() { return Nalehavost(FPRO_NAL, true); }
QString TEtaz::GetTV_NAL_XML() { return Nalehavost(FTV_NAL, true); }
QString TEtaz::GetTO_NAL_XML() { return Nalehavost(FTO_NAL, true); }
QString TEtaz::GetTVYB_NAL_XML() { return Nalehavost(FTVYB_NAL, true); }
QString TEtaz::GetPRO_NAL_HOSP() { return Nalehavost(FPRO_NAL, false); }
QString TEtaz::GetTV_NAL_HOSP() { return Nalehavost(FTV_NAL, false); }
QString TEtaz::GetTO_NAL_HOSP() { return Nalehavost(FTO_NAL, false); }
QString TEtaz::GetTVYB_NAL_HOSP() { return Nalehavost(FTVYB_NAL, false); }

QString TEtaz::GetZAL_DRUH_Borovin()
{
    static constexpr std::array<std::pair<const char*, const char*>, 4> kPismena{{
        {"1", "H"}, {"2", "V"}, {"3", "HP"}, {"5", "P"}}};
    const QString druh = BezMezer(FZAL_DRUH);
    for (const auto& [kod, pismeno] : kPismena)
        if (druh == QLatin1String(kod))
            return QLatin1String(pismeno);
    return QString();
}

QString TEtaz::GetZAL_DRUH_xml()
{
    return FZAL_DRUH == QLatin1String("-") ? QString() : FZAL_DRUH;
}

void TEtaz::SetZAL_DRUH_xml(const QString& v)
{
    // The afforestation kind's writer stores the value unchanged.
    if (!BezMezer(v).isEmpty())
        FZAL_DRUH = v;
}

// ---- damage row ----

QString TPoskozeni::GetPOSKOZ_Slovne()
{
    return GetPropertyStringByName(QStringLiteral("POSKOZ_D_nazev")) + QStringLiteral(" -") +
           QString::number(FPOSKOZ_R) + QLatin1Char('%');
}

QString TPoskozeni::GetPOSKOZ_ciselne()
{
    return QString::number(FPOSKOZ_D) + QLatin1Char('-') + QString::number(FPOSKOZ_R) +
           QLatin1Char('%');
}
