// Creating the per-stand protection tables of the management-set folder,
// the code list of contractually protected areas and the special-status
// table of the data folder when they are missing, and emptying a table.
//
// A table is created only where no file of its name exists in any letter
// case: creating replaces a table file, rows included, so a table that
// exists but cannot be opened is reported like a failed creation and left
// as it is, closed.
#include "storage/Sp_ovr98.h"

#include "storage/Db98Katalog.h"

#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>

#include <array>

namespace {

// A table the module creates: its component, the name its message shows
// and, for the data folder's table, its own layout (the management-set
// tables take theirs from the catalogue).
struct Vytvarena {
    const char* komponenta;
    const char* zobrazeni;
    const char* pole = nullptr;  // columns of a data-folder table ("VAZBA:N, ...")
    int klice = 0;
};

constexpr std::array kVytvarene{
    Vytvarena{"Tb_PorPO", "PorPO.DB"},       Vytvarena{"Tb_PorNP", "PorNP.DB"},
    Vytvarena{"Tb_PorCHKO", "PorCHKO.DB"},   Vytvarena{"Tb_PorSCHU", "PorSCHU.DB"},
    Vytvarena{"Tb_PorEVL", "PorEVL.DB"},     Vytvarena{"Tb_PorNPP", "PorNPP.DB"},
    Vytvarena{"Tb_PorNPR", "PorNPR.DB"},     Vytvarena{"Tb_PorPR", "PorPR.DB"},
    Vytvarena{"Tb_PorPP", "PorPP.DB"},       Vytvarena{"Tb_PorZvl", "PorZvl.DB"},
    Vytvarena{"TB_PorKtg", "PorKtg.DB"},     Vytvarena{"Tb_cisSchu", "CisSchu.DB"},
    Vytvarena{"Tb_ZvlSt", "ZvlSt.DB", "VAZBA:N, ID:N, ZVL_STATUT:A4, ZVL_STATUT_BR:I", 2},
};

const Vytvarena* Najdi(const QString& komponenta)
{
    for (const Vytvarena& v : kVytvarene)
        if (komponenta.compare(QLatin1String(v.komponenta), Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

}  // namespace

void TOvr98::VytvorTabulku(const QString& komponenta)
{
    const Vytvarena* v = Najdi(komponenta);
    if (!v)
        return;
    const bool plan = v->pole != nullptr;
    const lhp::db98::TabulkaSeznamu* phs = plan ? nullptr : lhp::db98::NajdiTabulkuPHS(komponenta);
    std::vector<lhp::FieldDef> pole = lhp::db98::PoleZPopisu(QLatin1String(plan ? v->pole : phs->pole));
    const int klice = plan ? v->klice : phs->klice;
    lhp::Dataset* d = Komponenta(komponenta);
    if (!d)
        d = NovaTabulka(komponenta, QLatin1String(phs->soubor), DB_ph98.DatabaseName);
    const QString slozka = plan ? AdresarTabulek() : AdresarPHS();
    const QString zprava = QStringLiteral("nemuzu vytvorit tabulku \"") + QLatin1String(v->zobrazeni)
                         + QLatin1Char('"');
    try {
        if (QFileInfo(lhp::ResolveCase(slozka + QLatin1Char('/') + QFileInfo(d->TableName()).fileName())).exists()) {
            // Never over an existing table.
            if (!d->Active())
                d->Open();
            return;
        }
        // 1, 2.
        d->GetFieldDefs().Assign(pole);
        d->CreateTable();
        // 3. The primary index "ccc" on the leading key columns.
        QStringList klic;
        for (int i = 0; i < klice; ++i)
            klic << pole[size_t(i)].Name;
        d->Close();
        d->SetExclusive(true);
        d->Open();
        d->AddIndex(QStringLiteral("ccc"), klic.join(QLatin1Char(';')), lhp::ixPrimary);
        d->Close();
        d->SetExclusive(false);
        // 4.
        d->Open();
    } catch (const Exception&) {
        d->SetExclusive(false);
        lhp::UI().ShowMessage(zprava);
    }
}

void TOvr98::VytvorTb_PorPO() { VytvorTabulku(QStringLiteral("Tb_PorPO")); }
void TOvr98::VytvorTb_PorNP() { VytvorTabulku(QStringLiteral("Tb_PorNP")); }
void TOvr98::VytvorTb_PorCHKO() { VytvorTabulku(QStringLiteral("Tb_PorCHKO")); }
void TOvr98::VytvorTb_PorSCHU() { VytvorTabulku(QStringLiteral("Tb_PorSCHU")); }
void TOvr98::VytvorTb_PorEVL() { VytvorTabulku(QStringLiteral("Tb_PorEVL")); }
void TOvr98::VytvorTb_PorNPP() { VytvorTabulku(QStringLiteral("Tb_PorNPP")); }
void TOvr98::VytvorTb_PorNPR() { VytvorTabulku(QStringLiteral("Tb_PorNPR")); }
void TOvr98::VytvorTb_PorPR() { VytvorTabulku(QStringLiteral("Tb_PorPR")); }
void TOvr98::VytvorTb_PorPP() { VytvorTabulku(QStringLiteral("Tb_PorPP")); }
void TOvr98::VytvorTb_PorZvl() { VytvorTabulku(QStringLiteral("Tb_PorZvl")); }
void TOvr98::VytvorTb_PorKtg() { VytvorTabulku(QStringLiteral("TB_PorKtg")); }
void TOvr98::VytvorTbCisSchu() { VytvorTabulku(QStringLiteral("Tb_cisSchu")); }

void TOvr98::VytvorTBOchrKtgZvlzKategporu() {}

void TOvr98::VyprazdniTabulku(lhp::Dataset& tabulka)
{
    tabulka.Close();
    tabulka.SetReadOnly(false);
    tabulka.EmptyTable();
    tabulka.Open();
}
