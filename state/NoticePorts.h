#pragma once
// The two notice windows as the core sees them. The Qt windows implement these; tests
// use recording fakes. Texts are in the Windows code page.
#include <string>
#include <vector>

namespace State {

// "TORMEL 2000 (Version 1.1)" progress notice of the weather writers.
class ProgressNoticePort {
public:
    virtual ~ProgressNoticePort() = default;
    virtual void show() = 0;                               // load if needed, show modeless, drawn before it returns
    virtual void setAreaLine(const std::string& line) = 0; // repaint, then the area line; loads hidden, never shows
    virtual void setProgressText(const std::string& text) = 0;
    virtual void finish() = 0; // turn into the closing notice, shown
    virtual void close() = 0;  // unload; its texts are discarded
};

// "PLEASE WAIT!" notice while scenery files are read.
class WaitNoticePort {
public:
    virtual ~WaitNoticePort() = default;
    virtual void show() = 0; // load and show, drawn before it returns
    virtual void close() = 0;
};

} // namespace State
