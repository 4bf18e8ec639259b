// The forms of the program: the logic of each table form, grid viewer and
// report window (shown or not), created on demand with the application as
// owner, found again by class name, and freed when closed.
//
// Rules the callers rely on:
// - A form lives in the registry from its creation (`VytvorFormular`) until
//   it is closed; `NajdiFormular` and `ExistujeFormular` find it by class
//   name without regard to case, the first created first. Class names are
//   compared as names, never by inheritance.
// - `Close` runs the form's close handler, takes its window away and frees
//   it. A form that is at work (a `TPraceFormulare` guard is alive on it:
//   a painter that lets pending messages run) leaves the registry at once
//   but is freed only when the last guard ends, so the running method
//   never loses its object.
// - A form has a window only when the program installed a window maker for
//   its class (`NastavVyrobceOkna`); the window is made when the form is
//   first shown. Without one (tests, hidden forms) showing only marks it
//   visible.
// - The registry answers the settings' questions about open windows once
//   `InstalujRegistrFormularu` ran (the program at start, tests): a form of
//   a class, and a report window ("TFSestCanvas", class without regard to
//   case) with a report key, compared exactly.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TFormular;

// The window of a form, as the program makes it.
class TOknoFormulare {
public:
    virtual ~TOknoFormulare() = default;
    // Shows the window (not modal) and brings it up.
    virtual void Zobraz() = 0;
    virtual void NastavTitulek(const QString& titulek) = 0;
    // The form's content changed: draw it again.
    virtual void Obnov() {}
};

using TVyrobceOkna = std::function<std::unique_ptr<TOknoFormulare>(TFormular&)>;

class TFormular {
public:
    explicit TFormular(QString trida);
    virtual ~TFormular();
    TFormular(const TFormular&) = delete;
    TFormular& operator=(const TFormular&) = delete;

    const QString& ClassName() const { return trida_; }
    // The report key of a report window; empty for other forms.
    virtual QString JmenoSestavy() const { return QString(); }

    const QString& Caption() const { return titulek_; }
    void SetCaption(const QString& titulek);
    bool Visible() const { return zobrazen_; }
    // Shows the form (not modal); an open one is brought up again.
    void Show();
    // Asks the window to draw the form again.
    void Obnov();
    // Closes and frees the form (see the rules above); closing twice is
    // closing once.
    void Close();
    bool Closed() const { return zavren_; }

    TOknoFormulare* Okno() const { return okno_.get(); }

protected:
    // Handlers of the form's own: before it is first made visible and each
    // time it is shown, and when it closes.
    virtual void FormShow() {}
    virtual void FormClose() {}

private:
    friend class TPraceFormulare;
    friend class TRegistrFormularu;
    QString trida_;
    QString titulek_;
    bool zobrazen_ = false;
    bool zavren_ = false;
    int prace_ = 0;
    std::unique_ptr<TOknoFormulare> okno_;
};

// A form at work: while a guard lives, closing the form does not free it.
class TPraceFormulare {
public:
    explicit TPraceFormulare(TFormular& formular);
    ~TPraceFormulare();
    TPraceFormulare(const TPraceFormulare&) = delete;
    TPraceFormulare& operator=(const TPraceFormulare&) = delete;

private:
    TFormular& formular_;
};

// Takes a new form into the registry (the application owns it).
TFormular& PridejFormular(std::unique_ptr<TFormular> formular);
template <class T, class... A>
T& VytvorFormular(A&&... argumenty)
{
    auto formular = std::make_unique<T>(std::forward<A>(argumenty)...);
    T& vysledek = *formular;
    PridejFormular(std::move(formular));
    return vysledek;
}

// The first open form of the class (without regard to case), or null.
TFormular* NajdiFormular(const QString& trida);
template <class T>
T* NajdiFormular(const QString& trida)
{
    return dynamic_cast<T*>(NajdiFormular(trida));
}
// The open forms, the first created first.
std::vector<TFormular*> OtevreneFormulare();
// Closes the form of the class (without regard to case) when one is open.
void ZavriFormular(const QString& trida);
// Closes every form whose class name is exactly this one, the last
// created first.
void ZavriFormulareTridy(const QString& trida);
// Closes every form (the end of the program, tests).
void ZavriVsechnyFormulare();

// The window maker of a class (exact class name); an empty one removes it.
void NastavVyrobceOkna(const QString& trida, TVyrobceOkna vyrobce);

// Lets the registry answer `ExistujeFormular` and `ExistujeSestavaCanvas`.
void InstalujRegistrFormularu();
