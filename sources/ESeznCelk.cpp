// The catalogue item: its published properties, the colour names, the
// per-unit settings file "identifi.ini" with its step marks, the rectangles
// file, and the making of a new auxiliary folder. The raster folders and the
// rectangles of map extent live here too.
#include "sources/ESeznCelk.h"

#include "forest_base/ELesObec.h"
#include "framework/KruvoUtils.h"
#include "framework/NumberRoutines.h"
#include "framework/T_saver.h"
#include "graphics/G_elems.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Quotes the folder name in the message UlozDoPomDatVcetneAdresare shows.
constexpr QChar kUvozovka = QLatin1Char('"');
// Every key of "identifi.ini" is read and written under this one section.
const QString kSekce = QStringLiteral("LHC_pomocnych_Souboru");

// Booleans go to the file as ANO or NE; reading compares exactly with ANO, so any other text,
// lower case included, reads as false, except NasobneRastry, which is upper-cased first.
QString AnoNe(bool b)
{
    return b ? QStringLiteral("ANO") : QStringLiteral("NE");
}

// The folder's entry, the separator put between them.
QString VeSlozce(const QString& slozka, const QString& jmeno)
{
    // Plain joining with no check, so an empty folder yields the separator followed by the name.
    return slozka + lhp::kPathSeparator + jmeno;
}

// One named print colour; the name is UTF-8 for its accented letters and is converted with
// QString::fromUtf8 at each comparison.
struct BarvaJmeno {
    const char* jmeno;  // UTF-8
    TBarvaSC barva;
};
// The print colours by name, in the order the names are tried when reading.
constexpr BarvaJmeno kBarvy[] = {
    {"zelená", BarvaRGB(0, 128, 0)},
    {"žlutá", BarvaRGB(255, 255, 0)},
    {"šedá", BarvaRGB(192, 192, 192)},
    {"bílá", BarvaRGB(255, 255, 255)},
};

}  // namespace

// ---- raster folders ----

void TAdresarRastru::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("adresarRastru", TypeInfos::String).Field<&TAdresarRastru::FadresarRastru>();
    p.Add("BarvaRastru", TypeInfos::String)
        .Read<&TAdresarRastru::GetBarvaRastru>()
        .Write<&TAdresarRastru::SetBarvaRastru>();
    p.Add("VrstvaRastru", TypeInfos::String).Field<&TAdresarRastru::FVrstvaRastru>();
}

LHP_IMPLEMENT_CLASS(TAdresarRastru, TObecnyLesniPrvek, "ESeznCelk", &TAdresarRastru::DeclareProperties)
LHP_IMPLEMENT_CLASS(TAdresarRastruMN, TLesniMnozina, "ESeznCelk", nullptr)

QString TAdresarRastru::GetBarvaRastru()
{
    // The '$' prefix is written back into FBarvaRastru, once: "x" and "$x" both read as "$x", an
    // empty value stays empty. Code reading the field directly, as UlozDoPomDat does, sees the
    // prefix only after this getter ran.
    if (!FBarvaRastru.isEmpty() && !FBarvaRastru.startsWith(QLatin1Char('$')))
        FBarvaRastru.prepend(QLatin1Char('$'));
    return FBarvaRastru;
}

TAdresarRastruMN::TAdresarRastruMN() : TLesniMnozina(TAdresarRastru::StaticClass(), QStringLiteral("AdrRastr"))
{
}

TAdresarRastru* TAdresarRastruMN::GetI(int32_t i)
{
    // Items of another class come back as nullptr; UlozDoPomDat skips them.
    return dynamic_cast<TAdresarRastru*>(Get(i));
}

// ---- rectangles ----

void TObdelniky::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("AdresarMapy1", TypeInfos::String).Field<&TObdelniky::FAdresarMapy1>();
    // Read through GetRecEnti and never stored, as it is found or made among the elements.
    p.AddClass<TRectEntity>("RecEnti").Read<&TObdelniky::GetRecEnti>().NotStored();
}

LHP_IMPLEMENT_CLASS(TObdelniky, TObecnyLesniPrvek, "ESeznCelk", &TObdelniky::DeclareProperties)
LHP_IMPLEMENT_CLASS(TObdelnikyMN, TLesniMnozina, "ESeznCelk", nullptr)

