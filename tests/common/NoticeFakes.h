/*
 * Records what the code under test does to the two notices, without opening a window. The progress
 * notice keeps both its present state and a log of calls, so a test can check the order of the
 * steps as well as the result. The wait notice keeps only whether it is visible and how often it
 * was shown.
 */
#pragma once
// Test doubles of the two notice windows.
#include "state/NoticePorts.h"

#include <string>
#include <vector>

namespace State {

class RecordingProgressNotice final : public ProgressNoticePort {
public:
    void show() override
    {
        m_loaded = m_visible = true;
        m_calls.push_back("show");
    }
    void setAreaLine(const std::string& line) override
    {
        // Setting the line loads the notice but does not make it visible; only `show` and `finish`
        // do that.
        m_loaded = true;
        m_areaLine = line;
        m_calls.push_back("line");
    }
    // Left out of the call log, and it does not mark the notice as loaded.
    void setProgressText(const std::string& text) override { m_progressText = text; }
    void finish() override
    {
        m_loaded = m_visible = m_finished = true;
        m_calls.push_back("finish");
    }
    void close() override
    {
        // Resets the state and texts but keeps the log, so the calls made before closing can still
        // be checked.
        m_loaded = m_visible = m_finished = false;
        m_areaLine.clear();
        m_progressText.clear();
        m_calls.push_back("close");
    }

    bool loaded() const { return m_loaded; }
    bool visible() const { return m_visible; }
    bool finished() const { return m_finished; }
    const std::string& areaLine() const { return m_areaLine; }
    const std::string& progressText() const { return m_progressText; }
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    bool m_loaded = false;
    bool m_visible = false;
    bool m_finished = false;
    std::string m_areaLine;
    std::string m_progressText;
    std::vector<std::string> m_calls;
};

class RecordingWaitNotice final : public WaitNoticePort {
public:
    void show() override
    {
        m_visible = true;
        // Counts each call, even when the notice is already visible.
        ++m_shows;
    }
    void close() override { m_visible = false; }
    bool visible() const { return m_visible; }
    int shows() const { return m_shows; }

private:
    bool m_visible = false;
    int m_shows = 0;
};

} // namespace State
