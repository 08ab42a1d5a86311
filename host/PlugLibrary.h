#pragma once

#include "plugin/VK_PlugClass.h"

#include <memory>
#include <string>
#include <type_traits>

/// Makes a plug-in instance: a library's export, or the function itself where the plug-in is linked in.
using TPlugFactory = decltype(&CreatePlugInstance);

/// A plug-in's DLL, loaded for as long as this object lives. Destroy its instances first.
class TPlugLibrary {
public:
    /// Throws `EException` if the file cannot be loaded or is no plug-in.
    explicit TPlugLibrary(const std::string& fileName);

    TPlugFactory Factory() const { return factory_; }

private:
    std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> module_;
    TPlugFactory factory_ = nullptr;
};
