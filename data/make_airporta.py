#!/usr/bin/env python3
"""Writes airporta.tmd, the airport name database of TORMEL 2000.

Each record is 30 single-byte characters (Windows code page): the ICAO code in
characters 1-4, the airport's name padded with blanks to 19 characters in 5-23, and in
24-30 a blank, the ISO country code and blanks (searched, not shown). No header, nothing
between records.

The codes and names are public facts: the ICAO location indicators and the usual names
of well-known airports, written down here by hand. US codes (K...) come first, then
Alaska and the Pacific (P...), Canada (C...) and the rest in code order: the decoder
names a three-letter SA station by the first record whose characters 2-4 match, so
"BOS" must meet Boston (KBOS) before Ostend (EBOS).

Run:  python3 data/make_airporta.py   (writes data/airporta.tmd beside this script)
"""
import os
import re
import sys

AIRPORTS = {
    # ---- Europe ---------------------------------------------------------------------
    "DE": """
EDDB Berlin Schoenefeld|EDDT Berlin Tegel|EDDI Berlin Tempelhof|EDDF Frankfurt Main
EDDM Munich|EDDH Hamburg|EDDL Duesseldorf|EDDK Cologne Bonn|EDDS Stuttgart
EDDN Nuremberg|EDDV Hanover|EDDW Bremen|EDDP Leipzig Halle|EDDC Dresden|EDDE Erfurt
EDDG Muenster Osnabrueck|EDDR Saarbruecken|EDLW Dortmund|EDFH Frankfurt Hahn
EDNY Friedrichshafen|EDMA Augsburg|EDJA Memmingen|EDLP Paderborn Lippstadt
EDHL Luebeck|EDXW Westerland Sylt|EDFM Mannheim|EDSB Karlsruhe Baden|EDTF Freiburg
EDVK Kassel Calden|EDLN Moenchengladbach|EDHK Kiel Holtenau|EDAH Heringsdorf
EDQM Hof Plauen|EDMO Oberpfaffenhofen|EDLV Weeze Niederrhein|EDWI Wilhelmshaven
EDVE Braunschweig|EDBH Barth|ETAR Ramstein AB|ETNL Rostock Laage|ETSI Ingolstadt
ETAD Spangdahlem AB|ETNG Geilenkirchen|ETSN Neuburg|ETNS Schleswig|ETHS Fassberg
EDAC Altenburg Nobitz|EDTY Schwaebisch Hall|EDDY? skip
""",
    "GB": """
EGLL London Heathrow|EGKK London Gatwick|EGSS London Stansted|EGGW London Luton
EGLC London City|EGCC Manchester|EGBB Birmingham|EGPH Edinburgh|EGPF Glasgow
EGPD Aberdeen|EGNT Newcastle|EGNX East Midlands|EGGD Bristol|EGFF Cardiff
EGAA Belfast Aldergrove|EGAC Belfast City|EGNM Leeds Bradford|EGGP Liverpool
EGHI Southampton|EGHH Bournemouth|EGTE Exeter|EGPK Prestwick|EGPE Inverness
EGPB Sumburgh|EGPA Kirkwall|EGPO Stornoway|EGNJ Humberside|EGSH Norwich
EGNV Teesside|EGHQ Newquay|EGJJ Jersey|EGJB Guernsey|EGNS Isle of Man
EGKB Biggin Hill|EGMC Southend|EGTK Oxford|EGBJ Gloucestershire|EGUN Mildenhall
EGUL Lakenheath|EGVN Brize Norton|EGQS Lossiemouth|EGXC Coningsby|EGDM Boscombe Down
EGWU Northolt|EGPN Dundee|EGPC Wick|EGAE Londonderry|EGHE Scilly St Marys
EGNH Blackpool|EGCN Doncaster Sheffield|EGSC Cambridge|EGLF Farnborough
EGYP Mount Pleasant
""",
    "IE": "EIDW Dublin|EICK Cork|EINN Shannon|EIKN Knock|EIKY Kerry|EIWF Waterford",
    "FR": """
LFPG Paris De Gaulle|LFPO Paris Orly|LFPB Paris Le Bourget|LFML Marseille
LFMN Nice Cote d'Azur|LFLL Lyon St Exupery|LFBO Toulouse Blagnac|LFBD Bordeaux
LFRS Nantes|LFSB Basel Mulhouse|LFST Strasbourg|LFLC Clermont Ferrand
LFMP Perpignan|LFMT Montpellier|LFKJ Ajaccio|LFKB Bastia|LFKC Calvi|LFKF Figari
LFRN Rennes|LFRB Brest|LFQQ Lille|LFBZ Biarritz|LFBP Pau|LFLS Grenoble
LFLP Annecy|LFOB Beauvais|LFMD Cannes Mandelieu|LFTH Toulon Hyeres|LFRK Caen
LFOH Le Havre|LFRG Deauville|LFJL Metz Nancy|LFLB Chambery|LFBT Tarbes Lourdes
LFMK Carcassonne|LFCR Rodez|LFBH La Rochelle|LFBI Poitiers|LFLX Chateauroux
LFOK Chalons Vatry|LFSD Dijon|LFPN Toussus le Noble|LFPV Villacoublay
LFMI Istres|LFRH Lorient|LFRQ Quimper|LFTW Nimes|LFMV Avignon|LFBE Bergerac
LFLY Lyon Bron|LFGA Colmar|LFOT Tours|LFRZ Saint Nazaire|LFSL Brive
""",
    "NL": """
EHAM Amsterdam Schiphol|EHRD Rotterdam|EHEH Eindhoven|EHBK Maastricht
EHGG Groningen Eelde|EHLE Lelystad|EHTW Twente|EHKD De Kooy|EHVK Volkel
EHLW Leeuwarden|EHGR Gilze Rijen|EHWO Woensdrecht
""",
    "BE": "EBBR Brussels|EBAW Antwerp|EBCI Charleroi|EBLG Liege|EBOS Ostend|EBKT Kortrijk|EBBE Beauvechain",
    "LU": "ELLX Luxembourg",
    "CH": """
LSZH Zurich|LSGG Geneva|LSZB Bern Belp|LSZA Lugano|LSGS Sion|LSZR St Gallen Altenrh
LSMP Payerne|LSME Emmen|LSZS Samedan|LSGC Les Eplatures
""",
    "AT": "LOWW Vienna Schwechat|LOWS Salzburg|LOWI Innsbruck|LOWG Graz|LOWL Linz|LOWK Klagenfurt",
    "IT": """
LIRF Rome Fiumicino|LIRA Rome Ciampino|LIMC Milan Malpensa|LIML Milan Linate
LIME Bergamo|LIPZ Venice Tessera|LIPE Bologna|LIRN Naples|LICC Catania
LICJ Palermo|LIEO Olbia|LIEE Cagliari|LIRQ Florence|LIRP Pisa|LIMF Turin
LIMJ Genoa|LIBD Bari|LIBR Brindisi|LIPX Verona|LIPQ Trieste|LIPH Treviso
LICR Reggio Calabria|LICA Lamezia Terme|LIBP Pescara|LIPR Rimini|LIEA Alghero
LIPB Bolzano|LIRZ Perugia|LICD Lampedusa|LIPA Aviano AB|LICT Trapani
LIMP Parma|LIPO Brescia|LIRI Salerno|LICZ Sigonella
""",
    "ES": """
LEMD Madrid Barajas|LEBL Barcelona|LEPA Palma de Mallorca|LEMG Malaga
LEAL Alicante|LEVC Valencia|LEZL Seville|LEBB Bilbao|LEIB Ibiza|LEMH Menorca
LEGE Girona|LERS Reus|LEST Santiago|LEVX Vigo|LECO A Coruna|LEAS Asturias
LEXJ Santander|LEZG Zaragoza|LEGR Granada|LEJR Jerez|LEAM Almeria
LELC Murcia San Javier|LEVD Valladolid|LEPP Pamplona|LESO San Sebastian
LEVT Vitoria|LEBZ Badajoz|LETO Madrid Torrejon|LECU Madrid Cuatro Vien
LEGT Getafe|LERT Rota|LEMO Moron|LELN Leon|LESA Salamanca|LEMI Murcia Corvera
GCLP Gran Canaria|GCTS Tenerife Sur|GCXO Tenerife Norte|GCRR Lanzarote
GCFV Fuerteventura|GCLA La Palma|GCHI El Hierro|GCGM La Gomera|GEML Melilla
""",
    "PT": """
LPPT Lisbon|LPPR Porto|LPFR Faro|LPMA Madeira Funchal|LPPD Ponta Delgada
LPLA Lajes|LPHR Horta|LPPS Porto Santo|LPSJ Sao Jorge|LPFL Flores
""",
    "GI": "LXGB Gibraltar",
    "MT": "LMML Malta Luqa",
    "CY": "LCLK Larnaca|LCPH Paphos|LCRA Akrotiri",
    "GR": """
LGAV Athens Venizelos|LGAT Athens Hellinikon|LGTS Thessaloniki|LGIR Heraklion
LGRP Rhodes|LGKR Corfu|LGSA Chania|LGKO Kos|LGMK Mykonos|LGSR Santorini
LGZA Zakynthos|LGKV Kavala|LGAL Alexandroupolis|LGSM Samos|LGMT Mytilene
LGKF Kefalonia|LGPZ Preveza|LGIO Ioannina|LGSK Skiathos|LGKL Kalamata
""",
    "TR": """
LTBA Istanbul Ataturk|LTFJ Istanbul Sabiha|LTAC Ankara Esenboga|LTBJ Izmir
LTAI Antalya|LTBS Dalaman|LTFE Bodrum Milas|LTAF Adana|LTCG Trabzon
LTAJ Gaziantep|LTAN Konya|LTAU Kayseri|LTCC Diyarbakir|LTCE Erzurum
LTAG Incirlik AB|LTBR Bursa Yenisehir
""",
    "DK": """
EKCH Copenhagen Kastrup|EKBI Billund|EKYT Aalborg|EKAH Aarhus|EKRN Bornholm
EKOD Odense|EKEB Esbjerg|EKRK Copenhagen Roskild|EKSB Sonderborg|EKVG Vagar Faroe
""",
    "NO": """
ENGM Oslo Gardermoen|ENBR Bergen|ENZV Stavanger|ENVA Trondheim|ENTC Tromso
ENBO Bodo|ENSB Svalbard|ENKR Kirkenes|ENAL Alesund|ENCN Kristiansand
ENTO Sandefjord Torp|ENHD Haugesund|ENEV Harstad Narvik|ENAT Alta
ENHF Hammerfest|ENRY Moss Rygge|ENML Molde|ENKB Kristiansund|ENBN Bronnoysund
ENAN Andoya|ENDU Bardufoss|ENFL Floro|ENLK Leknes|ENNA Lakselv
""",
    "SE": """
ESSA Stockholm Arlanda|ESSB Stockholm Bromma|ESGG Goteborg Landvet|ESMS Malmo Sturup
ESPA Lulea|ESNU Umea|ESNQ Kiruna|ESOW Vasteras|ESSV Visby|ESMQ Kalmar
ESMK Kristianstad|ESNS Skelleftea|ESNZ Ostersund|ESGP Goteborg Save
ESKN Stockholm Skavsta|ESSL Linkoping|ESOK Karlstad|ESNN Sundsvall
ESGJ Jonkoping|ESMX Vaxjo|ESOE Orebro|ESDF Ronneby|ESNO Ornskoldsvik
""",
    "FI": """
EFHK Helsinki Vantaa|EFTU Turku|EFTP Tampere|EFOU Oulu|EFRO Rovaniemi
EFIV Ivalo|EFKT Kittila|EFJY Jyvaskyla|EFKU Kuopio|EFVA Vaasa|EFMA Mariehamn
EFJO Joensuu|EFKS Kuusamo|EFKI Kajaani|EFLP Lappeenranta|EFPO Pori
""",
    "IS": "BIKF Keflavik|BIRK Reykjavik|BIAR Akureyri|BIEG Egilsstadir|BIIS Isafjordur|BIVM Vestmannaeyjar",
    "GL": "BGSF Kangerlussuaq|BGTL Thule AB|BGBW Narsarsuaq|BGGH Nuuk|BGKK Kulusuk|BGJN Ilulissat",
    "PL": """
EPWA Warsaw Okecie|EPKK Krakow|EPGD Gdansk|EPWR Wroclaw|EPPO Poznan
EPKT Katowice|EPSC Szczecin|EPRZ Rzeszow|EPLL Lodz|EPBY Bydgoszcz
""",
    "CZ": "LKPR Prague Ruzyne|LKTB Brno|LKMT Ostrava|LKKV Karlovy Vary|LKPD Pardubice",
    "SK": "LZIB Bratislava|LZKZ Kosice|LZTT Poprad Tatry|LZSL Sliac",
    "HU": "LHBP Budapest Ferihegy|LHDC Debrecen|LHSM Sarmellek|LHPP Pecs",
    "RO": """
LROP Bucharest Otopeni|LRBS Bucharest Baneasa|LRCL Cluj|LRTR Timisoara
LRCK Constanta|LRIA Iasi|LRSB Sibiu|LROD Oradea
""",
    "BG": "LBSF Sofia|LBBG Burgas|LBWN Varna|LBPD Plovdiv",
    "RS": "LYBE Belgrade|LYNI Nis",
    "ME": "LYPG Podgorica|LYTV Tivat",
    "HR": "LDZA Zagreb|LDSP Split|LDDU Dubrovnik|LDPL Pula|LDRI Rijeka|LDZD Zadar|LDOS Osijek",
    "SI": "LJLJ Ljubljana|LJMB Maribor|LJPZ Portoroz",
    "BA": "LQSA Sarajevo|LQMO Mostar|LQBK Banja Luka",
    "MK": "LWSK Skopje|LWOH Ohrid",
    "AL": "LATI Tirana",
    "MD": "LUKK Chisinau",
    "UA": """
UKBB Kiev Borispol|UKKK Kiev Zhulyany|UKOO Odessa|UKHH Kharkiv|UKLL Lviv
UKFF Simferopol|UKDD Dnipropetrovsk|UKDE Zaporizhzhia
""",
    "BY": "UMMS Minsk|UMGG Gomel|UMII Vitebsk",
    "LT": "EYVI Vilnius|EYKA Kaunas|EYPA Palanga",
    "LV": "EVRA Riga",
    "EE": "EETN Tallinn|EETU Tartu|EEKE Kuressaare",
    "RU": """
UUEE Moscow Sheremetyevo|UUDD Moscow Domodedovo|UUWW Moscow Vnukovo
ULLI St Petersburg|URSS Sochi|URRR Rostov on Don|USSS Yekaterinburg
UNNT Novosibirsk|UHWW Vladivostok|UHHH Khabarovsk|UWWW Samara|UWKD Kazan
UIII Irkutsk|UNKL Krasnoyarsk|UHPP Petropavlovsk|URMM Mineralnye Vody
UUYY Syktyvkar|ULAA Arkhangelsk|ULMM Murmansk|UMKK Kaliningrad
UWGG Nizhny Novgorod|USPP Perm|UNOO Omsk|UEEE Yakutsk|UHMM Magadan
URWW Volgograd|UWUU Ufa|USCC Chelyabinsk|UNBB Barnaul|URKK Krasnodar
UHSS Yuzhno Sakhalinsk|UIUU Ulan Ude|UUOO Voronezh|USTR Tyumen|UOOO Norilsk
UHMA Anadyr|UIAA Chita|UNEE Kemerovo|UWOO Orenburg|URWA Astrakhan
""",
    "GE": "UGTB Tbilisi|UGSB Batumi|UGKO Kutaisi",
    "AM": "UDYZ Yerevan Zvartnots",
    "AZ": "UBBB Baku",
    "KZ": "UAAA Almaty|UACC Astana|UATG Atyrau|UAKK Karaganda|UAII Shymkent",
    "UZ": "UTTT Tashkent|UTSS Samarkand|UTSB Bukhara",
    "TM": "UTAA Ashgabat",
    "TJ": "UTDD Dushanbe",
    "KG": "UCFM Bishkek Manas",
    # ---- Middle East and North-East Africa ------------------------------------------
    "IL": "LLBG Tel Aviv Ben Gurion|LLET Eilat|LLHA Haifa|LLOV Ovda",
    "JO": "OJAI Amman Queen Alia|OJAM Amman Marka|OJAQ Aqaba",
    "LB": "OLBA Beirut",
    "SY": "OSDI Damascus|OSAP Aleppo|OSLK Latakia",
    "KW": "OKBK Kuwait",
    "BH": "OBBI Bahrain",
    "QA": "OTBD Doha",
    "AE": "OMDB Dubai|OMAA Abu Dhabi|OMSJ Sharjah|OMRK Ras al Khaimah|OMFJ Fujairah|OMAL Al Ain",
    "OM": "OOMS Muscat Seeb|OOSA Salalah",
    "SA": """
OEJN Jeddah|OERK Riyadh King Khalid|OEDF Dammam King Fahd|OEMA Madinah
OEDR Dhahran|OEAB Abha|OETB Tabuk|OETF Taif
""",
    "IR": "OIII Tehran Mehrabad|OIMM Mashhad|OISS Shiraz|OIFM Isfahan|OITT Tabriz|OIKB Bandar Abbas",
    "IQ": "ORBI Baghdad|ORMM Basra|ORER Erbil",
    "YE": "OYSN Sanaa|OYAA Aden",
    "AF": "OAKB Kabul|OAKN Kandahar|OAHR Herat",
    "PK": "OPKC Karachi|OPLA Lahore|OPRN Islamabad Chaklala|OPPS Peshawar|OPQT Quetta|OPMT Multan",
    "EG": """
HECA Cairo|HEGN Hurghada|HESH Sharm el Sheikh|HELX Luxor|HEAX Alexandria
HESN Aswan|HEMA Marsa Alam
""",
    # ---- South and East Asia --------------------------------------------------------
    "IN": """
VIDP Delhi|VABB Mumbai|VOMM Chennai|VECC Kolkata|VOBG Bangalore HAL|VOBL Bangalore
VOHY Hyderabad Begumpet|VAAH Ahmedabad|VOCI Kochi|VOTV Trivandrum|VAGO Goa
VIJP Jaipur|VILK Lucknow|VIAR Amritsar|VEGT Guwahati|VAPO Pune|VANP Nagpur
VEPT Patna|VOCB Coimbatore|VEBS Bhubaneswar|VIBN Varanasi|VISR Srinagar
VOMY Mysore|VAID Indore|VEBD Bagdogra|VOCL Calicut|VOPB Port Blair
""",
    "LK": "VCBI Colombo|VCRI Hambantota",
    "MV": "VRMM Male",
    "NP": "VNKT Kathmandu",
    "BD": "VGZR Dhaka|VGEG Chittagong",
    "BT": "VQPR Paro",
    "TH": """
VTBD Bangkok Don Muang|VTBS Bangkok Suvarnabhum|VTSP Phuket|VTCC Chiang Mai
VTSM Koh Samui|VTSS Hat Yai|VTUD Udon Thani|VTBU U Tapao|VTSG Krabi
""",
    "SG": "WSSS Singapore Changi|WSSL Singapore Seletar|WSAP Paya Lebar",
    "MY": """
WMKK Kuala Lumpur|WMSA Subang|WMKP Penang|WBKK Kota Kinabalu|WBGG Kuching
WMKL Langkawi|WMKJ Johor Bahru|WBGB Bintulu|WBGR Miri|WMKC Kota Bharu
""",
    "ID": """
WIII Jakarta Soekarno|WIHH Jakarta Halim|WADD Bali Denpasar|WARR Surabaya
WIMM Medan|WAAA Makassar|WIDD Batam|WALL Balikpapan|WAJJ Jayapura|WARJ Yogyakarta
WIPP Palembang|WAMM Manado
""",
    "PH": "RPLL Manila|RPVM Cebu Mactan|RPMD Davao|RPLC Clark|RPLI Laoag|RPVK Kalibo",
    "VN": "VVNB Hanoi Noi Bai|VVTS Ho Chi Minh City|VVDN Da Nang|VVCR Nha Trang Cam Ranh",
    "KH": "VDPP Phnom Penh|VDSR Siem Reap",
    "LA": "VLVT Vientiane|VLLB Luang Prabang",
    "MM": "VYYY Yangon|VYMD Mandalay",
    "BN": "WBSB Brunei",
    "HK": "VHHH Hong Kong",
    "MO": "VMMC Macau",
    "TW": "RCTP Taipei Taoyuan|RCSS Taipei Songshan|RCKH Kaohsiung|RCMQ Taichung|RCFN Taitung",
    "CN": """
ZBAA Beijing Capital|ZSPD Shanghai Pudong|ZSSS Shanghai Hongqiao|ZGGG Guangzhou
ZGSZ Shenzhen|ZUUU Chengdu|ZPPP Kunming|ZLXY Xian Xianyang|ZSHC Hangzhou
ZSAM Xiamen|ZYTX Shenyang|ZYHB Harbin|ZBTJ Tianjin|ZSQD Qingdao|ZHHH Wuhan
ZGHA Changsha|ZUCK Chongqing|ZWWW Urumqi|ZULS Lhasa|ZJHK Haikou|ZJSY Sanya
ZYTL Dalian|ZSNJ Nanjing|ZGKL Guilin|ZSFZ Fuzhou|ZSJN Jinan|ZHCC Zhengzhou
ZBYN Taiyuan|ZBHH Hohhot|ZLLL Lanzhou|ZUGY Guiyang|ZGNN Nanning|ZSCN Nanchang
ZSOF Hefei|ZYCC Changchun
""",
    "KR": "RKSI Seoul Incheon|RKSS Seoul Gimpo|RKPK Busan Gimhae|RKPC Jeju|RKTN Daegu|RKJJ Gwangju|RKSO Osan AB",
    "KP": "ZKPY Pyongyang",
    "JP": """
RJTT Tokyo Haneda|RJAA Tokyo Narita|RJBB Osaka Kansai|RJOO Osaka Itami
RJCC Sapporo Chitose|RJFF Fukuoka|RJGG Nagoya Chubu|RJNA Nagoya Komaki
ROAH Okinawa Naha|RJFK Kagoshima|RJOA Hiroshima|RJSS Sendai|RJCH Hakodate
RJFT Kumamoto|RJOM Matsuyama|RJBE Kobe|RODN Kadena AB|RJTY Yokota AB
RJSN Niigata|RJNK Komatsu|RJFU Nagasaki|RJFM Miyazaki|RJOT Takamatsu
RJCJ Chitose AB|RJOK Kochi|RJSA Aomori|RJEC Asahikawa|ROIG Ishigaki
""",
    "MN": "ZMUB Ulaanbaatar",
    # ---- Oceania ----------------------------------------------------------------------
    "AU": """
YSSY Sydney|YMML Melbourne|YBBN Brisbane|YPPH Perth|YPAD Adelaide|YSCB Canberra
YPDN Darwin|YBCS Cairns|YMHB Hobart|YBCG Gold Coast|YBAS Alice Springs
YAYE Ayers Rock|YBTL Townsville|YMLT Launceston|YPKG Kalgoorlie|YBRM Broome
YMAV Avalon|YSBK Sydney Bankstown|YMEN Melbourne Essendon|YBMK Mackay
YBRK Rockhampton|YBHM Hamilton Island|YPPD Port Hedland|YPKU Kununurra
YMAY Albury|YSWG Wagga Wagga|YWLM Newcastle Williamtn|YBSU Sunshine Coast
YPLM Learmonth|YBMA Mount Isa|YPTN Tindal|YSDU Dubbo|YSTW Tamworth|YMMB Moorabbin
YPJT Perth Jandakot|YBAF Brisbane Archerfld
""",
    "NF": "YSNF Norfolk Island",
    "CX": "YPXM Christmas Island",
    "NZ": """
NZAA Auckland|NZWN Wellington|NZCH Christchurch|NZQN Queenstown|NZDN Dunedin
NZHN Hamilton|NZRO Rotorua|NZNV Invercargill|NZNS Nelson|NZPM Palmerston North
NZNP New Plymouth|NZNR Napier|NZGS Gisborne|NZTG Tauranga|NZWR Whangarei
NZOH Ohakea|NZWP Whenuapai|NZHK Hokitika
""",
    "FJ": "NFFN Nadi|NFNA Suva Nausori",
    "PF": "NTAA Papeete Tahiti|NTTB Bora Bora|NTTM Moorea",
    "NC": "NWWW Noumea Tontouta|NWWM Noumea Magenta",
    "CK": "NCRG Rarotonga",
    "AS": "NSTU Pago Pago",
    "WS": "NSFA Apia Faleolo",
    "TV": "NGFU Funafuti",
    "KI": "NGTA Tarawa|PLCH Kiritimati",
    "VU": "NVVV Port Vila|NVSS Espiritu Santo",
    "TO": "NFTF Tonga Fua'amotu",
    "PG": "AYPY Port Moresby|AYLA Lae Nadzab|AYMH Mount Hagen",
    "SB": "AGGH Honiara",
    "GU": "PGUM Guam|PGUA Andersen AB",
    "MP": "PGSN Saipan",
    "PW": "PTRO Palau Koror",
    "FM": "PTKK Chuuk|PTPN Pohnpei|PTSA Kosrae|PTYA Yap",
    "MH": "PKMJ Majuro|PKWA Kwajalein",
    "NR": "ANYN Nauru",
    "UM": "PMDY Midway|PWAK Wake Island|PJON Johnston Atoll",
    # ---- Africa -----------------------------------------------------------------------
    "ZA": """
FACT Cape Town|FAJS Johannesburg|FAOR Johannesburg Tambo|FADN Durban
FALE Durban King Shaka|FAPE Port Elizabeth|FABL Bloemfontein|FALA Lanseria
FAGG George|FAEL East London|FAKN Kruger Mpumalanga|FAUP Upington
FAWK Waterkloof AB|FAGC Grand Central|FAKM Kimberley|FAPN Pilanesberg
""",
    "BW": "FBSK Gaborone|FBMN Maun|FBKE Kasane|FBFT Francistown",
    "ZW": "FVHA Harare|FVFA Victoria Falls|FVBU Bulawayo",
    "ZM": "FLKK Lusaka|FLLI Livingstone|FLND Ndola",
    "MW": "FWKI Lilongwe|FWCL Blantyre",
    "MZ": "FQMA Maputo|FQBR Beira|FQNP Nampula|FQVL Vilankulo",
    "NA": "FYWH Windhoek|FYWE Windhoek Eros|FYWB Walvis Bay",
    "SZ": "FDMS Manzini Matsapha",
    "LS": "FXMM Maseru",
    "MG": "FMMI Antananarivo|FMNN Nosy Be|FMMT Toamasina",
    "MU": "FIMP Mauritius",
    "RE": "FMEE Reunion St Denis|FMEP Reunion St Pierre",
    "SC": "FSIA Seychelles Mahe|FSPP Praslin",
    "KM": "FMCH Moroni",
    "KE": "HKJK Nairobi Kenyatta|HKNW Nairobi Wilson|HKMO Mombasa|HKKI Kisumu|HKML Malindi|HKEL Eldoret",
    "TZ": "HTDA Dar es Salaam|HTKJ Kilimanjaro|HTZA Zanzibar|HTAR Arusha|HTMW Mwanza",
    "UG": "HUEN Entebbe",
    "RW": "HRYR Kigali",
    "BI": "HBBA Bujumbura",
    "ET": "HAAB Addis Ababa|HADR Dire Dawa|HABD Bahir Dar",
    "DJ": "HDAM Djibouti",
    "SO": "HCMM Mogadishu|HCMH Hargeisa",
    "SD": "HSSS Khartoum|HSPN Port Sudan",
    "ER": "HHAS Asmara",
    "LY": "HLLT Tripoli|HLLB Benghazi|HLLS Sabha",
    "TN": "DTTA Tunis Carthage|DTMB Monastir|DTTJ Djerba|DTNH Enfidha|DTTX Sfax",
    "DZ": "DAAG Algiers|DAOO Oran|DABC Constantine|DAUH Hassi Messaoud|DAAT Tamanrasset",
    "MA": """
GMMN Casablanca|GMME Rabat|GMMX Marrakech|GMAD Agadir|GMFF Fes|GMTT Tangier
GMFO Oujda|GMMZ Ouarzazate|GMMH Dakhla|GMML Laayoune
""",
    "SN": "GOOY Dakar Yoff|GOBD Dakar Diass|GOGS Cap Skirring",
    "GM": "GBYD Banjul",
    "GN": "GUCY Conakry",
    "GW": "GGOV Bissau",
    "SL": "GFLL Freetown Lungi",
    "LR": "GLRB Monrovia Roberts",
    "CI": "DIAP Abidjan",
    "GH": "DGAA Accra|DGSI Kumasi|DGLE Tamale",
    "TG": "DXXX Lome",
    "BJ": "DBBB Cotonou",
    "NG": "DNMM Lagos|DNAA Abuja|DNKN Kano|DNPO Port Harcourt|DNEN Enugu|DNIB Ibadan|DNKA Kaduna",
    "CM": "FKKD Douala|FKYS Yaounde Nsimalen|FKKR Garoua",
    "GA": "FOOL Libreville|FOOG Port Gentil",
    "CG": "FCBB Brazzaville|FCPP Pointe Noire",
    "CD": "FZAA Kinshasa Ndjili|FZQA Lubumbashi|FZNA Goma",
    "AO": "FNLU Luanda|FNBJ Benguela|FNCA Cabinda",
    "TD": "FTTJ N'Djamena",
    "NE": "DRRN Niamey|DRZA Agadez",
    "BF": "DFFD Ouagadougou|DFOO Bobo Dioulasso",
    "ML": "GABS Bamako|GATB Timbuktu",
    "MR": "GQNN Nouakchott|GQPP Nouadhibou",
    "CV": "GVAC Sal Amilcar Cabral|GVNP Praia|GVBA Boa Vista",
    "ST": "FPST Sao Tome",
    "GQ": "FGSL Malabo",
    "CF": "FEFF Bangui",
    "SH": "FHAW Ascension",
    "IO": "FJDG Diego Garcia",
    # ---- North America ----------------------------------------------------------------
    "US": """
KATL Atlanta Hartsfield|KBOS Boston Logan|KBWI Baltimore|KCLT Charlotte
KCVG Cincinnati|KDCA Washington National|KDEN Denver|KDFW Dallas Fort Worth
KDTW Detroit Metro|KEWR Newark|KFLL Fort Lauderdale|KIAD Washington Dulles
KIAH Houston Intercont|KHOU Houston Hobby|KJFK New York Kennedy|KLAS Las Vegas
KLAX Los Angeles|KLGA New York LaGuardia|KMCI Kansas City|KMCO Orlando
KMDW Chicago Midway|KMEM Memphis|KMIA Miami|KMSP Minneapolis|KMSY New Orleans
KOAK Oakland|KORD Chicago O'Hare|KPDX Portland OR|KPHL Philadelphia
KPHX Phoenix Sky Harbor|KPIT Pittsburgh|KRDU Raleigh Durham|KSAN San Diego
KSAT San Antonio|KSEA Seattle Tacoma|KSFO San Francisco|KSJC San Jose
KSLC Salt Lake City|KSMF Sacramento|KSNA Santa Ana Orange Co|KSTL St Louis
KTPA Tampa|KAUS Austin|KBNA Nashville|KBDL Hartford Bradley|KBUF Buffalo
KCLE Cleveland|KCMH Columbus|KIND Indianapolis|KJAX Jacksonville
KMKE Milwaukee|KOKC Oklahoma City|KOMA Omaha|KONT Ontario CA
KPBI West Palm Beach|KPVD Providence|KRIC Richmond|KRNO Reno|KRSW Fort Myers
KSDF Louisville|KTUS Tucson|KABQ Albuquerque|KBUR Burbank|KELP El Paso
KMSN Madison|KALB Albany|KBHM Birmingham AL|KBOI Boise|KCHS Charleston SC
KCOS Colorado Springs|KDAL Dallas Love|KDSM Des Moines|KGEG Spokane
KGRR Grand Rapids|KGSO Greensboro|KICT Wichita|KLIT Little Rock
KMHT Manchester NH|KORF Norfolk|KPWM Portland ME|KROC Rochester NY
KSAV Savannah|KSYR Syracuse|KTUL Tulsa|KBTV Burlington VT|KFAT Fresno
KLGB Long Beach|KSBA Santa Barbara|KPSP Palm Springs|KHPN White Plains
KISP Islip|KTEB Teterboro|KMMU Morristown|KFRG Farmingdale|KBED Bedford
KOSH Oshkosh|KEYW Key West|KVNY Van Nuys|KSMO Santa Monica|KPAE Everett Paine
KBFI Seattle Boeing Fld|KMRY Monterey|KSBP San Luis Obispo|KEGE Eagle Vail
KASE Aspen|KJAC Jackson Hole|KSUN Sun Valley|KBZN Bozeman|KMSO Missoula
KBIL Billings|KFAR Fargo|KBIS Bismarck|KRAP Rapid City|KFSD Sioux Falls
KLNK Lincoln|KDLH Duluth|KMLI Moline|KPIA Peoria|KSPI Springfield IL
KCID Cedar Rapids|KGRB Green Bay|KFWA Fort Wayne|KSBN South Bend|KDAY Dayton
KCAK Akron Canton|KTOL Toledo|KLEX Lexington|KTYS Knoxville|KCHA Chattanooga
KTRI Tri Cities TN|KAVL Asheville|KGSP Greenville Spartan|KCAE Columbia SC
KMYR Myrtle Beach|KILM Wilmington NC|KCRW Charleston WV|KHTS Huntington
KROA Roanoke|KLYH Lynchburg|KCHO Charlottesville|KABE Allentown
KMDT Harrisburg|KAVP Wilkes Barre|KERI Erie|KIPT Williamsport|KELM Elmira
KITH Ithaca|KBGM Binghamton|KACY Atlantic City|KTTN Trenton|KILG Wilmington DE
KSBY Salisbury|KORH Worcester|KHYA Hyannis|KACK Nantucket|KMVY Marthas Vineyard
KBGR Bangor|KPQI Presque Isle|KBHB Bar Harbor|KCON Concord NH|KLEB Lebanon NH
KPSM Portsmouth NH|KMOB Mobile|KPNS Pensacola|KTLH Tallahassee|KGNV Gainesville
KDAB Daytona Beach|KMLB Melbourne FL|KSRQ Sarasota|KPIE St Petersburg
KJAN Jackson MS|KGPT Gulfport|KBTR Baton Rouge|KLFT Lafayette|KSHV Shreveport
KMLU Monroe|KLCH Lake Charles|KAMA Amarillo|KLBB Lubbock|KMAF Midland
KABI Abilene|KACT Waco|KCRP Corpus Christi|KBRO Brownsville|KHRL Harlingen
KMFE McAllen|KLRD Laredo|KSJT San Angelo|KTYR Tyler|KGGG Longview
KFTW Fort Worth Meacham|KAFW Fort Worth Alliance|KADS Dallas Addison
KEFD Houston Ellington|KBPT Beaumont|KSPS Wichita Falls|KLAW Lawton
KTIK Tinker AFB|KXNA NW Arkansas|KFSM Fort Smith|KSGF Springfield MO
KCOU Columbia MO|KMKC Kansas City Downtn|KTOP Topeka|KGCK Garden City
KPUB Pueblo|KGJT Grand Junction|KDRO Durango|KSAF Santa Fe|KROW Roswell
KFLG Flagstaff|KPRC Prescott|KYUM Yuma|KDVT Phoenix Deer Valley|KSDL Scottsdale
KLUF Luke AFB|KDMA Davis Monthan AFB|KNKX Miramar|KNZY North Island
KCRQ Carlsbad|KMYF San Diego Montgom|KEDW Edwards AFB|KNID China Lake
KBFL Bakersfield|KSCK Stockton|KMOD Modesto|KRDD Redding|KACV Arcata Eureka
KMFR Medford|KEUG Eugene|KRDM Redmond|KOTH North Bend|KSLE Salem
KPSC Pasco|KYKM Yakima|KALW Walla Walla|KBLI Bellingham|KOLM Olympia
KGTF Great Falls|KHLN Helena|KIDA Idaho Falls|KPIH Pocatello|KTWF Twin Falls
KLWS Lewiston|KCPR Casper|KCYS Cheyenne|KRKS Rock Springs|KSHR Sheridan
KCOD Cody|KOGD Ogden|KPVU Provo|KSGU St George|KCDC Cedar City|KELY Ely
KEKO Elko|KVGT North Las Vegas|KHND Henderson|KTVL South Lake Tahoe
KTRK Truckee|KMMH Mammoth Lakes|KBIH Bishop|KIPL Imperial|KNFL Fallon NAS
KWMC Winnemucca|KSEE San Diego Gillespie|KHWD Hayward|KPAO Palo Alto
KCCR Concord CA|KLVK Livermore|KAPA Denver Centennial|KBJC Denver Rocky Mtn
KFNL Fort Collins|KLMT Klamath Falls|KHIO Hillsboro|KTTD Troutdale
KRNT Renton|KBVY Beverly|KOWD Norwood|KFXE Fort Lauderdale Ex|KOPF Miami Opa Locka
KTMB Miami Kendall|KORL Orlando Executive|KSFB Sanford|KVRB Vero Beach
KAPF Naples|KFMY Fort Myers Page|KPGD Punta Gorda|KECP Panama City
KVPS Eglin AFB|KNPA Pensacola NAS|KMGM Montgomery|KHSV Huntsville|KAGS Augusta
KMCN Macon|KCSG Columbus GA|KABY Albany GA|KVLD Valdosta|KFAY Fayetteville
KEWN New Bern|KOAJ Jacksonville NC|KPHF Newport News|KORF? skip
KDOV Dover AFB|KADW Andrews AFB|KNHK Patuxent River|KHGR Hagerstown
KSWF Newburgh Stewart|KPOU Poughkeepsie|KART Watertown|KPBG Plattsburgh
KMSS Massena|KSLK Saranac Lake|KGFL Glens Falls|KRUT Rutland|KMPV Montpelier
KAUG Augusta ME|KRKD Rockland|KEEN Keene|KBDR Bridgeport|KHVN New Haven
KGON Groton|KWST Westerly|KBID Block Island|KFOK Westhampton|KHTO East Hampton
KCMI Champaign|KBMI Bloomington IL|KRFD Rockford|KMWA Marion|KEVV Evansville
KLAN Lansing|KFNT Flint|KMBS Saginaw|KAZO Kalamazoo|KTVC Traverse City
KMKG Muskegon|KPLN Pellston|KCIU Sault Ste Marie|KMQT Marquette|KESC Escanaba
KATW Appleton|KCWA Wausau|KEAU Eau Claire|KLSE La Crosse|KRST Rochester MN
KSTC St Cloud|KBRD Brainerd|KINL International Falls|KHIB Hibbing|KBJI Bemidji
KGFK Grand Forks|KMOT Minot|KDIK Dickinson|KABR Aberdeen SD|KPIR Pierre
KHON Huron|KSUX Sioux City|KALO Waterloo|KDBQ Dubuque|KBRL Burlington IA
KOTM Ottumwa|KSTJ St Joseph|KJLN Joplin|KCGI Cape Girardeau|KPAH Paducah
KBWG Bowling Green|KOWB Owensboro|KEVV? skip
""",
    "US-AK": """
PANC Anchorage|PAFA Fairbanks|PAJN Juneau|PAKN King Salmon|PABR Barrow
PADQ Kodiak|PAOM Nome|PABE Bethel|PASI Sitka|PAKT Ketchikan|PAEN Kenai
PACV Cordova|PADK Adak|PASC Deadhorse|PAOT Kotzebue|PAMR Anchorage Merrill
PAED Elmendorf AFB|PAEI Eielson AFB|PAVD Valdez|PAYA Yakutat|PAHO Homer
PADL Dillingham|PAGA Galena|PABT Bettles|PACD Cold Bay|PADU Unalaska
PAWG Wrangell|PAPG Petersburg|PAGS Gustavus|PAHN Haines|PASN St Paul Island
""",
    "US-HI": """
PHNL Honolulu|PHOG Kahului Maui|PHKO Kona|PHTO Hilo|PHLI Lihue Kauai
PHNY Lanai|PHMK Molokai|PHJR Kalaeloa|PHNG Kaneohe Bay
""",
    "CA": """
CYYZ Toronto Pearson|CYVR Vancouver|CYUL Montreal Dorval|CYMX Montreal Mirabel
CYOW Ottawa|CYYC Calgary|CYEG Edmonton|CYWG Winnipeg|CYHZ Halifax|CYQB Quebec
CYYJ Victoria|CYXE Saskatoon|CYQR Regina|CYYT St John's|CYQX Gander
CYXU London ON|CYHM Hamilton ON|CYTZ Toronto Island|CYKF Kitchener Waterloo
CYQT Thunder Bay|CYSB Sudbury|CYXY Whitehorse|CYZF Yellowknife|CYFB Iqaluit
CYQM Moncton|CYSJ Saint John|CYFC Fredericton|CYYG Charlottetown|CYDF Deer Lake
CYYR Goose Bay|CYXX Abbotsford|CYLW Kelowna|CYKA Kamloops|CYXS Prince George
CYPR Prince Rupert|CYMM Fort McMurray|CYQL Lethbridge|CYXH Medicine Hat
CYQU Grande Prairie|CYBR Brandon|CYTH Thompson|CYYQ Churchill|CYRB Resolute Bay
CYEV Inuvik|CYVQ Norman Wells|CYQY Sydney NS|CYAW Halifax Shearwater
CYOD Cold Lake|CYTR Trenton|CYQK Kenora|CYAM Sault Ste Marie ON|CYTS Timmins
CYVO Val d'Or|CYUY Rouyn Noranda|CYBG Bagotville|CYZV Sept Iles|CYGP Gaspe
CYQI Yarmouth|CYHU Montreal St Hubert|CYND Gatineau|CYKZ Toronto Buttonville
CYOO Oshawa|CYCB Cambridge Bay|CYBK Baker Lake|CYZT Port Hardy|CYCD Nanaimo
CYYF Penticton|CYXC Cranbrook|CYQQ Comox|CYWL Williams Lake|CYDQ Dawson Creek
CYXJ Fort St John|CYPE Peace River|CYQF Red Deer|CYXD Edmonton City Ctr
CYPA Prince Albert|CYQW North Battleford|CYYN Swift Current|CYPG Portage
CYQG Windsor|CYGK Kingston|CYPQ Peterborough|CYSN St Catharines|CYMO Moosonee
CYQA Muskoka|CYNA Natashquan|CYUX Hall Beach|CYXN Whale Cove|CYZS Coral Harbour
""",
    "MX": """
MMMX Mexico City|MMUN Cancun|MMGL Guadalajara|MMMY Monterrey|MMTJ Tijuana
MMPR Puerto Vallarta|MMSD San Jose del Cabo|MMAA Acapulco|MMMD Merida
MMZH Zihuatanejo|MMMZ Mazatlan|MMHO Hermosillo|MMCU Chihuahua|MMTO Toluca
MMVR Veracruz|MMOX Oaxaca|MMCZ Cozumel|MMLP La Paz|MMBT Huatulco|MMQT Queretaro
MMSP San Luis Potosi|MMAS Aguascalientes|MMCS Ciudad Juarez|MMML Mexicali
MMTM Tampico|MMVA Villahermosa|MMLO Leon Bajio|MMCL Culiacan|MMTC Torreon
MMCP Campeche|MMCE Ciudad del Carmen|MMMV Monclova|MMPB Puebla|MMZO Manzanillo
""",
    "GT": "MGGT Guatemala City|MGTK Flores Tikal",
    "SV": "MSLP San Salvador",
    "HN": "MHTG Tegucigalpa|MHLM San Pedro Sula|MHRO Roatan|MHLC La Ceiba",
    "NI": "MNMG Managua",
    "CR": "MROC San Jose Costa Rica|MRLB Liberia CR|MRPV San Jose Pavas",
    "PA": "MPTO Panama Tocumen|MPMG Panama Albrook|MPDA David",
    "BZ": "MZBZ Belize City",
    # ---- Caribbean --------------------------------------------------------------------
    "JM": "MKJP Kingston|MKJS Montego Bay",
    "DO": "MDSD Santo Domingo|MDPC Punta Cana|MDPP Puerto Plata|MDST Santiago DR|MDLR La Romana",
    "HT": "MTPP Port-au-Prince|MTCH Cap Haitien",
    "CU": "MUHA Havana|MUVR Varadero|MUHG Holguin|MUCU Santiago de Cuba|MUCC Cayo Coco|MUGM Guantanamo NAS",
    "PR": "TJSJ San Juan|TJBQ Aguadilla|TJPS Ponce|TJIG San Juan Isla Grnd",
    "VI": "TIST St Thomas|TISX St Croix",
    "SX": "TNCM St Maarten",
    "AW": "TNCA Aruba",
    "CW": "TNCC Curacao",
    "BQ": "TNCB Bonaire",
    "BB": "TBPB Barbados",
    "TT": "TTPP Port of Spain|TTCP Tobago",
    "LC": "TLPL St Lucia Hewanorra|TLPC St Lucia Vigie",
    "GP": "TFFR Pointe-a-Pitre",
    "MQ": "TFFF Fort-de-France",
    "GD": "TGPY Grenada",
    "VC": "TVSV St Vincent",
    "AG": "TAPA Antigua",
    "KN": "TKPK St Kitts",
    "VG": "TUPJ Tortola",
    "AI": "TQPF Anguilla",
    "DM": "TDPD Dominica Melville",
    "BS": "MYNN Nassau|MYGF Freeport|MYEH North Eleuthera|MYAM Marsh Harbour|MYEF Exuma",
    "TC": "MBPV Providenciales|MBGT Grand Turk",
    "KY": "MWCR Grand Cayman",
    "BM": "TXKF Bermuda",
    # ---- South America ----------------------------------------------------------------
    "BR": """
SBGR Sao Paulo Guarulhos|SBSP Sao Paulo Congonhas|SBGL Rio de Janeiro Gal
SBRJ Rio Santos Dumont|SBBR Brasilia|SBCF Belo Horizonte|SBSV Salvador
SBRF Recife|SBFZ Fortaleza|SBPA Porto Alegre|SBCT Curitiba|SBFL Florianopolis
SBEG Manaus|SBBE Belem|SBKP Campinas Viracopos|SBNT Natal|SBMO Maceio
SBSL Sao Luis|SBGO Goiania|SBCY Cuiaba|SBVT Vitoria|SBFI Foz do Iguacu
SBPV Porto Velho|SBJP Joao Pessoa|SBAR Aracaju|SBTE Teresina|SBCG Campo Grande
SBUL Uberlandia|SBNF Navegantes|SBLO Londrina|SBBH Belo Horizonte Pam
SBMQ Macapa|SBBV Boa Vista|SBRB Rio Branco|SBPS Porto Seguro|SBIL Ilheus
SBFN Fernando de Noronha|SBSN Santarem|SBMA Maraba|SBPJ Palmas
""",
    "AR": """
SAEZ Buenos Aires Ezeiza|SABE Buenos Aires Aerop|SACO Cordoba|SAME Mendoza
SAZS Bariloche|SAWH Ushuaia|SARI Iguazu|SAAR Rosario|SASA Salta|SANT Tucuman
SAZM Mar del Plata|SAVC Comodoro Rivadavia|SAWG Rio Gallegos|SAZN Neuquen
SAWC El Calafate|SAVT Trelew|SAAV Santa Fe|SARE Resistencia|SAWB Marambio
""",
    "CL": """
SCEL Santiago|SCFA Antofagasta|SCIE Concepcion|SCTE Puerto Montt
SCCI Punta Arenas|SCDA Iquique|SCAR Arica|SCIP Easter Island|SCSE La Serena
SCCF Calama|SCQP Temuco|SCVD Valdivia|SCBA Balmaceda|SCRM Teniente Marsh
""",
    "CO": """
SKBO Bogota El Dorado|SKRG Medellin Rionegro|SKMD Medellin Olaya|SKCL Cali
SKCG Cartagena|SKBQ Barranquilla|SKSP San Andres|SKBG Bucaramanga|SKPE Pereira
SKSM Santa Marta|SKCC Cucuta|SKLT Leticia
""",
    "PE": "SPIM Lima|SPZO Cusco|SPQU Arequipa|SPJC Lima Jorge Chavez? skip|SPTN Tacna|SPQT Iquitos|SPHI Chiclayo|SPRU Trujillo|SPSO Pisco|SPJL Juliaca",
    "EC": "SEQM Quito|SEQU Quito Mariscal|SEGU Guayaquil|SEGS Galapagos Baltra|SECU Cuenca|SEMT Manta",
    "VE": "SVMI Caracas|SVMC Maracaibo|SVVA Valencia VE|SVMG Margarita|SVBC Barcelona VE|SVPR Puerto Ordaz|SVMD Merida VE",
    "BO": "SLLP La Paz El Alto|SLVR Santa Cruz Viru|SLCB Cochabamba|SLSU Sucre",
    "PY": "SGAS Asuncion|SGES Ciudad del Este",
    "UY": "SUMU Montevideo|SULS Punta del Este",
    "SR": "SMJP Paramaribo",
    "GY": "SYCJ Georgetown",
    "GF": "SOCA Cayenne",
    "FK": "SFAL Stanley",
    # ---- Antarctica -------------------------------------------------------------------
    "AQ": "NZSP South Pole|NZIR McMurdo Ice Runway|NZPG McMurdo Pegasus|NZWD McMurdo Williams",
}

CODE = re.compile(r"^[A-Z]{4}$")


def entries():
    seen = set()
    for country, text in AIRPORTS.items():
        for item in re.split(r"[|\n]", text):
            item = item.strip()
            if not item or item.endswith("skip"):
                continue
            code, _, name = item.partition(" ")
            if not CODE.match(code):
                sys.exit(f"bad code: {item!r}")
            if code in seen:
                sys.exit(f"code twice: {code}")
            if len(name) > 19:
                sys.exit(f"name longer than 19 characters: {item!r}")
            name.encode("cp1252")
            seen.add(code)
            yield code, name, country.split("-")[0]


def order(entry):
    code = entry[0]
    return ({"K": 0, "P": 1, "C": 2}.get(code[0], 3), code)


def record(code, name, country):
    text = code + name.ljust(19) + (" " + country).ljust(7)
    assert len(text) == 30
    return text.encode("cp1252")


def main():
    rows = sorted(entries(), key=order)
    data = b"".join(record(*row) for row in rows)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "airporta.tmd")
    with open(out, "wb") as f:
        f.write(data)
    print(f"{out}: {len(rows)} airports, {len(data)} bytes")


if __name__ == "__main__":
    main()
