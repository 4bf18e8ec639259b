// The key violation of a table with a primary key: a post that repeats the
// key of another row, or a primary index that two rows of a filled table
// would share. It is a database error like any other, so callers that
// catch `EDatabaseError` see it unchanged; a caller that must treat a
// repeated key apart from other database errors catches this kind instead
// of reading the message. Nothing was changed when it is raised.
#pragma once

#include "platform/Exception.h"

#include <QStringList>

class EKeyViolation : public EDatabaseError {
public:
    // `key`: the values of the key fields that two rows would share, as
    // texts, in the order of the key.
    explicit EKeyViolation(QStringList key)
        : EDatabaseError(QStringLiteral("Porušení klíče: záznam se stejným klíčem už v tabulce je")),
          Key(std::move(key))
    {
    }
    QStringList Key;
};
