#include "process/platform.h"

namespace host {

Platform::Platform(std::unique_ptr<Backend> backend) {
  if (backend) InstallBackend(std::move(backend));
}

}  // namespace host
