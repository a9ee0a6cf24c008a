// The backend the running platform draws on: a headless one until another is installed.
#include "backend/backend.h"

#include "backend/headless_backend.h"
#include "layer_state.h"

namespace host {

Backend& CurrentBackend() {
  auto& backend = win16::Current<BackendState>().backend;
  if (!backend) backend = std::make_unique<HeadlessBackend>();
  return *backend;
}

void InstallBackend(std::unique_ptr<Backend> backend) { win16::Current<BackendState>().backend = std::move(backend); }

}  // namespace host
