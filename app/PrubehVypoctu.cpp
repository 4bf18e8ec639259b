// The console implementation of the run's progress window and the
// installed window.
#include "app/PrubehVypoctu.h"

#include "app/Uquibglo.h"

#include <cstdio>

TKonzolovyPrubehVypoctu::TKonzolovyPrubehVypoctu(Vystup vystup) : vystup_(std::move(vystup))
{
    // With no output given, each line goes to standard error in the local 8-bit encoding and is
    // flushed at once.
    if (!vystup_)
        vystup_ = [](const QString& radek) {
            std::fprintf(stderr, "%s\n", radek.toLocal8Bit().constData());
            std::fflush(stderr);
        };
}

void TKonzolovyPrubehVypoctu::Umisti(int left, int top)
{
    left_ = left;
    top_ = top;
}

void TKonzolovyPrubehVypoctu::NastavText(const QString& text)
{
    // A repeated text writes no second line; an empty text is kept but never written.
    if (text == text_)
        return;
    text_ = text;
    if (!text.isEmpty())
        vystup_(text);
}

void TKonzolovyPrubehVypoctu::Zobraz()
{
    zobrazeno_ = true;
    QuibGlo().PrerusitVypocet = false;
}

void TKonzolovyPrubehVypoctu::Zavri()
{
    zobrazeno_ = false;
    text_.clear();
}

namespace {

std::shared_ptr<TPrubehVypoctu>& Nainstalovany()
{
    static std::shared_ptr<TPrubehVypoctu> prubeh;
    return prubeh;
}

}  // namespace

TPrubehVypoctu& PrubehVypoctu()
{
    // The console window is made on first use, and again after the installed window has been
    // removed.
    if (!Nainstalovany())
        Nainstalovany() = std::make_shared<TKonzolovyPrubehVypoctu>();
    return *Nainstalovany();
}

std::shared_ptr<TPrubehVypoctu> NastavPrubehVypoctu(std::shared_ptr<TPrubehVypoctu> prubeh)
{
    // After the swap the parameter holds the previous window, which is returned; a null argument
    // empties the slot.
    std::swap(Nainstalovany(), prubeh);
    return prubeh;
}
