// plan-dump: builds a compartment from a plan literal and prints the derived
// values of every element (areas, storey sums, totals, exchange forms) as
// text, one "name = value" line each, for golden outputs.
//
// Usage: plan-dump [--odkorneno] FILE   ("-" reads standard input)
//
// The file holds plan items as the test fixture reads them ("ODD 12; DIL a;
// POR 1; PSK 1a; ETAZ 1; DR SM"), and lines "LEVEL.FIELD = value" that set a
// field by name on the element last built at that level (levels as in the
// items: ODD, DIL, POR, PSK, ETAZ, DR, ZAL, POSK, BZL, JP, OST). Lines
// starting with "#" are comments. `--odkorneno` turns the bark switch on
// before the values are read.
#include "forest_base/Startup.h"
#include "framework/Startup.h"
#include "model/E_LesOdd.h"
#include "model/Startup.h"
#include "platform/Startup.h"
#include "tests/fixtures/PlanDump.h"
#include "tests/fixtures/PlanFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

TLesniPrvek* Posledni(lhp::fixtures::PlanFixture& plan, const QString& uroven)
{
    const QString u = uroven.toUpper();
    if (u == QLatin1String("ODD")) return plan.Oddeleni();
    if (u == QLatin1String("DIL")) return plan.Dilec();
    if (u == QLatin1String("POR")) return plan.Porost();
    if (u == QLatin1String("PSK")) return plan.Skupina();
    if (u == QLatin1String("ETAZ")) return plan.Etaz();
    if (u == QLatin1String("DR")) return plan.Drevina();
    if (u == QLatin1String("ZAL")) return plan.Zalesneni();
    if (u == QLatin1String("POSK")) return plan.Poskozeni();
    if (u == QLatin1String("BZL")) return plan.Bezlesi();
    if (u == QLatin1String("JP")) return plan.JinyPozemek();
    if (u == QLatin1String("OST")) return plan.Ostatni();
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool odkorneno = args.removeAll(QStringLiteral("--odkorneno")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: plan-dump [--odkorneno] FILE|-\n");
        return 2;
    }
    QFile soubor;
    const bool otevreno = args[0] == QLatin1String("-") ? soubor.open(stdin, QIODevice::ReadOnly | QIODevice::Text)
                                                         : (soubor.setFileName(args[0]),
                                                            soubor.open(QIODevice::ReadOnly | QIODevice::Text));
    if (!otevreno) {
        std::fprintf(stderr, "plan-dump: cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    lhp::StartupPlatform();
    lhp::StartupFramework();
    lhp::StartupForestBase();
    lhp::StartupModel();

    QTextStream out(stdout);
    try {
        lhp::fixtures::PlanFixture plan;
        const QStringList radky = QString::fromUtf8(soubor.readAll()).split(QLatin1Char('\n'));
        for (const QString& surovy : radky) {
            const QString radek = surovy.trimmed();
            if (radek.isEmpty() || radek.startsWith(QLatin1Char('#')))
                continue;
            const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
            const qsizetype tecka = radek.indexOf(QLatin1Char('.'));
            if (rovnitko > 0 && tecka > 0 && tecka < rovnitko) {
                TLesniPrvek* prvek = Posledni(plan, radek.left(tecka).trimmed());
                if (!prvek)
                    throw Exception(QStringLiteral("Žádný prvek pro ") + radek);
                prvek->SetPropertyStringByName(radek.mid(tecka + 1, rovnitko - tecka - 1).trimmed(),
                                               radek.mid(rovnitko + 1).trimmed());
            } else {
                plan.Pridej(radek);
            }
        }
        if (!plan.Oddeleni())
            throw Exception(QStringLiteral("Žádné oddělení"));
        PocitatOdkorneneZasoby = odkorneno;
        out << lhp::fixtures::VypisPlanu(plan.Oddeleni());
    } catch (const Exception& e) {
        out.flush();
        std::fprintf(stderr, "plan-dump: %s\n", qPrintable(e.Message));
        return 1;
    }
    return 0;
}
