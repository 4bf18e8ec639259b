#include "reports/ui/OknaTab1.h"

#include "platform/paint/PainterCanvas.h"
#include "reports/Uquib1.h"
#include "reports/Uquib1d.h"
#include "reports/ui/MrizkaDatQt.h"
#include "reports/ui/OknoFormulare.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The print form's window: shows the page picture again whenever the form
// has painted it anew.
class TOknoTab1 : public TOknoFormulareQt {
public:
    TOknoTab1(TFQuib1& f, QWidget* widget, QLabel* obraz) : TOknoFormulareQt(f, widget), f_(f), obraz_(obraz) {}
    void Obnov() override
    {
        const auto* stranka = dynamic_cast<const lhp::ImagePagePicture*>(f_.Image1.get());
        obraz_->setPixmap(stranka ? QPixmap::fromImage(stranka->Image()) : QPixmap());
        obraz_->adjustSize();
        TOknoFormulareQt::Obnov();
    }

private:
    TFQuib1& f_;
    QLabel* obraz_;
};

std::unique_ptr<TOknoFormulare> OknoTab1(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib1&>(formular);
    auto* w = new QWidget;
    auto* svisle = new QVBoxLayout(w);
    auto* posuv = new QScrollArea(w);
    posuv->setObjectName(QStringLiteral("ScrollBox1"));
    auto* obraz = new QLabel;
    obraz->setObjectName(QStringLiteral("Image1"));
    posuv->setWidget(obraz);
    svisle->addWidget(posuv);
    auto* panel = new QHBoxLayout;
    auto* tisk = new QPushButton(QStringLiteral("Tisk"), w);
    tisk->setObjectName(QStringLiteral("BTisk"));
    tisk->setToolTip(QString::fromUtf8("Výstup na výchozí tiskárnu"));
    auto* navrat = new QPushButton(QString::fromUtf8("Návrat"), w);
    navrat->setObjectName(QStringLiteral("BitBtn1"));
    QObject::connect(tisk, &QPushButton::clicked, w, [&f] { f.BTiskClick(); });
    QObject::connect(navrat, &QPushButton::clicked, w, [&f] { f.Close(); });
    panel->addWidget(tisk);
    panel->addWidget(navrat);
    panel->addStretch();
    svisle->addLayout(panel);
    w->resize(1000, 700);
    auto okno = std::make_unique<TOknoTab1>(f, w, obraz);
    okno->Obnov();
    return okno;
}

QWidget* OknoTab1D(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib1D&>(formular);
    auto* w = new TMrizkaDatQt(*f.Query1, TFQuib1D::Sloupce());
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        QRect r = w->frameGeometry();
        r.moveCenter(obrazovka->availableGeometry().center());
        w->move(r.topLeft());
    }
    return w;
}

}  // namespace

void InstalujOknaTab1()
{
    NastavVyrobceOkna(QStringLiteral("TFQuib1"), OknoTab1);
    NastavOknoTridy(QStringLiteral("TFQuib1D"), OknoTab1D);
}
