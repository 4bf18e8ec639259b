/*
 * Checks that Enter moves the focus on in each framework edit control. Also checks that the number
 * readers parse the text in the user's float format and report failed conversions through the
 * recording UI.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "framework/ui/Kedit.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

TEST(EditControls, EnterMovesTheFocusOnAsTab)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* edit = new TKEdit(&w);
    auto* mask = new TKMaskEdit(&w);
    auto* dbEdit = new TKDBEdit(&w);
    auto* combo = new TKComboBox(&w);
    auto* editableCombo = new TKDBComboBox(&w);
    editableCombo->setEditable(true);
    auto* last = new QLineEdit(&w);
    for (QWidget* c : std::initializer_list<QWidget*>{edit, mask, dbEdit, combo, editableCombo, last})
        layout->addWidget(c);
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();

    const std::vector<std::pair<QWidget*, QWidget*>> steps{
        {edit, mask}, {mask, dbEdit}, {dbEdit, combo}, {combo, editableCombo}, {editableCombo, last}};
    for (const auto& [from, to] : steps) {
        from->setFocus();
        QApplication::processEvents();
        // The key goes to the widget that actually holds focus, which can be a child of the
        // control.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        // An editable combo passes focus to its inner line edit, whose parent is the combo, so
        // either match counts.
        EXPECT_TRUE(now == to || (now && now->parentWidget() == to)) << from->metaObject()->className();
    }
}

TEST(EditControls, NumbersFromTheText)
{
    lhp::ScopedRecordingUI ui;
    TKEdit e;
    struct Case {
        const char* text;
        double asFloat;
        // The value is cut to four significant digits and then two decimals: 123.456 becomes
        // 123.5, shown as "123,50", and 0.125 becomes 0.13.
        double round;         // AsFloatRound(4, 2)
        const char* roundText;
        bool error;
    } cases[] = {
        {"1,5", 1.5, 1.5, "1,50", false},
        {"", 0, 0, "", false},
        {"abc", 0, 0, "", true},
        {"123,456", 123.456, 123.5, "123,50", false},  // four significant digits come first
        {"0,125", 0.125, 0.13, "0,13", false},
    };
    for (const auto& c : cases) {
        // Clearing per row keeps the message count to the current text, and "abc" leaves three
        // messages after the three reads.
        ui->Clear();
        e.setText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(e.AsFloat(), c.asFloat) << c.text;
        EXPECT_DOUBLE_EQ(e.AsFloatRound(4, 2), c.round) << c.text;
        EXPECT_EQ(e.AsStringRound(4, 2), QString::fromUtf8(c.roundText)) << c.text;
        EXPECT_EQ(ui->Messages().size(), c.error ? 3 : 0) << c.text;
        if (c.error) {
            EXPECT_EQ(ui->Messages().front(), QString::fromUtf8("Chyba převodu."));
        }
    }
}
