#include "reports/ui/OknoFormulare.h"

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
            TFormular* formular = std::exchange(formular_, nullptr);
            formular->Close();
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    TFormular* formular_;
};

TOknoFormulareQt::TOknoFormulareQt(TFormular& formular, QWidget* widget)
    : widget_(widget), hlidac_(new Hlidac(widget, &formular))
{
    widget->setObjectName(formular.ClassName().mid(1));
    widget->installEventFilter(hlidac_);
}

TOknoFormulareQt::~TOknoFormulareQt()
{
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
    if (!vytvor) {
        NastavVyrobceOkna(trida, {});
        return;
    }
    NastavVyrobceOkna(trida, [vytvor = std::move(vytvor)](TFormular& f) -> std::unique_ptr<TOknoFormulare> {
        return std::make_unique<TOknoFormulareQt>(f, vytvor(f));
    });
}