TRectEntity* TObdelniky::GetRecEnti()
{
    // Cached in FRecEnti; otherwise the first TRectEntity among the elements is taken, or a new
    // one added, so the result is never null.
    if (TRectEntity* r = FRecEnti.get())
        return r;
    auto* r = dynamic_cast<TRectEntity*>(FindElementClass(TRectEntity::StaticClass()));
    if (!r) {
        r = new TRectEntity;
        AddElement(r);
    }
    FRecEnti = r;
    return r;
}

bool TObdelniky::JePrazdny()
{
    TRectEntity* r = GetRecEnti();
    // Empty only when each minimum is above 1e29 and each maximum below -1e29; any single bound
    // inside that range makes the rectangle count as non-empty.
    return r->GetMinX() > 1e29 && r->GetMinY() > 1e29 && r->GetMaxX() < -1e29 && r->GetMaxY() < -1e29;
}

TpolozkaSeznamuCelku* TObdelniky::OwnerpolozkaSeznamuCelku()
{
    return dynamic_cast<TpolozkaSeznamuCelku*>(OwnerTypu(TpolozkaSeznamuCelku::StaticClass()));
}

TObdelnikyMN::TObdelnikyMN() : TLesniMnozina(TObdelniky::StaticClass(), QStringLiteral("OBDEL"))
{
}

TObdelniky* TObdelnikyMN::GetI(int32_t i)
{
    return dynamic_cast<TObdelniky*>(Get(i));
}

bool TObdelnikyMN::AdresarJeVObdelnikach(const QString& VAdresar)
{
    // Case-insensitive substring test, not equality: "/data/mapy/lhc1/x" matches an entry "LHC1".
    // Empty entries are skipped, since every text contains the empty one.
    const QString adresar = VAdresar.toUpper();
    for (int32_t i = 0; i < GetCount(); ++i) {
        TObdelniky* o = GetI(i);
        if (o && !o->FAdresarMapy1.isEmpty() && adresar.contains(o->FAdresarMapy1.toUpper()))
            return true;
    }
    return false;
}

bool PrekryvajiSe(TObdelniky* A, TObdelniky* B)
{
    // Null or empty rectangles on either side never overlap; otherwise A's bounds are tested
    // against B's rectangle entity.
    if (!A || !B || A->JePrazdny() || B->JePrazdny())
        return false;
    TRectEntity* a = A->GetRecEnti();
    return B->GetRecEnti()->IsOverRegion(a->GetMinX(), a->GetMinY(), a->GetMaxX(), a->GetMaxY());
}

// ---- the catalogue item ----

