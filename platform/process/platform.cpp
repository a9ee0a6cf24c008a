#include "process/platform.h"

#include "shell/progman.h"

namespace host {

Platform::Platform(std::unique_ptr<Backend> backend) {
  if (backend) InstallBackend(std::move(backend));
  shell::RegisterProgramManager();
}

}  // namespace host
