/*
 * Registers the windows of tables 2 and 3. The print forms get a notebook of scroll areas holding
 * page pictures, with pages added as the form names them, plus "Tisk" and "Návrat" buttons; the
 * selected tab is written back into the form. The grid forms get navigator grids, and for table 2
 * one grid per page, whose page change rebinds the form.
 */
#include "reports/ui/OknaTab23.h"

#include "platform/paint/PainterCanvas.h"
#include "reports/Uquib2.h"
#include "reports/Uquib2d.h"
#include "reports/Uquib3.h"
#include "reports/Uquib3d.h"
#include "reports/ui/MrizkaDatQt.h"
#include "reports/ui/OknoFormulare.h"

#include "platform/UserAction.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace {

// A window whose notebook tells the form of the page selected: the
// notebook's signals are cut when the form goes, before the widget itself
// is freed.
class TOknoZalozek : public TOknoFormulareQt {
public:
    TOknoZalozek(TFormular& f, QWidget* w, QTabWidget* zalozky) : TOknoFormulareQt(f, w), zalozky_(zalozky) {}
    ~TOknoZalozek() override
    {
        // The QPointer is null once the notebook has been freed, so signals are cut only from a
        // notebook that still exists.
        if (zalozky_)
            QObject::disconnect(zalozky_, nullptr, nullptr, nullptr);
    }

protected:
    QPointer<QTabWidget> zalozky_;
};

// A print form's window: one page picture per notebook page, shown again
// whenever the form has painted; the active page is the form's.
class TOknoStranek : public TOknoZalozek {
public:
    using TObrazky = std::function<std::vector<const lhp::PagePicture*>()>;

    TOknoStranek(TFormular& f, QWidget* w, QTabWidget* zalozky, QStringList* nazvy, TObrazky obrazky)
        : TOknoZalozek(f, w, zalozky), nazvy_(nazvy), obrazky_(std::move(obrazky))
    {
    }

    // Runs every time the form has painted. Names past the current tab count get a new page, each
    // tab's text is refreshed, and its picture is reloaded.
    void Obnov() override
    {
        if (!zalozky_)
            return;
        const std::vector<const lhp::PagePicture*> obrazky = obrazky_();
        for (int i = 0; i < nazvy_->size(); ++i) {
            if (i >= zalozky_->count()) {
                // The page added at run time: a scroll area filling it.
                auto* posuv = new QScrollArea;
                // The fourth page is named after the selection-forest picture; the others are
                // numbered from 1.
                posuv->setObjectName(i == 3 ? QStringLiteral("ScrollBoxVyb") : QStringLiteral("ScrollBox%1").arg(i + 1));
                auto* obraz = new QLabel;
                obraz->setObjectName(QStringLiteral("Image%1").arg(i + 1));
                posuv->setWidget(obraz);
                zalozky_->addTab(posuv, nazvy_->at(i));
            }
            zalozky_->setTabText(i, nazvy_->at(i));
            auto* posuv = static_cast<QScrollArea*>(zalozky_->widget(i));
            auto* obraz = static_cast<QLabel*>(posuv->widget());
            // Only image-based pictures can be shown. A missing picture, or one of another kind,
            // clears the label.
            const auto* stranka = i < int(obrazky.size()) ? dynamic_cast<const lhp::ImagePagePicture*>(obrazky[size_t(i)])
                                                          : nullptr;
            obraz->setPixmap(stranka ? QPixmap::fromImage(stranka->Image()) : QPixmap());
            obraz->adjustSize();
        }
        TOknoFormulareQt::Obnov();
    }

private:
    QStringList* nazvy_;
    TObrazky obrazky_;
};

