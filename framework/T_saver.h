// The object-file writers. `TSave` writes a tree of elements into a ".Kru"
// file: the magic "KRU0", a header of three texts, then class records (each
// class's name with the names and type kinds of all its published
// properties) and element records (class index, element index, the stored
// property values by position, the indexes of the children), children before
// their entity, closed by the end-marker element. `TSaver` writes the older
// "TPF0" form, in which each element writes itself.
//
// A save goes into a temporary file beside the target, which replaces the
// target only when the whole file has been written: a failed save leaves the
// previous file as it was.
#pragma once

#include "framework/E_Class.h"
#include "framework/Recursors.h"

#include <QHash>

#include <unordered_map>
#include <unordered_set>

class TValueWriter;

// The walk and the record logic of the object-file writer; the byte
// encoding is its descendant's.
class TKruvoSaver : public TRecursor {
    LHP_CLASS(TKruvoSaver, TRecursor)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FIndex = 0;
    QString FFileName;
    TElement* FActualElement = nullptr;
    int32_t FActualPropertyIndex = 0;
    TKruvoInstance* FInstance = nullptr;  // one of the saver's own elements
    QString FComment;
    bool FNoGandalf = false;

    QString GetFileName() { return FFileName; }
    void SetFileName(const QString& aName) { FFileName = aName; }
    bool GetNoGandalf() { return FNoGandalf; }
    void SetNoGandalf(bool aValue) { FNoGandalf = aValue; }

    void DoIt() override;
    QString NumberToPropertyName(int32_t aNumber) override;
    bool QGoInside(TElement* E) override;
    bool QAfter(TElement* E) override;
    void Process(TElement* Element) override;
    void GoInside(TElement* E) override;

    virtual void Prepare();
    virtual void ResetModelIDs();
    virtual void SaveInfo() {}
    // Whether the element's class has been introduced in this file; when not,
    // it is given the next class index.
    virtual bool CheckClass();
    virtual void SaveClass(const TClass*) {}
    virtual void NewElement() {}
    virtual void SaveProperties();
    virtual void SaveElements(bool) {}
    virtual void SaveInteger(int32_t) {}
    virtual void SaveChar(QChar) {}
    virtual void SaveFloat(long double) {}
    virtual void SaveString(const QString&) {}
    virtual void SaveElement(TElement* aValue);
    void StartGauge();
    void EndGauge();

    // Index of the class of the element being written.
    int32_t ActualClassIndex() const { return FActualClassIndex; }
    // The element's index in the file being written, -1 when it has not been
    // written as a record of its own (or was written nested and has given
    // its index back).
    int32_t IndexInFile(TElement* aElement) const;
    // List brackets, written by the encoding.
    virtual void SaveListBegin() {}
    virtual void SaveListEnd() {}

protected:
    void Destroy() override;
    void PostReport(const QString& aText);

    QHash<QString, int32_t> FClasses;  // lower-cased class name -> class index
    QString FPreviousClassName;
    int32_t FActualClassIndex = -1;
    std::unordered_map<TElement*, int32_t> FWritten;
    std::unordered_set<TElement*> FDescending;  // entities being walked
};

// The object file's byte encoding over a value writer.
class TStreamSaver : public TKruvoSaver {
    LHP_CLASS(TStreamSaver, TKruvoSaver)
public:
    TValueWriter* FWriter = nullptr;  // set while DoIt runs

    void DoIt() override;
    void SaveInfo() override;
    void SaveClass(const TClass* aClass) override;
    void NewElement() override;
    void SaveElements(bool realy) override;
    void SaveInteger(int32_t aValue) override;
    void SaveChar(QChar aValue) override;
    void SaveFloat(long double aValue) override;
    void SaveString(const QString& aValue) override;
    void SaveListBegin() override;
    void SaveListEnd() override;
};

// The writer the rest of the system creates.
class TSave : public TStreamSaver {
    LHP_CLASS(TSave, TStreamSaver)
public:
    static TSave* CreateAll(const QString& aFile);
};

// The older form's writer; its file name is its element name.
class TSaver : public TRecursor {
    LHP_CLASS(TSaver, TRecursor)
public:
    TSaver();
    static TSaver* CreateAll(const QString& aFile);

    int32_t FIndex = 0;
    TValueWriter* FWriter = nullptr;  // set while DoIt runs

    void DoIt() override;
    bool QGoInside(TElement* E) override;
    bool QAfter(TElement* E) override;
    void Process(TElement* Element) override;
    void GoInside(TElement* E) override;

private:
    std::unordered_set<TElement*> FDescending;
};

// Registers the writers' and readers' classes.
void RegisterObjectFileClasses();
