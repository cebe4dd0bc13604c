#pragma once
// Test doubles of the platform layers: recorded message boxes, scripted random draws, a
// clock that stands where it is set, recorded program ends and print jobs.
#include "platform/AppExit.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/Random.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform {

// Tests: records exactly what was shown and answers from a script; with no answer
// scripted it takes the first button of the box.
class RecordingMessages final : public Messages {
public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    MessageAnswer show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::Ok) override;

    void answerNext(MessageAnswer answer) { m_answers.push_back(answer); }
    const std::vector<Shown>& shown() const { return m_shown; }
    const Shown& last() const { return m_shown.back(); }
    void clear() { m_shown.clear(); }

private:
    std::deque<MessageAnswer> m_answers;
    std::vector<Shown> m_shown;
};

// Tests: gives the scripted values in order, then repeats the last one (0 when none was
// given), and records every re-seed.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> values);

    void push(double value) { m_values.push_back(value); }
    double next() override;
    void reseed(double secondsSinceMidnight) override { m_reseeds.push_back(secondsSinceMidnight); }

    const std::vector<double>& reseeds() const { return m_reseeds; }
    std::size_t drawsTaken() const { return m_taken; }

private:
    std::deque<double> m_values;
    double m_last = 0.0;
    std::size_t m_taken = 0;
    std::vector<double> m_reseeds;
};

// Tests: counts the requests to end.
class RecordingAppExit final : public AppExit {
public:
    void quit() override { ++m_quits; }
    bool quitRequested() const override { return m_quits > 0; }
    int quits() const { return m_quits; }
    bool ended() const { return m_quits > 0; }

private:
    int m_quits = 0;
};

// Tests: a clock that stands where it is set until the test moves it on.
class FixedClock final : public Clock {
public:
    FixedClock() = default;
    explicit FixedClock(LocalDateTime at) : m_at(at) {}
    void set(LocalDateTime at) { m_at = at; }
    void setTime(int hour, int minute, int second, double fraction = 0.0);
    // Moves the clock on by the seconds (not negative), across midnight into the next day.
    void advance(double seconds);
    LocalDateTime now() const override { return m_at; }

private:
    LocalDateTime m_at;
};

// Tests: keeps every job's lines; answers `available` for each job.
class RecordingPrinter final : public Printer {
public:
    bool printJob(const std::vector<std::string>& lines) override;

    void setAvailable(bool available) { m_available = available; }
    const std::vector<std::vector<std::string>>& jobs() const { return m_jobs; }

private:
    bool m_available = true;
    std::vector<std::vector<std::string>> m_jobs;
};

// Tests: counts the repaints and the event steps; an event scripted for step n (a click
// that the user made during pass n) runs at that step.
class ScriptedEventPump final : public EventPump {
public:
    void repaint() override { ++m_repaints; }
    void runPendingEvents() override
    {
        const auto event = m_events.find(++m_steps);
        if (event != m_events.end())
            event->second();
    }

    void atStep(int step, std::function<void()> event) { m_events[step] = std::move(event); }
    int repaints() const { return m_repaints; }
    int steps() const { return m_steps; }

private:
    int m_repaints = 0;
    int m_steps = 0;
    std::map<int, std::function<void()>> m_events;
};

} // namespace Platform
