#!/usr/bin/python3
"""The site against a floor site (bench/floor.cpp built for the browser with the same Qt and
flags, behind the same page), in headless Chromium from a static server on 127.0.0.1: the bytes
the page transfers (raw, gzip, brotli), the time from navigation to the main menu painted, and
the WebAssembly memory after start and after a whole series of 96 answers, and how long that
series takes; then, as a cheap tablet on a school line sees it (TABLET), the time to the main menu
painted at the first visit, with its parts where the browser reports them (download of the
WebAssembly, compiled, program started), set in the same run against the floor and against the
previous loader (see PRIMA_DEL_CARICATORE), and at a later visit in the same browser profile, the
site kept by its service worker; and the program's sizes against those of earlier pages.

Usage: run-bench-web.py BUILD_WEB. Not a test: it prints figures, the parts of the start of the
program and of the floor side by side (from the page's performance marks: the WebAssembly fetched
and compiled, main() entered, the main menu shown, the runtime started, the first frame drawn) on
the desktop profile and on the tablet, and whether our targets are met (size at most 1.10 times
the floor's; time to the main menu painted at most 1.10 times on the desktop profile and 1.00
times on the tablet's first visit; from main() to the first frame at most 50 ms more than the
floor's, on the desktop profile; against the page whose Qt held all
of Qt Widgets, bytes and WebAssembly at most 0.70 times; the tablet's later visit at most 0.45
times its first). The previous loader's figure has no target: the target of 0.80 was set against
that loader with a Qt not yet optimised for size, which the same site no longer has."""

import gzip
import os
import statistics
import subprocess
import sys
import time

from selenium.webdriver.common.actions.action_builder import ActionBuilder

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402
import e2e_web  # noqa: E402

# Nine visits each at the least, interleaved, so that the spread shows how noisy the machine is.
RUNS = 9
# A cheap tablet on a school line: the processor four times slower, 10 Mbit/s with 40 ms of latency.
TABLET = {"cpu": 4, "rete": {"offline": False, "latency": 40,
                              "downloadThroughput": 10e6 / 8, "uploadThroughput": 10e6 / 8}}
TABLET_RUNS = 9
# How long the first visit's page stays open before the later visit: time for the service worker
# to keep the site and for the browser to keep the compiled code.
ATTESA = 10
# The page as it was when its Qt held all of Qt Widgets: the floor's bytes (brotli) and the
# program's WebAssembly, sizes that any machine building that page gets alike.
PRIMA = {"floor brotli": 3.58 * 1024 * 1024, "program wasm": 12193708}
# The loader before it compiled the WebAssembly while it downloads compiled it once it had all
# arrived, which is what the loader does today with WebAssembly sent under another type: the same
# site, so served, is that loader.
PRIMA_DEL_CARICATORE = "program, previous loader"
SENZA_STREAMING = {".wasm": "application/octet-stream"}


def dipinto(nome):
    """The page shows the program's first frame: for the program, its main menu's first button
    in its colour at its place; for the floor, Qt's menu bar at the top left."""
    if nome.startswith("program"):
        _, y = e2e_web.centro(e2e_web.COMMAND1)
        return lambda img: img.getpixel((e2e_web.COMMAND1[0] + 4, y + 24)) == (255, 128, 255)
    return lambda img: img.getpixel((3, 3)) not in ((255, 192, 255), (0, 0, 0))


def compressi(percorso):
    with open(percorso, "rb") as f:
        dati = f.read()
    brotli = subprocess.run(["brotli", "-c", "-q", "11", percorso], capture_output=True, check=True).stdout
    return len(dati), len(gzip.compress(dati, 9)), len(brotli)


def primo_frame(p, nome):
    """Seconds from navigation to the page to the program's first frame on it."""
    pronto = dipinto(nome)
    inizio = time.perf_counter()
    p.d.vai(p.url)
    while not pronto(p.schermata()):
        if time.perf_counter() - inizio > 60:
            raise SystemExit("%s: no first frame in 60 s" % nome)
    return time.perf_counter() - inizio


