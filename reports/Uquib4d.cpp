/*
 * The grid viewers of tables 4 and 5 and the routine that brings such a viewer up. The public
 * constructor of `TFQuib4D` makes its table and binds the data source. The protected one takes a
 * class name and makes no table, so `TFQuib5D` can build its own table while sharing `FormShow`
 * and `FormClose`. `ZobrazProhlizec` runs the gate first, then reuses the open viewer of the class
 * or makes one through the factory it is given, and shows it.
 */
#include "reports/Uquib4d.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/Uquib4.h"
#include "reports/Uquib5.h"

namespace {

// The six columns shared by tables 4 and 5; only the second column's field, named by `druhy`,
// differs. The area takes two decimals, the stocks whole numbers.
std::vector<TSloupecDat> SloupceTabulky(const char* druhy)
{
    const QString cele = QStringLiteral("0.");
    return {
        {QStringLiteral("Kategorie"), QString(), 9, QString(), true},
        {QLatin1String(druhy), QString(), 7, QString(), true},
        {QStringLiteral("Por_Plo"), QString(), 10, QStringLiteral("0.00"), true},
        {QStringLiteral("Zas_Jehl"), QString(), 10, cele, true},
        {QStringLiteral("Zas_List"), QString(), 10, cele, true},
        {QStringLiteral("Zas_Cel"), QString(), 10, cele, true},
    };
}

}  // namespace

// Delegates with its own class name, so the viewer is found and closed under "TFQuib4D"; derived
// viewers pass theirs.
TFQuib4D::TFQuib4D() : TFQuib4D(QStringLiteral("TFQuib4D"))
{
    SetCaption(QString::fromUtf8("LHP - Základní údaje dle kategorií lesa a obmýtí"));
    Table1 = lhp::NewTable(QStringLiteral("TABULKA4.DB"), kQuibPracovni);
    DataSource1.SetDataSet(Table1.get());
}

// Sets no table: the deriving constructor must create `Table1` and bind `DataSource1` before the
// form is shown, as `FormShow` dereferences it.
TFQuib4D::TFQuib4D(const QString& trida) : TFormular(trida) {}

TFQuib4D::~TFQuib4D() = default;

const std::vector<TSloupecDat>& TFQuib4D::Sloupce()
{
    static const std::vector<TSloupecDat> s = SloupceTabulky("Obmyti");
    return s;
}

void TFQuib4D::FormShow()
{
    // The guard keeps a second show of an open viewer from opening the table again.
    if (!Table1->Active())
        Table1->Open();
}

void TFQuib4D::FormClose()
{
    Table1->Close();
}

TFQuib5D::TFQuib5D() : TFQuib4D(QStringLiteral("TFQuib5D"))
{
    SetCaption(QString::fromUtf8("LHP -  Zákl. údaje dle hosp. způsobů, kategorií a tvarů lesa"));
    Table1 = lhp::NewTable(QStringLiteral("tabulka5.db"), kQuibPracovni);
    Table1->SetExclusive(true);
    DataSource1.SetDataSet(Table1.get());
}

const std::vector<TSloupecDat>& TFQuib5D::Sloupce()
{
    static const std::vector<TSloupecDat> s = SloupceTabulky("Tvar_Zp");
    return s;
}

void ZobrazProhlizec(bool (*brana)(), const QString& trida, const std::function<TFormular&()>& vytvor)
{
    if (!brana()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    TFormular* otevreny = NajdiFormular(trida);
    TFormular& f = otevreny ? *otevreny : vytvor();
    // The unit's name replaces the constructor's caption on every call, also on a reused viewer.
    f.SetCaption(QuibGlo().VypLHC_NAZ);
    // A failed show, such as the table failing to open in `FormShow`, is reported and the form
    // closed, whether it was new or already open.
    try {
        f.Show();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
        f.Close();
    }
}

void ZobrazTab4D()
{
    ZobrazProhlizec(CtiIniTab4, QStringLiteral("TFQuib4D"), [] () -> TFormular& { return VytvorFormular<TFQuib4D>(); });
}

void ZobrazTab5D()
{
    ZobrazProhlizec(CtiIniTab5, QStringLiteral("TFQuib5D"), [] () -> TFormular& { return VytvorFormular<TFQuib5D>(); });
}
