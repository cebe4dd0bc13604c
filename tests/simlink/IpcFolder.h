#pragma once
// Points the IPC layer at a runtime folder of the test's own, so that tests running in
// parallel never meet each other's windows and atoms.
#include "tests/common/TempDir.h"

#include <cstdlib>

namespace SimlinkTests {

class IpcFolder {
public:
    IpcFolder() : m_folder(m_temp / "ipc") { ::setenv("TORMEL_IPC_DIR", m_folder.c_str(), 1); }
    ~IpcFolder() { ::unsetenv("TORMEL_IPC_DIR"); }
    const std::filesystem::path& path() const { return m_folder; }
    const TestSupport::TempDir& temp() const { return m_temp; }

private:
    TestSupport::TempDir m_temp;
    std::filesystem::path m_folder;
};

} // namespace SimlinkTests