void TpolozkaSeznamuCelku::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TpolozkaSeznamuCelku;
    // Most entries are plain fields; the Str_SC entries go through text getters and setters over
    // the typed fields, and the last entry is computed and not stored.
    p.Add("LHC_KOD_Sc", TypeInfos::Integer).Field<&P::FLHC_KOD_Sc>();
    p.Add("LHC_KOD_ID_Sc", TypeInfos::Integer).Field<&P::FLHC_KOD_ID_Sc>();
    p.Add("LHC_NAZ_Sc", TypeInfos::String).Field<&P::FLHC_NAZ_Sc>();
    p.Add("LHP_OD_Sc", TypeInfos::String).Field<&P::FLHP_OD_Sc>();
    p.Add("LHP_DO_Sc", TypeInfos::String).Field<&P::FLHP_DO_Sc>();
    p.Add("TypDatLHP_St_SC", TypeInfos::String).Field<&P::FTypDatLHP_St_SC>();
    p.Add("TypMapyLHP_St_SC", TypeInfos::String).Field<&P::FTypMapyLHP_St_SC>();
    p.Add("adresarObecnychDat_Sc", TypeInfos::String).Field<&P::FadresarObecnychDat_Sc>();
    p.Add("AdresarMapy_SC", TypeInfos::String).Field<&P::FAdresarMapy_SC>();
    p.Add("AdresarRastru_SC", TypeInfos::String).Field<&P::FAdresarRastru_SC>();
    p.Add("NasobneRastry_SC", TypeInfos::Boolean).Field<&P::FNasobneRastry_SC>();
    p.Add("AdresarVrstevnic_SC", TypeInfos::String).Field<&P::FAdresarVrstevnic_SC>();
    p.Add("AdresarPomDat_SC", TypeInfos::String).Field<&P::FAdresarPomDat_SC>();
    p.Add("AdresarSpolecnychPomDat_SC", TypeInfos::String).Field<&P::FAdresarSpolecnychPomDat_SC>();
    p.Add("ZobrazovatRastry_SC", TypeInfos::Boolean).Field<&P::FZobrazovatRastry_SC>();
    p.Add("ZobrazovatRastryNahore_SC", TypeInfos::Boolean).Field<&P::FZobrazovatRastryNahore_SC>();
    p.Add("ZobrazovatVrstevnice_SC", TypeInfos::Boolean).Field<&P::FZobrazovatVrstevnice_SC>();
    p.Add("NacitatMapuCelLHC_SC", TypeInfos::Boolean).Field<&P::FNacitatMapuCelLHC_SC>();
    p.Add("NacitatVrstevnice_SC", TypeInfos::Boolean).Field<&P::FNacitatVrstevnice_SC>();
    p.Add("SouvisleZobrazeni_SC", TypeInfos::Boolean).Field<&P::FSouvisleZobrazeni_SC>();
    p.Add("VirtualScale_SC", TypeInfos::Integer).Field<&P::FVirtualScale_SC>();
    p.Add("Viditelny", TypeInfos::Boolean).Field<&P::FViditelny>();
    p.Add("VychDo40_SC", TypeInfo_TAnoNeRozhodniSeSam).Field<&P::FVychDo40_SC>();
    p.Add("RamcSmern_SC", TypeInfo_TAnoNeRozhodniSeSam).Field<&P::FRamcSmern_SC>();
    p.Add("AdresaNeniSoucastiJmena_SC", TypeInfo_TAnoNeRozhodniSeSam).Field<&P::FAdresaNeniSoucastiJmena_SC>();
    p.Add("VychDo40Str_SC", TypeInfos::String).Read<&P::GetVychDo40Str_SC>().Write<&P::SetVychDo40Str_SC>();
    p.Add("RamcSmerStr_SC", TypeInfos::String).Read<&P::GetRamcSmerStr_SC>().Write<&P::SetRamcSmerStr_SC>();
    p.Add("AdresaNeniSoucastiJmenaStr_SC", TypeInfos::String)
        .Read<&P::GetAdresaNeniSoucastiJmenaStr_SC>()
        .Write<&P::SetAdresaNeniSoucastiJmenaStr_SC>();
    p.Add("ColorStr_SC", TypeInfos::String).Read<&P::GetColorStr_SC>().Write<&P::SetColorStr_SC>();
    p.Add("Osnovy_SC", TypeInfos::Boolean).Field<&P::FOsnovy_SC>();
    p.Add("LHEvidence_SC", TypeInfos::Boolean).Field<&P::FLHEvidence_SC>();
    p.Add("Odkornene_SC1", TypeInfos::String).Field<&P::FOdkornene_SC1>();
    p.Add("LHC_KOD_P0110_SC", TypeInfos::Integer).Field<&P::FLHC_KOD_P0110_SC>();
    p.Add("LHC_KOD_nebo_P0110_KOD_SC", TypeInfos::Integer).Read<&P::GetLHC_KOD_nebo_P0110_KOD_SC>().NotStored();
}

LHP_IMPLEMENT_CLASS(TpolozkaSeznamuCelku, TObecnyLesniPrvek, "ESeznCelk", &TpolozkaSeznamuCelku::DeclareProperties)

QString TpolozkaSeznamuCelku::GetColorStr_SC()
{
    // Reverse lookup in table order; a colour outside the table reads as "neznam", which
    // SetColorStr_SC turns back into white.
    for (const BarvaJmeno& b : kBarvy)
        if (FColor_SC == b.barva)
            return QString::fromUtf8(b.jmeno);
    return QStringLiteral("neznam");
}

void TpolozkaSeznamuCelku::SetColorStr_SC(const QString& v)
{
    // Defaults to white, so any name not matching a table entry exactly, case included, gives
    // white.
    FColor_SC = BarvaRGB(255, 255, 255);
    for (const BarvaJmeno& b : kBarvy)
        if (v == QString::fromUtf8(b.jmeno))
            FColor_SC = b.barva;
}

TObdelnikyMN* TpolozkaSeznamuCelku::GetObdelnikyMN()
{
    // Unlike GetAdresarRastruMN this neither creates nor caches: with no cached list and no
    // element of that name it returns nullptr.
    if (TObdelnikyMN* o = FObdelnikyMN.get())
        return o;
    return dynamic_cast<TObdelnikyMN*>(FindElementName(QStringLiteral("TObdelnikyMN")));
}

