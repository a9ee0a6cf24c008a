/*
 * Installs the given backend, if there is one, before registering the shell's programs.
 */
#include "process/platform.h"

#include "shell/shell_programs.h"

namespace host {

Platform::Platform(std::unique_ptr<Backend> backend) {
  if (backend) InstallBackend(std::move(backend));
  shell::RegisterShellPrograms();
}

}  // namespace host
