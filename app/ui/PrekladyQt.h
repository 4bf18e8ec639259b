// The toolkit's own Czech texts (the print, file and message dialogs and
// the standard buttons), from the Qt translations installed with the
// system ("qtbase_cs.qm" in Qt's translations folder).
#pragma once

class QCoreApplication;
class QTranslator;

// Installs the translator on the application, which owns it; null, with
// nothing installed, when the file is missing or cannot be read.
QTranslator* NactiPrekladyQt(QCoreApplication& aplikace);
