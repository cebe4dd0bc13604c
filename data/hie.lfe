01TORMEL 2000 - the main window
01TORMEL makes weather for Flight Simulator 2000. Choose the kind of weather with one of the buttons on the right:
01Create Weather: random weather for a flight from a departure to a destination airport.
01üCreate World Weather: random weather for the weather stations of a world region or of a latitude and longitude box.
01üCreate Weather from Flight Plan: weather along a flight plan of the simulator.
01üCreate Changing Weather: weather that keeps changing in the running simulator while you fly.
01üReal Weather: weather decoded from downloaded METAR and SA reports for the airports you choose.
01Basic Weather Settings (also in the menu Configuration) chooses time of day, season, clouds, visibility, winds, turbulence, thunderstorms, units and where the airports come from. Advanced Weather Settings sets how the changing weather behaves.
01After the weather has been created, exit TORMEL, start Flight Simulator 2000 and load the flight TORMEL (the flight file TORMEL.FLT in the PILOTS folder).
01Emergency deletes the weather file of TORMEL. Use it when Flight Simulator reported errors in WEATHER.DLL; the flight file stays as it is.
01Exit ends TORMEL at once. Settings that you changed but did not save are lost.
02Airport information
02Here you choose the departure and the destination of your flight.
02Fill the airport list first: read the airports of the scenery files of a folder (choose drive and folder), load an airport list file of TORMEL, or list the weather stations of the simulator by identifier or by name.
02Click an airport in the list and make it the departure or the destination. With the airport setting "Departure from flight file / Destination from list" the departure is the aircraft position of the flight file, and you choose only the destination.
02TORMEL shows the distance and finds the weather stations at both ends. You can save the list as an airport list file and print it.
02OK saves the settings and creates the weather for the route: the flight file is set to the departure, the date, the time and the season, and the weather file gets records for both airports and for the route between them. When the progress window closes, the weather is ready.
03Basic weather settings
03Every group offers one choice; a click takes effect at once. Save Settings writes your choices to the settings file, Cancel returns to the choices that were last read from it.
03Time of Day: day, night, the time of your computer, random, or the time, date and season of your computer.
03üSeason: winter, spring, summer, autumn, random, or from the date of your computer.
03üVisibility: very good, moderate, poor or random.
03üWeather conditions: random, fine, severe, better stay at home, or a very low ceiling.
03üWinds: strength (moderate, strong, random) and kind (steady, gusty, random).
03üTurbulence and Thunderstorms: how much of them the weather gets.
03üClouds: no clouds, one or two cloud layers, or random.
03üUnits of Measure: heights shown in meters or in feet.
03üAirports: departure and destination from the airport list, or the departure from the aircraft position of the flight file and only the destination from the list.
03Choosing "System Time, Date and Season" also sets the season to "System".
04World weather
04Creates random weather for every weather station of a world region or of a box of latitude and longitude that you enter.
04Choose a region or enter the box and start. TORMEL looks up the stations inside it in the station list of the simulator and writes weather for each; the progress window shows the area being created. The regions of one run are collected in one weather file, so you can add several regions one after the other.
04When you leave this window, TORMEL ends. Then start Flight Simulator 2000 and load the flight TORMEL.
06Flight file
06TORMEL needs a flight file named TORMEL.FLT in the PILOTS folder of Flight Simulator 2000. It sets the aircraft position, date, time and season of this flight for the weather it creates.
06Choose the folder of Flight Simulator 2000 and a flight file that you saved in the simulator (*.flt). OK copies it to PILOTS\TORMEL.FLT and stores the simulator folder and the path of the weather file in the settings. Cancel returns to the main window without a change.
07Real weather report file
07Choose the file with the downloaded weather reports (*.rwx, *.htm or *.txt) that holds METAR or SA reports of the airports you want to fly from and to.
07OK reads the reports; then choose the airports in the real weather window.
08Real weather
08Here the reports of the chosen report file are listed. Choose the airports whose reports are to become the weather: TORMEL decodes the report of each (clouds, wind, visibility, temperature, pressure, rain, snow and thunderstorms) and writes it into the weather file; what a report does not say is made up as random weather.
08You can search an airport by its identifier or by its name, and print the list of reports.
08Real weather needs a departure and a destination airport: the airport setting must not be "Departure from flight file".
11Advanced weather settings
11These settings steer the changing weather (Create Changing Weather) and the height of the haze.
11Weather Changes: normal or significant changes; Barometer Change lets the pressure change step by step instead of jumping to its new value.
11üWeather Change Intervals: new weather every 4 to 45 minutes, or at random intervals.
11üMinimum Visibility: the changing weather never gets a lower visibility than this; "random" sets no minimum.
11üVisibility tops: the haze reaches up to the bottom of the lower or of the upper cloud layer.
11The choice of normal or significant changes is kept until you exit TORMEL; Save Settings stores all other values in the settings file. To change the main weather settings, use Basic Weather Settings in the main window.
12Changing weather
12Start Flight Simulator 2000 with the flight TORMEL first; the IPC server module must be in the MODULES folder of the simulator (the TORMEL setup puts it there).
12Start begins the weather at the position of the aircraft and then keeps changing it while you fly: every few seconds the clouds, temperatures, pressure, wind and visibility move a step towards new target weather, and at the intervals of the advanced settings TORMEL makes new target weather for the place where the aircraft is.
12Stop ends the changes. Exit restores your airport setting, saves the settings and ends TORMEL.
