// Small fixtures of the device tests: a bitmap device on a white image where
// one model unit is one pixel, rings in model units, and the text messages
// the devices post.
#pragma once

#include <gtest/gtest.h>

#include "framework/Messages.h"
#include "graphics/E_device.h"
#include "graphics/G_elems.h"
#include "platform/AppMessages.h"
#include "platform/paint/PainterCanvas.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace devtest {

// A w × h image (96 pixels per inch) with a device on it: model (x, y) is the
// pixel (x, h − y).
struct ImageDevice {
    std::unique_ptr<lhp::CanvasBitmap> bitmap;
    Owned<TBitmapDevice> device;

    ImageDevice(int w, int h)
        : bitmap(lhp::ImageBitmap::Make(w, h))
        , device(new TBitmapDevice)
    {
        device->SetBitmap(bitmap.get());
        T_Page* page = device->GetPage();
        device->GetProjection()->ChangeProjection({w / 2.0, h / 2.0}, page->GetHRes(), page);
    }
    ~ImageDevice() { device->SetBitmap(nullptr); }

    const QImage& Image() const { return static_cast<lhp::ImageBitmap&>(*bitmap).Image(); }
    uint32_t Pixel(int x, int y) const { return Image().pixel(x, y) & 0xFFFFFF; }
    // Pixels that are not white.
    int Inked() const
    {
        int n = 0;
        for (int y = 0; y < Image().height(); ++y)
            for (int x = 0; x < Image().width(); ++x)
                n += Pixel(x, y) != 0xFFFFFF;
        return n;
    }
};

// A ring of model points (not closed unless the points close it).
template <class T = TRectEntity>
Owned<T> Ring(std::initializer_list<TDoubleCoord> points)
{
    Owned<T> ring(new T);
    for (const TDoubleCoord& p : points) {
        auto* c = new T2DCoordinate;
        c->SetX(p.X);
        c->SetY(p.Y);
        ring->AddAndUpdateRect(c);
    }
    return ring;
}

// The codes and texts of the text messages posted while it lives.
struct PostedTexts {
    struct Text {
        int32_t code;
        QString text;
    };
    std::vector<Text> texts;
    PostedTexts()
    {
        lhp::AppMessageQueue::Instance().SetObserver([this](const lhp::AppMessage& m, bool posted) {
            auto* t = dynamic_cast<TKruvoTextMessage*>(static_cast<TKruvoMessage*>(m.lParam));
            if (posted && t)
                texts.push_back({t->FMessage, t->FMessageText});
        });
    }
    ~PostedTexts()
    {
        lhp::AppMessageQueue::Instance().SetObserver(nullptr);
        lhp::AppMessageQueue::Instance().Drain();
    }
};

}  // namespace devtest
