// The progress window of the computation run as the run sees it: a fixed
// caption, a gauge out of a maximum, one line with the phase text, the
// hidden notice that volumes are with bark, and the button "Zruš".
//
// Rules the callers rely on:
// - Showing the window clears the run's abort flag (`PrerusitVypocet` of the
//   settings); "Zruš" sets it and nothing else: the run reads the flag at its
//   own points and goes on to its end.
// - Closing the window empties the phase text. Closing a closed window and
//   writing to it while it is closed are harmless.
// - The program installs its window (`TFHlaska1` of the display companion);
//   without one the console implementation is in force, which writes each
//   phase text as a line to standard error, so the headless tools show the
//   run's progress without a display.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class TPrubehVypoctu {
public:
    virtual ~TPrubehVypoctu() = default;

    // Places the window's top left corner on the screen.
    virtual void Umisti(int left, int top) = 0;
    // The notice "Zásoby a těžby se počítají s kůrou !" shown or hidden.
    virtual void NastavSKurou(bool viditelne) = 0;
    virtual void NastavMaximum(int maximum) = 0;
    virtual void NastavPostup(int pozice) = 0;
    // The phase text of the window's text line.
    virtual void NastavText(const QString& text) = 0;
    virtual void Zobraz() = 0;
    virtual void Zavri() = 0;
    virtual void Prekresli() {}

    virtual bool Zobrazeno() const = 0;
    virtual int Maximum() const = 0;
    virtual int Postup() const = 0;
    virtual QString Text() const = 0;
    virtual bool SKurou() const = 0;
};

// The window without a display: keeps the state, writes every new phase
// text as a line to its output (standard error unless given).
class TKonzolovyPrubehVypoctu : public TPrubehVypoctu {
public:
    using Vystup = std::function<void(const QString& radek)>;
    explicit TKonzolovyPrubehVypoctu(Vystup vystup = Vystup());

    void Umisti(int left, int top) override;
    void NastavSKurou(bool viditelne) override { sKurou_ = viditelne; }
    void NastavMaximum(int maximum) override { maximum_ = maximum; }
    void NastavPostup(int pozice) override { postup_ = pozice; }
    void NastavText(const QString& text) override;
    void Zobraz() override;
    void Zavri() override;

    bool Zobrazeno() const override { return zobrazeno_; }
    int Maximum() const override { return maximum_; }
    int Postup() const override { return postup_; }
    QString Text() const override { return text_; }
    bool SKurou() const override { return sKurou_; }
    int Left() const { return left_; }
    int Top() const { return top_; }

private:
    Vystup vystup_;
    bool zobrazeno_ = false;
    bool sKurou_ = false;
    int maximum_ = 100;
    int postup_ = 0;
    int left_ = -1, top_ = -1;
    QString text_;
};

// The window in force (never none).
TPrubehVypoctu& PrubehVypoctu();
// Installs the program's window; returns the previous one. None restores
// the console implementation.
std::shared_ptr<TPrubehVypoctu> NastavPrubehVypoctu(std::shared_ptr<TPrubehVypoctu> prubeh);