TAdresarRastruMN* TpolozkaSeznamuCelku::GetAdresarRastruMN()
{
    // Cached, else found by name, else made and added, so callers always get a list.
    if (TAdresarRastruMN* r = FAdresarRastruMN.get())
        return r;
    auto* r = dynamic_cast<TAdresarRastruMN*>(FindElementName(QStringLiteral("TAdresarRastruMN")));
    if (!r) {
        r = new TAdresarRastruMN;
        AddElement(r);
    }
    FAdresarRastruMN = r;
    return r;
}

TpolozkaSeznamuCelkuMN* TpolozkaSeznamuCelku::OwnerpolozkaSeznamuCelkuMN()
{
    return dynamic_cast<TpolozkaSeznamuCelkuMN*>(OwnerTypu(TpolozkaSeznamuCelkuMN::StaticClass()));
}

QString TpolozkaSeznamuCelku::SouborIdentifi()
{
    // Depends on FAdresarPomDat_SC being set; UlozDoPomDatVcetneAdresare makes a folder when it is
    // blank.
    return VeSlozce(FAdresarPomDat_SC, QStringLiteral("identifi.ini"));
}

// ---- "identifi.ini" ----

void TpolozkaSeznamuCelku::NactizAdresarePomDat()
{
    const lhp::IniFile ini(lhp::ResolveCase(SouborIdentifi()));
    // Missing keys read as the given default, empty unless one is named.
    const auto text = [&](const QString& klic, const QString& def = QString()) {
        return ini.ReadString(kSekce, klic, def);
    };
    const auto cesta = [&](const QString& klic) { return lhp::NativePath(text(klic)); };
    const auto ano = [&](const char* klic, const char* def) {
        return text(QLatin1String(klic), QLatin1String(def)) == QLatin1String("ANO");
    };
    // Numbers tolerate surrounding blanks; anything unparsable gives the default, e.g.
    // VirtualScale " 7500 " gives 7500 and "abc" gives 5000.
    const auto cislo = [&](const char* klic, int32_t def) {
        bool ok = false;
        const int32_t v = text(QLatin1String(klic)).trimmed().toInt(&ok);
        return ok ? v : def;
    };

    const QString spolecny = text(QStringLiteral("AdresarSpolecnychPomDat"));
    // A missing shared folder falls back to the item's own auxiliary folder, the rule UlozDoPomDat
    // also applies before writing.
    FAdresarSpolecnychPomDat_SC = spolecny.isEmpty() ? FAdresarPomDat_SC : lhp::NativePath(spolecny);
    FLHC_KOD_Sc = TextNaCislo(text(QStringLiteral("LHC_KOD"), QStringLiteral("0")));
    FLHC_NAZ_Sc = text(QStringLiteral("LHC_NAZ"));
    FLHP_OD_Sc = text(QStringLiteral("LHP_OD"));
    FLHP_DO_Sc = text(QStringLiteral("LHP_DO"));
    FadresarObecnychDat_Sc = cesta(QStringLiteral("AdresarObecnychDat"));
    FAdresarMapy_SC = cesta(QStringLiteral("AdresarMapy"));
    FAdresarRastru_SC = cesta(QStringLiteral("AdresarRastru"));
    FNasobneRastry_SC = text(QStringLiteral("NasobneRastry"), QStringLiteral("NE")).toUpper() == QLatin1String("ANO");

    // Any earlier raster list, cached or found under its name, is freed before the new one
    // replaces it, so reading twice does not pile up lists.
    if (TAdresarRastruMN* stare = FAdresarRastruMN.get())
        stare->Free();
    if (auto* stare = FindElementName(QStringLiteral("TAdresarRastruMN")))
        stare->Free();
    auto* rastry = new TAdresarRastruMN;
    rastry->SetName(QStringLiteral("TAdresarRastruMN"));
    AddElement(rastry);
    FAdresarRastruMN = rastry;
    // Raster keys are read from 0 upward and stop at the first empty AdresarRastruN: with keys 0,
    // 1 and 3, only 0 and 1 are read. Each item is named by its number. The list is built whatever
    // NasobneRastry says.
    for (int32_t n = 0;; ++n) {
        const QString cislo = QString::number(n);
        const QString adresar = text(QStringLiteral("AdresarRastru") + cislo);
        if (adresar.isEmpty())
            break;
        auto* r = new TAdresarRastru;
        r->SetName(cislo);
        r->FadresarRastru = lhp::NativePath(adresar);
        r->FBarvaRastru = text(QStringLiteral("BarvaRastru") + cislo);
        r->FVrstvaRastru = text(QStringLiteral("VrstvaRastru") + cislo);
        rastry->AddElement(r);
    }

    FAdresarVrstevnic_SC = cesta(QStringLiteral("AdresarVrstevnic"));
    FTypDatLHP_St_SC = text(QStringLiteral("TypDatLHP_St"));
    FTypMapyLHP_St_SC = text(QStringLiteral("TypMapyLHP_St"));
    // A map folder without a stated map type gets "Topol".
    if (FTypMapyLHP_St_SC.isEmpty() && !FAdresarMapy_SC.isEmpty())
        FTypMapyLHP_St_SC = QStringLiteral("Topol");
    FLHC_KOD_ID_Sc = TextNaCislo(text(QStringLiteral("LHC_KOD_ID"), QStringLiteral("0")));
    FZobrazovatRastry_SC = ano("ZobrazovatRastry", "ANO");
    FZobrazovatRastryNahore_SC = ano("ZobrazovatRastryNahore", "ANO");
    FZobrazovatVrstevnice_SC = ano("ZobrazovatVrstevnice", "ANO");
    FNacitatMapuCelLHC_SC = ano("NacitatMapuCelLHC", "NE");
    FNacitatVrstevnice_SC = ano("NacitatVrstevnice", "ANO");
    FSouvisleZobrazeni_SC = ano("SouvisleZobrazeni", "NE");
    FVirtualScale_SC = cislo("VirtualScale", 5000);
    FLHC_KOD_P0110_SC = cislo("LHC_KOD_P0110", 0);
    // These settings go through the same setters as the published Str_SC properties, with their
    // defaults given as text.
    SetVychDo40Str_SC(text(QStringLiteral("Zavazna_vychova_do_40"), QStringLiteral("tisknout")));
    SetRamcSmerStr_SC(text(QStringLiteral("Ramcove_Smernice"), QStringLiteral("tisknout")));
    SetAdresaNeniSoucastiJmenaStr_SC(text(QStringLiteral("AdresaNeniSoucastiJmena"), QStringLiteral("podle dat")));
    // Read with SetColorStr_SC, so an unknown name becomes white.
    SetColorStr_SC(text(QStringLiteral("Barva_tisku_v_sep_HK"), QString::fromUtf8("bílá")));
    FOsnovy_SC = ano("Pracovat_s_majetky_osnovy", "ANO");
    FLHEvidence_SC = ano("Vest_Lesni_hospodarskou_Evidenci", "NE");
    FOdkornene_SC1 = text(QStringLiteral("Zobrazovat_Odkornene"), QStringLiteral("VYBRAT"));
    FViditelny = ano("Viditelny", "ANO");

    // The rectangles of the shared folder replace those held so far.
    if (TObdelnikyMN* stare = GetObdelnikyMN())
        stare->Free();
    FObdelnikyMN = nullptr;
    // Loaded only when the shared folder is set and the file exists; a loaded element that is not
    // a TObdelnikyMN is freed, leaving FObdelnikyMN null.
    const QString obdelniky = lhp::ResolveCase(VeSlozce(FAdresarSpolecnychPomDat_SC, QStringLiteral("Obdelni.Kru")));
    if (!FAdresarSpolecnychPomDat_SC.isEmpty() && QFileInfo(obdelniky).isFile()) {
        TElement* nactene = NactiZKruu(obdelniky, false);
        if (auto* mn = dynamic_cast<TObdelnikyMN*>(nactene)) {
            AddElement(mn);
            FObdelnikyMN = mn;
        } else if (nactene) {
            nactene->Free();
        }
    }
}

