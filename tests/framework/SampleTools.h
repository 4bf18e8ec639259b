// Small tools for the tool, recursor and world tests: one that answers a fixed
// element, one that answers its Input's first element, and one that records
// every Input it is run on.
#pragma once

#include "framework/Tools.h"

#include <vector>

// Output := Cil.
class TPevnyVystup : public TTool {
    LHP_CLASS(TPevnyVystup, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    TElement* FCil = nullptr;
    int32_t FCislo = 0;
    QString FPopis;
    void DoIt() override;
};

// Output := the first element of the Input entity, none otherwise.
class TPrvniPrvek : public TTool {
    LHP_CLASS(TPrvniPrvek, TTool)
public:
    void DoIt() override;
};

// Records the name of every Input; Output := Input.
class TZapisovac : public TTool {
    LHP_CLASS(TZapisovac, TTool)
public:
    QStringList FVidene;
    void DoIt() override;
};

// Registers the sample tools; the test main does, at start-up.
void RegisterSampleTools();

// What one framework message carried when it was posted or sent.
struct SeenMessage {
    bool posted;
    QString className;
    int32_t code;
    TElement* sender;
    TElement* receiver;
    QString text;  // text messages
    QString processName;  // progress messages
    int32_t minProgress, maxProgress, progress;
};

// Records every framework message handed to the application queue while it
// lives; drains the queue when made and when gone, so every message is
// released.
class SeenMessages {
public:
    SeenMessages();
    ~SeenMessages();
    const std::vector<SeenMessage>& All() const { return seen_; }
    QStringList Texts() const;  // texts of the text messages
    std::vector<int32_t> Codes() const;
    void Clear() { seen_.clear(); }

private:
    std::vector<SeenMessage> seen_;
};
