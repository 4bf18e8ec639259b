// What the table painters' tests read their pages from: a recording printer
// of a portrait page 816 × 1152 at 96 ppi that turns to landscape, and
// searches of the recorded texts.
#pragma once

#include "platform/canvas/RecordingCanvas.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class Tiskarna96 : public lhp::Printer {
public:
    bool Printing() const override { return tiskne_; }
    lhp::PageOrientation Orientation() const override { return orientace_; }
    void SetOrientation(lhp::PageOrientation o) override
    {
        orientace_ = o;
        platno_.SetClip(o == lhp::PageOrientation::Portrait ? QRect(0, 0, 816, 1152) : QRect(0, 0, 1152, 816));
    }
    void SetTitle(const QString&) override {}
    void BeginDoc() override { tiskne_ = true; }
    void NewPage() override {}
    void EndDoc() override { tiskne_ = false; }
    void Abort() override { tiskne_ = false; }
    lhp::Canvas& PrinterCanvas() override { return platno_; }
    int PageNumber() const override { return 1; }
    int PageWidth() const override { return platno_.ClipRect().width(); }
    int PageHeight() const override { return platno_.ClipRect().height(); }
    lhp::RecordingCanvas platno_{96, QRect(0, 0, 816, 1152)};

private:
    bool tiskne_ = false;
    lhp::PageOrientation orientace_ = lhp::PageOrientation::Portrait;
};

struct Nalez {
    int x = 0, y = 0, uhel = 0;
    lhp::CanvasFont pismo;
};

// Every drawing of the text, in order.
inline std::vector<Nalez> Najdi(const lhp::RecordingCanvas& c, const QString& text)
{
    std::vector<Nalez> out;
    for (const lhp::DrawnItem& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.text == text)
            out.push_back({i.x, i.y, i.angle, i.font});
    return out;
}

// The texts drawn at (x, y).
inline QStringList Na(const lhp::RecordingCanvas& c, int x, int y)
{
    QStringList out;
    for (const lhp::DrawnItem& i : c.Items())
        if (i.kind == lhp::DrawnItem::Kind::Text && i.x == x && i.y == y)
            out << i.text;
    return out;
}
