#pragma once
// The notice operations that the weather writers and the scenery readers call.
#include <string_view>

namespace State {
struct ProgramState;
class ProgressNoticePort;
class WaitNoticePort;
} // namespace State

namespace App {

// Shows the progress notice, starts its text "Please wait! TORMEL is creating weather."
// and marks it shown for this run (progressShown := 1).
void showProgressNotice(State::ProgramState& state, State::ProgressNoticePort& notice);

// Puts "Creating weather area #n for <region> , latitude: <lat>, longitude: <lon>" into the
// area line (degrees absolute, rounded down) and adds one dot to the progress text. Never
// makes a hidden notice visible.
void setProgressLine(State::ProgramState& state, State::ProgressNoticePort& notice, int areaNumber,
                     std::string_view regionName, double latitude, double longitude);

// The per-place rule of the weather writers: nothing while changing weather has run;
// otherwise show the notice once per run, count the area and set its line.
void reportPlaceProgress(State::ProgramState& state, State::ProgressNoticePort& notice, std::string_view regionName,
                         double latitude, double longitude);

void finishProgressNotice(State::ProgressNoticePort& notice);
void closeProgressNotice(State::ProgressNoticePort& notice);
void showWaitNotice(State::WaitNoticePort& notice);
void closeWaitNotice(State::WaitNoticePort& notice);

} // namespace App