void TpolozkaSeznamuCelku::UlozDoPomDat()
{
    const QString soubor = SouborIdentifi();
    // kroky collects a step mark before each group of writes; the message at the end lists the
    // marks reached, so its last mark tells where saving stopped, e.g. a failed LHC_NAZ write ends
    // with "12ad".
    QString kroky;
    try {
        lhp::IniFile ini(lhp::ResolveCase(soubor));
        const auto zapis = [&](const QString& klic, const QString& hodnota) {
            // Each key is checked as it is written; the first failure stops the save.
            if (!ini.WriteString(kSekce, klic, hodnota))
                throw EInOutError(QStringLiteral("Nelze zapsat ") + soubor);
        };
        const auto krok = [&](const char* znacka) { kroky += QLatin1String(znacka); };

        // Filled in on the object itself before writing, matching the fallback used when reading.
        if (FAdresarSpolecnychPomDat_SC.isEmpty())
            FAdresarSpolecnychPomDat_SC = FAdresarPomDat_SC;
        krok("  12b");
        zapis(QStringLiteral("AdresarSpolecnychPomDat"), FAdresarSpolecnychPomDat_SC);
        krok("  12ac");
        zapis(QStringLiteral("LHC_KOD"), QString::number(FLHC_KOD_Sc));
        krok("  12ad");
        zapis(QStringLiteral("LHC_NAZ"), FLHC_NAZ_Sc);
        krok("  12ae");
        zapis(QStringLiteral("LHP_OD"), FLHP_OD_Sc);
        krok("  12af");
        zapis(QStringLiteral("LHP_DO"), FLHP_DO_Sc);
        krok("  12ag");
        zapis(QStringLiteral("AdresarObecnychDat"), FadresarObecnychDat_Sc);
        krok("  12ah");
        zapis(QStringLiteral("AdresarMapy"), FAdresarMapy_SC);
        krok("  12ai");
        zapis(QStringLiteral("AdresarRastru"), FAdresarRastru_SC);
        krok("  12a1");
        // n counts only real TAdresarRastru items, so the keys run from 0 without gaps even when
        // the list holds others.
        if (FNasobneRastry_SC) {
            zapis(QStringLiteral("NasobneRastry"), QStringLiteral("ANO"));
            TAdresarRastruMN* rastry = GetAdresarRastruMN();
            int32_t n = 0;
            for (int32_t i = 0; i < rastry->GetCount(); ++i) {
                TAdresarRastru* r = rastry->GetI(i);
                if (!r)
                    continue;
                const QString cislo = QString::number(n++);
                zapis(QStringLiteral("AdresarRastru") + cislo, r->FadresarRastru);
                zapis(QStringLiteral("BarvaRastru") + cislo, r->FBarvaRastru);
                zapis(QStringLiteral("VrstvaRastru") + cislo, r->FVrstvaRastru);
            }
            // An empty key after the last item ends reading there: with two items, AdresarRastru2
            // is written empty, and any AdresarRastru3 left from an earlier save is no longer
            // read.
            zapis(QStringLiteral("AdresarRastru") + QString::number(n), QString());
        } else {
            // The numbered keys are left untouched, and reading still rebuilds the list from them.
            zapis(QStringLiteral("NasobneRastry"), QStringLiteral("NE"));
        }
        zapis(QStringLiteral("AdresarVrstevnic"), FAdresarVrstevnic_SC);
        krok("  12a2");
        zapis(QStringLiteral("TypDatLHP_St"), FTypDatLHP_St_SC);
        krok("  12a3");
        zapis(QStringLiteral("TypMapyLHP_St"), FTypMapyLHP_St_SC);
        krok("  12a4");
        zapis(QStringLiteral("LHC_KOD_ID"), QString::number(FLHC_KOD_ID_Sc));
        krok("  12a5");
        zapis(QStringLiteral("ZobrazovatRastry"), AnoNe(FZobrazovatRastry_SC));
        krok("  12a6");
        zapis(QStringLiteral("ZobrazovatRastryNahore"), AnoNe(FZobrazovatRastryNahore_SC));
        zapis(QStringLiteral("ZobrazovatVrstevnice"), AnoNe(FZobrazovatVrstevnice_SC));
        zapis(QStringLiteral("NacitatMapuCelLHC"), AnoNe(FNacitatMapuCelLHC_SC));
        zapis(QStringLiteral("NacitatVrstevnice"), AnoNe(FNacitatVrstevnice_SC));
        zapis(QStringLiteral("SouvisleZobrazeni"), AnoNe(FSouvisleZobrazeni_SC));
        krok("  12a7");
        zapis(QStringLiteral("VirtualScale"), QString::number(FVirtualScale_SC));
        zapis(QStringLiteral("LHC_KOD_P0110"), QString::number(FLHC_KOD_P0110_SC));
        zapis(QStringLiteral("Zavazna_vychova_do_40"), GetVychDo40Str_SC());
        zapis(QStringLiteral("Ramcove_Smernice"), GetRamcSmerStr_SC());
        zapis(QStringLiteral("AdresaNeniSoucastiJmena"), GetAdresaNeniSoucastiJmenaStr_SC());
        zapis(QStringLiteral("Barva_tisku_v_sep_HK"), GetColorStr_SC());
        krok("  12a8");
        zapis(QStringLiteral("Pracovat_s_majetky_osnovy"), AnoNe(FOsnovy_SC));
        zapis(QStringLiteral("Vest_Lesni_hospodarskou_Evidenci"), AnoNe(FLHEvidence_SC));
        zapis(QStringLiteral("Zobrazovat_Odkornene"), FOdkornene_SC1);
        zapis(QStringLiteral("Viditelny"), AnoNe(FViditelny));
        // Every key went to disk as it was written: closing has nothing left.
        krok("  12a9");
        krok("  12a10");
        // The shared folder is made after its keys are written; QDir::mkpath also succeeds when it
        // exists already.
        if (!QDir().mkpath(lhp::ResolveCase(FAdresarSpolecnychPomDat_SC)))
            throw EInOutError(QStringLiteral("Nelze vytvořit ") + FAdresarSpolecnychPomDat_SC);
        krok("  12a11");
        // Rectangles are saved only while a list is held; GetObdelnikyMN makes none.
        if (TObdelnikyMN* obdelniky = GetObdelnikyMN()) {
            Owned<TSave> saver(TSave::CreateAll(
                lhp::ResolveCase(VeSlozce(FAdresarSpolecnychPomDat_SC, QStringLiteral("Obdelni.Kru")))));
            saver->SetInput(obdelniky);
            saver->DoIt();
        }
        krok("  12a12");
    } catch (const std::exception&) {
        // Failures are shown, not passed on: the caller cannot tell a failed save from a good one.
        lhp::UI().ShowMessage(QStringLiteral("chyba v UlozDoPomDat ") + soubor + kroky);
    }
}

