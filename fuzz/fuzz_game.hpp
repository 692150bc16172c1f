#pragma once

#include <memory>
#include <string>

#include "engine/host/application.hpp"

namespace Morvaine::Fuzz {

/// A headless game on the real content, with a data folder of its own, made once for the whole run.
class FuzzGame {
public:
    FuzzGame();
    ~FuzzGame();

    const std::string& DataFolder() const { return dataFolder; }
    void Frames(int count);

private:
    std::string folder, dataFolder;
    std::unique_ptr<Application> application;
};

}  // namespace Morvaine::Fuzz
