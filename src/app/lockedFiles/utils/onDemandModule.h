#pragma once

// Parts of the app that pull in large libraries (phone numbers, spreadsheets, camera, PDF)
// live in shared modules beside the executable, loaded the first time they are needed: the
// start-up then neither loads nor relocates those libraries before the first frame.
namespace onDemandModule {

// The entry point of that module (its file name without "lib" and ".so"), loaded at the
// first call and kept for the run. A module that cannot be loaded is a broken installation:
// the run stops with the loader's reason.
void *entry(const char *module, const char *symbol);

// The table a module's entry point returns.
template <class Table> const Table &table(const char *module, const char *symbol)
{
    using Entry = const Table *(*)();
    return *reinterpret_cast<Entry>(entry(module, symbol))();
}

} // namespace onDemandModule