// The notebook and the buttons of a print form.
std::unique_ptr<TOknoFormulare> OknoStranek(TFormular& f, QStringList& nazvy, int& aktivni,
                                            const char* jmenoTisku, const std::function<void()>& tiskni,
                                            TOknoStranek::TObrazky obrazky)
{
    auto* w = new QWidget;
    auto* svisle = new QVBoxLayout(w);
    auto* zalozky = new QTabWidget(w);
    zalozky->setObjectName(QStringLiteral("TabbedNotebook1"));
    svisle->addWidget(zalozky);
    auto* panel = new QHBoxLayout;
    auto* tisk = new QPushButton(QStringLiteral("Tisk"), w);
    tisk->setObjectName(QLatin1String(jmenoTisku));
    tisk->setToolTip(QString::fromUtf8("Výstup na výchozí tiskárnu"));
    auto* navrat = new QPushButton(QString::fromUtf8("Návrat"), w);
    QObject::connect(tisk, &QPushButton::clicked, w, [tiskni] { lhp::RunUserAction(tiskni); });
    QObject::connect(navrat, &QPushButton::clicked, w, [&f] { f.Close(); });
    QObject::connect(zalozky, &QTabWidget::currentChanged, w, [&aktivni](int i) { aktivni = i; });
    panel->addWidget(tisk);
    panel->addWidget(navrat);
    panel->addStretch();
    svisle->addLayout(panel);
    w->resize(880, 900);
    auto okno = std::make_unique<TOknoStranek>(f, w, zalozky, &nazvy, std::move(obrazky));
    // The pages are created before the stored tab is selected. An index past the last page falls
    // back to the first.
    okno->Obnov();
    zalozky->setCurrentIndex(aktivni < zalozky->count() ? aktivni : 0);
    return okno;
}

std::unique_ptr<TOknoFormulare> OknoTab2(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib2&>(formular);
    // In table 2 the print button keeps the object name "BitBtn1".
    return OknoStranek(f, f.TabbedNotebook1, f.PageIndex, "BitBtn1", [&f] { f.Button4Click(); }, [&f] {
        return std::vector<const lhp::PagePicture*>{f.Image1.get(), f.Image2.get(), f.Image3.get(), f.ImageC.get()};
    });
}

std::unique_ptr<TOknoFormulare> OknoTab3(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib3&>(formular);
    return OknoStranek(f, f.TabbedNotebook1, f.PageIndex, "Tisk", [&f] { f.TiskClick(); }, [&f] {
        return std::vector<const lhp::PagePicture*>{f.Image1.get(), f.Image2.get(), f.Image3.get(), f.ImageVyb.get()};
    });
}

// The grids of table 2, one per page; the page being selected rebinds the
// form's navigator.
std::unique_ptr<TOknoFormulare> OknoTab2D(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib2D&>(formular);
    auto* zalozky = new QTabWidget;
    zalozky->setObjectName(QStringLiteral("TabbedNotebook1"));
    const char* mrizky[4] = {"DBGrid1", "DBGrid2", "DBGrid3", "DBGridC"};
    for (int i = 0; i < 4; ++i) {
        // All four grids share one column list; each one reads its own data source.
        auto* mrizka = new TMrizkaDatQt(*f.Zdroj(i).DataSet(), TFQuib2D::Sloupce());
        mrizka->setObjectName(QLatin1String(mrizky[i]));
        zalozky->addTab(mrizka, f.TabbedNotebook1.at(i));
    }
    // Each page change makes the form rebind its navigator to that page.
    QObject::connect(zalozky, &QTabWidget::currentChanged, zalozky, [&f](int i) { f.TabbedNotebook1Change(i); });
    zalozky->resize(900, 560);
    // The notebook is both the window's widget and the notebook whose signals are cut when the
    // window goes.
    return std::make_unique<TOknoZalozek>(f, zalozky, zalozky);
}

QWidget* OknoTab3D(TFormular& formular)
{
    auto& f = dynamic_cast<TFQuib3D&>(formular);
    return new TMrizkaDatQt(*f.Table1, TFQuib3D::Sloupce());
}

}  // namespace

void InstalujOknaTab2()
{
    NastavVyrobceOkna(QStringLiteral("TFQuib2"), OknoTab2);
    NastavVyrobceOkna(QStringLiteral("TFQuib2D"), OknoTab2D);
}

void InstalujOknaTab3()
{
    NastavVyrobceOkna(QStringLiteral("TFQuib3"), OknoTab3);
    // Both grid forms of table 3 use the same single-grid maker.
    NastavOknoTridy(QStringLiteral("TFQuib3D"), OknoTab3D);
    NastavOknoTridy(QStringLiteral("TFQuib3DDet"), OknoTab3D);
}
