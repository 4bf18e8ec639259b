#include "app/ui/QuibUserInteraction.h"

#include "storage/ui/Sp_vyhso.h"

#include <QCoreApplication>
#include <QFrame>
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
    delete hlTisk_.data();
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
