/*
 * Converts between the settings record and the lines of the settings file, by position and not by
 * header text. One table of member pointers in pair order drives both directions, so reading and
 * writing agree on which line belongs to which field. The overloads that also take saved copies do
 * so after the record is filled or after the file is written, so the copies match the file. The
 * ProgramState overloads get the file's path from the services and hand over to the plain ones.
 */
#include "SettingsFile.h"

#include "state/ProgramState.h"
#include "state/ProgramTitle.h"
#include "state/Services.h"
#include "state/SettingsFileLayout.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <string>
#include <vector>

namespace State {

namespace Layout = SettingsFileLayout;

namespace {

// The value fields in pair order; the reserved pairs are handled apart.
struct PairField {
    // At most one of the two pointers is set. Both null marks a reserved pair, and the writer
    // recognises it by that test.
    std::string Settings::*text = nullptr;
    Value Settings::*value = nullptr;
};

const std::array<PairField, Layout::kPairCount>& pairFields()
{
    // Row order must match Layout::kHeaders: row 17 is minimumVisibility, and header 17 is
    // "[Minimum visibility]". A row out of place would write a value under another field's header.
    static const std::array<PairField, Layout::kPairCount> fields = {{
        {&Settings::timeOfDaySetting, nullptr},
        {&Settings::seasonSetting, nullptr},
        {&Settings::cloudsSetting, nullptr},
        {&Settings::visibilitySetting, nullptr},
        {&Settings::unitsSetting, nullptr},
        {&Settings::weatherAreasSetting, nullptr},
        {&Settings::weatherConditionsSetting, nullptr},
        {&Settings::airportSourceSetting, nullptr},
        {nullptr, nullptr}, // reserved
        {nullptr, nullptr}, // reserved
        {&Settings::windSetting, nullptr},
        {&Settings::turbulenceSetting, nullptr},
        {&Settings::thunderstormSetting, nullptr},
        {&Settings::sceneryDrive, nullptr},
        {&Settings::sceneryPath, nullptr},
        {nullptr, &Settings::weatherChangeMinutes},
        {nullptr, &Settings::barometerChange},
        {nullptr, &Settings::minimumVisibility},
        {&Settings::simulatorFolder, nullptr},
        {&Settings::weatherFilePath, nullptr},
        {nullptr, &Settings::visibilityTopsLayer},
    }};
    return fields;
}

std::string valueLine(const Value& value)
{
    // Text read from the file goes back unchanged, and an empty value gives an empty line.
    if (value.isNumber())
        return Platform::numberFieldText(value.number());
    return value.text();
}

} // namespace

void takeSavedCopies(const Settings& settings, SavedSettings& saved)
{
    saved.savedTimeOfDaySetting = settings.timeOfDaySetting;
    saved.savedSeasonSetting = settings.seasonSetting;
    saved.savedCloudsSetting = settings.cloudsSetting;
    saved.savedVisibilitySetting = settings.visibilitySetting;
    saved.savedUnitsSetting = settings.unitsSetting;
    saved.savedWeatherAreasSetting = settings.weatherAreasSetting;
    saved.savedWeatherConditionsSetting = settings.weatherConditionsSetting;
    saved.savedAirportSourceSetting = settings.airportSourceSetting;
    saved.savedWindSetting = settings.windSetting;
    saved.savedTurbulenceSetting = settings.turbulenceSetting;
    saved.savedThunderstormSetting = settings.thunderstormSetting;
    saved.savedSceneryDrive = settings.sceneryDrive;
    saved.savedSceneryPath = settings.sceneryPath;
}

void readSettingsFile(Settings& settings, const std::filesystem::path& file)
{
    const auto lines = Platform::readTextLines(file);
    if (lines) {
        const auto& fields = pairFields();
        for (std::size_t line = 1; line < lines->size() && line < Layout::kLineCount; line += 2) {
            const PairField& field = fields[line / 2];
            if (field.text)
                settings.*field.text = (*lines)[line];
            else if (field.value)
                settings.*field.value = Value((*lines)[line]);
        }
        for (std::size_t i = 0; i < Layout::kReservedLineCount; ++i) {
            const std::size_t line = Layout::kFirstReservedLine + i;
            if (line < lines->size())
                settings.reservedLines[i] = (*lines)[line];
        }
    }
    // Done even when no file was read. The text "6000" becomes the number 6000, which
    // isRandomMinimumVisibility can compare.
    settings.minimumVisibility = Value(Platform::numberAtStart(settings.minimumVisibility.text()));
}

void readSettingsFile(Settings& settings, SavedSettings& saved, const std::filesystem::path& file)
{
    readSettingsFile(settings, file);
    takeSavedCopies(settings, saved);
}

std::vector<std::string> settingsFileLines(const Settings& settings)
{
    std::vector<std::string> lines;
    lines.reserve(Layout::kLineCount);
    const auto& fields = pairFields();
    for (std::size_t pair = 0; pair < Layout::kPairCount; ++pair) {
        const PairField& field = fields[pair];
        if (!field.text && !field.value) {
            // Pair 8 starts at reservedLines[0] and pair 9 at reservedLines[2], the reverse of the
            // placing done on reading.
            const std::size_t first = (pair - 8) * 2;
            lines.push_back(settings.reservedLines[first]);
            lines.push_back(settings.reservedLines[first + 1]);
            continue;
        }
        lines.emplace_back(Layout::kHeaders[pair]);
        lines.push_back(field.text ? settings.*field.text : valueLine(settings.*field.value));
    }
    return lines;
}

bool writeSettingsFile(const Settings& settings, const std::filesystem::path& file, Platform::Messages& messages)
{
    if (Platform::replaceTextLines(file, settingsFileLines(settings)))
        return true;
    messages.show("Your settings could not be saved to " + std::string(Layout::kFileName) +
                      ". The file was left as it was; the settings you chose stay in use until you exit TORMEL.",
                  std::string(kProgramTitle), Platform::MessageIcon::Exclamation);
    return false;
}

void readSettingsFile(ProgramState& state, const Services& services)
{
    readSettingsFile(state.settings, state.savedSettings, services.programFile(Layout::kFileName));
}

bool writeSettingsFile(ProgramState& state, const Services& services)
{
    // After a failed write the saved copies stay as they were, so Cancel can still bring back the
    // earlier letters.
    if (!writeSettingsFile(state.settings, services.programFile(Layout::kFileName), services.messages))
        return false;
    takeSavedCopies(state.settings, state.savedSettings);
    return true;
}

} // namespace State
