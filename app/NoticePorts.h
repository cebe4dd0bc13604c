#pragma once
// The two notice windows as the core sees them. The Qt windows implement these; tests
// use the recording fakes below. Texts are in the Windows code page.
#include <string>
#include <vector>

namespace App {

// "TORMEL 2000 (Version 1.1)" progress notice of the weather writers.
class ProgressNoticePort {
public:
    virtual ~ProgressNoticePort() = default;
    virtual void show() = 0;                                 // load if needed, show modeless
    virtual void setAreaLine(const std::string& line) = 0;  // repaint, then the area line; loads hidden, never shows
    virtual void setProgressText(const std::string& text) = 0;
    virtual void finish() = 0;                               // turn into the closing notice, shown
    virtual void close() = 0;                                // unload; its texts are discarded
};

// "PLEASE WAIT!" notice while scenery files are read.
class WaitNoticePort {
public:
    virtual ~WaitNoticePort() = default;
    virtual void show() = 0;   // load, show and repaint at once
    virtual void close() = 0;
};

class RecordingProgressNotice final : public ProgressNoticePort {
public:
    void show() override
    {
        m_loaded = m_visible = true;
        m_calls.push_back("show");
    }
    void setAreaLine(const std::string& line) override
    {
        m_loaded = true;
        m_areaLine = line;
        m_calls.push_back("line");
    }
    void setProgressText(const std::string& text) override { m_progressText = text; }
    void finish() override
    {
        m_loaded = m_visible = m_finished = true;
        m_calls.push_back("finish");
    }
    void close() override
    {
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
        ++m_shows;
    }
    void close() override { m_visible = false; }
    bool visible() const { return m_visible; }
    int shows() const { return m_shows; }

private:
    bool m_visible = false;
    int m_shows = 0;
};

} // namespace App
