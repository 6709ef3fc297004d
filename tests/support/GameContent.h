// The generated sample game in a scratch folder, mounted as the game mounts
// its sources, with the main script read into gResMgr: what a test or a
// benchmark needs to build scenes from the real content. Header-only, so
// benchmarks can use it too. The platform must be acquired first.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/c_DRUX.h"
#include "engine/resources/druxResMgr.h"
#include "tools/contentgen/content/Content.h"

namespace test {

class GameContent {
public:
    GameContent() : drux_(AcquireDrux(1)) {
        char pattern[] = "/tmp/tavril-content-XXXXXX";
        if (!::mkdtemp(pattern)) {
            error = "no scratch folder";
            return;
        }
        root = pattern;
        contentgen::GameFolder game;
        if (!contentgen::BuildGameContent(game, &error) || !game.Write(root, &error)) return;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root);
        druxResMgr* mgr = new druxResMgr();
        mgr->MountLocal(nullptr);
        for (const char* source : {"data", "sound", "script", "levels", "image", "lang", "font", "fsdata"})
            mgr->MountLocal(source);
        mgr->LoadScript(contentgen::kMainScript);
        gResMgr = mgr;
        ok = true;
    }
    ~GameContent() {
        if (ok) {
            delete gResMgr;
            gResMgr = nullptr;
            drux_->UnmountAllSources();
            std::filesystem::current_path(previous_);
        }
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
        drux_->DropRef();
    }
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    bool ok = false;
    std::string error;
    std::filesystem::path root;

private:
    c_DRUX* drux_;
    std::filesystem::path previous_;
};

}  // namespace test
