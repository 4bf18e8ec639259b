// The program's exceptions: one base carrying the message shown to the user,
// and the general error kinds (conversion, invalid operation, input and
// output, ...) that the program raises and catches by name.
// Subsystems derive their own (EBadStream, EClassNotFound, ...) from Exception.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : Message(std::move(message)), utf8_(Message.toUtf8()) {}
    const char* what() const noexcept override { return utf8_.constData(); }
    QString Message;

private:
    QByteArray utf8_;
};

#define LHP_DECLARE_EXCEPTION(Name, Base)                    \
    class Name : public Base {                               \
    public:                                                  \
        using Base::Base;                                    \
    };

// Runtime error kinds (conversion, arithmetic, database, silent abort).
LHP_DECLARE_EXCEPTION(EConvertError, Exception)
LHP_DECLARE_EXCEPTION(EMathError, Exception)
LHP_DECLARE_EXCEPTION(EZeroDivide, EMathError)   // float division by zero
LHP_DECLARE_EXCEPTION(EInvalidOp, EMathError)    // 0/0, logarithm of a non-positive number
LHP_DECLARE_EXCEPTION(EOverflow, EMathError)     // float overflow
LHP_DECLARE_EXCEPTION(EDivByZero, Exception)     // integer division by zero
LHP_DECLARE_EXCEPTION(EDatabaseError, Exception)
LHP_DECLARE_EXCEPTION(EInOutError, Exception)
LHP_DECLARE_EXCEPTION(EAbort, Exception)
