// Text devices: a device writing into a text window the user watches, and a
// device writing into a text file; plus the code-page routines of the window.
//
// Invariants:
// - Both devices draw nothing; they take only WriteText/WriteLnText and the
//   life-cycle operations (Reset, Close, Clear).
// - The memo device talks to its window only through TextWindow; the program
//   installs the factory of the real window, tests may install their own.
//   Without a factory the device has no window: Left/Top/Width/Height read -1,
//   Caption reads empty, writes do nothing.
// - Destroying the memo device detaches a window that is still open; the user
//   closing the window frees the device (the window calls ReleaseDevice).
// - The text-file device writes Windows-1250 with CR LF line ends; characters
//   outside that code page become "?". A file that cannot be created or
//   written raises EInOutError. Reset reopens the file for writing from the
//   start (emptying it); before any FileName it does nothing.
#pragma once

#include "graphics/E_device.h"

#include <QByteArray>
#include <QFile>

#include <functional>
#include <memory>

class TMemoFormDevice;

// What the memo device needs of its window.
class TextWindow {
public:
    virtual ~TextWindow() = default;
    virtual void WriteText(const QString& aText) = 0;
    virtual void WriteLnText(const QString& aText) = 0;
    virtual void StartWriting() = 0;
    virtual void EndOfWriting() = 0;
    virtual void ClearText() = 0;
    virtual void ShowWindow(bool aVisible) = 0;
    virtual QString WindowCaption() = 0;
    virtual void SetWindowCaption(const QString& aCaption) = 0;
    virtual uint32_t TextColor() = 0;
    virtual void SetTextColor(uint32_t aColor) = 0;
    virtual QRect Geometry() = 0;
    virtual void SetGeometry(const QRect& aRect) = 0;
    virtual bool Closed() = 0;
    // The device goes away: the window stays open for the user, detached.
    virtual void DetachDevice() = 0;
};

using TextWindowFactory = std::function<TextWindow*(TMemoFormDevice*)>;
// Installs the maker of the memo device's windows; returns the previous one.
TextWindowFactory SetTextWindowFactory(TextWindowFactory aFactory);

class TMemoFormDevice : public TDevice {
    LHP_CLASS(TMemoFormDevice, TDevice)
public:
    TMemoFormDevice();
    static void DeclareProperties(PropertyTableBuilder& p);

    TextWindow* FForm = nullptr;
    TextWindow* GetForm() { return FForm; }

    void Clear() override;
    void Reset() override;
    void Close() override;
    void Adjust() override {}
    void SetupPage(TElement*) override {}
    void WriteText(const QString& aText) override;
    void WriteLnText(const QString& aText) override;
    void SetVisible(bool aVisible) override;
    void SetCaption(const QString& aCaption) override;
    uint32_t GetTextColor() override;
    void SetTextColor(uint32_t aColor) override;
    void Destroy() override;

    int32_t GetLeft();
    int32_t GetTop();
    int32_t GetWidth();
    int32_t GetHeight();
    QString GetCaption();
    void SetLeft(int32_t v);
    void SetTop(int32_t v);
    void SetWidth(int32_t v);
    void SetHeight(int32_t v);

    // The user's abort: sets BreakWork on the renderers owning the device.
    // True when a renderer was reached (the window then notes the abort).
    bool AbortWriting();
    // The window was closed by the user: it lets go of the device and frees it.
    void ReleaseDevice();
};

class TTextFileDevice : public TDevice {
    LHP_CLASS(TTextFileDevice, TDevice)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString GetFileName();
    void SetFileName(const QString& aName);
    void SetDoReset(bool aValue);
    void SetTx(const QString& aText) { WriteText(aText); }
    void SetLnTx(const QString& aText) { WriteLnText(aText); }

    void WriteText(const QString& aText) override;
    void WriteLnText(const QString& aText) override;
    void Close() override;
    void Reset() override;
    void Clear() override {}
    void Adjust() override {}
    void SetupPage(TElement*) override {}
    void SetVisible(bool) override {}
    void Destroy() override;

private:
    void Write(const QByteArray& bytes);
    QString FName;
    std::unique_ptr<QFile> FFile;
};

// Code-page routines on 8-bit texts.
// 2: no byte above 128; 3: undecided; 1250, 852 or 1 (Kamenický).
int ZjistiKodovani(const QByteArray& aText);
bool JeVse852(const QByteArray& aText);
QByteArray Preved852Na1250(const QByteArray& aText);
// The name shown for a detection result.
QString CodePageName(int aResult);

// Registers the text devices.
void RegisterTextDeviceClasses();
