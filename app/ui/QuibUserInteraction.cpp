#include "app/ui/QuibUserInteraction.h"

#include "storage/ui/Sp_vyhso.h"

#include <QCoreApplication>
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
