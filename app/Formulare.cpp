// The registry of the program's forms and its answers to the settings'
// questions about open windows.
#include "app/Formulare.h"

#include "app/Uquibglo.h"

#include <algorithm>
#include <map>

namespace {

// Report windows are recognised by this class name, compared without regard to case in
// `ExistujeSestavaCanvas`.
const QString kSestavaCanvas = QStringLiteral("TFSestCanvas");

struct Registr {
    // Owning pointers in creation order: lookups return the first match, and `ZavriOdKonce` closes
    // from the end.
    std::vector<std::unique_ptr<TFormular>> otevrene;
    // Closed while at work: freed when the last guard ends.
    std::vector<std::unique_ptr<TFormular>> dobihajici;
    // Keyed by the exact class name; `NastavVyrobceOkna` never stores an empty maker.
    std::map<QString, TVyrobceOkna> vyrobci;
};

Registr& R()
{
    // Lives until the process ends, as the application that owns the forms.
    static Registr* r = new Registr;
    return *r;
}

// Takes the owning pointer of `f` out of the list and hands it back. The result is null when `f`
// is not there, and a discarded result frees the form at once.
std::unique_ptr<TFormular> Vyjmi(std::vector<std::unique_ptr<TFormular>>& seznam, const TFormular* f)
{
    const auto it = std::find_if(seznam.begin(), seznam.end(), [f](const auto& p) { return p.get() == f; });
    if (it == seznam.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the form.
    std::unique_ptr<TFormular> vyjmuty = std::move(*it);
    seznam.erase(it);
    return vyjmuty;
}

class TOknaFormularu : public TOknaProgramu {
public:
    bool ExistujeFormular(const QString& trida) override { return NajdiFormular(trida) != nullptr; }
    bool ExistujeSestavaCanvas(const QString& jmenoSestavy) override
    {
        for (const auto& f : R().otevrene)
            if (f->ClassName().compare(kSestavaCanvas, Qt::CaseInsensitive) == 0 && f->JmenoSestavy() == jmenoSestavy)
                return true;
        return false;
    }
};

}  // namespace

TFormular::TFormular(QString trida) : trida_(std::move(trida)) {}

TFormular::~TFormular() = default;

void TFormular::SetCaption(const QString& titulek)
{
    titulek_ = titulek;
    // Kept even without a window, so `Show` can put it on the window it makes later.
    if (okno_)
        okno_->NastavTitulek(titulek_);
}

void TFormular::Show()
{
    if (zavren_)
        return;
    if (!okno_) {
        const auto it = R().vyrobci.find(trida_);
        // A maker that returns null leaves the form without a window, and the next `Show` asks it
        // again.
        if (it != R().vyrobci.end() && it->second) {
            okno_ = it->second(*this);
            if (okno_)
                okno_->NastavTitulek(titulek_);
        }
    }
    // On the first show the handler still sees `Visible()` as false.
    FormShow();
    zobrazen_ = true;
    if (okno_)
        okno_->Zobraz();
}

void TFormular::Obnov()
{
    if (okno_)
        okno_->Obnov();
}

void TFormular::Close()
{
    if (zavren_)
        return;
    // Set before the handler, so a handler that closes this form again returns at once.
    zavren_ = true;
    FormClose();
    zobrazen_ = false;
    // Null for a form that was never added with `PridejFormular`; such a form is not freed here.
    std::unique_ptr<TFormular> vlastni = Vyjmi(R().otevrene, this);
    okno_.reset();
    if (vlastni && prace_ > 0)
        R().dobihajici.push_back(std::move(vlastni));
    // Otherwise `vlastni` frees the form here (nothing of it is used after).
}

TPraceFormulare::TPraceFormulare(TFormular& formular) : formular_(formular)
{
    ++formular_.prace_;
}

TPraceFormulare::~TPraceFormulare()
{
    // The last guard on a closed form frees it here; nothing touches `formular_` afterwards.
    if (--formular_.prace_ == 0 && formular_.zavren_)
        Vyjmi(R().dobihajici, &formular_);
}

TFormular& PridejFormular(std::unique_ptr<TFormular> formular)
{
    // The reference is taken before the move empties `formular`.
    TFormular& f = *formular;
    R().otevrene.push_back(std::move(formular));
    return f;
}

TFormular* NajdiFormular(const QString& trida)
{
    for (const auto& f : R().otevrene)
        if (f->ClassName().compare(trida, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

// Raw pointers in creation order; each stays valid only until its form is closed.
std::vector<TFormular*> OtevreneFormulare()
{
    std::vector<TFormular*> vysledek;
    for (const auto& f : R().otevrene)
        vysledek.push_back(f.get());
    return vysledek;
}

void ZavriFormular(const QString& trida)
{
    if (TFormular* f = NajdiFormular(trida))
        f->Close();
}

namespace {

// Closes, one at a time, the last open form that `plati` accepts: a close
// handler may close other forms too.
template <class P>
void ZavriOdKonce(P plati)
{
    // Scans again after every close, since a close handler may have closed or added forms; ends
    // when no open form matches.
    for (;;) {
        TFormular* posledni = nullptr;
        for (const auto& f : R().otevrene)
            if (plati(*f))
                posledni = f.get();
        if (!posledni)
            return;
        posledni->Close();
    }
}

}  // namespace

void ZavriFormulareTridy(const QString& trida)
{
    // Exact, case-sensitive comparison, unlike `ZavriFormular` and `NajdiFormular`.
    ZavriOdKonce([&trida](const TFormular& f) { return f.ClassName() == trida; });
}

void ZavriVsechnyFormulare()
{
    ZavriOdKonce([](const TFormular&) { return true; });
}

void NastavVyrobceOkna(const QString& trida, TVyrobceOkna vyrobce)
{
    if (vyrobce)
        R().vyrobci[trida] = std::move(vyrobce);
    else
        R().vyrobci.erase(trida);
}

void InstalujRegistrFormularu()
{
    NastavOknaProgramu(std::make_shared<TOknaFormularu>());
}
