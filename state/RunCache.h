#pragma once
// A place in the program state for what a subsystem keeps from one call of a run to the
// next to save work (open files, resolved paths, a list read once). It holds no program
// data: a copy of the state starts without it, and states compare equal whatever it holds.
#include <memory>

namespace App {

class RunCache {
public:
    RunCache() = default;
    RunCache(const RunCache&) noexcept {}
    RunCache& operator=(const RunCache& other) noexcept
    {
        if (this != &other)
            m_held.reset();
        return *this;
    }
    RunCache(RunCache&&) noexcept = default;
    RunCache& operator=(RunCache&&) noexcept = default;
    ~RunCache() = default;

    // The one kept object, made when first asked for. Every caller asks for the same T.
    template <typename T>
    T& get()
    {
        if (!m_held)
            m_held = std::make_shared<T>();
        return *static_cast<T*>(m_held.get());
    }

    friend bool operator==(const RunCache&, const RunCache&) { return true; }

private:
    std::shared_ptr<void> m_held;
};

} // namespace App
