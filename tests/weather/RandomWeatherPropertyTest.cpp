// Ranges and relations of every field over many seeded runs and every combination of the
// settings that shape them.
#include "state/ProgramState.h"
#include "platform/Binary.h"
#include "tests/common/TestServices.h"
#include "weather/RandomWeather.h"
#include "weather/WeatherRecord.h"

#include <gtest/gtest.h>

#include <map>

using namespace Weather;

namespace {

// The offset counts bytes from the start of the record, and "field" is just the label handed to
// the reader. The result is unwrapped at once, so a test has to pass an offset that leaves four
// bytes in the record.
float f32(const WeatherRecord& record, std::size_t at)
{
    return Platform::ByteReader(record.bytes()).f32(at, "field").value();
}

// Used for the one-byte fields; at() checks the index, so an offset past the end of a short record
// does not pass as a value.
std::uint8_t u8(const WeatherRecord& record, std::size_t at)
{
    return record.bytes().at(at);
}

} // namespace

// Runs 4 x 5 x 3 x 5 x 12 = 3600 weathers and checks each in two places: the values left in
// state.placeWeather and the bytes written to the record. Most checks are ranges or relations,
// because the drawn values themselves are not fixed.
TEST(RandomWeatherProperties, EveryFieldStaysInItsRangeOverManySeeds)
{
    TestSupport::TestServices t;
    // One generator serves all the runs and is not seeded again between them. Adding, removing or
    // reordering a setting therefore shifts the draws of every later run, and one combination run
    // alone does not see the draws it gets here.
    Platform::SystemRandom random(20001);
    State::Services services{t.messages, random, t.clock, t.appExit, t.programFolder, t.winPath};
    // The state is also shared by all the runs: each weather starts from what the previous one
    // left, apart from the fields set inside the loop.
    State::ProgramState state;
    // The ground height is not zero so that ceilings measured from the ground can be told from
    // ceilings measured from sea level.
    state.routeAirports.groundElevation = 432;
    state.climateClassification.climateZone = 38;

    int seen = 0;
    for (const char* clouds : {"a", "b", "c", "d"})
        for (const char* conditions : {"a", "b", "c", "d", "e"})
            for (const char* storms : {"a", "b", "d"})
                for (const char* wind : {"a", "b", "c", "e", "i"})
                    for (int run = 0; run < 12; ++run) {
                        auto& s = state.settings;
                        s.cloudsSetting = clouds;
                        s.weatherConditionsSetting = conditions;
                        s.thunderstormSetting = storms;
                        s.windSetting = wind;
                        // The remaining settings turn with the run number instead of having loops
                        // of their own. Turbulence and visibility share a letter from a to d, and
                        // the season goes from a to f. Run 7, for example, gives "d", "d", "b",
                        // tops layer 1, hour 14 and record count 1. Letter "a" thus meets tops
                        // layer 0 and never 1.
                        s.turbulenceSetting = std::string(1, static_cast<char>('a' + run % 4));
                        s.visibilitySetting = std::string(1, static_cast<char>('a' + run % 4));
                        s.seasonSetting = std::string(1, static_cast<char>('a' + run % 6));
                        s.visibilityTopsLayer = run % 2;
                        state.placeWeather.flightHour = run * 2;
                        state.flightPlanLeg.weatherRecordCount = run % 3;

                        // The record is made anew for each run because its size depends on the
                        // clouds setting. The offset read from it below is added to the positions
                        // of the fields behind the cloud block.
                        auto record = WeatherRecord::forCloudsSetting(clouds);
                        generateRandomPlaceWeather(state, services, record);
                        const auto& w = state.placeWeather;
                        const std::size_t o = record.cloudBlockOffset();
                        SCOPED_TRACE(std::string("clouds ") + clouds + " conditions " + conditions + " storms " +
                                     storms + " wind " + wind + " run " + std::to_string(run));
                        ++seen;

                        // This one is an ASSERT because the fixed byte positions below mean
                        // nothing in a record of the wrong size. Settings "c" and "d" take 44
                        // bytes more than "a" and "b".
                        ASSERT_EQ(record.bytes().size(), (clouds[0] == 'c' || clouds[0] == 'd') ? 316u : 272u);
                        EXPECT_EQ(static_cast<std::size_t>(w.cloudBlockOffset), o);
                        EXPECT_GE(w.cloudType1, 0);
                        EXPECT_LE(w.cloudType1, 9);
                        EXPECT_GE(w.cloudCover1, 0);
                        EXPECT_LE(w.cloudCover1, 8);
                        EXPECT_GE(w.cloudCover2, 0);
                        EXPECT_LE(w.cloudCover2, 8);
                        // A base of 0 stands for no lower layer, and then top, cover and
                        // visibility must be 0 as well. Several checks further down skip this case
                        // by testing the base first.
                        if (w.cloudBase1 != 0) {
                            EXPECT_GT(w.cloudTop1, w.cloudBase1);
                        } else {
                            EXPECT_EQ(w.cloudTop1, 0);
                            EXPECT_EQ(w.cloudCover1, 0);
                            EXPECT_EQ(w.visibility, 0.0);
                        }
                        // The upper base may equal the lower top, so the layers can touch but not
                        // overlap.
                        if (o != 0 && w.cloudBase2 != 0) {
                            EXPECT_GE(w.cloudBase2, w.cloudTop1) << "upper base below the lower top";
                            EXPECT_GT(w.cloudTop2, w.cloudBase2);
                        }
                        if (w.cloudBase2 == 0) {
                            EXPECT_EQ(w.cloudCover2, 0);
                        }

                        // Type 0 rules out an upper layer, even under the settings whose record
                        // has room for two.
                        if (w.cloudType1 == 0) {
                            EXPECT_EQ(w.cloudBase2, 0);
                            EXPECT_EQ(w.cloudTop2, 0);
                        }
                        // With 432 m of ground the base lies between 512 and 1011 m, and the cover
                        // is at least 4 oktas.
                        if (clouds[0] == 'a' && conditions[0] == 'c') {
                            EXPECT_GE(w.cloudType1, 6);
                            EXPECT_LE(w.cloudType1, 8);
                            EXPECT_GE(w.cloudBase1, 432 + 80);
                            EXPECT_LE(w.cloudBase1, 432 + 579);
                            EXPECT_GE(w.cloudCover1, 2 + 2);
                        }
                        // The low ceilings of the conditions stand on the ground: "c" 80 to
                        // 579 m above it, "d" 50 to 149 m, "e" 60 to 159 m.
                        const std::map<char, std::pair<int, int>> ceilings{{'c', {80, 579}},
                                                                           {'d', {50, 149}},
                                                                           {'e', {60, 159}}};
                        // A weather without a lower layer has no ceiling to measure. For "d" the
                        // permitted bases are 482 to 581 m, for "e" 492 to 591 m.
                        if (const auto ceiling = ceilings.find(conditions[0]);
                            ceiling != ceilings.end() && w.cloudBase1 != 0) {
                            EXPECT_GE(w.cloudBase1, 432 + ceiling->second.first);
                            EXPECT_LE(w.cloudBase1, 432 + ceiling->second.second);
                        }

                        // Severe conditions and a low ceiling replace every type by 6..8; before
                        // that a thunderstorm gives 5..8, fine weather 0..3, one or two layers 6..8.
                        const auto typeIn = [&](int lo, int hi) { return w.cloudType1 >= lo && w.cloudType1 <= hi; };
                        // The order of the branches is the order of precedence: a thunderstorm
                        // under conditions "c" must show 6 to 8, not 5. Conditions "a" with clouds
                        // "a" or "d" and no thunderstorm match no branch, which leaves just the
                        // general range 0 to 9.
                        if (conditions[0] == 'c' || conditions[0] == 'd' || conditions[0] == 'e') {
                            EXPECT_TRUE(typeIn(6, 8)) << w.cloudType1;
                        } else if (w.thunderstormActive == 1) {
                            EXPECT_TRUE(typeIn(5, 8)) << w.cloudType1;
                        } else if (conditions[0] == 'b') {
                            EXPECT_TRUE(typeIn(0, 3)) << w.cloudType1;
                        } else if (clouds[0] == 'b' || clouds[0] == 'c') {
                            EXPECT_TRUE(typeIn(6, 8)) << w.cloudType1;
                        }

                        // The type byte of the record is not a copy of cloudType1: it is 10
                        // exactly when a thunderstorm is active, while cloudType1 stays at 9 or
                        // below.
                        const std::uint8_t typeByte = u8(record, 152);
                        EXPECT_EQ(typeByte == 10, w.thunderstormActive == 1);
                        if (typeByte == 10) {
                            EXPECT_NE(u8(record, 180), 0) << "a thunderstorm rains or snows";
                        }
                        // Together with the later rule that byte 188 is 0 when byte 180 is 0, this
                        // also demands that such thick cloud brings rain or snow.
                        if (w.cloudType1 > 5 && w.cloudCover1 > 5) {
                            EXPECT_GE(u8(record, 188), 2);
                        }
                        EXPECT_LE(typeByte, 10);
                        if (typeByte == 10) {
                            EXPECT_GE(f32(record, 160), 12001.0f);
                            EXPECT_LE(f32(record, 160), 13000.0f);
                            EXPECT_LE(u8(record, 175), 3);
                        } else {
                            EXPECT_EQ(u8(record, 175), 0);
                        }
                        EXPECT_LE(u8(record, 180), 2);
                        EXPECT_LE(u8(record, 188), 4);
                        if (u8(record, 180) == 0) {
                            EXPECT_EQ(u8(record, 188), 0);
                        }
                        // Kind 2 is tied to the final surface temperature, so a warm surface must
                        // not produce it.
                        if (u8(record, 180) == 2) {
                            EXPECT_LT(w.surfaceTemperatureFinal, 3);
                        }

                        EXPECT_GE(w.seaLevelPressure, 980);
                        EXPECT_LE(w.seaLevelPressure, 1039);
                        // The record holds the pressure as a float with the same number as the
                        // state, at a position moved by the cloud block offset.
                        EXPECT_EQ(f32(record, 264 + o), static_cast<float>(w.seaLevelPressure));
                        EXPECT_GT(w.tempLayer1Alt, 0);
                        EXPECT_LT(w.tempLayer1C, w.surfaceTemperatureFinal);
                        EXPECT_LT(w.tempLayer2C, w.tempLayer1C);
                        EXPECT_LT(w.tempLayer3C, w.tempLayer2C);
                        // Four blocks of 16 bytes follow each other; with offset 0 they start at
                        // 196, 212, 228 and 244, and the last ends before the pressure at 264. In
                        // each, the float at +12 may exceed the one at +4 by at most 4.
                        for (std::size_t block = 0; block < 4; ++block) {
                            const std::size_t at = 196 + o + 16 * block;
                            const float extra = f32(record, at + 8);
                            EXPECT_GE(extra, 0.0f);
                            EXPECT_LE(extra, 4.0f);
                            const float plus = f32(record, at + 12) - f32(record, at + 4);
                            EXPECT_GE(plus, 0.0f);
                            EXPECT_LE(plus, 4.0f);
                        }

                        // The ranges of the two lowest layers overlap between 582 and 766, so this
                        // check does not prove that their tops ascend. From the second layer on,
                        // each range starts one above the end of the one before.
                        const float minTop[4] = {256, 582, 2840, 6774};
                        const float maxTop[4] = {766, 2839, 6773, 14099};
                        for (std::size_t layer = 0; layer < 4; ++layer) {
                            // The wind layers are 28 bytes apart, at 28, 56, 84 and 112. They
                            // stand before the cloud block, so its offset is not added.
                            const std::size_t at = 28 + 28 * layer;
                            EXPECT_GE(f32(record, at), minTop[layer]);
                            EXPECT_LE(f32(record, at), maxTop[layer]);
                            const float speed = f32(record, at + 4);
                            const float gust = f32(record, at + 8);
                            // A gust is a full speed, not an addition to the steady one: it is
                            // either absent or no lower than the wind speed.
                            EXPECT_TRUE(gust == 0.0f || gust >= speed);
                            if (wind[0] == 'a') {
                                EXPECT_EQ(gust, 0.0f) << "steady layer " << layer;
                            }
                            if (wind[0] == 'b' || wind[0] == 'e') {
                                EXPECT_GE(gust, speed) << "gusty layer " << layer;
                            }
                            EXPECT_GE(f32(record, at + 12), 0.0f);
                            EXPECT_LE(f32(record, at + 12), 359.0f);
                            EXPECT_LE(u8(record, at + 20), 3);
                            // Conditions "c" and "d" are left out because they may bring
                            // turbulence even when the setting asks for none.
                            if (s.turbulenceSetting == "a" && conditions[0] != 'c' && conditions[0] != 'd') {
                                EXPECT_EQ(u8(record, at + 20), 0);
                            }
                        }

                        // A gust of 0 over a wind of 0 would pass the comparison in the loop, so
                        // the four gusty flags are checked too; the sum 4 means that each is 1.
                        if (wind[0] == 'b' || wind[0] == 'e') {
                            EXPECT_EQ(w.surfaceGusty + w.layer1Gusty + w.layer2Gusty + w.layer3Gusty, 4);
                        }
                        if (w.cloudBase1 != 0) {
                            EXPECT_GE(w.visibilityClass, 1);
                            EXPECT_LE(w.visibilityClass, 18);
                            if (w.cloudCover1 <= 6) {
                                EXPECT_LE(w.visibilityClass, 8);
                            }
                            // Conditions "c", "d" and "e" keep the base at 1011 m or lower here,
                            // so in practice this limit is tested under conditions "a".
                            if (w.cloudBase1 > 6000 && w.cloudCover1 >= 7 && s.visibilitySetting == "a" &&
                                conditions[0] != 'b') {
                                EXPECT_LE(w.visibilityClass, 2);
                            }
                        }
                        EXPECT_EQ(f32(record, 140), static_cast<float>(w.visibility));
                        const float haze = f32(record, 148);
                        // The haze top is either a cloud base or a height drawn from 2000 to 4999.
                        // Clouds setting "a" takes the drawn height whatever the tops layer says.
                        if (s.visibilityTopsLayer.number() == 0 && clouds[0] != 'a') {
                            EXPECT_TRUE(haze == static_cast<float>(w.cloudBase1) ||
                                        haze == static_cast<float>(w.cloudBase2));
                            // With type 0 the upper base is 0, so a haze top of 0 is one of the
                            // two bases allowed above even if the lower base is not 0.
                            if (w.cloudType1 == 0) {
                                EXPECT_EQ(haze, 0.0f) << "haze top at a haze layer's base";
                            }
                        } else {
                            EXPECT_GE(haze, 2000.0f);
                            EXPECT_LE(haze, 4999.0f);
                        }
                    }
    // Guards the loops themselves: a changed list of settings must be matched by its factor here.
    EXPECT_EQ(seen, 4 * 5 * 3 * 5 * 12);
}

// Two weathers made at the same clock time must not be equal, so the draws may not depend on the
// time alone. Both calls use one generator, and the second goes on where the first stopped.
TEST(RandomWeatherProperties, RecordsWithinOneClockTickDiffer)
{
    TestSupport::TestServices t; // the clock stands still
    Platform::SystemRandom random(7);
    State::Services services{t.messages, random, t.clock, t.appExit, t.programFolder, t.winPath};
    State::ProgramState state;
    state.settings.cloudsSetting = "c";
    state.settings.windSetting = "c";
    auto first = WeatherRecord::forCloudsSetting("c");
    generateRandomPlaceWeather(state, services, first);
    // The second weather gets a record of its own, so that the first is still there to compare.
    // The whole records are compared, and one differing byte is enough.
    auto second = WeatherRecord::forCloudsSetting("c");
    generateRandomPlaceWeather(state, services, second);
    EXPECT_NE(first.bytes(), second.bytes());
}
