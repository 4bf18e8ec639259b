/*
 * Holds TABULKA6.DB and a one-row query summing its six area columns. Neither is opened here. Each
 * time the table opens, its handler fills `DisplayFormat`, and `Text` formats a field of the
 * current row through it.
 */
#include "reports/Uquib6.h"

#include "app/Uquibglo.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "reports/MrizkaDat.h"

TFQuib6::TFQuib6() : TFormular(QStringLiteral("TFQuib6"))
{
    Pracovni = lhp::NewTable(QStringLiteral("TABULKA6.DB"), kQuibPracovni);
    // Runs on every opening of the table and captures the form, which owns the table.
    Pracovni->AfterOpen = [this](lhp::Dataset&) { PracovniAfterOpen(); };
    Qcelkem = lhp::NewQuery(kQuibPracovni);
    Qcelkem->SetSQL(QStringLiteral("select \n"
                                   "  sum(porostni) porostni, \n"
                                   "  sum(bezlesi) bezlesi, \n"
                                   "  sum(jine_poz) jine_poz, \n"
                                   "  sum(porostni_v) porostni_v, \n"
                                   "  sum(bezlesi_v) bezlesi_v, \n"
                                   "  sum(jine_poz_v) jine_poz_v \n"
                                   "from TABULKA6"));
}

TFQuib6::~TFQuib6() = default;

void TFQuib6::PracovniAfterOpen()
{
    // The keys are lower-cased because `Text` looks names up lower-cased, so a lookup ignores
    // case.
    for (const char* pole : {"Porostni", "Bezlesi", "Jine_poz", "Porostni_v", "Bezlesi_v", "Jine_poz_v"})
        DisplayFormat.insert(QString::fromLatin1(pole).toLower(), QStringLiteral("0.00"));
}

QString TFQuib6::Text(const QString& pole) const
{
    // A closed table, an unknown field and a null value all give the empty string.
    const lhp::Field* f = Pracovni->Active() ? Pracovni->FindField(pole) : nullptr;
    if (!f || f->IsNull())
        return QString();
    const QString format = DisplayFormat.value(pole.toLower());
    // A field with no format is written by `AsString`; one with a format goes through its float
    // value.
    return format.isEmpty() ? f->AsString() : FormatZobrazeni(format, f->AsFloat());
}
