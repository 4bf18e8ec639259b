// The category captions of the output tables, in Czech and German: the
// commercial forest, the protective categories with their subtotal, the
// special-purpose categories and the total.
#pragma once

struct TNazevKategorie {
    const char* cesky;  // UTF-8
    const char* nemecky;
};

inline constexpr TNazevKategorie kNazvyKategorii[17] = {
    {"Les hospodářský", "Wirtschaftswald"},
    {"§7 odst.1 písm.a)", "§7 Abs.1 bst.a)"},
    {"§7 odst.1 písm.b)", "§7 Abs.1 bst.b)"},
    {"§7 odst.1 písm.c)", "§7 Abs.1 bst.c)"},
    {"Celkem", "Gesamt"},
    {"§8 odst.1 písm.a)", "§8 Abs.1 bst.a)"},
    {"§8 odst.1 písm.b)", "§8 Abs.1 bst.b)"},
    {"§8 odst.1 písm.c)", "§8 Abs.1 bst.c)"},
    {"§8 odst.2 písm.a)", "§8 Abs.2 bst.a)"},
    {"§8 odst.2 písm.b)", "§8 Abs.2 bst.b)"},
    {"§8 odst.2 písm.c)", "§8 Abs.2 bst.c)"},
    {"§8 odst.2 písm.d)", "§8 Abs.2 bst.d)"},
    {"§8 odst.2 písm.e)", "§8 Abs.2 bst.e)"},
    {"§8 odst.2 písm.f)", "§8 Abs.2 bst.f)"},
    {"§8 odst.2 písm.g)", "§8 Abs.2 bst.g)"},
    {"§8 odst.2 písm.h)", "§8 Abs.2 bst.h)"},
    {"Celkem", "Gesamt"},
};
