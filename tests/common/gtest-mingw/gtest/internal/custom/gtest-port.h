// GoogleTest's own customisation point, for the Windows cross build only. MinGW's win32
// thread model has no std::mutex, which GoogleTest's Notification (used by GoogleTest's
// own tests of its threads, never by ours) is built on; this one waits on an atomic flag.
#ifndef GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
#define GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { m_notified.store(true, std::memory_order_release); }
    void WaitForNotification()
    {
        while (!m_notified.load(std::memory_order_acquire)) {
        }
    }

private:
    std::atomic<bool> m_notified{false};
};

} // namespace testing::internal

#endif