# The parts of a visit that the page's performance timeline holds, in milliseconds from
# navigation: the loader's marks, and those the program (and the floor alike) makes itself.
PARTI = """
const wasm = performance.getEntriesByType("resource").find(e => e.name.endsWith(".wasm"));
const segno = n => (performance.getEntriesByName(n)[0] || {}).startTime;
return {"WebAssembly fetched": wasm && wasm.responseEnd, "compiled": segno("capacita-compilato"),
        "main() entered": segno("capacita-main"), "main menu shown": segno("capacita-mostrato"),
        "runtime started": segno("capacita-avviato"), "first frame": segno("capacita-primo-frame")};
"""
ORDINE_DELLE_PARTI = ("WebAssembly fetched", "compiled", "main() entered", "main menu shown", "runtime started",
                      "first frame")


def parti_della_visita(d):
    """The parts of the visit on the page, once its first frame is marked, in seconds."""
    attendi = e2e_web.attendi
    attendi(lambda: d.esegui(PARTI).get("first frame") is not None, "the first frame's mark", 30)
    return {k: v / 1000 for k, v in d.esegui(PARTI).items() if v is not None}


def visita(sito, nome, con_serie=False):
    """One first visit, in a browser of its own: seconds to the first frame, the files asked for,
    the WebAssembly memory once started and, if asked, after a whole series; and the parts of the
    start."""
    server = browser.Server(sito)
    try:
        with browser.apri("chromium") as d:
            p = e2e_web.Pagina(d, server.url)
            secondi = primo_frame(p, nome)
            parti = parti_della_visita(d)
            memoria = p.attendi(lambda: d.esegui("return window.capacita && capacita.HEAP8.buffer.byteLength;"),
                                "the program's memory")
            serie = serie_completa(p) if con_serie else None
            richiesti = sorted(set(server.richieste))
    finally:
        server.ferma()
    return secondi, richiesti, memoria, serie, parti


def visite_tablet(sito, nome):
    """A first and a later visit as a cheap tablet on a school line makes them (TABLET), from a
    server that sends the files compressed, in one browser profile of their own: seconds to the
    first frame of each, and the parts of the first that the browser reports."""
    server = browser.Server(sito, compresso=True, tipi=SENZA_STREAMING if nome == PRIMA_DEL_CARICATORE else None)
    try:
        with browser.apri("chromium") as d:
            d.driver.execute_cdp_cmd("Network.enable", {})
            d.driver.execute_cdp_cmd("Network.emulateNetworkConditions", TABLET["rete"])
            d.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": TABLET["cpu"]})
            p = e2e_web.Pagina(d, server.url)
            prima = primo_frame(p, nome)
            parti = parti_della_visita(d)
            d.esegui("return navigator.serviceWorker.ready.then(() => true);")
            time.sleep(ATTESA)
            poi = primo_frame(p, nome)
    finally:
        server.ferma()
    return prima, poi, parti


def serie_completa(p):
    """A whole series of 96 answers with real clicks: the memory after it, and the seconds from the
    first click to "Ricomincia" on screen."""
    p.menu = p.menu_pronto()
    p.clicca(p.menu, e2e_web.COMMAND1)
    quiz = p.quiz()
    ricomincia = e2e_web.rettangolo(8430, 4410, 3315, 525)
    azioni = ActionBuilder(p.d.driver)
    for numero in range(96):
        giri = [e2e_web.RISPOSTA_10, e2e_web.VERIFICA] + ([e2e_web.OPERAZIONE] if numero < 95 else [])
        for r in giri:
            x, y = p.punto(quiz, r)
            azioni.pointer_action.move_to_location(x, y).click().pause(0.02)
    inizio = time.perf_counter()
    azioni.perform()
    p.attendi(lambda: p.conta(p.schermata(), quiz, ricomincia, e2e_web.QUIZ) < ricomincia[2] * ricomincia[3] // 2,
              "Ricomincia at the end of the series", 60)
    return p.d.esegui("return capacita.HEAP8.buffer.byteLength;"), time.perf_counter() - inizio


