/*
 * Ties a form to a parentless Qt widget. TOknoFormulareQt names the widget after the form's class
 * and forwards show, title and refresh to it while it exists. Its Hlidac turns the user's close
 * into the form's Close. OknoStranky builds the common print-form layout of a page label in a
 * scroll area over a button row, and TOknoStranky re-reads the page picture on every Obnov.
 */
#include "reports/ui/OknoFormulare.h"

#include "platform/paint/PainterCanvas.h"

#include "platform/UserAction.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QEvent>

// Closes the form when the user closes the widget.
class TOknoFormulareQt::Hlidac : public QObject {
public:
    Hlidac(QWidget* widget, TFormular* formular) : QObject(widget), formular_(formular) {}
    void Odpoj() { formular_ = nullptr; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Close && formular_) {
            // The pointer is cleared before Close is called, so a second close event, or Odpoj
            // from the window's destructor while Close runs, finds nothing to close again.
            TFormular* formular = std::exchange(formular_, nullptr);
            formular->Close();
        }
        // The base filter returns false, so the close event still reaches the widget.
        return QObject::eventFilter(objekt, udalost);
    }

private:
    TFormular* formular_;
};

TOknoFormulareQt::TOknoFormulareQt(TFormular& formular, QWidget* widget)
    : widget_(widget), hlidac_(new Hlidac(widget, &formular))
{
    // The class name without its first letter, e.g. "TFQuib4" gives "FQuib4".
    widget->setObjectName(formular.ClassName().mid(1));
    widget->installEventFilter(hlidac_);
}

TOknoFormulareQt::~TOknoFormulareQt()
{
    // widget_ is a QPointer, so a widget already deleted elsewhere is skipped; the guard is
    // disconnected first so that nothing from the widget reaches the form being torn down.
    if (widget_) {
        hlidac_->Odpoj();
        widget_->hide();
        widget_->deleteLater();
    }
}

void TOknoFormulareQt::Zobraz()
{
    if (!widget_)
        return;
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void TOknoFormulareQt::NastavTitulek(const QString& titulek)
{
    if (widget_)
        widget_->setWindowTitle(titulek);
}

void TOknoFormulareQt::Obnov()
{
    if (widget_)
        widget_->update();
}

void NastavOknoTridy(const QString& trida, std::function<QWidget*(TFormular&)> vytvor)
{
    // An empty maker is passed on as is, since wrapping it would throw std::bad_function_call when
    // a window is made.
    if (!vytvor) {
        NastavVyrobceOkna(trida, {});
        return;
    }
    NastavVyrobceOkna(trida, [vytvor = std::move(vytvor)](TFormular& f) -> std::unique_ptr<TOknoFormulare> {
        return std::make_unique<TOknoFormulareQt>(f, vytvor(f));
    });
}

namespace {

class TOknoStranky : public TOknoFormulareQt {
public:
    TOknoStranky(TFormular& f, QWidget* widget, QLabel* obraz, std::function<const lhp::PagePicture*()> stranka)
        : TOknoFormulareQt(f, widget), obraz_(obraz), stranka_(std::move(stranka))
    {
    }
    void Obnov() override
    {
        // Null, or a picture that is not an ImagePagePicture, gives an empty pixmap; adjustSize
        // fits the label to the pixmap so the scroll area scrolls over the whole page.
        const auto* s = dynamic_cast<const lhp::ImagePagePicture*>(stranka_());
        obraz_->setPixmap(s ? QPixmap::fromImage(s->Image()) : QPixmap());
        obraz_->adjustSize();
        TOknoFormulareQt::Obnov();
    }

private:
    QLabel* obraz_;
    std::function<const lhp::PagePicture*()> stranka_;
};

}  // namespace

std::unique_ptr<TOknoFormulare> OknoStranky(TFormular& f, std::function<const lhp::PagePicture*()> stranka,
                                            const std::vector<TTlacitkoOkna>& tlacitka)
{
    auto* w = new QWidget;
    auto* svisle = new QVBoxLayout(w);
    auto* posuv = new QScrollArea(w);
    posuv->setObjectName(QStringLiteral("ScrollBox1"));
    // Parentless until setWidget hands it to the scroll area.
    auto* obraz = new QLabel;
    obraz->setObjectName(QStringLiteral("Image1"));
    posuv->setWidget(obraz);
    svisle->addWidget(posuv);
    auto* panel = new QHBoxLayout;
    panel->setObjectName(QStringLiteral("Panel1"));
    for (const TTlacitkoOkna& t : tlacitka) {
        auto* b = new QPushButton(QString::fromUtf8(t.titulek), w);
        b->setObjectName(QLatin1String(t.jmeno));
        if (QLatin1String(t.titulek) == QLatin1String("Tisk"))
            b->setToolTip(QString::fromUtf8("Výstup na výchozí tiskárnu"));
        // The action is copied into the handler and run through RunUserAction.
        QObject::connect(b, &QPushButton::clicked, w, [akce = t.akce] { lhp::RunUserAction(akce); });
        panel->addWidget(b);
    }
    panel->addStretch();
    svisle->addLayout(panel);
    w->resize(1000, 700);
    auto okno = std::make_unique<TOknoStranky>(f, w, obraz, std::move(stranka));
    // Shows the form's current page at once, before the first Zobraz.
    okno->Obnov();
    return okno;
}

void VycentrujNaObrazovce(QWidget* w)
{
    // Without a primary screen the widget stays where it is.
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        QRect r = w->frameGeometry();
        r.moveCenter(obrazovka->availableGeometry().center());
        w->move(r.topLeft());
    }
}
