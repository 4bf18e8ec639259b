// A form's window on a widget: what the program's windows of the table
// forms, viewers and report windows are built on.
//
// Rules the callers rely on:
// - The widget is made without a parent; the window owns it and, when the
//   form goes, hides it and frees it once control is back in the event
//   loop (the form may close from one of the widget's own handlers).
// - The user closing the widget closes the form, which frees it.
#pragma once

#include "app/Formulare.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace lhp {
class PagePicture;
}

class TOknoFormulareQt : public TOknoFormulare {
public:
    TOknoFormulareQt(TFormular& formular, QWidget* widget);
    ~TOknoFormulareQt() override;

    void Zobraz() override;
    void NastavTitulek(const QString& titulek) override;
    void Obnov() override;

    QWidget* Widget() const { return widget_; }

private:
    class Hlidac;
    QPointer<QWidget> widget_;
    Hlidac* hlidac_;  // owned by the widget
};

// Installs for the class a maker of windows on widgets that `vytvor` makes.
void NastavOknoTridy(const QString& trida, std::function<QWidget*(TFormular&)> vytvor);

// A button of a print form's window: its component name (may be empty), its
// caption and what a click does. A "Tisk" button gets the printer tooltip.
struct TTlacitkoOkna {
    const char* jmeno;
    const char* titulek;
    std::function<void()> akce;
};

// A print form's window: its page picture ("Image1" in the scroll box
// "ScrollBox1"), shown again whenever the form has painted it anew, over the
// panel "Panel1" of the buttons in their order.
std::unique_ptr<TOknoFormulare> OknoStranky(TFormular& f, std::function<const lhp::PagePicture*()> stranka,
                                            const std::vector<TTlacitkoOkna>& tlacitka);

// Moves a top-level widget to the middle of the primary screen.
void VycentrujNaObrazovce(QWidget* w);
