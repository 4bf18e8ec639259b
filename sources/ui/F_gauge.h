// The progress window: a title naming the task and one progress bar. While it
// is shown the mouse cursor is the hourglass. The caller sets the caption, the
// maximum and, if it wants a place of its own, the position; shows it
// modelessly, writes the progress as its work goes on, and closes it at the
// end. Closing it by its close box does not stop the work: it only raises
// `DoCloseQuery`.
#pragma once

#include <QWidget>

class QProgressBar;

class TF_gaugeForm : public QWidget {
    Q_OBJECT
public:
    explicit TF_gaugeForm(QWidget* parent = nullptr);
    ~TF_gaugeForm() override;

    QProgressBar* ProgressBar;

    int MaxValue() const;
    void SetMaxValue(int value);
    int Progress() const;
    // Has an effect only while the maximum is above 0.
    void SetProgress(int value);
    bool DoCloseQuery() const { return FCloseQuery; }

    // Asks `aText` with OK and Cancel; true for OK.
    static bool RealyClose(const QString& aText);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RestoreCursor();
    bool FCloseQuery = false;
    int maximum_ = 100;
    int position_ = 0;
    bool cursorSet_ = false;
};
