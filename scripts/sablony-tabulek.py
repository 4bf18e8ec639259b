#!/usr/bin/env python3
"""Writes the document bodies of the Word templates of tables 0 to 7
(data/templates/ftab*/document.xml). Each table is a list of rows; a row is
a list of cells, a cell a text or (text, grid columns spanned)."""
import os
from xml.sax.saxutils import escape

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "templates")


def bunka(c, sirka, velikost, tucne):
    """`sirka`: the widths of the grid columns the cell spans."""
    text, span = (c, 1) if isinstance(c, str) else c
    pr = f'<w:tcW w:w="{sum(sirka)}" w:type="dxa"/>'
    if span > 1:
        pr += f'<w:gridSpan w:val="{span}"/>'
    rpr = f'<w:rPr>{"<w:b/>" if tucne else ""}<w:sz w:val="{velikost}"/></w:rPr>'
    # An empty cell keeps an empty run, so that the text written into it
    # takes the run's size.
    run = f'<w:r>{rpr}<w:t xml:space="preserve">{escape(text)}</w:t></w:r>'
    return f'<w:tc><w:tcPr>{pr}</w:tcPr><w:p><w:pPr>{rpr}</w:pPr>{run}</w:p></w:tc>'


def tabulka(radky, sirka_celkem, velikost=16, hlavicka=0, mrizka=True, prvni=()):
    """`prvni`: widths of the first grid columns (a column of names); the
    other columns share the rest of `sirka_celkem` equally."""
    sloupcu = max(sum(1 if isinstance(c, str) else c[1] for c in r) for r in radky)
    zbytek = (sirka_celkem - sum(prvni)) // (sloupcu - len(prvni))
    sirky = list(prvni) + [zbytek] * (sloupcu - len(prvni))
    styl = '<w:tblStyle w:val="Mkatabulky"/>' if mrizka else ""
    x = f'<w:tbl><w:tblPr>{styl}<w:tblW w:w="{sum(sirky)}" w:type="dxa"/><w:tblLayout w:type="fixed"/></w:tblPr><w:tblGrid>'
    x += "".join(f'<w:gridCol w:w="{w}"/>' for w in sirky) + "</w:tblGrid>"
    for i, r in enumerate(radky):
        x += "<w:tr>"
        sloupec = 0
        for c in r:
            span = 1 if isinstance(c, str) else c[1]
            x += bunka(c, sirky[sloupec:sloupec + span], velikost, i < hlavicka)
            sloupec += span
        x += "</w:tr>"
    return x + "</w:tbl>"


def odstavec(text="", velikost=20, tucne=False):
    rpr = f'<w:rPr>{"<w:b/>" if tucne else ""}<w:sz w:val="{velikost}"/></w:rPr>'
    run = f'<w:r>{rpr}<w:t xml:space="preserve">{escape(text)}</w:t></w:r>' if text else ""
    return f"<w:p>{run}</w:p>"


def dokument(jmeno, casti, na_sirku=False):
    if na_sirku:
        sect = '<w:sectPr><w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/><w:pgMar w:top="851" w:right="851" w:bottom="851" w:left="851" w:header="0" w:footer="0" w:gutter="0"/></w:sectPr>'
    else:
        sect = '<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="851" w:right="851" w:bottom="851" w:left="851" w:header="0" w:footer="0" w:gutter="0"/></w:sectPr>'
    telo = "".join(casti)
    xml = f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document xmlns:w="{W}"><w:body>{telo}{sect}</w:body></w:document>\n'
    os.makedirs(os.path.join(ROOT, jmeno), exist_ok=True)
    with open(os.path.join(ROOT, jmeno, "document.xml"), "w", encoding="utf-8") as f:
        f.write(xml)


def hlavicka(sirka):
    """T1 of most tables: the unit's name and the plan's validity."""
    return tabulka([["Lesní celek:", "", ""]], sirka, 20, mrizka=False)


def nadpis(text, sirka, velikost=24):
    return tabulka([[text]], sirka, velikost, hlavicka=1, mrizka=False)


