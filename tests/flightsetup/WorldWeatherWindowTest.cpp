#include "flightsetup/WorldWeather.h"
#include "flightsetup/ui/WorldWeatherWindow.h"
#include "tests/flightsetup/ModeWindowTestSupport.h"
#include "tests/flightsetup/WorldWeatherTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using TestSupport::child;
using TestSupport::topLevel;
using WorldWeatherTest::withWorld;

namespace {

struct WorldWeatherWindowTest : ModeWindowTest::ModeWindowFixture {
    WorldWeatherWindowTest()
    {
        EXPECT_TRUE(Platform::replaceFile(simulatorFile("weather/ICAO POS.BIN"),
                                          Fixtures::stationListBytes(WorldWeatherTest::scanStations(),
                                                                     WorldWeatherTest::kScanListRecords)));
    }
    QWidget* open()
    {
        if (!shell)
            start();
        shell->modeWindows().worldWeatherWindow(*shell);
        return topLevel("Form24", true);
    }
    template <class T>
    T* control(const char* name)
    {
        return child<T>(topLevel("Form24"), name);
    }
    void click(const char* name) { control<QAbstractButton>(name)->click(); }
    void move(const char* bar, int value) { control<QScrollBar>(bar)->setValue(value); }
    QString shown(const char* box) { return control<QLineEdit>(box)->text(); }
    bool ticked(const char* box) { return control<QCheckBox>(box)->isChecked(); }
    bool enabled(const char* name) { return control<QWidget>(name)->isEnabled(); }
};

} // namespace

// Opening ticks "North" and "East" (and sets their letters), leaves the four display boxes
// empty and disabled, and closes the main window.
TEST_F(WorldWeatherWindowTest, Opening)
{
    start();
    ASSERT_NE(shell->mainWindow(), nullptr);
    QWidget* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("TORMEL 2000 (Version 1.1) - World Weather"));
    TestSupport::settle();
    EXPECT_EQ(shell->mainWindow(), nullptr);
    EXPECT_TRUE(ticked("Check1"));
    EXPECT_FALSE(ticked("Check2"));
    EXPECT_TRUE(ticked("Check5"));
    EXPECT_FALSE(ticked("Check6"));
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "N");
    EXPECT_EQ(state.worldRegion.regionEastWest, "E");
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
        EXPECT_EQ(shown(box), QStringLiteral("")) << box;
        EXPECT_FALSE(enabled(box)) << box;
        EXPECT_TRUE(control<QLineEdit>(box)->font().bold()) << box;
        EXPECT_EQ(control<QLineEdit>(box)->alignment(), Qt::AlignCenter) << box;
    }
    const std::pair<const char*, int> ranges[] = {
        {"HScroll1", 88}, {"HScroll2", 89}, {"HScroll3", 178}, {"HScroll4", 179}};
    for (const auto& [bar, maximum] : ranges) {
        EXPECT_EQ(control<QScrollBar>(bar)->minimum(), 0) << bar;
        EXPECT_EQ(control<QScrollBar>(bar)->maximum(), maximum) << bar;
        EXPECT_EQ(control<QScrollBar>(bar)->value(), 0) << bar;
    }
    for (std::size_t i = 0; i < FlightSetup::kRegionPresets.size(); ++i) {
        const std::string label = "Label" + std::to_string(i + 2);
        EXPECT_EQ(control<QLabel>(label.c_str())->text().toStdString(), FlightSetup::kRegionPresets[i].label);
    }
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Create weather for:"));
    EXPECT_EQ(control<QLabel>("Label16")->text(), QStringLiteral("...or create weather"));
    EXPECT_EQ(control<QPushButton>("Command12")->text(), QStringLiteral("Create weather"));
    EXPECT_EQ(control<QPushButton>("Command1")->text(), QStringLiteral("Exit TORMEL"));
    EXPECT_EQ(open(), window); // one window
}

// Each pair acts as a pair of radio choices: after a click exactly the clicked box is
// ticked, also when it was ticked already, and the letter follows it.
TEST_F(WorldWeatherWindowTest, CheckBoxPairs)
{
    open();
    click("Check2");
    EXPECT_TRUE(ticked("Check2"));
    EXPECT_FALSE(ticked("Check1"));
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "S");
    click("Check2");
    EXPECT_TRUE(ticked("Check2"));
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "S");
    click("Check6");
    EXPECT_TRUE(ticked("Check6"));
    EXPECT_FALSE(ticked("Check5"));
    EXPECT_EQ(state.worldRegion.regionEastWest, "W");
    click("Check1");
    EXPECT_TRUE(ticked("Check1"));
    EXPECT_FALSE(ticked("Check2"));
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "N");
}

// Ticking a box by program is a click on it: the letter follows and its partner unticks.
TEST_F(WorldWeatherWindowTest, CheckBoxPairsTickedByProgram)
{
    open();
    control<QCheckBox>("Check2")->setChecked(true);
    EXPECT_TRUE(ticked("Check2"));
    EXPECT_FALSE(ticked("Check1"));
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "S");
    control<QCheckBox>("Check6")->setChecked(true);
    EXPECT_TRUE(ticked("Check6"));
    EXPECT_FALSE(ticked("Check5"));
    EXPECT_EQ(state.worldRegion.regionEastWest, "W");
    control<QCheckBox>("Check5")->setChecked(true);
    EXPECT_TRUE(ticked("Check5"));
    EXPECT_FALSE(ticked("Check6"));
    EXPECT_EQ(state.worldRegion.regionEastWest, "E");
    // Unticking the only ticked box of a pair leaves it ticked.
    control<QCheckBox>("Check2")->setChecked(false);
    EXPECT_TRUE(ticked("Check2"));
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "S");

    // The box of the letters, as the window's own operation ticks them.
    state.worldRegion.regionNorthSouth = "N";
    state.worldRegion.regionEastWest = "W";
    auto* window = dynamic_cast<FlightSetup::Ui::WorldWeatherWindow*>(topLevel("Form24"));
    ASSERT_NE(window, nullptr);
    window->vorchecking();
    EXPECT_TRUE(ticked("Check1"));
    EXPECT_FALSE(ticked("Check2"));
    EXPECT_TRUE(ticked("Check6"));
    EXPECT_FALSE(ticked("Check5"));
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "N");
    EXPECT_EQ(state.worldRegion.regionEastWest, "W");

    // The user's box takes the letters of the ticked boxes.
    move("HScroll1", 10);
    move("HScroll2", 40);
    move("HScroll3", 1);
    move("HScroll4", 2);
    click("Command12");
    EXPECT_EQ(state.worldRegion.regionNorthSouth, "N");
    EXPECT_EQ(state.worldRegion.regionEastWest, "W");
}

