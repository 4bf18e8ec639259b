// The office outputs' RTF reports: each composed by the report object, its
// file name kept where the run looks for it.
#include "export/ExcelVystupy.h"

void TExcelVystupy::MelDRTF()
{
    FSestRTF.MelDRTF();
    JmenoRTF = FSestRTF.JmenoRTF();
}

void TExcelVystupy::DuvTORTF(bool vcetneNeumistene)
{
    FSestRTF.DuvTORTF(vcetneNeumistene);
    JmenoRTF = FSestRTF.JmenoRTF();
}

void TExcelVystupy::Zalesneni(TDruhZal druh)
{
    FSestRTF.Zalesneni(druh);
    JmenoRTF = FSestRTF.JmenoRTF();
}

void TExcelVystupy::ZalDrevin()
{
    FSestRTF.ZalDrevin();
    JmenoRTF = FSestRTF.JmenoRTF();
}

void TExcelVystupy::GenKl()
{
    FSestRTF.GenKl();
    JmenoRTF = FSestRTF.JmenoRTF();
}

void TExcelVystupy::vychova()
{
    FSestRTF.NazevLHC = NazevLHC;
    FSestRTF.PlatnostLHP = PlatnostLHP;
    FSestRTF.vychova();
    JmenoRTF = FSestRTF.JmenoRTF();
}

void TExcelVystupy::UlozRTF(const QString& slozka)
{
    FSestRTF.UlozRTF(slozka);
}