PORTRAIT, LANDSCAPE = 10200, 15100

# ---- table 0: the title page ----
def ftab0():
    casti = [
        tabulka([["Lesní celek:", ""]], PORTRAIT, 28, mrizka=False), odstavec(),
        tabulka([["LESNÍ HOSPODÁŘSKÝ PLÁN"]], PORTRAIT, 36, hlavicka=1, mrizka=False), odstavec(),
        tabulka([["Platnost:", ""], ["Orgán státní správy lesů:", ""], ["Přírodní lesní oblast:", ""]],
                PORTRAIT, 22, mrizka=False), odstavec(),
        tabulka([["Vlastnictví", "", "Plocha (ha)"], ["Státní", "", ""], ["Obecní", "", ""],
                 ["Právnické osoby", "", ""], ["Fyzické osoby", "", ""]], PORTRAIT, 20, hlavicka=1), odstavec(),
        tabulka([[("Souhrnné údaje lesního celku", 9)],
                 ["Lesní pozemky", "Porostní půda", "Zásoba", "Etát celkový", "Etát obnovní", "Etát výchovný",
                  "Výchova do 40 let", "Prořezávky", "Zalesnění"],
                 ["ha", "ha", "m3 b.k.", "m3 b.k.", "m3 b.k.", "m3 b.k.", "ha", "ha", "ha"],
                 [str(i) for i in range(1, 10)],
                 [""] * 9], PORTRAIT, 16, hlavicka=4),
    ]
    dokument("ftab0", casti)


# ---- table 1: basic data by forest category (landscape) ----
HODNOTY1 = ["Porostní plocha", "Zásoba", "Těžba celkem", "Těžba mýtní", "Těžba předmýtní",
            "Probírky", "Probírky do 40 let", "Prořezávky", "Zalesnění holin", "Zalesnění z těžby"]
JEDNOTKY1 = ["ha", "m3 b.k.", "m3 b.k.", "m3 b.k.", "m3 b.k.", "ha", "ha", "ha", "ha", "ha"]


def ftab1():
    radky = [
        [("Tabulka 1  Základní údaje podle kategorií lesa", 13)],
        [("Kategorie lesa", 3), ("Plocha a zásoba", 2), ("Těžby", 3), ("Výchova", 3), ("Zalesnění", 2)],
        [("", 3)] + HODNOTY1,
        [("", 3)] + JEDNOTKY1,
        [("1", 3)] + [str(i) for i in range(2, 12)],
        [("Les hospodářský", 2), "10"] + [""] * 10,
    ]
    skupiny = [("Les ochranný", ["21a", "21b", "21c"]),
               ("Les zvláštního určení", ["31a", "31b", "31c"] + [f"32{p}" for p in "abcdefgh"])]
    for nazev, kategorie in skupiny:
        for i, k in enumerate(kategorie):
            radky.append([nazev if i == 0 else "", "", k] + [""] * 10)
        radky.append(["", "celkem", ""] + [""] * 10)
    radky.append([("Celkem", 2), ""] + [""] * 10)
    radky.append([("Maximální celková výše těžeb (m3 b.k.)", 5), "", "", "", ("", 5)])
    casti = [tabulka([["Lesní celek:", ""]], LANDSCAPE, 20, mrizka=False),
             tabulka([["Platnost:", ""]], LANDSCAPE, 20, mrizka=False), odstavec(),
             tabulka(radky, LANDSCAPE, 16, hlavicka=5)]
    dokument("ftab1", casti, na_sirku=True)


