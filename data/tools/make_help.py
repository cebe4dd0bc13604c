#!/usr/bin/env python3
"""Writes the help texts hie.lfe (English) and hig.lfe (German), and hi.lfe, the help
text the program reads, as a copy of the English one until the setup installs the
user's language.

Format: one line per row, Windows-1252, CR LF. Columns 1 and 2 hold the topic number;
a line whose third character is 0xFC goes on in the next row of the viewer, any other
line starts a new paragraph after an empty row. Below, a paragraph is a string, and a
list of strings is one paragraph whose rows follow each other without empty rows.
"""
import pathlib

CONTINUATION = "\u00fc"  # 0xFC in Windows-1252

ENGLISH = {
    1: [
        "TORMEL 2000 - the main window",
        "TORMEL makes weather for Flight Simulator 2000. Choose the kind of weather with one of the buttons on the right:",
        ["Create Weather: random weather for a flight from a departure to a destination airport.",
         "Create World Weather: random weather for the weather stations of a world region or of a latitude and longitude box.",
         "Create Weather from Flight Plan: weather along a flight plan of the simulator.",
         "Create Changing Weather: weather that keeps changing in the running simulator while you fly.",
         "Real Weather: weather decoded from downloaded METAR and SA reports for the airports you choose."],
        "Basic Weather Settings (also in the menu Configuration) chooses time of day, season, clouds, visibility, "
        "winds, turbulence, thunderstorms, units and where the airports come from. Advanced Weather Settings "
        "sets how the changing weather behaves.",
        "After the weather has been created, exit TORMEL, start Flight Simulator 2000 and load the flight "
        "TORMEL (the flight file TORMEL.FLT in the PILOTS folder).",
        "Emergency deletes the weather file of TORMEL. Use it when Flight Simulator reported errors in WEATHER.DLL; "
        "the flight file stays as it is.",
        "Exit ends TORMEL at once. Settings that you changed but did not save are lost.",
    ],
    2: [
        "Airport information",
        "Here you choose the departure and the destination of your flight.",
        "Fill the airport list first: read the airports of the scenery files of a folder (choose drive and folder), "
        "load an airport list file of TORMEL, or list the weather stations of the simulator by identifier or by name.",
        "Click an airport in the list and make it the departure or the destination. With the airport setting "
        "\"Departure from flight file / Destination from list\" the departure is the aircraft position of the flight "
        "file, and you choose only the destination.",
        "TORMEL shows the distance and finds the weather stations at both ends. You can save the list as an airport "
        "list file and print it.",
        "OK saves the settings and creates the weather for the route: the flight file is set to the departure, the "
        "date, the time and the season, and the weather file gets records for both airports and for the route "
        "between them. When the progress window closes, the weather is ready.",
    ],
    3: [
        "Basic weather settings",
        "Every group offers one choice; a click takes effect at once. Save Settings writes your choices to the "
        "settings file, Cancel returns to the choices that were last read from it.",
        ["Time of Day: day, night, the time of your computer, random, or the time, date and season of your computer.",
         "Season: winter, spring, summer, autumn, random, or from the date of your computer.",
         "Visibility: very good, moderate, poor or random.",
         "Weather conditions: random, fine, severe, better stay at home, or a very low ceiling.",
         "Winds: strength (moderate, strong, random) and kind (steady, gusty, random).",
         "Turbulence and Thunderstorms: how much of them the weather gets.",
         "Clouds: no clouds, one or two cloud layers, or random.",
         "Units of Measure: heights shown in meters or in feet.",
         "Airports: departure and destination from the airport list, or the departure from the aircraft position "
         "of the flight file and only the destination from the list."],
        "Choosing \"System Time, Date and Season\" also sets the season to \"System\".",
    ],
    4: [
        "World weather",
        "Creates random weather for every weather station of a world region or of a box of latitude and longitude "
        "that you enter.",
        "Choose a region or enter the box and start. TORMEL looks up the stations inside it in the station list of "
        "the simulator and writes weather for each; the progress window shows the area being created. The regions "
        "of one run are collected in one weather file, so you can add several regions one after the other.",
        "When you leave this window, TORMEL ends. Then start Flight Simulator 2000 and load the flight TORMEL.",
    ],
    6: [
        "Flight file",
        "TORMEL needs a flight file named TORMEL.FLT in the PILOTS folder of Flight Simulator 2000. It sets the "
        "aircraft position, date, time and season of this flight for the weather it creates.",
        "Choose the folder of Flight Simulator 2000 and a flight file that you saved in the simulator (*.flt). "
        "OK copies it to PILOTS\\TORMEL.FLT and stores the simulator folder and the path of the weather file in "
        "the settings. Cancel returns to the main window without a change.",
    ],
    7: [
        "Real weather report file",
        "Choose the file with the downloaded weather reports (*.rwx, *.htm or *.txt) that holds METAR or SA "
        "reports of the airports you want to fly from and to.",
        "OK reads the reports; then choose the airports in the real weather window.",
    ],
    8: [
        "Real weather",
        "Here the reports of the chosen report file are listed. Choose the airports whose reports are to become "
        "the weather: TORMEL decodes the report of each (clouds, wind, visibility, temperature, pressure, rain, "
        "snow and thunderstorms) and writes it into the weather file; what a report does not say is made up as "
        "random weather.",
        "You can search an airport by its identifier or by its name, and print the list of reports.",
        "Real weather needs a departure and a destination airport: the airport setting must not be "
        "\"Departure from flight file\".",
    ],
    11: [
        "Advanced weather settings",
        "These settings steer the changing weather (Create Changing Weather) and the height of the haze.",
        ["Weather Changes: normal or significant changes; Barometer Change lets the pressure change step by step "
         "instead of jumping to its new value.",
         "Weather Change Intervals: new weather every 4 to 45 minutes, or at random intervals.",
         "Minimum Visibility: the changing weather never gets a lower visibility than this; \"random\" sets no "
         "minimum.",
         "Visibility tops: the haze reaches up to the bottom of the lower or of the upper cloud layer."],
        "The choice of normal or significant changes is kept until you exit TORMEL; Save Settings stores all other "
        "values in the settings file. To change the main weather settings, use Basic Weather Settings in the main "
        "window.",
    ],
    12: [
        "Changing weather",
        "Start Flight Simulator 2000 with the flight TORMEL first; the IPC server module must be in the MODULES "
        "folder of the simulator (the TORMEL setup puts it there).",
        "Start begins the weather at the position of the aircraft and then keeps changing it while you fly: every "
        "few seconds the clouds, temperatures, pressure, wind and visibility move a step towards new target "
        "weather, and at the intervals of the advanced settings TORMEL makes new target weather for the place "
        "where the aircraft is.",
        "Stop ends the changes. Exit restores your airport setting, saves the settings and ends TORMEL.",
    ],
}

