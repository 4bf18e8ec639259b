/*
 * Loads Qt's Czech base translation from Qt's translations folder and installs it; if loading or
 * installing fails, the translator is deleted and null returned.
 */
#include "app/ui/PrekladyQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* NactiPrekladyQt(QCoreApplication& aplikace)
{
    auto* preklad = new QTranslator(&aplikace);
    if (!preklad->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(preklad)) {
        delete preklad;
        return nullptr;
    }
    return preklad;
}
