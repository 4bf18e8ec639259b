// A plan tree written out as lines, for comparing a compartment before a
// write with the one loaded back: every stored published property and
// colour mark, the identities of rows left out.
#pragma once

#include "framework/E_Class.h"
#include "model/E_LesOdd.h"

#include <QStringList>

namespace lhp::test {

// The stored published properties and colour marks of the element and
// everything below it, one "Class.name=value" line each; identities left
// out (fresh rows get new IDs).
inline void Vypis(TObecnyLesniPrvek* p, const QString& cesta, QStringList& out)
{
    static const QStringList kBez = {QStringLiteral("RId"), QStringLiteral("Vazba"),
                                     QStringLiteral("Puvodni_oznaceni"), QStringLiteral("ODD_ID"),
                                     QStringLiteral("Id_TV"), QStringLiteral("Id_TO")};
    const QString jmeno = cesta + QLatin1Char('/') + p->ClassName() + QLatin1Char(' ') + p->GetName();
    const auto& vlastnosti = p->ClassType()->Properties();
    for (std::size_t i = 0; i < vlastnosti.size(); ++i) {
        const PropertyDescriptor* d = vlastnosti[i];
        if (d->Kind() == tkClass || d->Kind() == tkMethod || !d->HasReader() || !d->IsStoredOn(p)
            || kBez.contains(d->Name))
            continue;
        out << jmeno + QLatin1Char('.') + d->Name + QLatin1Char('=') + PropertyStringByInfo(p, d);
    }
    if (TVlastnostiMN* znacky = p->FVlastnostiMN)
        for (int i = 0; i < znacky->GetPocetPrvku(); ++i)
            if (auto* z = dynamic_cast<TVlastnosti*>(znacky->Get(i)))
                out << jmeno + QStringLiteral(" mark ") + z->GetName() + QLatin1Char('=')
                           + QString::number(BarvaNaKod(z->barva));
    auto deti = [&](TLesniMnozina* mn) {
        for (int i = 0; mn && i < mn->GetPocetPrvku(); ++i)
            if (auto* e = dynamic_cast<TObecnyLesniPrvek*>(mn->Get(i)))
                Vypis(e, jmeno, out);
    };
    if (auto* odd = dynamic_cast<TOddeleni*>(p))
        deti(odd->GetDilecMN());
    if (auto* dil = dynamic_cast<TDilec*>(p))
        deti(dil->GetPorostMN());
    if (auto* por = dynamic_cast<TPorost*>(p)) {
        deti(por->GetKategorie1Mn());
        deti(por->GetZvlStMn());
        deti(por->GetOrg_UrovenMn());
        deti(por->GetBezlesiMN());
        deti(por->GetJinyPozemekMN());
        deti(por->GetOstatniMN());
        deti(por->GetPorostniSkupinaMN());
    }
    if (auto* psk = dynamic_cast<TPorostniSkupina*>(p))
        deti(psk->GetEtazMN());
    if (auto* etaz = dynamic_cast<TEtaz*>(p)) {
        deti(etaz->GetDrevinaMN());
        deti(etaz->GetZalesneniMN());
    }
    if (auto* dr = dynamic_cast<TDrevina*>(p))
        deti(dr->GetPoskozeniMN());
}

inline QStringList Vypis(TOddeleni* odd)
{
    QStringList out;
    Vypis(odd, QString(), out);
    return out;
}

// The lines of one dump that the other lacks, each marked "-" or "+".
inline QString Rozdil(const QStringList& ocekavany, const QStringList& skutecny)
{
    QStringList out;
    for (const QString& r : ocekavany)
        if (!skutecny.contains(r))
            out << QStringLiteral("- ") + r;
    for (const QString& r : skutecny)
        if (!ocekavany.contains(r))
            out << QStringLiteral("+ ") + r;
    return out.join(QLatin1Char('\n'));
}

}  // namespace lhp::test
