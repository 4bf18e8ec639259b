// The bundled demo unit made into a store: its readable sources (the store
// description "lhc.json" and the stem volume tables of "ObjULT") read from a
// folder, which may be the tool's compiled-in resource (":/demo"), and
// written under a root folder as the program finds a unit on a computer:
// "program" (qmv.ini, "CISELNIK", "CiselLITE/ciselniky.s3db", "ObjULT")
// and "data" with the unit's folder "LHC" and the management-set folder
// "PHS" beside it, which holds the region's tables, "phs.ini" and the
// code-list container's object files ("HsPhs19.Kru" and its four siblings).
//
// The DB98 store has the Paradox plan tables in "data/LHC"; its SQLite twin
// holds only "plan.s3db" there (so the folder is classified as SQLite), with
// the Paradox management-set tables and "phs.s3db" in "PHS". The root is
// resolved first (its "..", "." and symbolic links on the way, also when it
// is yet to be made: "NEW/data/.." is NEW), and written only when it is new
// or empty or holds nothing but an earlier demo: its file ".lhp-demo" names
// every file and folder under "program" and "data" that the demo wrote, and
// that a run in it wrote when the run recorded them (TBehVUkazce). Those
// are removed first, and the mark replaced, all or none; a root with
// anything else in it, at any depth, or with an entry of the demo that
// cannot be removed, or a mark that cannot be replaced, is refused with an
// Exception and left as it was, and a root made for the demo that cannot be
// marked is removed again.
#pragma once

#include "tests/fixtures/store/StoreFixture.h"

namespace lhp::demo {

// The store description of the sources in the folder.
fixtures::StoreDescription NactiPopis(const QString& zdroj);

// Copies the stem volume tables of the sources into "<program>/ObjULT".
void ZapisObjULT(const QString& zdroj, const QString& program);

// Writes the demo from the sources under `koren`; the environment's `data`
// is the unit's folder to compute.
fixtures::StoreEnvironment ZapisUkazku(const QString& zdroj, const QString& koren, bool sqlite);

// The same with another description (a generated unit with the demo's code
// lists); the stem volume tables come from the sources.
fixtures::StoreEnvironment ZapisPopis(const QString& zdroj, const QString& koren,
                                      const fixtures::StoreDescription& d, bool sqlite);

// Records in the mark of the demo under `koren` everything now under its
// "program" and "data" as the demo's.
void ZaznamenejUkazku(const QString& koren);

// A run in the demo's folder (the computation and its exports): when it
// ends, however it ends, what it wrote is recorded as the demo's, so that a
// later demo replaces it. Records nothing while `koren` is empty.
struct TBehVUkazce {
    QString koren;
    TBehVUkazce() = default;
    TBehVUkazce(const TBehVUkazce&) = delete;
    TBehVUkazce& operator=(const TBehVUkazce&) = delete;
    ~TBehVUkazce();
};

}  // namespace lhp::demo