# ---- table 2: by category and age class, one page per category ----
def ftab2(plocha):
    radky = []
    for blok, tridy in enumerate([range(1, 7), range(7, 13), range(13, 19)]):
        radky.append([("Věkový stupeň", 4)] + ["Celkem" if t == 18 else str(t) for t in tridy])
        for skupina in ("jehličnaté", "listnaté"):
            radky += [[skupina, "zásoba", "m3", ""] + [""] * 6,
                      ["", "těžba obnovní", "m3", ""] + [""] * 6,
                      ["", "těžba výchovná", "m3", ""] + [""] * 6,
                      ["", plocha, "ha", ""] + [""] * 6]
        radky += [[("Plocha s těžbou", 2), "ha", ""] + [""] * 6,
                  [("Zakmenění", 2), "", ""] + [""] * 6]
    radky.append([("Holina", 2), "", "ha", "", ("", 5)])
    casti = [tabulka([["Lesní celek:", "", ""]], PORTRAIT, 20, mrizka=False),
             tabulka([["Tabulka 2", "Základní údaje podle kategorií a věkových stupňů"],
                      ["Kategorie lesa:", ""]], PORTRAIT, 20, hlavicka=1, mrizka=False),
             odstavec(), tabulka(radky, PORTRAIT, 16)]
    return casti


# ---- table 3: by species ----
def ftab3(plocha):
    def stupne(prvni, posledni, celkem):
        hl = ["Dřevina", "Kód"] + [str(i) for i in range(prvni, posledni + 1)] + (["Celkem"] if celkem else [])
        n = len(hl) - 2
        return [[("", 2), (f"{plocha} podle věkových stupňů (ha)", n)], hl,
                ["Celkem", "27"] + [""] * n, ["Normální plocha", "99"] + [""] * n]
    hl = hlavicka(PORTRAIT)
    les = lambda: tabulka([["Les:", ""]], PORTRAIT, 20, mrizka=False)
    # The species names keep whole words in their column; the group code
    # beside them takes two digits.
    drevina = (1700, 650)
    casti = [hl, les(), tabulka(stupne(1, 9, False), PORTRAIT, 16, hlavicka=2, prvni=drevina), odstavec(),
             hlavicka(PORTRAIT), les(), tabulka(stupne(10, 17, True), PORTRAIT, 16, hlavicka=2, prvni=drevina),
             odstavec(),
             hlavicka(PORTRAIT), les(),
             tabulka([[("Dřevina", 2), "Bonita", ("Zásoba", 2), (plocha, 2)],
                      ["", "", "", "m3 b.k.", "%", "ha", "%"],
                      ["1", "2", "3", "4", "5", "6", "7"],
                      ["Celkem", "27", "", "", "", "", ""],
                      ["Holina", "99", "", "", "", "", ""]], PORTRAIT, 16, hlavicka=3, prvni=drevina)]
    return casti


# ---- table 4: by category and rotation ----
def ftab4(plocha):
    radky = [[("Kategorie lesa", 2), "Obmýtí", plocha, ("Zásoba", 3)],
             [("", 2), "", "", "jehličnaté", "listnaté", "celkem"],
             [("", 2), "roky", "ha", "m3 b.k.", "m3 b.k.", "m3 b.k."],
             [("1", 2), "2", "3", "4", "5", "6"],
             [""] * 7, [""] * 7, [""] * 7,
             [""] * 7, [("", 7)]]
    return [hlavicka(PORTRAIT), nadpis("Tabulka 4  Základní údaje podle kategorie lesa a obmýtí", PORTRAIT),
            tabulka(radky, PORTRAIT, 16, hlavicka=4)]


# ---- table 5: by management system, category and form ----
def ftab5(plocha):
    hl = [["Hospodářský způsob", "Kategorie lesa", "Tvar lesa", plocha, ("Zásoba", 3)],
          ["", "", "", "ha", "jehličnaté", "listnaté", "celkem"],
          ["", "", "", "", "m3 b.k.", "m3 b.k.", "m3 b.k."],
          ["1", "2", "3", "4", "5", "6", "7"]]
    radky = [[("Hospodářský způsob pasečný", 7)]] + hl
    tvary = ["vysoký", "nízký", "střední"]
    for i, kat in enumerate(["hospodářský", "ochranný", "zvl. určení"]):
        for j, tvar in enumerate(tvary):
            radky.append(["Pasečný" if i == 0 and j == 0 else "", kat if j == 0 else "", tvar] + [""] * 4)
    for j, tvar in enumerate(tvary):
        radky.append([("Pasečný celkem" if j == 0 else "", 2), tvar] + [""] * 4)
    radky.append([("Výběrný hospodářský způsob", 7)])
    radky += [[("Kategorie lesa", 3), plocha, ("Zásoba", 3)],
              [("", 3), "ha", "jehličnaté", "listnaté", "celkem"],
              [("", 3), "", "m3 b.k.", "m3 b.k.", "m3 b.k."],
              [("", 3), "4", "5", "6", "7"], [("", 7)]]
    for i, kat in enumerate(["hospodářský", "ochranný", "zvl. určení"]):
        radky.append(["Výběrný" if i == 0 else "", (kat, 2)] + [""] * 4)
    radky.append([("Výběrný celkem", 3)] + [""] * 4)
    return [hlavicka(PORTRAIT),
            nadpis("Tabulka 5  Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", PORTRAIT),
            tabulka(radky, PORTRAIT, 16, hlavicka=5)]


