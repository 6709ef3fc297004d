// The engine instance for file tests and whole-file reads as strings.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/c_DRUX.h"

class EngineFiles {
public:
    EngineFiles() : drux_(AcquireDrux(1)) {}
    EngineFiles(const EngineFiles&) = delete;
    EngineFiles& operator=(const EngineFiles&) = delete;
    ~EngineFiles() { drux_->DropRef(); }

    c_DRUX* operator->() const { return drux_; }

    // The file's bytes, or nothing when it is not found (then size must be 0).
    std::optional<std::string> Read(const char* name) const {
        int size = -1;
        unsigned char* data = drux_->ReadWholeFile(name, &size);
        if (!data) {
            if (size != 0) return std::string("<null with size ") + std::to_string(size) + ">";
            return std::nullopt;
        }
        std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
        drux_->FreeFileData(data);
        return bytes;
    }

private:
    c_DRUX* drux_;
};
