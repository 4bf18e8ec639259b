// The wait window "MS Word" of the Word export: shown while the documents
// are written and while they are joined, with the button "Přeruš" that asks
// the export to stop.
//
// Rules the callers rely on:
// - The window is a request of the user-interaction service; this object
//   keeps its texts, so a writer can read the step line it extends.
// - Every new window clears `PrerusitZapis` and empties the abort line; the
//   button sets the flag and writes "Zápis do Wordu bude ukončen !" without
//   closing the window. Nothing else sets the flag.
// - Closing (or destroying) the object closes the window; it is not reused.
#pragma once

#include <QString>

// "Přeruš" was pressed in the wait window now open (or last open).
extern bool PrerusitZapis;

class TFInfo {
public:
    TFInfo();
    ~TFInfo();
    TFInfo(const TFInfo&) = delete;
    TFInfo& operator=(const TFInfo&) = delete;

    // The activity line.
    void SetLabel1(const QString& text);
    // The step line.
    void SetLabel2(const QString& text);
    const QString& Label1() const { return label1_; }
    const QString& Label2() const { return label2_; }
    // The button "Přeruš".
    static void BitBtn1Click();
    void Close();

private:
    QString label1_, label2_;
    bool open_ = true;
};
