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