// ---- auxiliary folders ----

QString TpolozkaSeznamuCelku::VolnyAdresarPomDat()
{
    TpolozkaSeznamuCelkuMN* seznam = OwnerpolozkaSeznamuCelkuMN();
    // Without an owning list the folder goes under the program folder.
    const QString slozka = seznam ? seznam->SlozkaPomDat() : lhp::ProgramFolder();
    const QString zaklad = VeSlozce(slozka, QString::number(FLHC_KOD_Sc));
    // Numbers from 1 are tried until a name is free: for LHC_KOD 123 with 123_1.pom present,
    // 123_2.pom is returned.
    for (int32_t n = 1;; ++n) {
        const QString adresar = zaklad + QLatin1Char('_') + QString::number(n) + QStringLiteral(".pom");
        if (!QFileInfo::exists(lhp::ResolveCase(adresar)))
            return adresar;
    }
}

void TpolozkaSeznamuCelku::ZalozAdresarPomDat()
{
    const QString adresar = VolnyAdresarPomDat();
    // FAdresarPomDat_SC changes only after the folder exists, so a failure leaves the old value.
    if (!QDir().mkpath(lhp::ResolveCase(adresar)))
        throw EInOutError(QStringLiteral("Nelze vytvořit ") + adresar);
    FAdresarPomDat_SC = adresar;
}

void TpolozkaSeznamuCelku::UlozDoPomDatVcetneAdresare()
{
    QString kroky;
    // The folder the message names: the one being made while there is none.
    QString adresar = FAdresarPomDat_SC;
    try {
        // A folder of blanks only counts as none.
        if (FAdresarPomDat_SC.trimmed().isEmpty()) {
            kroky += QStringLiteral(" 11a");
            // Computed by the same search ZalozAdresarPomDat runs next, so the message names the
            // folder that call tries to make.
            adresar = VolnyAdresarPomDat();
            ZalozAdresarPomDat();
        }
        kroky += QStringLiteral("  11b");
        // UlozDoPomDat shows and absorbs its own std::exception failures, so those do not reach
        // the catch below.
        UlozDoPomDat();
        kroky += QStringLiteral("  11c");
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("UlozDoPomDatVcetneAdresare ") + kUvozovka + adresar + kUvozovka
                              + kroky);
    }
}
