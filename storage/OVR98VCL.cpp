// The SQLite data module: connections, queries, creation, opening and
// closing the plan queries and the required soil-improving species table.
#include "storage/OVR98VCL.h"

#include "storage/Sp_ovr98.h"
#include "storage/Sp_vyhso.h"
#include "storage/TypyDelf.h"

#include "forest_base/MzdRegulation.h"
#include "model/ModelSession.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

TFOVR98VCL::TFOVR98VCL(const QString& soubor) : souborLHP_(soubor)
{
    for (const lhp::vcl::Dotaz& d : lhp::vcl::Dotazy()) {
        // Cisel and LHP pick their own connection; any other value goes to FDConPHS.
        lhp::SqliteConnection* s = d.spojeni == lhp::vcl::Spojeni::LHP     ? &FDConLHP
                                   : d.spojeni == lhp::vcl::Spojeni::Cisel ? &FDConCisel
                                                                           : &FDConPHS;
        lhp::Dataset* q = NovyDotaz(QLatin1String(d.jmeno), s);
        q->SetIndexFieldNames(QLatin1String(d.indexPole));
        // plan_ takes the first kPlanovychDotazu descriptors in Dotazy() order. OtevriSouboryLHP
        // and zavriSouboryLHP open and close only these.
        if (plan_.size() < size_t(lhp::vcl::kPlanovychDotazu))
            plan_.push_back(q);
    }
    FDQuery1 = NovyDotaz(QStringLiteral("FDQuery1"), &FDConLHP);
    FDQuery6 = NovyDotaz(QStringLiteral("FDQuery6"), &FDConLHP);
    FDQuerLHP = NovyDotaz(QStringLiteral("FDQuerLHP"), &FDConLHP);
    FDQuerPHS = NovyDotaz(QStringLiteral("FDQuerPHS"), &FDConPHS);
    FD_PorKtgOdd = NovyDotaz(QStringLiteral("FD_PorKtgOdd"), &FDConPHS);
    DataSourLHP.SetDataSet(FDQuerLHP);

    // Komponenta finds these by uppercase name. Each FD_ name must be among Dotazy(), or the field
    // is null.
    FD_LHC = Komponenta(QStringLiteral("FD_LHC"));
    FD_Odd = Komponenta(QStringLiteral("FD_Odd"));
    FD_DL = Komponenta(QStringLiteral("FD_DL"));
    FD_POROST = Komponenta(QStringLiteral("FD_POROST"));
    FD_SK = Komponenta(QStringLiteral("FD_SK"));
    FD_ETAZ = Komponenta(QStringLiteral("FD_ETAZ"));
    FD_DR = Komponenta(QStringLiteral("FD_DR"));
    FD_Zalesneni = Komponenta(QStringLiteral("FD_Zalesneni"));
    FD_Poskoz = Komponenta(QStringLiteral("FD_Poskoz"));
    FD_POR_POZN = Komponenta(QStringLiteral("FD_POR_POZN"));
    FD_zvlSt = Komponenta(QStringLiteral("FD_zvlSt"));
    FD_Prekryv = Komponenta(QStringLiteral("FD_Prekryv"));
    FD_BZL = Komponenta(QStringLiteral("FD_BZL"));
    FD_JINE = Komponenta(QStringLiteral("FD_JINE"));
    FD_OST = Komponenta(QStringLiteral("FD_OST"));
    FD_PS_POZN = Komponenta(QStringLiteral("FD_PS_POZN"));
    FD_ID = Komponenta(QStringLiteral("FD_ID"));
    FD_ZVL_Stat = Komponenta(QStringLiteral("FD_ZVL_Stat"));
    FD_MelDrVyhl = Komponenta(QStringLiteral("FD_MelDrVyhl"));

    Fdtz_Odd.SetDataSet(FD_Odd);
    fDtz_DL.SetDataSet(FD_DL);
    Fdtz_Porost.SetDataSet(FD_POROST);
    Fdtz_SK.SetDataSet(FD_SK);
    Fdtz_Etaz.SetDataSet(FD_ETAZ);
    Fdtz_DR.SetDataSet(FD_DR);
    // The links are set in a second pass, after every query exists, so a master can come later in
    // Dotazy() than its detail. Every link uses ID.
    for (const lhp::vcl::Dotaz& d : lhp::vcl::Dotazy()) {
        if (!d.master)
            continue;
        lhp::Dataset* q = Komponenta(QLatin1String(d.jmeno));
        q->SetMasterSource(Komponenta(QLatin1String(d.master)));
        q->SetMasterFields(QStringLiteral("ID"));
    }
}

TFOVR98VCL::~TFOVR98VCL()
{
    uvolniCiselnikyVCL();
    // The plan queries' master links are cut before dotazy_.clear() destroys all the datasets.
    for (lhp::Dataset* q : plan_)
        q->SetMasterSource(nullptr);
    dotazy_.clear();
}