# ---- table 6: cadastral areas ----
def ftab6():
    radky = [[("Tabulka 6  Výčet zaujatých katastrálních území", 8)],
             [("Lesní celek", 2), ("", 2), ("Platnost", 4)],
             [("", 2), ("", 2), ("", 4)],
             [("Katastrální území", 2), ("Výměra ve vlastnictví (ha)", 3), ("Výměra celkem (ha)", 3)],
             ["název", "kód", "porostní půda", "bezlesí", "jiné pozemky", "porostní půda", "bezlesí", "jiné pozemky"],
             [str(i) for i in range(1, 9)],
             [("", 8)],
             [""] * 8, [""] * 8,
             ["Celkem", ""] + [""] * 6]
    return [tabulka(radky, PORTRAIT, 16, hlavicka=6)]


# ---- table 7: harvest indicators (landscape) ----
def ftab7(plocha):
    radky = [[("Kategorie lesa", 1), plocha, "Výchovné těžby umístěné", "Výchovné těžby v % etátu",
              "Obnovní těžby umístěné", "Obnovní těžba z procenta", "Obnovní těžba dle normální paseky",
              "Plocha mýtních porostů", "Zásoba mýtních porostů"],
             ["", "ha", "m3 b.k.", "%", "m3 b.k.", "m3 b.k.", "m3 b.k.", "ha", "m3 b.k."],
             [("Etát", 9)],
             ["Les hospodářský"] + [""] * 8,
             ["Les zvl. určení"] + [""] * 8,
             ["Les hospodářský a zvl. určení"] + [""] * 8,
             ["  rozpětí od"] + [""] * 8,
             ["  rozpětí do"] + [""] * 8,
             [("", 9)],
             ["Les ochranný"] + [""] * 8,
             ["Zóny"] + [""] * 8,
             ["Les ochranný a zóny"] + [""] * 8,
             [("", 9)],
             [("Průměrné obmýtí", 2), "", "roky", "", ("", 4)],
             [("Průměrná obnovní doba", 2), "", "roky", "", ("", 4)],
             [("", 9)],
             [("Průměrná zásoba mýtních porostů", 2), "", "m3/ha", "", ("", 4)],
             [("Normální paseka", 2), "", "ha/rok", "", ("", 4)],
             [("", 9)],
             [("", 3), "", "", "", ("", 3)],
             [("", 3), "", "", "", ("", 3)]]
    return [hlavicka(LANDSCAPE), tabulka([["Tabulka 7  Těžební ukazatelé"]], LANDSCAPE, 24, hlavicka=1, mrizka=False),
            odstavec(), tabulka(radky, LANDSCAPE, 16, hlavicka=2)]


ftab0()
ftab1()
for sk, plocha in (("", "Porostní plocha"), ("sk", "Skutečná plocha")):
    dokument("ftab2" + sk, ftab2(plocha))
    dokument("ftab3" + sk, ftab3(plocha))
    dokument("ftab4" + sk, ftab4(plocha))
    dokument("ftab5" + sk, ftab5(plocha))
    dokument("ftab7" + sk, ftab7(plocha), na_sirku=True)
dokument("ftab6", ftab6())
