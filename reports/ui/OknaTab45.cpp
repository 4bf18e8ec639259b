#include "reports/ui/OknaTab45.h"

#include "platform/paint/PainterCanvas.h"
#include "reports/Uquib4.h"
#include "reports/Uquib4d.h"
#include "reports/Uquib5.h"
#include "reports/ui/MrizkaDatQt.h"
#include "reports/ui/OknoFormulare.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace {

// The print form's window: shows the page picture again whenever the form
// has painted it anew.
class TOknoStranky : public TOknoFormulareQt {
public:
    TOknoStranky(TFormular& f, QWidget* widget, QLabel* obraz, std::function<const lhp::PagePicture*()> stranka)
        : TOknoFormulareQt(f, widget), obraz_(obraz), stranka_(std::move(stranka))
    {
    }
    void Obnov() override
    {
        const auto* s = dynamic_cast<const lhp::ImagePagePicture*>(stranka_());
        obraz_->setPixmap(s ? QPixmap::fromImage(s->Image()) : QPixmap());
        obraz_->adjustSize();
        TOknoFormulareQt::Obnov();
    }

private:
    QLabel* obraz_;
    std::function<const lhp::PagePicture*()> stranka_;
};

std::unique_ptr<TOknoFormulare> OknoStranky(TFormular& f, const char* tisk, std::function<void()> tiskni,
                                            std::function<const lhp::PagePicture*()> stranka)
{
    auto* w = new QWidget;
    auto* svisle = new QVBoxLayout(w);
    auto* posuv = new QScrollArea(w);
    posuv->setObjectName(QStringLiteral("ScrollBox1"));
    auto* obraz = new QLabel;
    obraz->setObjectName(QStringLiteral("Image1"));
    posuv->setWidget(obraz);
    svisle->addWidget(posuv);
    auto* panel = new QHBoxLayout;
    panel->addStretch();
    auto* bTisk = new QPushButton(QStringLiteral("Tisk"), w);
    bTisk->setObjectName(QLatin1String(tisk));
    auto* navrat = new QPushButton(QString::fromUtf8("Návrat"), w);
    QObject::connect(bTisk, &QPushButton::clicked, w, [tiskni = std::move(tiskni)] { tiskni(); });
    QObject::connect(navrat, &QPushButton::clicked, w, [&f] { f.Close(); });
    panel->addWidget(bTisk);
    panel->addWidget(navrat);
    svisle->addLayout(panel);
    w->resize(1000, 700);
    auto okno = std::make_unique<TOknoStranky>(f, w, obraz, std::move(stranka));
    okno->Obnov();
    return okno;
}

QWidget* OknoMrizky(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib4D&>(formular);
    auto* w = new TMrizkaDatQt(*f.Table1, f.SloupceMrizky());
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        QRect r = w->frameGeometry();
        r.moveCenter(obrazovka->availableGeometry().center());
        w->move(r.topLeft());
    }
    return w;
}

}  // namespace

void InstalujOknaTab45()
{
    NastavVyrobceOkna(QStringLiteral("TFQuib4"), [](TFormular& formular) {
        auto& f = dynamic_cast<TFQuib4&>(formular);
        return OknoStranky(f, "Tisk", [&f] { f.TiskClick(); }, [&f] { return f.Image1.get(); });
    });
    NastavVyrobceOkna(QStringLiteral("TFQuib5"), [](TFormular& formular) {
        auto& f = dynamic_cast<TFQuib5&>(formular);
        return OknoStranky(f, "BitBtn1", [&f] { f.BitBtn1Click(); }, [&f] { return f.Image1.get(); });
    });
    for (const char* trida : {"TFQuib4D", "TFQuib5D", "TFQuib6D", "TFTVychod"})
        NastavOknoTridy(QLatin1String(trida), OknoMrizky);
}
