#pragma once
// Message boxes: text, title, icon and buttons in, the answer out. Text and title are in
// the Windows code page; an empty title stays empty.
#include <deque>
#include <string>
#include <vector>

namespace Platform {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageAnswer show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok) = 0;
};

} // namespace Platform
