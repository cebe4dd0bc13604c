01TORMEL 2000 - das Hauptfenster
01TORMEL erzeugt Wetter für den Flight Simulator 2000. Wählen Sie die Art des Wetters mit einer der Schaltflächen rechts:
01Create Weather: Zufallswetter für einen Flug von einem Start- zu einem Zielflughafen.
01üCreate World Weather: Zufallswetter für die Wetterstationen einer Weltregion oder eines Bereichs aus Breite und Länge.
01üCreate Weather from Flight Plan: Wetter entlang eines Flugplans des Simulators.
01üCreate Changing Weather: Wetter, das sich im laufenden Simulator während des Fluges ändert.
01üReal Weather: Wetter aus geladenen METAR- und SA-Meldungen für die Flughäfen Ihrer Wahl.
01Basic Weather Settings (auch im Menü Configuration) wählt Tageszeit, Jahreszeit, Wolken, Sicht, Wind, Turbulenz, Gewitter, Maßeinheiten und die Herkunft der Flughäfen. Advanced Weather Settings stellt ein, wie sich das wechselnde Wetter verhält.
01Ist das Wetter erzeugt, beenden Sie TORMEL, starten den Flight Simulator 2000 und laden den Flug TORMEL (die Flugdatei TORMEL.FLT im Ordner PILOTS).
01Emergency löscht die Wetterdatei von TORMEL. Verwenden Sie es, wenn der Flight Simulator Fehler in WEATHER.DLL gemeldet hat; die Flugdatei bleibt, wie sie ist.
01Exit beendet TORMEL sofort. Geänderte, aber nicht gespeicherte Einstellungen gehen verloren.
02Flughafeninformation
02Hier wählen Sie den Start- und den Zielflughafen Ihres Fluges.
02Füllen Sie zuerst die Flughafenliste: Lesen Sie die Flughäfen aus den Szenerie-Dateien eines Ordners (Laufwerk und Ordner wählen), laden Sie eine Flughafenliste von TORMEL, oder listen Sie die Wetterstationen des Simulators nach Kennung oder Namen auf.
02Klicken Sie einen Flughafen an und machen Sie ihn zum Start oder zum Ziel. Mit der Einstellung "Departure from flight file / Destination from list" ist der Start die Position des Flugzeugs in der Flugdatei, und Sie wählen nur das Ziel.
02TORMEL zeigt die Entfernung und findet die Wetterstationen an beiden Enden. Die Liste können Sie als Flughafenliste speichern und drucken.
02OK speichert die Einstellungen und erzeugt das Wetter für die Strecke: Die Flugdatei erhält Start, Datum, Uhrzeit und Jahreszeit, die Wetterdatei Einträge für beide Flughäfen und die Strecke dazwischen. Schließt sich das Fortschrittsfenster, ist das Wetter fertig.
03Grundeinstellungen des Wetters
03Jede Gruppe bietet eine Wahl; ein Klick wirkt sofort. Save Settings schreibt Ihre Wahl in die Einstellungsdatei, Cancel kehrt zu den zuletzt daraus gelesenen Werten zurück.
03Time of Day: Tag, Nacht, die Uhrzeit Ihres Computers, zufällig, oder Uhrzeit, Datum und Jahreszeit Ihres Computers.
03üSeason: Winter, Frühling, Sommer, Herbst, zufällig, oder nach dem Datum Ihres Computers.
03üVisibility: sehr gute, mäßige, schlechte oder zufällige Sicht.
03üWeather conditions: zufällig, schön, schwer, besser zu Hause bleiben, oder sehr tiefe Wolken.
03üWinds: Stärke (mäßig, stark, zufällig) und Art (gleichmäßig, böig, zufällig).
03üTurbulence und Thunderstorms: wie viel davon das Wetter bekommt.
03üClouds: keine Wolken, eine oder zwei Wolkenschichten, oder zufällig.
03üUnits of Measure: Höhen in Metern oder in Fuß.
03üAirports: Start und Ziel aus der Flughafenliste, oder der Start aus der Flugzeugposition der Flugdatei und nur das Ziel aus der Liste.
03Die Wahl "System Time, Date and Season" setzt auch die Jahreszeit auf "System".
04Weltwetter
04Erzeugt Zufallswetter für jede Wetterstation einer Weltregion oder eines Bereichs aus Breite und Länge, den Sie eingeben.
04Wählen Sie eine Region oder geben Sie den Bereich ein und starten Sie. TORMEL sucht die Stationen darin in der Stationsliste des Simulators und schreibt für jede Wetter; das Fortschrittsfenster zeigt das Gebiet, das gerade entsteht. Die Regionen eines Laufs sammeln sich in einer Wetterdatei, Sie können also mehrere Regionen nacheinander hinzufügen.
04Verlassen Sie dieses Fenster, endet TORMEL. Starten Sie dann den Flight Simulator 2000 und laden Sie den Flug TORMEL.
06Flugdatei
06TORMEL braucht eine Flugdatei namens TORMEL.FLT im Ordner PILOTS des Flight Simulator 2000. Darin setzt es Flugzeugposition, Datum, Uhrzeit und Jahreszeit passend zum erzeugten Wetter.
06Wählen Sie den Ordner des Flight Simulator 2000 und eine im Simulator gespeicherte Flugdatei (*.flt). OK kopiert sie nach PILOTS\TORMEL.FLT und speichert den Simulatorordner und den Pfad der Wetterdatei in den Einstellungen. Cancel kehrt ohne Änderung zum Hauptfenster zurück.
07Datei mit Wettermeldungen
07Wählen Sie die Datei mit den geladenen Wettermeldungen (*.rwx, *.htm oder *.txt), die METAR- oder SA-Meldungen der Flughäfen enthält, von denen und zu denen Sie fliegen wollen.
07OK liest die Meldungen; wählen Sie dann die Flughäfen im Fenster Real Weather.
08Echtes Wetter
08Hier stehen die Meldungen der gewählten Datei. Wählen Sie die Flughäfen, deren Meldungen zum Wetter werden sollen: TORMEL entschlüsselt jede Meldung (Wolken, Wind, Sicht, Temperatur, Luftdruck, Regen, Schnee und Gewitter) und schreibt sie in die Wetterdatei; was eine Meldung nicht sagt, wird als Zufallswetter ergänzt.
08Sie können einen Flughafen nach Kennung oder Namen suchen und die Liste der Meldungen drucken.
08Echtes Wetter braucht einen Start- und einen Zielflughafen: Die Einstellung der Flughäfen darf nicht "Departure from flight file" sein.
11Erweiterte Wettereinstellungen
11Diese Einstellungen steuern das wechselnde Wetter (Create Changing Weather) und die Höhe des Dunstes.
11Weather Changes: normale oder deutliche Änderungen; Barometer Change lässt den Luftdruck schrittweise wechseln, statt auf den neuen Wert zu springen.
11üWeather Change Intervals: neues Wetter alle 4 bis 45 Minuten oder in zufälligen Abständen.
11üMinimum Visibility: Das wechselnde Wetter bekommt nie eine geringere Sicht; "random" setzt keine Untergrenze.
11üVisibility tops: Der Dunst reicht bis an die Unterseite der unteren oder der oberen Wolkenschicht.
11Die Wahl normaler oder deutlicher Änderungen gilt, bis Sie TORMEL beenden; Save Settings speichert alle anderen Werte in der Einstellungsdatei. Die Grundeinstellungen des Wetters ändern Sie mit Basic Weather Settings im Hauptfenster.
12Wechselndes Wetter
12Starten Sie zuerst den Flight Simulator 2000 mit dem Flug TORMEL; das IPC-Servermodul muss im Ordner MODULES des Simulators liegen (das Setup von TORMEL legt es dorthin).
12Start beginnt das Wetter an der Position des Flugzeugs und ändert es dann während des Fluges: Alle paar Sekunden rücken Wolken, Temperaturen, Luftdruck, Wind und Sicht einen Schritt auf neues Zielwetter zu, und in den Abständen der erweiterten Einstellungen erzeugt TORMEL neues Zielwetter für den Ort des Flugzeugs.
12Stop beendet die Änderungen. Exit stellt Ihre Einstellung der Flughäfen wieder her, speichert die Einstellungen und beendet TORMEL.
