// The data-store kinds and the holders of the two code-list forms: opening
// the Paradox lists on first use, and the ORP lookup of a cadastral area
// over either form.
#include "forest_base/LesCiselTBiVCL.h"

#include "forest_base/LesCisOr.h"
#include "framework/TDatabaseClass.h"
#include "framework/KruvoUtils.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/Exception.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

TTypDatLHP GlobTypDatLHP = NeniLHP;
tciselnik_TB* GlobCiselnik_TB = nullptr;
tciselnikVCL* GlobCiselnikVCL = nullptr;

const TClass* TTableClass()
{
    static const TClass cls("TTable", TObject::StaticClass(), "DBTables", sizeof(TObject), nullptr, nullptr);
    return &cls;
}

const TClass* TFDQueryClass()
{
    static const TClass cls("TFDQuery", TObject::StaticClass(), "FireDAC.Comp.Client", sizeof(TObject),
                            nullptr, nullptr);
    return &cls;
}

// ---- tciselnik_TB ----

void tciselnik_TB::DeclareProperties(PropertyTableBuilder& p)
{
    // Tables are no framework objects: the properties are listed (with a
    // reader and a writer) but carry no text form and are never saved.
    for (const TPopisSeznamuTB& s : kSeznamyTB)
        p.Add(s.jmeno, *TTableClass()->TypeInfo()).Opaque(true, true).NotStored();
#define LHP_X(name, list, key, nameField, elementName) \
    p.AddClass<TDatabaseClass>(#name).Read<&tciselnik_TB::Get##name>().NotStored();
    LHP_POPISOVACE_TB(LHP_X)
#undef LHP_X
}

LHP_IMPLEMENT_CLASS(tciselnik_TB, TOwnerEntity, "LesCiselTBiVCL", &tciselnik_TB::DeclareProperties)

namespace {

// The full name of a self-opened list's file in the "ciselnik" folder.
QString CestaSeznamu(int i)
{
    const QString slozka = AdresarProgramu() + QStringLiteral("ciselnik") + lhp::kPathSeparator;
    QString soubor = QString::fromLatin1(kSeznamyTB[i].soubor);
    if (i == int(TSeznamTB::tb_ZVL_StatZkr) && !QFileInfo(lhp::ResolveCase(slozka + soubor)).isFile())
        soubor = QStringLiteral("ZVL_STAT.DB");
    return slozka + soubor;
}

struct TPopisPopisovace {
    TSeznamTB seznam;
    const char* klic;
    const char* nazev;
    const char* jmenoPrvku;
};

constexpr TPopisPopisovace kPopisovaceTB[kPocetPopisovacuTB] = {
#define LHP_X(name, list, key, nameField, elementName) {TSeznamTB::list, key, nameField, elementName},
    LHP_POPISOVACE_TB(LHP_X)
#undef LHP_X
};

}  // namespace

void tciselnik_TB::Otevri(int i)
{
    FZkouseno[size_t(i)] = true;
    auto tabulka = lhp::NewTable(CestaSeznamu(i));
    try {
        // The lists are looked up, never changed: opened read-only.
        tabulka->SetReadOnly(true);
        tabulka->Open();
    } catch (const Exception&) {
        // A list that cannot be opened reads as none, silently.
        return;
    }
    FTabulky[size_t(i)] = tabulka.get();
    FVlastniTabulky.push_back(std::move(tabulka));
}

lhp::Dataset* tciselnik_TB::Tabulka(TSeznamTB seznam)
{
    const int i = int(seznam);
    if (!FTabulky[size_t(i)] && !FZkouseno[size_t(i)] && kSeznamyTB[i].soubor[0] != '\0')
        Otevri(i);
    return FTabulky[size_t(i)];
}

void tciselnik_TB::NastavTabulku(TSeznamTB seznam, lhp::Dataset* tabulka)
{
    FTabulky[size_t(int(seznam))] = tabulka;
}

TDatabaseClass* tciselnik_TB::Popisovac(TPopisovacTB popisovac)
{
    TDatabaseClass*& p = FPopisovace[size_t(int(popisovac))];
    if (p)
        return p;
    const TPopisPopisovace& d = kPopisovaceTB[int(popisovac)];
    p = new TDatabaseClass;
    p->FDSType = dstTable;
    const int i = int(d.seznam);
    if (lhp::Dataset* tabulka = FTabulky[size_t(i)]) {
        p->FDataSourcePath = tabulka->DatabaseName();
        p->FDataSource = tabulka->TableName();
    } else if (kSeznamyTB[i].soubor[0] != '\0') {
        p->FDataSource = CestaSeznamu(i);
    }
    if (d.klic[0] != '\0' || d.nazev[0] != '\0') {
        p->FAdresField = QString::fromLatin1(d.klic);
        p->FNameField = QString::fromLatin1(d.nazev);
    }
    if (d.jmenoPrvku[0] != '\0')
        p->SetName(QString::fromLatin1(d.jmenoPrvku));
    AddElement(p);
    return p;
}

// ---- the ORP lookup ----

namespace {

constexpr int32_t kOrpZTabulkyKU = 100000;
constexpr int32_t kOrpZObci = 200000;

void Aktivuj(lhp::Dataset* ds)
{
    if (!ds->Active())
        ds->Open();
}

// Route 1: the table of cadastral areas with their ORP ("KU_KOD" -> "ORP").
// A marker answer of the lookup (no list, area not listed, unreadable field)
// or an empty ORP is "not found", never turned into a code.
bool OrpZTabulkyKU(lhp::Dataset* tabulka, int32_t kod, int32_t& ORP)
{
    const QString odpoved = DejNazevZCiselniku(tabulka, QStringLiteral("KU_KOD"), QString::number(kod),
                                               QStringLiteral("ORP"), false);
    if (odpoved.contains(QLatin1String("*zz")) || DejCislice(odpoved).isEmpty())
        return false;
    ORP = TextNaCislo(odpoved) + kOrpZTabulkyKU;
    return true;
}

// Route 2: the cadastral area's municipality ("KU.DB": "KODKU6" -> "KODOB"),
// then the municipality's ORP ("Obce.db": "KODOB" -> "CISORP"). Both are
// found by nearest key, so each hit is checked to be the wanted record: a
// neighbour would give another area's office.
bool OrpZObci(lhp::Dataset* katastry, lhp::Dataset* obce, int32_t kod, int32_t& ORP)
{
    if (!katastry || !obce)
        return false;
    Aktivuj(katastry);
    Aktivuj(obce);
    katastry->EditKey();
    katastry->FieldByName(QStringLiteral("KODKU6")).SetAsInteger(kod);
    katastry->GotoNearest();
    if (katastry->IsEmpty()
        || TextNaCislo(katastry->FieldByName(QStringLiteral("KODKU6")).AsString()) != kod)
        return false;
    const QString kodObce = OdstranMezery(katastry->FieldByName(QStringLiteral("KODOB")).AsString());
    if (kodObce.isEmpty())
        return false;
    auto stejnaObec = [&] {
        return !obce->IsEmpty() && OdstranMezery(obce->FieldByName(QStringLiteral("KODOB")).AsString()) == kodObce;
    };
    if (!stejnaObec()) {
        obce->EditKey();
        obce->FieldByName(QStringLiteral("KODOB")).SetAsString(kodObce);
        obce->GotoNearest();
        if (!stejnaObec())
            return false;
    }
    lhp::Field& cisOrp = obce->FieldByName(QStringLiteral("CISORP"));
    if (cisOrp.IsNull() || OdstranMezery(cisOrp.AsString()).isEmpty())
        return false;
    ORP = cisOrp.AsInteger() + kOrpZObci;
    return true;
}

}  // namespace

bool tciselnik_TB::VypORP(int32_t KU_KOD6, int32_t& ORP)
{
    if (lhp::Dataset* kuOrp = Gettb_KuOrpKraj())
        return OrpZTabulkyKU(kuOrp, KU_KOD6, ORP);
    return OrpZObci(Gettb_KU6b(), GettbObce6(), KU_KOD6, ORP);
}

// ---- tciselnikVCL ----

void tciselnikVCL::DeclareProperties(PropertyTableBuilder& p)
{
#define LHP_X(name) p.Add(#name, *TFDQueryClass()->TypeInfo()).Opaque(true, true).NotStored();
    LHP_DOTAZY_VCL(LHP_X)
#undef LHP_X
}

LHP_IMPLEMENT_CLASS(tciselnikVCL, TOwnerEntity, "LesCiselTBiVCL", &tciselnikVCL::DeclareProperties)

bool tciselnikVCL::VypORP(int32_t KU_KOD6, int32_t& ORP)
{
    if (fd_KuOrpKraj)
        return OrpZTabulkyKU(fd_KuOrpKraj, KU_KOD6, ORP);
    return OrpZObci(FD_KU6, fdObce6, KU_KOD6, ORP);
}

tciselnik_TB* cislenikP()
{
    if (GlobTypDatLHP == DBlite)
        lhp::UI().ShowMessage(QStringLiteral("Je-li dbLite nesmí se volat cislenikP"));
    return GlobCiselnik_TB;
}
