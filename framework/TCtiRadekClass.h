// A cursor over one line of text with readers for characters, words, quoted
// texts, numbers and truth values. The line is a legacy short line: the cursor
// cannot step past position 254, so longer lines cannot be read to their end
// character by character. Once a reader fails, the error flag stays set and
// the checking readers give nothing without moving.
#pragma once

#include <QString>

#include <cstdint>

#include "framework/KruvoUtils.h"

class TCtiRadekClass {
public:
    explicit TCtiRadekClass(const QString& ObsahRadku);

    QString Obsah;
    int32_t Ukazovatko = 1;
    bool ChybaCteni = false;

    void NovyString(const QString& ObsahRadku);
    void ZnovuOdZacatkuRadku();
    void StepVl();
    void StepVp();
    void JdiNa(int Pozice);
    bool KonecRadku() const;
    bool DosloKChybe() const { return ChybaCteni; }
    QChar AktualniZnak() const;
    QChar DejChar();
    void PreskocMezery();
    void PreskocMnozinu(const TZnaky& Mn);
    void JdiNaMnozinu(const TZnaky& Mn);
    void JdiZaZnak(QChar Znak);
    QString DejString(int DelkaRetezce);
    QString DejStringPos(int Odkud, int Pokud);
    QString DejStringPoZnak(QChar Zn);
    QString DejStringPoMnozinu(const TZnaky& Mn);
    QString DejStringPoApostrof();
    QString DejStringMeziApostrofy();
    QString DejParametrStr(bool& MeziApostrofy);
    int32_t DejInteger();
    int32_t DejLongInt();
    long double DejExtended();
    double DejReal();
    double DejDekodovanyReal();
    bool DejBoolean();

private:
    QString NumberRun(const TZnaky& start, bool decimal);
};

// A value as the legacy 6-byte real holds it: 39 significand bits after the
// leading one, rounded to nearest; raises EOverflow past its range.
double NaReal48(long double value);