lhp::Dataset* TFOVR98VCL::NovyDotaz(const QString& jmeno, lhp::SqliteConnection* spojeni)
{
    std::unique_ptr<lhp::Dataset> q = lhp::NewQuery(spojeni);
    q->SetName(jmeno);
    lhp::Dataset* p = q.get();
    // Keyed by uppercase name. A second query with the same name replaces and destroys the first.
    dotazy_[jmeno.toUpper()] = std::move(q);
    return p;
}

lhp::Dataset* TFOVR98VCL::Komponenta(const QString& jmeno) const
{
    const auto it = dotazy_.find(jmeno.toUpper());
    // Returns null for an unknown name. FormCreate dereferences the result without a check, so
    // every name in Dotazy() and PoradiOtevreni() must be registered.
    return it == dotazy_.end() ? nullptr : it->second.get();
}

void TFOVR98VCL::FormCreate()
{
    // The management-set overview's records, new with every module.
    VytvorZaznamyPrehleduPHS();
    // 1.
    lhp::UI().ShowMessage(QString::fromUtf8("vcl běží") + souborLHP_);
    // 2. The code-list file, then the unit's file. No create flag: a missing
    // file fails at the first query that needs it.
    FDConCisel.Params().clear();
    FDConCisel.Params() << QStringLiteral("DriverID=SQLite")
                        << QStringLiteral("Database=") + lhp::ProgramFolder() + QStringLiteral("/CiselLITE/ciselniky.s3db");
    FDConLHP.Params().clear();
    FDConLHP.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + souborLHP_
                      << QStringLiteral("DateTimeFormat=Binary");
    // 3. The management-set file: the first s3db file of "PHS" beside the
    // unit's folder.
    const QString slozka = QFileInfo(souborLHP_).absolutePath();
    // The PHS folder sits beside the unit's folder. For a/b/u.s3db, slozka is a/b and phs is a/PHS
    // with its case resolved.
    const QString phs = lhp::ResolveCase(QFileInfo(slozka).absolutePath() + QStringLiteral("/PHS"));
    adresarPHS_ = phs;
    souborPHS_ = phs + lhp::kPathSeparator + NajdiPrvniSoubor(QStringLiteral("s3db"), phs);
    lhp::UI().ShowMessage(QString::fromUtf8("PHS běží") + souborPHS_);
    FDConPHS.Params().clear();
    FDConPHS.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + souborPHS_
                      << QStringLiteral("DateTimeFormat=Binary");
    // 4. Statements.
    for (const lhp::vcl::Dotaz& d : lhp::vcl::Dotazy()) {
        lhp::Dataset* q = Komponenta(QLatin1String(d.jmeno));
        if (q->Active())
            q->Close();
        // Every query reads its whole table, unfiltered.
        q->SetSQL(QStringLiteral("Select * from ") + QLatin1String(d.tabulka));
    }
    // 5. The settings come before the choice of the special-status list, so
    // that it follows this unit's "phs.ini" (the switch is taken as read,
    // with no check for the table).
    spolecnesSP_Ovr98({VerzeProPark, VerzeProSLPSmrkovin, VerzeProVelan, VerzeProSkalovec, ZpusobVyplneniPovinnehoMZD});
    if (lhp::ModelSession().CiselnikZvlStBezOchrPrir)
        FD_ZVL_Stat->SetSQL(QStringLiteral("Select * from ") + QLatin1String(lhp::vcl::kZvlStBezOchrany));
    // The current directory is set to the program folder before any query opens.
    lhp::SetCurrentDir(lhp::ProgramFolder());
    // 6.
    for (const char* jmeno : lhp::vcl::PoradiOtevreni())
        Komponenta(QLatin1String(jmeno))->Open();
    // 7.
    naplnCiselnikVCL();
    OtevriSouboryLHP();
    NactiMelDRVyhlDBKdyzJe();
}

void TFOVR98VCL::OtevriSouboryLHP()
{
    for (lhp::Dataset* q : plan_)
        q->Open();
}

void TFOVR98VCL::zavriSouboryLHP()
{
    for (lhp::Dataset* q : plan_)
        q->Close();
}

void TFOVR98VCL::NactiMelDRVyhlDBKdyzJe()
{
    // The rows of an earlier unit never stay: back to the start-up state.
    VyprazdniVVyhlLT_MZD();
    lhp::Dataset* t = FD_MelDrVyhl;
    t->Open();
    // An empty table marks the first entry "PRAZDNY" and loads nothing.
    if (t->RecordCount() == 0) {
        VVyhlLT_MZD()[0].LT = QStringLiteral("PRAZDNY");
        return;
    }
    int radek = 0;
    for (t->First(); !t->Eof(); t->Next()) {
        ++radek;
        // Row kPocetRadkuMZD + 1 and each row after it show the message again and are skipped; the
        // loop still runs to the end.
        if (radek > kPocetRadkuMZD) {
            lhp::UI().ShowMessage(QString::fromUtf8("V LiteTabulce MelDrVyhl nesmí být více než ")
                                  + QString::number(kPocetRadkuMZD) + QString::fromUtf8(" řádků."));
            continue;
        }
        NactiRadekMZD(*t, VVyhlLT_MZD()[size_t(radek - 1)]);
    }
}
