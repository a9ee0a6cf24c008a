/*
 * Keeps loaded accelerator tables in the shared USER state: LoadAccelerators finds a declared
 * table by name and adds its entries, the handle it returns leads AcceleratorEntries to them, and
 * DestroyAcceleratorTable removes them.
 */
#include "user/accelerators_tables.h"

#include "user/resources_internal.h"
#include "user/user_state.h"

namespace resources {
namespace {

struct AcceleratorTables {
  HandleTable<std::vector<Accelerator>, HACCEL> tables{0x5800, 0x5BFF};
};

HandleTable<std::vector<Accelerator>, HACCEL>& Tables() {
  return user::User().accelerators.Get<AcceleratorTables>().tables;
}

}  // namespace

const std::vector<Accelerator>* AcceleratorEntries(HACCEL table) { return Tables().Find(table); }

}  // namespace resources

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR tableName) {
  // A zero instance skips the search and gives a null handle, as does finding no table.
  const resources::Accelerators* declared = instance != 0 ? resources::FindAccelerators(tableName) : nullptr;
  return declared != nullptr ? resources::Tables().Add(declared->entries) : nullptr;
}

BOOL DestroyAcceleratorTable(HACCEL table) { return resources::Tables().Remove(table) ? TRUE : FALSE; }
