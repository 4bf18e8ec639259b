#include "app/ui/QuibUserInteraction.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMetaObject>
#include <QThread>

QString QtQuibUserInteraction::PickSource(const lhp::SourcePickerRequest& request)
{
    const QString start = request.startFolder.isEmpty() ? QString() : lhp::NativePath(request.startFolder);
    const QString slozka = QFileDialog::getExistingDirectory(nullptr, request.caption, start,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    return slozka.isEmpty() ? lhp::kNicSeNevybralo : slozka;
}

void QtQuibUserInteraction::RequestEnd()
{
    QtFormsUserInteraction::RequestEnd();
    // Inside the loop the request ends it when control gets back there; a
    // request made before the loop runs is seen by the entry instead.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
