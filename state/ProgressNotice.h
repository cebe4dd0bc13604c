#pragma once
// The notice operations that the weather writers and the scenery readers call.
#include <string_view>

namespace App {

struct ProgramState;
class ProgressNoticePort;
class WaitNoticePort;

// Shows the progress notice, starts its text "Please wait! TORMEL is creating weather."
// and marks it shown for this run (progressShown := 1).
void showProgressNotice(ProgramState& state, ProgressNoticePort& notice);

// Puts "Creating weather area #n for <region> , latitude: <lat>, longitude: <lon>" into the
// area line (degrees absolute, rounded down) and adds one dot to the progress text. Never
// makes a hidden notice visible.
void setProgressLine(ProgramState& state, ProgressNoticePort& notice, int areaNumber, std::string_view regionName,
                     double latitude, double longitude);

// The per-place rule of the weather writers: nothing while changing weather has run;
// otherwise show the notice once per run, count the area and set its line.
void reportPlaceProgress(ProgramState& state, ProgressNoticePort& notice, std::string_view regionName,
                         double latitude, double longitude);

void finishProgressNotice(ProgressNoticePort& notice);
void closeProgressNotice(ProgressNoticePort& notice);
void showWaitNotice(WaitNoticePort& notice);
void closeWaitNotice(WaitNoticePort& notice);

} // namespace App