GERMAN = {
    1: [
        "TORMEL 2000 - das Hauptfenster",
        "TORMEL erzeugt Wetter f\u00fcr den Flight Simulator 2000. W\u00e4hlen Sie die Art des Wetters mit einer der "
        "Schaltfl\u00e4chen rechts:",
        ["Create Weather: Zufallswetter f\u00fcr einen Flug von einem Start- zu einem Zielflughafen.",
         "Create World Weather: Zufallswetter f\u00fcr die Wetterstationen einer Weltregion oder eines Bereichs aus "
         "Breite und L\u00e4nge.",
         "Create Weather from Flight Plan: Wetter entlang eines Flugplans des Simulators.",
         "Create Changing Weather: Wetter, das sich im laufenden Simulator w\u00e4hrend des Fluges \u00e4ndert.",
         "Real Weather: Wetter aus geladenen METAR- und SA-Meldungen f\u00fcr die Flugh\u00e4fen Ihrer Wahl."],
        "Basic Weather Settings (auch im Men\u00fc Configuration) w\u00e4hlt Tageszeit, Jahreszeit, Wolken, Sicht, "
        "Wind, Turbulenz, Gewitter, Ma\u00dfeinheiten und die Herkunft der Flugh\u00e4fen. Advanced Weather Settings "
        "stellt ein, wie sich das wechselnde Wetter verh\u00e4lt.",
        "Ist das Wetter erzeugt, beenden Sie TORMEL, starten den Flight Simulator 2000 und laden den Flug TORMEL "
        "(die Flugdatei TORMEL.FLT im Ordner PILOTS).",
        "Emergency l\u00f6scht die Wetterdatei von TORMEL. Verwenden Sie es, wenn der Flight Simulator Fehler in "
        "WEATHER.DLL gemeldet hat; die Flugdatei bleibt, wie sie ist.",
        "Exit beendet TORMEL sofort. Ge\u00e4nderte, aber nicht gespeicherte Einstellungen gehen verloren.",
    ],
    2: [
        "Flughafeninformation",
        "Hier w\u00e4hlen Sie den Start- und den Zielflughafen Ihres Fluges.",
        "F\u00fcllen Sie zuerst die Flughafenliste: Lesen Sie die Flugh\u00e4fen aus den Szenerie-Dateien eines "
        "Ordners (Laufwerk und Ordner w\u00e4hlen), laden Sie eine Flughafenliste von TORMEL, oder listen Sie die "
        "Wetterstationen des Simulators nach Kennung oder Namen auf.",
        "Klicken Sie einen Flughafen an und machen Sie ihn zum Start oder zum Ziel. Mit der Einstellung "
        "\"Departure from flight file / Destination from list\" ist der Start die Position des Flugzeugs in der "
        "Flugdatei, und Sie w\u00e4hlen nur das Ziel.",
        "TORMEL zeigt die Entfernung und findet die Wetterstationen an beiden Enden. Die Liste k\u00f6nnen Sie als "
        "Flughafenliste speichern und drucken.",
        "OK speichert die Einstellungen und erzeugt das Wetter f\u00fcr die Strecke: Die Flugdatei erh\u00e4lt Start, "
        "Datum, Uhrzeit und Jahreszeit, die Wetterdatei Eintr\u00e4ge f\u00fcr beide Flugh\u00e4fen und die Strecke "
        "dazwischen. Schlie\u00dft sich das Fortschrittsfenster, ist das Wetter fertig.",
    ],
    3: [
        "Grundeinstellungen des Wetters",
        "Jede Gruppe bietet eine Wahl; ein Klick wirkt sofort. Save Settings schreibt Ihre Wahl in die "
        "Einstellungsdatei, Cancel kehrt zu den zuletzt daraus gelesenen Werten zur\u00fcck.",
        ["Time of Day: Tag, Nacht, die Uhrzeit Ihres Computers, zuf\u00e4llig, oder Uhrzeit, Datum und Jahreszeit "
         "Ihres Computers.",
         "Season: Winter, Fr\u00fchling, Sommer, Herbst, zuf\u00e4llig, oder nach dem Datum Ihres Computers.",
         "Visibility: sehr gute, m\u00e4\u00dfige, schlechte oder zuf\u00e4llige Sicht.",
         "Weather conditions: zuf\u00e4llig, sch\u00f6n, schwer, besser zu Hause bleiben, oder sehr tiefe Wolken.",
         "Winds: St\u00e4rke (m\u00e4\u00dfig, stark, zuf\u00e4llig) und Art (gleichm\u00e4\u00dfig, b\u00f6ig, zuf\u00e4llig).",
         "Turbulence und Thunderstorms: wie viel davon das Wetter bekommt.",
         "Clouds: keine Wolken, eine oder zwei Wolkenschichten, oder zuf\u00e4llig.",
         "Units of Measure: H\u00f6hen in Metern oder in Fu\u00df.",
         "Airports: Start und Ziel aus der Flughafenliste, oder der Start aus der Flugzeugposition der Flugdatei "
         "und nur das Ziel aus der Liste."],
        "Die Wahl \"System Time, Date and Season\" setzt auch die Jahreszeit auf \"System\".",
    ],
    4: [
        "Weltwetter",
        "Erzeugt Zufallswetter f\u00fcr jede Wetterstation einer Weltregion oder eines Bereichs aus Breite und "
        "L\u00e4nge, den Sie eingeben.",
        "W\u00e4hlen Sie eine Region oder geben Sie den Bereich ein und starten Sie. TORMEL sucht die Stationen darin "
        "in der Stationsliste des Simulators und schreibt f\u00fcr jede Wetter; das Fortschrittsfenster zeigt das "
        "Gebiet, das gerade entsteht. Die Regionen eines Laufs sammeln sich in einer Wetterdatei, Sie k\u00f6nnen "
        "also mehrere Regionen nacheinander hinzuf\u00fcgen.",
        "Verlassen Sie dieses Fenster, endet TORMEL. Starten Sie dann den Flight Simulator 2000 und laden Sie den "
        "Flug TORMEL.",
    ],
    6: [
        "Flugdatei",
        "TORMEL braucht eine Flugdatei namens TORMEL.FLT im Ordner PILOTS des Flight Simulator 2000. Darin setzt es "
        "Flugzeugposition, Datum, Uhrzeit und Jahreszeit passend zum erzeugten Wetter.",
        "W\u00e4hlen Sie den Ordner des Flight Simulator 2000 und eine im Simulator gespeicherte Flugdatei (*.flt). "
        "OK kopiert sie nach PILOTS\\TORMEL.FLT und speichert den Simulatorordner und den Pfad der Wetterdatei in "
        "den Einstellungen. Cancel kehrt ohne \u00c4nderung zum Hauptfenster zur\u00fcck.",
    ],
    7: [
        "Datei mit Wettermeldungen",
        "W\u00e4hlen Sie die Datei mit den geladenen Wettermeldungen (*.rwx, *.htm oder *.txt), die METAR- oder "
        "SA-Meldungen der Flugh\u00e4fen enth\u00e4lt, von denen und zu denen Sie fliegen wollen.",
        "OK liest die Meldungen; w\u00e4hlen Sie dann die Flugh\u00e4fen im Fenster Real Weather.",
    ],
    8: [
        "Echtes Wetter",
        "Hier stehen die Meldungen der gew\u00e4hlten Datei. W\u00e4hlen Sie die Flugh\u00e4fen, deren Meldungen zum "
        "Wetter werden sollen: TORMEL entschl\u00fcsselt jede Meldung (Wolken, Wind, Sicht, Temperatur, Luftdruck, "
        "Regen, Schnee und Gewitter) und schreibt sie in die Wetterdatei; was eine Meldung nicht sagt, wird als "
        "Zufallswetter erg\u00e4nzt.",
        "Sie k\u00f6nnen einen Flughafen nach Kennung oder Namen suchen und die Liste der Meldungen drucken.",
        "Echtes Wetter braucht einen Start- und einen Zielflughafen: Die Einstellung der Flugh\u00e4fen darf nicht "
        "\"Departure from flight file\" sein.",
    ],
    11: [
        "Erweiterte Wettereinstellungen",
        "Diese Einstellungen steuern das wechselnde Wetter (Create Changing Weather) und die H\u00f6he des Dunstes.",
        ["Weather Changes: normale oder deutliche \u00c4nderungen; Barometer Change l\u00e4sst den Luftdruck "
         "schrittweise wechseln, statt auf den neuen Wert zu springen.",
         "Weather Change Intervals: neues Wetter alle 4 bis 45 Minuten oder in zuf\u00e4lligen Abst\u00e4nden.",
         "Minimum Visibility: Das wechselnde Wetter bekommt nie eine geringere Sicht; \"random\" setzt keine "
         "Untergrenze.",
         "Visibility tops: Der Dunst reicht bis an die Unterseite der unteren oder der oberen Wolkenschicht."],
        "Die Wahl normaler oder deutlicher \u00c4nderungen gilt, bis Sie TORMEL beenden; Save Settings speichert "
        "alle anderen Werte in der Einstellungsdatei. Die Grundeinstellungen des Wetters \u00e4ndern Sie mit Basic "
        "Weather Settings im Hauptfenster.",
    ],
    12: [
        "Wechselndes Wetter",
        "Starten Sie zuerst den Flight Simulator 2000 mit dem Flug TORMEL; das IPC-Servermodul muss im Ordner "
        "MODULES des Simulators liegen (das Setup von TORMEL legt es dorthin).",
        "Start beginnt das Wetter an der Position des Flugzeugs und \u00e4ndert es dann w\u00e4hrend des Fluges: Alle "
        "paar Sekunden r\u00fccken Wolken, Temperaturen, Luftdruck, Wind und Sicht einen Schritt auf neues Zielwetter "
        "zu, und in den Abst\u00e4nden der erweiterten Einstellungen erzeugt TORMEL neues Zielwetter f\u00fcr den Ort "
        "des Flugzeugs.",
        "Stop beendet die \u00c4nderungen. Exit stellt Ihre Einstellung der Flugh\u00e4fen wieder her, speichert die "
        "Einstellungen und beendet TORMEL.",
    ],
}

TOPICS = (1, 2, 3, 4, 6, 7, 8, 11, 12)


def lines_of(topics):
    lines = []
    for topic in TOPICS:
        for paragraph in topics[topic]:
            rows = paragraph if isinstance(paragraph, list) else [paragraph]
            for i, row in enumerate(rows):
                # An ordinary row must not start with the continuation mark itself.
                assert not (i == 0 and row.startswith(CONTINUATION)), row
                lines.append(f"{topic:02d}" + (CONTINUATION if i else "") + row)
    return lines


def write(path, lines):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("cp1252"))


def main():
    data = pathlib.Path(__file__).resolve().parent.parent
    assert set(ENGLISH) == set(GERMAN) == set(TOPICS)
    english = lines_of(ENGLISH)
    write(data / "hie.lfe", english)
    write(data / "hig.lfe", lines_of(GERMAN))
    write(data / "hi.lfe", english)
    print(f"wrote {data / 'hie.lfe'}, {data / 'hig.lfe'} and {data / 'hi.lfe'}")


if __name__ == "__main__":
    main()
