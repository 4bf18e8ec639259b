// The table window: rows typed into a new table are in its file once the
// window closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>

#include "framework/ui/QtUserInteraction.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "storage/ui/Startup.h"
#include "storage/ui/UTabulka.h"
#include "tests/support/TempDir.h"

namespace {

// A new empty ORGUR1 table (KOD integer, POPIS text of 20) in the folder.
std::unique_ptr<lhp::Dataset> NovaTabulka(const QString& slozka)
{
    // The field definitions are cleared before the two are added, so the table has only KOD and
    // POPIS, in that order; the tests read them back as Fields(0) and Fields(1).
    auto t = lhp::NewTable(QStringLiteral("ORGUR1.DB"), slozka);
    t->GetFieldDefs().Clear();
    t->GetFieldDefs().Add(QStringLiteral("KOD"), lhp::FieldType::Integer, 0, true);
    t->GetFieldDefs().Add(QStringLiteral("POPIS"), lhp::FieldType::String, 20, true);
    t->CreateTable();
    t->Open();
    return t;
}

// The first visible TTabulkaForm among the top-level windows, or null while none is shown yet.
TTabulkaForm* OtevrenaTabulka()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TTabulkaForm*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

void Stiskni(QWidget* w, int key, const QString& text = QString())
{
    // The key code and the text travel separately: the code is what the view reacts to (Tab, Down,
    // Return), the text is what an editor inserts.
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

// The open cell editor of the view, else the view.
QWidget* Cil(QTableView* v)
{
    // Looked up again for every key, because a key sent to the view may open an editor that the
    // following keys must reach.
    for (QLineEdit* e : v->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return v;
}

// Enter in a cell editor takes its text once the event loop runs.
void Potvrd(QTableView* v)
{
    Stiskni(Cil(v), Qt::Key_Return);
    // Without running the event loop here, the next key could reach the view before the editor's
    // text has been taken into the cell.
    QApplication::processEvents();
}

void Napis(QTableView* v, const QString& text)
{
    // Letter key codes are the upper-case code points, so the key comes from toUpper while the
    // text keeps the typed character: for 'ž' the key is 'Ž' and the text is "ž".
    for (QChar c : text)
        Stiskni(Cil(v), c.toUpper().unicode(), QString(c));
}

}  // namespace

TEST(TableWindow, TwoTypedRowsAreInTheTableAfterItCloses)
{
    lhp::test::TempDir dir;
    auto tabulka = NovaTabulka(dir.Path());
    // The window is only shown through the Qt interaction; the earlier one is kept so that it can
    // be put back after the window closes.
    auto predchozi = lhp::InstallUserInteraction(std::make_shared<QtUserInteraction>());
    lhp::StartupStorageUi();

    QString titulek, popisek;
    QSize velikost;
    // A zero timer fires only once EditTableRows has opened the window and is running its event
    // loop; a failed ASSERT here leaves only this lambda.
    QTimer::singleShot(0, [&] {
        TTabulkaForm* f = OtevrenaTabulka();
        ASSERT_NE(f, nullptr);
        titulek = f->windowTitle();
        popisek = f->Label1()->text();
        velikost = f->size();
        QTableView* v = f->DBGrid1();
        Napis(v, QStringLiteral("1"));
        // Tab moves from KOD to POPIS in the same row.
        Stiskni(Cil(v), Qt::Key_Tab);
        Napis(v, QString::fromUtf8("Jižní"));
        Potvrd(v);
        // Down goes to the view itself and starts the second row.
        Stiskni(v, Qt::Key_Down);
        Napis(v, QStringLiteral("2"));
        Stiskni(Cil(v), Qt::Key_Tab);
        Napis(v, QString::fromUtf8("Severní"));
        // Closed with the editor still open: its text is taken too.
        f->accept();
    });
    lhp::UI().EditTableRows(QString::fromUtf8("Zapiš čiselník správ( lesních závodů )."), *tabulka);
    // The window reference is cleared and the previous interaction put back, so that later tests
    // do not run against this one.
    QtUserInteraction::SetTableWindow(nullptr);
    lhp::InstallUserInteraction(predchozi);

    EXPECT_EQ(titulek, "Tabulka");
    EXPECT_EQ(popisek, QString::fromUtf8("Zapiš čiselník správ( lesních závodů )."));
    EXPECT_EQ(velikost, QSize(538, 409));
    // Closed here so that a second dataset opened on the same file reads what was written.
    tabulka->Close();

    auto znovu = lhp::NewTable(QStringLiteral("ORGUR1.DB"), dir.Path());
    znovu->Open();
    QStringList radky;
    for (znovu->First(); !znovu->Eof(); znovu->Next())
        radky << znovu->Fields(0).AsString() + QLatin1Char(';') + znovu->Fields(1).AsString();
    EXPECT_EQ(radky, (QStringList{QString::fromUtf8("1;Jižní"), QString::fromUtf8("2;Severní")}));
}

TEST(TableWindow, AValueTheColumnCannotTakeIsRefusedWithAMessage)
{
    lhp::test::TempDir dir;
    auto tabulka = NovaTabulka(dir.Path());
    lhp::ScopedRecordingUI ui;
    // The window is built directly, with messages recorded by ScopedRecordingUI and not shown.
    TTabulkaForm f(QStringLiteral("Popisek"), *tabulka);
    f.show();
    QTableView* v = f.DBGrid1();
    // "abc" goes into KOD, an integer column, so the write below must fail.
    Napis(v, QStringLiteral("abc"));
    Potvrd(v);
    EXPECT_FALSE(f.ZapisNovyRadek());
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].startsWith(QString::fromUtf8("Hodnotu nelze zapsat do tabulky: "))) << ui->Messages()[0].toStdString();
    EXPECT_EQ(tabulka->RecordCount(), 0);
    // The typed text stays for the user to mend.
    EXPECT_EQ(v->model()->index(0, 0).data().toString(), "abc");
    // The cell is set to a number directly, and the same call then writes the row.
    v->model()->setData(v->model()->index(0, 0), QStringLiteral("7"));
    EXPECT_TRUE(f.ZapisNovyRadek());
    EXPECT_EQ(tabulka->RecordCount(), 1);
}
