/*
 * Implements the user-interaction service with Qt widgets. The source picker goes to the folder
 * dialog, and the end request also quits a running event loop. The wait window and the print
 * notice are built in code, each kept in a member that closing clears. Opening either one closes
 * its earlier window first, so at most one of each is open. Setting a line and closing do nothing
 * when no window is open.
 */
#include "app/ui/QuibUserInteraction.h"

#include "storage/ui/Sp_vyhso.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>
#include <QMetaObject>
#include <QThread>

QString QtQuibUserInteraction::PickSource(const lhp::SourcePickerRequest& request)
{
    QString vysledek;
    VyberAdresarZdroje(request.showNewFolder, request.startFolder, request.caption, vysledek,
                       request.showKnownSources ? ukazZdroje : neukazZdroje, request.showAlias, request.mask);
    return vysledek;
}

void QtQuibUserInteraction::RequestEnd()
{
    QtFormsUserInteraction::RequestEnd();
    // Inside the loop the request ends it when control gets back there; a
    // request made before the loop runs is seen by the entry instead.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

QtQuibUserInteraction::~QtQuibUserInteraction()
{
    // Windows still open at destruction are deleted directly; after a close the pointer is null
    // and the delete does nothing.
    delete hlTisk_.data();
    delete info_.data();
}

void QtQuibUserInteraction::WaitWindowOpen(const lhp::WaitWindowRequest& request)
{
    WaitWindowClose();
    auto* okno = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowStaysOnTopHint);
    okno->setObjectName(QStringLiteral("FInfo"));
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowTitle(request.caption);
    okno->setFixedSize(431, 123);
    auto* rozvrzeni = new QVBoxLayout(okno);
    // Each line is a centred label looked up later by its object name, so WaitWindowSetLine
    // depends on these names.
    const auto radek = [okno, rozvrzeni](const char* jmeno, const QString& text) {
        auto* l = new QLabel(text, okno);
        l->setObjectName(QLatin1String(jmeno));
        l->setAlignment(Qt::AlignCenter);
        rozvrzeni->addWidget(l);
        return l;
    };
    QLabel* varovani = radek("Label3", request.warning);
    QFont f = varovani->font();
    f.setBold(true);
    f.setItalic(true);
    f.setPixelSize(16);
    varovani->setFont(f);
    varovani->setStyleSheet(QStringLiteral("color: maroon"));
    // The activity, step and third lines start empty and are filled only through
    // WaitWindowSetLine.
    radek("Label1", QString());
    radek("Label2", QString());
    radek("Label4", QString());
    auto* tlacitko = new QPushButton(request.button, okno);
    tlacitko->setObjectName(QStringLiteral("BitBtn1"));
    QFont tucne = tlacitko->font();
    tucne.setBold(true);
    tlacitko->setFont(tucne);
    rozvrzeni->addWidget(tlacitko, 0, Qt::AlignHCenter);
    // Without a callback the button is shown but does nothing.
    if (request.onAbort)
        QObject::connect(tlacitko, &QPushButton::clicked, okno, request.onAbort);
    okno->show();
    info_ = okno;
}

void QtQuibUserInteraction::WaitWindowSetLine(lhp::WaitLine line, const QString& text)
{
    if (!info_)
        return;
    // Activity goes to Label1, Step to Label2 and any other line to Label4; the warning in Label3
    // is never changed here.
    const char* jmeno = line == lhp::WaitLine::Activity ? "Label1" : line == lhp::WaitLine::Step ? "Label2" : "Label4";
    if (auto* l = info_->findChild<QLabel*>(QLatin1String(jmeno)))
        l->setText(text);
}

void QtQuibUserInteraction::WaitWindowClose()
{
    // Closing deletes the window because of WA_DeleteOnClose; the pointer is cleared either way.
    if (info_)
        info_->close();
    info_.clear();
}

void QtQuibUserInteraction::ShowPrintNotice()
{
    ClosePrintNotice();
    auto* okno = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    okno->setObjectName(QStringLiteral("FHlTisk"));
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setFixedSize(277, 88);
    auto* rozvrzeni = new QVBoxLayout(okno);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QLabel(QString::fromUtf8(lhp::kPrintNoticeText), okno);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rozvrzeni->addWidget(panel);
    okno->show();
    hlTisk_ = okno;
}

void QtQuibUserInteraction::ClosePrintNotice()
{
    if (hlTisk_)
        hlTisk_->close();
    hlTisk_.clear();
}
