// The grades of similarity of two catalogue items as constant data: the
// first row whose conditions all hold gives the grade.
#pragma once

#include "sources/ESeznCelk.h"

#include <cstdint>

namespace lhp::seznam {

// A condition of a row: must hold, must not hold, or not looked at.
enum class Podminka : uint8_t { Ano, Ne, Jedno };

// What is compared of item X and probe P: unit code, unit name, data kind,
// data folder, unit code ID, both validity dates, and whether X's data kind
// is the enterprise Oracle source ("OraQPX").
struct RadekPodobnosti {
    Podminka kod, nazev, typ, adresar, kodId, data, oracle;
    TPodobnostPolozkyCelku stupen;
};

constexpr Podminka A = Podminka::Ano;
constexpr Podminka N = Podminka::Ne;
constexpr Podminka X = Podminka::Jedno;

inline constexpr RadekPodobnosti kPodobnost[] = {
    // kod nazev typ adresar kodId data oracle
    {A, A, N, X, X, A, X, LisiSeTypShodnyLHC_KOD_LHC_NAZ_LHP_OD_DO},
    {A, A, N, X, X, N, X, LisiSeTypShodnyLHC_KOD_LHC_NAZ},
    {A, A, A, N, X, A, X, LisiSeAdresar},
    {A, A, A, N, X, N, X, LisiSeAdresarLHP_OD_DO},
    {A, A, A, A, A, A, X, Shodna},
    {A, A, A, A, A, N, X, lisiSeLHP_OD_DO},
    {A, A, A, A, N, A, X, LisiSeLHC_KOD_ID},
    {A, A, A, A, N, N, N, ShodnyAdresarATypANeniOracle},
    {A, A, A, A, N, N, A, lisiSeLHP_OD_DO},
    {A, N, A, A, X, X, N, ShodnyAdresarATypANeniOracle},
    {A, N, N, X, X, X, X, ShodnyLHC_KOD},
    {A, N, A, X, X, A, X, ShodnyLHC_KODATypaLHP_OD_DO},
    {A, N, A, X, X, N, X, ShodnyLHC_KODATyp},
    {N, A, A, A, X, X, N, ShodnyAdresarATypANeniOracle},
    {N, A, N, X, X, X, X, ShodnyLHC_NAZ},
    {N, A, A, X, X, A, X, ShodnyLHC_NAZATypaLHP_OD_DO},
    {N, A, A, X, X, N, X, ShodnyLHC_NAZATyp},
    {N, N, A, A, X, X, N, ShodnyAdresarATypANeniOracle},
    {N, N, X, X, X, X, X, LisiSeUplne},
};

}  // namespace lhp::seznam
