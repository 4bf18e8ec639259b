// The stem volume tables: the input is split at form feeds into the species
// map, the form heights with the table list and table files (a file name
// line, then the file's lines); the folder is loaded as at start-up and every
// table is looked up inside, on and beyond its edges.
#include "fuzz/FuzzSupport.h"
#include "forest_base/UObjemULT.h"
#include "platform/Paths.h"

#include <QDir>

namespace {

// A name that makes a file of the table folder itself.
bool PlainFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_') && c != QLatin1Char('.')
            && c != QLatin1Char('-'))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QString folder = lhp::fuzz::WorkFolder() + QStringLiteral("/ObjULT");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QList<QByteArray> parts = lhp::fuzz::Bytes(data, size).split('\f');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i == 0) {
                lhp::fuzz::WriteWorkFile(QStringLiteral("ObjULT/ULT_Dreviny.txt"), parts[i]);
            } else if (i == 1) {
                lhp::fuzz::WriteWorkFile(QStringLiteral("ObjULT/HT_VV.txt"), parts[i]);
            } else {
                const qsizetype end = parts[i].indexOf('\n');
                const QString name = QString::fromUtf8(parts[i].left(end < 0 ? 0 : end)).trimmed();
                if (!PlainFileName(name))
                    continue;
                lhp::fuzz::WriteWorkFile(QStringLiteral("ObjULT/") + name, parts[i].mid(end + 1));
            }
        }
        lhp::SetProgramFolder(lhp::fuzz::WorkFolder());
        struct Release {
            ~Release()
            {
                UvolniTabulkyULT();
                DrevinyULT.clear();
            }
        } release;
        NactiTabulkyULT();

        QStringList species;
        for (const QString& entry : DrevinyULT)
            species << entry.section(QLatin1Char('='), 0, 0);
        species << QStringLiteral("SM") << QStringLiteral("JD") << QStringLiteral("BO");
        for (const auto& table : TabulkyULT) {
            const double ds[] = {table->dmin, table->dmax, (table->dmin + table->dmax) / 2, table->dmin - 1,
                                 table->dmax + table->ddif + 3, table->dmin + table->ddif / 3};
            const double hs[] = {table->dr_hmin, table->dr_hmax, (table->dr_hmin + table->dr_hmax) / 2,
                                 table->dr_hmin - 1, table->dr_hmax + 5, table->dr_hmin + table->dr_hdif / 2};
            for (double d : ds)
                for (double h : hs) {
                    int32_t stav = 0;
                    (void)ObjemZTabulkyULT(table->drevina, stav, d, h);
                    (void)InterpolaceULT(table->drevina, stav, d, h);
                    (void)HodnotaBunkyULT(*table, d, h);
                }
        }
        for (const QString& s : species)
            for (int32_t vek : {1, 40, 41, 80, 81, 120, 121, 500}) {
                int32_t stav = 0;
                (void)ObjemDleULT(s, vek, stav, 25, 12);
                (void)ObjemDleULT(s, vek, stav, 250, 45);
            }
    });
}
