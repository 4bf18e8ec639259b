// The recapitulation of the management book. Nothing is written until it is
// built.
#include "app/UTRekap.h"

void TFTRekap::ZalozDB() {}
void TFTRekap::OtevriTRekap() {}
void TFTRekap::ZalozSeznamAVychovu() {}
void TFTRekap::NastavLHC(int32_t, const QString&) {}
void TFTRekap::UvolniSeznamAVychovu() {}
void TFTRekap::ZpracujPorost(int, int) {}
void TFTRekap::ZpracujPSK(int, int, int) {}
void TFTRekap::ZpracujEtaz(int, int, int, int) {}
void TFTRekap::ZpracujDrevina(int, int, int, int, int) {}
void TFTRekap::ZpracujDrevZales(int, int, int, int, int) {}
void TFTRekap::ZpracujODD() {}
void TFTRekap::KonecDB() {}
void TFTRekap::NaplnExcel() {}
void TFTRekap::Zavri() {}

TFTRekap& FTRekap()
{
    // Lives as long as the program, as the form it stands for.
    static TFTRekap* rekap = new TFTRekap;
    return *rekap;
}