// From Latitude 40 with To Latitude at 30 sets To to 41; To 20 then sets From to 19.
// Dragging To Longitude to 0 stops From Longitude at 0.
TEST_F(WorldWeatherWindowTest, ScrollBarsKeepFromBelowTo)
{
    open();
    move("HScroll2", 30);
    move("HScroll1", 40);
    EXPECT_EQ(control<QScrollBar>("HScroll2")->value(), 41);
    EXPECT_EQ(shown("Text2"), QStringLiteral("41"));
    EXPECT_EQ(shown("Text1"), QStringLiteral("40"));
    move("HScroll2", 20);
    EXPECT_EQ(control<QScrollBar>("HScroll1")->value(), 19);
    EXPECT_EQ(shown("Text1"), QStringLiteral("19"));

    move("HScroll3", 5);
    EXPECT_EQ(shown("Text4"), QStringLiteral("6"));
    move("HScroll4", 0);
    EXPECT_EQ(control<QScrollBar>("HScroll3")->value(), 0);
    EXPECT_EQ(shown("Text3"), QStringLiteral("0"));
    EXPECT_EQ(shown("Text4"), QStringLiteral("0"));
}

// With a bound never moved its box is empty: the message, and the regions are gone.
TEST_F(WorldWeatherWindowTest, CreateWeatherWithAnEmptyBound)
{
    open();
    click("Command12");
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.shown()[0].text,
              "You must have values for north and south latitudes and for east and west longitudes!");
    EXPECT_EQ(t.messages.shown()[0].title, "ATTENTION!");
    EXPECT_EQ(t.messages.shown()[0].icon, Platform::MessageIcon::Exclamation);
    for (int i = 2; i <= 11; ++i) {
        EXPECT_FALSE(enabled(("Command" + std::to_string(i)).c_str())) << i;
        EXPECT_FALSE(enabled(("Label" + std::to_string(i)).c_str())) << i;
    }
    EXPECT_TRUE(enabled("Command12"));
    EXPECT_TRUE(weatherRecords().empty());
}

// "South" with the bars at From 10 and To 40 scans latitudes strictly between -40 and -10.
TEST_F(WorldWeatherWindowTest, UserBoxInTheSouth)
{
    open();
    click("Check2");
    move("HScroll1", 10);
    move("HScroll2", 40);
    move("HScroll4", 30); // From Longitude moved away from 0 and back
    move("HScroll3", 1);
    move("HScroll3", 0);
    click("Command12");
    EXPECT_TRUE(t.messages.shown().empty());
    const auto written = weatherRecords();
    EXPECT_EQ(WeatherRunTest::stationsOf(written), withWorld({"AS20", "AS20", "SB15"}));
    WorldWeatherTest::expectRecordLayout(written);
    EXPECT_TRUE(enabled("Command12"));
    EXPECT_FALSE(enabled("Command7"));
    EXPECT_EQ(topLevel("Form22", true), nullptr); // the progress notice has closed
}

// A region runs once: its button and label go grey, and so does "Create weather"; the
// other regions still run and add to the same weather file.
TEST_F(WorldWeatherWindowTest, RegionButtonsRunOnce)
{
    open();
    click("Command2"); // Europe
    EXPECT_FALSE(enabled("Command2"));
    EXPECT_FALSE(enabled("Label2"));
    EXPECT_FALSE(enabled("Command12"));
    EXPECT_TRUE(enabled("Command8"));
    EXPECT_EQ(topLevel("Form22", true), nullptr);
    click("Command8"); // Africa - Southern part
    EXPECT_FALSE(enabled("Command8"));
    const auto written = weatherRecords();
    EXPECT_EQ(WeatherRunTest::stationsOf(written),
              withWorld({"EIN1", "EIN1", "EIN2", "EIN3", "EW10", "EW05", "AS20", "SB15", "SB10", "SB40"}));
    WorldWeatherTest::expectRecordLayout(written);
    // The region buttons leave the check boxes alone.
    EXPECT_TRUE(ticked("Check1"));
    EXPECT_TRUE(ticked("Check5"));
}

TEST_F(WorldWeatherWindowTest, HelpExitAndTheFrame)
{
    open();
    click("Command13");
    EXPECT_EQ(state.runState.helpTopic, 4);
    EXPECT_NE(topLevel("Form15", true), nullptr);
    topLevel("Form15")->close();
    TestSupport::settle();

    click("Command1");
    EXPECT_EQ(t.appExit.quits(), 1);
}

// Closed by its frame with nothing else left on the screen, the program ends.
TEST_F(WorldWeatherWindowTest, ClosedByItsFrame)
{
    QWidget* window = open();
    window->close();
    EXPECT_EQ(t.appExit.quits(), 1);
}
