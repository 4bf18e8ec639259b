// Small forest element classes for the tests: a row with properties of the
// kinds the searches and sorts read, a set of such rows with the prefix
// "ODD", a management unit that reports the name "TLHC", a row that carries
// a designation and a row that fails to be written.
#pragma once

#include "forest_base/ELesObec.h"

class TRadekTest : public TObecnyLesniPrvek {
    LHP_CLASS(TRadekTest, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t KOD = 0;
    QString TEXT;
    double CISLO = 0;
    QString PSK;
    QString PSK_XML;
    bool smazane = false;  // what GetMaSmazany answers
    bool GetMaSmazany() override { return smazane; }
    // A strict row: a code that is no number is refused with an exception.
    void SetPropertyStringByName(const QString& AName, const QString& aValue) override;
};

class TRadekTestMN : public TLesniMnozina {
    LHP_CLASS(TRadekTestMN, TLesniMnozina)
public:
    TRadekTestMN() : TLesniMnozina(TRadekTest::StaticClass(), QStringLiteral("ODD")) {}
};

class TLHC : public TObecnyLesniPrvek {
    LHP_CLASS(TLHC, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t LHC_KOD = 0;
};

class TOznacenyRadek : public TRadekTest {
    LHP_CLASS(TOznacenyRadek, TRadekTest)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString GetCeleOznaceni() { return QStringLiteral("1A2"); }
};

// A row whose stored property VADA raises while it is written, while
// `vadny` is set.
class TVadnyRadek : public TRadekTest {
    LHP_CLASS(TVadnyRadek, TRadekTest)
public:
    static inline bool vadny = false;
    static void DeclareProperties(PropertyTableBuilder& p);
    QString GetVada();
    void SetVada(const QString&) {}
};

// Registers the sample classes, as the program registers its own at
// start-up; the test main does.
void RegisterForestSampleClasses();

// A row of the set with the given key and values.
TRadekTest* PridejRadek(TLesniMnozina* set, const QString& key, int32_t kod = 0,
                        const QString& text = QString(), double cislo = 0);