def main():
    build = sys.argv[1]
    siti = {"program": os.path.join(build, "site"), "floor": os.path.join(build, "bench", "floor-site")}
    for nome in siti:
        visita(siti[nome], nome)  # warm-up
    tempi = {nome: [] for nome in siti}
    parti_desktop = {nome: {} for nome in siti}
    risultati = {}
    for giro in range(RUNS):
        for nome, sito in siti.items():
            secondi, richiesti, memoria, serie, pezzi = visita(sito, nome, nome == "program" and giro == RUNS - 1)
            tempi[nome].append(secondi)
            risultati[nome] = (richiesti, memoria, serie)
            for k, v in pezzi.items():
                parti_desktop[nome].setdefault(k, []).append(v)
    # The tablet's visits, interleaved: the program, the floor and the program with the previous loader.
    siti_tablet = dict(siti, **{PRIMA_DEL_CARICATORE: siti["program"]})
    tablet = {nome: [] for nome in siti_tablet}
    poi = {nome: [] for nome in siti_tablet}
    parti = {nome: {} for nome in siti_tablet}
    for giro in range(TABLET_RUNS):
        for nome, sito in siti_tablet.items():
            prima, dopo, pezzi = visite_tablet(sito, nome)
            tablet[nome].append(prima)
            poi[nome].append(dopo)
            for k, v in pezzi.items():
                parti[nome].setdefault(k, []).append(v)

    byte = {}
    for nome, sito in siti.items():
        somma = [0, 0, 0]
        for percorso in risultati[nome][0]:
            locale = os.path.join(sito, percorso.lstrip("/") or "index.html")
            if percorso.endswith("/"):
                locale = os.path.join(sito, percorso.lstrip("/"), "index.html")
            if os.path.isfile(locale):
                somma = [a + b for a, b in zip(somma, compressi(locale))]
        byte[nome] = somma
    mediana = {nome: statistics.median(t) for nome, t in tempi.items()}
    mediana_tablet = {nome: statistics.median(t) for nome, t in tablet.items()}
    mediana_poi = {nome: statistics.median(t) for nome, t in poi.items()}
    wasm = {nome: sum(os.path.getsize(os.path.join(sito, f)) for f in os.listdir(sito) if f.endswith(".wasm"))
            for nome, sito in siti.items()}

    mib = 1024 * 1024
    print("Site against floor in headless Chromium (%s), %d first visits each, interleaved, after a warm-up:"
          % (subprocess.run(["chromium", "--version"], capture_output=True, text=True).stdout.strip(), RUNS))
    print()
    print("| what | program | floor | ratio | target |")
    print("|---|---|---|---|---|")
    fatti = True
    for i, tipo in enumerate(("raw", "gzip", "brotli")):
        rapporto = byte["program"][i] / byte["floor"][i]
        fatti &= rapporto <= 1.10
        print("| bytes transferred, %s | %.2f MiB | %.2f MiB | %.2f | ≤ 1.10 |"
              % (tipo, byte["program"][i] / mib, byte["floor"][i] / mib, rapporto))
    print("| WebAssembly to compile | %.2f MB | %.2f MB | %.2f | |"
          % (wasm["program"] / 1e6, wasm["floor"] / 1e6, wasm["program"] / wasm["floor"]))
    rapporto = mediana["program"] / mediana["floor"]
    fatti &= rapporto <= 1.10
    print("| navigation to main menu painted (median) | %.0f ms | %.0f ms | %.2f | ≤ 1.10 |"
          % (mediana["program"] * 1000, mediana["floor"] * 1000, rapporto))
    dal_main = {nome: statistics.median(b - a for a, b in zip(parti_desktop[nome]["main() entered"],
                                                                parti_desktop[nome]["first frame"]))
                for nome in siti}
    differenza = (dal_main["program"] - dal_main["floor"]) * 1000
    fatti &= differenza <= 50
    print("| main() entered to first frame (median) | %.0f ms | %.0f ms | %+.0f ms | ≤ +50 ms |"
          % (dal_main["program"] * 1000, dal_main["floor"] * 1000, differenza))
    rapporto = mediana_tablet["program"] / mediana_tablet["floor"]
    fatti &= rapporto <= 1.00
    print("| the same as a cheap tablet on a school line, gzip, first visit (median of %d) | %.0f ms | %.0f ms | %.2f | ≤ 1.00 |"
          % (TABLET_RUNS, mediana_tablet["program"] * 1000, mediana_tablet["floor"] * 1000, rapporto))
    print("| — against the previous loader, which compiled once all had arrived (median of %d) | %.0f ms | %.0f ms | %.2f | |"
          % (TABLET_RUNS, mediana_tablet["program"] * 1000, mediana_tablet[PRIMA_DEL_CARICATORE] * 1000,
             mediana_tablet["program"] / mediana_tablet[PRIMA_DEL_CARICATORE]))
    for nome in siti_tablet:
        rapporto = mediana_poi[nome] / mediana_tablet[nome]
        if nome == "program":
            fatti &= rapporto <= 0.45
        print("| the same, a later visit, the site kept (median of %d), %s | %.0f ms | | %.2f of its first | %s |"
              % (TABLET_RUNS, nome, mediana_poi[nome] * 1000, rapporto, "≤ 0.45" if nome == "program" else ""))
    print("| WebAssembly memory after start | %.1f MiB | %.1f MiB | %.2f | |"
          % (risultati["program"][1] / mib, risultati["floor"][1] / mib, risultati["program"][1] / risultati["floor"][1]))
    memoria, secondi = risultati["program"][2]
    print("| WebAssembly memory after a series of 96 answers | %.1f MiB | | | |" % (memoria / mib))
    print("| a series of 96 answers clicked for real (288 clicks, 20 ms apart) | %.2f s | | | |" % secondi)
    for profilo, parti_del_profilo, visite in (("desktop profile", parti_desktop, RUNS),
                                               ("cheap tablet, first visit", parti, TABLET_RUNS)):
        print()
        print("The parts of the start, %s: ms from navigation, median (lowest to highest) of %d visits each:"
              % (profilo, visite))
        print()
        print("| part | program | floor | program − floor |")
        print("|---|---|---|---|")
        for parte in ORDINE_DELLE_PARTI:
            valori = {nome: parti_del_profilo[nome].get(parte, []) for nome in siti}
            if not all(valori.values()):
                continue
            m = {nome: statistics.median(v) * 1000 for nome, v in valori.items()}
            celle = ["%.0f (%.0f–%.0f)" % (m[nome], min(valori[nome]) * 1000, max(valori[nome]) * 1000) for nome in siti]
            print("| %s | %s | %s | %+.0f |" % (parte, celle[0], celle[1], m["program"] - m["floor"]))
    print()
    print("Sizes against the page whose Qt held all of Qt Widgets:")
    print()
    print("| what | now | then | ratio | target |")
    print("|---|---|---|---|---|")
    confronti = [("bytes transferred, brotli: program against the floor then", byte["program"][2],
                  PRIMA["floor brotli"], 1 / mib, "MiB", 0.70),
                 ("WebAssembly to compile, program", wasm["program"], PRIMA["program wasm"], 1e-6, "MB", 0.70)]
    for cosa, ora, allora, scala, unita, obiettivo in confronti:
        rapporto = ora / allora
        fatti &= rapporto <= obiettivo
        print("| %s | %.2f %s | %.2f %s | %.2f | ≤ %.2f |" % (cosa, ora * scala, unita, allora * scala, unita,
                                                            rapporto, obiettivo))
    print()
    print("files the program's page asked for: " + " ".join(risultati["program"][0]))
    print("every target met" if fatti else "a target was missed")


if __name__ == "__main__":
    main()
